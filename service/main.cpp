// tavolin-service: the schedule without a window, for a server or a systemd
// unit; it needs neither a display nor the widget libraries.

#include "service/service_main.h"

int main(int argc, char *argv[])
{
    StartLog();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // It runs without a window whatever it is told, as the systemd unit
    // starts it (with only the options of service.env).
    if (!arguments.contains(QStringLiteral("--headless")))
        arguments.insert(1, QStringLiteral("--headless"));
    TCommandLine commandLine;
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv, commandLine, arguments))
        return *answered;
    return RunService(argc, argv, commandLine.Options());
}
