/*
 * Declares the program's options, parses the arguments into TOptions and prints the answer when
 * the program is not to run on. The constructor registers the options with the parser, and Read
 * then fills fOptions and decides whether to go on. Answer works from what Read left in the parser
 * and in fMistake, so it belongs after a Read that returned false.
 */
#include "service/command_line.h"

#include "engine/settings_location.h"

#include <QFileInfo>

#include <cstdio>

TCommandLine::TCommandLine()
    : fConfig(QStringLiteral("config"), tr("Runs the schedule in <file> instead of the user's settings.xml."),
              //: The value of --config, as --help shows it: --config <file>
              tr("file")),
      fHeadless(QStringLiteral("headless"),
                tr("Runs the schedule without a window or a display.")),
      fListen(QStringLiteral("listen"),
              tr("With --headless: serves the web page and API on <address:port>, such as 127.0.0.1:8640."),
              //: The value of --listen, as --help shows it
              tr("address:port")),
      fTlsCert(QStringLiteral("tls-cert"), tr("Serves HTTPS with the PEM certificate in <file>."), tr("file")),
      fTlsKey(QStringLiteral("tls-key"), tr("The PEM private key of --tls-cert."), tr("file")),
      fListenHost(QStringLiteral("listen-host"),
                  tr("With --listen: also answers requests that name the service <name> (its name in the school's "
                     "DNS); may be given more than once."),
                  tr("name")),
      fSetPassword(QStringLiteral("set-password"), tr("Asks twice for the web page's password and stores its hash.")),
      fNewToken(QStringLiteral("new-token"), tr("Makes an API token called <name> and prints it once."),
                //: The value of --new-token and --revoke-token, as --help shows it
                tr("name")),
      fListTokens(QStringLiteral("list-tokens"), tr("Lists the API tokens.")),
      fRevokeToken(QStringLiteral("revoke-token"), tr("Revokes the API token called <name>."), tr("name")),
      fHelp(QStringList() << QStringLiteral("h") << QStringLiteral("help"), tr("Displays help on commandline options.")),
      fVersion(QStringList() << QStringLiteral("v") << QStringLiteral("version"), tr("Displays version information."))
{
    fParser.setApplicationDescription(tr("Plays audio files at fixed times of day."));
    fParser.addOption(fHelp);
    fParser.addOption(fVersion);
    fParser.addOption(fConfig);
    fParser.addOption(fHeadless);
    for (const QCommandLineOption *o :
         {&fListen, &fTlsCert, &fTlsKey, &fListenHost, &fSetPassword, &fNewToken, &fListTokens, &fRevokeToken})
        fParser.addOption(*o);
}

bool TCommandLine::Read(const QStringList &Arguments)
{
    // parse() only records what it finds, where process() would print and exit by itself. On
    // failure the reason stays in errorText() for Answer, and fOptions is left as it was.
    if (!fParser.parse(Arguments))
        return false;
    fOptions.Headless = fParser.isSet(fHeadless);
    fOptions.Listen = fParser.value(fListen);
    fOptions.TlsCert = fParser.value(fTlsCert);
    fOptions.TlsKey = fParser.value(fTlsKey);
    // values() keeps every --listen-host given; value(), used for the other options, gives the
    // last one.
    fOptions.ListenHosts = fParser.values(fListenHost);
    fOptions.SetPassword = fParser.isSet(fSetPassword);
    fOptions.NewToken = fParser.value(fNewToken);
    fOptions.ListTokens = fParser.isSet(fListTokens);
    fOptions.RevokeToken = fParser.value(fRevokeToken);
    // Asks isSet and not the value, so an empty --listen= is refused too. As this comes before the
    // check for help, --listen with --help but without --headless is answered with the mistake.
    if (fParser.isSet(fListen) && !fOptions.Headless) {
        fMistake = tr("--listen serves the web page of a schedule that runs without a window: add --headless.");
        return false;
    }
    // A relative path is made absolute against the current directory now, so a later change of
    // directory does not move it. Without --config, or with an empty value, the path is empty.
    fOptions.SettingsFile = fParser.isSet(fConfig) && !fParser.value(fConfig).isEmpty()
                                ? QFileInfo(fParser.value(fConfig)).absoluteFilePath()
                                : QString();
    return !fParser.isSet(fHelp) && !fParser.isSet(fVersion);
}

int TCommandLine::Answer()
{
    // A mistake goes before --help and --version, to stderr and with status 1; fMistake is printed
    // in preference to the parser's own error.
    if (!fMistake.isEmpty() || !fParser.errorText().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fMistake.isEmpty() ? fParser.errorText() : fMistake));
        return 1;
    }
    if (fParser.isSet(fHelp))
        fParser.showHelp(0); // ends the program
    // Everything that is neither a mistake nor --help ends here, so after a Read that returned
    // true this would show the version and exit. With both --help and --version, help wins.
    fParser.showVersion(); // ends the program
}
