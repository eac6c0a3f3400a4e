#pragma once
// The command line, read before any application object exists (which one
// to make depends on it), into the options the program runs with. Its texts
// are in the user's language only when made after the translations are in.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct TOptions {
    // The schedule file: --config, or the user's settings.xml.
    QString SettingsFile;
    // --headless: no window and no display.
    bool Headless = false;
    // --listen <address:port>: the web page and API (with --headless), over
    // HTTPS with --tls-cert and --tls-key.
    QString Listen, TlsCert, TlsKey;
    QStringList ListenHosts;
    // Looking after who may use them: each does its work and ends.
    bool SetPassword = false;
    QString NewToken, RevokeToken;
    bool ListTokens = false;
    // The one of them given, if any.
    bool Administers() const { return SetPassword || ListTokens || !NewToken.isEmpty() || !RevokeToken.isEmpty(); }
};

class TCommandLine {
    Q_DECLARE_TR_FUNCTIONS(TCommandLine)
public:
    TCommandLine();

    // Reads `Arguments` (the program's name first). False when the command
    // line is only to be answered (--help, --version, a mistake): then
    // Answer() does that.
    bool Read(const QStringList &Arguments);
    const TOptions &Options() const { return fOptions; }
    // Prints the help, the version or the mistake and answers the exit
    // status. Needs an application object for the program's name.
    int Answer();

private:
    QCommandLineParser fParser;
    QCommandLineOption fConfig, fHeadless, fListen, fTlsCert, fTlsKey, fListenHost, fSetPassword, fNewToken, fListTokens,
        fRevokeToken, fHelp, fVersion;
    TOptions fOptions;
    QString fMistake; // what the parser cannot see is wrong
};
