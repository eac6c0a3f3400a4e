/*
 * Hands out one shared system clock, built on first use.
 */
#include "engine/clock.h"

const SystemClock &SystemClock::instance()
{
    static const SystemClock clock;
    return clock;
}
