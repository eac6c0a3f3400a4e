#pragma once
// How long the program waits on things it does not control: an output left
// quiet, an output that keeps failing, a bell opened ahead of its second, the
// look at the outputs, the window's refresh. Kept in one place so that tests
// can shorten them: in the test program itself with Timings::set, and in a
// program a test starts with TAVOLIN_TIMINGS=short in its environment. The
// program never changes them otherwise.
//
// Any thread may read them; set() is for a test's start, before it waits on
// any of them.

#include <chrono>

struct Timings {
    // Audio layer (audio/real_backend.cpp): how often open outputs are looked
    // at, how long one stays open with nothing to play, and the window within
    // which an output failing again and again is given up.
    std::chrono::milliseconds quietCheck{1000};
    std::chrono::milliseconds closeWhenQuietFor{4000};
    std::chrono::milliseconds failureWindow{30000};
    // Ticker (engine/ticker.cpp): how far ahead of its second a bell's file
    // is opened and armed on its outputs.
    int prepareAheadSeconds = 6;
    // Outputs (core/outputs.cpp): how often the sound server's outputs are
    // listed again, and the longest gap while it lists none.
    int outputsLookMs = 3000;
    int outputsLongestLookMs = 60000;
    // Web page: how often the service tries again to listen on an address
    // it could not (a port another program holds).
    int listenRetryMs = 5000;
    // Window: the next-bell line's countdown, and how long an import reads
    // before its progress window shows.
    int nextBellRefreshMs = 1000;
    int importProgressMs = 300;

    // The timings in force.
    static const Timings &current();
    // Puts `timings` in force (a test's).
    static void set(const Timings &timings);
    // What tests use: each wait as short as the behaviour it stands for
    // allows on a busy machine.
    static Timings shortened();
};
