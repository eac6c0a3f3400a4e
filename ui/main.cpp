#include "command_line.h"
#include "error_guard.h"
#include "headless.h"
#include "icons.h"
#include "log.h"
#include "main_window.h"
#include "product.h"
#include "settings_location.h"
#include "shutdown_signals.h"
#include "single_instance.h"
#include "translations.h"
#include "web_admin.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSessionManager>

#include <optional>

namespace {

// The names the settings folder, the lock and --version go by.
void NameApplication()
{
    QCoreApplication::setOrganizationName(QLatin1String(kCompanyName));
    QCoreApplication::setApplicationName(QLatin1String(kProductName));
    QCoreApplication::setApplicationVersion(QLatin1String(kProductVersion));
}

int RunHeadless(int argc, char *argv[], const TOptions &Options)
{
    QCoreApplication app(argc, argv);
    NameApplication();

    TSingleInstance instance(SettingsPath(), TSingleInstance::TKind::Headless);
    TSingleInstance::TOtherCopy other;
    if (!instance.Claim(&other)) {
        qCCritical(lcSchedule) << "Tavolin is already running; this copy ends so that no bell rings twice.";
        return 1;
    }
    QObject::connect(&instance, &TSingleInstance::ActivationRequested, &app, [] {
        qCInfo(lcSchedule) << "The window was asked for and told that Tavolin runs here without one.";
    });
    std::optional<TWebOptions> web;
    const QString file = Options.SettingsFile.isEmpty() ? DefaultSettingsFile() : Options.SettingsFile;
    if (!Options.Listen.isEmpty()) {
        web.emplace();
        if (const QString wrong = ParseListenAddress(Options.Listen, *web); !wrong.isEmpty()) {
            qCCritical(lcSchedule).noquote() << "--listen:" << wrong;
            return 1;
        }
        web->CertificateFile = Options.TlsCert;
        web->KeyFile = Options.TlsKey;
        web->Hosts = Options.ListenHosts;
        web->Folder = QFileInfo(file).absolutePath();
    }
    THeadless schedule(file, web ? &*web : nullptr);
    TShutdownSignals shutdown;
    QObject::connect(&shutdown, &TShutdownSignals::Requested, &app, &QCoreApplication::quit);
    if (const QString refused = schedule.Start(); !refused.isEmpty()) {
        qCCritical(lcSchedule).noquote() << refused;
        return 1;
    }
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // The log of a program that runs for months unattended: each line with
    // its moment and its category. QT_MESSAGE_PATTERN, when set, decides.
    if (!qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN"))
        qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss.zzz} %{type} %{category}: %{message}"));
    LogOnOneLine();
    // Read before any application object: a window needs a display, and
    // --help, --version and --headless answer on a machine without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TCommandLine commandLine;
    if (!commandLine.Read(arguments)) {
        QCoreApplication app(argc, argv);
        NameApplication();
        InstallTranslations(app);
        TCommandLine translated; // its texts in the user's language, now that there is one
        translated.Read(arguments);
        return translated.Answer();
    }
    const TOptions &options = commandLine.Options();
    if (options.Administers()) {
        QCoreApplication app(argc, argv);
        NameApplication();
        return AdministerWeb(options, options.SettingsFile.isEmpty() ? DefaultSettingsFile() : options.SettingsFile);
    }
    if (options.Headless)
        return RunHeadless(argc, argv, options);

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
