#pragma once
// The values the calls of audio_library.h take and answer, apart from the
// calls so that the backends and the parts of the real one can name them
// without the facade.

#include "texts/message.h"

#include <cstdint>
#include <string>

// Where an output's sound goes: a card of this machine through the sound
// server, or IP speakers on the network (multicast RTP).
enum class AudioOutputKind { Local, Network };

// Filled by BASS_GetDeviceInfo. The texts are UTF-8 and stay valid for the run.
struct AudioDeviceInfo {
    const char *name = nullptr;   // what the user sees in the device choice
    const char *driver = nullptr; // the system's own name of the device
    uint32_t flags = 0;           // AudioDeviceFlag bits
    AudioOutputKind kind = AudioOutputKind::Local;
    // What names this output for good, to be kept in settings: the sound
    // server's sink name ("alsa_output.usb-..."; empty for the default
    // output), or a network output's declared name.
    const char *id = nullptr;
};

// A network output as declared (AudioSetNetworkOutputs): IP speakers or a
// paging adapter listening to a multicast group. Settings that cannot be
// used are kept all the same and said why when the output is opened.
struct AudioNetworkOutput {
    std::string name;             // for people, and the output's id
    std::string group;            // an IPv4 multicast address, 224.0.0.0 to 239.255.255.255
    int port = 0;                 // 1 to 65535
    std::string codec = "PCMU";   // PCMU, PCMA, G722 or L16
    int packetMs = 20;            // 10 to 40
    std::string interfaceAddress; // the IPv4 address of the card to send from; empty: the system's route
    int ttl = 1;                  // 1 to 255
    int delayMs = 0;              // the speakers' own playout delay, 0 or more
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

// Called on a library thread when the list of outputs changed (see
// AudioSetOutputsChangedProc): (user data).
using AudioOutputsChangedProc = void (*)(void *user);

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
