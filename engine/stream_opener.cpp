#include "engine/stream_opener.h"

#include "audio/audio_library.h"
#include "engine/audio_stream.h"
#include "engine/ui_thread.h"

#include <QFileInfo>
#include <QThreadPool>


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
        pool_.start([file, target, done = std::move(done)] {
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
        // Once the application object goes, results are freed here.
        WatchForApplicationEnd();
    }

    // To the UI thread, which may be on its way out as an opening ends.
    static void handOver(const Done &done, uint32_t stream, const TMessage &error)
    {
        if (!PostToUiThread([done, stream, error] { done(stream, error); }) && stream)
            BASS_StreamFree(stream);
    }

    QThreadPool pool_;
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
