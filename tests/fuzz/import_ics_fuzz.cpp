// Any bytes either import days off or say why not, never both; what an
// import adds is readable, new to the list and to itself, in date order, and
// comes back the same from the settings file it is saved in.

#include "engine/calendar_ics.h"
#include "engine/schedule_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

[[noreturn]] void fail(const char *what, const TIcsImport &r)
{
    std::fprintf(stderr, "%s (error \"%s\", %zu added, %d already there, %d timed)\n", what,
                 r.Error.English().toUtf8().constData(), r.Added.size(), r.AlreadyThere, r.Timed);
    for (const TCalendarEntry &d : r.Added)
        std::fprintf(stderr, "  %s..%s %s\n", d.From.toString(Qt::ISODate).toUtf8().constData(),
                     d.To.toString(Qt::ISODate).toUtf8().constData(), d.Name.toUtf8().constData());
    std::abort();
}

// The list each import is compared with: one entry, 2026-12-24 to 2027-01-06. It is built on the
// first call and shared by later runs. The same two dates seed `seen` in LLVMFuzzerTestOneInput,
// so the two places must change together.
const TCalendar &existing()
{
    static const TCalendar list = [] {
        TCalendar d;
        d.Items.push_back(CalendarEntryFromAttributes({{"From", QStringLiteral("2026-12-24")},
                                                {"To", QStringLiteral("2027-01-06")},
                                                {"Name", QStringLiteral("Winter break")}}));
        return d;
    }();
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // A fixed date instead of today's, so that an input gives the same result on whatever day it
    // is run again.
    const TIcsImport r = ImportDaysOffFromIcs(bytes, existing(), QDate(2026, 9, 1));
    if (!r.Error.IsEmpty()) {
        if (!r.Added.empty() || r.AlreadyThere != 0 || r.Timed != 0)
            fail("An import that failed still found something", r);
        return 0;
    }
    if (r.AlreadyThere < 0 || r.Timed < 0)
        fail("A count below zero", r);
    // Seeded with the range held by existing(), so a single failed insert covers both a range
    // repeated within the import and one the list had before. The name is not part of the key: two
    // entries with the same dates and different names count as one day off added twice.
    std::set<std::pair<qint64, qint64>> seen{{QDate(2026, 12, 24).toJulianDay(), QDate(2027, 1, 6).toJulianDay()}};
    for (size_t i = 0; i < r.Added.size(); ++i) {
        const TCalendarEntry &d = r.Added[i];
        if (!d.Readable() || !d.Stored.empty() || !d.From.isValid() || !d.To.isValid() || d.To < d.From)
            fail("A day off that is not a plain readable range", r);
        if (d.Name.contains(QLatin1Char('\n')) || d.Name.contains(QLatin1Char('\r')))
            fail("A line break in a name", r);
        if (!seen.insert({d.From.toJulianDay(), d.To.toJulianDay()}).second)
            fail("A day off added twice, or one that was there already", r);
        // Compares by first day, then by last day: 1 to 2 October must come before 1 to 3 October.
        // Equal ranges have already failed at the insert above, so the order is strict.
        if (i > 0 && std::pair(d.From, d.To) < std::pair(r.Added[i - 1].From, r.Added[i - 1].To))
            fail("Days off out of date order", r);
    }
    if (r.Added.empty())
        return 0;

    // Saved and loaded as the program keeps them.
    QByteArray saved;
    {
        TSchedule schedule;
        // Only the imported entries are saved, without the one from existing(), so that the
        // indexes of `back` and `r.Added` match.
        schedule.Calendar.Items = r.Added;
        saved = TScheduleFile::ToBytes(schedule);
    }
    TSchedule reloaded;
    try {
        TScheduleFile::LoadFromBytes(reloaded, saved, QStringLiteral("saved"));
    } catch (const EFileError &e) {
        std::fprintf(stderr, "Saved days off did not load again: %s\n%s\n", e.what(), saved.constData());
        std::abort();
    }
    const std::vector<TCalendarEntry> &back = reloaded.Calendar.Items;
    bool same = back.size() == r.Added.size();
    // The sizes are compared first and `same` is part of the loop condition, so the index stays
    // within both lists and the loop stops at the first difference.
    for (size_t i = 0; same && i < back.size(); ++i)
        same = back[i].Readable() && back[i].From == r.Added[i].From && back[i].To == r.Added[i].To &&
               back[i].Name == r.Added[i].Name;
    if (!same) {
        std::fprintf(stderr, "Saved days off came back changed:\n%s\n", saved.constData());
        fail("Imported", r);
    }
    return 0;
}
