// How long opening a file and decoding its first block takes: the part of a
// bell's delay that happens before the sound can start.

#include "audio/decoder.h"
#include "audio/sample_ring.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Times how long Decoder::open and the first fill take for each registered codec, on a 30-second
// stereo tone. fixture has ffmpeg write that tone the first time a file name is asked for, and
// hands back the path to the same file from then on.
std::string fixture(const char *name, const char *codec)
{
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "tavolin-bench";
        std::filesystem::create_directories(d);
        return d;
    }();
    const std::string path = (dir / name).string();
    // Only the name is checked: after a change to the codec or the ffmpeg arguments, an earlier
    // run's file is still used until it is deleted.
    if (!std::filesystem::exists(path)) {
        const std::string cmd = std::string("ffmpeg -hide_banner -loglevel error -y -f lavfi -i "
                                            "sine=frequency=440:duration=30 -ac 2 -c:a ") +
                                codec + " '" + path + "'";
        if (std::system(cmd.c_str()) != 0)
            std::abort();
    }
    return path;
}

void OpenAndFirstBlock(benchmark::State &state, const char *name, const char *codec,
                       AudioCreator creator)
{
    // Called before the loop, so encoding a missing file is not part of the measured time.
    const std::string path = fixture(name, codec);
    for (auto _ : state) {
        // A new decoder in each pass keeps every open a first one; building and destroying it is
        // timed too.
        Decoder d;
        std::string error;
        if (!d.open(path, creator, 48000, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // 48000 frames of two channels, 96000 samples.
        SampleRing ring(48000 * 2); // one second, as a stream keeps
        benchmark::DoNotOptimize(d.fill(ring, ring.capacity() / 4)); // what a new stream decodes first
    }
}

BENCHMARK_CAPTURE(OpenAndFirstBlock, wav, "b.wav", "pcm_s16le", AudioCreator::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndFirstBlock, mp3, "b.mp3", "libmp3lame", AudioCreator::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndFirstBlock, ogg, "b.ogg", "libvorbis", AudioCreator::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndFirstBlock, flac, "b.flac", "flac", AudioCreator::Flac)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndFirstBlock, wma, "b.wma", "wmav2", AudioCreator::Wma)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndFirstBlock, mp4, "b.mp4", "aac", AudioCreator::Mp4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
