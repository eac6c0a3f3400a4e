// The ticker on the real clock: it wakes just after each whole and half
// second, which is what puts a bell on its second. Run alone (label
// "timing"), as no other test then competes for the processor.

#include "engine/schedule.h"

#include <QDateTime>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// A clock that notes the moment of each reading.
class NotingClock final : public Clock {
public:
    QDateTime now() const override
    {
        const QDateTime t = QDateTime::currentDateTime();
        std::lock_guard lock(mutex);
        readings.push_back(t);
        return t;
    }
    mutable std::mutex mutex;
    mutable std::vector<QDateTime> readings;
};

TEST(TickerTiming, TicksLandJustAfterWholeAndHalfSeconds)
{
    NotingClock noting;
    TSchedule schedule(&noting); // empty: each tick reads the clock once, to re-arm
    ASSERT_TRUE(QTest::qWaitFor([&] { return noting.readings.size() > 21; }, 15000));
    std::vector<int> late;
    for (size_t i = 1; i <= 20; ++i)
        late.push_back(noting.readings[i].time().msecsSinceStartOfDay() % 500);
    std::vector<int> sorted = late;
    std::sort(sorted.begin(), sorted.end());
    // The timer aims at the half second itself; a busy machine may hold a
    // tick up now and then, never for long.
    EXPECT_LT(sorted[10], 20) << "the median tick within 20 ms after a whole or half second";
    EXPECT_LT(sorted[17], 50) << "all but two within 50 ms";
    EXPECT_LT(sorted[19], 250) << "none as late as half a tick";
    const qint64 span = noting.readings[1].msecsTo(noting.readings[20]);
    EXPECT_NEAR(double(span), 19 * 500.0, 100.0) << "500 ms apart";
}

} // namespace
