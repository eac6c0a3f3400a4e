#pragma once
// The network outputs the schedule file declares: IP speakers and paging
// adapters on multicast groups, each under a name that events and the
// schedule choose it by, as they choose a local output.
//
//   <NetworkOutputs>
//     <Multicast Name="Building B" Address="239.255.0.1" Port="50000" Codec="PCMU"/>
//   </NetworkOutputs>
//
// Kept as the file writes them: every attribute as written, in its order,
// also one Tavolin does not read or cannot use, and an element of another
// kind (a later version's) too; only Multicast ones are sent to.

#include "audio/audio_types.h"
#include "engine/kept_xml.h"
#include "texts/message.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

struct TNetworkOutput {
    QByteArray Element = "Multicast";
    std::vector<std::pair<QByteArray, QString>> Attributes; // as the file writes them
    TKeptXml Kept;

    // One attribute as written; empty when it is not there.
    QString Value(const char *Name) const;
    // Sets an attribute (where it stood, or last); an empty value removes it.
    void Set(const char *Name, const QString &Value);
    QString Name() const { return Value("Name"); }
    bool Multicast() const { return Element == "Multicast"; }
    // What the audio library is told: a value that is not a number (Port="x")
    // is told as one out of range, so that the library says why.
    AudioNetworkOutput ToAudio() const;

    bool operator==(const TNetworkOutput &Other) const
    {
        return Element == Other.Element && Attributes == Other.Attributes;
    }
};

// Why the output cannot be sent to as written; empty when it can. An
// element of another kind is "not a kind Tavolin sends".
TMessage NetworkOutputProblem(const TNetworkOutput &Output);

// Why a new or changed list cannot be taken: an output that cannot be sent
// to, or two of one name; empty when it can.
TMessage NetworkOutputsProblem(const QList<TNetworkOutput> &Outputs);
