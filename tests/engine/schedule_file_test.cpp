// settings.xml: saving, loading, the layout, defaults, and never losing it.

#include "fixtures.h"
#include "audio/recording_backend.h"
#include "engine/schedule_file.h"
#include "engine/settings_location.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Read from the test data folder on each call: the macro is a string literal that the preprocessor
// joins to "/settings.xml". The same bytes serve as the expected output of a save and as the
// source of the hand-written variants, so they have to match what fill() builds.
QByteArray golden()
{
    return ReadFile(QStringLiteral(TAVOLIN_TEST_DATA "/settings.xml"));
}

// What a schedule holds, in one comparable value.
struct Snapshot {
    // Top, Left, Height, Width, in that order, as snapshot() and the Window case further down put
    // them.
    std::vector<int32_t> geometry;
    int32_t device;
    bool minimise, startMinimised;
    // Kept in list order, so two schedules with the same events in another order compare as
    // different.
    std::vector<std::tuple<uint32_t, QString, QString, QString, int32_t>> events; // time, name, days, file, device
    std::tuple<uint32_t, QString, QString, QString, int32_t> defaults;
    // Compares member by member. A setting that is not in this struct goes unnoticed by the
    // round-trip checks: an event's outputs and volume, for one, are checked by their own test
    // below.
    bool operator==(const Snapshot &) const = default;
};

// The tuple's element types have to agree with those in Snapshot, since its result is stored
// there. The days become seven characters, Monday first, "x" for a day that rings: Monday to
// Friday gives "xxxxx--".
auto eventOf(const TEvent &e)
{
    QString days;
    for (bool d : {e.Mon, e.Tue, e.Wed, e.Thu, e.Fri, e.Sat, e.Sun})
        days += d ? u'x' : u'-';
    return std::make_tuple(e.TimeSeconds, e.Name(), days, e.AudioFile, e.AudioDevice);
}

// Looks at the regular timetable only; further timetables, days off and network outputs are
// compared through the written bytes or directly in their own tests.
Snapshot snapshot(const TSchedule &s)
{
    // Positional initialisation: the values must stand in the order in which Snapshot declares its
    // members. The empty braces are the events, filled by the loop that follows.
    Snapshot r{{s.MainFormPos.Top, s.MainFormPos.Left, s.MainFormPos.Height, s.MainFormPos.Width},
               s.AudioDevice(), s.MinimiseToTray, s.StartMinimised, {}, eventOf(s.Defaults)};
    for (int i = 0; i < s.Regular().Events.Count(); ++i)
        r.events.push_back(eventOf(*s.Regular().Events.Items(i)));
    return r;
}

// GoogleTest builds a new object of this class for each test, so no test sees the folder, the
// clock or the files of another.
class ScheduleFileTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests may take the folder for
    // granted. The path is only named, not created: a test that needs a file there writes it
    // first.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("settings.xml"));
    }

    // Every member set to something other than its default; events unsorted.
    void fill(TSchedule &s)
    {
        // The width of 900 is also searched for in the golden bytes by the "empty elements written
        // out" case. With another number that replace would find nothing, and the case would
        // quietly test the plain file again.
        s.MainFormPos = {120, 80, 480, 900};
        s.MinimiseToTray = true;
        s.Defaults.TimeSeconds = 28800;
        s.Defaults.SetName(QStringLiteral("Bell"));
        s.Defaults.Mon = s.Defaults.Tue = s.Defaults.Wed = s.Defaults.Thu = s.Defaults.Fri = true;
        s.Defaults.AudioFile = QStringLiteral("/home/ana/Sounds/bell.wav");
        // The days string needs at least seven characters, Monday first; "-" is a day off and any
        // other character a day that rings. "M-W-FS-" therefore means Monday, Wednesday, Friday
        // and Saturday.
        auto add = [&](uint32_t t, const QString &name, const char *days, const QString &file) {
            auto e = std::make_unique<TEvent>();
            e->TimeSeconds = t;
            e->SetName(name);
            // Pointers to the seven separate members let the loop below set them by index. Their
            // order has to follow the letters of the days string.
            bool *flags[] = {&e->Mon, &e->Tue, &e->Wed, &e->Thu, &e->Fri, &e->Sat, &e->Sun};
            for (int i = 0; i < 7; ++i)
                *flags[i] = days[i] != '-';
            e->AudioFile = file;
            s.Regular().Events.Add(std::move(e));
        };
        // The ampersand must be escaped, and the line break must be written as character
        // references: an XML parser turns a raw line break inside an attribute into blanks, and
        // the name would come back changed.
        add(43200, QStringLiteral("Lunch & break\r\nsecond line"), "MTWTF--",
            QStringLiteral("/home/ana/Sounds/lunch break.mp3"));
        // Text outside ASCII in both name and path, earlier in the day than the event before it.
        // Sorting on save or on load would swap the two and fail the comparison.
        add(28800, QString::fromUtf16(u"\u0417\u0432\u043e\u043d\u043e\u043a \u00ab\u0443\u0442\u0440\u043e\u00bb"),
            "M-W-FS-", QString::fromUtf16(u"/home/ana/\u0417\u0432\u0443\u043a\u0438/\u0443\u0442\u0440\u043e.flac"));
        // An edge in each value: 86400 is one past the last second of a day (86399), the name is
        // empty, no day is set, and the path ends in a blank that must not be trimmed.
        add(86400, QString(), "-------", QStringLiteral("C:\\Sounds\\old.wav "));
        // Comes after the events are in the list. The snapshots compare each event's device as
        // well, so the saved and the loaded events must end up with the same one.
        s.SetAudioDevice(2);
    }

    // Goes through a real file at the fixture's path, replacing what an earlier call left there,
    // so it can be called in a loop. A document that is refused throws out of here and fails the
    // test. The schedule is given the address of the fixture's clock and must not outlive the
    // test.
    std::unique_ptr<TSchedule> loaded(const QByteArray &bytes)
    {
        WriteFile(path, bytes);
        auto s = std::make_unique<TSchedule>(&clock);
        TScheduleFile sFile(path);
        sFile.LoadFromFile(*s);
        return s;
    }

    // As the first member it is constructed before the clock and the folder and destroyed after
    // them; keep it first when adding members.
    RecordingAudioBackend audio;
    // A fixed moment, a Monday at three in the morning, so that results do not depend on when the
    // tests run.
    ManualClock clock{QDateTime(QDate(2026, 12, 7), QTime(3, 0))};
    // Its destructor removes the folder with its contents. Some tests below delete and recreate
    // the folder under the same path, which leaves that clean-up working.
    QTemporaryDir dir;
    QString path;
};

// Writing and reading use two separate TScheduleFile objects, so whatever comes back came through
// the file and not from something the first object remembered.
TEST_F(ScheduleFileTest, SavingAndLoadingGivesEverythingBackInListOrder)
{
    TSchedule saved(&clock);
    fill(saved);
    TScheduleFile savedFile(path);
    savedFile.SaveToFile(saved);

    TSchedule back(&clock);
    TScheduleFile backFile(path);
    backFile.LoadFromFile(back);
    EXPECT_EQ(snapshot(back), snapshot(saved));
    // Checked against literals too: a name changed by SetName() itself would be changed alike in
    // both snapshots, and their comparison would not show it.
    EXPECT_EQ(back.Regular().Events.Items(0)->Name(), QStringLiteral("Lunch & break\r\nsecond line"));
    EXPECT_EQ(back.Regular().Events.Items(2)->AudioFile, QStringLiteral("C:\\Sounds\\old.wav ")) << "paths keep blanks";
    // The schedule's device is 2 and reaches the events, yet the defaults stay at 0 on both sides.
    EXPECT_EQ(back.Defaults.AudioDevice, 0) << "the defaults' device is not stored";
    EXPECT_NE(back.Regular().Events.Items(0)->UID(), back.Regular().Events.Items(1)->UID()) << "each its own id";
}

TEST_F(ScheduleFileTest, TheWrittenFileHasItsExactLayout)
{
    TSchedule s(&clock);
    fill(s);
    TScheduleFile sFile(path);
    sFile.SaveToFile(s);
    // Byte for byte, so a change in attribute order, indentation, escaping or line ends fails
    // here. The golden file has to keep its CRLF line ends.
    EXPECT_EQ(ReadFile(path), golden());

    TSchedule fresh(&clock);
    // An empty list still writes its element, and the closing root tag follows at once: a schedule
    // without days off, timetables and the like adds nothing after the events.
    EXPECT_TRUE(TScheduleFile::ToBytes(fresh).contains("  <Events />\r\n</Schedule>\r\n"));
    EXPECT_EQ(snapshot(*loaded(TScheduleFile::ToBytes(fresh))).events.size(), 0u);
}

TEST_F(ScheduleFileTest, HandWrittenFilesReadTheSame)
{
    // The base for most variants below. It is const, and replace() works in place, so each case
    // makes its own copy first.
    const QByteArray lf = QByteArray(golden()).replace("\r\n", "\n");
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    // The variants change only what lies between elements. Line breaks inside names are written as
    // references, so replacing raw newlines does not touch them. Cutting the declaration takes the
    // text after the first newline, as the declaration has the first line to itself.
    const Case cases[] = {
        {"LF line ends", lf},
        {"a byte-order mark", "\xEF\xBB\xBF" + golden()},
        {"blank lines and tabs", QByteArray(lf).replace("\n", "\n\n\t")},
        {"no declaration", lf.mid(lf.indexOf('\n') + 1)},
        {"no line breaks at all", QByteArray(lf).replace("\n", "")},
        {"empty elements written out",
         QByteArray(lf).replace("900\" />", "900\"></Window>")},
    };
    // Built in memory rather than read from the golden file, so a reader that misread every
    // variant in the same way would still be caught.
    TSchedule reference(&clock);
    fill(reference);
    for (const Case &c : cases)
        EXPECT_EQ(snapshot(*loaded(c.bytes)), snapshot(reference)) << c.what;
}

// The defaults belong to the single value, not to the document: one bad or absent value takes its
// default while its neighbours are read as written.
TEST_F(ScheduleFileTest, MissingAndMalformedValuesTakeTheirDefaults)
{
    using Check = std::function<void(const TSchedule &)>;
    // The check is a std::function because some of the lambdas capture and could not be plain
    // function pointers.
    struct Case {
        const char *what;
        const char *xml;
        Check check;
    };
    // Needs at least one event in the schedule; the case that uses it declares exactly one.
    const auto one = [](const TSchedule &s) { return eventOf(*s.Regular().Events.Items(0)); };
    // Some results need a second look. A Window element without sizes gets 300 by 700, but no
    // Window at all leaves 0 by 0. A time of -1 wraps to 4294967295. "-1" and "TRUE" switch a flag
    // on, "yes" does not. The event with Mon="maybe" and Sat="-1" gives "xxxxxx-": Monday is
    // malformed and Tuesday to Friday are absent, so they take the weekday default, on; Saturday
    // is set; Sunday defaults to off.
    const Case cases[] = {
        {"another root name", "<Plan><Settings><AudioDevice>3</AudioDevice></Settings><Events><Event TimeSeconds=\"5\"/></Events></Plan>",
         [](const TSchedule &s) { EXPECT_EQ(s.AudioDevice(), 3); EXPECT_EQ(s.Regular().Events.Count(), 1); }},
        {"other child names under Events", "<Schedule><Events><Bell TimeSeconds=\"1\"/><Event TimeSeconds=\"2\"/></Events></Schedule>",
         [](const TSchedule &s) { ASSERT_EQ(s.Regular().Events.Count(), 2); EXPECT_EQ(s.Regular().Events.Items(0)->TimeSeconds, 1u); }},
        {"a comment or text under Events is no event", "<Schedule><Events><!-- note -->stray</Events></Schedule>",
         [&](const TSchedule &s) { EXPECT_EQ(s.Regular().Events.Count(), 0); }},
        {"two Events: the first counts", "<Schedule><Events><Event/></Events><Events><Event/><Event/></Events></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(s.Regular().Events.Count(), 1); }},
        {"two Settings: the first counts", "<Schedule><Settings><AudioDevice>1</AudioDevice></Settings><Settings><AudioDevice>4</AudioDevice></Settings></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(s.AudioDevice(), 1); }},
        {"Window with only Top and Left", "<Schedule><Settings><Window Top=\"5\" Left=\"6\"/></Settings></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(std::vector<int32_t>({s.MainFormPos.Top, s.MainFormPos.Left, s.MainFormPos.Height, s.MainFormPos.Width}), std::vector<int32_t>({5, 6, 300, 700})); }},
        {"no Window", "<Schedule><Settings/></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(s.MainFormPos.Height, 0); EXPECT_EQ(s.MainFormPos.Width, 0); }},
        {"times of 86400 and -1", "<Schedule><Events><Event TimeSeconds=\"86400\"/><Event TimeSeconds=\"-1\"/></Events></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(s.Regular().Events.Items(0)->TimeSeconds, 86400u); EXPECT_EQ(s.Regular().Events.Items(1)->TimeSeconds, 4294967295u); }},
        {"AudioDevice of -1 reaches the events", "<Schedule><Settings><AudioDevice>-1</AudioDevice></Settings><Events><Event/></Events></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(s.AudioDevice(), -1); EXPECT_EQ(s.Regular().Events.Items(0)->AudioDevice, -1); }},
        {"malformed settings take their defaults", "<Schedule><Settings><AudioDevice>two</AudioDevice><MinimiseToTray>yes</MinimiseToTray><StartMinimised>TRUE</StartMinimised></Settings></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(s.AudioDevice(), 0); EXPECT_FALSE(s.MinimiseToTray); EXPECT_TRUE(s.StartMinimised); }},
        {"settings as CDATA or nested", "<Schedule><Settings><AudioDevice><![CDATA[3]]></AudioDevice><MinimiseToTray><b>-1</b></MinimiseToTray></Settings></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(s.AudioDevice(), 3); EXPECT_FALSE(s.MinimiseToTray); }},
        {"an event without weekdays or time", "<Schedule><Events><Event Name=\"x\" Sat=\"-1\" Mon=\"maybe\"/></Events></Schedule>",
         [&](const TSchedule &s) { EXPECT_EQ(one(s), std::make_tuple(0u, QStringLiteral("x"), QStringLiteral("xxxxxx-"), QString(), 0)); }},
        {"names trimmed, paths not", "<Schedule><Events><Event Name=\"&#9;  Bell &#10;\" AudioFile=\" /a b.wav \"/></Events></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(s.Regular().Events.Items(0)->Name(), QStringLiteral("Bell")); EXPECT_EQ(s.Regular().Events.Items(0)->AudioFile, QStringLiteral(" /a b.wav ")); }},
        {"Settings without Defaults", "<Schedule><Settings><AudioDevice>1</AudioDevice></Settings></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(s.Defaults.TimeSeconds, 0u); EXPECT_FALSE(s.Defaults.Mon); }},
        {"Defaults read like events", "<Schedule><Settings><Defaults Name=\"New\"/></Settings></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(eventOf(s.Defaults), std::make_tuple(0u, QStringLiteral("New"), QStringLiteral("xxxxx--"), QString(), 0)); }},
        {"an empty Events", "<Schedule><Settings/><Events/></Schedule>",
         [](const TSchedule &s) { EXPECT_EQ(s.Regular().Events.Count(), 0); }},
    };
    for (const Case &c : cases) {
        // The checks fail inside lambdas, where the case would not be named; the trace adds it to
        // the message.
        SCOPED_TRACE(c.what);
        // The loaded schedule is a temporary that lives until the end of this statement, long
        // enough for the check. An ASSERT inside a check leaves only that lambda, and the loop
        // goes on to the next case.
        c.check(*loaded(QByteArray(c.xml)));
    }
}

// A time that is no number must not become midnight: the event never rings
// and its text is written back as it stood.
TEST_F(ScheduleFileTest, TimesThatAreNoNumberAreKeptAndNeverRing)
{
    // A word, a clock time, a number too large for 32 bits and an empty value. A time of -1 is not
    // among them: the table above shows that it is read as a number.
    for (const char *time : {"abc", "08:00:00", "99999999999", ""}) {
        SCOPED_TRACE(time);
        // The second event is well-formed and shows that a bad time spoils neither its neighbour's
        // reading nor its writing.
        const QByteArray xml = QByteArray("<Schedule><Events><Event TimeSeconds=\"") + time +
                               "\" Name=\"Odd\"/><Event TimeSeconds=\"60\" Name=\"Fine\"/></Events></Schedule>";
        const auto s = loaded(xml);
        ASSERT_EQ(s->Regular().Events.Count(), 2);
        const TEvent &odd = *s->Regular().Events.Items(0);
        EXPECT_EQ(odd.TimeSeconds, kNoTimeOfDay);
        // The raw text is held beside the time, because TimeSeconds is the same for all four and
        // could not tell them apart when saving.
        EXPECT_EQ(odd.UnreadableTime, QString::fromLatin1(time));
        const QByteArray saved = TScheduleFile::ToBytes(*s);
        // Name follows TimeSeconds directly in the file's layout, so this matches the odd event
        // itself and not just the same text somewhere in the file.
        EXPECT_TRUE(saved.contains(QByteArray("TimeSeconds=\"") + time + "\" Name=\"Odd\"")) << saved.toStdString();
        EXPECT_TRUE(saved.contains("TimeSeconds=\"60\" Name=\"Fine\""));
    }
}

// An event's own outputs and volume are written only when it has them, in
// the layout below, and read back as written; a volume that is none plays
// at 100 % and is written back as it stood.
TEST_F(ScheduleFileTest, AnEventsOutputsAndVolumeAreWrittenOnlyWhenItHasThem)
{
    TSchedule s(&clock);
    // Answers a reference to the event inside the list, which owns it from the move on. The events
    // differ only in outputs and volume, so the written lines can share one attribute text.
    auto add = [&](const QStringList &outputs, int volume) -> TEvent & {
        auto e = std::make_unique<TEvent>();
        e->TimeSeconds = 37800;
        e->SetName(QStringLiteral("Break"));
        e->Mon = e->Tue = e->Wed = e->Thu = e->Fri = true;
        e->AudioFile = QStringLiteral("/srv/break.wav");
        e->Outputs = outputs;
        e->Volume = volume;
        return s.Regular().Events.Add(std::move(e));
    };
    // The four combinations that matter: both given, neither given, volume 0, and outputs alone.
    // 100 is the default and is left out; 0 is a real setting and must be written, or a muted
    // event would come back at full volume. The last output's name needs escaping.
    add({QStringLiteral("Yard_Speakers"), QStringLiteral("Building B")}, 60);
    add({}, 100);
    add({}, 0);
    add({QStringLiteral("Hall & \"stage\"")}, 100);
    const QByteArray bytes = TScheduleFile::ToBytes(s);
    // The part that the four events share, up to the point where they begin to differ. Days are
    // written as -1 for on and 0 for off.
    const char *attributes = "<Event TimeSeconds=\"37800\" Name=\"Break\" Mon=\"-1\" Tue=\"-1\" Wed=\"-1\" Thu=\"-1\" "
                             "Fri=\"-1\" Sat=\"0\" Sun=\"0\" AudioFile=\"/srv/break.wav\"";
    // Each fragment runs up to the end of its event's tag or element, so an unwanted Volume or
    // Output would break the match. The second one closes right after AudioFile, which proves that
    // neither was written.
    for (const QByteArray &written :
         {QByteArray(attributes) + " Volume=\"60\">\r\n      <Output Name=\"Yard_Speakers\" />\r\n      <Output "
                                   "Name=\"Building B\" />\r\n    </Event>",
          QByteArray(attributes) + " />\r\n", QByteArray(attributes) + " Volume=\"0\" />",
          QByteArray(attributes) + ">\r\n      <Output Name=\"Hall &amp; &quot;stage&quot;\" />\r\n    </Event>"})
        EXPECT_TRUE(bytes.contains(written)) << written.toStdString() << "\n" << bytes.toStdString();

    const auto back = loaded(bytes);
    ASSERT_EQ(back->Regular().Events.Count(), 4);
    const TEvent &first = *back->Regular().Events.Items(0);
    EXPECT_EQ(first.Outputs, (QStringList{QStringLiteral("Yard_Speakers"), QStringLiteral("Building B")}));
    EXPECT_EQ(first.Volume, 60);
    EXPECT_EQ(back->Regular().Events.Items(3)->Outputs, QStringList{QStringLiteral("Hall & \"stage\"")});
    EXPECT_TRUE(first.Kept.Empty()) << "its outputs are read, not kept as content";
    EXPECT_EQ(TScheduleFile::ToBytes(*back), bytes) << "read and written again, byte for byte";

    // Starts after the load above, so the count at the end concerns the four bad volumes alone.
    testsupport::LogCapture log;
    // No number, above the range, below the range, and empty.
    for (const char *volume : {"loud", "150", "-1", ""}) {
        SCOPED_TRACE(volume);
        const QByteArray xml = QByteArray("<Schedule><Events><Event TimeSeconds=\"60\" Name=\"Odd\" Volume=\"") + volume +
                               "\"/></Events></Schedule>";
        const auto odd = loaded(xml);
        ASSERT_EQ(odd->Regular().Events.Count(), 1);
        const TEvent &e = *odd->Regular().Events.Items(0);
        EXPECT_EQ(e.Volume, 100);
        EXPECT_EQ(e.Target().Volume, 100) << "plays at full volume";
        // The stored volume is 100, which would normally be left out; the text as it was read has
        // to win over that rule, even when it is empty.
        EXPECT_TRUE(TScheduleFile::ToBytes(*odd).contains(QByteArray("Volume=\"") + volume + "\" />"));
    }
    // One line for each of the four documents: the reader complains once per bad volume and does
    // so again for a new document.
    EXPECT_EQ(log.lines("tavolin.file").filter(QStringLiteral("no percentage from 0 to 100")).size(), 4);
}

// A file of thousands of damaged entries (which the web page's users can
// write) is read with a few lines of log, not one per entry; every entry is
// still read and kept.
TEST_F(ScheduleFileTest, ThousandsOfDamagedEntriesLogAFewLines)
{
    // Three kinds of damage share one count: 3000 volumes that are no number, 500 timetables with
    // an empty name and 3000 ranges starting on 30 February, which makes 6500 problems.
    QByteArray xml = "<Schedule><Events>";
    for (int i = 0; i < 3000; ++i)
        xml += "<Event TimeSeconds=\"" + QByteArray::number(i) + "\" Name=\"e\" Volume=\"loud\"/>";
    xml += "</Events><Timetables>";
    for (int i = 0; i < 500; ++i)
        xml += "<Timetable Name=\"\"/>";
    xml += "</Timetables><DaysOff>";
    for (int i = 0; i < 3000; ++i)
        xml += "<DayOff From=\"2027-02-30\" To=\"2027-03-01\"/>";
    xml += "</DaysOff></Schedule>";
    testsupport::LogCapture log;
    const auto s = loaded(xml);
    EXPECT_EQ(s->Regular().Events.Count(), 3000);
    // Unreadable days off are held in the calendar as well, since they have to be written back.
    EXPECT_EQ(s->Calendar.Items.size(), 3000u);
    const QStringList lines = log.lines("tavolin.file");
    // A bound with some room, so that a few summary lines may be added without breaking the test.
    EXPECT_LE(lines.size(), 15) << lines.mid(0, 20).join(u'\n').toStdString();
    // Of the 6500 problems 10 are logged singly and the other 6490 are summed up in one line.
    // Changing the number of entries above, or how many are logged singly, changes this figure.
    EXPECT_EQ(lines.filter(QStringLiteral("6490 more such problems, not logged one by one")).size(), 1)
        << lines.join(u'\n').toStdString();
}

// Which days a <DayOff> keeps quiet, and what it says when it cannot be read.
TEST(DaysOffTest, EachEntryCoversItsDaysOrSaysWhyItCannot)
{
    // The first range crosses the new year and has both ends inclusive: 24 December and 6 January
    // are quiet, 23 December and 7 January ring. The unreadable entries list days that a lenient
    // reader might silence, such as 1 March for a range from "2026-02-30" to 2 March.
    struct Case {
        const char *what;
        std::vector<std::pair<QByteArray, QString>> attributes;
        std::vector<QDate> quiet, ringing;
        const char *error; // empty when readable
    } cases[] = {
        {"inside a range, on both ends, not a day after",
         {{"From", QStringLiteral("2026-12-24")}, {"To", QStringLiteral("2027-01-06")}, {"Name", QStringLiteral("Winter break")}},
         {QDate(2026, 12, 24), QDate(2026, 12, 31), QDate(2027, 1, 1), QDate(2027, 1, 6)},
         {QDate(2026, 12, 23), QDate(2027, 1, 7)}, ""},
        {"a single day", {{"From", QStringLiteral("2027-03-15")}, {"To", QStringLiteral("2027-03-15")}},
         {QDate(2027, 3, 15)}, {QDate(2027, 3, 14), QDate(2027, 3, 16)}, ""},
        {"a range given backwards", {{"From", QStringLiteral("2027-01-06")}, {"To", QStringLiteral("2026-12-24")}},
         {}, {QDate(2026, 12, 30)}, "it ends before it starts"},
        {"a bad date", {{"From", QStringLiteral("2026-02-30")}, {"To", QStringLiteral("2026-03-02")}},
         {}, {QDate(2026, 3, 1)}, "\"2026-02-30\" is not a date written YYYY-MM-DD"},
        {"no dates at all", {{"Name", QStringLiteral("Someday")}}, {}, {QDate(2026, 3, 1)}, "it has no From date"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TCalendar days;
        // Works on the attributes alone, with no file or XML involved. The entry goes into the
        // calendar even when it carries an error, because Contains() has to pass over such entries
        // by itself.
        days.Items.push_back(CalendarEntryFromAttributes(c.attributes));
        // An empty expected text stands for no error; Qt compares a null and an empty string as
        // equal.
        EXPECT_EQ(days.Items[0].Error.English(), QString::fromUtf8(c.error));
        for (const QDate &d : c.quiet)
            EXPECT_TRUE(days.Contains(d)) << d.toString(Qt::ISODate).toStdString();
        for (const QDate &d : c.ringing)
            EXPECT_FALSE(days.Contains(d)) << d.toString(Qt::ISODate).toStdString();
    }
}

// Days off go after the events in the file's own layout, unreadable ones
// exactly as they were; a schedule without any writes no element.
TEST_F(ScheduleFileTest, DaysOffSurviveASaveAndLoadUntouched)
{
    // The expected text holds what a tidy writer would lose: a date that does not exist, an
    // attribute of no known meaning, and an entry with To before From.
    const QByteArray daysOff =
        "  <DaysOff>\r\n"
        "    <DayOff From=\"2026-12-24\" To=\"2027-01-06\" Name=\"Winter break\" />\r\n"
        "    <DayOff From=\"2027-02-30\" To=\"2027-03-01\" Name=\"Typo\" Note=\"kept\" />\r\n"
        "    <DayOff To=\"2027-03-15\" From=\"2027-03-15\" Name=\"Teacher training day\" />\r\n"
        "  </DaysOff>\r\n";
    TSchedule first(&clock);
    // Given without line breaks or indentation, so the layout in the result is the writer's own
    // and not copied from the input.
    TScheduleFile::LoadFromBytes(first, "<Schedule><Events/><DaysOff>"
                        "<DayOff From=\"2026-12-24\" To=\"2027-01-06\" Name=\"Winter break\"/>"
                        "<DayOff From=\"2027-02-30\" To=\"2027-03-01\" Name=\"Typo\" Note=\"kept\"/>"
                        "<DayOff To=\"2027-03-15\" From=\"2027-03-15\" Name=\"Teacher training day\"/>"
                        "</DaysOff></Schedule>",
                        QStringLiteral("test"));
    ASSERT_EQ(first.Calendar.Items.size(), 3u);
    EXPECT_FALSE(first.Calendar.Items[1].Readable());
    EXPECT_EQ(first.Calendar.Items[2].Name, QStringLiteral("Teacher training day"));
    const QByteArray written = TScheduleFile::ToBytes(first);
    // Anchored at both ends, by the empty events before and the closing root after, so nothing
    // else may have been written between them.
    EXPECT_TRUE(written.contains("  <Events />\r\n" + daysOff + "</Schedule>\r\n")) << written.toStdString();

    TSchedule second(&clock);
    TScheduleFile::LoadFromBytes(second, written, QStringLiteral("test"));
    EXPECT_EQ(TScheduleFile::ToBytes(second), written) << "a second round changes nothing";
    // Holds for a schedule that never had an entry; an empty DaysOff element would change the
    // layout that the golden file fixes.
    EXPECT_FALSE(TScheduleFile::ToBytes(TSchedule(&clock)).contains("DaysOff"));
}

// Every list of days off and of timetables is read, an entry of a kind
// Tavolin does not know keeps nothing quiet, and all of it is written back:
// the lists as one, the unknown entry as it was. The log says so.
TEST_F(ScheduleFileTest, EveryListIsReadAndAnUnknownEntryIsKept)
{
    // Has to exist before the load, since the warnings are logged while reading.
    testsupport::LogCapture log;
    TSchedule s(&clock);
    TScheduleFile::LoadFromBytes(s,
                                 "<Schedule><Events/>"
                                 "<DaysOff><DayOff From=\"2027-06-17\" Name=\"Staff day\"/></DaysOff>"
                                 "<DaysOff><DayOff From=\"2027-06-18\"/><Holiday From=\"2027-06-21\" Name=\"Own\"/></DaysOff>"
                                 "<Timetables><Timetable Name=\"A\"/></Timetables>"
                                 "<Timetables><Timetable Name=\"B\"/></Timetables>"
                                 "</Schedule>",
                                 QStringLiteral("test"));
    EXPECT_TRUE(s.Calendar.Contains(QDate(2027, 6, 17)));
    EXPECT_TRUE(s.Calendar.Contains(QDate(2027, 6, 18))) << "from the second list";
    EXPECT_FALSE(s.Calendar.Contains(QDate(2027, 6, 21))) << "an entry not understood keeps no bell away";
    // One more than the file names, because the regular timetable is counted too.
    EXPECT_EQ(s.Timetables.Count(), 3);
    // contains() on a list of strings compares whole lines, so the level and the full wording must
    // match exactly, unlike the filter() calls elsewhere, which look for a part of a line.
    EXPECT_TRUE(log.lines("tavolin.file").contains(QStringLiteral(
        "warning The schedule has 2 <DaysOff> lists; Tavolin reads them all and saves them as one.")))
        << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(log.lines("tavolin.file").contains(QStringLiteral(
        "warning The calendar entry \"Own\" is not understood and counts for nothing: <Holiday> is not an entry "
        "Tavolin knows")))
        << log.lines().join(u'\n').toStdString();
    const QByteArray saved = TScheduleFile::ToBytes(s);
    // The entries stand in the order of the two lists, with the unknown one in its place and under
    // its own element name.
    EXPECT_TRUE(saved.contains("  <DaysOff>\r\n    <DayOff From=\"2027-06-17\" Name=\"Staff day\" />\r\n"
                               "    <DayOff From=\"2027-06-18\" />\r\n    <Holiday From=\"2027-06-21\" Name=\"Own\" />\r\n"
                               "  </DaysOff>\r\n  <Timetables>\r\n    <Timetable Name=\"A\" />\r\n"
                               "    <Timetable Name=\"B\" />\r\n  </Timetables>"))
        << saved.toStdString();
}

// The network outputs come back as the file wrote them: a setting Tavolin
// cannot use, one it does not read and a kind of a later version included,
// so that a file is never made to lose what it declares.
TEST_F(ScheduleFileTest, NetworkOutputsAreKeptAsWritten)
{
    // Indented exactly as the writer does it, since the whole block is searched for in the saved
    // bytes further down.
    const QByteArray declared =
        "    <NetworkOutputs>\r\n"
        "      <!-- the new wing -->\r\n"
        "      <Multicast Name=\"Building B\" Address=\"239.255.0.1\" Port=\"50000\" Codec=\"PCMU\" />\r\n"
        "      <Multicast Name=\"Gym\" Address=\"239.255.0.2\" Port=\"fifty\" Codec=\"pcma\" Interface=\"192.168.10.5\" "
        "TTL=\"4\" DelayMs=\"40\" Priority=\"2\" />\r\n"
        "      <Unicast Name=\"Office\" Address=\"192.168.1.9\" />\r\n"
        "    </NetworkOutputs>\r\n";
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Schedule>\r\n  <Settings>\r\n" + declared +
                             "  </Settings>\r\n</Schedule>";
    TSchedule s(&clock);
    TScheduleFile::LoadFromBytes(s, bytes, QStringLiteral("test"));
    // The comment is not counted, but the Unicast entry is: an output of an unknown kind stays in
    // the list so that it can be reported and written back.
    ASSERT_EQ(s.NetworkOutputs.size(), 3);
    // The first output gives no packet length, TTL or delay, so the values 20, 1 and 0 checked
    // below are defaults. The codec of the second is written "pcma" and becomes "PCMA" only in
    // this converted form; the saved text keeps the lower case.
    const AudioNetworkOutput b = s.NetworkOutputs[0].ToAudio();
    EXPECT_EQ(b.name, "Building B");
    EXPECT_EQ(b.group, "239.255.0.1");
    EXPECT_EQ(b.port, 50000);
    EXPECT_EQ(b.codec, "PCMU");
    EXPECT_EQ(b.packetMs, 20);
    EXPECT_EQ(b.ttl, 1);
    EXPECT_EQ(b.delayMs, 0);
    const AudioNetworkOutput gym = s.NetworkOutputs[1].ToAudio();
    EXPECT_EQ(gym.port, -1) << "no number: out of every range, so that the library says why";
    EXPECT_EQ(gym.codec, "PCMA");
    EXPECT_EQ(gym.interfaceAddress, "192.168.10.5");
    EXPECT_EQ(gym.ttl, 4);
    EXPECT_EQ(gym.delayMs, 40);
    EXPECT_FALSE(s.NetworkOutputs[2].Multicast());
    EXPECT_EQ(NetworkOutputProblem(s.NetworkOutputs[2]).English(),
              QStringLiteral("<Unicast> is not a kind of network output Tavolin sends to"));

    const QByteArray saved = TScheduleFile::ToBytes(s);
    // One match covers the comment, the port "fifty", the unread Priority and the Unicast element
    // together, with their order and spelling.
    EXPECT_TRUE(saved.contains(declared)) << saved.toStdString();
    TSchedule again(&clock);
    TScheduleFile::LoadFromBytes(again, saved, QStringLiteral("test"));
    EXPECT_EQ(again.NetworkOutputs, s.NetworkOutputs);
}

// What the file holds that Tavolin does not read (comments, elements of a
// later version, stray text) is no event and no day off; it is written back
// where it stood. Text after a reference to character 0 stays, and an entity
// the file declares itself keeps its text.
TEST_F(ScheduleFileTest, WhatIsNotReadIsKeptWhereItStands)
{
    testsupport::LogCapture log;
    TSchedule s(&clock);
    // The document mixes what a reader might trip over. Four character references name code points
    // XML does not allow: 0, D800, 110000 and DFFF. One entity is declared with its text, the
    // other points outside the document. Comments, an instruction, loose text and unknown elements
    // and attributes stand between the entries that count.
    TScheduleFile::LoadFromBytes(
        s,
        "<?xml version=\"1.0\"?>\r\n<!DOCTYPE Schedule [<!ENTITY hol \"Half &#x22;term&#x22;\"><!ENTITY far SYSTEM "
        "\"x\">]>\r\n<Schedule><Events><!-- morning -->"
        "<Event TimeSeconds=\"28800\" Name=\"First&#0;bell\" AudioFile=\"/a.wav\"><Output Name=\"Yard\"/>"
        "no&#xD800;te&#x110000;</Event><?later ?></Events>"
        "<DaysOff><!-- autumn --><DayOff From=\"2027-10-25\" Name=\"&hol;\"><Source>ics&#X00000dfff;</Source></DayOff>"
        "<DayOff From=\"2027-10-26\" Name=\"&far;\"/>tail</DaysOff>"
        "<Timetables><!-- exams --><Timetable Name=\"Exam\"><Event TimeSeconds=\"36000\" FadeOutSeconds=\"5\" "
        "Voice=\"de &amp; en\" Mon=\"0\"/><!-- end --></Timetable>"
        "</Timetables></Schedule>",
        QStringLiteral("test"));
    ASSERT_EQ(s.Regular().Events.Count(), 1) << "a comment or an instruction is no event";
    // The forbidden reference becomes U+FFFD, the replacement character, and the text on both
    // sides of it survives.
    EXPECT_EQ(s.Regular().Events.Items(0)->Name(), QStringLiteral("First\uFFFDbell"));
    ASSERT_EQ(s.Calendar.Items.size(), 2u);
    EXPECT_EQ(s.Calendar.Items[0].Name, QStringLiteral("Half \"term\""));
    EXPECT_TRUE(s.Calendar.Contains(QDate(2027, 10, 25)));
    EXPECT_EQ(s.Calendar.Items[1].Name, QStringLiteral("&far;")) << "an entity from elsewhere is not fetched";
    // The regular timetable comes first, so the one from the file is at index 1.
    ASSERT_EQ(s.Timetables.Count(), 2);
    EXPECT_EQ(s.Timetables.At(1).Events.Count(), 1);
    const QStringList file = log.lines("tavolin.file");
    // Each message must appear exactly once, however many places in the document gave rise to it;
    // the four bad references are summed in a single line.
    for (const char *said : {"not allow (character 0, a surrogate or a number past U+10FFFF; 4 in all)", "declares entities of its own (hol)",
                             "declares entities Tavolin does not expand (far)", "holds comments or content"})
        EXPECT_TRUE(file.filter(QLatin1String(said)).size() == 1) << said << "\n" << file.join(u'\n').toStdString();

    const QByteArray saved = TScheduleFile::ToBytes(s);
    // The literal is split before "bell" because a hexadecimal escape takes in all hex digits that
    // follow, and "b" and "e" are such digits. Where loose text stands among the elements, as
    // after the Output, no line break or indentation is added, since it would become part of that
    // text.
    for (const char *kept :
         {"<Events>\r\n    <!-- morning -->\r\n    <Event TimeSeconds=\"28800\" Name=\"First\xEF\xBF\xBD" "bell\"",
          "<Output Name=\"Yard\" />no\xEF\xBF\xBDte\xEF\xBF\xBD</Event>\r\n    <?later ?>\r\n  </Events>",
          "<!-- autumn -->\r\n    <DayOff From=\"2027-10-25\" Name=\"Half &quot;term&quot;\">",
          "<Source>ics\xEF\xBF\xBD</Source>", "Name=\"&amp;far;\" />tail</DaysOff>",
          "<!-- exams -->\r\n    <Timetable Name=\"Exam\">", "<!-- end -->\r\n    </Timetable>",
          // A later version's settings of an event, after those Tavolin reads.
          "AudioFile=\"\" FadeOutSeconds=\"5\" Voice=\"de &amp; en\" />"})
        EXPECT_TRUE(saved.contains(kept)) << kept << "\n" << saved.toStdString();
    TSchedule again(&clock);
    TScheduleFile::LoadFromBytes(again, saved, QStringLiteral("test"));
    // By now the references and entities have turned into ordinary text, so nothing is left that a
    // second reading could change.
    EXPECT_EQ(TScheduleFile::ToBytes(again), saved) << "a second round changes nothing";
}

TEST_F(ScheduleFileTest, LoadingAppendsAndNoFileChangesNothing)
{
    TSchedule s(&clock);
    TScheduleFile sFile(dir.filePath(QStringLiteral("absent.xml")));
    // A missing file is no error: the call returns without throwing, leaves the schedule as it was
    // and creates nothing on disk.
    sFile.LoadFromFile(s);
    EXPECT_EQ(s.Regular().Events.Count(), 0);
    EXPECT_FALSE(QFile::exists(sFile.FileName()));

    WriteFile(path, "<Schedule><Events><Event TimeSeconds=\"9\"/></Events></Schedule>");
    sFile = TScheduleFile(path);
    s.SetAudioDevice(5); // no Settings: the schedule's device reaches the new events
    sFile.LoadFromFile(s);
    // Loading does not clear the schedule first, so the one event of the file is there twice. A
    // caller who wants a clean result must start from a new schedule.
    sFile.LoadFromFile(s);
    ASSERT_EQ(s.Regular().Events.Count(), 2);
    EXPECT_EQ(s.Regular().Events.Items(1)->AudioDevice, 5);
}

TEST_F(ScheduleFileTest, AnUnreadableFileIsKeptAsideAndSaid)
{
    // Bytes made by a formula, the same in each run. The first four come out as 00, DD, BB and 99:
    // 3 * 7919 is 23757, shifted right by three 2969, and its low byte is 99. DD BB is a valid
    // pair, but 99 cannot begin a UTF-8 sequence.
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) >> 3);
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *says;
    };
    const Case cases[] = {
        {"not well-formed", "<Schedule>\r\n  <Settings>\r\n  </Setings>\r\n</Schedule>\r\n", "(line 3)"},
        {"binary", noise, "not UTF-8"},
        {"invalid UTF-8 in a name", "<Schedule>\n<Events><Event Name=\"\xC3\x28\"/></Events></Schedule>", "(line 2)"},
        {"empty", "", "line 1"},
        {"no root element", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n", "line"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder for each case, so that exactly one file set aside can be expected below.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        WriteFile(path, c.bytes);
        TSchedule s(&clock);
        TScheduleFile sFile(path);
        // Stays empty if nothing is thrown, and the checks on its text then fail, so no separate
        // check for the exception is needed.
        QString message;
        try {
            sFile.LoadFromFile(s);
        } catch (const EFileError &e) {
            message = e.message().English();
        }
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.says))) << message.toStdString();
        // A document that breaks off halfway must not leave the events read so far in the
        // schedule.
        EXPECT_EQ(s.Regular().Events.Count(), 0);
        EXPECT_FALSE(QFile::exists(path)) << "moved out of the next save's way";
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("settings.unreadable-*.xml")});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(message.contains(aside[0])) << "the message says where it went";
        EXPECT_EQ(ReadFile(dir.filePath(aside[0])), c.bytes) << "kept byte for byte";
    }
}

// What is no settings.xml of ours is never moved, never replaced and never
// waited on: a pipe or a device in the file's place, and a file the program
// was only pointed at (--config notes.txt) that holds no schedule.
TEST_F(ScheduleFileTest, WhatIsNoScheduleOfOursIsLeftAloneAndNeverReplaced)
{
    // Each object gets a folder of its own, so the listings before and after show whatever is
    // moved or written beside it.
    const QString pipe = dir.filePath(QStringLiteral("pipe/settings.xml"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("pipe"))));
    // Opening a pipe for reading waits until someone writes to it. A loader that did not look at
    // the kind of file first would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString device = dir.filePath(QStringLiteral("device/settings.xml"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("device"))));
    // Reached through a link, and without an end: reading it to the last byte would never finish.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    // Plain text under a name that is not settings.xml. The test before this one shows the
    // contrast: there an unreadable settings.xml is moved aside.
    const QString notes = dir.filePath(QStringLiteral("notes/notes.txt"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("notes"))));
    WriteFile(notes, "Buy chalk.\n");
    const struct {
        QString path;
        const char *says;
    } cases[] = {
        {pipe, "it is a pipe, not a file"},
        {device, "it is a device, not a file"},
        {notes, "not a schedule Tavolin can read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.says);
        // QDir::System is needed for pipes and devices to be listed at all; without it the two
        // lists could agree while the object itself had gone.
        const QStringList before = QDir(QFileInfo(c.path).absolutePath()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        TSchedule s(&clock);
        TScheduleFile sFile(c.path);
        QString message;
        try {
            sFile.LoadFromFile(s);
        } catch (const EFileError &e) {
            message = e.message().English();
        }
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.says))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("will not save over it"))) << message.toStdString();
        EXPECT_TRUE(sFile.Unreadable());
        // Uses the same object that failed to load, because it is this object that remembers the
        // failure and refuses.
        EXPECT_THROW(sFile.SaveToFile(s), EFileError);
        EXPECT_EQ(QDir(QFileInfo(c.path).absolutePath()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before)
            << "nothing moved aside, nothing written beside it";
    }
    EXPECT_EQ(ReadFile(notes), "Buy chalk.\n");
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile()) << "still the pipe";
    EXPECT_TRUE(QFileInfo(device).isSymLink()) << "still the link";
}

TEST_F(ScheduleFileTest, HostileDocumentsNeitherCrashNorHang)
{
    // Each level repeats the one before ten times: a is 10 characters, b 100, c 1000, d 10000, and
    // the name would hold 100000 if the entities were expanded.
    const QByteArray laughs =
        "<!DOCTYPE S [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
        "<Schedule><Events><Event Name=\"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"/></Events></Schedule>";
    const QByteArray external =
        "<!DOCTYPE S [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Schedule><Events><Event Name=\"&x;\"/></Events></Schedule>";
    // Nesting 200000 levels deep, which would use up the stack of a reader that calls itself for
    // each level.
    const QByteArray deep = QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000);
    const QByteArray huge = "<Schedule><Events><Event Name=\"" + QByteArray(20 * 1024 * 1024, 'n') + "\"/></Events></Schedule>";
    for (const QByteArray &doc : {laughs, external, deep, huge}) {
        TSchedule s(&clock);
        // Two outcomes are accepted: a refusal by EFileError, or a load whose names show no
        // expansion. Any other exception ends the test as a failure.
        try {
            TScheduleFile::LoadFromBytes(s, doc, path);
        } catch (const EFileError &) {
            continue; // refused with a message: fine
        }
        for (int i = 0; i < s.Regular().Events.Count(); ++i) {
            EXPECT_FALSE(s.Regular().Events.Items(i)->Name().contains(QStringLiteral("aaaaaaaaaaaaaaaaaaaa"))) << "no entity expanded";
            EXPECT_FALSE(s.Regular().Events.Items(i)->Name().contains(QStringLiteral("root:"))) << "no file pulled in";
        }
    }
}

TEST_F(ScheduleFileTest, AFailedSaveSaysWhyAndLeavesTheOldFile)
{
    WriteFile(path, golden());
    TSchedule s(&clock);
    TScheduleFile sFile(path);

    // A folder we may not write to. Root may write anywhere, so as root the
    // test takes a plain user's rights for the save.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    // The effective user is changed, not the real one, which is what allows the switch back to
    // root afterwards.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    QString message;
    try {
        sFile.SaveToFile(s);
    } catch (const EFileError &e) {
        message = e.message().English();
    }
    // Root's rights come back before the folder's mode is restored, since the plain user does not
    // own the folder and may not change it. Both must be done before the checks below look into
    // it.
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("unchanged"))) << message.toStdString();
    EXPECT_EQ(ReadFile(path), golden());
    // Hidden files are counted as well, so a temporary file left under a dotted name would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "nothing left behind";

    // Saving does not create a missing parent folder; it reports the failure instead.
    EXPECT_THROW(TScheduleFile(dir.filePath(QStringLiteral("gone/settings.xml"))).SaveToFile(s), EFileError);
}

// A save never replaces a change someone else made after the file was read,
// up to the moment the save replaces it (their file renamed over it from
// inside the save): the window keeps theirs aside and writes its own; the
// service refuses and leaves theirs. A file that came where there was none
// counts too; one removed meanwhile is written afresh.
TEST_F(ScheduleFileTest, ASaveNeverReplacesAChangeMadeWhileItSaves)
{
    const QByteArray theirs = "<Schedule><Events><Event TimeSeconds=\"60\" Name=\"Theirs\"/></Events></Schedule>";
    struct Case {
        const char *what;
        bool there;          // a file to read first
        // KeepAside is the window's way and Refuse the service's, as the names of the cases say.
        TIfChanged ifChanged;
        int meanwhile;       // 0 nothing, 1 theirs renamed over it inside the save, 2 removed
    } cases[] = {
        {"unchanged", true, TIfChanged::Refuse, 0},
        {"the window meets a change", true, TIfChanged::KeepAside, 1},
        {"the service meets a change", true, TIfChanged::Refuse, 1},
        {"the window meets a file that came", false, TIfChanged::KeepAside, 1},
        {"the service meets a file that came", false, TIfChanged::Refuse, 1},
        {"removed meanwhile", true, TIfChanged::Refuse, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Files set aside in an earlier case would upset the file counts below.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        if (c.there)
            WriteFile(path, golden());
        TSchedule s(&clock);
        TScheduleFile sFile(path);
        sFile.SetIfChanged(c.ifChanged);
        // The same object loads and saves, since the change is judged against what it found at
        // loading. In the cases without a file this load finds nothing and does not throw, and a
        // file appearing later still counts as a change.
        sFile.LoadFromFile(s);
        s.Regular().Events.Add(std::make_unique<TEvent>()).SetName(QStringLiteral("Mine"));
        // The hook runs inside SaveToFile(), after the new contents are ready and before they
        // replace the old file, the last moment at which another program can step in. It captures
        // this round's variables by reference.
        SetBeforeReplaceHook([&](const QString &) {
            if (c.meanwhile == 1) {
                WriteFile(path + QStringLiteral(".new"), theirs);
                // Renaming puts a different file in place in one step, as a program that saves
                // with care does, rather than altering the one that was read.
                ASSERT_EQ(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                                   QFile::encodeName(path).constData()),
                          0);
            } else if (c.meanwhile == 2) {
                QFile::remove(path);
            }
        });
        bool refused = false;
        try {
            sFile.SaveToFile(s);
        } catch (const EFileChanged &e) {
            refused = true;
            EXPECT_TRUE(e.message().English().contains(QStringLiteral("another program changed it"))) << e.message();
        }
        // The hook outlives the save and refers to variables of this round, so it is cleared
        // before they go and before another save could run it.
        SetBeforeReplaceHook({});
        const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        if (c.meanwhile == 1 && c.ifChanged == TIfChanged::Refuse) {
            EXPECT_TRUE(refused);
            EXPECT_EQ(ReadFile(path), theirs) << "theirs stays";
            EXPECT_EQ(files, QStringList{QStringLiteral("settings.xml")}) << "nothing left behind";
        } else {
            // Covers the unchanged file, the removed one and the window's cases. A removed file is
            // no conflict even under Refuse, as there is nothing of anyone's to lose.
            EXPECT_FALSE(refused);
            EXPECT_TRUE(ReadFile(path).contains("Name=\"Mine\""));
            if (c.meanwhile == 1) {
                ASSERT_EQ(files.size(), 2) << files.join(u' ').toStdString();
                // value(0) gives an empty string when no name matches, so a missing file fails the
                // comparison instead of reading past the list.
                EXPECT_EQ(sFile.KeptAside(), dir.filePath(files.filter(QStringLiteral(".changed-")).value(0)));
                EXPECT_EQ(ReadFile(sFile.KeptAside()), theirs) << "theirs is kept aside";
            } else {
                EXPECT_EQ(files, QStringList{QStringLiteral("settings.xml")});
                EXPECT_EQ(sFile.KeptAside(), QString());
            }
        }
    }
}

// A schedule whose file would be larger than the file may be read back at
// (names full of "&", each written "&amp;") is not written: the next start
// would find no schedule at all.
TEST_F(ScheduleFileTest, AFileTooLargeToReadBackIsNeverWritten)
{
    WriteFile(path, golden());
    TSchedule s(&clock);
    const QString path4k(4096, u'&');
    // Each "&" takes 5 bytes when written, so one path takes 5 * 4096 = 20480, and the added 1
    // carries the total over the limit whatever the division drops. With a limit of 67108864 bytes
    // this gives 3277 events and 67112960 bytes for the paths alone.
    const qsizetype events = TScheduleFile::kMaxFileSize / (5 * path4k.size()) + 1;
    for (qsizetype i = 0; i < events; ++i) {
        auto e = std::make_unique<TEvent>();
        // The remainder keeps the time within a day, 0 to 86399, however many events the limit
        // calls for.
        e->TimeSeconds = uint32_t(i % 86400);
        e->AudioFile = path4k;
        s.Regular().Events.Add(std::move(e));
    }
    QString message;
    try {
        TScheduleFile(path).SaveToFile(s);
    } catch (const EFileTooLarge &e) {
        message = e.message().English();
    }
    EXPECT_TRUE(message.contains(QStringLiteral("more than 64 MB"))) << message.toStdString();
    // The refusal comes before the old file is touched.
    EXPECT_EQ(ReadFile(path), golden());

    // Shrinks the very same schedule to a single event, to show that the refusal depends on the
    // size alone and leaves no lasting state behind.
    while (s.Regular().Events.Count() > 1)
        s.Regular().Events.Delete(0);
    EXPECT_NO_THROW(TScheduleFile(path).SaveToFile(s)) << "a schedule of a size that can be read is saved again";
}

TEST_F(ScheduleFileTest, ASaveCutShortLeavesTheOldFileWhole)
{
    WriteFile(path, golden());
    TSchedule s(&clock);
    TScheduleFile sFile(path);
    // The process dies once the new file is complete, before it replaces the
    // old one: the worst moment for a save that writes in place.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, so the hook set inside it does not remain in this
    // one. The empty pattern accepts whatever the child prints as it dies.
    EXPECT_DEATH(
        {
            SetBeforeReplaceHook([](const QString &) { std::abort(); });
            sFile.SaveToFile(s);
        },
        "");
    EXPECT_EQ(ReadFile(path), golden());
}

// A new settings.xml is made as the user's umask says; one that is there
// keeps its permissions.
TEST_F(ScheduleFileTest, ANewFileFollowsTheUmaskAndAnOldOneKeepsItsPermissions)
{
    TSchedule s(&clock);
    // The umask belongs to the whole process, so the old value is kept and put back before the
    // test goes on.
    const mode_t saved = ::umask(077);
    TScheduleFile(path).SaveToFile(s);
    ::umask(022);
    // A second name is needed, because a file that already exists keeps its mode and would not
    // show the new umask.
    const QString other = dir.filePath(QStringLiteral("other.xml"));
    TScheduleFile(other).SaveToFile(s);
    ::umask(saved);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // New files start from 0666 less the umask: 0666 without 077 is 0600, and without 022 it is
    // 0644.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // A mode set by hand has to come through the save, although the save puts a newly written file
    // in the old one's place.
    ASSERT_EQ(::chmod(QFile::encodeName(other).constData(), 0640), 0);
    TScheduleFile(other).SaveToFile(s);
    ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "kept";
}

TEST_F(ScheduleFileTest, SavingThroughALinkReplacesItsTarget)
{
    const QString target = dir.filePath(QStringLiteral("real.xml"));
    WriteFile(target, "old");
    // The link is made at the fixture's path and points to the target, so the save is given the
    // link's name.
    ASSERT_TRUE(QFile::link(target, path));
    TSchedule s(&clock);
    TScheduleFile sFile(path);
    sFile.SaveToFile(s);
    // Renaming the new file over the given path would have replaced the link itself and left the
    // target with its old text.
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadFile(target), TScheduleFile::ToBytes(s));
}

TEST_F(ScheduleFileTest, TheSettingsFolderIsMadeUnderTheUsersConfigFolder)
{
    // qgetenv() gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing. The restoring below relies on that difference to leave the environment as it
    // was.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    // Both answers the path and creates the folder: not even the "config" part of it exists before
    // this call. The environment is put back before the checks, so a failing check cannot leave it
    // changed.
    const QString folder = SettingsPath();
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_EQ(folder, dir.filePath(QStringLiteral("config/Kestrane/Tavolin/")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

} // namespace
