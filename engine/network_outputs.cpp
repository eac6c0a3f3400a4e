/*
 * Turns a network output's attributes, kept as text, into the settings the audio library takes,
 * and finds what keeps an output or a list from being used. The list check runs the single check,
 * which ends in the library's own check of the converted values.
 */
#include "engine/network_outputs.h"

#include "audio/audio_library.h"
#include "texts/texts.h"

#include <QSet>

QString TNetworkOutput::Value(const char *Name) const
{
    for (const auto &[name, value] : Attributes)
        if (name == Name)
            return value;
    return {};
}

void TNetworkOutput::Set(const char *Name, const QString &Value)
{
    for (auto it = Attributes.begin(); it != Attributes.end(); ++it)
        if (it->first == Name) {
            if (Value.isEmpty())
                Attributes.erase(it);
            else
                it->second = Value;
            // Leaving at once matters: after erase `it` is invalid, and the loop must not step it.
            return;
        }
    if (!Value.isEmpty())
        Attributes.emplace_back(QByteArray(Name), Value);
}

namespace {

// A whole number as written, `Default` when it is not written, -1 when it
// is no number (which every range refuses).
int NumberOr(const QString &Text, int Default)
{
    if (Text.isEmpty())
        return Default;
    // Text of spaces alone is not empty, so it gives -1 here and not Default.
    bool ok = false;
    const int n = Text.trimmed().toInt(&ok);
    return ok ? n : -1;
}

} // namespace

AudioNetworkOutput TNetworkOutput::ToAudio() const
{
    AudioNetworkOutput o;
    o.name = Name().toStdString();
    o.group = Value("Address").trimmed().toStdString();
    o.port = NumberOr(Value("Port"), 0);
    // What the file leaves out keeps the default AudioNetworkOutput starts with: codec is left
    // alone, and packetMs, ttl and delayMs pass their present value as Default.
    if (const QString codec = Value("Codec").trimmed(); !codec.isEmpty())
        o.codec = codec.toUpper().toStdString();
    o.packetMs = NumberOr(Value("PacketMs"), o.packetMs);
    o.interfaceAddress = Value("Interface").trimmed().toStdString();
    o.ttl = NumberOr(Value("TTL"), o.ttl);
    o.delayMs = NumberOr(Value("DelayMs"), o.delayMs);
    return o;
}

TMessage NetworkOutputProblem(const TNetworkOutput &Output)
{
    if (!Output.Multicast())
        return TMessage(Text::NetworkKindUnknown, {QString::fromUtf8(Output.Element)});
    if (Output.Name().trimmed().isEmpty())
        return Text::NetworkOutputUnnamed;
    return AudioNetworkOutputProblem(Output.ToAudio());
}

TMessage NetworkOutputsProblem(const QList<TNetworkOutput> &Outputs)
{
    QSet<QString> names;
    for (const TNetworkOutput &o : Outputs) {
        if (const TMessage problem = NetworkOutputProblem(o); !problem.IsEmpty())
            return problem;
        // Names that differ only in case count as one: after "Hall", "HALL" is refused, and the
        // message shows it as written.
        const QString name = o.Name().toCaseFolded();
        if (names.contains(name))
            return TMessage(Text::NetworkOutputTwice, {o.Name()});
        names.insert(name);
    }
    return {};
}
