// The application the fuzz targets of the schedule need: an event list ticks
// on a QTimer, which wants one. Never destroyed, and kept away from
// libFuzzer's own arguments.

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static char fallback[] = "tavolin_fuzz";
    static int count = 1;
    static char *args[] = {argc && *argc > 0 ? (*argv)[0] : fallback, nullptr};
    static QCoreApplication *app = new QCoreApplication(count, args);
    (void)app;
    return 0;
}
