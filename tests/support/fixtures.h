#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace testsupport {

// Writes a sine of freqHz into dir/fileName with the ffmpeg tool, as
// `channels` identical channels at `rate`. The peak is 1/8 of full scale
// (ffmpeg's sine source) for mono; ffmpeg's upmix lowers it by 3 dB for
// stereo (0.088). codecArgs go before the output
// name, e.g. {"-c:a", "libmp3lame"}; empty lets the file name pick the
// format. Returns the full path, or an empty string and *error.
QString MakeTone(const QString &dir, const QString &fileName, double freqHz, double seconds,
                 int rate, int channels, const QStringList &codecArgs, QString *error);

// Writes bytes as they are, for damaged or fake media files. Returns the full
// path, or an empty string if the file cannot be written.
QString WriteBytes(const QString &dir, const QString &name, const QByteArray &bytes);

// The whole file; a file that cannot be read fails the test and gives nothing.
QByteArray ReadFile(const QString &path);
// Writes `bytes` as the whole file, or after its end with QIODevice::Append;
// a file that cannot be written fails the test.
void WriteFile(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::Truncate);

// For a test that places bells on the real clock up to `seconds` ahead:
// when fewer than that remain of today, waits until the day has turned, so
// that no bell's second wraps past midnight into tomorrow's. Answers how
// long it waited.
int AwayFromMidnight(int seconds);

// A home of its own in a temporary folder: while it lives XDG_CONFIG_HOME
// and XDG_DATA_HOME point to its "config" and "data", so that the program
// keeps its settings, history and autostart entry there.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    bool isValid() const { return fDir.isValid(); }
    QString path() const { return fDir.path(); }
    QString filePath(const QString &name) const { return fDir.filePath(name); }
    // Where the program keeps settings.xml and its lock.
    QString settingsFolder() const;

private:
    QTemporaryDir fDir;
    std::optional<QByteArray> fConfig, fData; // as they were; none when unset
};

// Keeps what the program's own categories (tavolin.*) log, from any thread,
// while it lives. One at a time.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // "warning tavolin.file: message", in the order said.
    QStringList lines() const;
    // What `category` said, without its name: "warning message".
    QStringList lines(const char *category) const;

private:
    struct Line {
        QByteArray category;
        QString text; // "warning message"
    };
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler fPrevious;
    mutable QMutex fLock;
    QList<Line> fLines;
};

} // namespace testsupport
