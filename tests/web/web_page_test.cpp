// The page in a real browser against the real program without a window:
// chromium, driven by selenium (page_test.py), at a phone's width, logs in,
// adds an event due in a few seconds, sees it listed and rung, and uses the
// page as the office does (see page_test.py); the bell is heard on the
// private sound server on its second.

#include "fixtures.h"
#include "monitor_recorder.h"
#include "running_program.h"
#include "sound_server.h"
#include "engine/ticker.h"
#include "tone.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

auto *const soundEnvironment = testsupport::UseSoundServer();

TEST(WebPageTest, ABellAddedOnThePageRingsAndThePagePauses)
{
    testsupport::AwayFromMidnight(90);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString file = home.filePath(QStringLiteral("settings.xml"));
    testsupport::WriteFile(file, "<Schedule><Events/></Schedule>");
    QString error;
    const QString tone = testsupport::MakeTone(home.path(), QStringLiteral("bell.wav"), 660, 4.0, 48000, 1, {}, &error);
    ASSERT_FALSE(tone.isEmpty()) << error.toStdString();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // the private sound server's
    for (const char *display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_MESSAGE_PATTERN"})
        env.remove(QString::fromLatin1(display));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));

    // The password as a script sets it: twice, on standard input.
    QProcess setPassword;
    setPassword.setProcessEnvironment(env);
    setPassword.start(QStringLiteral(TAVOLIN_EXE), {QStringLiteral("--set-password"), QStringLiteral("--config"), file});
    setPassword.write("bells at the door\nbells at the door\n");
    setPassword.closeWriteChannel();
    ASSERT_TRUE(setPassword.waitForFinished(60000));
    ASSERT_EQ(setPassword.exitCode(), 0) << setPassword.readAllStandardError().toStdString();

    testsupport::MonitorRecorder recorder;
    ASSERT_TRUE(recorder.start(soundEnvironment->server()->sinkA(), &error)) << error.toStdString();
    ASSERT_TRUE(recorder.waitUntilLive(&error)) << error.toStdString();

    testsupport::RunningProgram program(QStringLiteral(TAVOLIN_EXE), env);
    program.start({QStringLiteral("--headless"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                   QStringLiteral("--config"), file});
    ASSERT_TRUE(program.logged("The web page and API are at")) << program.log();
    const QRegularExpressionMatch url =
        QRegularExpression(QStringLiteral("are at (http://127\\.0\\.0\\.1:[0-9]+)")).match(QString::fromStdString(program.log()));
    ASSERT_TRUE(url.hasMatch()) << program.log();

    // Due far enough ahead for the browser to log in and add it, and the
    // schedule to open its file ahead.
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const QDateTime due = QDateTime::fromMSecsSinceEpoch((nowMs / 1000 + 25) * 1000);
    QProcess browser;
    browser.setProcessChannelMode(QProcess::MergedChannels);
    // Debian's own Python, which has Debian's selenium.
    browser.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TAVOLIN_PAGE_TEST), url.captured(1),
                                              QStringLiteral("bells at the door"), tone,
                                              due.time().toString(QStringLiteral("HH:mm:ss")), QStringLiteral("Web bell"),
                                              home.filePath(QStringLiteral("no-such-bell.wav"))});
    ASSERT_TRUE(browser.waitForFinished(180000)) << browser.readAll().toStdString();
    const std::string said = browser.readAll().toStdString();
    ASSERT_EQ(browser.exitCode(), 0) << said << "\nthe program's log:\n" << program.log();
    EXPECT_NE(said.find("in German"), std::string::npos) << said;
    EXPECT_TRUE(program.logged("Rang Web bell")) << program.log();

    // Heard on its second, on the sound server.
    const std::vector<int16_t> heard = recorder.stop();
    const qint64 startMs = recorder.timeOfSample(0).toMSecsSinceEpoch();
    const size_t from = size_t(std::max<qint64>(0, (due.toMSecsSinceEpoch() - 1000 - startMs) * testsupport::MonitorRecorder::kRate / 1000));
    ASSERT_LT(from, heard.size());
    const auto loud = testsupport::FirstLoudSample(std::span(heard).subspan(from), 0.05);
    ASSERT_TRUE(loud.has_value()) << "the bell is heard";
    const qint64 onsetMs = recorder.timeOfSample(from + *loud).toMSecsSinceEpoch();
    EXPECT_NEAR(double(onsetMs - due.toMSecsSinceEpoch()), 0.0, 100.0);
    EXPECT_TRUE(testsupport::ReadFile(file).contains("Name=\"Web bell\"")) << "saved by the service";
}

} // namespace
