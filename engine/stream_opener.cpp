#include "stream_opener.h"

#include "audio_library.h"
#include "audio_stream.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>

namespace {

// Opens `file` as TEvent::Play would: only an existing file, by its kind.
// `why` gets the reason of a failure, or the note on a stream that opened.
uint32_t openStream(const QString &file, const TPlayTarget &target, QString *why)
{
    if (!QFileInfo(file).isFile()) {
        *why = MissingFileError(file);
        return 0;
    }
    uint32_t stream = 0;
    CreateAudioStream(stream, target, file, false, why, why);
    return stream;
}

class PoolOpener final : public StreamOpener {
public:
    PoolOpener()
    {
        // Enough threads that a file on a share that hangs does not keep
        // every other bell from opening; idle ones end after a while.
        pool_.setMaxThreadCount(16);
        pool_.setExpiryTimeout(30000);
    }

    void open(const QString &file, const TPlayTarget &target, Done done) override
    {
        pool_.start([file, target, done = std::move(done)] {
            QString error;
            const uint32_t stream = openStream(file, target, &error);
            QCoreApplication *app = QCoreApplication::instance();
            if (!app) {
                if (stream)
                    BASS_StreamFree(stream);
                return;
            }
            QMetaObject::invokeMethod(app, [done, stream, error] { done(stream, error); },
                                      Qt::QueuedConnection);
        });
    }

    void waitForOpenings(int ms) override
    {
        // Waiting also ends the pool's idle threads; none at work, nothing to wait for.
        if (pool_.activeThreadCount() > 0)
            pool_.waitForDone(ms);
    }

private:
    QThreadPool pool_;
};

} // namespace

StreamOpener &StreamOpener::pool()
{
    static PoolOpener opener;
    return opener;
}

void InPlaceOpener::open(const QString &file, const TPlayTarget &target, Done done)
{
    QString error;
    const uint32_t stream = openStream(file, target, &error);
    done(stream, error);
}
