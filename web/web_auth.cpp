/*
 * Keeps the password and token files, and decides logins, sessions and API tokens by them. The
 * static functions change the files in a folder; an object's methods read them anew at each check,
 * so a new password or a revoked token counts without a restart. Failed logins and sessions live
 * in memory, under fMutex. That mutex is not recursive: Login calls LockedOut before it takes the
 * lock itself. Files are read and passwords hashed before the lock is taken, so slow work does not
 * hold it.
 */
#include "web/web_auth.h"

#include <QHostAddress>

#include "storage/safe_file.h"
#include "web/web_log.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr qint64 kFileLimit = 1024 * 1024;
constexpr size_t kTokenBytes = 32;
const QByteArray kTokenPrefix = QByteArrayLiteral("tavolin_");

QByteArray Random(size_t Bytes)
{
    QByteArray out(qsizetype(Bytes), '\0');
    randombytes_buf(out.data(), Bytes);
    return out;
}

QString RandomText(size_t Bytes)
{
    // The URL alphabet without padding can go into a cookie or a header as it is: 32 bytes give 43
    // characters, none of them +, / or =.
    return QString::fromLatin1(Random(Bytes).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A token is high in entropy: a fast keyed-free hash is enough to keep it
// from being read back from the file.
QByteArray TokenHash(const QByteArray &Token)
{
    QByteArray hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), size_t(hash.size()),
                       reinterpret_cast<const unsigned char *>(Token.constData()), size_t(Token.size()), nullptr, 0);
    // Hex can hold no tab or line break, which would split the token's line; 32 bytes of hash
    // become 64 characters. No salt goes in, so the same token gives the same text and TokenName
    // can find it by comparing.
    return hash.toHex();
}

struct TTokenLine {
    QString Name;
    QByteArray Hash;
    QString Created;
};

// Why a file that says who may enter is not believed: it is not the own of
// the user the service runs as, or others may write it (a --config folder
// others can write, a token planted there). Nothing when it is believed.
QString Untrusted(const QString &File)
{
    struct stat st {};
    if (::stat(QFile::encodeName(File).constData(), &st) != 0)
        return {}; // missing or unreadable: said where it is read
    // Another owner is refused whatever the mode, since an owner can change the mode and rewrite
    // the file.
    if (st.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another user (uid %2), not to the user the service runs as (uid %3)")
            .arg(File)
            .arg(st.st_uid)
            .arg(::geteuid());
    // The write bits alone count: mode 0644 passes, while 0664 has the group's bit 0020 set and is
    // refused.
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("users other than its owner may write %1 (mode %2); make it the owner's only with "
                              "chmod 600")
            .arg(File)
            .arg(st.st_mode & 07777, 4, 8, QChar(u'0'));
    return {};
}

// The file's bytes, when it is there and believed.
TFileRead ReadTrusted(const QString &File)
{
    TFileRead read = ReadRegularFile(File, kFileLimit);
    if (read.Error.IsEmpty())
        if (const QString why = Untrusted(File); !why.isEmpty()) {
            read.Bytes.clear();
            read.Error = TMessage::Verbatim(why);
        }
    return read;
}

// One token a line: name, hash and when it was made, split by tabs.
std::optional<QList<TTokenLine>> ReadTokens(const QString &File, QString *Error)
{
    const TFileRead read = ReadTrusted(File);
    // No file yet means no tokens, so NewToken can start the first list. Other failures answer
    // nullopt, so that a list that could not be read is not taken for an empty one and written
    // over.
    if (read.Missing)
        return QList<TTokenLine>{};
    if (!read.Error.IsEmpty()) {
        if (Error)
            *Error = read.Error.English();
        return std::nullopt;
    }
    QList<TTokenLine> tokens;
    for (const QByteArray &line : read.Bytes.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() >= 2 && !fields[0].isEmpty())
            tokens << TTokenLine{QString::fromUtf8(fields[0]), fields[1].trimmed(),
                                 fields.size() > 2 ? QString::fromUtf8(fields[2].trimmed()) : QString()};
    }
    return tokens;
}

QString WriteTokens(const QString &File, const QList<TTokenLine> &Tokens)
{
    QByteArray out;
    for (const TTokenLine &t : Tokens)
        out += t.Name.toUtf8() + '\t' + t.Hash + '\t' + t.Created.toUtf8() + '\n';
    try {
        WriteFileAtomically(File, out, true);
    } catch (const EFileError &e) {
        return e.message().English();
    }
    return {};
}

} // namespace

TWebAuth::TWebAuth(QString Folder, std::function<qint64()> Now) : fFolder(std::move(Folder)), fNow(std::move(Now)) {}

QString TWebAuth::PasswordFile(const QString &Folder)
{
    return QDir(Folder).filePath(QStringLiteral("web-password"));
}

QString TWebAuth::TokenFile(const QString &Folder)
{
    return QDir(Folder).filePath(QStringLiteral("web-tokens"));
}

bool TWebAuth::Ready()
{
    // A static local is set once even when threads arrive together, so a failure is logged once.
    // sodium_init answers 1 when it had been started already, hence >= 0.
    static const bool ready = [] {
        if (sodium_init() >= 0)
            return true;
        qCCritical(lcWeb) << "libsodium could not start; nobody can log in.";
        return false;
    }();
    return ready;
}

QString TWebAuth::SetPassword(const QString &Folder, const QByteArray &Password)
{
    if (!Ready())
        return QStringLiteral("libsodium could not start.");
    if (Password.isEmpty())
        return QStringLiteral("The password is empty.");
    // The text written here ends in a zero byte and carries its own salt and cost, so this one
    // line is all Login needs to check a password.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, Password.constData(), size_t(Password.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QStringLiteral("There was not enough memory to hash the password.");
    if (!QDir().mkpath(Folder))
        return QStringLiteral("The folder %1 could not be made.").arg(Folder);
    try {
        WriteFileAtomically(PasswordFile(Folder), QByteArray(hash) + '\n', true);
    } catch (const EFileError &e) {
        return e.message().English();
    }
    return {};
}

QString TWebAuth::NewToken(const QString &Folder, const QString &Name, QString *Token)
{
    if (!Ready())
        return QStringLiteral("libsodium could not start.");
    const QString name = Name.trimmed();
    // A tab or line break would shift the fields of the name's line in the file. RevokeToken trims
    // as well, so both mean the same name.
    if (name.isEmpty() || name.contains(u'\t') || name.contains(u'\n'))
        return QStringLiteral("A token needs a name of one line.");
    QString error;
    std::optional<QList<TTokenLine>> tokens = ReadTokens(TokenFile(Folder), &error);
    if (!tokens)
        return error;
    for (const TTokenLine &t : *tokens)
        if (t.Name == name)
            return QStringLiteral("There is a token called \"%1\" already; revoke it first.").arg(name);
    const QByteArray token = kTokenPrefix + RandomText(kTokenBytes).toLatin1();
    tokens->append({name, TokenHash(token), QDateTime::currentDateTime().toString(Qt::ISODate)});
    if (!QDir().mkpath(Folder))
        return QStringLiteral("The folder %1 could not be made.").arg(Folder);
    // The token is handed out after its hash is stored; a failed write leaves *Token untouched.
    if (const QString failed = WriteTokens(TokenFile(Folder), *tokens); !failed.isEmpty())
        return failed;
    *Token = QString::fromLatin1(token);
    return {};
}

QString TWebAuth::RevokeToken(const QString &Folder, const QString &Name)
{
    QString error;
    std::optional<QList<TTokenLine>> tokens = ReadTokens(TokenFile(Folder), &error);
    if (!tokens)
        return error;
    const qsizetype before = tokens->size();
    tokens->removeIf([&](const TTokenLine &t) { return t.Name == Name.trimmed(); });
    if (tokens->size() == before)
        return QStringLiteral("There is no token called \"%1\".").arg(Name);
    return WriteTokens(TokenFile(Folder), *tokens);
}

QList<TWebAuth::TTokenInfo> TWebAuth::Tokens(const QString &Folder, QString *Error)
{
    // An unreadable file gives the same empty list as a missing one. Error tells them apart, and
    // as it is written on failure alone, it should come in empty.
    QList<TTokenInfo> out;
    if (const std::optional<QList<TTokenLine>> tokens = ReadTokens(TokenFile(Folder), Error))
        for (const TTokenLine &t : *tokens)
            out << TTokenInfo{t.Name, t.Created};
    return out;
}

qint64 TWebAuth::now() const
{
    return fNow ? fNow() : QDateTime::currentMSecsSinceEpoch();
}

bool TWebAuth::HasPassword() const
{
    return QFileInfo::exists(PasswordFile(fFolder));
}

void TWebAuth::ForgetOldFailures(qint64 Now)
{
    fAllFailures.removeIf([&](qint64 at) { return Now - at > kFailureWindowMs; });
    for (auto it = fFailures.begin(); it != fFailures.end();) {
        it->At.removeIf([&](qint64 at) { return Now - at > kFailureWindowMs; });
        // An address stays while it has failures or is still locked. Login empties At when it
        // locks, so without the second test the lock would vanish at the next call.
        it = it->At.isEmpty() && it->LockedUntil <= Now ? fFailures.erase(it) : std::next(it);
    }
}

int TWebAuth::RecentFailures()
{
    std::lock_guard lock(fMutex);
    ForgetOldFailures(now());
    return int(fAllFailures.size());
}

bool TWebAuth::NetworkFailed(const QString &Address)
{
    // An IPv4 client of a listener on every address comes as ::ffff:a.b.c.d.
    const auto plain = [](const QString &Text) {
        const QHostAddress a(Text);
        bool v4 = false;
        const quint32 ipv4 = a.toIPv4Address(&v4);
        return v4 ? QHostAddress(ipv4) : a;
    };
    // Both sides go through plain, so an IPv4 client written in the IPv6 form matches its network
    // written plainly. Two IPv4 addresses that differ in the last byte alone share a /24.
    const QHostAddress address = plain(Address);
    const int prefix = address.protocol() == QAbstractSocket::IPv4Protocol ? 24 : 64;
    std::lock_guard lock(fMutex);
    ForgetOldFailures(now());
    for (auto it = fFailures.cbegin(); it != fFailures.cend(); ++it)
        if (plain(it.key()).isInSubnet(address, prefix))
            return true;
    return false;
}

std::optional<qint64> TWebAuth::LockedOut(const QString &Address)
{
    std::lock_guard lock(fMutex);
    const qint64 t = now();
    ForgetOldFailures(t);
    const auto it = fFailures.constFind(Address);
    if (it == fFailures.cend())
        return std::nullopt;
    if (it->LockedUntil > t)
        return it->LockedUntil - t;
    // Guessing from many addresses: those that failed wait until their
    // failures pass; one that never failed (the office) is let through.
    if (fAllFailures.size() >= kFailuresEverywhere && !it->At.isEmpty())
        return it->At.front() + kFailureWindowMs - t;
    // An address gets here when it is not locked and the failures from everywhere are below 30. At
    // 30 or more, one whose oldest failure is 45 000 ms old is told above to wait 15 000 ms.
    return std::nullopt;
}

TWebAuth::TLogin TWebAuth::Login(const QString &Address, const QByteArray &Password, TSession *Session)
{
    // Asked before any hashing, so a locked-out address costs little and its tries do not count as
    // new failures.
    if (LockedOut(Address))
        return TLogin::LockedOut;
    const TFileRead read = ReadTrusted(PasswordFile(fFolder));
    if (!read.Error.IsEmpty() || !Ready()) {
        if (!read.Missing)
            qCWarning(lcWeb).noquote() << "The web password could not be read:" << read.Error;
        return TLogin::NoPassword;
    }
    const QByteArray hash = read.Bytes.trimmed();
    // crypto_pwhash_str_verify wants a zero-terminated text that fits crypto_pwhash_STRBYTES.
    // QByteArray ends its data with a zero, and the size test keeps out a longer line.
    const bool right = size_t(hash.size()) < crypto_pwhash_STRBYTES &&
                       crypto_pwhash_str_verify(hash.constData(), Password.constData(), size_t(Password.size())) == 0;
    std::lock_guard lock(fMutex);
    const qint64 t = now();
    if (!right) {
        ForgetOldFailures(t);
        fAllFailures << t;
        // With == the warning comes once each time the count climbs to 30, not again for the
        // failures after it.
        if (fAllFailures.size() == kFailuresEverywhere)
            qCWarning(lcWeb).noquote() << QStringLiteral("%1 failed logins within a minute from several addresses; "
                                                         "until they pass, only addresses without failures may try.")
                                              .arg(kFailuresEverywhere);
        TFailures &f = fFailures[Address];
        f.At << t;
        // The tenth failure trades the list for a lock: at 50 000 ms it locks until 110 000, and
        // after that the count starts from nothing.
        if (f.At.size() >= kFailuresBeforeLockOut) {
            f.At.clear();
            f.LockedUntil = t + kLockOutMs;
            qCWarning(lcWeb).noquote() << QStringLiteral("%1 failed to log in %2 times within a minute; it is locked "
                                                         "out for a minute.")
                                              .arg(Address)
                                              .arg(kFailuresBeforeLockOut);
        } else {
            qCInfo(lcWeb).noquote() << "A wrong password from" << Address;
        }
        return TLogin::Wrong;
    }
    // A right password clears the address's own failures but not fAllFailures, which shrinks with
    // time alone.
    fFailures.remove(Address);
    // Sessions idle or old too long go as new ones come.
    fSessions.removeIf([&](const QHash<QString, TSession>::iterator it) {
        return t - it->LastUsedMs > kSessionIdleMs || t - it->CreatedMs > kSessionLifetimeMs;
    });
    TSession s{RandomText(32), RandomText(32), t, t, hash};
    fSessions.insert(s.Id, s);
    *Session = s;
    qCInfo(lcWeb).noquote() << "Logged in from" << Address;
    return TLogin::Ok;
}

std::optional<TWebAuth::TSession> TWebAuth::UseSession(const QString &Id)
{
    if (Id.isEmpty())
        return std::nullopt;
    // A password changed or gone ends every session begun with the old one.
    const TFileRead read = ReadTrusted(PasswordFile(fFolder));
    // A file that is missing, unreadable or not believed gives an empty text, which matches no
    // session, as Login makes one only with a hash that verified. So all sessions end then too.
    // Storing the same password again also ends them, because its new salt changes the line.
    const QByteArray password = read.Error.IsEmpty() ? read.Bytes.trimmed() : QByteArray();
    std::lock_guard lock(fMutex);
    const qsizetype before = fSessions.size();
    fSessions.removeIf([&](const QHash<QString, TSession>::iterator it) { return it->PasswordHash != password; });
    if (fSessions.size() < before)
        qCInfo(lcWeb).noquote() << "The web password changed:" << before - fSessions.size()
                                << "sessions end, and the page asks for the new one.";
    const auto it = fSessions.find(Id);
    if (it == fSessions.end())
        return std::nullopt;
    const qint64 t = now();
    if (t - it->LastUsedMs > kSessionIdleMs || t - it->CreatedMs > kSessionLifetimeMs) {
        fSessions.erase(it);
        return std::nullopt;
    }
    // CreatedMs stays as it is, so steady use cannot carry a session past seven days. The caller
    // gets a copy, as the entry may be removed once the lock is released.
    it->LastUsedMs = t;
    return *it;
}

void TWebAuth::Logout(const QString &Id)
{
    std::lock_guard lock(fMutex);
    fSessions.remove(Id);
}

QString TWebAuth::TokenName(const QByteArray &Token) const
{
    if (!Token.startsWith(kTokenPrefix) || !Ready())
        return {};
    QString error;
    const std::optional<QList<TTokenLine>> tokens = ReadTokens(TokenFile(fFolder), &error);
    {
        // Said once while it stays so: every request with a token asks.
        std::lock_guard lock(fMutex);
        if (error != fTokenProblem && !error.isEmpty())
            qCWarning(lcWeb).noquote() << "The API tokens are not used:" << error;
        // Stored even when empty: once the file has been read well, the same problem coming back
        // is logged anew.
        fTokenProblem = error;
    }
    if (!tokens)
        return {};
    const QByteArray hash = TokenHash(Token);
    // sodium_memcmp takes one length for both sides, so the sizes are compared first; a line with
    // a short hash would otherwise be read past its end. Its time does not depend on where the two
    // differ.
    for (const TTokenLine &t : *tokens)
        if (t.Hash.size() == hash.size() && sodium_memcmp(t.Hash.constData(), hash.constData(), size_t(hash.size())) == 0)
            return t.Name;
    return {};
}
