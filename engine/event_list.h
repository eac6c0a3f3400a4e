#pragma once
// The events of one timetable, in row order.

#include "engine/const_items.h"
#include "engine/event.h"

#include <memory>
#include <vector>

// -1, 0 or 1 as a's TimeSeconds is below, equal to or above b's.
int32_t CompareEventTimes(const TEvent &a, const TEvent &b);

// Owns its events: one deleted from the list, or left in it when the list is
// destroyed, is destroyed with it, which silences its sound and drops any
// end notice still on its way. UI thread only.
class TEventList {
public:
    TEventList() = default;
    TEventList(const TEventList &) = delete;
    TEventList &operator=(const TEventList &) = delete;

    int32_t Count() const { return int32_t(fItems.size()); }
    // Throws std::out_of_range for a position outside 0 .. Count() - 1.
    const TEvent *Items(int32_t Index) const;
    TEvent *Items(int32_t Index);
    // Takes the event; it goes last. An event without an id gets one that
    // no other event of the run has.
    TEvent &Add(std::unique_ptr<TEvent> Event);
    // Destroys the event at Index; later events move up one place.
    void Delete(int32_t Index);
    // Puts `Event` at Index in place of the event there, which it hands back.
    std::unique_ptr<TEvent> Exchange(int32_t Index, std::unique_ptr<TEvent> Event);
    // The position of the event with id `UID`; -1 when it is not here.
    int32_t IndexOf(int32_t UID) const;
    const TEvent *Find(int32_t UID) const;
    TEvent *Find(int32_t UID);

    // Sorts by TimeSeconds, keeping the order of equal times.
    void SortByTime();
    void StopAll();
    bool AllStopped() const;
    // Every event's AudioDevice becomes `Value`. A playing sound is not
    // moved; one opened ahead on another output is given up, for the next
    // tick to open it again where it now plays.
    void UpdateAudioDevice(int32_t Value);

    // Seen through a const reference, each event is const.
    auto begin() const { return TConstItems<TEvent>(fItems).begin(); }
    auto end() const { return TConstItems<TEvent>(fItems).end(); }
    auto begin() { return fItems.begin(); }
    auto end() { return fItems.end(); }

private:
    std::vector<std::unique_ptr<TEvent>> fItems;
};
