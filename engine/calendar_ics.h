#pragma once
// Days off taken from an iCalendar file (.ics), as school authorities and
// calendar programs publish holidays.
//
// Every all-day event (DTSTART;VALUE=DATE) becomes a day off named by its
// SUMMARY, line breaks turned into spaces. Its DTEND is the first day after
// it (a three-day event from the 1st ends on the 4th); without DTEND it lasts
// one day, or the days of its DURATION. A repeating one (RRULE, RDATE) gives
// each occurrence whose days meet the next twelve months from today, less
// its EXDATEs and the occurrences moved or cancelled by an event with its UID
// and a RECURRENCE-ID; an event that does not repeat is taken whatever its
// date. Cancelled events are left out, events with a time of day are only
// counted. All dates are local: the time zone of an all-day event changes
// none of its days.
//
// A file is taken whole or not at all: when an event's dates cannot be read,
// a repeat rule cannot be followed, or the file is no calendar, nothing is
// added and Error says why, of the file ("it is empty"). libical may write
// a warning of its own to standard error on the way.

#include "engine/calendar.h"
#include "texts/message.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

// What an import found. Nothing is added when Error is set.
struct TIcsImport {
    std::vector<TCalendarEntry> Added; // new days off, by date
    int AlreadyThere = 0;       // all-day events whose days were in the list already
    int Timed = 0;              // events with a time of day, skipped
    TMessage Error;             // why the file could not be read, for the user
};

// The largest file an import reads.
inline constexpr qint64 kMaxIcsFileSize = 4 * 1024 * 1024;

// Reads an iCalendar text. Events whose From/To are already in `Existing` (or
// twice in the text) are added once; repeats are followed over
// [Today, Today + 12 months).
TIcsImport ImportDaysOffFromIcs(const QByteArray &Ics, const TCalendar &Existing, QDate Today);

// The same from a file; a file that cannot be read, is empty, is larger than
// kMaxIcsFileSize or is no calendar gives Error.
TIcsImport ImportDaysOffFromIcsFile(const QString &Path, const TCalendar &Existing, QDate Today);
