#pragma once
// What answers the calls of audio_library.h. The real backend (FFmpeg, and
// libpulse or PipeWire's own interface) is used unless another is installed;
// tests install the recording double.

#include "audio/audio_types.h"

#include <cstdint>
#include <vector>

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool getDeviceInfo(uint32_t device, AudioDeviceInfo *info) = 0;
    virtual bool init(int device, uint32_t freq) = 0;
    virtual bool deviceReady(uint32_t device) = 0;
    virtual uint32_t streamCreateFile(uint32_t device, AudioCreator creator, bool mem, const void *file,
                                      uint64_t offset, uint64_t length, uint32_t flags) = 0;
    virtual bool streamFree(uint32_t handle) = 0;
    virtual uint32_t channelSetSync(uint32_t handle, uint32_t type, uint64_t param,
                                    AudioSyncProc proc, void *user) = 0;
    virtual bool channelPlay(uint32_t handle, bool restart) = 0;
    virtual bool channelPlayAt(uint32_t handle, int64_t wallUs) = 0;
    virtual bool channelStop(uint32_t handle) = 0;
    virtual uint32_t channelIsActive(uint32_t handle) = 0;
    virtual bool channelGetFate(uint32_t handle, AudioChannelFate *fate) = 0;
    virtual bool channelSetVolume(uint32_t handle, float volume) = 0;
    // Backends without a network answer as if every output were usable and
    // never call back.
    virtual bool setNetworkOutputs(const std::vector<AudioNetworkOutput> &) { return true; }
    virtual void setOutputsChangedProc(AudioOutputsChangedProc, void *) {}
};

// Installs `backend` for every later call; nullptr goes back to the real one.
// The caller keeps ownership and must uninstall it before destroying it.
// Not to be called while another thread is inside the library.
void SetAudioBackend(AudioBackend *backend);

// The real backend, created on first use and kept for the rest of the run.
AudioBackend &RealAudioBackend();
