/*
 * Carries out one administration command for the web page's password or API tokens and returns the
 * exit status. The options are tried in a fixed order, password, new token, revoked token, and
 * listing is what remains when none of them is set. The work on the files is done by TWebAuth's
 * static functions, which answer an empty text on success; another text goes through Fail() to
 * stderr with status 1.
 */
#include "web_admin.h"

#include "web_auth.h"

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
std::optional<QByteArray> ReadSecret(const char *Prompt)
{
    const bool terminal = ::isatty(STDIN_FILENO);
    termios before{};
    if (terminal) {
        // The prompt goes to stderr, so that stdout carries only results.
        std::fprintf(stderr, "%s", Prompt);
        std::fflush(stderr);
        ::tcgetattr(STDIN_FILENO, &before);
        // Changes a copy, since `before` must stay as it was to restore the terminal. Only the
        // echo goes; editing the line with backspace still works.
        termios quiet = before;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    // The result is kept until the terminal is restored, so that the echo comes back after a
    // failed read as well.
    const bool read = bool(std::getline(std::cin, line));
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
        // The Enter key was not echoed either, so the cursor is still on the prompt's line.
        std::fprintf(stderr, "\n");
    }
    // Nothing left to read gives nullopt; an empty line gives an empty password, which the length
    // check refuses.
    if (!read)
        return std::nullopt;
    return QByteArray::fromStdString(line);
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
        const std::optional<QByteArray> first = ReadSecret("New password for the web page: ");
        // Not asked when the first read failed. A script must send the password twice, on two
        // lines.
        const std::optional<QByteArray> second = first ? ReadSecret("The same again: ") : std::nullopt;
        if (!first || !second)
            return Fail(QStringLiteral("No password was given; nothing changed."));
        if (*first != *second)
            return Fail(QStringLiteral("The two passwords differ; nothing changed."));
        if (first->size() < 8)
            return Fail(QStringLiteral("The password needs at least 8 characters; nothing changed."));
        if (const QString failed = TWebAuth::SetPassword(folder, *first); !failed.isEmpty())
            return Fail(failed);
        std::printf("The password is set (%s). It holds for the running service at its next login.\n",
                    qPrintable(TWebAuth::PasswordFile(folder)));
        return 0;
    }
    if (!Options.NewToken.isEmpty()) {
        QString token;
        if (const QString failed = TWebAuth::NewToken(folder, Options.NewToken, &token); !failed.isEmpty())
            return Fail(failed);
        // The token stands alone on stdout, so a script can capture it; the explanation goes to
        // stderr.
        std::printf("%s\n", qPrintable(token));
        std::fprintf(stderr, "This is the token \"%s\"; it is shown only now. Send it as "
                             "\"Authorization: Bearer <token>\".\n",
                     qPrintable(Options.NewToken.trimmed()));
        return 0;
    }
    if (!Options.RevokeToken.isEmpty()) {
        if (const QString failed = TWebAuth::RevokeToken(folder, Options.RevokeToken); !failed.isEmpty())
            return Fail(failed);
        std::printf("The token \"%s\" is revoked.\n", qPrintable(Options.RevokeToken.trimmed()));
        return 0;
    }
    // Tells a file that could not be used from one without tokens: both give an empty list.
    QString error;
    const QList<TWebAuth::TTokenInfo> tokens = TWebAuth::Tokens(folder, &error);
    if (!error.isEmpty())
        return Fail(error);
    if (tokens.isEmpty())
        std::printf("There are no API tokens.\n");
    for (const TWebAuth::TTokenInfo &t : tokens)
        std::printf("%s\t%s\n", qPrintable(t.Name), qPrintable(t.Created));
    return 0;
}
