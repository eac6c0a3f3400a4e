/*
 * Works out what a date rings by scanning the calendar's entries, which may overlap and stand in
 * any order. TimetableOn decides: a day off beats a special day, SpecialDayOn picks among
 * overlapping special days, and Regular is the fallback. The entry pointers handed out point into
 * Items, so changing that list can leave them dangling.
 */
#include "engine/calendar.h"

#include "texts/texts.h"

#include <QLocale>

int32_t NewCalendarEntryId()
{
    static int32_t last = 0; // the UI thread's
    return ++last;
}

qsizetype TCalendar::IndexOf(int32_t Id) const
{
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i].Id == Id)
            return qsizetype(i);
    return -1;
}

const TCalendarEntry *TCalendar::DayOffOn(QDate Day) const
{
    for (const TCalendarEntry &d : Items)
        if (d.DayOff() && d.Covers(Day))
            return &d;
    return nullptr;
}

const TCalendarEntry *TCalendar::SpecialDayOn(QDate Day, const TTimetables &Timetables) const
{
    const TCalendarEntry *best = nullptr;
    for (const TCalendarEntry &d : Items) {
        if (d.DayOff() || !d.Covers(Day))
            continue;
        // A tie on both dates falls through, so the later item wins. With 1–30 June held, 14–18
        // June replaces it for starting later.
        if (best && (d.From < best->From || (d.From == best->From && d.To > best->To)))
            continue;
        // Tested before best changes, so an entry naming a missing timetable cannot displace a
        // usable one.
        if (Timetables.Find(d.Timetable))
            best = &d;
    }
    return best;
}

const TTimetable *TCalendar::TimetableOn(QDate Day, const TTimetables &Timetables) const
{
    // Most dates have no entry at all: one pass tells.
    bool special = false;
    for (const TCalendarEntry &d : Items) {
        if (!d.Covers(Day))
            continue;
        // Ends the search even when a special day was seen first.
        if (d.DayOff())
            return nullptr;
        special = true;
    }
    if (special)
        if (const TCalendarEntry *d = SpecialDayOn(Day, Timetables))
            return Timetables.Find(d->Timetable);
    return &Timetables.Regular();
}

TMessage TCalendar::Problem(const TCalendarEntry &Entry, const TTimetables &Timetables) const
{
    if (!Entry.Readable())
        return Entry.Error;
    if (!Entry.DayOff() && !Timetables.Find(Entry.Timetable))
        return TMessage(Text::NoSuchTimetable, {Entry.Timetable});
    return {};
}

QStringList TCalendar::Uses(const QString &Timetable) const
{
    QStringList uses;
    // Names differing only in case count as the same timetable.
    for (const TCalendarEntry &d : Items)
        if (d.Readable() && !d.DayOff() && d.Timetable.compare(Timetable, Qt::CaseInsensitive) == 0)
            uses << (d.Name.isEmpty() ? DatesText(d) : QStringLiteral("%1 (%2)").arg(d.Name, DatesText(d)));
    return uses;
}

QString DatesText(const TCalendarEntry &Entry)
{
    const QLocale locale;
    if (Entry.From == Entry.To)
        return locale.toString(Entry.From, QLocale::ShortFormat);
    return QStringLiteral("%1 – %2").arg(locale.toString(Entry.From, QLocale::ShortFormat),
                                         locale.toString(Entry.To, QLocale::ShortFormat));
}
