#pragma once
// Opening an event's file as a stream of the audio library.

#include "texts/message.h"

#include <QList>
#include <QString>

#include <cstdint>

// What Play says of an audio file that is not there, or is no file: a folder,
// a pipe or a device (which are never opened).
TMessage MissingFileError(const QString &file);

// What Play says of a file of a kind that Tavolin does not play (told by its
// name): which kinds it plays.
TMessage UnplayableKindError(const QString &file);

// Where a sound plays and how loud: one or more output device indexes (each
// once) and a volume in percent, 0 to 100.
struct TPlayTarget {
    QList<int32_t> Devices{0};
    int32_t Volume = 100;

    bool operator==(const TPlayTarget &) const = default;
};

// Opens `fileName` with the creator its extension calls for on each output
// of `target` (device index + 1), at its volume; several outputs make one
// group that plays as one stream. Writes the new handle, or 0, to `stream`;
// with 0, `error` says why, this file's reason and never another's. A device
// not ready is opened first (the sound server may have come up since); one
// that cannot be gives way to the default output, and `note` then says so.
void CreateAudioStream(uint32_t &stream, const TPlayTarget &target, const QString &fileName, bool loop,
                       TMessage *note = nullptr, TMessage *error = nullptr);
