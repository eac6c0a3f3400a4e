/*
 * Carries out one administrative task per run and gives its exit status. Setting the password goes
 * before making a token, that before revoking one, and with none of these asked for the tokens are
 * listed. The work is done by TWebAuth on the folder of the settings file; an empty string from it
 * means success, any other is the reason, which Fail prints to stderr with status 1. A
 * QCoreApplication with its translators must exist first, or the texts come out in English.
 */
#include "service/web_admin.h"

#include "web/web_auth.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

// A line from the terminal, not shown as it is typed; from a pipe, a line
// as it comes (a script that sets the password).
std::optional<QByteArray> ReadSecret(const QString &Prompt)
{
    const bool terminal = ::isatty(STDIN_FILENO);
    termios before{};
    if (terminal) {
        // The prompt goes to stderr, which leaves stdout to the results.
        std::fprintf(stderr, "%s", qPrintable(Prompt));
        std::fflush(stderr);
        ::tcgetattr(STDIN_FILENO, &before);
        // Only the echo is switched off in a copy; `before` stays as it was read, to be put back
        // after the line.
        termios quiet = before;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    // False only when the input ends before anything is read. An empty line counts as read and
    // gives an empty array, which the length check turns down later.
    const bool read = bool(std::getline(std::cin, line));
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
        std::fprintf(stderr, "\n");
    }
    if (!read)
        return std::nullopt;
    return QByteArray::fromStdString(line);
}

// In the user's language; English when it has none.
QString Said(const char *Text)
{
    // The lookup happens at run time with the context "WebAdmin"; the QT_TRANSLATE_NOOP around
    // each text only marks it for extraction, so the context there must be the same.
    return QCoreApplication::translate("WebAdmin", Text);
}

void Print(const QString &Line)
{
    std::printf("%s\n", qPrintable(Line));
}

int Fail(const QString &Why)
{
    std::fprintf(stderr, "%s\n", qPrintable(Why));
    return 1;
}

} // namespace

int AdministerWeb(const TOptions &Options, const QString &SettingsFile)
{
    const QString folder = QFileInfo(SettingsFile).absolutePath();
    if (Options.SetPassword) {
        const std::optional<QByteArray> first = ReadSecret(Said(QT_TRANSLATE_NOOP("WebAdmin", "New password for the web page: ")));
        // Asked only when the first was read. A script has to send the password twice, on two
        // lines, as the comparison is made for a pipe too.
        const std::optional<QByteArray> second = first ? ReadSecret(Said(QT_TRANSLATE_NOOP("WebAdmin", "The same password again: "))) : std::nullopt;
        if (!first || !second)
            return Fail(Said(QT_TRANSLATE_NOOP("WebAdmin", "No password was given; nothing changed.")));
        if (*first != *second)
            return Fail(Said(QT_TRANSLATE_NOOP("WebAdmin", "The two passwords differ; nothing changed.")));
        if (first->size() < 8)
            return Fail(Said(QT_TRANSLATE_NOOP("WebAdmin", "The password needs at least 8 characters; nothing changed.")));
        if (const QString failed = TWebAuth::SetPassword(folder, *first); !failed.isEmpty())
            return Fail(failed);
        Print(Said(QT_TRANSLATE_NOOP("WebAdmin", "The password is set (%1). The web page asks for it from now on; "
                                                 "whoever logged in with the old one logs in again."))
                  .arg(TWebAuth::PasswordFile(folder)));
        return 0;
    }
    if (!Options.NewToken.isEmpty()) {
        QString token;
        if (const QString failed = TWebAuth::NewToken(folder, Options.NewToken, &token); !failed.isEmpty())
            return Fail(failed);
        // The token stands alone on stdout and the explanation goes to stderr, so a script can
        // capture the one without the other.
        std::printf("%s\n", qPrintable(token));
        std::fprintf(stderr, "%s\n",
                     qPrintable(Said(QT_TRANSLATE_NOOP("WebAdmin", "This is the token \"%1\"; it is shown only now. "
                                                                   "Send it as \"Authorization: Bearer <token>\"."))
                                    .arg(Options.NewToken.trimmed())));
        return 0;
    }
    if (!Options.RevokeToken.isEmpty()) {
        if (const QString failed = TWebAuth::RevokeToken(folder, Options.RevokeToken); !failed.isEmpty())
            return Fail(failed);
        Print(Said(QT_TRANSLATE_NOOP("WebAdmin", "The token \"%1\" is revoked.")).arg(Options.RevokeToken.trimmed()));
        return 0;
    }
    QString error;
    const QList<TWebAuth::TTokenInfo> tokens = TWebAuth::Tokens(folder, &error);
    // Checked before the list is looked at, so that a failure to read the tokens is not reported
    // as having none.
    if (!error.isEmpty())
        return Fail(error);
    if (tokens.isEmpty())
        Print(Said(QT_TRANSLATE_NOOP("WebAdmin", "There are no API tokens.")));
    // One token a line, name and creation time parted by a tab; an empty list prints nothing here
    // and still ends with 0.
    for (const TWebAuth::TTokenInfo &t : tokens)
        std::printf("%s\t%s\n", qPrintable(t.Name), qPrintable(t.Created));
    return 0;
}
