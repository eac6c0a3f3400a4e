#pragma once
// The audio outputs the user can choose from.

#include "texts/message.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The outputs that opened, in device order. A device that failed to open is
// left out, and each name keeps its device beside it, so that choosing a
// name plays on that very device.
struct TAudioDeviceList {
    QStringList Names;            // for people: the sound server's description, a network output's name
    QList<int32_t> DeviceIndexes; // output device index of Names[i]
    // The listed output that the default one (index 0) plays on now; -1 when
    // none is known.
    int32_t DefaultIndex = -1;
    // What names Names[i] for good: the sound server's sink name (empty for
    // the default output), a network output's name.
    QStringList Ids = {};
    QList<bool> Network = {}; // Names[i] is a network output

    // The output device index of the name at `position`; -1 for none.
    int32_t DeviceIndexAt(qsizetype position) const;
    // Where the output with device index `index` stands; -1 when absent.
    qsizetype PositionOf(int32_t index) const;
    // Where the output `Ref` stands: the one with that id, or, for a
    // reference from before outputs had ids (a sound server's description),
    // the first of that name; -1 when absent. An id names its own output
    // only: of two cards that describe themselves alike, one unplugged is
    // not replaced by the other.
    qsizetype Find(const QString &Ref) const;
    // Whether an output of the sound server's is listed (the default one
    // counts only with the server behind it).
    bool AnyLocal() const;
    bool operator==(const TAudioDeviceList &) const = default;
};

// Tells the user of a message.
using TShowMessage = std::function<void(const TMessage &Message)>;

// Lists the audio library's output devices that are connected and opens each
// one for the rest of the run. For a device that fails, ShowMessage hears
// "Error initializing audio device " and its number, and the list goes on
// with the next one.
void GetAudioDevices(TAudioDeviceList &Devices, const TShowMessage &ShowMessage);
