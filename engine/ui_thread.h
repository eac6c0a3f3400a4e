#pragma once
// Work handed to the UI thread from a thread of the library's or the pool's,
// through the application object, which may be on its way out meanwhile.

#include <functional>

// Called on the UI thread, once or more, before the first hand-over: from
// then on the application's going is noticed.
void WatchForApplicationEnd();

// Queues `Work` to run on the UI thread; any thread may call it. False, and
// `Work` dropped, when there is no application object or it is going.
bool PostToUiThread(std::function<void()> Work);
