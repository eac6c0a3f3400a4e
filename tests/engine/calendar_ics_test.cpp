// Importing days off from an iCalendar file: which events become which days
// off, how repeating ones are followed over the coming year, what is counted
// rather than taken, and that a damaged or hostile file adds nothing and
// says why.

#include "engine/calendar_ics.h"
#include "fixtures.h"
#include "engine/schedule_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

// Messages show as text when a comparison fails.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The coming year is then 2026-09-01 to 2027-08-31.
const QDate kToday(2026, 9, 1);

// A calendar around `events`, each line ended CR LF as iCalendar files have them.
QByteArray calendar(const QByteArray &events)
{
    // Each LF becomes CR LF here, so `events` must be written with bare LF; text that already had
    // CR LF would end up with a doubled CR.
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Kestrane//Tavolin tests//EN\n" + events + "END:VCALENDAR\n";
    return text.replace("\n", "\r\n");
}

// Wraps property lines into one event. Each line in `lines` must bring its own LF, or END:VEVENT
// would be joined to the last property.
QByteArray event(const QByteArray &lines)
{
    return "BEGIN:VEVENT\n" + lines + "END:VEVENT\n";
}

// "From..To Name" for each day off, so that a failure shows the whole list.
std::vector<std::string> listed(const std::vector<TCalendarEntry> &days)
{
    // The three values are filled in by one call to arg, so a percent sign in a name is not taken
    // for a placeholder. An entry without a name keeps the space after its dates, which is why one
    // expected string below ends in a space.
    std::vector<std::string> out;
    for (const TCalendarEntry &d : days)
        out.push_back(QStringLiteral("%1..%2 %3")
                          .arg(d.From.toString(Qt::ISODate), d.To.toString(Qt::ISODate), d.Name)
                          .toStdString());
    return out;
}

// Builds a list of days off from attribute pairs instead of setting the fields directly, so a test
// can also get an entry that is not readable, such as one that ends before it starts.
TCalendar existing(const std::vector<std::vector<std::pair<QByteArray, QString>>> &entries)
{
    TCalendar days;
    for (const auto &attributes : entries)
        days.Items.push_back(CalendarEntryFromAttributes(attributes));
    return days;
}

} // namespace

// One event at a time: its days, its name, or nothing.
TEST(DaysOffIcsTest, AllDayEventsBecomeDaysOffEndingTheDayBeforeTheirEnd)
{
    // Each case is the body of one event and the days it should give, with none for an event that
    // is dropped. The end date of an all-day event is exclusive: DTEND 20261031 gives To
    // 2026-10-30, and P3D from 15 February ends on the 17th. An end at 12:00 on the 28th still
    // covers part of that day, so the 28th is kept.
    struct Case {
        const char *what;
        QByteArray lines;
        std::vector<std::string> expected;
    } cases[] = {
        {"one day without an end", "DTSTART;VALUE=DATE:20270315\nSUMMARY:Teacher training day\n",
         {"2027-03-15..2027-03-15 Teacher training day"}},
        {"the end is the first day after it",
         "DTSTART;VALUE=DATE:20261026\nDTEND;VALUE=DATE:20261031\nSUMMARY:Autumn break\n",
         {"2026-10-26..2026-10-30 Autumn break"}},
        {"an end on its own start day still makes one day",
         "DTSTART;VALUE=DATE:20270315\nDTEND;VALUE=DATE:20270315\nSUMMARY:Open day\n",
         {"2027-03-15..2027-03-15 Open day"}},
        {"across the turn of a year", "DTSTART;VALUE=DATE:20261223\nDTEND;VALUE=DATE:20270107\nSUMMARY:Winter break\n",
         {"2026-12-23..2027-01-06 Winter break"}},
        {"a duration in days", "DTSTART;VALUE=DATE:20270215\nDURATION:P3D\nSUMMARY:Ski days\n",
         {"2027-02-15..2027-02-17 Ski days"}},
        {"a duration in weeks", "DTSTART;VALUE=DATE:20270705\nDURATION:P2W\nSUMMARY:Summer\n",
         {"2027-07-05..2027-07-18 Summer"}},
        {"an end at a time of day keeps that day", "DTSTART;VALUE=DATE:20261026\nDTEND:20261028T120000\nSUMMARY:Trip\n",
         {"2026-10-26..2026-10-28 Trip"}},
        {"a date written without VALUE=DATE", "DTSTART:20270315\nSUMMARY:Teacher training day\n",
         {"2027-03-15..2027-03-15 Teacher training day"}},
        {"line breaks and escapes in the name",
         "DTSTART;VALUE=DATE:20270315\nSUMMARY:Winter break\\, part one\\n(all schools)\\Nfinal\n",
         {"2027-03-15..2027-03-15 Winter break, part one (all schools) final"}},
        {"a name folded over two lines", "DTSTART;VALUE=DATE:20270315\nSUMMARY:Sports\n  day\n",
         {"2027-03-15..2027-03-15 Sports day"}},
        {"a name beyond ASCII", "DTSTART;VALUE=DATE:20270315\nSUMMARY:Fête de l'école – 学校\n",
         {"2027-03-15..2027-03-15 Fête de l'école – 学校"}},
        {"no name", "DTSTART;VALUE=DATE:20270315\n", {"2027-03-15..2027-03-15 "}},
        {"a time zone on a date moves no day",
         "DTSTART;TZID=Pacific/Kiritimati;VALUE=DATE:20270315\nDTEND;TZID=Pacific/Kiritimati;VALUE=DATE:20270316\n"
         "SUMMARY:Far away\n",
         {"2027-03-15..2027-03-15 Far away"}},
        {"a day long past is taken as it is", "DTSTART;VALUE=DATE:19991231\nSUMMARY:Millennium\n",
         {"1999-12-31..1999-12-31 Millennium"}},
        {"a cancelled event", "DTSTART;VALUE=DATE:20270315\nSTATUS:CANCELLED\nSUMMARY:Called off\n", {}},
        {"an event without a date", "SUMMARY:Someday\n", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The list of existing days is empty, so nothing can count as already there. A cancelled
        // event and one without a date give no day, but they are no error either: the import as a
        // whole still succeeds.
        const TIcsImport r = ImportDaysOffFromIcs(calendar(event(c.lines)), {}, kToday);
        EXPECT_EQ(r.Error.English(), QString());
        EXPECT_EQ(listed(r.Added), c.expected);
        EXPECT_EQ(r.AlreadyThere, 0);
        EXPECT_EQ(r.Timed, 0);
        // An imported day must be usable at once, and must have nothing in Stored, as it did not
        // come from a saved schedule.
        for (const TCalendarEntry &d : r.Added) {
            EXPECT_TRUE(d.Readable());
            EXPECT_TRUE(d.Stored.empty());
        }
    }
}

// Only events are days off, a to-do or a journal entry with a date is not;
// a file may hold more than one calendar.
TEST(DaysOffIcsTest, TheEventsOfEachCalendarAreTaken)
{
    // The bytes hold two complete calendars, one after the other. The January day is in the second
    // one but is expected first, so the days are put in order across calendars and not just within
    // each.
    const TIcsImport r = ImportDaysOffFromIcs(
        calendar("BEGIN:VTODO\nDTSTART;VALUE=DATE:20270315\nSUMMARY:Mark exams\nEND:VTODO\n"
                 "BEGIN:VJOURNAL\nDTSTART;VALUE=DATE:20270316\nSUMMARY:Notes\nEND:VJOURNAL\n" +
                 event("DTSTART;VALUE=DATE:20270317\nSUMMARY:Holiday\n")) +
            calendar(event("DTSTART;VALUE=DATE:20270101\nSUMMARY:New Year's Day\n")),
        {}, kToday);
    EXPECT_EQ(r.Error.English(), QString());
    EXPECT_EQ(listed(r.Added),
              (std::vector<std::string>{"2027-01-01..2027-01-01 New Year's Day", "2027-03-17..2027-03-17 Holiday"}));
}

// Line ends as Unix tools write them, and the byte order mark of Windows
// ones, read the same as CR LF.
TEST(DaysOffIcsTest, LineEndsAndAByteOrderMarkChangeNothing)
{
    // The name is folded: the line break and the one space after it are removed on reading, and
    // the second space stays as the gap between the words. Folding therefore has to work with each
    // kind of line end.
    const QByteArray crlf = calendar(event("DTSTART;VALUE=DATE:20270315\nSUMMARY:Teacher\n  training day\n"));
    // The replacement works in place, so it is made on a copy and `crlf` keeps its own line ends
    // for the loop.
    const QByteArray lf = QByteArray(crlf).replace("\r\n", "\n");
    // The three bytes EF BB BF are the UTF-8 byte order mark. If they were taken as part of the
    // first line, BEGIN:VCALENDAR would not be recognised.
    for (const QByteArray &bytes : {crlf, lf, "\xEF\xBB\xBF" + crlf, "\xEF\xBB\xBF" + lf}) {
        SCOPED_TRACE(bytes.left(20).toStdString());
        const TIcsImport r = ImportDaysOffFromIcs(bytes, {}, kToday);
        EXPECT_EQ(r.Error.English(), QString());
        EXPECT_EQ(listed(r.Added), std::vector<std::string>{"2027-03-15..2027-03-15 Teacher training day"});
    }
}

// What a calendar program exports: a time zone, CR LF, folded lines, a
// meeting among the holidays, a yearly one, and the days come out by date
// whatever their order in the file.
TEST(DaysOffIcsTest, AHolidayCalendarFromAFile)
{
    const TIcsImport r =
        ImportDaysOffFromIcsFile(QStringLiteral(TAVOLIN_TEST_DATA "/holidays.ics"), {}, kToday);
    EXPECT_EQ(r.Error.English(), QString());
    // Winter break and New Year's Day overlap and both stay: days are neither merged nor dropped
    // because another entry covers them. The order is by first day.
    EXPECT_EQ(listed(r.Added), (std::vector<std::string>{
                                   "2026-10-26..2026-10-30 Autumn break",
                                   "2026-12-23..2027-01-06 Winter break",
                                   "2027-01-01..2027-01-01 New Year's Day",
                                   "2027-03-15..2027-03-15 Teacher training day",
                               }));
    EXPECT_EQ(r.Timed, 1);
    EXPECT_EQ(r.AlreadyThere, 0);
}

// Imported days off are new entries: the file writes them as From, To and
// Name, and reads them back the same.
TEST(DaysOffIcsTest, ImportedDaysOffAreSavedAsFromToAndName)
{
    // The name holds the characters that matter inside an XML attribute, so the test covers
    // escaping on writing as well as the dates.
    TIcsImport r = ImportDaysOffFromIcs(
        calendar(event("DTSTART;VALUE=DATE:20261026\nDTEND;VALUE=DATE:20261031\nSUMMARY:Autumn & \"harvest\" <break>\n")),
        {}, kToday);
    ASSERT_EQ(r.Error.English(), QString());
    TSchedule days;
    days.Calendar.Items = r.Added;
    const QByteArray xml = TScheduleFile::ToBytes(days);
    // The match includes the CR LF line ends, the indentation and the order of the attributes.
    // Ampersand, double quote and less-than are escaped, while greater-than is written as it is.
    EXPECT_TRUE(xml.contains("<DaysOff>\r\n    <DayOff From=\"2026-10-26\" To=\"2026-10-30\" "
                             "Name=\"Autumn &amp; &quot;harvest&quot; &lt;break>\" />\r\n  </DaysOff>"))
        << xml.toStdString();
    // The bytes are read into a fresh schedule, so what is compared below can have come from the
    // saved text alone.
    TSchedule read;
    TScheduleFile::LoadFromBytes(read, xml, QStringLiteral("saved"));
    const std::vector<TCalendarEntry> &items = read.Calendar.Items;
    // Stops the test if the count is wrong, because the lines below index the first entry.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].From, QDate(2026, 10, 26));
    EXPECT_EQ(items[0].To, QDate(2026, 10, 30));
    EXPECT_EQ(items[0].Name, QStringLiteral("Autumn & \"harvest\" <break>"));
}

// A repeating event gives the occurrences whose days meet the coming year:
// an ongoing one, the next ones, none already over, none after the year.
TEST(DaysOffIcsTest, RepeatingEventsGiveTheirOccurrencesInTheComingYear)
{
    // Each case brings its own `today`, since the window runs from that day for one year. From
    // 2026-12-30 it reaches 2027-12-29, so a 14-day break starting each 24 December meets it
    // twice: the one begun on 2026-12-24 is still going on, and the next starts on 2027-12-24 and
    // may run past the end of the window.
    struct Case {
        const char *what;
        QDate today;
        QByteArray events;
        std::vector<std::string> expected;
    } cases[] = {
        {"yearly, going on today and again before the year is out", QDate(2026, 12, 30),
         event("DTSTART;VALUE=DATE:20201224\nDTEND;VALUE=DATE:20210107\nRRULE:FREQ=YEARLY\nSUMMARY:Winter break\n"),
         {"2026-12-24..2027-01-06 Winter break", "2027-12-24..2028-01-06 Winter break"}},
        {"yearly, the next one only", kToday,
         event("DTSTART;VALUE=DATE:20000101\nRRULE:FREQ=YEARLY\nSUMMARY:New Year's Day\n"),
         {"2027-01-01..2027-01-01 New Year's Day"}},
        {"yearly, all of them over", kToday,
         event("DTSTART;VALUE=DATE:20200501\nRRULE:FREQ=YEARLY;COUNT=6\nSUMMARY:May Day\n"), {}},
        {"yearly, the last of a COUNT", kToday,
         event("DTSTART;VALUE=DATE:20200501\nRRULE:FREQ=YEARLY;COUNT=8\nSUMMARY:May Day\n"),
         {"2027-05-01..2027-05-01 May Day"}},
        {"yearly, a COUNT begun long ago", kToday,
         event("DTSTART;VALUE=DATE:19500501\nRRULE:FREQ=YEARLY;COUNT=100\nSUMMARY:May Day\n"),
         {"2027-05-01..2027-05-01 May Day"}},
        {"yearly, UNTIL the day before", kToday,
         event("DTSTART;VALUE=DATE:20200501\nRRULE:FREQ=YEARLY;UNTIL=20270430\nSUMMARY:May Day\n"), {}},
        {"yearly, UNTIL the day itself", kToday,
         event("DTSTART;VALUE=DATE:20200501\nRRULE:FREQ=YEARLY;UNTIL=20270501\nSUMMARY:May Day\n"),
         {"2027-05-01..2027-05-01 May Day"}},
        {"yearly, UNTIL a time in UTC", kToday,
         event("DTSTART;VALUE=DATE:20200501\nRRULE:FREQ=YEARLY;UNTIL=20300101T000000Z\nSUMMARY:May Day\n"),
         {"2027-05-01..2027-05-01 May Day"}},
        {"yearly, first after the coming year", kToday,
         event("DTSTART;VALUE=DATE:20270901\nRRULE:FREQ=YEARLY\nSUMMARY:First day\n"), {}},
        {"yearly on a weekday: Thanksgiving", kToday,
         event("DTSTART;VALUE=DATE:20201126\nDTEND;VALUE=DATE:20201128\n"
               "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH\nSUMMARY:Thanksgiving\n"),
         {"2026-11-26..2026-11-27 Thanksgiving"}},
        {"an occurrence taken out", kToday,
         event("DTSTART;VALUE=DATE:20200501\nRRULE:FREQ=YEARLY\nEXDATE;VALUE=DATE:20270501\nSUMMARY:May Day\n"), {}},
        {"extra days", kToday,
         event("DTSTART;VALUE=DATE:20200501\nRDATE;VALUE=DATE:20270102,20270103\nSUMMARY:Bridge day\n"),
         {"2027-01-02..2027-01-02 Bridge day", "2027-01-03..2027-01-03 Bridge day"}},
        {"weekly", kToday,
         event("DTSTART;VALUE=DATE:20260904\nRRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Project Friday\n"),
         {"2026-09-04..2026-09-04 Project Friday", "2026-09-11..2026-09-11 Project Friday",
          "2026-09-18..2026-09-18 Project Friday"}},
        {"an occurrence moved by an event of its own", kToday,
         event("UID:may@example.org\nDTSTART;VALUE=DATE:20200501\nRRULE:FREQ=YEARLY\nSUMMARY:May Day\n") +
             event("UID:may@example.org\nRECURRENCE-ID;VALUE=DATE:20270501\nDTSTART;VALUE=DATE:20270503\n"
                   "SUMMARY:May Day (moved)\n"),
         {"2027-05-03..2027-05-03 May Day (moved)"}},
        {"an occurrence cancelled by an event of its own", kToday,
         event("UID:may@example.org\nDTSTART;VALUE=DATE:20200501\nRRULE:FREQ=YEARLY\nSUMMARY:May Day\n") +
             event("UID:may@example.org\nRECURRENCE-ID;VALUE=DATE:20270501\nDTSTART;VALUE=DATE:20270501\n"
                   "STATUS:CANCELLED\nSUMMARY:May Day\n"),
         {}},
        {"a moved occurrence of another year is left out", kToday,
         event("UID:may@example.org\nDTSTART;VALUE=DATE:20200501\nRRULE:FREQ=YEARLY\nSUMMARY:May Day\n") +
             event("UID:may@example.org\nRECURRENCE-ID;VALUE=DATE:20240501\nDTSTART;VALUE=DATE:20240502\n"
                   "SUMMARY:May Day (moved)\n"),
         {"2027-05-01..2027-05-01 May Day"}},
    };
    // COUNT includes the first occurrence: from 2020, COUNT=6 ends in 2025 and gives nothing,
    // while COUNT=8 ends in 2027 and gives that May Day. UNTIL is inclusive, so 20270501 keeps the
    // day and 20270430 loses it. An event with the same UID and a RECURRENCE-ID replaces the
    // occurrence of that date, and one that replaces a 2024 occurrence leaves 2027 as the rule has
    // it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Uses the case's own day, not kToday, as the first case depends on a break that is
        // already under way.
        const TIcsImport r = ImportDaysOffFromIcs(calendar(c.events), {}, c.today);
        EXPECT_EQ(r.Error.English(), QString());
        EXPECT_EQ(listed(r.Added), c.expected);
        EXPECT_EQ(r.AlreadyThere, 0);
    }
}

// A daily rule from long ago without an end gives each day of the coming
// year, found from today on rather than stepped through from its start.
TEST(DaysOffIcsTest, ADailyRuleWithoutAnEndGivesEachDayOfTheComingYear)
{
    const TIcsImport r = ImportDaysOffFromIcs(
        calendar(event("DTSTART;VALUE=DATE:19700101\nRRULE:FREQ=DAILY\nSUMMARY:Closed\n")), {}, kToday);
    ASSERT_EQ(r.Error.English(), QString());
    // From 2026-09-01 to 2027-08-31 is 365 days, as no 29 February falls between them. It is an
    // ASSERT because front() and back() below need a list that is not empty.
    ASSERT_EQ(r.Added.size(), 365u);
    EXPECT_EQ(r.Added.front().From, kToday);
    EXPECT_EQ(r.Added.back().To, QDate(2027, 8, 31));
}

// Events at a time of day are meetings, not days off: counted, each once
// however often it repeats, and left out.
TEST(DaysOffIcsTest, TimedEventsAreCountedAndLeftOut)
{
    // Three events have a time of day. The weekly assembly would meet dozens of times in the
    // coming year but counts once. The one from midnight to midnight fills a whole day, yet it
    // counts as timed, because what decides is that its start carries a time, not how long it
    // lasts.
    const TIcsImport r = ImportDaysOffFromIcs(
        calendar(event("DTSTART:20261104T150000\nDTEND:20261104T170000\nSUMMARY:Staff meeting\n") +
                 event("DTSTART;TZID=Europe/Berlin:20260907T080000\nRRULE:FREQ=WEEKLY\nSUMMARY:Assembly\n") +
                 event("DTSTART:20261105T000000Z\nDTEND:20261106T000000Z\nSUMMARY:Midnight to midnight\n") +
                 event("DTSTART;VALUE=DATE:20261105\nSUMMARY:Sports day\n")),
        {}, kToday);
    EXPECT_EQ(r.Error.English(), QString());
    EXPECT_EQ(listed(r.Added), std::vector<std::string>{"2026-11-05..2026-11-05 Sports day"});
    EXPECT_EQ(r.Timed, 3);
}

// Days whose From and To are in the list already, readable, or twice in the
// file, are added once; a different end or an unreadable entry is no match.
TEST(DaysOffIcsTest, DaysAlreadyThereAreAddedOnce)
{
    // The first entry has a name other than the one in the file and the second has none, as the
    // match goes by From and To alone. The third shares its start with an event below but cannot
    // be read.
    const TCalendar list = existing({
        {{"From", QStringLiteral("2026-12-23")}, {"To", QStringLiteral("2027-01-06")}, {"Name", QStringLiteral("Winter")}},
        {{"From", QStringLiteral("2027-05-01")}, {"To", QStringLiteral("2027-05-01")}},
        {{"From", QStringLiteral("2027-03-15")}, {"To", QStringLiteral("2027-03-14")}}, // ends before it starts
    });
    // Checks the ground for the last case: if this entry were readable, the training day below
    // would no longer show that unreadable entries are passed over.
    ASSERT_FALSE(list.Items[2].Readable());
    const TIcsImport r = ImportDaysOffFromIcs(
        calendar(event("DTSTART;VALUE=DATE:20261223\nDTEND;VALUE=DATE:20270107\nSUMMARY:Winter break\n") +
                 event("DTSTART;VALUE=DATE:20261223\nDTEND;VALUE=DATE:20270106\nSUMMARY:Winter break (short)\n") +
                 event("DTSTART;VALUE=DATE:20200501\nRRULE:FREQ=YEARLY\nSUMMARY:May Day\n") +
                 event("DTSTART;VALUE=DATE:20270315\nSUMMARY:Teacher training day\n") +
                 event("DTSTART;VALUE=DATE:20270315\nDTEND;VALUE=DATE:20270316\nSUMMARY:Training again\n")),
        list, kToday);
    EXPECT_EQ(r.Error.English(), QString());
    // The short break starts on the same day as the listed one but ends on 2027-01-05, so it is a
    // different entry. The training day is added because the listed entry for 15 March is
    // unreadable.
    EXPECT_EQ(listed(r.Added), (std::vector<std::string>{
                                   "2026-12-23..2027-01-05 Winter break (short)",
                                   "2027-03-15..2027-03-15 Teacher training day",
                               }));
    // The three are the full winter break, May Day 2027 from the yearly rule, and "Training
    // again", whose end of 20270316 makes it the same single day as the training day added just
    // before it.
    EXPECT_EQ(r.AlreadyThere, 3);
}

// A file that is no calendar, or one with an event whose dates cannot be
// read, adds nothing and counts nothing: each calendar below also holds a
// good day, a timed event and a day already in the list.
TEST(DaysOffIcsTest, ADamagedCalendarAddsNothingAndSaysWhy)
{
    const TCalendar list = existing({{{"From", QStringLiteral("2027-05-01")}, {"To", QStringLiteral("2027-05-01")}}});
    // On its own this would give one day added, one timed event and one day already there. The
    // zeros checked below therefore show that what was gathered before the damage was found is
    // discarded.
    const QByteArray fine = event("DTSTART;VALUE=DATE:20270315\nSUMMARY:Good\n") +
                            event("DTSTART:20261104T150000\nSUMMARY:Meeting\n") +
                            event("DTSTART;VALUE=DATE:20270501\nSUMMARY:May Day\n");
    QByteArray truncated = calendar(fine);
    // Cuts exactly the closing line with its CR LF. The events before it are still complete, so it
    // is the missing end of the calendar that makes the file fail.
    truncated.chop(QByteArray("END:VCALENDAR\r\n").size());
    // FC is a Latin-1 letter and not valid UTF-8 on its own. The whole file is refused, rather
    // than the name being taken with a wrong character.
    QByteArray latin1 = calendar(fine + event("DTSTART;VALUE=DATE:20270316\nSUMMARY:Ferien f\xFCr alle\n"));
    // In the binary case the literal is split after \x7F because the E that follows is a hex digit
    // and would be read as part of the escape. The length of 10 is given because the bytes end in
    // zeros, at which a plain C string would stop.
    const struct Case {
        const char *what;
        QByteArray bytes;
        const char *error;
    } cases[] = {
        {"plain text", "Dear parents,\nthe school is closed on Monday.\n", "it is not a calendar (.ics) file, or it is incomplete"},
        {"empty", "", "it is not a calendar (.ics) file, or it is incomplete"},
        {"cut short before its END", truncated, "it is not a calendar (.ics) file, or it is incomplete"},
        {"an event not inside a calendar", event("DTSTART;VALUE=DATE:20270315\nSUMMARY:Good\n"),
         "it is not a calendar (.ics) file, or it is incomplete"},
        {"an event cut short", calendar(fine + "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20270316\n"),
         "it is not a calendar (.ics) file, or it is incomplete"},
        {"binary", calendar(fine) + QByteArray("\x7F" "ELF\x02\x01\x01\x00\x00\x00", 10) + calendar(fine),
         "it holds binary data, not calendar text"},
        {"not UTF-8", latin1, "it is not UTF-8 text, as calendar files are"},
        {"a start that is no date", calendar(fine + event("DTSTART;VALUE=DATE:20270230X\nSUMMARY:Bad\n")),
         "the dates of \u201cBad\u201d cannot be read (Can't parse as DATE value in DTSTART property. "
         "Removing entire property: 20270230X)"},
        {"a start on a day that does not exist", calendar(fine + event("DTSTART;VALUE=DATE:20270230\nSUMMARY:Bad\n")),
         "the dates of \u201cBad\u201d cannot be read (DTSTART;VALUE=DATE:20270230)"},
        {"the year 0", calendar(fine + event("DTSTART;VALUE=DATE:00000101\n")),
         "the dates of an event without a name cannot be read (DTSTART;VALUE=DATE:00000101)"},
        {"an end that is no date", calendar(fine + event("DTSTART;VALUE=DATE:20270315\nDTEND;VALUE=DATE:soon\nSUMMARY:Bad\n")),
         "the dates of \u201cBad\u201d cannot be read (Can't parse as DATE value in DTEND property. "
         "Removing entire property: soon)"},
        {"an end before its start",
         calendar(fine + event("DTSTART;VALUE=DATE:20270315\nDTEND;VALUE=DATE:20270310\nSUMMARY:Bad\n")),
         "\u201cBad\u201d ends before it starts"},
        {"a duration backwards", calendar(fine + event("DTSTART;VALUE=DATE:20270315\nDURATION:-P2D\nSUMMARY:Bad\n")),
         "\u201cBad\u201d ends before it starts"},
        {"a duration past the year 9999",
         calendar(fine + event("DTSTART;VALUE=DATE:20270315\nDURATION:P999999W\nSUMMARY:Bad\n")),
         "the dates of \u201cBad\u201d cannot be read (it ends after the year 9999)"},
        {"a rule that cannot be read", calendar(fine + event("DTSTART;VALUE=DATE:20270315\nRRULE:FREQ=SOMETIMES\nSUMMARY:Bad\n")),
         "the dates of \u201cBad\u201d cannot be read (Can't parse as RECUR value in RRULE property. "
         "Removing entire property: FREQ=SOMETIMES)"},
    };
    // The reason in brackets depends on where reading fails. 20270230X is not in the form of a
    // date, so the parser's own message is shown; 20270230 has the form but names no real day, so
    // the property itself is shown. P999999W is some 19,000 years, well past the year 9999.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Passes `list`, so that the May Day in `fine` really is a day already there and a count
        // of 0 means something.
        const TIcsImport r = ImportDaysOffFromIcs(c.bytes, list, kToday);
        EXPECT_EQ(r.Error.English(), QString::fromUtf8(c.error));
        EXPECT_EQ(listed(r.Added), std::vector<std::string>{});
        EXPECT_EQ(r.AlreadyThere, 0);
        EXPECT_EQ(r.Timed, 0);
    }
}

// Rules that never match, or that would keep an import busy for ages, end
// it with a reason.
TEST(DaysOffIcsTest, RulesThatCannotBeFollowedEndTheImport)
{
    // In `many`, each rule has at most 5000 occurrences and the eight together 40000. What ends
    // the import is the work of the whole file, not that of one event, which is why the expected
    // message names no event.
    QByteArray many, slow;
    for (int i = 0; i < 8; ++i)
        many += event(QByteArray("DTSTART;VALUE=DATE:20200101\nRRULE:FREQ=DAILY;COUNT=5000\nSUMMARY:Day ") +
                      QByteArray::number(i) + "\n");
    // A 29th of February on every 125th day comes once in 500 years: a few
    // steps each, but libical walks from the year 1 day by day.
    for (int i = 0; i < 1000; ++i)
        slow += event("DTSTART;VALUE=DATE:00010101\nRRULE:FREQ=DAILY;INTERVAL=125;BYMONTH=2;BYMONTHDAY=29;COUNT=9\n");
    // "Forever" has a COUNT, so its occurrences have to be counted from 1900, over 46,000 days
    // before the coming year begins; the daily rule without an end above needs no such count.
    // "Never" asks for 30 or 31 February. Its message gives the rule as it was parsed, with the
    // folded SU joined and the parts in another order than in the input.
    const struct Case {
        const char *what;
        QByteArray bytes;
        const char *error;
    } cases[] = {
        {"daily since 1900, counted", calendar(event("DTSTART;VALUE=DATE:19000101\nRRULE:FREQ=DAILY;COUNT=1000000\nSUMMARY:Forever\n")),
         "\u201cForever\u201d repeats too often to be followed"},
        {"many rules, each within bounds", calendar(many), "its events repeat too often to be followed"},
        {"many rules, each slow to follow", calendar(slow), "its repeating events take too long to follow"},
        {"a rule that never matches, written over more than one line",
         calendar(event("DTSTART;VALUE=DATE:20260101\n"
                        "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30,31;BYDAY=MO,TU,WE,TH,FR,SA,S\n U;WKST=SU\n"
                        "SUMMARY:Never\n")),
         "\u201cNever\u201d repeats in a way that cannot be followed "
         "(RRULE:FREQ=YEARLY;BYDAY=SU,MO,TU,WE,TH,FR,SA;BYMONTHDAY=30,31;BYMONTH=2;WKST=SU)"},
        // One libical call alone took most of a minute on this one.
        {"every second of a 30th of February",
         calendar(event("DTSTART;VALUE=DATE:20270101\nRRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30\nSUMMARY:Tick\n")),
         "\u201cTick\u201d repeats more often than once a day, which an all-day event cannot "
         "(RRULE:FREQ=SECONDLY;BYMONTHDAY=30;BYMONTH=2)"},
        {"hourly", calendar(event("DTSTART;VALUE=DATE:20270101\nRRULE:FREQ=HOURLY;COUNT=3\nSUMMARY:Hours\n")),
         "\u201cHours\u201d repeats more often than once a day, which an all-day event cannot "
         "(RRULE:FREQ=HOURLY;COUNT=3)"},
    };
    // The hourly rule has three occurrences, all on one day, and is still refused: the frequency
    // decides, not the number of occurrences.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new timer for each case, started just before the import, so that the limit applies to
        // each file by itself and not to their sum.
        QElapsedTimer took;
        took.start();
        const TIcsImport r = ImportDaysOffFromIcs(c.bytes, {}, kToday);
        EXPECT_EQ(r.Error.English(), QString::fromUtf8(c.error));
        EXPECT_TRUE(r.Added.empty());
        // The limit is 20 seconds of wall-clock time, wide enough for a slow machine and still
        // short of a rule followed without bound.
        EXPECT_LT(took.elapsed(), 20000) << "never holds the window up for long";
    }
}

// The file itself: missing, not a file, empty, or over the size limit.
TEST(DaysOffIcsTest, AFileThatCannotBeTakenSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray good = calendar(event("DTSTART;VALUE=DATE:20270315\nSUMMARY:Teacher training day\n"));

    // Exactly at the limit still loads; one byte more does not.
    QByteArray atLimit = good;
    const QByteArray end = "END:VCALENDAR\r\n";
    // The closing line is taken off so that the padding goes inside the calendar, and is put back
    // once the size is right.
    atLimit.chop(end.size());
    const QByteArray pad = "X-PADDING:" + QByteArray(60, 'x') + "\r\n";
    // Adds 72-byte lines for as long as another one and the closing line still fit, which leaves a
    // gap of less than 72 bytes for the last line to fill.
    while (atLimit.size() + pad.size() + end.size() <= kMaxIcsFileSize)
        atLimit += pad;
    // The 12 is the fixed part of this line, 10 for "X-PADDING:" and 2 for CR LF, so the y
    // characters make up the rest. This needs a gap of at least 12 bytes, which the size check
    // below confirms.
    atLimit += "X-PADDING:" + QByteArray(kMaxIcsFileSize - atLimit.size() - end.size() - 12, 'y') + "\r\n" + end;
    ASSERT_EQ(atLimit.size(), kMaxIcsFileSize);
    QByteArray overLimit = atLimit;
    // The extra byte goes in front of the CR LF of the last padding line. The calendar stays well
    // formed, so its size is the one reason left to refuse it.
    overLimit.insert(overLimit.size() - end.size() - 2, 'z');

    testsupport::WriteFile(dir.filePath(QStringLiteral("good.ics")), good);
    testsupport::WriteFile(dir.filePath(QStringLiteral("empty.ics")), {});
    testsupport::WriteFile(dir.filePath(QStringLiteral("at-limit.ics")), atLimit);
    testsupport::WriteFile(dir.filePath(QStringLiteral("over-limit.ics")), overLimit);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ics")));
    // A pipe that nobody writes to: a plain blocking open for reading would wait here for ever, so
    // the import has to look at what kind of file it is first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.ics"))).constData(), 0600), 0);

    struct Case {
        const char *file;
        const char *error; // empty when the file loads
    } cases[] = {
        {"good.ics", ""},
        {"at-limit.ics", ""},
        {"over-limit.ics", "it is larger than 4 MB"},
        {"empty.ics", "it is empty"},
        {"missing.ics", "it cannot be opened: No such file or directory"},
        {"folder.ics", "it cannot be opened: it is a folder, not a file"},
        {"pipe.ics", "it cannot be opened: it is a pipe, not a file"}, // refused, never waited on
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const TIcsImport r = ImportDaysOffFromIcsFile(dir.filePath(QString::fromUtf8(c.file)), {}, kToday);
        // An empty text marks the files that load. The padded one must give the same single day as
        // the small one, so the unknown X- lines change nothing.
        if (*c.error == '\0') {
            EXPECT_EQ(r.Error.English(), QString());
            EXPECT_EQ(listed(r.Added), std::vector<std::string>{"2027-03-15..2027-03-15 Teacher training day"});
        } else {
            // Compares just the beginning of the message, so any text after the reason does not
            // matter; `error` must therefore hold the start of it.
            EXPECT_TRUE(r.Error.English().startsWith(QString::fromUtf8(c.error))) << r.Error;
            EXPECT_TRUE(r.Added.empty());
        }
    }
    // The limit holds for bytes passed in directly too, with the same message, and not just for
    // files read from disk.
    EXPECT_EQ(ImportDaysOffFromIcs(overLimit, {}, kToday).Error.English(), QStringLiteral("it is larger than 4 MB"));
}
