/*
 * Keeps a schedule file running without a window and follows changes to it. Start and the settled
 * notices of the watcher lead to Reload, which parses the file into a new schedule and passes it
 * to Run only when reading and parsing succeed. Run replaces the outputs and the schedule together
 * and sends bell outcomes to the history.
 */
#include "headless.h"

#include "log.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kSettleMs = 500;
}

THeadless::THeadless(const QString &File, QObject *parent)
    : QObject(parent), fFile(QFileInfo(File).absoluteFilePath()), fHistory(TBellHistory::DefaultFileName())
{
    // Each notice restarts the timer: changes at 0, 200 and 400 ms give one Reload, at about 900
    // ms.
    fSettle.setSingleShot(true);
    fSettle.setInterval(kSettleMs);
    connect(&fSettle, &QTimer::timeout, this, &THeadless::Reload);
    // The folder too: a file saved by replacing it is a new file to watch.
    auto changed = [this] { fSettle.start(); };
    connect(&fWatcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&fWatcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

THeadless::~THeadless()
{
    fOutputs.reset();
    fSchedule.reset();
}

void THeadless::Start()
{
    fWatcher.addPath(QFileInfo(fFile).absolutePath());
    Reload();
    if (!fSchedule)
        Run(std::make_unique<TSchedule>()); // nothing readable yet: the outputs get ready meanwhile
}

void THeadless::Run(std::unique_ptr<TSchedule> Schedule)
{
    // The outputs were built on the old schedule, so they go before the next line frees it.
    fOutputs.reset();
    fSchedule = std::move(Schedule);
    fSchedule->Events.OnBellOutcome = [this](const TEvent &e, TBellOutcome outcome, const QDateTime &due,
                                             const QString &reason) {
        fHistory.Append({due, e.Name(), e.AudioFile, outcome, reason});
    };
    fOutputs = std::make_unique<TAudioOutputs>(*fSchedule);
    fOutputs->Start({}); // what fails is logged there
    fSchedule->SetPaused(false);
}

void THeadless::Reload()
{
    // The watcher drops a file that is deleted or replaced, so its path is added again, before the
    // read, so that a later write is noticed.
    if (QFileInfo::exists(fFile) && !fWatcher.files().contains(fFile))
        fWatcher.addPath(fFile);
    QFile file(fFile);
    QByteArray bytes;
    QString error;
    if (!file.exists())
        error = QStringLiteral("it does not exist");
    else if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else
        bytes = file.readAll();
    if (error.isEmpty() && fSchedule && bytes == fLoaded)
        return; // touched, not changed
    // Parsing fills a separate object, so a file that fails halfway leaves the running schedule
    // untouched.
    auto next = std::make_unique<TSchedule>();
    next->FileName = fFile;
    if (error.isEmpty()) {
        try {
            next->LoadFromBytes(bytes, fFile);
        } catch (const EFileError &e) {
            error = e.message();
        }
    }
    if (!error.isEmpty()) {
        qCWarning(lcFile).noquote() << "Cannot read" << fFile << "-" << error << "-"
                                    << (fSchedule ? "the schedule read before keeps running"
                                                  : "no bell rings until it can be read");
        return;
    }
    // The new schedule takes over: its events, its output, its days off.
    Run(std::move(next));
    // Set only after success, so the comparison above is with the last contents that were run.
    fLoaded = bytes;
    qCInfo(lcSchedule).noquote() << "Running" << fSchedule->Events.Count() << "events from" << fFile
                                 << "without a window";
}
