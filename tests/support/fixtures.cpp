/*
 * Gives tests what they need from outside the program: media and plain files, a clock clear of
 * midnight, a private home and a record of the log. MakeTone and WriteBytes report failure through
 * an empty path, while ReadFile and WriteFile fail the running test themselves. TemporaryHome and
 * LogCapture change state of the whole process when built and put it back when destroyed, so their
 * scope must enclose the code under test. Log messages may arrive on any thread, so the handler
 * takes the global lock first and the capture's own lock second.
 */
#include "fixtures.h"

#include "sound_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTime>

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace testsupport {

QString MakeTone(const QString &dir, const QString &fileName, double freqHz, double seconds,
                 int rate, int channels, const QStringList &codecArgs, QString *error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    const QString path = QDir(dir).filePath(fileName);
    const QString source = u"sine=frequency=%1:sample_rate=%2:duration=%3"_s.arg(freqHz).arg(rate).arg(seconds);
    // ffmpeg applies options to the next file named, so -ac and codecArgs, coming after the input,
    // shape the output. With -nostdin and -y it cannot stall on a question.
    QStringList args{u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s,
                     u"-f"_s, u"lavfi"_s, u"-i"_s, source, u"-ac"_s, QString::number(channels)};
    args += codecArgs;
    args += path;

    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    TieToParent(ffmpeg);
    ffmpeg.start(u"ffmpeg"_s, args);
    if (!ffmpeg.waitForStarted(5000)) {
        *error = u"cannot run ffmpeg: %1"_s.arg(ffmpeg.errorString());
        return {};
    }
    if (!ffmpeg.waitForFinished(60000)) {
        ffmpeg.kill();
        // Waits again so that the killed process is gone before its QProcess is destroyed.
        ffmpeg.waitForFinished(5000);
        *error = u"ffmpeg did not finish making %1"_s.arg(path);
        return {};
    }
    // An exit code means something only after a normal exit, so a crash is tested for first.
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0 || !QFile::exists(path)) {
        *error = u"ffmpeg failed making %1 (exit code %2): %3"_s.arg(path).arg(ffmpeg.exitCode())
                     .arg(QString::fromLocal8Bit(ffmpeg.readAll()).trimmed());
        return {};
    }
    return path;
}

QString WriteBytes(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with an
        // empty array.
        ADD_FAILURE() << "cannot read " << path.toStdString() << ": " << f.errorString().toStdString();
        return {};
    }
    return f.readAll();
}

void WriteFile(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | mode) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString() << ": " << f.errorString().toStdString();
}

int AwayFromMidnight(int seconds)
{
    const QTime now = QTime::currentTime();
    // The 1 covers the last millisecond of the day. At 23:59:50.000 left is 10000: a call for 10
    // seconds returns 0 at once, and one for 30 sleeps 10200 ms, to 0.2 s past midnight.
    const int left = now.msecsTo(QTime(23, 59, 59, 999)) + 1;
    if (left >= seconds * 1000)
        return 0;
    const int wait = left + 200;
    QThread::msleep(ulong(wait));
    return wait;
}

namespace {

std::optional<QByteArray> swapEnvironment(const char *name, const std::optional<QByteArray> &value)
{
    // An empty optional means the variable was unset, which is kept apart from set but empty so
    // that the restore is exact.
    std::optional<QByteArray> was;
    if (qEnvironmentVariableIsSet(name))
        was = qgetenv(name);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
    return was;
}

} // namespace

// fDir is declared before the two saved values and so is built first, which lets their
// initialisers use its path.
TemporaryHome::TemporaryHome()
    : fConfig(swapEnvironment("XDG_CONFIG_HOME", QFile::encodeName(fDir.filePath(u"config"_s)))),
      fData(swapEnvironment("XDG_DATA_HOME", QFile::encodeName(fDir.filePath(u"data"_s))))
{
}

// The body runs before the members are destroyed, so the variables point elsewhere by the time the
// folder is removed.
TemporaryHome::~TemporaryHome()
{
    swapEnvironment("XDG_CONFIG_HOME", fConfig);
    swapEnvironment("XDG_DATA_HOME", fData);
}

QString TemporaryHome::settingsFolder() const
{
    return fDir.filePath(u"config/Kestrane/Tavolin"_s);
}

namespace {

// The capture that hears the log now, and the lock that keeps it from going
// while a message from another thread is being kept.
QMutex gCurrentLock;
LogCapture *gCurrent = nullptr;

} // namespace

LogCapture::LogCapture()
{
    QMutexLocker locked(&gCurrentLock);
    gCurrent = this;
    // Another thread may call the handler as soon as it is installed; it then waits for the lock
    // until fPrevious is stored.
    fPrevious = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    // Taking the lock waits for a message being kept. A handler call that gets the lock later
    // finds gCurrent null and drops its message.
    QMutexLocker locked(&gCurrentLock);
    qInstallMessageHandler(fPrevious);
    gCurrent = nullptr;
}

// Nothing is passed on to the previous handler, so messages are not printed while a capture lives.
void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Ours only: Qt's own complaints are not what is tested.
    if (!QByteArrayView(context.category).startsWith("tavolin."))
        return;
    const char *kind = type == QtWarningMsg ? "warning" : type == QtInfoMsg ? "info" : "other";
    QMutexLocker current(&gCurrentLock);
    if (!gCurrent)
        return;
    QMutexLocker locked(&gCurrent->fLock);
    gCurrent->fLines.append({QByteArray(context.category), QLatin1String(kind) + u' ' + message});
}

QStringList LogCapture::lines() const
{
    QMutexLocker locked(&fLock);
    QStringList all;
    for (const Line &l : fLines) {
        // The first blank ends the kind, and the category goes in there: "warning disk full" from
        // tavolin.file becomes "warning tavolin.file: disk full".
        const qsizetype space = l.text.indexOf(u' ');
        all << l.text.left(space) + u' ' + QString::fromLatin1(l.category) + u':' + l.text.mid(space);
    }
    return all;
}

QStringList LogCapture::lines(const char *category) const
{
    // The name must match in full; a longer category that begins with it is left out.
    QMutexLocker locked(&fLock);
    QStringList said;
    for (const Line &l : fLines)
        if (l.category == category)
            said << l.text;
    return said;
}

} // namespace testsupport
