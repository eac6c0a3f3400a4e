#pragma once
// One network output: IP speakers or a paging adapter listening to a
// multicast group. Its timeline is sent as RTP, one packet every packet
// time, by FFmpeg's encoders and its rtp muxer; a frame is heard when its
// packet leaves plus the speakers' own playout delay.
//
// It sends only while something plays: a quiet group would hold the speakers
// for every other page. A burst of packets starts a little before a sound's
// first sample and ends shortly after the last sound has drained; each burst
// is a new RTP stream (a fresh muxer: a new SSRC and sequence). Between
// bursts the timeline stands still, and the next burst lays its packets so
// that one leaves exactly at its first sound's moment less the delay.
//
// Threads. The sending runs on a thread of the output's own
// ("tavolin-rtp"), which sleeps to absolute deadlines on CLOCK_MONOTONIC.
// For each packet it takes the backend's lock (the libpulse main loop's,
// which exists with or without a sound server) to place and mix, and lets
// it go before encoding and sending. It takes no other lock while it holds
// that one but the output's own wake-up mutex; the backend, holding its
// lock, takes that mutex to wake the thread (order: backend lock, then the
// wake-up mutex). Everything of MixOutput here runs under the backend's
// lock, as for the other outputs.
//
// The output is destroyed under the backend's lock, which its thread may be
// waiting for: it does not wait for the thread. It tells the thread to go;
// the thread sees that under the lock and ends without touching the output
// again; what it sends with is its own and goes with it.

#include "audio/audio_types.h"
#include "audio/mix_output.h"

#include <pulse/thread-mainloop.h>

#include <memory>
#include <optional>
#include <string>

// What a codec name stands for on the wire.
struct RtpCodec {
    const char* name;    // as declared: "PCMU"
    const char* encoder; // FFmpeg's: "pcm_mulaw"
    int rate;            // samples per second it encodes
};
// The codec called `name`, or nothing.
std::optional<RtpCodec> FindRtpCodec(const std::string& name);

// Why `output` cannot be used, in a text for people, or empty when it can:
// each setting in range, the group multicast, the interface one of this
// machine's, and a route to the group from it. Asks the system, never sends.
TMessage NetworkOutputProblem(const AudioNetworkOutput& output);

class RtpOutput final : public MixOutput {
public:
    // `output` must have no problem (NetworkOutputProblem). Nothing is sent
    // until a sound asks for it.
    RtpOutput(pa_threaded_mainloop* mainloop, const AudioNetworkOutput& output, Streams& streams);
    ~RtpOutput() override;

    Health health() const override;
    TMessage error() const override;
    // Packets that left later than a packet time after their moment.
    int underruns() const override;

    // Samples per second of the output's timeline for `output`'s codec.
    static int rateOf(const AudioNetworkOutput& output);

private:
    struct Sender;
    friend struct Sender;

    std::optional<int64_t> frameAt(int64_t wallUs) const override;
    int64_t earliestFrame() const override { return written_; }
    SteadyClock::time_point heardAt(int64_t frame) const override;
    // Frames written have left: nothing to write again.
    void rewrite(const float*, int64_t, size_t) override { }
    void soundsChanged() override;

    // --- for the sender, under the backend's lock ---
    // When the next burst should start (CLOCK_MONOTONIC, ns), and the moment
    // its grid is laid to, or nothing while nothing waits to be heard.
    struct Plan {
        int64_t startNs;
        int64_t alignNs;
    };
    std::optional<Plan> plan(int64_t nowNs) const;
    void beginBurst(int64_t firstPacketNs);
    // Places what is due and mixes the next packet into `mono`; answers
    // whether the burst goes on after it.
    bool renderPacket(float* mono);
    void endBurst();

    const AudioNetworkOutput settings_;
    const int packetFrames_;
    std::shared_ptr<Sender> sender_;
    Streams& sounds_;
    bool inBurst_ = false;
    int64_t burstFrame_ = 0;   // the first frame of this burst
    int64_t burstStartNs_ = 0; // when it leaves, on CLOCK_MONOTONIC
    int quietPackets_ = 0;     // sent since the last sound drained
    std::vector<float> stereo_;
};
