#pragma once
// Reads one audio file with FFmpeg and hands out interleaved stereo float
// samples at the device's rate. Used by one thread at a time.

#include "audio/audio_types.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVIOContext;
struct AVCodecContext;
struct SwrContext;
struct AVPacket;
struct AVFrame;

class SampleRing;

class Decoder {
public:
    Decoder() = default;
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;
    ~Decoder();

    // Opens `path` if its container is one that `creator` accepts and it holds
    // an audio stream we can decode. On failure `error` says why.
    bool open(const std::string &path, AudioCreator creator, int outputRate, TMessage *error);

    // Decodes into `ring` until it holds `upTo` samples (or is full), or the
    // file has ended. Answers true once every sample of the file has been
    // written. Damaged data is skipped; a read error ends the file there.
    bool fill(SampleRing &ring, size_t upTo = SIZE_MAX);
    // Why the file ended before its end (a read error, damage it could not
    // get past); empty while it reads on, and after a clean end.
    const TMessage &error() const { return error_; }
    // The rate it decodes to.
    int outputRate() const { return outputRate_; }
    // Tests only: every read of a file waits this long first, as on a slow
    // disk or share; 0 for none.
    static void SetReadDelayForTests(int Milliseconds);
    // Asks a read under way to give up, from any thread: the stream is
    // being freed. What is read after that fails.
    void interrupt() { interrupted_.store(true); }

private:
    bool decodeNext(); // produces more `pending_` samples; false at the end
    bool convert(const AVFrame *frame);
    bool flushResampler();
    bool damaged(); // ends the file here, noting why; answers false

    // The file as FFmpeg reads it: while it opens, no further than its
    // first 32 MB (a sound file shows what it is long before; a file of a
    // gigabyte of zeros would be read to its end, buffered, otherwise).
    struct Input {
        int fd = -1;
        const std::atomic<bool> *interrupted = nullptr;
        bool opening = true;
        int64_t readWhileOpening = 0;
        bool budgetSpent = false;
        ~Input();
    };
    static int readInput(void *opaque, uint8_t *buffer, int size);
    static int64_t seekInput(void *opaque, int64_t offset, int whence);
    std::unique_ptr<Input> input_;
    AVIOContext *io_ = nullptr;
    AVFormatContext *format_ = nullptr;
    AVCodecContext *codec_ = nullptr;
    SwrContext *swr_ = nullptr;
    AVPacket *packet_ = nullptr;
    AVFrame *frame_ = nullptr;
    int streamIndex_ = -1;
    int outputRate_ = 48000;
    int swrInRate_ = 0, swrInFormat_ = -1, swrInChannels_ = 0;
    uint64_t swrInMask_ = 0; // the speaker layout, when the file names one
    bool inputEnded_ = false;   // no more packets
    bool finished_ = false;
    int errorRun_ = 0;          // consecutive undecodable packets
    std::vector<float> pending_; // converted, not yet in the ring
    size_t pendingPos_ = 0;
    TMessage error_;
    // How long the file says it is (0: it does not say, or only guesses
    // from its size), and how much of it has been decoded.
    double claimedSeconds_ = 0;
    double decodedSeconds_ = 0;
    std::atomic<bool> interrupted_{false};
};
