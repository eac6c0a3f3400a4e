#include "audio_stream.h"

#include "audio_library.h"
#include "media_kinds.h"

#include <QFileInfo>

QString MissingFileError(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists())
        return QStringLiteral("The file %1 does not exist").arg(file);
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not an audio file").arg(file);
    return QStringLiteral("%1 is not a file but a pipe or a device; Tavolin plays only files").arg(file);
}

QString UnplayableKindError(const QString &file)
{
    const QString name = FileNameOf(file);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString plays = QStringLiteral("it plays .wav, .aiff, .mp3, .ogg, .flac, .wma and .mp4 files");
    if (dot < 0)
        return QStringLiteral("Tavolin cannot tell what kind of file %1 is, as its name has no extension; %2")
            .arg(name, plays);
    return QStringLiteral("Tavolin does not play %1 files; %2").arg(name.mid(dot).toLower(), plays);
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
            *note = QStringLiteral("played on the default output: %1").arg(why);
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
