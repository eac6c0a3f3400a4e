/*
 * Keeps a timetable's events in a vector of owning pointers, so that sorting or erasing moves
 * pointers while each event keeps its address, which its audio end callback holds. Add settles an
 * event's id, by which IndexOf and Find reach it wherever it has moved. Items throws on a bad
 * position, whereas a search by id answers -1 or null.
 */
#include "engine/event_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

int32_t CompareEventTimes(const TEvent &a, const TEvent &b)
{
    if (a.TimeSeconds == b.TimeSeconds)
        return 0;
    // Compared, not subtracted: the times are unsigned, and 10 - 20 would wrap to 4294967286.
    return a.TimeSeconds > b.TimeSeconds ? 1 : -1;
}

const TEvent *TEventList::Items(int32_t Index) const
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(Index).toStdString());
    return fItems[size_t(Index)].get();
}

TEvent *TEventList::Items(int32_t Index)
{
    return const_cast<TEvent *>(std::as_const(*this).Items(Index)); // the list's own, held here without const
}

TEvent &TEventList::Add(std::unique_ptr<TEvent> Event)
{
    static int32_t lastId = 0;
    // An event that already has an id, such as one handed back by Exchange, keeps it.
    if (Event->fUID < 0)
        Event->fUID = ++lastId;
    fItems.push_back(std::move(Event));
    return *fItems.back();
}

void TEventList::Delete(int32_t Index)
{
    Items(Index); // the same range check
    fItems.erase(fItems.begin() + Index);
}

std::unique_ptr<TEvent> TEventList::Exchange(int32_t Index, std::unique_ptr<TEvent> Event)
{
    Items(Index); // the same range check
    // Unlike Add, this assigns no id: the event put in keeps the UID it came with.
    return std::exchange(fItems[size_t(Index)], std::move(Event));
}

int32_t TEventList::IndexOf(int32_t UID) const
{
    for (size_t i = 0; i < fItems.size(); ++i)
        if (fItems[i]->fUID == UID)
            return int32_t(i);
    return -1;
}

const TEvent *TEventList::Find(int32_t UID) const
{
    const int32_t at = IndexOf(UID);
    return at < 0 ? nullptr : fItems[size_t(at)].get();
}

TEvent *TEventList::Find(int32_t UID)
{
    const int32_t at = IndexOf(UID);
    return at < 0 ? nullptr : fItems[size_t(at)].get();
}

void TEventList::SortByTime()
{
    std::stable_sort(fItems.begin(), fItems.end(),
                     [](const auto &a, const auto &b) { return CompareEventTimes(*a, *b) < 0; });
}

void TEventList::StopAll()
{
    for (const auto &e : fItems)
        e->Stop();
}

bool TEventList::AllStopped() const
{
    // True for an empty list; a paused event counts as not stopped.
    return std::all_of(fItems.begin(), fItems.end(), [](const auto &e) { return e->Status() == csStopped; });
}

void TEventList::UpdateAudioDevice(int32_t Value)
{
    for (const auto &e : fItems)
        if (e->AudioDevice != Value) {
            e->AudioDevice = Value;
            // Unprepare also ends a Play still waiting for its opening, so the listener may hear
            // csStopped from here.
            if (e->Outputs.isEmpty())
                e->Unprepare(); // armed on the old output
        }
}
