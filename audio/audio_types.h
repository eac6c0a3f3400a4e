#pragma once
// The values the calls of audio_library.h take and answer, apart from the
// calls so that the backends and the parts of the real one can name them
// without the facade.

#include "message.h"

#include <cstdint>
#include <string>

// Filled by BASS_GetDeviceInfo. The texts are UTF-8 and stay valid for the run.
struct AudioDeviceInfo {
    const char *name = nullptr;   // what the user sees in the device choice
    const char *driver = nullptr; // the system's own name of the device
    uint32_t flags = 0;           // AudioDeviceFlag bits
};

enum AudioDeviceFlag : uint32_t {
    kAudioDeviceEnabled = 1,
    kAudioDeviceDefault = 2,     // the desktop's default output
    kAudioDeviceInitialised = 4, // BASS_Init has made it ready
};

// Stream creation flags.
constexpr uint32_t kAudioStreamLoop = 4;
constexpr uint32_t kAudioStreamUnicode = 0x80000000u; // the file name is UTF-16

// Sync types.
constexpr uint32_t kAudioSyncEnd = 2; // the stream has played to its end

// Answers of BASS_ChannelIsActive.
constexpr uint32_t kAudioInactive = 0; // stopped, ended, or no such stream
constexpr uint32_t kAudioPlaying = 1;
constexpr uint32_t kAudioStalled = 2;  // playing, but the decoder fell behind
constexpr uint32_t kAudioPaused = 3;   // reported by backends that can pause

// Called on a library thread: (sync handle, stream handle, data, user data).
using AudioSyncProc = void (*)(uint32_t sync, uint32_t channel, uint32_t data, void *user);

// What became of a stream's sound so far (AudioChannelGetFate).
struct AudioChannelFate {
    // When its first sample is heard, on the wall clock (CLOCK_REALTIME, µs);
    // 0 until its output has placed it.
    int64_t startUs = 0;
    // How much later than it was armed for that is (µs); 0 for a stream
    // started with BASS_ChannelPlay alone.
    int64_t lateUs = 0;
    // When its last sample was heard, once it has ended; 0 before. A sound
    // on several outputs cut short on one: when it ended there.
    int64_t endUs = 0;
    // Why it ended, or will end, before the end of its file: its file could
    // not be read further, its output went away. Empty when it plays to its
    // end or was stopped.
    TMessage cutShort;
};

// The containers a stream creator accepts (see BASS_StreamCreateFile).
enum class AudioCreator { Plain, Wma, Flac, Mp4 };
