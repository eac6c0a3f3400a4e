/*
 * Opens a sound file on one or several outputs and hands back a single stream handle for it.
 * CreateAudioStream first settles which devices are ready, then creates one stream per device,
 * joins them when there are several, and sets the volume last. It is all or nothing: a failure on
 * one output leaves the handle 0. An output that merely falls back to the default one is no
 * failure, but is reported through the note. The remaining functions word the reasons a file
 * cannot be played.
 */
#include "engine/audio_stream.h"

#include "audio/audio_library.h"
#include "engine/media_kinds.h"
#include "texts/texts.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <vector>

TMessage MissingFileError(const QString &file)
{
    // For a path already found unusable as a file: whatever exists and is no folder is reported as
    // a device, without a further check.
    const QFileInfo info(file);
    if (!info.exists())
        return TMessage(Text::FileMissing, {file});
    if (info.isDir())
        return TMessage(Text::FileIsFolder, {file});
    return TMessage(Text::FileIsDevice, {file});
}

TMessage UnplayableKindError(const QString &file)
{
    const QString name = FileNameOf(file);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return TMessage(Text::KindUnknown, {name, Text::KindsPlayed});
    // The extension is quoted with its dot and in lower case: "Bell.XYZ" is reported as ".xyz".
    return TMessage(Text::KindNotPlayed, {name.mid(dot).toLower(), Text::KindsPlayed});
}

namespace {

// The library's reason for this thread's last failure: read at once, before
// another call replaces it.
void takeLibraryError(TMessage *error)
{
    if (error)
        *error = AudioLastMessage();
}

// Sets `device` to the library's number of output device index
// `deviceIndex`, made ready if it was not, or to the default output's when
// it cannot be, `note` then saying why; false when neither can.
bool readyOutput(int32_t deviceIndex, uint32_t &device, TMessage &note, TMessage *error)
{
    constexpr uint32_t kDefaultOutput = 1;
    device = uint32_t(deviceIndex) + 1u;
    if (AudioDeviceReady(device) || BASS_Init(int(device), 44100, 0, nullptr, nullptr))
        return true;
    // Read before the default output is tried, since those calls may replace the library's last
    // message.
    const TMessage why = AudioLastMessage();
    // When the default output is the one that failed, there is nothing left to fall back on.
    if (device == kDefaultOutput ||
        (!AudioDeviceReady(kDefaultOutput) && !BASS_Init(int(kDefaultOutput), 44100, 0, nullptr, nullptr))) {
        takeLibraryError(error);
        return false;
    }
    note = TMessage(Text::PlayedOnDefault, {why});
    device = kDefaultOutput;
    return true;
}

// `fileName` opened on `device` with the creator its extension calls for.
uint32_t createOn(uint32_t device, const QString &fileName, uint32_t flags, TMessage *error)
{
    AudioCreator creator = AudioCreator::Plain;
    switch (MediaKindOfFile(fileName)) {
    case mkAiff:
    case mkMp3:
    case mkOgg:
    case mkWav:
        break;
    case mkFlac:
        creator = AudioCreator::Flac;
        break;
    case mkMp4:
        creator = AudioCreator::Mp4;
        break;
    case mkWma:
        creator = AudioCreator::Wma;
        break;
    default:
        if (error)
            *error = UnplayableKindError(fileName);
        return 0;
    }
    const uint32_t stream = AudioStreamCreateFileOn(device, creator, fileName.utf16(), flags);
    if (!stream)
        takeLibraryError(error);
    return stream;
}

} // namespace

void CreateAudioStream(uint32_t &stream, const TPlayTarget &target, const QString &fileName, bool loop,
                       TMessage *note, TMessage *error)
{
    stream = 0;
    // The outputs first: two that went to the default one play there once.
    std::vector<uint32_t> devices;
    QList<TMessage> notes;
    // No chosen device means index 0, the default output. No stream exists yet in this loop, so
    // returning early leaves nothing to free.
    for (const int32_t deviceIndex : target.Devices.isEmpty() ? QList<int32_t>{0} : target.Devices) {
        TMessage noteHere;
        uint32_t device = 0;
        if (!readyOutput(deviceIndex, device, noteHere, error))
            return;
        // If indexes 2 and 3 both fall back, each yields device 1, which is kept once; two streams
        // there would sound the bell doubled.
        if (std::find(devices.begin(), devices.end(), device) == devices.end())
            devices.push_back(device);
        if (!noteHere.IsEmpty() && !notes.contains(noteHere))
            notes << noteHere;
    }
    const uint32_t flags = kAudioStreamUnicode | (loop ? kAudioStreamLoop : 0u);
    std::vector<uint32_t> made;
    for (const uint32_t device : devices) {
        const uint32_t one = createOn(device, fileName, flags, error);
        // The outputs created so far are freed, so a bell never starts on only part of its
        // outputs; createOn has already set the error.
        if (!one) {
            for (const uint32_t m : made)
                BASS_StreamFree(m);
            return;
        }
        made.push_back(one);
    }
    // A lone stream is used as it is; only several need a group to be driven by one handle.
    stream = made.size() == 1 ? made.front() : AudioGroupCreate(made.data(), made.size());
    if (!stream) {
        for (const uint32_t m : made)
            BASS_StreamFree(m);
        takeLibraryError(error);
        return;
    }
    // A volume of 40 becomes 0.4 and a negative one 0; from 100 upwards the stream's volume is
    // left untouched.
    if (target.Volume < 100)
        AudioChannelSetVolume(stream, float(std::max(target.Volume, 0)) / 100.0f);
    // Added to what the caller's note already says, and only reached once the stream exists.
    if (note)
        for (const TMessage &n : notes)
            *note = Both(*note, n);
}
