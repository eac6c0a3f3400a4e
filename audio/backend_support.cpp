/*
 * Keeps each thread's last error and holds the clock, FFmpeg error text and file name conversion
 * that the facade and backends share. An error set on one thread is not seen by another.
 */
#include "audio/backend_support.h"

#include "audio/audio_types.h"

extern "C" {
#include <libavutil/error.h>
}

#include <ctime>
#include <utility>

namespace {

thread_local TMessage lastMessage;
thread_local std::string lastError;

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(const char16_t *s)
{
    std::string out;
    auto put = [&out](char32_t c) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    };
    for (; *s; ++s) {
        char32_t c = *s;
        if (c >= 0xD800 && c < 0xDC00 && s[1] >= 0xDC00 && s[1] < 0xE000) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            // Looking at s[1] stays within the string, as at worst it is the terminating zero,
            // which is no low surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[1] - 0xDC00);
            ++s;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        put(c);
    }
    return out;
}

} // namespace

int64_t RealtimeUs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
}

void SetAudioLastError(const TMessage &Message)
{
    lastMessage = Message;
    // The English text is stored as well because AudioLastError hands out a pointer into it, good
    // until this thread sets its next error.
    lastError = Message.EnglishUtf8();
}

TMessage AudioLastMessage()
{
    return lastMessage;
}

const char *AudioLastError()
{
    return lastError.c_str();
}

std::string FfmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

std::string AudioFileNameUtf8(const void *file, uint32_t flags)
{
    // A null name becomes an empty one.
    if (!file)
        return {};
    if (flags & kAudioStreamUnicode)
        return utf16ToUtf8(static_cast<const char16_t *>(file));
    return static_cast<const char *>(file);
}
