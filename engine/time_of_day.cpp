/*
 * Converts between a second of the day, a day count held as a double and Qt's date-time, and
 * formats a second for display. Both conversions out of the double round to whole milliseconds,
 * because a time stored as a fraction of a day is rarely exact. The functions keep no state.
 */
#include "engine/time_of_day.h"

#include "texts/texts.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr int64_t kMsecsPerDay = 86400000;
const QDate kDayZero(1899, 12, 30);

QString LongTimeFormat()
{
    // Qt's long format names the time zone ("t"); this column does not.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        // A t between quotes is literal text and stays; "h:mm:ss t" ends as "h:mm:ss" once
        // trimmed.
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    return out.trimmed();
}

} // namespace

TDateTime SecondsToTime(uint32_t seconds)
{
    if (seconds >= kSecondsPerDay)
        throw EInvalidTime(TMessage(Text::NotATimeOfDay, {seconds}));
    return kFirstOf2012 + double(seconds) / double(kSecondsPerDay);
}

uint32_t TimeToSeconds(TDateTime t)
{
    if (!std::isfinite(t))
        return 0;
    const double fraction = std::fabs(t - std::trunc(t));
    // A time a hair under 08:00:00 rounds to 28800000 ms and gives 28800, not 28799. The remainder
    // turns a fraction that rounds up to a full day into 0.
    const int64_t ms = std::llround(fraction * double(kMsecsPerDay)) % kMsecsPerDay;
    return uint32_t(ms / 1000);
}

TDateTime DateTimeFromQt(const QDateTime &dt)
{
    const double days = double(kDayZero.daysTo(dt.date()));
    const double fraction = double(dt.time().msecsSinceStartOfDay()) / double(kMsecsPerDay);
    // Before day zero the time is subtracted: 28 December 1899, 18:00 gives -2 - 0.75 = -2.75.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime DateTimeToQt(TDateTime t)
{
    if (!std::isfinite(t))
        return {};
    int64_t days = int64_t(std::trunc(t));
    int64_t ms = std::llround(std::fabs(t - std::trunc(t)) * double(kMsecsPerDay));
    if (ms >= kMsecsPerDay) { // rounded up to the next midnight
        ms -= kMsecsPerDay;
        days += t < 0 ? -1 : 1;
    }
    return QDateTime(kDayZero.addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QString TimeText(uint32_t seconds)
{
    if (seconds >= kSecondsPerDay)
        return QStringLiteral("--:--:--");
    return QLocale().toString(QTime::fromMSecsSinceStartOfDay(int(seconds) * 1000), LongTimeFormat());
}
