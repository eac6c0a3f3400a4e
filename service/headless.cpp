#include "service/headless.h"

#include "engine/log.h"

#include <QFileInfo>

#include <algorithm>

namespace {
constexpr int kSettleMs = 500;
}

THeadless::THeadless(const QString &File, const TWebOptions *Web, QObject *parent)
    : QObject(parent), fFile(QFileInfo(File).absoluteFilePath()), fCore(fFile)
{
    if (Web) {
        fWeb = std::make_unique<TWebServer>(fCore, *Web);
        // An edit never replaces what it has not read: a file changed by
        // someone else is read first, and one that cannot be read stays.
        fWeb->BeforeEdit = [this]() -> QString {
            const TFileRead read = ReadRegularFile(fFile, TScheduleFile::kMaxFileSize);
            const QByteArray loaded = Loaded();
            if (loaded.isEmpty() && !read.Missing)
                return QStringLiteral("%1 cannot be read, so nothing is changed until it can: see the log.").arg(fFile);
            if (!loaded.isEmpty() && read.Error.IsEmpty() && read.Bytes != loaded) {
                Reload();
                return QStringLiteral("%1 was changed on this machine and has been read again; look and try again.")
                    .arg(fFile);
            }
            return {};
        };
        // Its own saves are known as what the file holds (TScheduleFile), so
        // they are not read again as changes.
        // A change that cannot be kept does not run either; another's change
        // that a save met is never written over.
        fWeb->AfterFailedSave = [this] { RunWhatTheFileHolds(); };
        fCore.File().SetIfChanged(TIfChanged::Refuse);
    }
    fSettle.setSingleShot(true);
    fSettle.setInterval(kSettleMs);
    connect(&fSettle, &QTimer::timeout, this, &THeadless::Reload);
    // The folder too: a file saved by replacing it is a new file to watch.
    auto changed = [this] { fSettle.start(); };
    connect(&fWatcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&fWatcher, &QFileSystemWatcher::directoryChanged, this, changed);
    fMidnight.setSingleShot(true);
    connect(&fMidnight, &QTimer::timeout, this, &THeadless::SayToday);
}

void THeadless::SayToday()
{
    qCInfo(lcSchedule).noquote() << fCore.NextBellLine();
    // Just after the next midnight; at least a second on, should the clock
    // have been set back meanwhile.
    const QDateTime now = fCore.Now();
    const qint64 toMidnight = now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0, 1)));
    fMidnight.start(int(std::clamp<qint64>(toMidnight, 1000, 25 * 3600 * 1000)));
}

THeadless::~THeadless() = default;

QString THeadless::Start()
{
    if (fWeb)
        if (const QString refused = fWeb->Start(); !refused.isEmpty())
            return refused;
    fCore.StartOutputs(); // what fails is logged there
    Reload();
    return {};
}

void THeadless::Watch()
{
    // The file when it is there, and the nearest folder above it that is: a
    // folder removed and restored from a backup, or a file that comes later,
    // is followed as it comes.
    QStringList wanted;
    if (QFileInfo::exists(fFile))
        wanted << fFile;
    QString folder = QFileInfo(fFile).absolutePath();
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    wanted << folder;
    const QStringList watched = fWatcher.files() + fWatcher.directories();
    for (const QString &path : watched)
        if (!wanted.contains(path))
            fWatcher.removePath(path);
    for (const QString &path : wanted)
        if (!watched.contains(path) && !fWatcher.addPath(path))
            qCWarning(lcFile).noquote() << "Cannot watch" << path << "for changes of" << fFile;
}

void THeadless::Reload()
{
    Watch();
    // Never waits on what is not a file, nor reads past the limit.
    const TFileRead read = ReadRegularFile(fFile, TScheduleFile::kMaxFileSize);
    const QByteArray &bytes = read.Bytes;
    QString error = read.Missing ? QStringLiteral("it does not exist") : read.Error.English();
    const QByteArray loaded = Loaded();
    if (error.isEmpty() && !loaded.isEmpty() && bytes == loaded)
        return; // touched, not changed
    if (read.Missing && loaded.isEmpty())
        fCore.File().Read({}, true); // a save must not replace a file that comes meanwhile
    if (error.isEmpty())
        error = Run(bytes, false);
    if (!error.isEmpty())
        qCWarning(lcFile).noquote() << "Cannot read" << fFile << "-" << error << "-"
                                    << (!loaded.isEmpty() ? "the schedule read before keeps running"
                                                  : "no bell rings until it can be read");
}

void THeadless::RunWhatTheFileHolds()
{
    const TFileRead read = ReadRegularFile(fFile, TScheduleFile::kMaxFileSize);
    // A file gone meanwhile is waited for, as a reading waits for it.
    const QByteArray loaded = Loaded();
    QString error = !read.Missing     ? read.Error.English()
                    : loaded.isEmpty() ? QString()
                                       : QStringLiteral("it does not exist");
    if (error.isEmpty())
        error = Run(read.Bytes, read.Missing);
    if (!error.isEmpty()) {
        qCWarning(lcFile).noquote() << "Cannot read" << fFile << "-" << error << "- running what it held last";
        Run(loaded, loaded.isEmpty());
    }
}

QString THeadless::Run(const QByteArray &Bytes, bool Missing)
{
    std::unique_ptr<TSchedule> next = fCore.NewSchedule();
    if (!Missing) {
        try {
            TScheduleFile::LoadFromBytes(*next, Bytes, fFile);
        } catch (const EFileError &e) {
            return e.message().English();
        }
    }
    // The new schedule takes over: its events, its output, its calendar.
    fCore.Replace(std::move(next));
    fCore.File().Read(Missing ? QByteArray() : Bytes, Missing);
    int events = 0;
    for (const auto &t : fCore.Schedule().Timetables)
        events += t->Events.Count();
    const int timetables = fCore.Schedule().Timetables.Count();
    qCInfo(lcSchedule).noquote() << "Running" << events << (events == 1 ? "event" : "events") << "from" << fFile
                                 << "without a window"
                                 << (timetables > 1 ? QStringLiteral("(%1 timetables)").arg(timetables) : QString());
    SayToday();
    return {};
}
