#include "audio/timings.h"

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <list>
#include <mutex>

namespace {
// A timings set is never changed once in force: set() puts a new one in its
// place and keeps the old, which a reader on another thread may still hold
// (tests set a handful at most). Never destroyed: the audio layer's threads
// read them until the process is gone, after static objects are.
std::list<Timings> &kept()
{
    static std::list<Timings> *const all = new std::list<Timings>{
        qgetenv("TAVOLIN_TIMINGS") == QByteArrayLiteral("short") ? Timings::shortened() : Timings()};
    return *all;
}

std::atomic<const Timings *> &inForce()
{
    static std::atomic<const Timings *> timings{&kept().front()};
    return timings;
}
} // namespace

const Timings &Timings::current()
{
    return *inForce().load(std::memory_order_acquire);
}

void Timings::set(const Timings &timings)
{
    static std::mutex setting;
    const std::lock_guard lock(setting);
    inForce().load(); // the first set is made before the second is kept
    kept().push_back(timings);
    inForce().store(&kept().back(), std::memory_order_release);
}

Timings Timings::shortened()
{
    Timings t;
    t.quietCheck = std::chrono::milliseconds(100);
    t.closeWhenQuietFor = std::chrono::milliseconds(600);
    t.failureWindow = std::chrono::milliseconds(5000);
    t.prepareAheadSeconds = 2;
    t.outputsLookMs = 300;
    t.outputsLongestLookMs = 1200;
    t.listenRetryMs = 300;
    t.nextBellRefreshMs = 100;
    return t;
}
