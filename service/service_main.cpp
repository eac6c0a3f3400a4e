/*
 * Takes a start from the command line to its exit status. AnswerCommandLine deals with what needs
 * no schedule and gives a status, or nothing, and then the caller goes on to RunService with the
 * options just read. Each path builds its own QCoreApplication, and Qt allows one at a time, so
 * these objects are kept to the block or function that needs them.
 */
#include "service/service_main.h"

#include "service/headless.h"
#include "engine/log.h"
#include "engine/product.h"
#include "engine/settings_location.h"
#include "service/shutdown_signals.h"
#include "service/single_instance.h"
#include "service/translations.h"
#include "service/web_admin.h"

#include <QCoreApplication>
#include <QFileInfo>

void StartLog()
{
    if (!qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN"))
        qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss.zzz} %{type} %{category}: %{message}"));
    LogOnOneLine();
}

void NameApplication()
{
    QCoreApplication::setOrganizationName(QLatin1String(kCompanyName));
    QCoreApplication::setApplicationName(QLatin1String(kProductName));
    QCoreApplication::setApplicationVersion(QLatin1String(kProductVersion));
}

std::optional<int> AnswerCommandLine(int argc, char *argv[], TCommandLine &CommandLine, const QStringList &Arguments)
{
    if (!CommandLine.Read(Arguments)) {
        QCoreApplication app(argc, argv);
        NameApplication();
        // The help and the version are what is printed; nothing is logged.
        InstallTranslations(app, false);
        TCommandLine translated; // its texts in the user's language, now that there is one
        translated.Read(Arguments);
        return translated.Answer();
    }
    const TOptions &options = CommandLine.Options();
    // The application ends with this block, so when nothing is answered none is left and the
    // caller can make its own.
    if (options.Administers()) {
        QCoreApplication app(argc, argv);
        NameApplication();
        InstallTranslations(app, false);
        return AdministerWeb(options, options.SettingsFile.isEmpty() ? DefaultSettingsFile() : options.SettingsFile);
    }
    return std::nullopt;
}

int RunService(int argc, char *argv[], const TOptions &Options)
{
    QCoreApplication app(argc, argv);
    NameApplication();

    TSingleInstance instance(SettingsPath(), TSingleInstance::TKind::Headless);
    TSingleInstance::TOtherCopy other;
    // Claimed before the schedule is built, so a second copy ends without starting one. `other`
    // keeps its defaults here: a headless copy that finds the lock held returns before it asks the
    // socket.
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
        // Derived as AdministerWeb derives its folder, so a password set with the same settings
        // file lands in the folder named here; plans/a.json gives the absolute path of plans.
        web->Folder = QFileInfo(file).absolutePath();
    }
    THeadless schedule(file, web ? &*web : nullptr);
    // Declared after the schedule and so destroyed before it: the default signal actions are back
    // while the schedule is torn down.
    TShutdownSignals shutdown;
    QObject::connect(&shutdown, &TShutdownSignals::Requested, &app, &QCoreApplication::quit);
    if (const QString refused = schedule.Start(); !refused.isEmpty()) {
        qCCritical(lcSchedule).noquote() << refused;
        return 1;
    }
    return app.exec();
}
