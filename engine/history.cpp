#include "engine/history.h"

#include "engine/log.h"
#include "storage/safe_file.h"
#include "texts/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Held while the file is appended to or shortened, by every copy of the
// program that keeps its history there (a window and a service with
// different schedules): a shortening replaces the file, and a line added to
// the old one meanwhile would be lost.
class THistoryLock {
public:
    explicit THistoryLock(const QString &historyFile)
        : fFd(::open(QFile::encodeName(historyFile + QStringLiteral(".lock")).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (fFd >= 0)
            while (::flock(fFd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~THistoryLock()
    {
        if (fFd >= 0)
            ::close(fFd); // unlocks
    }
    THistoryLock(const THistoryLock &) = delete;
    THistoryLock &operator=(const THistoryLock &) = delete;

private:
    int fFd;
};

constexpr TBellOutcome kOutcomes[] = {TBellOutcome::Rang, TBellOutcome::Failed, TBellOutcome::Missed,
                                      TBellOutcome::RangLate, TBellOutcome::CutShort};

QString escaped(const QString &field)
{
    QString out;
    out.reserve(field.size());
    for (const QChar c : field) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Empty when the field holds a backslash that none of ours would write.
std::optional<QString> unescaped(QStringView field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != u'\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size())
            return std::nullopt;
        switch (field[i].unicode()) {
        case u'\\':
            out += u'\\';
            break;
        case u't':
            out += u'\t';
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

QByteArray lineOf(const THistoryEntry &e)
{
    // With its offset, so that the hour repeated when the clocks go back
    // reads unambiguously.
    const QDateTime due = e.Due.toOffsetFromUtc(e.Due.offsetFromUtc());
    QString line = due.toString(Qt::ISODate) + u'\t' + escaped(e.EventName) + u'\t' + escaped(e.AudioFile) + u'\t' +
                   OutcomeText(e.Outcome) + u'\t' + escaped(e.Reason.English()) + u'\t' + escaped(e.Timetable);
    // The reason's data only where it has any: a bell that rang as it
    // should is a line as every Tavolin wrote it.
    if (const QString data = e.Reason.ToData(); !data.isEmpty())
        line += u'\t' + escaped(data);
    line += u'\n';
    return line.toUtf8();
}

// Empty for a line that is not one of ours, or only part of one.
std::optional<THistoryEntry> entryOf(QByteArrayView bytes)
{
    if (bytes.endsWith('\r'))
        bytes.chop(1); // saved by an editor that ends lines the Windows way
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString line = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    const QList<QStringView> fields = QStringView(line).split(u'\t');
    // The timetable came with timetables, the reason's data later; a newer
    // Tavolin may add fields after these.
    if (fields.size() < 5)
        return std::nullopt;
    THistoryEntry e;
    e.Due = QDateTime::fromString(fields[0].toString(), Qt::ISODate);
    if (!e.Due.isValid())
        return std::nullopt;
    bool known = false;
    for (const TBellOutcome outcome : kOutcomes) {
        if (fields[3] == OutcomeText(outcome)) {
            e.Outcome = outcome;
            known = true;
        }
    }
    auto name = unescaped(fields[1]), file = unescaped(fields[2]), reason = unescaped(fields[4]);
    auto timetable = fields.size() > 5 ? unescaped(fields[5]) : std::optional<QString>(RegularTimetableName());
    if (!known || !name || !file || !reason || !timetable)
        return std::nullopt;
    e.Timetable = std::move(*timetable);
    e.EventName = std::move(*name);
    e.AudioFile = std::move(*file);
    const std::optional<QString> data = fields.size() > 6 ? unescaped(fields[6]) : std::nullopt;
    std::optional<TMessage> said = data && !data->isEmpty() ? TMessage::FromData(*data) : std::nullopt;
    // Data that does not give the English written beside it is not believed.
    e.Reason = said && said->English() == *reason ? std::move(*said) : TMessage::Verbatim(std::move(*reason));
    return e;
}

// Hands `take` every whole line of `all`, the last first, until it answers
// false. What follows the last line break is a line cut short: left out.
template <typename Take>
void eachLineBackwards(const QByteArray &all, Take take)
{
    qsizetype end = all.lastIndexOf('\n');
    while (end >= 0) {
        const qsizetype start = end > 0 ? all.lastIndexOf('\n', end - 1) + 1 : 0;
        if (!take(QByteArrayView(all).sliced(start, end - start)))
            return;
        end = start - 1;
    }
}

// The last `limit` bytes of the file, from its first whole line on; nothing
// when it cannot be read. Read up to its size only: a device in its place (a
// test's /dev/full) would never end. A history larger than that (a file that
// is no history, a line without end) is never read whole.
std::optional<QByteArray> readTail(QFile &file, qint64 limit)
{
    const qint64 size = file.size();
    if (size == 0)
        return QByteArray();
    const qint64 from = std::max<qint64>(0, size - limit);
    if (!file.seek(from))
        return std::nullopt;
    QByteArray tail = file.read(size - from);
    if (tail.size() != size - from)
        return std::nullopt;
    if (from > 0) // what precedes the first line break is the end of a line cut here
        tail.remove(0, tail.indexOf('\n') + 1);
    return tail;
}

} // namespace

QString OutcomeText(TBellOutcome Outcome)
{
    switch (Outcome) {
    case TBellOutcome::Rang:
        return QStringLiteral("Rang");
    case TBellOutcome::Failed:
        return QStringLiteral("Failed");
    case TBellOutcome::Missed:
        return QStringLiteral("Missed");
    case TBellOutcome::RangLate:
        return QStringLiteral("Rang late");
    case TBellOutcome::CutShort:
        return QStringLiteral("Cut short");
    }
    return QString();
}

TBellHistory::TBellHistory(QString FileName, int Limit, QObject *parent)
    : QObject(parent), fFileName(std::move(FileName)), fLimit(std::max(Limit, 1)),
      fReadLimit(std::max<qint64>(16 * 1024 * 1024, qint64(fLimit) * 1024))
{
}

QString TBellHistory::DefaultFileName()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/history.log");
}

bool TBellHistory::Append(const THistoryEntry &Entry)
{
    auto fail = [this](const QString &why) {
        qCWarning(lcFile).noquote() << QStringLiteral("Could not add to the bell history %1: %2").arg(fFileName, why);
        return false;
    };
    auto write = [&] {
        if (fFileName.isEmpty())
            return fail(TMessage(Text::NoDataFolder).English());
        const QString folder = QFileInfo(fFileName).absolutePath();
        if (!QDir().mkpath(folder))
            return fail(TMessage(Text::FolderNotMade, {folder}).English());

        const THistoryLock lock(fFileName);
        // Kept to the user: it names the events and files of the schedule.
        QFile file(fFileName);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered,
                       QFile::ReadOwner | QFile::WriteOwner))
            return fail(file.errorString());
        QByteArray line = lineOf(Entry);
        const qint64 size = file.size();
        if (fLines < 0 || size != fSize) { // first, or another copy wrote or shortened it since
            const std::optional<QByteArray> tail = readTail(file, fReadLimit);
            if (!tail)
                return fail(file.errorString());
            fLines = tail->count('\n');
        }
        char last = '\n';
        if (size > 0 && (!file.seek(size - 1) || !file.getChar(&last)))
            return fail(file.errorString());
        // A line cut short by a crash is closed first, so the new entry is a
        // line of its own and not the unreadable tail of that one.
        if (last != '\n')
            line.prepend('\n');
        // One write, straight to the file (O_APPEND): a crash leaves at worst
        // this line cut short, which reading skips.
        if (const qint64 wrote = file.write(line); wrote != line.size()) {
            // Cut short (the disk full, a size limit): the rest of it says why.
            if (wrote < 0)
                return fail(file.errorString());
            const ssize_t more = ::write(file.handle(), line.constData() + wrote, size_t(line.size() - wrote));
            if (more < 0)
                return fail(QString::fromLocal8Bit(std::strerror(errno)));
            if (wrote + more != line.size())
                return fail(TMessage(Text::PartWritten, {wrote + more, line.size()}).English());
        }
        file.close();
        fLines += line.count('\n');
        fSize = size + line.size();
        // Not at every bell: only once the file is a tenth over its bound,
        // or larger than is ever read, whatever it holds.
        if (fLines > qint64(fLimit) + std::max(fLimit / 10, 1) || fSize > fReadLimit)
            Trim();
        return true;
    };
    const bool written = write();
    emit Appended(Entry);
    return written;
}

QList<THistoryEntry> TBellHistory::Read() const
{
    QList<THistoryEntry> entries;
    QFile file(fFileName);
    if (!file.exists())
        return entries; // no bell yet
    std::optional<QByteArray> all;
    if (!file.open(QIODevice::ReadOnly) || !(all = readTail(file, fReadLimit))) {
        qCWarning(lcFile).noquote() << QStringLiteral("Could not read the bell history %1: %2")
                                           .arg(fFileName, file.errorString());
        return entries;
    }
    eachLineBackwards(*all, [&](QByteArrayView line) {
        if (std::optional<THistoryEntry> e = entryOf(line))
            entries.append(std::move(*e));
        return entries.size() < fLimit;
    });
    return entries;
}

void TBellHistory::Trim()
{
    QFile file(fFileName);
    std::optional<QByteArray> all;
    if (!file.open(QIODevice::ReadOnly) || !(all = readTail(file, fReadLimit))) {
        qCWarning(lcFile).noquote() << QStringLiteral("Could not shorten the bell history %1: %2")
                                           .arg(fFileName, file.errorString());
        return;
    }
    file.close();
    QList<QByteArrayView> kept; // newest first
    eachLineBackwards(*all, [&](QByteArrayView line) {
        if (entryOf(line))
            kept.append(line);
        return kept.size() < fLimit;
    });
    QByteArray bytes;
    bytes.reserve(all->size());
    for (auto it = kept.crbegin(); it != kept.crend(); ++it)
        bytes.append(*it).append('\n');
    try {
        WriteFileAtomically(fFileName, bytes);
        fLines = kept.size();
        fSize = bytes.size();
    } catch (const EFileError &error) {
        // The file keeps growing until a later bell manages this; nothing is lost.
        qCWarning(lcFile).noquote() << error.message();
    }
}
