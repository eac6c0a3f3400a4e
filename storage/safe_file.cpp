#include "storage/safe_file.h"

#include "texts/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Empty until SetBeforeReplaceHook fills it, and WriteFileAtomically calls it only when it is not
// empty.
std::function<void(const QString &)> &beforeReplace()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

TMessage systemError(int code)
{
    return TMessage::Verbatim(QString::fromLocal8Bit(std::strerror(code)));
}

// Makes a rename in `dir` survive a power cut.
void syncFolder(const QString &dir)
{
    // A folder that cannot be opened is passed over without an error: the rename has already taken
    // place by then.
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

TFileRead ReadRegularFile(const QString &path, qint64 limit)
{
    TFileRead read;
    // Without blocking: opening a pipe for reading would wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        read.Missing = code == ENOENT;
        read.NotAllowed = code == EACCES || code == EPERM;
        read.Error = systemError(code);
        return read;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        read.Error = systemError(errno);
    } else if (!S_ISREG(st.st_mode)) {
        read.NotRegular = true;
        read.Error = S_ISDIR(st.st_mode)                          ? Text::IsFolder
                     : S_ISFIFO(st.st_mode)                       ? Text::IsPipe
                     : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? Text::IsDevice
                     : S_ISSOCK(st.st_mode)                       ? Text::IsSocket
                                                                  : Text::NotRegular;
    } else {
        // By what is there to read, not by what the size says: one byte
        // past the limit tells a file too large.
        read.Bytes.resize(qsizetype(std::min<qint64>(std::max<qint64>(st.st_size, 0), limit) + 1));
        qint64 got = 0;
        for (;;) {
            if (got == read.Bytes.size()) {
                if (got > limit)
                    break;
                read.Bytes.resize(qsizetype(std::min<qint64>(got * 2 + 4096, limit + 1)));
            }
            const ssize_t n = ::read(fd, read.Bytes.data() + got, size_t(read.Bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                read.Error = systemError(errno);
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        read.Bytes.resize(qsizetype(got));
        if (read.Error.IsEmpty() && got > limit) {
            read.TooLarge = true;
            read.Error = TMessage(Text::MoreThanBytes, {limit});
        }
    }
    ::close(fd);
    if (!read.Error.IsEmpty())
        read.Bytes.clear();
    return read;
}

void SetBeforeReplaceHook(std::function<void(const QString &)> hook)
{
    beforeReplace() = std::move(hook);
}

namespace {

// "<base>.<reason>-<yyyyMMdd-HHmmss>.<suffix>" beside `path`, not taken yet.
QString AsideName(const QString &path, const QString &reason, const QDateTime &when)
{
    const QFileInfo info(path);
    const QString stem = info.absolutePath() + u'/' + info.completeBaseName() + u'.' + reason + u'-' +
                         when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString aside = stem + suffix;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + u'-' + QString::number(n) + suffix;
    return aside;
}

// Whether the file at `path` holds what `Expected` says.
bool Holds(const QString &path, const TExpectedFile &Expected)
{
    const TFileRead read = ReadRegularFile(path, Expected.Bytes.size());
    if (read.Missing)
        return Expected.Missing;
    return !Expected.Missing && read.Error.IsEmpty() && read.Bytes == Expected.Bytes;
}

} // namespace

QString WriteFileAtomically(const QString &path, const QByteArray &bytes, bool OwnerOnly,
                            const TExpectedFile *Expected, TIfChanged IfChanged)
{
    const QFileInfo given(path);
    const QFileInfo target(given.isSymLink() ? given.symLinkTarget() : given.absoluteFilePath());
    const QString name = target.absoluteFilePath();
    auto fail = [&](const TMessage &why) {
        throw EFileError(TMessage(Text::CouldNotSave, {name, why}));
    };
    auto changed = [&] {
        throw EFileChanged(TMessage(Text::CouldNotSave, {name, Text::ChangedSinceRead}));
    };

    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".saving-XXXXXX"));
    if (!QDir(target.absolutePath()).exists())
        fail(TMessage(Text::FolderMissing, {target.absolutePath()}));
    if (!file.open())
        fail(TMessage::Verbatim(file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush())
        fail(TMessage::Verbatim(file.errorString()));
    if (::fsync(file.handle()) != 0)
        fail(systemError(errno));
    // The file keeps its permissions; a new one takes the user's umask, as
    // any file the user makes (077: for the owner alone).
    if (OwnerOnly) {
        ::fchmod(file.handle(), 0600);
    } else if (target.exists()) {
        file.setPermissions(target.permissions());
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(file.handle(), 0666 & ~mask);
    }
    if (beforeReplace())
        beforeReplace()(file.fileName());
    const QByteArray from = QFile::encodeName(file.fileName()), to = QFile::encodeName(name);
    QString aside;
    // Theirs (at `from` now, or still at `to`) is kept aside, or the save refused.
    auto theirsChanged = [&](bool theirsAtFrom) {
        if (IfChanged == TIfChanged::Refuse)
            changed();
        aside = AsideName(name, QStringLiteral("changed"), QDateTime::currentDateTime());
        const QByteArray where = QFile::encodeName(aside);
        if (::rename(theirsAtFrom ? from.constData() : to.constData(), where.constData()) != 0)
            fail(systemError(errno));
    };
    bool exchanged = false;
    if (Expected && Expected->Missing) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
            file.setAutoRemove(false); // it is the file now
        } else if (errno == EEXIST) {
            theirsChanged(false);
        } else if (errno != EINVAL && errno != ENOSYS) {
            fail(systemError(errno));
        } else if (QFileInfo::exists(name)) { // a file system that cannot refuse to replace
            theirsChanged(false);
        }
    } else if (Expected) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
            // Ours is in place; what it displaced is where ours was.
            exchanged = true;
            if (!Holds(file.fileName(), *Expected)) {
                if (IfChanged == TIfChanged::Refuse &&
                    ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) != 0)
                    fail(systemError(errno));
                theirsChanged(true);
            }
        } else if (errno == ENOENT) {
            // Removed since: nothing of theirs to lose, ours takes its place.
        } else if (errno != EINVAL && errno != ENOSYS) {
            fail(systemError(errno));
        } else if (QFileInfo::exists(name) && !Holds(name, *Expected)) { // a file system that cannot exchange
            theirsChanged(false);
        }
    }
    if (!exchanged && file.autoRemove()) {
        if (::rename(from.constData(), to.constData()) != 0)
            fail(systemError(errno));
        file.setAutoRemove(false); // it is the file now
    }
    // Exchanged, the old file is where ours was, and goes with the temporary one.
    syncFolder(target.absolutePath());
    return aside;
}

QString KeepAside(const QString &path, const QString &reason, const QDateTime &when)
{
    const QString aside = AsideName(path, reason, when);
    if (QFile::rename(path, aside) || QFile::copy(path, aside))
        return aside;
    return QString();
}
