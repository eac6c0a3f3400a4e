#include "ui/error_guard.h"
#include "ui/icons.h"
#include "engine/log.h"
#include "ui/main_window.h"
#include "engine/product.h"
#include "service/service_main.h"
#include "engine/settings_location.h"
#include "service/shutdown_signals.h"
#include "service/single_instance.h"
#include "service/translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>

#include <optional>

int main(int argc, char *argv[])
{
    StartLog();
    // Read before any application object: a window needs a display, and
    // --help, --version and --headless answer on a machine without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TCommandLine commandLine;
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv, commandLine, arguments))
        return *answered;
    const TOptions &options = commandLine.Options();
    if (options.Headless)
        return RunService(argc, argv, options);

    QApplication app(argc, argv);
    NameApplication();
    InstallTranslations(app);
    QApplication::setWindowIcon(TavolinAppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("tavolin"));

    TSingleInstance instance(SettingsPath());
    TSingleInstance::TOtherCopy other;
    if (!instance.Claim(&other)) {
        if (other.Kind == TSingleInstance::TKind::Headless) {
            // A window now would ring every bell a second time.
            // Logged in English, shown in the user's language.
            const char *const runningText =
                other.AsService ? QT_TRANSLATE_NOOP("Main", "Tavolin is already running as a service, without a "
                                                            "window, and rings this schedule's bells.")
                                : QT_TRANSLATE_NOOP("Main", "Tavolin is already running without a window (tavolin "
                                                            "--headless) and rings this schedule's bells.");
            const char *const stopText =
                other.AsService ? QT_TRANSLATE_NOOP("Main", "To edit the schedule here, stop the service first:")
                                : QT_TRANSLATE_NOOP("Main", "To edit the schedule here, end that copy first.");
            const QString command = QStringLiteral("systemctl --user stop tavolin");
            qCWarning(lcSchedule).noquote() << runningText << stopText << (other.AsService ? command : QString());
            const QString running = QCoreApplication::translate("Main", runningText);
            const QString stop = QCoreApplication::translate("Main", stopText);
            QMessageBox box(QMessageBox::Information, QLatin1String(kProductName), running);
            // The command on a line of its own, never broken, and to be copied.
            box.setTextFormat(Qt::RichText);
            box.setText(running.toHtmlEscaped());
            box.setInformativeText(stop.toHtmlEscaped() +
                                   (other.AsService ? QStringLiteral("<pre>%1</pre>").arg(command) : QString()));
            box.setTextInteractionFlags(Qt::TextSelectableByMouse);
            box.exec();
        } else if (!other.Reached) {
            ShowError(nullptr, QCoreApplication::translate("Main", "Tavolin is already running."));
        }
        return 0;
    }

    // Hidden in the tray the window is not "open"; closing a message box then
    // must not end the program. Only closing the main window does.
    QApplication::setQuitOnLastWindowClosed(false);
    TfmMain fmMain(nullptr, options.SettingsFile);
    QObject::connect(&fmMain, &TfmMain::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&instance, &TSingleInstance::ActivationRequested, &fmMain, &TfmMain::BringToFront);
    // Ended by the system or the session: saved and closed as by the user,
    // but without asking anything.
    TShutdownSignals shutdown;
    QObject::connect(&shutdown, &TShutdownSignals::Requested, &fmMain, &TfmMain::EndSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &fmMain,
                     [&fmMain](QSessionManager &) { fmMain.SaveAll(true); });
    if (!fmMain.StartsInTray())
        fmMain.show();
    return app.exec();
}
