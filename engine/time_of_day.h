#pragma once
// The second of the day and the date-time value: the conversions between
// them, and how a time of day is shown.

#include "texts/message.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <stdexcept>

// Days since 30 December 1899; the fraction is the time of day. Before that
// day the fraction still counts forward from midnight (-1.25 is 29 December
// 1899, 06:00).
using TDateTime = double;

constexpr uint32_t kSecondsPerDay = 86400;
// A TimeSeconds that is no second of the day; such an event never rings.
constexpr uint32_t kNoTimeOfDay = 0xFFFFFFFFu;
constexpr TDateTime kFirstOf2012 = 40909.0; // the date SecondsToTime puts times on

// Raised for a second of the day that no clock shows.
class EInvalidTime : public std::runtime_error {
public:
    explicit EInvalidTime(const TMessage &Message) : std::runtime_error(Message.EnglishUtf8()), fMessage(Message) {}
    const TMessage &message() const { return fMessage; }

private:
    TMessage fMessage;
};

// The time of day `seconds` after midnight on 1 January 2012. Throws
// EInvalidTime for 86400 or more.
TDateTime SecondsToTime(uint32_t seconds);

// The second of the day of `t`: its date dropped, its time taken to the
// nearest millisecond (the resolution of a date-time) and the milliseconds
// then dropped.
uint32_t TimeToSeconds(TDateTime t);

TDateTime DateTimeFromQt(const QDateTime &dt);
QDateTime DateTimeToQt(TDateTime t);

// The time of day of `seconds` in the user's long time format, without a
// time zone; "--:--:--" for a second no day has.
QString TimeText(uint32_t seconds);
