// The program run without a window or a display (`tavolin --headless`), as a
// service runs it: the real binary against the private sound server.

#include "engine/ticker.h"
#include "fixtures.h"
#include "monitor_recorder.h"
#include "running_program.h"
#include "sound_server.h"
#include "tone.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <vector>

namespace {

auto *const soundEnvironment = testsupport::UseSoundServer();

// The real program, its output read as it comes: the service's (which
// links no widget library), or with TAVOLIN_EXE the window's.
class Program : public testsupport::RunningProgram {
public:
    explicit Program(const QProcessEnvironment &env, const char *exe = TAVOLIN_SERVICE_EXE)
        : RunningProgram(QString::fromUtf8(exe), env)
    {
    }
};

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        file = home.filePath(QStringLiteral("hall.xml"));
    }

    // The user's session without any display: no X, no Wayland, no platform.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // the private sound server's
        for (const char *display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(display));
        env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        return env;
    }
    void write(const QByteArray &bytes) { testsupport::WriteFile(file, bytes); }
    // Starts `program` as a service with its web API on a free port of
    // loopback, and `api` with a token for it.
    void listen(testsupport::RunningProgram &program, struct ServiceApi &api);

    QTemporaryDir home;
    QString file;
};

// An event of every weekday at `due`, playing `audio`.
QByteArray EventXml(const char *name, const QDateTime &due, const QString &audio)
{
    return QByteArray("<Event TimeSeconds=\"") + QByteArray::number(due.time().msecsSinceStartOfDay() / 1000) +
           "\" Name=\"" + name +
           "\" Mon=\"-1\" Tue=\"-1\" Wed=\"-1\" Thu=\"-1\" Fri=\"-1\" Sat=\"-1\" Sun=\"-1\" AudioFile=\"" +
           audio.toUtf8() + "\"/>";
}

// A whole second far enough ahead for the schedule to prepare its sound.
QDateTime SecondAhead(int seconds)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch((now / 1000 + seconds) * 1000);
}

// Each bell is heard on the default output on its second, the one that
// replaced the first by a change of the file too, and a damaged change leaves
// the running schedule ringing. The file is never written, and SIGTERM ends
// the program at once.
TEST_F(HeadlessTest, RingsWithNoDisplayFollowsItsFileAndEndsOnSigterm)
{
    testsupport::AwayFromMidnight(60);
    QString error;
    const std::pair<const char *, double> tones[] = {{"a.wav", 440}, {"b.wav", 660}, {"c.wav", 880}};
    QStringList audio;
    for (const auto &[name, hz] : tones) {
        audio << testsupport::MakeTone(home.path(), QString::fromLatin1(name), hz, 1.0, 48000, 1, {}, &error);
        ASSERT_FALSE(audio.back().isEmpty()) << error.toStdString();
    }
    testsupport::MonitorRecorder recorder;
    ASSERT_TRUE(recorder.start(soundEnvironment->server()->sinkA(), &error)) << error.toStdString();
    ASSERT_TRUE(recorder.waitUntilLive(&error)) << error.toStdString();

    const int ahead = TTicker::PrepareAheadSeconds() + 2;
    const QDateTime dueA = SecondAhead(ahead);
    write("<Schedule><Events>" + EventXml("A", dueA, audio[0]) + "</Events></Schedule>");
    Program program(environment());
    program.start({QStringLiteral("--headless"), QStringLiteral("--config"), file});
    ASSERT_TRUE(program.logged("Running 1 event from")) << program.log();
    ASSERT_TRUE(program.logged("Rang A", 20000)) << program.log();

    const QDateTime dueB = SecondAhead(ahead), dueC = dueB.addSecs(ahead);
    write("<Schedule><Events>" + EventXml("B", dueB, audio[1]) + EventXml("C", dueC, audio[2]) +
          "</Events></Schedule>");
    ASSERT_TRUE(program.logged("Running 2 events from")) << "a changed file is read again: " << program.log();
    ASSERT_TRUE(program.logged("Rang B", 20000)) << program.log();
    const QByteArray damaged = "<Schedule><Events><Event TimeSeconds=";
    write(damaged);
    ASSERT_TRUE(program.logged("the schedule read before keeps running")) << program.log();
    ASSERT_TRUE(program.logged("Rang C", 20000)) << program.log();
    QTest::qWait(1300);
    const auto samples = recorder.stop();

    // Each due second opens its own tone, within the engine's timing.
    const qint64 startMs = recorder.timeOfSample(0).toMSecsSinceEpoch();
    const std::pair<QDateTime, double> bells[] = {{dueA, 440}, {dueB, 660}, {dueC, 880}};
    for (const auto &[due, hz] : bells) {
        const qint64 at = (due.toMSecsSinceEpoch() - startMs) * testsupport::MonitorRecorder::kRate / 1000;
        ASSERT_GT(at, 0);
        ASSERT_LT(size_t(at + testsupport::MonitorRecorder::kRate), samples.size());
        const auto second = std::span(samples).subspan(size_t(at) + 2400, testsupport::MonitorRecorder::kRate / 2);
        EXPECT_GT(testsupport::ToneLevel(second, hz), 0.05) << hz << " Hz is heard after its second";
        const auto before = std::span(samples).subspan(size_t(at) - 7200, 4800); // 150..50 ms before
        EXPECT_LT(testsupport::RmsLevel(before), 0.01) << hz << " Hz is not heard early";
    }

    QElapsedTimer stopping;
    stopping.start();
    program.process().terminate();
    ASSERT_TRUE(program.process().waitForFinished(5000))
        << "SIGTERM did not end it within 5 s. Its threads:\n" << program.stacks() << "\nIts log:\n" << program.log();
    EXPECT_LT(stopping.elapsed(), 1000) << "SIGTERM ends it within a second";
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process().exitCode(), 0);
    EXPECT_EQ(testsupport::ReadFile(file), damaged) << "the file is never written";
}


// A --config file in a folder that comes later is read once it comes, and a
// folder removed and restored (a restore from a backup) is followed back.
TEST_F(HeadlessTest, FollowsItsFileThroughAFolderThatComesAndGoes)
{
    const QString later = home.filePath(QStringLiteral("later/schedules/hall.xml"));
    const QByteArray one = "<Schedule><Events><Event TimeSeconds=\"100\" Name=\"A\"/></Events></Schedule>";
    const QByteArray two = "<Schedule><Events><Event TimeSeconds=\"100\" Name=\"A\"/>"
                           "<Event TimeSeconds=\"200\" Name=\"B\"/></Events></Schedule>";
    Program program(environment());
    program.start({QStringLiteral("--headless"), QStringLiteral("--config"), later});
    ASSERT_TRUE(program.logged("no bell rings until it can be read")) << program.log();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(later).absolutePath()));
    testsupport::WriteFile(later, one);
    ASSERT_TRUE(program.logged("Running 1 event from")) << "read once it came: " << program.log();

    ASSERT_TRUE(QDir(home.filePath(QStringLiteral("later"))).removeRecursively());
    ASSERT_TRUE(program.logged("it does not exist - the schedule read before keeps running")) << program.log();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(later).absolutePath()));
    testsupport::WriteFile(later, two);
    ASSERT_TRUE(program.logged("Running 2 events from")) << "followed back: " << program.log();
}

// A pipe in the schedule file's place is refused with the reason instead of
// waited on, and SIGTERM still ends the service at once.
TEST_F(HeadlessTest, APipeInPlaceOfItsFileHangsNothing)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    Program program(environment());
    program.start({QStringLiteral("--headless"), QStringLiteral("--config"), file});
    ASSERT_TRUE(program.logged("it is a pipe, not a file")) << program.log();
    program.process().terminate();
    EXPECT_TRUE(program.process().waitForFinished(5000)) << "SIGTERM ends it: " << program.log();
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
}

// A file rewritten to give today another timetable rings that one's bells
// from then on, and the history names it.
TEST_F(HeadlessTest, ARewrittenCalendarMovesTodayToAnotherTimetable)
{
    testsupport::AwayFromMidnight(60);
    QString error;
    const QString tone = testsupport::MakeTone(home.path(), QStringLiteral("tone.wav"), 440, 0.3, 48000, 1, {}, &error);
    ASSERT_FALSE(tone.isEmpty()) << error.toStdString();
    const QDateTime due = SecondAhead(TTicker::PrepareAheadSeconds() + 4);
    const QByteArray today = due.date().toString(Qt::ISODate).toUtf8();
    const QByteArray events = "<Events>" + EventXml("Regular bell", due, tone) + "</Events>"
                              "<Timetables><Timetable Name=\"Exam day\">" + EventXml("Exam bell", due, tone) +
                              "</Timetable></Timetables>";
    write("<Schedule>" + events + "</Schedule>");
    Program program(environment());
    program.start({QStringLiteral("--headless"), QStringLiteral("--config"), file});
    ASSERT_TRUE(program.logged("Running 2 events from")) << program.log();
    write("<Schedule>" + events + "<SpecialDays><SpecialDay From=\"" + today + "\" Timetable=\"Exam day\" "
          "Name=\"Snow\"/></SpecialDays></Schedule>");
    EXPECT_TRUE(program.logged("Today: Exam day timetable. Next: Exam bell at")) << "the log says what today is";
    ASSERT_TRUE(program.logged("Rang Exam bell (Exam day)", 20000)) << program.log();
    QTest::qWait(1000);
    EXPECT_FALSE(program.log().find("Rang Regular bell") != std::string::npos) << program.log();
    const QByteArray history = testsupport::ReadFile(home.filePath(QStringLiteral("data/Kestrane/Tavolin/history.log")));
    EXPECT_TRUE(history.contains("\tExam bell\t")) << history.toStdString();
    EXPECT_TRUE(history.endsWith("\tRang\t\tExam day\n")) << history.toStdString();

    // A day off: the log says why no bell rings today.
    write("<Schedule>" + events + "<DaysOff><DayOff From=\"" + today + "\" To=\"" + today +
          "\" Name=\"Snow day\"/></DaysOff></Schedule>");
    EXPECT_TRUE(program.logged("Today is a day off: Snow day")) << program.log();
}

// The service and the window share one lock: a second service ends with an
// error (systemd does not restart it), and a window is told why it does not open.
TEST_F(HeadlessTest, OneCopyRingsAtATime)
{
    write("<Schedule><Events/></Schedule>");
    const QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--config"), file};
    Program service(environment());
    service.start(arguments);
    ASSERT_TRUE(service.logged("Running 0 events from")) << service.log();

    Program second(environment(), TAVOLIN_EXE); // the window's program runs it too, under the same lock
    second.start(arguments);
    ASSERT_TRUE(second.process().waitForFinished(10000));
    EXPECT_EQ(second.process().exitCode(), 1);
    EXPECT_TRUE(second.logged("already running")) << second.log();

    QProcessEnvironment withDisplay = environment();
    withDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Program window(withDisplay, TAVOLIN_EXE);
    window.start({QStringLiteral("--config"), file});
    EXPECT_TRUE(window.logged("already running without a window (tavolin --headless)")) << window.log();
    // Said in one line, which a service's would end with how to stop it.
    EXPECT_EQ(window.log().find("systemctl"), std::string::npos) << "started by hand, it is no service";
    EXPECT_TRUE(service.logged("The window was asked for")) << service.log();
    EXPECT_EQ(service.process().state(), QProcess::Running);
}

// Run by systemd, the copy without a window is named a service, and the
// window says how to stop it.
TEST_F(HeadlessTest, AWindowStartedBesideTheServiceSaysHowToStopIt)
{
    write("<Schedule><Events/></Schedule>");
    QProcessEnvironment asService = environment();
    asService.insert(QStringLiteral("INVOCATION_ID"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    Program service(asService);
    service.start({QStringLiteral("--headless"), QStringLiteral("--config"), file});
    ASSERT_TRUE(service.logged("Running 0 events from")) << service.log();

    QProcessEnvironment withDisplay = environment();
    withDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Program window(withDisplay, TAVOLIN_EXE);
    window.start({QStringLiteral("--config"), file});
    EXPECT_TRUE(window.logged("already running as a service")) << window.log();
    EXPECT_TRUE(window.logged("stop the service first: systemctl --user stop tavolin")) << window.log();
}

// The web API of a service started with --listen, called as a script with
// a token calls it.
struct ServiceApi {
    struct Answer {
        int Status = 0;
        QJsonObject Json;
        QJsonArray Array; // when the answer is a list
    };
    Answer ask(const QByteArray &method, const QString &path, const QByteArray &body = {},
               const QByteArray &revision = {})
    {
        QNetworkRequest request(QUrl(base + path));
        request.setRawHeader("Authorization", "Bearer " + token);
        if (!body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        if (!revision.isEmpty())
            request.setRawHeader("If-Match", revision);
        QNetworkReply *reply = network.sendCustomRequest(request, method, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonDocument json = QJsonDocument::fromJson(reply->readAll());
        const Answer a{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), json.object(), json.array()};
        reply->deleteLater();
        return a;
    }
    QByteArray revision()
    {
        return ask("GET", QStringLiteral("/api/status")).Json.value(QStringLiteral("revision")).toString().toLatin1();
    }

    QString base;
    QByteArray token;
    QNetworkAccessManager network;
};

void HeadlessTest::listen(testsupport::RunningProgram &program, ServiceApi &api)
{
    QProcess newToken;
    newToken.setProcessEnvironment(environment());
    newToken.start(QStringLiteral(TAVOLIN_SERVICE_EXE), {QStringLiteral("--new-token"), QStringLiteral("script"),
                                                 QStringLiteral("--config"), file});
    ASSERT_TRUE(newToken.waitForFinished(60000));
    ASSERT_EQ(newToken.exitCode(), 0) << newToken.readAllStandardError().toStdString();
    api.token = newToken.readAllStandardOutput().trimmed();
    // As the systemd unit starts it: the options of service.env alone.
    program.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--config"), file});
    ASSERT_TRUE(program.logged("Running 1 event from")) << program.log();
    const QRegularExpressionMatch url = QRegularExpression(QStringLiteral("are at (http://127\\.0\\.0\\.1:[0-9]+)"))
                                            .match(QString::fromStdString(program.log()));
    ASSERT_TRUE(url.hasMatch()) << program.log();
    api.base = url.captured(1);
}

// Edits from the web are saved, and are not read back as another's change;
// a file changed by someone else is read before any edit, which is refused
// (nothing of theirs overwritten), and the revision a script held before
// that is stale from then on.
TEST_F(HeadlessTest, WebEditsNeverOverwriteAnotherWritersFile)
{
    write("<Schedule><Events><Event TimeSeconds=\"100\" Name=\"A\"/></Events></Schedule>");
    Program program(environment());
    ServiceApi api;
    ASSERT_NO_FATAL_FAILURE(listen(program, api));
    auto ask = [&](const QByteArray &method, const QString &path, const QByteArray &body = {},
                   const QByteArray &revision = {}) { return api.ask(method, path, body, revision); };
    using Answer = ServiceApi::Answer;
    auto revision = [&] { return api.revision(); };

    // Its own save: in the file, and not read again as a change.
    ASSERT_EQ(ask("POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 200, "Name": "B"})",
                  revision()).Status, 201);
    EXPECT_TRUE(testsupport::ReadFile(file).contains("Name=\"B\""));
    QTest::qWait(1500); // past the wait for a file being written to settle
    EXPECT_EQ(program.log().find("Running 2 events from"), std::string::npos) << program.log();

    // Another writer, and an edit before the service has seen the change.
    const QByteArray before = revision();
    const QByteArray theirs = "<Schedule><Events><Event TimeSeconds=\"300\" Name=\"Theirs\"/></Events></Schedule>";
    write(theirs);
    const Answer refused = ask("POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 400})", before);
    EXPECT_EQ(refused.Status, 409); // read first; on a slow machine the watcher may have been quicker
    EXPECT_TRUE(QRegularExpression(QStringLiteral("was changed on this machine|changed since it was read"))
                    .match(refused.Json.value(QStringLiteral("error")).toString()).hasMatch())
        << refused.Json.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(testsupport::ReadFile(file).toStdString(), theirs.toStdString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QString::fromStdString(program.log()).count(QStringLiteral("Running 1 event from")) == 2; }, 10000))
        << program.log();
    // The revision read before their change no longer passes.
    EXPECT_EQ(ask("POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 400})", before).Status, 409);
    EXPECT_EQ(testsupport::ReadFile(file).toStdString(), theirs.toStdString());

    ASSERT_EQ(ask("POST", QStringLiteral("/api/timetables/Regular/events"), R"({"TimeSeconds": 400, "Name": "Mine"})",
                  revision()).Status, 201);
    const QByteArray both = testsupport::ReadFile(file);
    EXPECT_TRUE(both.contains("Name=\"Theirs\"") && both.contains("Name=\"Mine\"")) << both.toStdString();
}

// A change the service cannot save (its disk full: here, a limit on the size
// of the files it may write) is answered as not saved, and does not run: the
// schedule is what the file holds, as after a restart. A pause from the page
// holds while the file is read again.
TEST_F(HeadlessTest, WhatCannotBeSavedIsNotRunAndAPauseHoldsAcrossReadings)
{
    const QByteArray one = "<Schedule><Events><Event TimeSeconds=\"100\" Name=\"A\"/></Events></Schedule>";
    write(one);
    Program program(environment());
    program.process().setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the program
        const rlimit small{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &small);
    });
    ServiceApi api;
    ASSERT_NO_FATAL_FAILURE(listen(program, api));
    const QByteArray big = "{\"TimeSeconds\": 200, \"Name\": \"" + QByteArray(190, 'B') + "\"}";
    ServiceApi::Answer refused;
    for (int i = 0; i < 40 && refused.Status != 500; ++i) // about 300 bytes each, until past 4 KB
        refused = api.ask("POST", QStringLiteral("/api/timetables/Regular/events"), big, api.revision());
    ASSERT_EQ(refused.Status, 500) << program.log();
    EXPECT_TRUE(refused.Json.value(QStringLiteral("error")).toString().contains(QStringLiteral("Could not save")))
        << refused.Json.value(QStringLiteral("error")).toString().toStdString();
    const QByteArray kept = testsupport::ReadFile(file);
    const QJsonArray events = api.ask("GET", QStringLiteral("/api/timetables"))
                                  .Array.at(0).toObject().value(QStringLiteral("events")).toArray();
    EXPECT_EQ(events.size(), kept.count("<Event ")) << "the running schedule is what the file holds";

    ASSERT_EQ(api.ask("POST", QStringLiteral("/api/pause")).Status, 200);
    write(one);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QString::fromStdString(program.log()).count(QStringLiteral("Running 1 event from")) == 2; }, 10000))
        << program.log();
    EXPECT_TRUE(api.ask("GET", QStringLiteral("/api/status")).Json.value(QStringLiteral("paused")).toBool())
        << "paused until Run";
}

// Another program on the web port (any local user can take it, say in the
// seconds after a crash) keeps no bell from ringing: the service rings on,
// says why the page is away, and serves it once the port is free.
TEST_F(HeadlessTest, AWebPortTakenStopsNoBellAndThePageComesOnceItIsFree)
{
    testsupport::AwayFromMidnight(30);
    QString error;
    const QString tone = testsupport::MakeTone(home.path(), QStringLiteral("tone.wav"), 440, 0.3, 48000, 1, {}, &error);
    ASSERT_FALSE(tone.isEmpty()) << error.toStdString();
    write("<Schedule><Events>" + EventXml("A", SecondAhead(TTicker::PrepareAheadSeconds() + 2), tone) +
          "</Events></Schedule>");
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress(QHostAddress::LocalHost), 0)) << other.errorString().toStdString();
    const QByteArray address = "127.0.0.1:" + QByteArray::number(other.serverPort());

    Program program(environment());
    program.start({QStringLiteral("--headless"), QStringLiteral("--listen"), QString::fromLatin1(address),
                   QStringLiteral("--config"), file});
    ASSERT_TRUE(program.logged("Cannot listen on 127.0.0.1 port " + QByteArray::number(other.serverPort())))
        << program.log();
    ASSERT_TRUE(program.logged("Running 1 event from")) << "the schedule runs all the same: " << program.log();
    ASSERT_TRUE(program.logged("Rang A", 20000)) << program.log();

    other.close();
    ASSERT_TRUE(program.logged("The web page and API are at http://" + address, 10000)) << program.log();
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(QStringLiteral("http://") + QString::fromLatin1(address) +
                                                            QStringLiteral("/api/status"))));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401) << "the page answers";
    reply->deleteLater();
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

// 2,000 idle connections against a service that may open 1,024 files and no
// more (systemd's soft limit, here its hard one too): the bell due meanwhile
// rings on its second, the service lives, and the page answers a login once
// the connections are gone.
TEST_F(HeadlessTest, AFloodOfConnectionsStopsNoBellAndThePageAnswersAfter)
{
    constexpr int kConnections = 2000;
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    if (files.rlim_max < kConnections + 200)
        GTEST_SKIP() << "this test may open only " << files.rlim_max << " files";
    files.rlim_cur = files.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
    testsupport::AwayFromMidnight(60);

    QString error;
    const QString tone = testsupport::MakeTone(home.path(), QStringLiteral("tone.wav"), 440, 1.0, 48000, 1, {}, &error);
    ASSERT_FALSE(tone.isEmpty()) << error.toStdString();
    const QProcessEnvironment env = environment();
    QProcess setPassword;
    setPassword.setProcessEnvironment(env);
    setPassword.start(QStringLiteral(TAVOLIN_SERVICE_EXE), {QStringLiteral("--set-password"), QStringLiteral("--config"), file});
    setPassword.write("bells at the door\nbells at the door\n");
    setPassword.closeWriteChannel();
    ASSERT_TRUE(setPassword.waitForFinished(60000));
    ASSERT_EQ(setPassword.exitCode(), 0) << setPassword.readAllStandardError().toStdString();

    testsupport::MonitorRecorder recorder;
    ASSERT_TRUE(recorder.start(soundEnvironment->server()->sinkA(), &error)) << error.toStdString();
    ASSERT_TRUE(recorder.waitUntilLive(&error)) << error.toStdString();
    const QDateTime due = SecondAhead(TTicker::PrepareAheadSeconds() + 12);
    write("<Schedule><Events>" + EventXml("A", due, tone) + "</Events></Schedule>");

    Program program(env);
    program.process().setChildProcessModifier([] {
        const rlimit only{1024, 1024};
        setrlimit(RLIMIT_NOFILE, &only);
    });
    program.start({QStringLiteral("--headless"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                   QStringLiteral("--config"), file});
    ASSERT_TRUE(program.logged("Running 1 event from")) << program.log();
    ASSERT_TRUE(program.logged("The web page and API are at")) << program.log();
    const QRegularExpressionMatch port =
        QRegularExpression(QStringLiteral("are at http://127\\.0\\.0\\.1:([0-9]+)")).match(QString::fromStdString(program.log()));
    ASSERT_TRUE(port.hasMatch()) << program.log();

    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < kConnections; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress(QHostAddress::LocalHost), port.captured(1).toUShort());
        if (i % 50 == 49)
            QTest::qWait(10);
    }
    ASSERT_TRUE(program.logged("Rang A", 40000)) << program.log();
    ASSERT_EQ(program.process().state(), QProcess::Running) << program.log();
    const auto open = std::count_if(idle.begin(), idle.end(),
                                    [](const auto &s) { return s->state() == QAbstractSocket::ConnectedState; });
    idle.clear();

    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/api/login").arg(port.captured(1))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QElapsedTimer answered;
    answered.start();
    std::unique_ptr<QNetworkReply> reply(network.post(request, QByteArrayLiteral(R"({"password": "bells at the door"})")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 30000))
        << "no answer to a login within 30 s; " << open << " of the connections were open. Its threads:\n"
        << program.stacks() << "\nIts log:\n" << program.log();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200) << program.log();
    std::cout << "login answered " << answered.elapsed() << " ms after the connections closed\n";
    EXPECT_EQ(program.process().state(), QProcess::Running) << program.log();
    EXPECT_FALSE(program.log().find("Too many open files") != std::string::npos) << program.log();
    EXPECT_TRUE(program.logged("closed to make room", 0)) << program.log();

    QTest::qWait(1300);
    const auto samples = recorder.stop();
    const qint64 at = (due.toMSecsSinceEpoch() - recorder.timeOfSample(0).toMSecsSinceEpoch()) *
                      testsupport::MonitorRecorder::kRate / 1000;
    ASSERT_GT(at, 7200);
    ASSERT_LT(size_t(at + testsupport::MonitorRecorder::kRate), samples.size());
    EXPECT_GT(testsupport::ToneLevel(std::span(samples).subspan(size_t(at) + 2400, 24000), 440), 0.05)
        << "heard after its second";
    EXPECT_LT(testsupport::RmsLevel(std::span(samples).subspan(size_t(at) - 7200, 4800)), 0.01) << "not early";
    EXPECT_EQ(program.log().find("Rang late"), std::string::npos) << program.log();
}

} // namespace
