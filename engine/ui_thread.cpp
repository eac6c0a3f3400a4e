#include "engine/ui_thread.h"

#include <QCoreApplication>

#include <mutex>

namespace {

// Under it the application object is there or known gone.
std::mutex appMutex;
bool appGone = false;

} // namespace

void WatchForApplicationEnd()
{
    static const bool watched = [] {
        // Called as the application object goes (its destructor's first step).
        qAddPostRoutine([] {
            std::lock_guard lock(appMutex);
            appGone = true;
        });
        return true;
    }();
    (void)watched;
}

bool PostToUiThread(std::function<void()> Work)
{
    std::lock_guard lock(appMutex);
    QCoreApplication *app = appGone ? nullptr : QCoreApplication::instance();
    if (!app)
        return false;
    QMetaObject::invokeMethod(app, std::move(Work), Qt::QueuedConnection);
    return true;
}
