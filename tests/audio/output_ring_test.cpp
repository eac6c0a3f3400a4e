// The hand-over between a PipeWire output's mixing side and its device's
// real-time side: the device never waits, and every frame it plays is the
// one due at its place in the timeline, or silence.

#include "audio/output_ring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kChannels = OutputRing::kChannels;

// Frames [from, from + count) as the mixing side writes them: frame f is
// (f + 1 + shift, -(f + 1 + shift)), so that each one can be told apart.
std::vector<float> framesOf(int64_t from, size_t count, float shift = 0.0f)
{
    std::vector<float> samples;
    for (size_t i = 0; i < count; ++i) {
        const float v = float(from + int64_t(i) + 1) + shift;
        samples.insert(samples.end(), {v, -v});
    }
    return samples;
}

std::vector<float> silence(size_t count) { return std::vector<float>(count * kChannels, 0.0f); }

std::vector<float> take(OutputRing &ring, size_t count, bool *got = nullptr, int64_t heardUs = -1)
{
    std::vector<float> out(count * kChannels, 7.0f);
    const bool taken = ring.take(out.data(), count, heardUs);
    if (got)
        *got = taken;
    return out;
}

std::vector<float> joined(std::vector<float> a, const std::vector<float> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A cycle that comes while a sound is being placed does not wait for it: it
// plays silence, says so, and the timeline goes on, so the next cycle plays
// the frames due then, with the sound placed into them, and the timing noted
// on the missed cycle still holds.
TEST(OutputRingTest, TheDeviceNeverWaitsForTheMixingSide)
{
    OutputRing ring(64);
    ring.write(framesOf(0, 32).data(), 0, 32);
    ring.hold();
    std::vector<float> out(8 * kChannels, 7.0f);
    auto taking = std::async(std::launch::async, [&] { return ring.take(out.data(), 8, 1'000'000); });
    const bool returned = taking.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    // The place is written while held: frames 0 to 15, of which the device
    // has gone past the first eight.
    ring.rewrite(framesOf(0, 16, 0.5f).data(), 0, 16);
    ring.release(); // a device side that waited goes on now
    ASSERT_TRUE(returned) << "the device's side waited for the mixing side's hold";
    EXPECT_FALSE(taking.get()) << "it says the quantum was missed";
    EXPECT_EQ(out, silence(8));
    EXPECT_EQ(ring.misses(), 1);
    EXPECT_EQ(ring.underruns(), 0);
    EXPECT_EQ(ring.readFrame(), 8) << "the timeline goes on as after an underrun";
    const auto timing = ring.timing();
    ASSERT_TRUE(timing.has_value());
    EXPECT_EQ(timing->frame, 0);
    EXPECT_EQ(timing->us, 1'000'000);

    bool got = false;
    EXPECT_EQ(take(ring, 16, &got, 1'000'000 + 8'000), joined(framesOf(8, 8, 0.5f), framesOf(16, 8)))
        << "frames 8 to 15 as written again, then 16 to 23 as written first";
    EXPECT_TRUE(got);
    EXPECT_EQ(ring.misses(), 1);
    EXPECT_EQ(ring.timing()->frame, 8);
}

// Running out: what is there is played, the rest is silence, and the device
// goes on by the whole quantum; before the first frame is written (the output
// is opening) that is no underrun.
TEST(OutputRingTest, AShortRingPlaysWhatItHasThenSilenceAndCountsAnUnderrun)
{
    OutputRing ring(64);
    EXPECT_EQ(take(ring, 8), silence(8));
    EXPECT_EQ(ring.underruns(), 0) << "nothing was written yet";
    EXPECT_FALSE(ring.timing().has_value()) << "no timing was known";
    ring.write(framesOf(8, 4).data(), 8, 4);
    EXPECT_EQ(take(ring, 8), joined(framesOf(8, 4), silence(4)));
    EXPECT_EQ(ring.underruns(), 1);
    EXPECT_EQ(ring.readFrame(), 16);
    EXPECT_EQ(ring.misses(), 0);
}

// Both sides at once, as PipeWire and the mixing side's timer run them: the
// mixing side keeps the ring ahead and writes a sound into queued frames
// again and again, each time under a hold. Whatever the device plays of a
// frame is that frame, as written first or again, or silence: never another
// frame's samples, nor half of one and half of another.
TEST(OutputRingTest, EveryFramePlayedIsTheOneDueOrSilenceWhileBothSidesRun)
{
    constexpr size_t kRing = 256, kQuantum = 16, kAhead = 128;
    constexpr int kCycles = 4000;
    OutputRing ring(kRing);
    std::atomic<int64_t> written{0}; // the device's pace: a real one follows its clock
    std::atomic<bool> done{false};
    std::vector<std::string> wrong;
    size_t heard = 0;
    std::thread device([&] {
        std::vector<float> out(kQuantum * kChannels);
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            const int64_t from = ring.readFrame();
            while (written.load() < from + int64_t(kQuantum))
                std::this_thread::yield();
            ring.take(out.data(), kQuantum, -1);
            for (size_t i = 0; i < kQuantum && wrong.size() < 5; ++i) {
                const float left = out[i * kChannels], right = out[i * kChannels + 1];
                const float first = float(from + int64_t(i) + 1);
                if (left == 0.0f && right == 0.0f)
                    continue;
                ++heard;
                if (!(left == first && right == -first) && !(left == first + 0.5f && right == -(first + 0.5f)))
                    wrong.push_back("frame " + std::to_string(from + int64_t(i)) + " played as (" +
                                    std::to_string(left) + ", " + std::to_string(right) + ")");
            }
        }
        done = true;
    });
    int64_t end = 0;
    int rewrites = 0;
    for (int round = 0; !done; ++round) {
        const int64_t read = ring.readFrame();
        if (end < read + int64_t(kAhead)) {
            const size_t count = size_t(read + int64_t(kAhead) - end);
            ring.write(framesOf(end, count).data(), end, count);
            end += int64_t(count);
            written = end;
        }
        // A sound placed now and then, into what is queued.
        const int64_t from = std::max(read, end - int64_t(kAhead) / 2);
        if (round % 4 == 0 && from < end) {
            const std::vector<float> again = framesOf(from, size_t(end - from), 0.5f);
            ring.hold();
            ring.rewrite(again.data(), from, size_t(end - from));
            ring.release();
            ++rewrites;
        }
        std::this_thread::yield();
    }
    device.join();
    EXPECT_TRUE(wrong.empty()) << wrong.front();
    EXPECT_GT(heard, size_t(kCycles) * kQuantum / 2) << "the device heard mostly silence: the test tried little";
    EXPECT_GT(rewrites, 0);
    EXPECT_EQ(ring.underruns(), 0);
    EXPECT_EQ(ring.readFrame(), int64_t(kCycles * kQuantum)) << "every cycle moved the timeline on";
}

} // namespace
