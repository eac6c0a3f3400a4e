// What finished bells leave behind: the memory and threads of this process
// once thirty, then thirty more, have played to their end (their events still
// hold their stream handles), against the same process after one bell had
// played.

#include "cost_common.h"

#include "audio/audio_library.h"
#include "engine/audio_stream.h"
#include "engine/event.h"
#include "sound_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <memory>
#include <vector>

namespace {

constexpr int kBells = 30;

std::string Wav()
{
    const std::string path = cost::CacheDir() + "/bell-1s.wav";
    const std::string cmd = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=frequency=660:duration=1 "
                            "-ac 2 -ar 44100 '" + path + "'";
    return std::system(cmd.c_str()) == 0 ? path : std::string();
}

// Plays `events` together and runs the event loop until each has ended.
bool PlayToTheEnd(const std::vector<std::unique_ptr<TEvent>> &events)
{
    for (const auto &e : events)
        if (!e->Play())
            return false;
    QElapsedTimer waited;
    waited.start();
    auto allStopped = [&] {
        return std::all_of(events.begin(), events.end(), [](const auto &e) { return e->Status() == csStopped; });
    };
    while (!allStopped() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(1000); // time for the streams' threads to end
    QCoreApplication::processEvents();
    return allStopped();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::PrivateSoundServer server;
    QString error;
    if (!server.start(&error)) {
        std::printf("  private sound server did not start: %s\n", error.toLocal8Bit().constData());
        return 0;
    }
    const std::string wav = Wav();
    if (wav.empty() || !BASS_Init(1, 44100, 0, nullptr, nullptr)) {
        std::printf("  cannot play: %s\n", AudioLastError());
        return 0;
    }
    auto events = [&](int n) {
        std::vector<std::unique_ptr<TEvent>> list;
        for (int i = 0; i < n; ++i) {
            list.push_back(std::make_unique<TEvent>());
            list.back()->AudioFile = QString::fromStdString(wav);
        }
        return list;
    };
    std::printf("Finished bells: %d one-second bells played together to their end, in this process\n", kBells);
    const auto warmUp = events(1);
    if (!PlayToTheEnd(warmUp)) {
        std::printf("  the first bell did not end\n");
        return 0;
    }
    const long long rssBefore = cost::RssKb(getpid());
    const size_t threadsBefore = cost::Threads(getpid()).size();
    // Twice over: what the first thirty leave is the allocator's high-water
    // mark at most; the next thirty must add nothing.
    long long rssAfter[2] = {};
    size_t threadsAfter[2] = {};
    std::vector<std::unique_ptr<TEvent>> kept[2];
    for (int round = 0; round < 2; ++round) {
        kept[round] = events(kBells);
        if (!PlayToTheEnd(kept[round])) {
            std::printf("  not every bell ended\n");
            return 0;
        }
        rssAfter[round] = cost::RssKb(getpid());
        threadsAfter[round] = cost::Threads(getpid()).size();
    }
    std::printf("  before: %lld KB, %zu threads; after %d bells ended: %lld KB, %zu threads; after %d more: %lld KB, "
                "%zu threads\n",
                rssBefore, threadsBefore, kBells, rssAfter[0], threadsAfter[0], kBells, rssAfter[1], threadsAfter[1]);
    cost::ReportGoal("memory kept by 30 finished bells (RSS growth)", double(rssAfter[0] - rssBefore) / 1024.0,
                     "MB", 1.0);
    cost::ReportGoal("memory kept by 30 more finished bells", double(rssAfter[1] - rssAfter[0]) / 1024.0, "MB", 0.5);
    cost::ReportGoal("threads kept by 60 finished bells", double(threadsAfter[1]) - double(threadsBefore), "", 0);
    return 0;
}
