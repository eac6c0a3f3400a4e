#pragma once
// Where the streams of coming events are opened. Opening a file and decoding
// its first block can take long on a slow disk or a network share, so the
// program does it on a pool of threads and never holds up a tick, the clock
// or the window. Tests that step through moments open in place instead.

#include "engine/audio_stream.h"
#include "texts/message.h"

#include <QString>

#include <cstdint>
#include <functional>

class StreamOpener {
public:
    // Called on the UI thread with the new stream's handle (0 when it could
    // not be opened) and, for 0, the reason; for a stream, what the user
    // should know of it (see CreateAudioStream), usually nothing.
    using Done = std::function<void(uint32_t stream, const TMessage &why)>;

    virtual ~StreamOpener() = default;
    // Opens `file` where `target` says and hands the result to `done`.
    // Called on the UI thread.
    virtual void open(const QString &file, const TPlayTarget &target, Done done) = 0;
    // Waits (up to `ms`) for openings still under way, whose results are then
    // dropped unless the event loop runs. The program itself never waits for
    // them (an opening on a dead share does not end); tests drain the pool
    // with it before the audio double they opened on goes.
    virtual void waitForOpenings(int ms) = 0;

    // The program's: a pool of threads; results come back through the UI
    // thread's event loop.
    static StreamOpener &pool();
};

// Opens at once on the calling thread; `done` runs before open() returns.
class InPlaceOpener final : public StreamOpener {
public:
    void open(const QString &file, const TPlayTarget &target, Done done) override;
    void waitForOpenings(int) override {}
};
