// Load and save of a 10,000-event settings.xml, one tick and the next bell
// over 10,000 events, and the same over 20 timetables and 1,000 calendar
// entries, each against its goal.

#include "cost_common.h"

#include "engine/clock.h"
#include "engine/schedule_file.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kEvents = 10000;
constexpr int kRepetitions = 9;

// Every weekday on, so each event's weekday is looked at too.
std::unique_ptr<TEvent> MakeEvent(uint32_t seconds, const QString &file)
{
    auto e = std::make_unique<TEvent>();
    e->TimeSeconds = seconds;
    e->Mon = e->Tue = e->Wed = e->Thu = e->Fri = e->Sat = e->Sun = true;
    e->AudioFile = file;
    e->SetName(QStringLiteral("Bell"));
    return e;
}

// Noon; no event of the list is at 12:00:00 or 12:00:01 (which a tick opens
// ahead) but the one `due` adds. Each tick is the first of its second on a
// day of its own, so the due event is tried at every one: a bell rings once a
// second, and a second tick in the same second would not try it again.
void Tick(benchmark::State &state, bool due)
{
    const QDateTime noon(QDate(2024, 5, 15), QTime(12, 0, 0));
    ManualClock clock(noon);
    TSchedule s(&clock);
    TEventList &list = s.Regular().Events;
    const uint32_t dueSecond = 12 * 3600;
    for (int i = 0; i < kEvents; ++i) {
        uint32_t second = uint32_t(i * 8) % 86400;
        if (second == dueSecond || second == dueSecond + 1)
            second += 2;
        list.Add(MakeEvent(second, QStringLiteral("/nonexistent/tavolin-bench/bell.wav")));
    }
    if (due)
        list.Items(kEvents / 2)->TimeSeconds = dueSecond; // its file is missing: Play answers false
    s.Ticker.SetEnabled(false);
    int day = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clock.set(noon.addDays(++day));
        s.Ticker.SetEnabled(false); // no tick before this one to catch up from
        state.ResumeTiming();
        s.Ticker.TickerTimer();
    }
}

TCalendarEntry Entry(QDate from, QDate to, const QString &timetable = {})
{
    TStoredAttributes attributes{{"From", from.toString(Qt::ISODate)},
                                 {"To", to.toString(Qt::ISODate)},
                                 {"Name", QStringLiteral("Entry")}};
    if (!timetable.isEmpty())
        attributes.emplace_back("Timetable", timetable);
    return CalendarEntryFromAttributes(attributes, !timetable.isEmpty());
}

// The next bell over 10,000 events and 1,000 days off. The events ring on
// Sundays only and it is Monday noon, so each one is followed through the
// whole week; the days off are single days spread over the years before and
// after, none in this week, so every one is looked at for each day.
void NextBell(benchmark::State &state)
{
    const QDateTime monday(QDate(2024, 5, 13), QTime(12, 0, 0));
    ManualClock clock(monday);
    TSchedule s(&clock);
    s.Ticker.SetEnabled(false);
    for (int i = 0; i < 1000; ++i) {
        const QDate day = monday.date().addDays(i < 500 ? -10 - i * 3 : 10 + i * 3);
        s.Calendar.Items.push_back(Entry(day, day));
    }
    for (int i = 0; i < kEvents; ++i) {
        auto e = MakeEvent(uint32_t(i * 8) % 86400, QStringLiteral("/nonexistent/tavolin-bench/bell.wav"));
        e->Mon = e->Tue = e->Wed = e->Thu = e->Fri = e->Sat = false;
        s.Regular().Events.Add(std::move(e));
    }
    for (auto _ : state) {
        const TNextBell next = s.Ticker.NextBell(monday);
        if (!next.Event)
            state.SkipWithError("no next bell found");
        benchmark::DoNotOptimize(next.When);
    }
}

// A school with many kinds of day: 20 timetables of 500 events each, and
// 1,000 calendar entries (500 single days off and 499 special days spread
// over the years around, and a 90-day range of timetable 7 from
// `RangeStart`). No event is within six seconds after noon.
const QDate kRangeStart(2024, 6, 3);
constexpr int kTimetables = 20, kPerTimetable = 500, kRangeDays = 90;

void FillTimetables(TSchedule &s)
{
    for (int t = 0; t < kTimetables; ++t) {
        TTimetable &timetable = t == 0 ? s.Regular() : s.Timetables.Add(QStringLiteral("Timetable %1").arg(t));
        for (int i = 0; i < kPerTimetable; ++i) {
            uint32_t second = uint32_t(i * 172 + t * 7) % 86400;
            if (second >= 12 * 3600 && second <= 12 * 3600 + 7)
                second += 10;
            timetable.Events.Add(MakeEvent(second, QStringLiteral("/nonexistent/tavolin-bench/bell.wav")));
        }
    }
    for (int i = 0; i < 500; ++i) {
        const QDate day = kRangeStart.addDays(i < 250 ? -200 - i * 3 : kRangeDays + 200 + i * 3);
        s.Calendar.Items.push_back(Entry(day, day));
    }
    for (int i = 0; i < 499; ++i) {
        const QDate from = kRangeStart.addDays(i < 250 ? -1000 - i * 7 : kRangeDays + 1000 + i * 7);
        s.Calendar.Items.push_back(Entry(from, from.addDays(2), QStringLiteral("Timetable %1").arg(1 + i % 19)));
    }
    s.Calendar.Items.push_back(Entry(kRangeStart, kRangeStart.addDays(kRangeDays - 1), QStringLiteral("Timetable 7")));
}

// One tick at noon on a date of the long range, none due: the first tick of
// its second each time (a day of its own, within the range).
void TimetablesTick(benchmark::State &state)
{
    const QDateTime noon(kRangeStart, QTime(12, 0, 0));
    ManualClock clock(noon);
    TSchedule s(&clock);
    FillTimetables(s);
    s.Ticker.SetEnabled(false);
    if (s.TimetableOn(noon.date()) != s.Timetables.Find(QStringLiteral("Timetable 7")))
        state.SkipWithError("the range does not hold");
    int day = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clock.set(noon.addDays(++day % kRangeDays));
        s.Ticker.SetEnabled(false);
        state.ResumeTiming();
        s.Ticker.TickerTimer();
    }
}

// The next bell asked late on the day before the long range: today has
// none left, so it comes from the range's timetable tomorrow.
void TimetablesNextBell(benchmark::State &state)
{
    const QDateTime evening(kRangeStart.addDays(-1), QTime(23, 59, 59));
    ManualClock clock(evening);
    TSchedule s(&clock);
    FillTimetables(s);
    s.Ticker.SetEnabled(false);
    const TTimetable *ranged = s.Timetables.Find(QStringLiteral("Timetable 7"));
    for (auto _ : state) {
        const TNextBell next = s.Ticker.NextBell(evening);
        if (next.Timetable != ranged)
            state.SkipWithError("the next bell is not the range's");
        benchmark::DoNotOptimize(next.When);
    }
}

struct ScheduleFile {
    QTemporaryDir dir;
    QString path;
    ScheduleFile()
    {
        path = dir.filePath(QStringLiteral("settings.xml"));
        cost::WriteSchedule(path.toStdString(), kEvents);
    }
};

ScheduleFile &File()
{
    static ScheduleFile f;
    return f;
}

void LoadAndSave(benchmark::State &state)
{
    const QString path = File().path;
    for (auto _ : state) {
        TSchedule s;
        TScheduleFile sFile(path);
        sFile.LoadFromFile(s);
        sFile.SaveToFile(s);
        if (s.Regular().Events.Count() != kEvents)
            state.SkipWithError("the file did not hold 10,000 events");
    }
}

// The two halves apart, to tell which one costs.
void LoadOnly(benchmark::State &state)
{
    const QString path = File().path;
    for (auto _ : state) {
        TSchedule s;
        TScheduleFile sFile(path);
        sFile.LoadFromFile(s);
        benchmark::DoNotOptimize(s.Regular().Events.Count());
    }
}

void SaveOnly(benchmark::State &state)
{
    TSchedule s;
    TScheduleFile sFile(File().path);
    sFile.LoadFromFile(s);
    for (auto _ : state)
        sFile.SaveToFile(s);
}

void ToBytesOnly(benchmark::State &state)
{
    TSchedule s;
    TScheduleFile sFile(File().path);
    sFile.LoadFromFile(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(TScheduleFile::ToBytes(s));
}

BENCHMARK(LoadAndSave)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(LoadOnly)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(SaveOnly)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(ToBytesOnly)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(NextBell)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Tick, none_due, false)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Tick, one_due_file_missing, true)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(TimetablesTick)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(TimetablesNextBell)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// Keeps the median real time of each benchmark, in seconds.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.aggregate_name == "median")
                medians[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)] =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The due event fails at every tick here; its log line would flood the report.
    QLoggingCategory::setFilterRules(QStringLiteral("tavolin.schedule.warning=false"));
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nSchedule file and ticker, 10,000 events, medians of %d repetitions:\n", kRepetitions);
    auto median = [&](const std::string &name) {
        const auto it = reporter.medians.find(name);
        return it == reporter.medians.end() ? -1.0 : it->second;
    };
    for (const auto &[name, s] : reporter.medians)
        std::printf("    %-30s %10.3f ms\n", name.c_str(), s * 1e3);
    cost::ReportGoal("load + save, 10,000 events (median)", median("LoadAndSave") * 1e3, "ms", 50);
    cost::ReportGoal("one tick, 10,000 events, none due (median)", median("Tick/none_due") * 1e6, "us", 100);
    cost::ReportGoal("one tick, 10,000 events, one due, file missing", median("Tick/one_due_file_missing") * 1e6,
                     "us", 100);
    cost::ReportGoal("the next bell, 10,000 events and 1,000 days off (median)", median("NextBell") * 1e6, "us",
                     100);
    cost::ReportGoal("one tick, 20 timetables x 500 events, 1,000 calendar entries", median("TimetablesTick") * 1e6,
                     "us", 100);
    cost::ReportGoal("the next bell, same schedule, the day before a long range", median("TimetablesNextBell") * 1e6,
                     "us", 100);
    return 0;
}
