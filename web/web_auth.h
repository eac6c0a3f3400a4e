#pragma once
// Who may use the web page and the API. One password, whose Argon2id hash
// (libsodium's crypto_pwhash_str) is kept in web-password beside
// settings.xml; API tokens, of which only a hash is kept, in web-tokens;
// the page's sessions, in memory, each with its CSRF token, ended after
// eight idle hours, after seven days whatever their use, and as soon as the
// password changes; and the lock-out of an address that failed to log in
// ten times within a minute, for a minute, and of every address that failed
// at all while there are many failures from everywhere. Both files are the user's alone
// (0600). Thread-safe: a password is checked off the UI thread.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>

class TWebAuth {
public:
    static constexpr int kFailuresBeforeLockOut = 10;
    static constexpr qint64 kFailureWindowMs = 60 * 1000;
    static constexpr qint64 kLockOutMs = 60 * 1000;
    static constexpr qint64 kSessionIdleMs = 8 * 3600 * 1000;
    static constexpr qint64 kSessionLifetimeMs = 7LL * 24 * 3600 * 1000;
    // Failures within the window from all addresses together beyond which
    // an address that failed at all may not try again until it passes.
    static constexpr int kFailuresEverywhere = 30;

    // The files in `Folder` (settings.xml's); `Now` gives the time in ms
    // (the system's clock when empty).
    explicit TWebAuth(QString Folder, std::function<qint64()> Now = {});

    static QString PasswordFile(const QString &Folder);
    static QString TokenFile(const QString &Folder);

    // libsodium ready; false (and logged) when it could not start.
    static bool Ready();

    // Stores the hash of `Password`. Answers what went wrong, or nothing.
    static QString SetPassword(const QString &Folder, const QByteArray &Password);
    // A new API token called `Name`, printed once (`Token`); only its hash
    // is stored. Answers what went wrong, or nothing.
    static QString NewToken(const QString &Folder, const QString &Name, QString *Token);
    static QString RevokeToken(const QString &Folder, const QString &Name);
    struct TTokenInfo {
        QString Name;
        QString Created; // ISO date and time
    };
    static QList<TTokenInfo> Tokens(const QString &Folder, QString *Error = nullptr);

    bool HasPassword() const;

    enum class TLogin { Ok, Wrong, LockedOut, NoPassword };
    struct TSession {
        QString Id;   // the cookie's value
        QString Csrf; // what every request that changes something carries
        qint64 LastUsedMs = 0;
        qint64 CreatedMs = 0;
        QByteArray PasswordHash; // the password it logged in with, as stored
    };
    // Checks `Password` for a login from `Address` (slow on purpose: not on
    // the UI thread). On Ok, `Session` is the new session.
    TLogin Login(const QString &Address, const QByteArray &Password, TSession *Session);
    // Whether `Address` may not try now; how long it still may not, in ms.
    std::optional<qint64> LockedOut(const QString &Address);
    // Failed logins from all addresses within the window.
    int RecentFailures();
    // Whether an address of the same network as `Address` (its /24, or /64
    // for IPv6) failed within the window: its login is checked after those
    // of networks that did not.
    bool NetworkFailed(const QString &Address);
    // The session with this cookie value, kept alive; nullopt when there is
    // none, it has been idle or lived too long, or the password changed
    // since it began.
    std::optional<TSession> UseSession(const QString &Id);
    void Logout(const QString &Id);
    // The name of the stored token that `Token` is; empty when none.
    QString TokenName(const QByteArray &Token) const;

private:
    qint64 now() const;
    // Under fMutex: forgets failures older than the window.
    void ForgetOldFailures(qint64 Now);
    struct TFailures {
        QList<qint64> At;      // failed logins within the window
        qint64 LockedUntil = 0;
    };

    QString fFolder;
    std::function<qint64()> fNow;
    mutable std::mutex fMutex;
    mutable QString fTokenProblem; // why the tokens were last not used, under fMutex
    QHash<QString, TSession> fSessions;
    QHash<QString, TFailures> fFailures; // by address
    QList<qint64> fAllFailures;          // from every address, within the window
};
