#include "engine/stream_opener.h"

#include "audio/audio_library.h"
#include "engine/audio_stream.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>

#include <mutex>

namespace {

// Opens `file` as TEvent::Play would: only an existing file, by its kind.
// `why` gets the reason of a failure, or the note on a stream that opened.
uint32_t openStream(const QString &file, const TPlayTarget &target, TMessage *why)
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
    // Made once and never destroyed: an opening that hangs (a dead share)
    // cannot be interrupted, and the process's end must not wait for it, as
    // a QThreadPool's destructor would. Its threads end with the process.
    static PoolOpener &instance()
    {
        static PoolOpener *const opener = new PoolOpener;
        return *opener;
    }

    void open(const QString &file, const TPlayTarget &target, Done done) override
    {
        pool_.start([this, file, target, done = std::move(done)] {
            TMessage error;
            const uint32_t stream = openStream(file, target, &error);
            handOver(done, stream, error);
        });
    }

    void waitForOpenings(int ms) override
    {
        // Waiting also ends the pool's idle threads; none at work, nothing to wait for.
        if (pool_.activeThreadCount() > 0)
            pool_.waitForDone(ms);
    }

private:
    PoolOpener()
    {
        // Enough threads that a file on a share that hangs does not keep
        // every other bell from opening; idle ones end after a while.
        pool_.setMaxThreadCount(16);
        pool_.setExpiryTimeout(30000);
        // Called as the application object goes (its destructor's first
        // step): from then on, results are freed here.
        qAddPostRoutine([] {
            PoolOpener &self = instance();
            std::lock_guard lock(self.appMutex_);
            self.appGone_ = true;
        });
    }

    // To the UI thread through the application object, which may be on its
    // way out as an opening ends: under appMutex_ it is there or known gone.
    void handOver(const Done &done, uint32_t stream, const TMessage &error)
    {
        {
            std::lock_guard lock(appMutex_);
            if (QCoreApplication *app = appGone_ ? nullptr : QCoreApplication::instance()) {
                QMetaObject::invokeMethod(app, [done, stream, error] { done(stream, error); },
                                          Qt::QueuedConnection);
                return;
            }
        }
        if (stream)
            BASS_StreamFree(stream);
    }

    QThreadPool pool_;
    std::mutex appMutex_;
    bool appGone_ = false;
};

} // namespace

StreamOpener &StreamOpener::pool()
{
    return PoolOpener::instance();
}

void InPlaceOpener::open(const QString &file, const TPlayTarget &target, Done done)
{
    TMessage error;
    const uint32_t stream = openStream(file, target, &error);
    done(stream, error);
}
