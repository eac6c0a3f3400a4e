#pragma once
// Opening an event's file as a stream of the audio library.

#include <QString>

#include <cstdint>

// What Play says of an audio file that is not there, or is no file: a folder,
// a pipe or a device (which are never opened).
QString MissingFileError(const QString &file);

// What Play says of a file of a kind that Tavolin does not play (told by its
// name): which kinds it plays.
QString UnplayableKindError(const QString &file);

// Selects output device `deviceIndex` + 1 and opens `fileName` there with the
// creator its extension calls for. Writes the new handle, or 0, to `stream`;
// with 0, `error` says why, this file's reason and never another's. A device
// not ready is opened first (the sound server may have come up since); one
// that cannot be gives way to the default output, and `note` then says so.
void CreateAudioStream(uint32_t &stream, int32_t deviceIndex, const QString &fileName, bool loop,
                       QString *note = nullptr, QString *error = nullptr);
