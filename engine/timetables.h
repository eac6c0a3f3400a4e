#pragma once
// The schedule's timetables: "Regular", which every date uses unless the
// calendar says otherwise, and any number more (an exam day, a half day, a
// late start), each with its own events.

#include "engine/event_list.h"
#include "texts/message.h"

#include <QString>

#include <memory>
#include <vector>

// The name of the timetable that a schedule always has.
QString RegularTimetableName();

class TTimetable {
public:
    explicit TTimetable(QString Name) : Name(std::move(Name)) {}

    QString Name;
    TEventList Events;
    // Why a timetable read from the file cannot be chosen by any date (its
    // name is empty or another's); empty when it can. Such a timetable rings
    // nothing and is written back as it was.
    TMessage Error;
    // Comments and content around its element that Tavolin does not read.
    TKeptXml Kept;
};

// UI thread only.
class TTimetables {
public:
    TTimetables();
    TTimetables(const TTimetables &) = delete;
    TTimetables &operator=(const TTimetables &) = delete;

    // Seen through a const reference, every timetable and event is const:
    // what changes them is the core's commands, which hold the schedule.
    const TTimetable &Regular() const { return *fItems.front(); }
    TTimetable &Regular() { return *fItems.front(); }
    int Count() const { return int(fItems.size()); }
    const TTimetable &At(int Index) const { return *fItems.at(size_t(Index)); }
    TTimetable &At(int Index) { return *fItems.at(size_t(Index)); }
    // The timetable a date can use by this name (names are told apart
    // regardless of case); nullptr when there is none.
    const TTimetable *Find(const QString &Name) const;
    TTimetable *Find(const QString &Name);
    // Adds a timetable after the others; its name is not checked.
    TTimetable &Add(const QString &Name);
    // Removes and destroys the timetable at Index; Regular (0) stays.
    void Remove(int Index);
    int IndexOf(const TTimetable &Timetable) const;

    // The event with id `UID`, in whichever timetable; nullptr when none has it.
    const TEvent *FindEvent(int32_t UID, const TTimetable **Owner = nullptr) const;
    TEvent *FindEvent(int32_t UID, TTimetable **Owner = nullptr);

    // Why `Name` cannot name a new timetable, or `Renamed` when it renames
    // that one; empty when it can.
    TMessage NameProblem(const QString &Name, const TTimetable *Renamed = nullptr) const;

    auto begin() const { return TConstItems<TTimetable>(fItems).begin(); }
    auto end() const { return TConstItems<TTimetable>(fItems).end(); }
    auto begin() { return fItems.begin(); }
    auto end() { return fItems.end(); }

private:
    std::vector<std::unique_ptr<TTimetable>> fItems;
};
