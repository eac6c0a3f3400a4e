// The real program, started as a user or the system starts it: one copy,
// the command line, locks, signals.

#include "main_window_fixture.h"

#include "service/single_instance.h"

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ProgramTest : public MainWindowTest {
protected:
    // For the real program: our settings folder, no screen, no sound server.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        env.remove(QStringLiteral("QT_MESSAGE_PATTERN")); // the program's own pattern
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/tavolin-test/native"));
        return env;
    }
    // Starts the real program in this home.
    void start(QProcess &program, const QStringList &args = {}) const
    {
        program.setProcessEnvironment(programEnvironment());
        program.start(QStringLiteral(TAVOLIN_EXE), args);
        EXPECT_TRUE(program.waitForStarted());
    }
    // The user's runtime folder, as a session has it: 0700.
    QString runtimeFolder() const
    {
        const QString path = home.filePath(QStringLiteral("run"));
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // The files of the one-copy lock and socket, by their ending.
    QStringList runtimeFiles(const QString &ending) const
    {
        QStringList found;
        for (const QFileInfo &f : QDir(runtimeFolder()).entryInfoList({QStringLiteral("tavolin-*") + ending}, QDir::System | QDir::Files))
            found << f.filePath();
        return found;
    }
    QString lockFile() const { return runtimeFiles(QStringLiteral(".lock")).value(0); }
    // Waits until the program started holds its lock: it runs.
    bool locked() const
    {
        return QTest::qWaitFor([&] { return !lockFile().isEmpty(); }, 10000);
    }
};

TEST_F(ProgramTest, ASecondCopyHandsOverToTheFirstAndEnds)
{
    QProcess first, second;
    start(first);
    ASSERT_TRUE(locked());
    QTest::qWait(500);
    start(second);
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second copy ends by itself";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running) << "the first runs on";
    first.terminate();
    EXPECT_TRUE(first.waitForFinished(5000)) << "it ends when the system asks it to";
}

// The lock and the socket are in the user's runtime folder: a settings
// folder removed and restored from a backup takes no lock with it, and no
// other user can put a socket where a start would look for the running copy.
TEST_F(ProgramTest, OneCopyHoldsWhenTheSettingsFolderGoesAndComesBack)
{
    QProcess first, second;
    start(first);
    ASSERT_TRUE(locked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return runtimeFiles(QStringLiteral(".socket")).size() == 1; }, 10000));
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.lock")}).isEmpty()) << "nothing of it in the settings folder";
    QTest::qWait(500);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folder)) << "restored";
    start(second);
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second copy ends by itself";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running) << "the first runs on";
    first.terminate();
    EXPECT_TRUE(first.waitForFinished(10000));
}

// A socket where the running copy's should be, but another user's, is not
// asked and not believed. Only root can play the other user.
TEST_F(ProgramTest, ASocketOfAnotherUserIsNotTakenForTheRunningCopy)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to listen as another user";
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder()));
    TSingleInstance running(folder);
    TSingleInstance::TOtherCopy other;
    ASSERT_TRUE(running.Claim(&other));
    const QString socketPath = runtimeFiles(QStringLiteral(".socket")).value(0);
    ASSERT_FALSE(socketPath.isEmpty());
    ASSERT_TRUE(QFile::remove(socketPath));
    // Bound in its place by root, then listening as nobody: the peer is nobody.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t stranger = fork();
    ASSERT_GE(stranger, 0);
    if (stranger == 0) {
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        if (s < 0 || bind(s, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || setgid(65534) != 0 ||
            setuid(65534) != 0 || listen(s, 4) != 0)
            _exit(1);
        (void)!write(ready[1], "r", 1);
        for (;;) {
            const int peer = accept(s, nullptr, nullptr);
            if (peer >= 0)
                (void)!write(peer, "headless\n", 9);
        }
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    testsupport::LogCapture log;
    TSingleInstance second(folder);
    EXPECT_FALSE(second.Claim(&other)) << "the lock is still held";
    EXPECT_FALSE(other.Reached);
    EXPECT_EQ(other.Kind, TSingleInstance::TKind::Window) << "nothing it said counts";
    EXPECT_EQ(log.lines().filter(QStringLiteral("belongs to another user")).size(), 1) << log.lines().join(u'\n').toStdString();
    kill(stranger, SIGKILL);
    waitpid(stranger, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
}

// The command line follows the conventions: --help, --version, and
// --config FILE to run another schedule file, which is the one saved.
TEST_F(ProgramTest, TheCommandLineAnswersHelpVersionAndConfig)
{
    auto run = [&](const QStringList &args, bool waitToEnd = true) {
        auto p = std::make_unique<QProcess>();
        start(*p, args);
        if (waitToEnd) {
            EXPECT_TRUE(p->waitForFinished(10000));
        }
        return p;
    };
    auto version = run({QStringLiteral("--version")});
    EXPECT_EQ(version->exitCode(), 0);
    EXPECT_TRUE(version->readAllStandardOutput().startsWith("Tavolin "));
    auto help = run({QStringLiteral("--help")});
    const QByteArray helpText = help->readAllStandardOutput();
    EXPECT_TRUE(helpText.contains("--config <file>")) << helpText.toStdString();
    auto wrong = run({QStringLiteral("--no-such-option")});
    EXPECT_NE(wrong->exitCode(), 0);
    EXPECT_TRUE(wrong->readAllStandardError().contains("no-such-option"));

    const QString other = home.filePath(QStringLiteral("hall.xml"));
    testsupport::WriteFile(other, "<Schedule><Events><Event TimeSeconds=\"100\" Name=\"Hall\"/></Events></Schedule>");
    auto program = run({QStringLiteral("--config"), other}, false);
    ASSERT_TRUE(locked());
    QTest::qWait(1000);
    program->terminate();
    ASSERT_TRUE(program->waitForFinished(10000));
    EXPECT_TRUE(ReadFile(other).startsWith("<?xml")) << "saved into the file given";
    EXPECT_TRUE(ReadFile(other).contains("Name=\"Hall\""));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/settings.xml"))) << "the user's own file is left alone";
}

// A copy that crashed or lost its power leaves its lock behind; the next
// start takes it over instead of taking it for a running copy.
TEST_F(ProgramTest, ALockLeftByACrashedCopyIsTakenOver)
{
    QProcess crashed, next;
    start(crashed);
    ASSERT_TRUE(locked());
    const QString lock = lockFile();
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(5000));
    ASSERT_TRUE(QFile::exists(lock)) << "the lock is left behind";

    start(next);
    EXPECT_FALSE(next.waitForFinished(3000)) << "it runs: " << next.readAllStandardError().toStdString();
    EXPECT_EQ(ReadFile(lock).split('\n').value(0).toLongLong(), next.processId()) << "and holds the lock";
    next.terminate();
    ASSERT_TRUE(next.waitForFinished(10000));
    EXPECT_EQ(next.exitCode(), 0);
}

// The program as the system ends it: SIGTERM (logout, shutdown, systemctl
// stop), SIGINT and SIGHUP save and close as closing the window does.
TEST_F(ProgramTest, EndedBySignalsItSavesAndCloses)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Written the way the program never writes it: no declaration, LF.
        writeSettings("<Schedule><Settings><AudioDevice>0</AudioDevice></Settings><Events>"
                      "<Event TimeSeconds=\"100\" Name=\"A\"/></Events></Schedule>\n");
        QProcess program;
        start(program);
        ASSERT_TRUE(locked());
        QTest::qWait(1000); // past start-up
        ::kill(pid_t(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(10000)) << "it ends";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        const QByteArray saved = ReadFile(folder + QStringLiteral("/settings.xml"));
        EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << saved.left(80).toStdString();
        EXPECT_TRUE(saved.contains("Name=\"A\"")) << "the schedule is kept";
        EXPECT_TRUE(saved.contains("<Window ")) << "and the window's place";
    }
}

// A settings folder the user cannot write (a locked-down account) is no
// other copy: the program must start, or no bell rings at all.
TEST_F(ProgramTest, ALockThatCannotBeTakenIsNoReasonToRefuse)
{
    writeSettings("<Schedule/>");
    // Readable by all, writable by none but its owner; as root the program
    // runs as nobody, for whom it is read-only too.
    for (const QString &dir : {home.path(), home.filePath(QStringLiteral("config")),
                               home.filePath(QStringLiteral("config/Kestrane"))})
        ASSERT_TRUE(QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                   QFile::ExeGroup));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    QFile::setPermissions(folder + QStringLiteral("/settings.xml"),
                          QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
    QProcess program;
    if (geteuid() == 0)
        program.setChildProcessModifier([] {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(111);
        });
    // Nor is there a runtime folder it could make: the lock falls back to the
    // settings folder, which it cannot write either.
    QProcessEnvironment env = programEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/run"));
    env.insert(QStringLiteral("TMPDIR"), home.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TAVOLIN_EXE));
    EXPECT_FALSE(program.waitForFinished(3000)) << "it runs: " << program.readAllStandardError().toStdString();
    const QString log = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(log.contains(QStringLiteral("no runtime folder of the user's own"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Cannot take the lock"))) << "and says why in the log";
    // A log read months later: each line says when, how grave and which part.
    const QRegularExpression stamped(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "
                                                    "warning tavolin\\.schedule: Cannot take the lock"),
                                     QRegularExpression::MultilineOption);
    EXPECT_TRUE(stamped.match(log).hasMatch()) << log.toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); // to clean up
}

} // namespace
