// Timetables and the calendar: which timetable a date rings, the ticker
// across midnight from one to another, the file that keeps them, and the
// core's commands that change them.

#include "core/core.h"
#include "fixtures.h"
#include "audio/recording_backend.h"
#include "engine/schedule_file.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

const QDate kMonday(2027, 6, 14);

QDateTime at(QDate day, int h, int m, int s, int ms = 0)
{
    return QDateTime(day, QTime(h, m, s, ms));
}

class TimetablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the times in the texts
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // An event of `t` at `seconds`, every day, playing `name` (an existing file).
    TEvent *add(TTimetable &t, uint32_t seconds, const QString &name)
    {
        auto e = std::make_unique<TEvent>();
        e->TimeSeconds = seconds;
        e->Mon = e->Tue = e->Wed = e->Thu = e->Fri = e->Sat = e->Sun = true;
        e->AudioFile = testsupport::WriteBytes(dir.path(), name, {});
        e->SetName(name);
        return &t.Events.Add(std::move(e));
    }
    static TCalendarEntry entry(const char *from, const char *to, const char *timetable = nullptr,
                                const char *name = "")
    {
        TStoredAttributes attributes{{"From", QString::fromLatin1(from)}, {"To", QString::fromLatin1(to)},
                                     {"Name", QString::fromLatin1(name)}};
        if (timetable)
            attributes.emplace_back("Timetable", QString::fromLatin1(timetable));
        return CalendarEntryFromAttributes(attributes, timetable != nullptr);
    }
    std::vector<std::string> opened() const { return audio.openedFiles(); }

    RecordingAudioBackend audio;
    QTemporaryDir dir;
    ManualClock clock{at(kMonday, 9, 0, 0)};
    InPlaceOpener opener;
};

// Which timetable a date rings: a day off over everything, the later start
// of two special days, each range's ends, and an entry whose timetable does
// not exist counting for nothing.
TEST_F(TimetablesTest, EachDateRingsTheTimetableItsCalendarGivesIt)
{
    TSchedule s(&clock, &opener);
    s.Timetables.Add(QStringLiteral("Exam day"));
    s.Timetables.Add(QStringLiteral("Half day"));
    s.Calendar.Items = {
        entry("2027-06-14", "2027-06-18", "Exam day", "Finals week"),
        entry("2027-06-16", "2027-06-16", "Half day", "Sports day"), // inside the week: starts later
        entry("2027-06-17", "2027-06-17"),                           // a day off inside it too
        entry("2027-06-21", "2027-06-21", "Gone", "Typo"),           // no such timetable
        entry("2027-06-22", "2027-06-25", "half DAY"),               // names match whatever their case
        entry("2027-06-23", "2027-06-23", "Exam day"),               // starts later than the range: wins
        entry("2027-06-28", "2027-06-27", "Exam day"),               // ends before it starts
    };
    const struct {
        const char *date;
        const char *rings; // nullptr: nothing, a day off
    } cases[] = {
        {"2027-06-13", "Regular"},  {"2027-06-14", "Exam day"}, {"2027-06-15", "Exam day"},
        {"2027-06-16", "Half day"}, {"2027-06-17", nullptr},    {"2027-06-18", "Exam day"},
        {"2027-06-19", "Regular"},  {"2027-06-21", "Regular"},  {"2027-06-22", "Half day"},
        {"2027-06-23", "Exam day"}, {"2027-06-25", "Half day"}, {"2027-06-28", "Regular"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date);
        const TTimetable *t = s.TimetableOn(QDate::fromString(QString::fromLatin1(c.date), Qt::ISODate));
        EXPECT_EQ(t ? t->Name : QString(), QString::fromLatin1(c.rings));
    }
    EXPECT_EQ(s.Calendar.Problem(s.Calendar.Items[3], s.Timetables).English(), QStringLiteral("there is no timetable \"Gone\""));
    EXPECT_EQ(s.Calendar.Problem(s.Calendar.Items[6], s.Timetables).English(), QStringLiteral("it ends before it starts"));
    EXPECT_EQ(s.Calendar.Problem(s.Calendar.Items[0], s.Timetables), TMessage());
}

// A Regular evening, then an exam morning: the bell at 23:59:59 is
// Regular's, the one at 00:00:00 the exam day's, each opened ahead across
// midnight from its own timetable; the next bell and the outcome follow the
// date.
TEST_F(TimetablesTest, MidnightChangesTheTimetableWithTheDate)
{
    TSchedule s(&clock, &opener);
    s.Ticker.SetEnabled(false); // ticked by hand
    TTimetable &exam = s.Timetables.Add(QStringLiteral("Exam day"));
    TEvent *evening = add(s.Regular(), 86399, QStringLiteral("evening.wav"));
    TEvent *regularMidnight = add(s.Regular(), 0, QStringLiteral("regular-midnight.wav"));
    TEvent *examEvening = add(exam, 86399, QStringLiteral("exam-evening.wav"));
    TEvent *examMidnight = add(exam, 0, QStringLiteral("exam-midnight.wav"));
    s.Calendar.Items = {entry("2027-06-15", "2027-06-15", "Exam day")};
    std::vector<std::pair<QString, QString>> outcomes; // event, timetable
    s.Ticker.OnBellOutcome = [&](const TEvent &e, const TTimetable &t, TBellOutcome, const QDateTime &,
                                 const TMessage &) { outcomes.emplace_back(e.Name(), t.Name); };

    clock.set(at(kMonday, 23, 59, 50));
    TNextBell next = s.Ticker.NextBell(clock.now());
    ASSERT_NE(next.Event, nullptr);
    EXPECT_EQ(next.Event, evening);
    for (int tick = 0; tick < 24; ++tick) { // 23:59:50.2 to 00:00:01.7
        clock.set(at(kMonday, 23, 59, 50, 200).addMSecs(500 * tick));
        s.Ticker.TickerTimer();
        if (tick == 12) { // 23:59:56.2: both opened ahead, each from its date's timetable
            EXPECT_EQ(opened(), (std::vector<std::string>{"evening.wav", "exam-midnight.wav"}));
            EXPECT_FALSE(regularMidnight->Prepared()) << "Tuesday's midnight is the exam day's";
            EXPECT_FALSE(examEvening->Prepared()) << "Monday is Regular";
        }
    }
    EXPECT_EQ(outcomes, (std::vector<std::pair<QString, QString>>{
                            {QStringLiteral("evening.wav"), QStringLiteral("Regular")},
                            {QStringLiteral("exam-midnight.wav"), QStringLiteral("Exam day")}}));
    EXPECT_EQ(evening->Status(), csPlaying);
    EXPECT_EQ(examMidnight->Status(), csPlaying);
    EXPECT_EQ(regularMidnight->Status(), csStopped);

    // From the exam day, the next bell is its own evening's; the Wednesday
    // after is Regular again.
    next = s.Ticker.NextBell(at(kMonday.addDays(1), 12, 0, 0));
    EXPECT_EQ(next.Event, examEvening);
    EXPECT_EQ(next.Timetable, &exam);
    next = s.Ticker.NextBell(at(kMonday.addDays(1), 23, 59, 59, 500));
    EXPECT_EQ(next.Event, regularMidnight);
    EXPECT_EQ(next.When, at(kMonday.addDays(2), 0, 0, 0));
}

// Seconds skipped across midnight are caught up from the timetable of the
// date they belong to.
TEST_F(TimetablesTest, SkippedSecondsRingTheirOwnDatesTimetable)
{
    TSchedule s(&clock, &opener);
    s.Ticker.SetEnabled(false);
    TTimetable &exam = s.Timetables.Add(QStringLiteral("Exam day"));
    add(s.Regular(), 86390, QStringLiteral("regular-late.wav"));
    add(exam, 86390, QStringLiteral("exam-late.wav"));
    add(s.Regular(), 5, QStringLiteral("regular-early.wav"));
    add(exam, 5, QStringLiteral("exam-early.wav"));
    s.Calendar.Items = {entry("2027-06-14", "2027-06-14", "Exam day")}; // Monday is the exam day
    clock.set(at(kMonday, 23, 59, 40, 200));
    s.Ticker.TickerTimer();
    clock.set(at(kMonday.addDays(1), 0, 0, 20, 200)); // 40 s later, past midnight
    s.Ticker.TickerTimer();
    std::vector<std::string> rang = opened();
    std::sort(rang.begin(), rang.end());
    EXPECT_EQ(rang, (std::vector<std::string>{"exam-late.wav", "regular-early.wav"}));
}

// A file with timetables and special days reads and writes byte for byte,
// unreadable entries and all; one without them stays as it was.
TEST_F(TimetablesTest, TimetablesAndSpecialDaysSurviveTheFileByteForByte)
{
    const QByteArray withTimetables =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<Schedule>\r\n"
        "  <Settings>\r\n"
        "    <Window Top=\"0\" Left=\"0\" Height=\"300\" Width=\"700\" />\r\n"
        "    <AudioDevice>0</AudioDevice>\r\n"
        "    <MinimiseToTray>0</MinimiseToTray>\r\n"
        "    <StartMinimised>0</StartMinimised>\r\n"
        "    <Defaults TimeSeconds=\"0\" Name=\"\" Mon=\"0\" Tue=\"0\" Wed=\"0\" Thu=\"0\" Fri=\"0\" Sat=\"0\" Sun=\"0\" AudioFile=\"\" />\r\n"
        "  </Settings>\r\n"
        "  <Events>\r\n"
        "    <Event TimeSeconds=\"28800\" Name=\"First bell\" Mon=\"-1\" Tue=\"-1\" Wed=\"-1\" Thu=\"-1\" Fri=\"-1\" Sat=\"0\" Sun=\"0\" AudioFile=\"/srv/bell.wav\" />\r\n"
        "  </Events>\r\n"
        "  <DaysOff>\r\n"
        "    <DayOff From=\"2027-06-17\" To=\"2027-06-17\" Name=\"Staff day\" />\r\n"
        "  </DaysOff>\r\n"
        "  <Timetables>\r\n"
        "    <Timetable Name=\"Exam day\">\r\n"
        "      <Event TimeSeconds=\"32400\" Name=\"Exam starts\" Mon=\"-1\" Tue=\"-1\" Wed=\"-1\" Thu=\"-1\" Fri=\"-1\" Sat=\"0\" Sun=\"0\" AudioFile=\"/srv/exam.wav\" />\r\n"
        "      <Event TimeSeconds=\"9:00\" Name=\"Kept as written\" Mon=\"-1\" Tue=\"-1\" Wed=\"-1\" Thu=\"-1\" Fri=\"-1\" Sat=\"0\" Sun=\"0\" AudioFile=\"/srv/exam.wav\" />\r\n"
        "    </Timetable>\r\n"
        "    <Timetable Name=\"Empty\" />\r\n"
        "    <Timetable Name=\"exam DAY\" />\r\n"
        "  </Timetables>\r\n"
        "  <SpecialDays>\r\n"
        "    <SpecialDay From=\"2027-06-14\" To=\"2027-06-18\" Timetable=\"Exam day\" Name=\"Finals week\" />\r\n"
        "    <SpecialDay From=\"2027-06-31\" Timetable=\"Exam day\" Name=\"No such date\" />\r\n"
        "    <SpecialDay From=\"2027-07-01\" Timetable=\"Gone\" Name=\"No such timetable\" Note=\"kept\" />\r\n"
        "  </SpecialDays>\r\n"
        "</Schedule>\r\n";
    TSchedule s(&clock, &opener);
    TScheduleFile::LoadFromBytes(s, withTimetables, QStringLiteral("test"));
    EXPECT_EQ(TScheduleFile::ToBytes(s), withTimetables);
    ASSERT_EQ(s.Timetables.Count(), 4);
    EXPECT_EQ(s.Timetables.At(1).Events.Count(), 2);
    EXPECT_EQ(s.Timetables.At(1).Events.Items(1)->TimeSeconds, kNoTimeOfDay) << "a time that cannot be read never rings";
    EXPECT_FALSE(s.Timetables.At(3).Error.IsEmpty()) << "a second timetable of the same name is not used";
    EXPECT_EQ(s.Timetables.Find(QStringLiteral("Exam Day")), &s.Timetables.At(1));
    EXPECT_EQ(s.Calendar.Items.size(), 4u);
    EXPECT_EQ(s.TimetableOn(QDate(2027, 7, 1)), &s.Regular()) << "a special day without its timetable keeps Regular";

    // Without timetables, nothing about them is written.
    const QByteArray plain = TScheduleFile::ToBytes(TSchedule(&clock, &opener));
    EXPECT_FALSE(plain.contains("Timetables"));
    EXPECT_FALSE(plain.contains("SpecialDays"));
    // Special days alone go after the events, where DaysOff would be.
    TSchedule special(&clock, &opener);
    special.Timetables.Add(QStringLiteral("Late start"));
    special.Calendar.Items = {entry("2027-01-11", "2027-01-11", "Late start", "Snow")};
    special.Calendar.Items[0].Stored.clear(); // as the window makes it
    EXPECT_TRUE(TScheduleFile::ToBytes(special).endsWith(
        "  <Events />\r\n  <Timetables>\r\n    <Timetable Name=\"Late start\" />\r\n  </Timetables>\r\n"
        "  <SpecialDays>\r\n    <SpecialDay From=\"2027-01-11\" To=\"2027-01-11\" Timetable=\"Late start\" Name=\"Snow\" />\r\n"
        "  </SpecialDays>\r\n</Schedule>\r\n"))
        << TScheduleFile::ToBytes(special).toStdString();
}

class CoreTest : public TimetablesTest {
protected:
    void SetUp() override
    {
        TimetablesTest::SetUp();
        core = std::make_unique<TCore>(dir.filePath(QStringLiteral("settings.xml")), &clock, &opener,
                                       dir.filePath(QStringLiteral("history.log")));
        core->SetPaused(true);
    }
    // The tests fill the schedule as a file would and run its ticks by hand.
    TSchedule &s() { return const_cast<TSchedule &>(core->Schedule()); }
    QByteArray saved() const { return ReadFile(dir.filePath(QStringLiteral("settings.xml"))); }

    std::unique_ptr<TCore> core;
};

// New as a copy, then Shift Times for a late start: every event moves, or
// none when one would leave its day, and the refusal names it.
TEST_F(CoreTest, ACopiedTimetableShiftsWholeOrNotAtAll)
{
    add(s().Regular(), 8 * 3600, QStringLiteral("first.wav"));
    add(s().Regular(), 22 * 3600 + 30 * 60, QStringLiteral("last.wav"));
    const TTimetable *late = nullptr;
    ASSERT_EQ(core->NewTimetable(QStringLiteral("Late start"), &s().Regular(), &late), TMessage());
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(core->NewTimetable(QStringLiteral("late START"), nullptr),
              TMessage(Text::TimetableExists, {QStringLiteral("Late start")}));
    EXPECT_EQ(core->NewTimetable(QStringLiteral("  "), nullptr), TMessage(Text::TimetableNeedsName));
    ASSERT_EQ(late->Events.Count(), 2);
    EXPECT_NE(late->Events.Items(0)->UID(), s().Regular().Events.Items(0)->UID()) << "copies are events of their own";
    EXPECT_TRUE(saved().contains("<Timetable Name=\"Late start\">")) << "saved at once";

    EXPECT_EQ(core->ShiftTimes(*late, 120).English(),
              QStringLiteral("\"last.wav\" at 10:30:00 PM would move past midnight. Nothing was moved."));
    EXPECT_EQ(late->Events.Items(0)->TimeSeconds, 8u * 3600) << "nothing moved";
    EXPECT_FALSE(core->ShiftTimes(*late, 90).IsEmpty()) << "midnight itself is the next day";
    ASSERT_EQ(core->ShiftTimes(*late, 89), TMessage());
    EXPECT_EQ(late->Events.Items(0)->TimeSeconds, 9u * 3600 + 29 * 60);
    EXPECT_EQ(late->Events.Items(1)->TimeSeconds, 23u * 3600 + 59 * 60);
    EXPECT_EQ(s().Regular().Events.Items(0)->TimeSeconds, 8u * 3600) << "the original stays";
    EXPECT_EQ(core->ShiftTimes(s().Regular(), -481).English(),
              QStringLiteral("\"first.wav\" at 8:00:00 AM would move before midnight. Nothing was moved."));

    core->SetPaused(false);
    EXPECT_EQ(core->ShiftTimes(*late, 1), TMessage(Text::PauseFirst));
}

// A timetable that a date uses cannot be deleted, and the refusal names the
// dates; renamed, the dates follow it; Regular stays whatever is asked.
// The network outputs change whole or not at all: one that cannot be sent
// to, or a second of one name, is refused with why and changes nothing.
TEST_F(CoreTest, NetworkOutputsChangeOnlyWhenEveryOneCanBeSentTo)
{
    auto output = [](const char *name, const char *address) {
        TNetworkOutput o;
        o.Set("Name", QString::fromUtf8(name));
        o.Set("Address", QString::fromUtf8(address));
        o.Set("Port", QStringLiteral("50000"));
        o.Set("Interface", QStringLiteral("127.0.0.1"));
        return o;
    };
    const QList<TNetworkOutput> good = {output("Building B", "239.255.0.1"), output("Gym", "239.255.0.2")};
    ASSERT_EQ(core->SetNetworkOutputs(good), TMessage());
    EXPECT_TRUE(saved().contains("<Multicast Name=\"Building B\" Address=\"239.255.0.1\" Port=\"50000\" "
                                 "Interface=\"127.0.0.1\" />"))
        << saved().toStdString();
    const QByteArray before = saved();
    const QList<TNetworkOutput> refused[] = {
        {output("Building B", "239.255.0.1"), output("gym", "239.255.0.3"), output("Gym", "239.255.0.4")},
        {output("Building B", "10.0.0.1")},
        {output("", "239.255.0.1")},
    };
    for (const QList<TNetworkOutput> &r : refused) {
        const TMessage why = core->SetNetworkOutputs(r);
        EXPECT_FALSE(why.IsEmpty());
        EXPECT_EQ(s().NetworkOutputs, good) << why;
    }
    EXPECT_EQ(core->SetNetworkOutputs({output("Building B", "10.0.0.1")}).English(),
              QStringLiteral("Building B: 10.0.0.1 is not a multicast address (224.0.0.0 to 239.255.255.255)"));
    EXPECT_EQ(saved(), before);
}

TEST_F(CoreTest, DatesKeepTheirTimetable)
{
    const TTimetable *exam = nullptr;
    ASSERT_EQ(core->NewTimetable(QStringLiteral("Exam day"), nullptr, &exam), TMessage());
    TCalendarEntry finals;
    finals.SpecialDay = true;
    finals.From = QDate(2027, 6, 14);
    finals.To = QDate(2027, 6, 18);
    finals.Timetable = QStringLiteral("Exam day");
    finals.Name = QStringLiteral("Finals week");
    ASSERT_EQ(core->AddCalendarEntries({finals}), TMessage());
    TCalendarEntry missing = finals;
    missing.Timetable = QStringLiteral("Nope");
    EXPECT_EQ(core->AddCalendarEntries({missing}).English(),
              QStringLiteral("The calendar entry cannot be added: there is no timetable \"Nope\"."));

    const TMessage refused = core->DeleteTimetable(*exam);
    EXPECT_TRUE(refused.English().startsWith(QStringLiteral("The timetable \"Exam day\" is used by Finals week ("))) << refused;
    EXPECT_EQ(s().Timetables.Count(), 2);

    ASSERT_EQ(core->RenameTimetable(*exam, QStringLiteral("Finals")), TMessage());
    EXPECT_EQ(s().Calendar.Items[0].Timetable, QStringLiteral("Finals"));
    EXPECT_EQ(s().TimetableOn(QDate(2027, 6, 15)), exam);
    EXPECT_TRUE(saved().contains("Timetable=\"Finals\" Name=\"Finals week\"")) << saved().toStdString();

    EXPECT_FALSE(core->RenameTimetable(s().Regular(), QStringLiteral("Normal")).IsEmpty());
    EXPECT_FALSE(core->DeleteTimetable(s().Regular()).IsEmpty());

    ASSERT_EQ(core->DeleteCalendarEntry(0), TMessage());
    ASSERT_EQ(core->DeleteTimetable(*exam), TMessage());
    EXPECT_EQ(s().Timetables.Count(), 1);
    EXPECT_FALSE(saved().contains("Timetables"));
}

// The history names each bell's timetable, and the next-bell line says when
// today is not Regular.
TEST_F(CoreTest, TheHistoryAndTheNextBellLineNameTheTimetable)
{
    const TTimetable *exam = nullptr;
    ASSERT_EQ(core->NewTimetable(QStringLiteral("Exam day"), nullptr, &exam), TMessage());
    add(s().Timetables.At(s().Timetables.IndexOf(*exam)), 9 * 3600 + 5, QStringLiteral("exam.wav"));
    TCalendarEntry today;
    today.SpecialDay = true;
    today.From = today.To = kMonday;
    today.Timetable = QStringLiteral("Exam day");
    ASSERT_EQ(core->AddCalendarEntries({today}), TMessage());
    core->SetPaused(false);
    EXPECT_EQ(core->NextBellLine(), QStringLiteral("Today: Exam day timetable. Next: exam.wav at 9:00:05 AM, in 5 s"));
    QSignalSpy outcomes(core.get(), &TCore::BellOutcome);
    clock.set(at(kMonday, 9, 0, 5, 2));
    s().Ticker.TickerTimer();
    ASSERT_EQ(outcomes.size(), 1);
    const QList<THistoryEntry> history = core->History().Read();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].Timetable, QStringLiteral("Exam day"));
    EXPECT_EQ(history[0].Outcome, TBellOutcome::Rang);
}

// A schedule read again (the service's reload) keeps the events it has
// unchanged: the bell armed for its second rings on the stream armed, one
// that plays goes on, and a moment rung stays rung when the clock goes back.
// A changed event is a new one.
TEST_F(CoreTest, AReloadKeepsWhatPlaysAndWhatIsArmed)
{
    const QString bell = testsupport::WriteBytes(dir.path(), QStringLiteral("bell.wav"), {});
    const QString other = testsupport::WriteBytes(dir.path(), QStringLiteral("other.wav"), {});
    auto schedule = [&](const QString &name, const QString &file, bool more) {
        std::unique_ptr<TSchedule> s = core->NewSchedule();
        const QString event = QStringLiteral("<Event TimeSeconds=\"32405\" Name=\"%1\" AudioFile=\"%2\"/>");
        QString xml = QStringLiteral("<Schedule><Events>") + event.arg(name, file);
        if (more)
            xml += event.arg(QStringLiteral("Unrelated"), other).replace(QStringLiteral("32405"), QStringLiteral("36000"));
        TScheduleFile::LoadFromBytes(*s, (xml + QStringLiteral("</Events></Schedule>")).toUtf8(), QStringLiteral("test"));
        s->Ticker.SetEnabled(false);
        return s;
    };
    QSignalSpy outcomes(core.get(), &TCore::BellOutcome);
    core->Replace(schedule(QStringLiteral("Break"), bell, false));
    auto tickAt = [&](QTime t) {
        clock.set(at(kMonday, t.hour(), t.minute(), t.second(), t.msec()));
        s().Ticker.TickerTimer();
    };
    tickAt(QTime(9, 0, 4, 550)); // armed for 09:00:05
    ASSERT_EQ(opened().size(), 1u);
    const uint32_t armed = audio.lastHandle();
    auto freed = [&](uint32_t h) {
        const auto calls = audio.calls();
        return std::count(calls.begin(), calls.end(), "BASS_StreamFree(" + std::to_string(h) + ")") > 0;
    };

    core->Replace(schedule(QStringLiteral("Break, renamed"), bell, true));
    EXPECT_FALSE(freed(armed)) << "kept armed";
    tickAt(QTime(9, 0, 5, 2));
    EXPECT_EQ(opened().size(), 1u) << "rings on the stream armed before the reload";
    const TEvent &e = *s().Regular().Events.Items(0);
    EXPECT_EQ(e.Name(), QStringLiteral("Break, renamed"));
    EXPECT_EQ(e.Stream(), armed);
    EXPECT_EQ(e.Status(), csPlaying);

    core->Replace(schedule(QStringLiteral("Break"), bell, true));
    const auto calls = audio.calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "BASS_ChannelStop(" + std::to_string(armed) + ")"), 0)
        << "what plays goes on";
    EXPECT_EQ(s().Regular().Events.Items(0)->Status(), csPlaying);
    tickAt(QTime(9, 0, 5, 502));
    tickAt(QTime(9, 0, 4, 900)); // the clock set back
    tickAt(QTime(9, 0, 5, 100));
    EXPECT_EQ(outcomes.size(), 1) << "rung once";

    core->Replace(schedule(QStringLiteral("Break"), other, true));
    EXPECT_TRUE(freed(armed)) << "a changed event is a new one";
}

// Around a bell, a reload changes only what it must. A file that names no
// output plays where the running schedule found its output, so its bells are
// the same bells: the one armed rings on its stream, once. A reload in the
// second a bell rang does not ring it again, even where the bell changed; a
// renamed timetable keeps its events; a pause holds until Run.
TEST_F(CoreTest, AReloadAroundABellRingsItOnceOnItsStream)
{
    audio.devices = {{"Hall"}, {"Yard"}};
    core->StartOutputs();
    core->SetPaused(false);
    const QString bell = testsupport::WriteBytes(dir.path(), QStringLiteral("bell.wav"), {});
    auto schedule = [&](int unrelatedVolume, int bellVolume, const char *timetable) {
        std::unique_ptr<TSchedule> next = core->NewSchedule();
        const QString xml = QStringLiteral(
            "<Schedule><Events><Event TimeSeconds=\"32405\" Name=\"Break\" AudioFile=\"%1\" Volume=\"%2\"/>"
            "<Event TimeSeconds=\"36000\" Name=\"Unrelated\" AudioFile=\"%1\" Volume=\"%3\"/></Events>"
            "<Timetables><Timetable Name=\"%4\"><Event TimeSeconds=\"40000\" Name=\"Late\" AudioFile=\"%1\"/>"
            "</Timetable></Timetables></Schedule>")
                                .arg(bell)
                                .arg(bellVolume)
                                .arg(unrelatedVolume)
                                .arg(QLatin1String(timetable));
        TScheduleFile::LoadFromBytes(*next, xml.toUtf8(), QStringLiteral("test"));
        return next;
    };
    auto tickAt = [&](QTime t) {
        clock.set(at(kMonday, t.hour(), t.minute(), t.second(), t.msec()));
        s().Ticker.TickerTimer();
    };
    auto freed = [&](uint32_t h) {
        const auto calls = audio.calls();
        return std::count(calls.begin(), calls.end(), "BASS_StreamFree(" + std::to_string(h) + ")") > 0;
    };
    QSignalSpy outcomes(core.get(), &TCore::BellOutcome);
    core->Replace(schedule(100, 100, "Late start"));
    ASSERT_EQ(s().AudioDeviceName(), QStringLiteral("Hall")) << "the file names none: the first output";
    const int32_t late = s().Timetables.At(1).Events.Items(0)->UID();

    tickAt(QTime(9, 0, 4, 550));
    ASSERT_EQ(opened().size(), 1u);
    const uint32_t armed = audio.lastHandle();
    clock.set(at(kMonday, 9, 0, 4, 600));
    core->Replace(schedule(60, 100, "Late start, renamed"));
    EXPECT_FALSE(freed(armed)) << "an unrelated change keeps the bell armed";
    EXPECT_EQ(s().Timetables.At(1).Events.Items(0)->UID(), late) << "a renamed timetable keeps its events";
    tickAt(QTime(9, 0, 5, 2));
    EXPECT_EQ(opened().size(), 1u) << "rings on the stream armed before the reload";
    ASSERT_EQ(outcomes.size(), 1);

    clock.set(at(kMonday, 9, 0, 5, 200));
    core->Replace(schedule(60, 50, "Late start, renamed")); // the bell itself changed
    tickAt(QTime(9, 0, 5, 502));
    tickAt(QTime(9, 0, 6, 2));
    EXPECT_EQ(outcomes.size(), 1) << "rung once, whatever a reload in its second changed";
    EXPECT_EQ(opened().size(), 1u);

    core->SetPaused(true);
    core->Replace(schedule(70, 50, "Late start, renamed"));
    EXPECT_TRUE(s().Paused()) << "a file read again does not undo a pause";
    core->SetPaused(false);
    EXPECT_FALSE(s().Paused());
}

// Renaming a bell while it plays (from the web page, say) lets it play on;
// changing what is heard stops it.
TEST_F(CoreTest, ANameChangedWhileItPlaysLetsItPlayOn)
{
    core->SetPaused(false);
    core->AllowEditsWhileRunning(true);
    TEvent &e = *add(s().Regular(), 9 * 3600 + 5, QStringLiteral("bell.wav"));
    clock.set(at(kMonday, 9, 0, 5, 2));
    s().Ticker.TickerTimer();
    ASSERT_EQ(e.Status(), csPlaying);
    const std::string stop = "BASS_ChannelStop(" + std::to_string(e.Stream()) + ")";
    auto stops = [&] {
        const auto calls = audio.calls();
        return std::count(calls.begin(), calls.end(), stop);
    };
    TEvent renamed;
    renamed.Assign(e);
    renamed.SetName(QStringLiteral("Long break"));
    ASSERT_EQ(core->ChangeEvent(e.UID(), renamed), TMessage());
    EXPECT_EQ(e.Name(), QStringLiteral("Long break"));
    EXPECT_EQ(e.Status(), csPlaying);
    EXPECT_EQ(stops(), 0);
    EXPECT_TRUE(saved().contains("Name=\"Long break\""));

    TEvent quieter;
    quieter.Assign(e);
    quieter.Volume = 40;
    ASSERT_EQ(core->ChangeEvent(e.UID(), quieter), TMessage());
    EXPECT_EQ(e.Status(), csStopped) << "what is heard changed";
    EXPECT_EQ(stops(), 1);
}

// What a bell's history says when its own second finds it still sounding
// (rung by hand moments before), and when the tick that rang it came late
// because the program itself was held up (stopped, or the machine busy):
// neither is swallowed, nor blamed on the output.
TEST_F(CoreTest, ABellHeldUpOrStillSoundingIsToldWhy)
{
    core->SetPaused(false);
    TEvent &byHand = *add(s().Regular(), 9 * 3600 + 5, QStringLiteral("hand.wav"));
    TEvent &held = *add(s().Regular(), 9 * 3600 + 10, QStringLiteral("held.wav"));
    QList<THistoryEntry> told;
    QObject::connect(core.get(), &TCore::BellOutcome, core.get(),
                     [&](int32_t, const THistoryEntry &entry, const TMessage &) { told << entry; });

    clock.set(at(kMonday, 9, 0, 3));
    ASSERT_EQ(core->RingNow(byHand.UID()), TMessage());
    clock.set(at(kMonday, 9, 0, 5, 2));
    s().Ticker.TickerTimer();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[1].Outcome, TBellOutcome::Missed);
    EXPECT_EQ(told[1].Reason.English(), QStringLiteral("its sound from before still played at its second, so it was not started again"));

    clock.set(at(kMonday, 9, 0, 9, 502));
    s().Ticker.TickerTimer(); // armed for 09:00:10
    ASSERT_TRUE(held.Prepared());
    AudioChannelFate late;
    late.startUs = at(kMonday, 9, 0, 20, 100).toMSecsSinceEpoch() * 1000;
    late.lateUs = 10'100'000;
    audio.setFate(audio.lastHandle(), late);
    clock.set(at(kMonday, 9, 0, 20, 2)); // ten seconds without a tick
    s().Ticker.TickerTimer();
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told[2].Outcome, TBellOutcome::RangLate);
    EXPECT_TRUE(told[2].Reason.English().startsWith(QStringLiteral("by 10.1 s; no tick came at its second")))
        << told[2].Reason.EnglishUtf8();
}

} // namespace
