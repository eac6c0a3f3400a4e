// The real program, started as a user or the system starts it: one copy,
// the command line, locks, signals.

#include "main_window_fixture.h"

#include <csignal>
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
    // Waits until the program started holds its lock: it runs.
    bool locked() const
    {
        return QTest::qWaitFor([&] { return QFile::exists(folder + QStringLiteral("/tavolin.lock")); }, 10000);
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
    const QString lock = folder + QStringLiteral("/tavolin.lock");
    ASSERT_TRUE(locked());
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
    start(program);
    EXPECT_FALSE(program.waitForFinished(3000)) << "it runs: " << program.readAllStandardError().toStdString();
    const QString log = QString::fromLocal8Bit(program.readAllStandardError());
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
