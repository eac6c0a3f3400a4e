#pragma once
// The audio library as the rest of Tavolin sees it: the twelve BASS_ calls,
// each with the contract its callers rely on, and the calls of Tavolin's own
// (Audio…) for what those twelve cannot say: a stream made on a named output
// rather than on the thread's current one, a sound started at a given moment,
// its volume, one sound on several outputs, what became of a sound, and why a
// call failed. Which backend answers them is chosen with SetAudioBackend (see
// audio_backend.h); by default it is the real one, which decodes with FFmpeg
// and plays through the sound server: by libpulse, or by PipeWire's own
// interface when the server is PipeWire.
//
// Threads. Every call may be made from any thread. A sync procedure runs on a
// thread of the library's own, never on the device's mixing thread. Inside a
// sync procedure every call is allowed; BASS_StreamFree of the stream that is
// ending is allowed too and takes effect once the procedure returns.
// BASS_StreamFree made from any other thread waits for a sync procedure of that
// stream that is running, so a procedure must never wait for the thread that
// frees its stream.
//
// Handles. A stream handle is never reused within a run; 0 means no stream.
// Every call refuses a handle that is 0, freed, or never existed: it answers
// false or 0 and touches no other stream.

#include "audio/audio_types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Describes output device number `device` (1, 2, ...). Device 1 is the
// desktop's default output; 2, 3, ... are the sound server's outputs, in its
// order, and the network outputs as declared (AudioSetNetworkOutputs). The
// list is read again whenever the server's outputs change; an output keeps
// its number for the run (one unplugged, or no longer declared, is kept,
// disabled, and new ones go last), so numbers stay stable. `info->kind` and
// `info->id` say which output it is for good. While no sound server can be
// reached the local outputs are listed disabled, as long as any network
// output was declared; without one, false for every number. False when there
// is no such device; device 0 never exists.
bool BASS_GetDeviceInfo(uint32_t device, AudioDeviceInfo *info);

// Declares the network outputs (multicast RTP to IP speakers), replacing the
// previous declaration: each is a device that BASS_GetDeviceInfo lists, its
// number kept for the run by its name. One declared again with other
// settings plays by them from its next sound on; one no longer declared is
// kept, disabled, and the sounds on it end. An output whose settings cannot
// be used (see AudioNetworkOutput) is listed disabled, its reason logged
// once, and BASS_Init and stream creation on it fail with that reason in
// AudioLastError(). Outputs without a name, or with the name of one before
// them, are left out. True when every output can be used; false otherwise,
// and AudioLastError() says why the first could not. Needs no sound server.
// Not one of the twelve calls.
bool AudioSetNetworkOutputs(const std::vector<AudioNetworkOutput> &outputs);

// Why `output` could not be used as declared (an address that is not
// multicast, a port out of range, an unknown codec, a card the machine
// lacks, no route to the group); empty when it can. Asks the system about
// its cards and routes, and sends nothing. Not one of the twelve calls.
TMessage AudioNetworkOutputProblem(const AudioNetworkOutput &output);

// Asks for `proc(user)` to be called whenever the list of outputs changes:
// a sound server's output came or went, the server itself did, or the
// network outputs were declared anew. It is called on a thread of the
// library's own ("tavolin-outputs"), never holding a lock of the library, so
// it may make any call of this file; changes that come while it runs are
// told once more after it. Meant to be set once; nullptr stops the calls.
// Not one of the twelve calls.
void AudioSetOutputsChangedProc(AudioOutputsChangedProc proc, void *user);

// Opens output device `device` for the rest of the run at (about) `freq`
// samples per second. True when the device is ready, also when it already was.
// `flags`, `window` and `clsid` are accepted for the caller's sake and unused.
bool BASS_Init(int device, uint32_t freq, uint32_t flags, void *window, const void *clsid);

// Chooses the device on which this thread's next streams are created. Any
// number is accepted; creating a stream on a device that is not ready fails.
bool BASS_SetDevice(uint32_t device);

// Open the whole file (`offset` and `length` 0) as a stream on this thread's
// current device (see AudioStreamCreateFileOn for one that names its device), decoded ahead so that its first block is ready on return.
// `file` is UTF-16 when `flags` holds kAudioStreamUnicode, else UTF-8.
// Each creator accepts only its own containers: BASS_StreamCreateFile WAV,
// AIFF, MP3 and Ogg; the others WMA, FLAC and MP4. `mem` true and looping are
// not supported. Answers the stream handle, or 0 when the file cannot be
// opened as audio; AudioLastError() then says why.
uint32_t BASS_StreamCreateFile(bool mem, const void *file, uint64_t offset, uint64_t length,
                               uint32_t flags);
uint32_t BASS_WMA_StreamCreateFile(bool mem, const void *file, uint64_t offset, uint64_t length,
                                   uint32_t flags);
uint32_t BASS_FLAC_StreamCreateFile(bool mem, const void *file, uint64_t offset, uint64_t length,
                                    uint32_t flags);
uint32_t BASS_MP4_StreamCreateFile(bool mem, const void *file, uint64_t offset, uint64_t length,
                                   uint32_t flags);

// Stops and releases a stream. On return none of its sync procedures runs any
// more (see Threads above for the one exception), and it falls silent within
// some 20 ms.
bool BASS_StreamFree(uint32_t handle);

// Asks for `proc` to be called once the stream has played to its end, on a
// library thread, when its last sample is heard. Only
// kAudioSyncEnd is supported. Answers a sync handle, or 0.
uint32_t BASS_ChannelSetSync(uint32_t handle, uint32_t type, uint64_t param, AudioSyncProc proc,
                             void *user);

// Starts a stream, or resumes a stopped one where it stopped, as soon as the
// output can: its first sample is heard some 20 ms later. False for a stream
// that has ended.
bool BASS_ChannelPlay(uint32_t handle, bool restart);

// Starts a stream that has not started yet so that its first sample is heard
// at `wallUs`: microseconds since 1970 on the system's wall clock
// (CLOCK_REALTIME). Arm it well ahead (a second or more): the output then
// places the sound on the sample the device plays at that moment. A time
// already past starts it as soon as possible. Arming again moves the time.
// Not one of the twelve calls.
bool AudioChannelPlayAt(uint32_t handle, int64_t wallUs);

// What became of the stream `handle` so far (AudioChannelFate, in
// audio_types.h) into `fate`. False for a handle that is no stream. Not one
// of the twelve calls.
bool AudioChannelGetFate(uint32_t handle, AudioChannelFate *fate);

// Stops a stream; it stays allocated and no end sync is called for it. It
// falls silent within some 20 ms.
bool BASS_ChannelStop(uint32_t handle);

// kAudioPlaying from the moment it is started or armed until its last sample
// has been heard; kAudioInactive once it has ended or been stopped, before it
// started, and for a handle that is no stream.
uint32_t BASS_ChannelIsActive(uint32_t handle);

// Opens the whole file as a stream on output device `device`, as `creator`'s
// BASS_ call does on the thread's current device: the same answers and
// reasons. Not one of the twelve calls.
uint32_t AudioStreamCreateFileOn(uint32_t device, AudioCreator creator, const void *file, uint32_t flags);
// True when streams can be made on output device `device` now: BASS_Init
// made it ready and it is still there. Not one of the twelve calls.
bool AudioDeviceReady(uint32_t device);
// Plays the stream from now on at `volume` times its samples (0 to 1; the
// rest is cut to that range). The gain is applied in Tavolin's own mixing,
// so other sounds on the same output and the system's volume stay as they
// are. Not one of the twelve calls.
bool AudioChannelSetVolume(uint32_t handle, float volume);
// One sound on several outputs: makes the `count` streams (each on its own
// device) into a group and answers its handle, which every call above takes
// as it takes a stream's and applies to each of them: armed, they are all
// placed on the same moment; BASS_ChannelStop stops, BASS_StreamFree frees
// them all. BASS_ChannelIsActive says kAudioPlaying while any of them plays;
// an end sync runs once the last has ended. Its fate: first heard when the
// first of them was, late by the latest of those placed, ended when the
// last ended, cut short when any was (that one's reason). The streams
// belong to the group from now on. 0 when `count` is 0 or a handle is no
// stream, and AudioLastError says which. Not one of the twelve calls.
uint32_t AudioGroupCreate(const uint32_t *streams, size_t count);

// Why this thread's last failed call failed, in the words of the library
// underneath (FFmpeg, the sound server) where it had any: as a message for
// the user, and its English. Not one of the twelve calls.
TMessage AudioLastMessage();
const char *AudioLastError();
