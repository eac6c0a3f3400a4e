// The web API under load: GET /api/status from 8 connections over loopback,
// how long each answer takes, how late the UI thread's half-second timers
// run meanwhile (the ticker's), and the memory the process keeps afterwards.

#include "core/core.h"
#include "web/web_auth.h"
#include "web/web_server.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Loads a real web server with eight client threads on raw sockets and prints latency, timer
// lateness and memory growth against fixed goals. main calls Load four times: a warm-up, 1,000
// measured requests, 9,000 more for the memory figure, and five seconds without a pause for the
// timers. Load runs the event loop on its own thread while the clients wait for answers, and joins
// them once they are done.
constexpr int kConnections = 8;

// The second field of statm is the resident size in pages, so 5120 pages of 4096 bytes give 20 MB.
// An unreadable file gives 0.
double ResidentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// One keep-alive connection that asks for the status `count` times and notes
// how long each answer took, in ms.
void Client(quint16 port, const std::string &token, int count, std::chrono::steady_clock::time_point until,
            std::vector<double> *took, std::atomic<int> *failed)
{
    const std::string request = "GET /api/status HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
                                "\r\nConnection: keep-alive\r\n\r\n";
    int fd = -1;
    // Closes the old socket before opening the next, so at most one is open per client and the
    // close at the end suffices.
    auto connectAgain = [&] {
        if (fd >= 0)
            ::close(fd);
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) == 0;
    };
    if (!connectAgain()) {
        *failed += count;
        return;
    }
    std::string buffer;
    char chunk[16384];
    // Goes on until both the count and the deadline are met: with seconds 0 the count decides,
    // with count 0 the deadline does. A failed request uses up its turn.
    for (int i = 0; i < count || std::chrono::steady_clock::now() < until; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // Without MSG_NOSIGNAL, sending on a connection the server has closed would raise SIGPIPE
        // and end the process.
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size())) {
            ++*failed;
            connectAgain();
            continue;
        }
        buffer.clear();
        size_t end = std::string::npos, length = 0;
        bool whole = false;
        while (!whole) {
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got <= 0)
                break;
            buffer.append(chunk, size_t(got));
            // An answer may arrive in pieces cut anywhere, so the blank line is looked for in all
            // that has come so far, until it is found once.
            if (end == std::string::npos && (end = buffer.find("\r\n\r\n")) != std::string::npos) {
                const size_t at = buffer.find("Content-Length:");
                // 15 is the length of "Content-Length:"; stoul skips the space after it and stops
                // at the line's end. A match beyond the headers is ignored.
                length = at != std::string::npos && at < end ? std::stoul(buffer.substr(at + 15)) : 0;
            }
            // With the headers ending at 120 and a length of 300, the answer is whole at 424
            // bytes.
            whole = end != std::string::npos && buffer.size() >= end + 4 + length;
        }
        if (!whole || buffer.compare(0, 12, "HTTP/1.1 200") != 0) {
            ++*failed;
            // A new connection, so that leftover bytes of this answer are not read as the start of
            // the next.
            connectAgain();
            continue;
        }
        took->push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ::close(fd);
}

// Runs `requests` spread over the connections, and goes on asking for
// `seconds`, while the event loop serves them; answers each answer's time,
// and how late each half-second timer ran.
std::pair<std::vector<double>, std::vector<int>> Load(quint16 port, const std::string &token, int requests,
                                                      std::atomic<int> &failed, int seconds = 0)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Sized before the threads start: each writes through a pointer to its own element, which must
    // not move.
    std::vector<std::vector<double>> took(kConnections);
    std::vector<std::thread> clients;
    std::atomic<int> done{0};
    for (int c = 0; c < kConnections; ++c)
        clients.emplace_back([&, c] {
            // Whole division: 1000 requests make 125 per connection, and a remainder would be
            // dropped.
            Client(port, token, requests / kConnections, until, &took[size_t(c)], &failed);
            ++done;
        });
    // A timer set as the ticker sets its own: 2 ms after each half second.
    std::vector<int> late;
    QTimer tick;
    tick.setSingleShot(true);
    tick.setTimerType(Qt::PreciseTimer);
    // At 300 ms into a second this waits 500 - 300 + 2 = 202 ms, so it is due at 502. If it runs
    // at 507, 7 - 2 notes it as 5 ms late.
    auto arm = [&] { tick.start(500 - QTime::currentTime().msecsSinceStartOfDay() % 500 + 2); };
    QObject::connect(&tick, &QTimer::timeout, [&] {
        late.push_back(QTime::currentTime().msecsSinceStartOfDay() % 500 - 2);
        arm();
    });
    arm();
    // Joining the threads before this loop would block the event loop that their answers come
    // from.
    while (done < kConnections)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (std::thread &t : clients)
        t.join();
    std::vector<double> all;
    for (const auto &t : took)
        all.insert(all.end(), t.begin(), t.end());
    return {all, late};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Declared before the core and the server, so the folder is removed only after both are gone.
    QTemporaryDir dir;
    QFile settings(dir.filePath(QStringLiteral("settings.xml")));
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    // A school's day: 40 events in Regular, and a timetable for exams.
    QByteArray xml = "<Schedule><Events>";
    // From 8:00:00 every 15 minutes; the last, 28800 + 39 * 900 = 63900, is 17:45:00.
    for (int i = 0; i < 40; ++i)
        xml += "<Event TimeSeconds=\"" + QByteArray::number(28800 + i * 900) + "\" Name=\"Bell " + QByteArray::number(i) +
               "\" AudioFile=\"/nowhere/bell.wav\"/>";
    xml += "</Events></Schedule>";
    settings.write(xml);
    settings.close();
    TCore core(settings.fileName(), nullptr, nullptr, dir.filePath(QStringLiteral("history.log")));
    core.Load();
    QString token;
    // The token is made in the folder the server is given below, and the clients send it with each
    // request.
    if (const QString failed = TWebAuth::NewToken(dir.path(), QStringLiteral("bench"), &token); !failed.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failed));
        return 1;
    }
    TWebOptions options;
    options.Address = QHostAddress(QHostAddress::LocalHost);
    options.Folder = dir.path();
    TWebServer server(core, options);
    if (const QString refused = server.Start(); !refused.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(refused));
        return 1;
    }
    // Shared by all four loads, so a failure in any of them, the warm-up included, fails the
    // latency goal.
    std::atomic<int> failed{0};
    Load(server.Port(), token.toStdString(), 200, failed); // warm up
    // Read after the warm-up, so what the first requests allocate for good is not counted as
    // growth.
    const double before = ResidentMb();
    auto took = Load(server.Port(), token.toStdString(), 1000, failed).first;
    Load(server.Port(), token.toStdString(), 9000, failed);
    // The 1,000 and 9,000 requests between the two memory readings; keep it in step with them.
    const size_t requests = 10000;
    const double after = ResidentMb();
    // The ticker's timers while requests come without a pause for a while.
    auto [busy, late] = Load(server.Port(), token.toStdString(), 0, failed, 5);

    std::sort(took.begin(), took.end());
    std::sort(late.begin(), late.end());
    const double p50 = took.empty() ? -1 : took[took.size() / 2];
    // For 1000 sorted times this is the one at index 950. With no answers it is -1, which the goal
    // check turns into FAIL.
    const double p95 = took.empty() ? -1 : took[took.size() * 95 / 100];
    const int worstLate = late.empty() ? -1 : late.back();
    std::printf("GET /api/status, 1,000 requests from %d connections over loopback\n", kConnections);
    std::printf("  answered %zu, failed %d\n", took.size(), failed.load());
    std::printf("  p50 %.2f ms, p95 %.2f ms, max %.2f ms            goal: p95 <= 5 ms   %s\n", p50, p95,
                took.empty() ? -1.0 : took.back(), p95 >= 0 && p95 <= 5.0 && failed == 0 ? "PASS" : "FAIL");
    std::printf("requests without a pause for 5 s (%zu answered): half-second timers %zu, latest %d ms late   goal: <= 5 ms   %s\n",
                busy.size(), late.size(), worstLate,
                worstLate >= 0 && worstLate <= 5 ? "PASS" : "FAIL");
    std::printf("memory after %zu requests: %+.2f MB            goal: within 1 MB   %s\n", requests, after - before,
                std::abs(after - before) <= 1.0 ? "PASS" : "FAIL");
    // A missed goal shows only in the printed text; the exit status is 1 just when the setup
    // fails.
    return 0;
}
