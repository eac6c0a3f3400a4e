/*
 * Builds the list of usable outputs by opening each enabled device in number order, and answers
 * lookups in it. The list is a set of parallel columns, so one position means the same output in
 * all of them. Device numbers start at 1 and device indexes at 0.
 */
#include "engine/audio_devices.h"

#include "audio/audio_library.h"
#include "texts/texts.h"

#include <algorithm>

namespace {
constexpr uint32_t kLastDevice = 255; // device numbers are counted in 8 bits
}

int32_t TAudioDeviceList::DeviceIndexAt(qsizetype position) const
{
    return position >= 0 && position < DeviceIndexes.size() ? DeviceIndexes[position] : -1;
}

qsizetype TAudioDeviceList::PositionOf(int32_t index) const
{
    return DeviceIndexes.indexOf(index);
}

qsizetype TAudioDeviceList::Find(const QString &Ref) const
{
    // The default output may carry an empty id, so an empty reference would otherwise match it.
    if (Ref.isEmpty())
        return -1;
    const qsizetype at = Ids.indexOf(Ref);
    return at >= 0 ? at : Names.indexOf(Ref);
}

bool TAudioDeviceList::AnyLocal() const
{
    // False for an empty list too, since it holds no entry at all.
    return Network.contains(false);
}

void GetAudioDevices(TAudioDeviceList &Devices, const TShowMessage &ShowMessage)
{
    Devices.Names.clear();
    Devices.DeviceIndexes.clear();
    Devices.Ids.clear();
    Devices.Network.clear();
    Devices.DefaultIndex = -1;
    AudioDeviceInfo info;
    // Stops at the first number the library does not know; a disabled device only gets skipped.
    for (uint32_t n = 1; n <= kLastDevice && BASS_GetDeviceInfo(n, &info); ++n) {
        if (!(info.flags & kAudioDeviceEnabled))
            continue; // unplugged for now; it keeps its number
        if (BASS_Init(int(n), 44100, 0, nullptr, nullptr)) {
            // Device n is output device index n - 1.
            Devices.Names.append(QString::fromUtf8(info.name));
            Devices.DeviceIndexes.append(int32_t(n) - 1);
            Devices.Ids.append(QString::fromUtf8(info.id ? info.id : ""));
            Devices.Network.append(info.kind == AudioOutputKind::Network);
            // Number 1 is the default output itself, so only a later device can be the one behind
            // it: n = 3 with the flag set gives index 2.
            if (n > 1 && (info.flags & kAudioDeviceDefault))
                Devices.DefaultIndex = int32_t(n) - 1;
        } else {
            // The sound system's own words, where it gave any.
            const TMessage reason = AudioLastMessage();
            const TMessage message = reason.IsEmpty() ? TMessage(Text::ErrorInitializingDevice, {n})
                                                      : TMessage(Text::ErrorInitializingDeviceWhy, {n, reason});
            if (ShowMessage)
                ShowMessage(message);
        }
    }
}
