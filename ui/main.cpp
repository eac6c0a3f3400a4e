#include "error_guard.h"
#include "icons.h"
#include "main_window.h"
#include "product.h"
#include "settings_location.h"
#include "shutdown_signals.h"
#include "single_instance.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char *argv[])
{
    // The log of a program that runs for months unattended: each line with
    // its moment and its category. QT_MESSAGE_PATTERN, when set, decides.
    if (!qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN"))
        qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss.zzz} %{type} %{category}: %{message}"));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QLatin1String(kCompanyName));
    QApplication::setApplicationName(QLatin1String(kProductName));
    QApplication::setApplicationVersion(QLatin1String(kProductVersion));
    QApplication::setWindowIcon(TavolinAppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("tavolin"));

    TSingleInstance instance(SettingsPath());
    bool reached = false;
    if (!instance.Claim(&reached)) {
        if (!reached)
            ShowError(nullptr, QStringLiteral("Tavolin is already running."));
        return 0;
    }

    // Hidden in the tray the window is not "open"; closing a message box then
    // must not end the program. Only closing the main window does.
    QApplication::setQuitOnLastWindowClosed(false);
    TfmMain fmMain;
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
