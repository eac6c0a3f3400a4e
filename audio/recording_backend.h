#pragma once
// A backend for tests: it plays nothing, logs every call with its arguments
// and answers as the test scripts it. While it lives it is the installed
// backend. Calls may come from any thread; the log is kept in call order.

#include "audio/audio_backend.h"
#include "audio/audio_library.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class RecordingAudioBackend final : public AudioBackend {
public:
    struct Device {
        std::string name;
        bool initSucceeds = true;
    };

    RecordingAudioBackend();
    ~RecordingAudioBackend() override;

    // --- scripting ---
    std::vector<Device> devices;  // device n is devices[n - 1]; empty: none listed (as with no server), yet any device is ready
    bool createSucceeds = true;   // creators answer a new handle, or 0 ("<file>: refused by the test")
    // Runs at the start of every creator, on the creating thread: a test can
    // hold a creator here, as a slow disk would.
    std::function<void()> beforeCreate;

    // The network outputs declared (AudioSetNetworkOutputs) are listed after
    // `devices`, as the real library lists them after the sound server's:
    // each named one, of kind Network, its name its id, and ready.

    // Tells whoever asked (AudioSetOutputsChangedProc) that `devices` changed,
    // as the sound server tells of an output plugged in.
    void devicesChanged();

    // Makes BASS_ChannelIsActive answer `state` for `handle` from now on.
    void setActive(uint32_t handle, uint32_t state);
    // Streams are placed on their output as soon as they are played or
    // armed (their fate's startUs is then the armed moment, or the wall
    // clock's now); false keeps them unplaced until setFate says otherwise.
    bool placeOnPlay = true;
    // Makes AudioChannelGetFate answer `fate` for `handle` from now on.
    void setFate(uint32_t handle, const AudioChannelFate &fate);
    // Calls the end syncs of `handle` on a thread of their own, as the real
    // library does, and waits for them to return. Leaves the answer of
    // BASS_ChannelIsActive as it is; set it first to end the stream.
    void runEndSyncs(uint32_t handle);

    // --- what happened ---
    // One line per call, e.g. "BASS_StreamCreateFile(/a.wav, 0x80000000)".
    std::vector<std::string> calls() const;
    // The names (without their folders) of the files BASS_StreamCreateFile
    // opened, in order.
    std::vector<std::string> openedFiles() const;
    void clearCalls();
    uint32_t lastHandle() const;
    uint32_t deviceOf(uint32_t handle) const; // the device a stream was created on
    float volumeOf(uint32_t handle) const;    // its last AudioChannelSetVolume; 1 before

    bool getDeviceInfo(uint32_t device, AudioDeviceInfo *info) override;
    bool init(int device, uint32_t freq) override;
    bool deviceReady(uint32_t device) override;
    uint32_t streamCreateFile(uint32_t device, AudioCreator creator, bool mem, const void *file, uint64_t offset,
                              uint64_t length, uint32_t flags) override;
    bool streamFree(uint32_t handle) override;
    uint32_t channelSetSync(uint32_t handle, uint32_t type, uint64_t param, AudioSyncProc proc,
                            void *user) override;
    bool channelPlay(uint32_t handle, bool restart) override;
    bool channelPlayAt(uint32_t handle, int64_t wallUs) override;
    bool channelStop(uint32_t handle) override;
    uint32_t channelIsActive(uint32_t handle) override;
    bool channelGetFate(uint32_t handle, AudioChannelFate *fate) override; // not logged: a query of the engine's at every tick
    bool channelSetVolume(uint32_t handle, float volume) override;
    void setOutputsChangedProc(AudioOutputsChangedProc proc, void *user) override;
    // Logged as "AudioSetNetworkOutputs(Building B=239.255.0.1:50000 PCMU; ...)".
    bool setNetworkOutputs(const std::vector<AudioNetworkOutput> &outputs) override;

private:
    struct Stream {
        uint32_t device = 0;
        uint32_t active = kAudioInactive;
        float volume = 1.0f;
        AudioChannelFate fate;
        std::vector<std::pair<AudioSyncProc, void *>> syncs;
    };
    void log(std::string line);
    // Whether device `device` (1-based) is a declared network output.
    bool isNetwork(uint32_t device) const;

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::map<uint32_t, Stream> streams_;
    uint32_t lastHandle_ = 0;
    uint32_t lastSync_ = 0;
    std::vector<const char *> network_; // the declared network outputs' names, in order
    std::set<std::string> keptNames_;   // every name told, valid for the run as AudioDeviceInfo needs
    AudioOutputsChangedProc changed_ = nullptr;
    void *changedUser_ = nullptr;
};
