#pragma once
// What the facade (audio_library.cpp) and the backends below it both use.
// Kept out of the facade's own file, so that the real backend's parts, which
// the facade calls, never call back into it.

#include "texts/message.h"

#include <pulse/thread-mainloop.h>

#include <cstdint>
#include <string>

// CLOCK_REALTIME in microseconds: the clock that sounds are due by.
int64_t RealtimeUs();

// Sets what AudioLastMessage() and AudioLastError() answer on this thread.
void SetAudioLastError(const TMessage &Message);
// The facade's AudioLastMessage and AudioLastError (audio_library.h): this
// thread's message, kept here, and its English.
TMessage AudioLastMessage();
const char *AudioLastError();

// FFmpeg's words for its error code `code`.
std::string FfmpegError(int code);

// Holds the libpulse main loop's lock, which guards the real backend and its
// outputs.
class MainLoopLock {
public:
    explicit MainLoopLock(pa_threaded_mainloop *m) : m_(m) { pa_threaded_mainloop_lock(m_); }
    ~MainLoopLock() { pa_threaded_mainloop_unlock(m_); }
    MainLoopLock(const MainLoopLock &) = delete;
    MainLoopLock &operator=(const MainLoopLock &) = delete;

private:
    pa_threaded_mainloop *m_;
};

// Decodes the file name the creators receive: UTF-16 when `flags` holds
// kAudioStreamUnicode, else UTF-8. Answers UTF-8.
std::string AudioFileNameUtf8(const void *file, uint32_t flags);
