#include "audio_stream.h"

#include "audio_library.h"
#include "media_kinds.h"
#include "texts.h"

#include <QFileInfo>

QString MissingFileError(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists())
        return Say(Text::FileMissing).arg(file);
    if (info.isDir())
        return Say(Text::FileIsFolder).arg(file);
    return Say(Text::FileIsDevice).arg(file);
}

QString UnplayableKindError(const QString &file)
{
    const QString name = FileNameOf(file);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString plays = Say(Text::KindsPlayed);
    if (dot < 0)
        return Say(Text::KindUnknown)
            .arg(name, plays);
    return Say(Text::KindNotPlayed).arg(name.mid(dot).toLower(), plays);
}

void CreateAudioStream(uint32_t &stream, int32_t deviceIndex, const QString &fileName, bool loop, QString *note,
                       QString *error)
{
    constexpr uint32_t kDefaultOutput = 1;
    stream = 0;
    // The library's reason is this thread's last one: read at once, before
    // another call replaces it.
    auto failed = [&] {
        if (error)
            *error = QString::fromUtf8(AudioLastError());
    };
    const uint32_t device = uint32_t(deviceIndex) + 1u;
    if (!BASS_SetDevice(device) && !BASS_Init(int(device), 44100, 0, nullptr, nullptr)) {
        const QString why = QString::fromUtf8(AudioLastError());
        if (device == kDefaultOutput ||
            (!BASS_SetDevice(kDefaultOutput) && !BASS_Init(int(kDefaultOutput), 44100, 0, nullptr, nullptr))) {
            failed();
            return;
        }
        if (note)
            *note = Say(Text::PlayedOnDefault).arg(why);
    }
    const uint32_t flags = kAudioStreamUnicode | (loop ? kAudioStreamLoop : 0u);
    const void *name = fileName.utf16();
    switch (MediaKindOfFile(fileName)) {
    case mkAiff:
    case mkMp3:
    case mkOgg:
    case mkWav:
        stream = BASS_StreamCreateFile(false, name, 0, 0, flags);
        break;
    case mkFlac:
        stream = BASS_FLAC_StreamCreateFile(false, name, 0, 0, flags);
        break;
    case mkMp4:
        stream = BASS_MP4_StreamCreateFile(false, name, 0, 0, flags);
        break;
    case mkWma:
        stream = BASS_WMA_StreamCreateFile(false, name, 0, 0, flags);
        break;
    default:
        if (error)
            *error = UnplayableKindError(fileName);
        return;
    }
    if (!stream)
        failed();
}
