#include "audio/decoder.h"

#include "audio/backend_support.h"
#include "audio/audio_log.h"
#include "audio/sample_ring.h"
#include "texts/texts.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/avstring.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <QMutex>
#include <QRegularExpression>

#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace {

constexpr int kOutputChannels = 2;
constexpr int kMaxErrorRun = 200; // undecodable packets in a row before we give up
// Beyond these a header is lying: the resampler would try to allocate gigabytes.
// Rates outside these are damaged headers: far below, resampling a frame up
// to the output's rate would want hundreds of megabytes.
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 768000;
constexpr int kMaxChannels = 64;
// No bell's file needs a single block this large; a damaged header that
// claims millions of entries gets an error instead of the memory.
constexpr size_t kMaxAllocation = size_t(256) << 20;
// How much of a file may be read before it is known to be a sound.
constexpr int64_t kOpeningBytes = int64_t(32) << 20;
constexpr int kIoBufferBytes = 64 * 1024;
// A file that ends more than this short of the length it claims was cut
// off; less is the codecs' own padding.
constexpr double kShortfallSeconds = 0.2;

// The seconds the 'data' chunk of the RIFF WAVE file on `fd` says it holds,
// at `bytesPerSecond`; 0 when it says none. FFmpeg takes a data size past
// the end of the file for a guess and keeps none.
double wavDataSeconds(int fd, int64_t bytesPerSecond)
{
    auto le32 = [](const unsigned char *p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; };
    unsigned char head[12];
    if (bytesPerSecond <= 0 || ::pread(fd, head, sizeof head, 0) != ssize_t(sizeof head) ||
        std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return 0;
    off_t at = 12;
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char chunk[8];
        if (::pread(fd, chunk, sizeof chunk, at) != ssize_t(sizeof chunk))
            return 0;
        const uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0)
            return size == 0xFFFFFFFFu ? 0 : double(size) / double(bytesPerSecond); // streamed: no size
        at += 8 + off_t(size) + (size & 1);
    }
    return 0;
}


// Demuxers each creator accepts. Naming them also keeps FFmpeg from reading a
// playlist or another container that could pull in other files.
const char *containersOf(AudioCreator creator)
{
    switch (creator) {
    case AudioCreator::Plain:
        return "wav,aiff,mp3,ogg";
    case AudioCreator::Wma:
        return "asf";
    case AudioCreator::Flac:
        return "flac";
    case AudioCreator::Mp4:
        return "mov";
    }
    return "";
}

// FFmpeg's messages, into our log in its own words: errors as warnings,
// warnings as information, the rest dropped. Each call is one message, with
// its "[mp3 @ 0x...]" prefix saying which part spoke. FFmpeg calls this from
// whatever thread it runs on.
void logFfmpeg(void *object, int level, const char *format, va_list args)
{
    if (level >= 0)
        level &= 0xff; // the rest are colour hints for a terminal
    if (level > AV_LOG_WARNING || level > av_log_get_level())
        return;
    const bool error = level <= AV_LOG_ERROR;
    if (error ? !lcAudio().isWarningEnabled() : !lcAudio().isInfoEnabled())
        return; // switched off: not even formatted
    char line[1024];
    int printPrefix = 1;
    if (av_log_format_line2(object, level, format, args, line, sizeof line, &printPrefix) < 0)
        return;
    size_t length = std::strlen(line);
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
        --length;
    if (length == 0)
        return;
    const QString text = QString::fromUtf8(line, qsizetype(length));
    // The same words from another opening of the file differ only in the
    // address of the part that spoke ("[flac @ 0x55d0…]").
    static const QRegularExpression address(QStringLiteral(" @ 0x[0-9a-fA-F]+\\]"));
    QString words = text;
    words.replace(address, QStringLiteral("]"));

    // A damaged file says the same thing at every packet: said once, then
    // counted until something else is said.
    // Never destroyed: a stream's thread, which nobody joins, may still be
    // decoding while the process ends.
    struct Said {
        QMutex lock;
        QString last;
        int repeats = 0;
    };
    static Said &said = *new Said;
    QString repeated;
    int times = 0;
    {
        QMutexLocker locked(&said.lock);
        if (words == said.last) {
            ++said.repeats;
            return;
        }
        repeated = std::exchange(said.last, words);
        times = std::exchange(said.repeats, 0);
    }
    if (times > 0)
        qCInfo(lcAudio).noquote() << QStringLiteral("Said %1 more times: %2").arg(times).arg(repeated);
    if (error)
        qCWarning(lcAudio).noquote() << text;
    else
        qCInfo(lcAudio).noquote() << text;
}

} // namespace

Decoder::Input::~Input()
{
    if (fd >= 0)
        ::close(fd);
}

namespace {
std::atomic<int> readDelayMs{0};
}

void Decoder::SetReadDelayForTests(int Milliseconds)
{
    readDelayMs.store(Milliseconds);
}

int Decoder::readInput(void *opaque, uint8_t *buffer, int size)
{
    Input &in = *static_cast<Input *>(opaque);
    if (in.interrupted->load())
        return AVERROR_EXIT;
    if (const int delay = readDelayMs.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (in.opening) {
        const int64_t left = kOpeningBytes - in.readWhileOpening;
        if (left <= 0) {
            in.budgetSpent = true;
            return AVERROR_EOF;
        }
        size = int(std::min<int64_t>(size, left));
    }
    ssize_t n;
    do
        n = ::read(in.fd, buffer, size_t(size));
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return AVERROR(errno);
    if (n == 0)
        return AVERROR_EOF;
    if (in.opening)
        in.readWhileOpening += n;
    return int(n);
}

int64_t Decoder::seekInput(void *opaque, int64_t offset, int whence)
{
    const Input &in = *static_cast<Input *>(opaque);
    if (whence & AVSEEK_SIZE) {
        struct stat st {};
        return ::fstat(in.fd, &st) == 0 ? int64_t(st.st_size) : AVERROR(errno);
    }
    const off_t at = ::lseek(in.fd, off_t(offset), whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : int64_t(at);
}

Decoder::~Decoder()
{
    swr_free(&swr_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
    if (io_)
        av_freep(&io_->buffer);
    avio_context_free(&io_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
}

bool Decoder::open(const std::string &path, AudioCreator creator, int outputRate, TMessage *error)
{
    // What FFmpeg says of a damaged file goes to the log; what stops the file
    // from opening also reaches the caller.
    static const bool routed =
        (av_log_set_level(AV_LOG_WARNING), av_log_set_callback(logFfmpeg), av_max_alloc(kMaxAllocation), true);
    (void)routed;
    outputRate_ = outputRate;
    auto fail = [&](const std::string &why) {
        *error = TMessage(Text::Said, {path, why});
        return false;
    };
    // What FFmpeg says of a file that holds no sound it can read ("Invalid
    // argument" for a container of another kind) tells a user nothing; a
    // file that cannot be read at all (no permission, a disk error) keeps
    // the system's words.
    // A file of a kind Tavolin plays, in a file named for another kind
    // (FLAC named .wav): said so, with the name it needs.
    auto otherKind = [&]() -> bool {
        unsigned char head[4096 + AVPROBE_PADDING_SIZE] = {};
        const ssize_t got = input_ && input_->fd >= 0 ? ::pread(input_->fd, head, 4096, 0) : -1;
        if (got <= 0)
            return false;
        AVProbeData probe{};
        probe.filename = path.c_str();
        probe.buf = head;
        probe.buf_size = int(got);
        const AVInputFormat *found = av_probe_input_format(&probe, 1);
        static const std::pair<const char *, std::pair<const char *, const char *>> kinds[] = {
            {"flac", {"FLAC", ".flac"}}, {"asf", {"WMA", ".wma"}}, {"mov,mp4,m4a,3gp,3g2,mj2", {"MP4", ".mp4"}},
            {"wav", {"WAV", ".wav"}},   {"aiff", {"AIFF", ".aiff"}}, {"mp3", {"MP3", ".mp3"}},
            {"ogg", {"Ogg", ".ogg"}}};
        for (const auto &[format, kind] : kinds)
            if (found && std::strcmp(found->name, format) == 0 &&
                av_match_list(found->name, containersOf(creator), ',') <= 0) {
                *error = TMessage(Text::HoldsOtherKind, {path, kind.first, kind.second});
                return true;
            }
        return false;
    };
    auto notAudio = [&](int rc) {
        if (rc != AVERROR_INVALIDDATA && rc != AVERROR(EINVAL) && rc != AVERROR_EOF && rc != AVERROR_STREAM_NOT_FOUND &&
            rc != AVERROR_DECODER_NOT_FOUND && rc != AVERROR_DEMUXER_NOT_FOUND)
            return fail(FfmpegError(rc));
        *error = TMessage(Text::NotASoundFile, {path, FfmpegError(rc)});
        return false;
    };

    format_ = avformat_alloc_context();
    if (!format_)
        return fail(FfmpegError(AVERROR(ENOMEM)));
    // FFmpeg asks this between reads, and gives up once the stream is freed.
    format_->interrupt_callback.callback = [](void *self) {
        return int(static_cast<Decoder *>(self)->interrupted_.load());
    };
    format_->interrupt_callback.opaque = this;
    input_ = std::make_unique<Input>();
    input_->interrupted = &interrupted_;
    input_->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (input_->fd < 0)
        return fail(FfmpegError(AVERROR(errno)));
    auto *buffer = static_cast<unsigned char *>(av_malloc(kIoBufferBytes));
    io_ = buffer ? avio_alloc_context(buffer, kIoBufferBytes, 0, input_.get(), &Decoder::readInput, nullptr,
                                      &Decoder::seekInput)
                 : nullptr;
    if (!io_) {
        av_free(buffer);
        return fail(FfmpegError(AVERROR(ENOMEM)));
    }
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "format_whitelist", containersOf(creator), 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // "file:" keeps a colon in the name from being read as another protocol.
    int rc = avformat_open_input(&format_, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0)
        return otherKind() ? false : notAudio(rc);
    if ((rc = avformat_find_stream_info(format_, nullptr)) < 0)
        return notAudio(rc);
    if (input_->budgetSpent) {
        *error = TMessage(Text::NotASoundFile, {path, std::string("no sound in its first 32 MB")});
        return false;
    }
    input_->opening = false;

    const AVCodec *codec = nullptr;
    streamIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (streamIndex_ < 0)
        return notAudio(streamIndex_);
    for (unsigned i = 0; i < format_->nb_streams; ++i)
        if (int(i) != streamIndex_)
            format_->streams[i]->discard = AVDISCARD_ALL;

    const AVCodecParameters *par = format_->streams[streamIndex_]->codecpar;
    if ((par->sample_rate > 0 && par->sample_rate < kMinSampleRate) || par->sample_rate > kMaxSampleRate ||
        par->ch_layout.nb_channels > kMaxChannels) {
        *error = TMessage(Text::ImplausibleFormat,
                      {path, std::to_string(par->sample_rate), std::to_string(par->ch_layout.nb_channels)});
        return false;
    }

    codec_ = avcodec_alloc_context3(codec);
    if (!codec_)
        return fail(FfmpegError(AVERROR(ENOMEM)));
    if ((rc = avcodec_parameters_to_context(codec_, format_->streams[streamIndex_]->codecpar)) < 0)
        return fail(FfmpegError(rc));
    if ((rc = avcodec_open2(codec_, codec, nullptr)) < 0)
        return fail(FfmpegError(rc));

    const AVStream *stream = format_->streams[streamIndex_];
    if (const int bits = av_get_bits_per_sample(par->codec_id); bits > 0 && std::strcmp(format_->iformat->name, "wav") == 0) {
        claimedSeconds_ = wavDataSeconds(input_->fd, int64_t(bits) * par->ch_layout.nb_channels * par->sample_rate / 8);
    } else if (format_->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE) {
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            claimedSeconds_ = double(stream->duration) * av_q2d(stream->time_base);
        else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
            claimedSeconds_ = double(format_->duration) / AV_TIME_BASE;
    }

    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    if (!packet_ || !frame_)
        return fail(FfmpegError(AVERROR(ENOMEM)));
    return true;
}

bool Decoder::fill(SampleRing &ring, size_t upTo)
{
    while (!finished_ && ring.space() > 0 && ring.available() < upTo) {
        if (pendingPos_ < pending_.size()) {
            pendingPos_ += ring.write(pending_.data() + pendingPos_, pending_.size() - pendingPos_);
            continue;
        }
        pending_.clear();
        pendingPos_ = 0;
        if (!decodeNext())
            finished_ = true;
    }
    return finished_;
}

bool Decoder::decodeNext()
{
    while (pending_.empty()) {
        int rc = avcodec_receive_frame(codec_, frame_);
        if (rc == 0) {
            errorRun_ = 0;
            if (frame_->sample_rate > 0)
                decodedSeconds_ += double(frame_->nb_samples) / frame_->sample_rate;
            const bool ok = convert(frame_);
            av_frame_unref(frame_);
            if (!ok)
                return damaged();
            continue;
        }
        if (rc == AVERROR_EOF)
            return flushResampler();
        if (rc != AVERROR(EAGAIN)) {
            if (++errorRun_ > kMaxErrorRun)
                return damaged();
            continue;
        }
        if (inputEnded_)
            return false; // drained, yet the decoder asks for more

        // The decoder wants input.
        rc = av_read_frame(format_, packet_);
        if (rc < 0) {
            // End of file, or a read error: either way the sound ends here.
            if (rc != AVERROR_EOF)
                error_ = TMessage(Text::ReadFurtherFailed, {FfmpegError(rc)});
            else if (claimedSeconds_ - decodedSeconds_ > kShortfallSeconds)
                // A header that promises more than the file holds: cut off
                // while it was copied, or still being written.
                error_ = TMessage(Text::EndedEarly, {TMessage::Decimal(decodedSeconds_), TMessage::Decimal(claimedSeconds_)});
            inputEnded_ = true;
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (packet_->stream_index == streamIndex_) {
            rc = avcodec_send_packet(codec_, packet_);
            if (rc < 0 && rc != AVERROR(EAGAIN) && ++errorRun_ > kMaxErrorRun) {
                av_packet_unref(packet_);
                return damaged();
            }
        }
        av_packet_unref(packet_);
    }
    return true;
}

bool Decoder::damaged()
{
    error_ = Text::DamagedFromHere;
    return false;
}

bool Decoder::convert(const AVFrame *frame)
{
    const int channels = frame->ch_layout.nb_channels;
    if (frame->nb_samples <= 0 || channels <= 0 || frame->sample_rate <= 0)
        return true; // nothing usable in this frame; carry on
    if (frame->sample_rate < kMinSampleRate || frame->sample_rate > kMaxSampleRate || channels > kMaxChannels)
        return false; // a damaged stream: end the sound here
    const uint64_t mask = frame->ch_layout.order == AV_CHANNEL_ORDER_NATIVE ? frame->ch_layout.u.mask : 0;
    if (!swr_ || frame->sample_rate != swrInRate_ || frame->format != swrInFormat_ ||
        channels != swrInChannels_ || mask != swrInMask_) {
        // The format changed inside the file: what the old resampler still
        // holds goes out first (often nothing), then a new one takes over.
        if (swr_)
            flushResampler();
        swr_free(&swr_);
        AVChannelLayout in{};
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&in, channels);
        else
            av_channel_layout_copy(&in, &frame->ch_layout);
        AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
        int rc = swr_alloc_set_opts2(&swr_, &out, AV_SAMPLE_FMT_FLT, outputRate_, &in,
                                     AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&in);
        if (rc < 0 || swr_init(swr_) < 0) {
            swr_free(&swr_);
            return false;
        }
        swrInRate_ = frame->sample_rate;
        swrInFormat_ = frame->format;
        swrInChannels_ = channels;
        swrInMask_ = mask;
    }
    const int room = swr_get_out_samples(swr_, frame->nb_samples);
    if (room < 0)
        return false;
    const size_t base = pending_.size();
    pending_.resize(base + size_t(room) * kOutputChannels);
    uint8_t *dst = reinterpret_cast<uint8_t *>(pending_.data() + base);
    const int got = swr_convert(swr_, &dst, room, const_cast<const uint8_t **>(frame->extended_data),
                                frame->nb_samples);
    pending_.resize(base + size_t(std::max(got, 0)) * kOutputChannels);
    return got >= 0;
}

// Takes out what the resampler still holds. Answers whether anything came.
bool Decoder::flushResampler()
{
    if (!swr_)
        return false;
    const int room = swr_get_out_samples(swr_, 0);
    if (room <= 0)
        return false;
    const size_t base = pending_.size();
    pending_.resize(base + size_t(room) * kOutputChannels);
    uint8_t *dst = reinterpret_cast<uint8_t *>(pending_.data() + base);
    const int got = swr_convert(swr_, &dst, room, nullptr, 0);
    pending_.resize(base + size_t(std::max(got, 0)) * kOutputChannels);
    return got > 0;
}
