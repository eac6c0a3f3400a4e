#pragma once
// A program of ours started for a test, whose merged output is read as it
// comes; killed, should the test end first, and tied to the test's life.

#include "sound_server.h"

#include <QProcess>
#include <QTest>

#include <string>

namespace testsupport {

class RunningProgram {
public:
    RunningProgram(QString Executable, const QProcessEnvironment &env) : m_executable(std::move(Executable))
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        TieToParent(m_process);
    }
    ~RunningProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    void start(const QStringList &arguments) { m_process.start(m_executable, arguments); }
    // Whether `text` shows up in the output within the time.
    bool logged(const QByteArray &text, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] {
            m_log += m_process.readAll();
            return m_log.contains(text);
        }, timeoutMs);
    }
    std::string log() { return (m_log += m_process.readAll()).toStdString(); }
    // Where each of its threads is now, for a test that waited for it in
    // vain: gdb's backtraces, or why there are none.
    std::string stacks()
    {
        if (m_process.state() == QProcess::NotRunning)
            return "(it has ended)";
        QProcess gdb;
        gdb.setProcessChannelMode(QProcess::MergedChannels);
        gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(m_process.processId()),
                                          QStringLiteral("-batch"), QStringLiteral("-ex"),
                                          QStringLiteral("thread apply all bt 30")});
        if (!gdb.waitForFinished(60000)) {
            gdb.kill();
            gdb.waitForFinished(5000);
            return "(gdb gave no answer within 60 s)";
        }
        return gdb.readAll().toStdString();
    }
    QProcess &process() { return m_process; }

private:
    QString m_executable;
    QProcess m_process;
    QByteArray m_log;
};

} // namespace testsupport
