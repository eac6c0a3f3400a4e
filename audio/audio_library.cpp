/*
 * Hands audio calls to the installed backend, or to the real one when none is installed, and
 * builds groups on top of it. A call on a plain stream handle goes straight through. One whose
 * handle has the top bit set is looked up in a shared map and repeated for the group's members, so
 * a backend is only ever given member streams. A group's end is counted from its members' end
 * syncs, and its state and fate are worked out from theirs on request. Neither the map's lock nor
 * a group's is held while a backend or a sync procedure is called.
 */
#include "audio/audio_library.h"

#include "audio/audio_backend.h"
#include "audio/backend_support.h"
#include "audio/rtp_output.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::atomic<AudioBackend *> installed{nullptr};

// The acquire load pairs with the release store in SetAudioBackend, so a thread that sees the
// pointer also sees the backend fully built. RealAudioBackend is not touched while another backend
// is installed.
AudioBackend &backend()
{
    AudioBackend *b = installed.load(std::memory_order_acquire);
    return b ? *b : RealAudioBackend();
}

// Where this thread's BASS_ creators make their streams.
thread_local uint32_t currentDevice = 1;

// A sound on several outputs (AudioGroupCreate). Its handles have the top
// bit set, which no backend's stream handle reaches within a run.
constexpr uint32_t kGroupBit = 0x80000000u;

// Handle and members are fixed before the first end sync can be attached, so they are read without
// the mutex.
struct Group {
    uint32_t handle = 0;
    std::vector<uint32_t> members;
    std::mutex mutex; // guards the two below
    size_t ended = 0; // members whose end sync ran
    std::vector<std::pair<AudioSyncProc, void *>> syncs;
};

// Guards the map only; what changes inside a group is under that group's own mutex.
std::mutex groupsMutex;
std::unordered_map<uint32_t, std::shared_ptr<Group>> &groups()
{
    static std::unordered_map<uint32_t, std::shared_ptr<Group>> all;
    return all;
}

// Null both for a plain stream and for a group that is gone; callers tell the two apart by testing
// kGroupBit again. The shared pointer keeps the group alive for the caller even if another thread
// frees it meanwhile.
std::shared_ptr<Group> groupOf(uint32_t handle)
{
    if (!(handle & kGroupBit))
        return nullptr;
    std::lock_guard lock(groupsMutex);
    auto it = groups().find(handle);
    return it == groups().end() ? nullptr : it->second;
}

// A member's end sync. The group outlives it: freeing the group frees its
// members first, which waits for a sync that runs. Nothing of the group is
// touched once its own syncs are called, since they may free it.
void memberEnded(uint32_t, uint32_t, uint32_t data, void *user)
{
    auto *group = static_cast<Group *>(user);
    std::vector<std::pair<AudioSyncProc, void *>> syncs;
    uint32_t handle = 0;
    {
        std::lock_guard lock(group->mutex);
        // Only the last member to end goes on: with three members the count reaches 1 and 2 and
        // returns, then 3 calls the syncs.
        if (++group->ended < group->members.size())
            return;
        // Copied so that the lock is released before the calls: a procedure may itself call
        // BASS_ChannelSetSync on this group, which takes the same mutex.
        syncs = group->syncs;
        handle = group->handle;
    }
    uint32_t sync = 0;
    // Numbers the syncs from 1 in the order they were added, which matches what
    // BASS_ChannelSetSync answered for them. `data` is that of the member that ended last.
    for (const auto &[proc, procUser] : syncs)
        proc(++sync, handle, data, procUser);
}

// Applies `call` to each member; true when it was for any.
template <typename Call>
bool eachMember(const Group &group, Call call)
{
    bool any = false;
    // The call stands before `|| any`; the other way round, the first success would keep the
    // remaining members from being called.
    for (uint32_t member : group.members)
        any = call(member) || any;
    return any;
}

} // namespace

void SetAudioBackend(AudioBackend *b)
{
    installed.store(b, std::memory_order_release);
}

bool BASS_GetDeviceInfo(uint32_t device, AudioDeviceInfo *info)
{
    return backend().getDeviceInfo(device, info);
}

bool AudioSetNetworkOutputs(const std::vector<AudioNetworkOutput> &outputs)
{
    return backend().setNetworkOutputs(outputs);
}

TMessage AudioNetworkOutputProblem(const AudioNetworkOutput &output)
{
    // Does not go through backend(), so the answer does not depend on which backend is installed.
    return NetworkOutputProblem(output);
}

void AudioSetOutputsChangedProc(AudioOutputsChangedProc proc, void *user)
{
    backend().setOutputsChangedProc(proc, user);
}

bool BASS_Init(int device, uint32_t freq, uint32_t, void *, const void *)
{
    if (!backend().init(device, freq))
        return false;
    // Reached only on success: a failed BASS_Init leaves the thread's earlier choice in place.
    currentDevice = uint32_t(device);
    return true;
}

bool BASS_SetDevice(uint32_t device)
{
    // Recorded before the device is asked, so the choice holds even when the answer is false.
    currentDevice = device;
    return backend().deviceReady(device);
}

bool AudioDeviceReady(uint32_t device)
{
    return backend().deviceReady(device);
}

uint32_t AudioStreamCreateFileOn(uint32_t device, AudioCreator creator, const void *file, uint32_t flags)
{
    return backend().streamCreateFile(device, creator, false, file, 0, 0, flags);
}

uint32_t BASS_StreamCreateFile(bool mem, const void *file, uint64_t offset, uint64_t length,
                               uint32_t flags)
{
    return backend().streamCreateFile(currentDevice, AudioCreator::Plain, mem, file, offset, length, flags);
}

uint32_t BASS_WMA_StreamCreateFile(bool mem, const void *file, uint64_t offset, uint64_t length,
                                   uint32_t flags)
{
    return backend().streamCreateFile(currentDevice, AudioCreator::Wma, mem, file, offset, length, flags);
}

uint32_t BASS_FLAC_StreamCreateFile(bool mem, const void *file, uint64_t offset, uint64_t length,
                                    uint32_t flags)
{
    return backend().streamCreateFile(currentDevice, AudioCreator::Flac, mem, file, offset, length, flags);
}

uint32_t BASS_MP4_StreamCreateFile(bool mem, const void *file, uint64_t offset, uint64_t length,
                                   uint32_t flags)
{
    return backend().streamCreateFile(currentDevice, AudioCreator::Mp4, mem, file, offset, length, flags);
}

uint32_t AudioGroupCreate(const uint32_t *streams, size_t count)
{
    static std::atomic<uint32_t> lastGroup{0};
    if (!streams || count == 0) {
        SetAudioLastError(TMessage::Verbatim(QStringLiteral("a group needs at least one stream")));
        return 0;
    }
    AudioChannelFate fate;
    // All handles are checked before any sync is attached, so a refusal leaves the streams as they
    // were. Group handles are refused too: groups do not nest.
    for (size_t i = 0; i < count; ++i)
        if (streams[i] & kGroupBit || !backend().channelGetFate(streams[i], &fate)) {
            SetAudioLastError(TMessage::Verbatim(QStringLiteral("handle %1 is no stream to group").arg(streams[i])));
            return 0;
        }
    auto group = std::make_shared<Group>();
    // The counter fills the low 31 bits: the first group is 0x80000001, the second 0x80000002.
    group->handle = kGroupBit | (++lastGroup & ~kGroupBit);
    // Must come before the syncs are attached, since memberEnded compares its count with the
    // number of members.
    group->members.assign(streams, streams + count);
    for (uint32_t member : group->members)
        backend().channelSetSync(member, kAudioSyncEnd, 0, memberEnded, group.get());
    std::lock_guard lock(groupsMutex);
    groups().emplace(group->handle, group);
    return group->handle;
}

bool BASS_StreamFree(uint32_t handle)
{
    if (handle & kGroupBit) {
        std::shared_ptr<Group> group;
        {
            // Taking the group out of the map under the lock lets only one caller free it; a
            // second gets false. The members are freed after the lock is released, because
            // streamFree can wait for a running sync procedure that needs the map itself. The
            // local pointer keeps the group alive until then.
            std::lock_guard lock(groupsMutex);
            auto it = groups().find(handle);
            if (it == groups().end())
                return false;
            group = std::move(it->second);
            groups().erase(it);
        }
        eachMember(*group, [](uint32_t m) { return backend().streamFree(m); });
        return true;
    }
    return backend().streamFree(handle);
}

uint32_t BASS_ChannelSetSync(uint32_t handle, uint32_t type, uint64_t param, AudioSyncProc proc,
                             void *user)
{
    if (handle & kGroupBit) {
        const auto group = groupOf(handle);
        if (!group || type != kAudioSyncEnd || !proc)
            return 0;
        std::lock_guard lock(group->mutex);
        group->syncs.emplace_back(proc, user);
        // The position in the list, from 1, serves as the sync handle, so 0 stays free to mean
        // failure.
        return uint32_t(group->syncs.size());
    }
    return backend().channelSetSync(handle, type, param, proc, user);
}

bool BASS_ChannelPlay(uint32_t handle, bool restart)
{
    // True when at least one member started. A group handle no longer in the map answers false
    // without asking the backend.
    if (const auto group = groupOf(handle))
        return eachMember(*group, [restart](uint32_t m) { return backend().channelPlay(m, restart); });
    return !(handle & kGroupBit) && backend().channelPlay(handle, restart);
}

bool AudioChannelPlayAt(uint32_t handle, int64_t wallUs)
{
    if (const auto group = groupOf(handle))
        return eachMember(*group, [wallUs](uint32_t m) { return backend().channelPlayAt(m, wallUs); });
    return !(handle & kGroupBit) && backend().channelPlayAt(handle, wallUs);
}

bool BASS_ChannelStop(uint32_t handle)
{
    if (const auto group = groupOf(handle))
        return eachMember(*group, [](uint32_t m) { return backend().channelStop(m); });
    return !(handle & kGroupBit) && backend().channelStop(handle);
}

bool AudioChannelSetVolume(uint32_t handle, float volume)
{
    // NaN is handled apart because std::clamp would hand it back unchanged; 1.5 becomes 1.
    volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (const auto group = groupOf(handle))
        return eachMember(*group, [volume](uint32_t m) { return backend().channelSetVolume(m, volume); });
    return !(handle & kGroupBit) && backend().channelSetVolume(handle, volume);
}

bool AudioChannelGetFate(uint32_t handle, AudioChannelFate *fate)
{
    if (!fate)
        return false;
    const auto group = groupOf(handle);
    if (!group)
        return !(handle & kGroupBit) && backend().channelGetFate(handle, fate);
    *fate = {};
    bool allEnded = true;
    int64_t cutAtUs = 0; // when the member that was cut short ended
    for (uint32_t member : group->members) {
        AudioChannelFate f;
        if (!backend().channelGetFate(member, &f))
            continue;
        // Earliest start among the members already placed; 0 means not placed yet and must not
        // win. Starts of 0, 500 and 300 give 300.
        if (f.startUs && (!fate->startUs || f.startUs < fate->startUs))
            fate->startUs = f.startUs;
        if (f.startUs)
            fate->lateUs = std::max(fate->lateUs, f.lateUs);
        if (f.endUs)
            fate->endUs = std::max(fate->endUs, f.endUs);
        else
            allEnded = false;
        // The first member in group order that has a reason supplies both the reason and the end
        // time.
        if (fate->cutShort.IsEmpty() && !f.cutShort.IsEmpty()) {
            fate->cutShort = f.cutShort;
            cutAtUs = f.endUs;
        }
    }
    // One member still going clears the end time. Otherwise a cut member's end replaces the
    // latest: ends of 9 s and 4 s, the second cut short, give 4 s.
    if (!allEnded)
        fate->endUs = 0;
    else if (cutAtUs)
        fate->endUs = cutAtUs; // a bell cut short on one output was heard whole only as long as there
    return true;
}

uint32_t BASS_ChannelIsActive(uint32_t handle)
{
    const auto group = groupOf(handle);
    if (!group)
        return handle & kGroupBit ? kAudioInactive : backend().channelIsActive(handle);
    uint32_t answer = kAudioInactive;
    for (uint32_t member : group->members) {
        const uint32_t state = backend().channelIsActive(member);
        if (state == kAudioPlaying)
            return kAudioPlaying;
        // Playing on one member outranks everything; failing that, a state such as stalled
        // outranks inactive.
        if (state != kAudioInactive)
            answer = state;
    }
    return answer;
}
