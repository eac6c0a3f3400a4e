#pragma once
// Running the schedule without a window or a display (`tavolin --headless`):
// the same core, outputs, rules and history, from the same settings.xml. It
// writes the file only for what the web page or the API changed (`--listen`);
// a change to the file by anyone else is picked up by itself: the new
// schedule takes over at the next tick; a file that cannot be read leaves the
// running schedule as it is, is reported, and is tried again when it changes
// again.

#include "core/core.h"
#include "web/web_server.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class THeadless : public QObject {
    Q_OBJECT
public:
    // With `Web`, serves the web page and the API as it says.
    explicit THeadless(const QString &File, const TWebOptions *Web = nullptr, QObject *parent = nullptr);
    ~THeadless() override;

    // Reads the file and starts the schedule. A file that cannot be read is
    // reported and waited for; the program runs on either way. Answers why
    // the web page cannot be served (then nothing runs), or nothing.
    QString Start();

private:
    // Reads the file again when its bytes changed.
    void Reload();
    // After a change that could not be saved: runs what the file holds, as
    // a restart would (the bytes read last when it cannot be read now).
    void RunWhatTheFileHolds();
    // Runs the schedule in `Bytes` (none: an empty one); answers why it
    // cannot be read, or nothing.
    QString Run(const QByteArray &Bytes, bool Missing);
    // The bytes of the running schedule, as read or saved last; empty until
    // one was read.
    QByteArray Loaded() const { return fCore.File().KnownBytes(); }
    // Watches what tells of a change of the file, as far as it exists.
    void Watch();
    // Says in the log what today is (a day off, a special timetable) and the
    // next bell: after each reading of the file and at each midnight, so the
    // log tells why no bell rang on a day.
    void SayToday();

    QString fFile;
    TCore fCore;
    std::unique_ptr<TWebServer> fWeb;
    QFileSystemWatcher fWatcher;
    QTimer fSettle; // a file being written changes several times in a row
    QTimer fMidnight;
};
