#pragma once
// The calendar: dates that ring no bells (days off) and dates that ring
// another timetable than Regular (special days). A date or a range of dates,
// each with a name. Kept in settings.xml after the events:
//
//   <DaysOff>
//     <DayOff From="2026-12-24" To="2027-01-06" Name="Winter break"/>
//   </DaysOff>
//   <SpecialDays>
//     <SpecialDay From="2027-06-14" To="2027-06-18" Timetable="Exam day" Name="Finals week"/>
//   </SpecialDays>
//
// Dates are YYYY-MM-DD, both ends included. An entry that cannot be read (a
// bad date, an end before its start, a timetable that does not exist) counts
// for nothing, says why, and is written back exactly as it was.

#include "engine/timetables.h"
#include "texts/message.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <utility>
#include <vector>

using TStoredAttributes = std::vector<std::pair<QByteArray, QString>>;

// A new id for a calendar entry, never given before in this run.
int32_t NewCalendarEntryId();

struct TCalendarEntry {
    // Which entry this is for as long as it exists (the web API's id): a
    // copy has its original's, a new entry a new one. Not in the file.
    int32_t Id = NewCalendarEntryId();
    QDate From, To; // both included
    QString Name;
    // A day off rings nothing; a special day rings its timetable.
    bool SpecialDay = false;
    QString Timetable;
    TMessage Error; // why the entry could not be read; empty when it could
    // The attributes as the file had them, in their order: written back as
    // they were until the entry is changed (which clears them).
    TStoredAttributes Stored;
    // The element's name when the file had another than the list's own
    // (<Holiday> in <DaysOff>): not understood, and written back so.
    QByteArray Element;
    // Comments and content of the file that Tavolin does not read, kept
    // through changes.
    TKeptXml Kept;

    bool DayOff() const { return !SpecialDay; }
    bool Readable() const { return Error.IsEmpty(); }
    bool Covers(QDate Day) const { return Readable() && Day >= From && Day <= To; }
};

// UI thread only.
class TCalendar {
public:
    // Days off and special days; each kind in the file's order.
    std::vector<TCalendarEntry> Items;

    // Where the entry with id `Id` stands in Items; -1 when none has it.
    qsizetype IndexOf(int32_t Id) const;
    // The first day off that covers `Day`, or nullptr.
    const TCalendarEntry *DayOffOn(QDate Day) const;
    bool Contains(QDate Day) const { return DayOffOn(Day) != nullptr; }
    // The special day that chooses `Day`'s timetable: of those that cover it
    // and name a timetable there is, the one that starts latest (then the
    // shortest, then the last one added); nullptr when none does.
    const TCalendarEntry *SpecialDayOn(QDate Day, const TTimetables &Timetables) const;
    // The timetable that rings on `Day`: nullptr on a day off, else the one
    // its special day names, else Regular. The ticker, the next bell and the
    // window all ask this.
    const TTimetable *TimetableOn(QDate Day, const TTimetables &Timetables) const;

    // Why an entry counts for nothing: it could not be read, or its
    // timetable does not exist. Empty when it counts.
    TMessage Problem(const TCalendarEntry &Entry, const TTimetables &Timetables) const;
    // The names of the readable entries that use `Timetable`, with their dates.
    QStringList Uses(const QString &Timetable) const;
};

// "14 Jun 2027" or "14 Jun 2027 – 18 Jun 2027", in the user's format.
QString DatesText(const TCalendarEntry &Entry);
