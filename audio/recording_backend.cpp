/*
 * Turns backend calls into lines of text and answers them from a map of per-handle records, which
 * the test edits through the setters. One mutex guards the log, the records, the counters and the
 * network names. The test's hook, the end syncs and the change callback all run with that mutex
 * released, so they may call straight back into the backend. Device numbers form one range: the
 * scripted devices from 1, then the named network outputs.
 */
#include "audio/recording_backend.h"

#include "audio/backend_support.h"

#include <cstdio>
#include <thread>

namespace {

std::string hex(uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", v);
    return text;
}

// openedFiles() searches the log for the Plain name with its opening parenthesis, so the two must
// change together.
const char *creatorName(AudioCreator c)
{
    switch (c) {
    case AudioCreator::Plain:
        return "BASS_StreamCreateFile";
    case AudioCreator::Wma:
        return "BASS_WMA_StreamCreateFile";
    case AudioCreator::Flac:
        return "BASS_FLAC_StreamCreateFile";
    case AudioCreator::Mp4:
        return "BASS_MP4_StreamCreateFile";
    }
    return "?";
}

} // namespace

RecordingAudioBackend::RecordingAudioBackend()
{
    // The members are built by the time this body runs, so a call may arrive as soon as the
    // pointer is installed.
    SetAudioBackend(this);
}

RecordingAudioBackend::~RecordingAudioBackend()
{
    SetAudioBackend(nullptr);
}

// Takes no lock itself: callers already hold mutex_, which is not recursive, so locking here would
// deadlock.
void RecordingAudioBackend::log(std::string line)
{
    calls_.push_back(std::move(line));
}

void RecordingAudioBackend::setActive(uint32_t handle, uint32_t state)
{
    std::lock_guard lock(mutex_);
    // An unknown handle gets a record here, so from then on the other calls find it too, with
    // device 0 and no syncs.
    streams_[handle].active = state;
}

void RecordingAudioBackend::runEndSyncs(uint32_t handle)
{
    // Worked on as a copy, because a sync that calls the backend would block forever on mutex_ if
    // it were still held.
    std::vector<std::pair<AudioSyncProc, void *>> syncs;
    {
        std::lock_guard lock(mutex_);
        auto it = streams_.find(handle);
        if (it == streams_.end())
            return;
        syncs = it->second.syncs;
    }
    // Capturing the locals by reference is sound because join() keeps them alive until the thread
    // has ended.
    std::thread([&] {
        // Numbers the syncs by their place in this stream, from 1. The numbers channelSetSync
        // answers count across all streams instead.
        uint32_t sync = 0;
        for (auto [proc, user] : syncs)
            proc(++sync, handle, 0, user);
    }).join();
}

std::vector<std::string> RecordingAudioBackend::calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> RecordingAudioBackend::openedFiles() const
{
    // Takes no lock, since calls() locks and answers a copy. In
    // "BASS_StreamCreateFile(/music/a.wav, 0x0)" the last slash is at 28 and the comma at 34, so
    // the five characters from 29 are cut out: "a.wav".
    std::vector<std::string> names;
    for (const std::string &c : calls())
        if (c.starts_with("BASS_StreamCreateFile("))
            names.push_back(c.substr(c.rfind('/') + 1, c.find(',') - c.rfind('/') - 1));
    return names;
}

void RecordingAudioBackend::clearCalls()
{
    std::lock_guard lock(mutex_);
    // Only the log is emptied. Streams stay, and handles go on counting from where they were.
    calls_.clear();
}

uint32_t RecordingAudioBackend::lastHandle() const
{
    std::lock_guard lock(mutex_);
    return lastHandle_;
}

uint32_t RecordingAudioBackend::deviceOf(uint32_t handle) const
{
    std::lock_guard lock(mutex_);
    auto it = streams_.find(handle);
    // 0 is no device number, as these start at 1. It also comes back for a stream that has been
    // freed.
    return it == streams_.end() ? 0 : it->second.device;
}

bool RecordingAudioBackend::getDeviceInfo(uint32_t device, AudioDeviceInfo *info)
{
    std::lock_guard lock(mutex_);
    log("BASS_GetDeviceInfo(" + std::to_string(device) + ")");
    if (devices.empty())
        SetAudioLastError(TMessage::Verbatim(QStringLiteral("Cannot reach the sound server: the test lists no output")));
    if (isNetwork(device)) {
        if (info) {
            // With two devices and one network output, device 3 gives index 3 - 2 - 1 = 0. The
            // pointer leads into keptNames_, so it outlasts a later change of the outputs.
            info->name = info->driver = info->id = network_[device - devices.size() - 1];
            info->flags = kAudioDeviceEnabled;
            info->kind = AudioOutputKind::Network;
        }
        return true;
    }
    // Device 0 must be turned away before the index below, where 0 - 1 would wrap to a huge
    // number.
    if (device == 0 || device > devices.size())
        return false;
    if (info) {
        info->name = devices[device - 1].name.c_str();
        info->driver = info->name;
        info->flags = kAudioDeviceEnabled;
    }
    return true;
}

bool RecordingAudioBackend::init(int device, uint32_t freq)
{
    std::lock_guard lock(mutex_);
    log("BASS_Init(" + std::to_string(device) + ", " + std::to_string(freq) + ")");
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    if (device > 0 && isNetwork(uint32_t(device)))
        return true;
    if (device > 0 && size_t(device) <= devices.size() && devices[size_t(device) - 1].initSucceeds)
        return true;
    // A listed device that refuses is named in the error, any other is given by number: with one
    // device and no network output, init(3, ...) leaves "No audio device 3".
    SetAudioLastError(TMessage::Verbatim(QString::fromStdString(
        device > 0 && size_t(device) <= devices.size() ? devices[size_t(device) - 1].name + ": refused by the test"
                                                       : "No audio device " + std::to_string(device))));
    return false;
}

bool RecordingAudioBackend::deviceReady(uint32_t device)
{
    std::lock_guard lock(mutex_);
    log("AudioDeviceReady(" + std::to_string(device) + ")");
    // With devices scripted, ready as they are: listed, and one that opens.
    // Without, every device is.
    return devices.empty() || isNetwork(device) ||
           (device > 0 && device <= devices.size() && devices[device - 1].initSucceeds);
}

uint32_t RecordingAudioBackend::streamCreateFile(uint32_t device, AudioCreator creator, bool, const void *file,
                                                 uint64_t, uint64_t, uint32_t flags)
{
    // Called before the lock is taken, so a creator held here does not hold up calls from other
    // threads. Its line enters the log only after the hook returns.
    if (beforeCreate)
        beforeCreate();
    std::lock_guard lock(mutex_);
    log(std::string(creatorName(creator)) + "(" + AudioFileNameUtf8(file, flags) + ", " +
        hex(flags) + ")");
    // A refused file is logged all the same but uses up no handle.
    if (!createSucceeds) {
        SetAudioLastError(TMessage::Verbatim(QString::fromStdString(AudioFileNameUtf8(file, flags) + ": refused by the test")));
        return 0;
    }
    // Counting up first makes the first handle 1, which leaves 0 to mean failure. A state or fate
    // set beforehand for this number is kept.
    streams_[++lastHandle_].device = device;
    return lastHandle_;
}

bool RecordingAudioBackend::streamFree(uint32_t handle)
{
    std::lock_guard lock(mutex_);
    log("BASS_StreamFree(" + std::to_string(handle) + ")");
    // The syncs go with the record, so runEndSyncs does nothing for a freed handle, and a second
    // free answers false.
    return streams_.erase(handle) > 0;
}

uint32_t RecordingAudioBackend::channelSetSync(uint32_t handle, uint32_t type, uint64_t,
                                               AudioSyncProc proc, void *user)
{
    std::lock_guard lock(mutex_);
    log("BASS_ChannelSetSync(" + std::to_string(handle) + ", " + std::to_string(type) + ")");
    auto it = streams_.find(handle);
    if (it == streams_.end())
        return 0;
    // The type is logged but not stored: runEndSyncs calls every proc registered here, whatever
    // its type.
    it->second.syncs.emplace_back(proc, user);
    return ++lastSync_;
}

bool RecordingAudioBackend::channelPlay(uint32_t handle, bool restart)
{
    std::lock_guard lock(mutex_);
    log("BASS_ChannelPlay(" + std::to_string(handle) + ", " + (restart ? "true" : "false") + ")");
    auto it = streams_.find(handle);
    if (it == streams_.end())
        return false;
    it->second.active = kAudioPlaying;
    // A start of 0 means not placed yet. Playing again after a stop, or after channelPlayAt,
    // therefore keeps the first moment.
    if (placeOnPlay && it->second.fate.startUs == 0)
        it->second.fate.startUs = RealtimeUs();
    return true;
}

bool RecordingAudioBackend::channelPlayAt(uint32_t handle, int64_t wallUs)
{
    std::lock_guard lock(mutex_);
    log("AudioChannelPlayAt(" + std::to_string(handle) + ", " + std::to_string(wallUs) + ")");
    auto it = streams_.find(handle);
    if (it == streams_.end())
        return false;
    it->second.active = kAudioPlaying;
    // Unlike channelPlay, arming replaces a start moment that is already there.
    if (placeOnPlay)
        it->second.fate.startUs = wallUs;
    return true;
}

bool RecordingAudioBackend::channelStop(uint32_t handle)
{
    std::lock_guard lock(mutex_);
    log("BASS_ChannelStop(" + std::to_string(handle) + ")");
    auto it = streams_.find(handle);
    if (it == streams_.end())
        return false;
    it->second.active = kAudioInactive;
    return true;
}

uint32_t RecordingAudioBackend::channelIsActive(uint32_t handle)
{
    std::lock_guard lock(mutex_);
    log("BASS_ChannelIsActive(" + std::to_string(handle) + ")");
    auto it = streams_.find(handle);
    return it == streams_.end() ? kAudioInactive : it->second.active;
}

bool RecordingAudioBackend::channelGetFate(uint32_t handle, AudioChannelFate *fate)
{
    std::lock_guard lock(mutex_);
    auto it = streams_.find(handle);
    if (it == streams_.end())
        return false;
    *fate = it->second.fate;
    return true;
}

bool RecordingAudioBackend::channelSetVolume(uint32_t handle, float volume)
{
    std::lock_guard lock(mutex_);
    char text[16];
    // Two fixed decimals give a test one text to compare, such as "0.50" for 0.5. The stream keeps
    // the unrounded value.
    std::snprintf(text, sizeof text, "%.2f", double(volume));
    log("AudioChannelSetVolume(" + std::to_string(handle) + ", " + text + ")");
    auto it = streams_.find(handle);
    if (it == streams_.end())
        return false;
    it->second.volume = volume;
    return true;
}

float RecordingAudioBackend::volumeOf(uint32_t handle) const
{
    std::lock_guard lock(mutex_);
    auto it = streams_.find(handle);
    return it == streams_.end() ? 0.0f : it->second.volume;
}

void RecordingAudioBackend::setFate(uint32_t handle, const AudioChannelFate &fate)
{
    std::lock_guard lock(mutex_);
    streams_[handle].fate = fate;
}

void RecordingAudioBackend::setOutputsChangedProc(AudioOutputsChangedProc proc, void *user)
{
    std::lock_guard lock(mutex_);
    changed_ = proc;
    changedUser_ = user;
}

void RecordingAudioBackend::devicesChanged()
{
    AudioOutputsChangedProc proc = nullptr;
    void *user = nullptr;
    {
        // Proc and user are copied together under the lock and called after it, since the listener
        // may well ask for the devices again.
        std::lock_guard lock(mutex_);
        proc = changed_;
        user = changedUser_;
    }
    if (proc)
        proc(user);
}

bool RecordingAudioBackend::isNetwork(uint32_t device) const
{
    // Reads network_ without locking, so the caller holds mutex_. The first comparison keeps the
    // subtraction from wrapping. With two devices and one network output, 3 is a network output
    // and 4 is not.
    return device > devices.size() && device - devices.size() <= network_.size();
}

bool RecordingAudioBackend::setNetworkOutputs(const std::vector<AudioNetworkOutput> &outputs)
{
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        std::string line;
        std::vector<const char *> named;
        for (const AudioNetworkOutput &o : outputs) {
            line += (line.empty() ? "" : "; ") + o.name + '=' + o.group + ':' + std::to_string(o.port) + ' ' + o.codec;
            // An unnamed output is logged but gets no device number. The set holds each name once
            // and never moves it, so the same name gives the same pointer on every call.
            if (!o.name.empty())
                named.push_back(keptNames_.insert(o.name).first->c_str());
        }
        log("AudioSetNetworkOutputs(" + line + ")");
        // Only names and their order count: a new port or codec under the same name appears in the
        // log but calls nobody.
        changed = named != network_; // kept names: one pointer per name
        network_ = std::move(named);
    }
    // Told only when the list changed, as a sound server tells of a change.
    if (changed)
        devicesChanged();
    return true;
}
