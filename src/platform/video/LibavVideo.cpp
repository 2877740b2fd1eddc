#include "platform/video/LibavVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tumbo::Platform {
namespace {

// A time further ahead than this is reached sooner from a key frame than by decoding all that lies between.
constexpr double kSeekAheadSeconds = 0.5;

template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* handle) const {
        Free(&handle);
    }
};
using FramePtr = std::unique_ptr<AVFrame, Freer<av_frame_free>>;

void Check(int status) {
    char reason[AV_ERROR_MAX_STRING_SIZE] = "";
    if (status < 0)
        throw std::runtime_error(av_make_error_string(reason, sizeof reason, status));
}

// The frames of one track of a file, in order.
class Decoder {
public:
    Decoder(const std::filesystem::path& file, AVMediaType type) {
        // Named outright, so that no file name can be taken for an address, and no playlist can lead to one.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "format_whitelist", "matroska,webm,mov,mp4", 0);
        AVFormatContext* opened = nullptr;
        const int status = avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, &options);
        av_dict_free(&options);
        Check(status);
        format.reset(opened);

        for (unsigned i = 0; i < format->nb_streams; ++i) {
            if (!track && format->streams[i]->codecpar->codec_type == type)
                track = format->streams[i];
            else
                format->streams[i]->discard = AVDISCARD_ALL;
        }
        Check(track ? 0 : AVERROR_STREAM_NOT_FOUND);

        // libav's own VP9 decoder drops the alpha channel.
        const AVCodecID id = track->codecpar->codec_id;
        const AVCodec* chosen = id == AV_CODEC_ID_VP9 ? avcodec_find_decoder_by_name("libvpx-vp9") : nullptr;
        chosen = chosen ? chosen : avcodec_find_decoder(id);
        Check(chosen ? 0 : AVERROR_DECODER_NOT_FOUND);
        codec.reset(avcodec_alloc_context3(chosen));
        Check(avcodec_parameters_to_context(codec.get(), track->codecpar));
        codec->pkt_timebase = track->time_base;
        Check(avcodec_open2(codec.get(), chosen, nullptr));
    }

    // False at the end of the track. A damaged packet is passed over.
    bool Next(AVFrame& frame) {
        int status = 0;
        while ((status = avcodec_receive_frame(codec.get(), &frame)) == AVERROR(EAGAIN)) {
            if (av_read_frame(format.get(), packet.get()) < 0)
                avcodec_send_packet(codec.get(), nullptr);
            else if (packet->stream_index == track->index)
                avcodec_send_packet(codec.get(), packet.get());
            av_packet_unref(packet.get());
        }
        return status == 0;
    }

    void SeekToKeyFrameBefore(double seconds) {
        av_seek_frame(format.get(), track->index, std::llround(seconds / av_q2d(track->time_base)),
                      AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(codec.get());
    }

    double SecondsOf(const AVFrame& frame) const {
        return static_cast<double>(frame.best_effort_timestamp) * av_q2d(track->time_base);
    }

    VideoInfo Info() const {
        const double rate = av_q2d(av_guess_frame_rate(format.get(), track, nullptr));
        const double listedRate = track->avg_frame_rate.den > 0 ? av_q2d(track->avg_frame_rate) : 0;
        const double seconds = track->duration > 0 ? static_cast<double>(track->duration) * av_q2d(track->time_base)
                                                   : static_cast<double>(format->duration) / AV_TIME_BASE;
        return {track->codecpar->width, track->codecpar->height, static_cast<float>(seconds),
                static_cast<float>(listedRate > 0 ? listedRate : rate)};
    }

private:
    std::unique_ptr<AVFormatContext, Freer<avformat_close_input>> format;
    std::unique_ptr<AVCodecContext, Freer<avcodec_free_context>> codec;
    std::unique_ptr<AVPacket, Freer<av_packet_free>> packet{av_packet_alloc()};
    AVStream* track = nullptr;
};

class LibavStream : public VideoStream {
public:
    explicit LibavStream(const std::filesystem::path& file) : decoder(file, AVMEDIA_TYPE_VIDEO), info(decoder.Info()) {
        if (info.width <= 0 || info.height <= 0 || !(info.seconds > 0) || !(info.frameRate > 0))
            Check(AVERROR_INVALIDDATA);
    }
    ~LibavStream() override { sws_freeContext(converter); }

    const VideoInfo& Info() const override { return info; }

    const Bitmap* NewFrameAt(float seconds) override {
        constexpr double kStampPrecision = 0.001;
        const double wanted = seconds + kStampPrecision;
        if (seconds < lastAsked || seconds > lastAsked + kSeekAheadSeconds) {
            decoder.SeekToKeyFrameBefore(wanted);
            covered = -1;
        }
        lastAsked = seconds;

        bool advanced = false;
        while (covered <= wanted && decoder.Next(*incoming)) {
            std::swap(frame, incoming);
            covered = decoder.SecondsOf(*frame) + 1 / info.frameRate;
            advanced = true;
        }
        return advanced && Convert() ? &bitmap : nullptr;
    }

private:
    bool Convert() {
        converter =
            sws_getCachedContext(converter, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                 info.width, info.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!converter)
            return false;
        // The converter's vector code may write a little beyond the last row.
        constexpr std::size_t kOverrunPixels = 64;
        const std::size_t count = static_cast<std::size_t>(info.width) * info.height;
        bitmap.width = info.width;
        bitmap.height = info.height;
        bitmap.pixels.resize(count + kOverrunPixels);
        std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data())};
        const int strides[4] = {info.width * 4};
        sws_scale(converter, frame->data, frame->linesize, 0, frame->height, planes, strides);
        bitmap.pixels.resize(count);
        Premultiply(bitmap.pixels);
        return true;
    }

    Decoder decoder;
    VideoInfo info;
    FramePtr frame{av_frame_alloc()}, incoming{av_frame_alloc()};
    SwsContext* converter = nullptr;
    Bitmap bitmap;
    double covered = -1; // the time until which the last decoded frame shows
    float lastAsked = 0;
};

// The sound track, decoded and resampled a frame at a time as the sound card asks for more.
class LibavSound : public SoundStream {
public:
    explicit LibavSound(const std::filesystem::path& file) : decoder(file, AVMEDIA_TYPE_AUDIO) {}

    AudioSamples Read(float seconds) override {
        const auto wanted = kChannels * static_cast<std::size_t>(std::max(0.F, seconds) * VideoDevice::kSoundRate);
        try {
            while (ready.size() < wanted && DecodeFrame()) {
            }
        } catch (const std::runtime_error&) {
            failed = true; // the track ends there, and the picture plays on
        }
        AudioSamples samples{VideoDevice::kSoundRate, kChannels, {}};
        const auto taken = static_cast<std::ptrdiff_t>(std::min(wanted, ready.size()));
        samples.data.assign(ready.begin(), ready.begin() + taken);
        ready.erase(ready.begin(), ready.begin() + taken);
        return samples;
    }

    // A frame of sound depends on the one before it, so decoding starts a little earlier and what lies before the
    // time is dropped.
    void Seek(float seconds) override {
        decoder.SeekToKeyFrameBefore(std::max(0.0, seconds - kPreRollSeconds));
        resampler.reset();
        ready.clear();
        startAt = seconds;
        failed = false;
    }

private:
    static constexpr int kChannels = 2;
    static constexpr double kPreRollSeconds = 0.08;

    bool DecodeFrame() {
        if (failed || !decoder.Next(*frame))
            return false;
        if (!resampler) {
            AVChannelLayout stereo{};
            av_channel_layout_default(&stereo, kChannels);
            SwrContext* made = nullptr;
            Check(swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, VideoDevice::kSoundRate, &frame->ch_layout,
                                      static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr));
            resampler.reset(made);
            Check(swr_init(made));
        }
        const int room = swr_get_out_samples(resampler.get(), frame->nb_samples);
        Check(room);
        std::vector<std::int16_t> converted(kChannels * static_cast<std::size_t>(room));
        auto* out = reinterpret_cast<std::uint8_t*>(converted.data());
        const int made = swr_convert(resampler.get(), &out, room,
                                     const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        Check(made);
        // Until the time sought, the frames go only to settle the decoder.
        const double early = frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : startAt - decoder.SecondsOf(*frame);
        const auto dropped = std::clamp<std::ptrdiff_t>(std::lround(early * VideoDevice::kSoundRate), 0, made);
        ready.insert(ready.end(), converted.begin() + kChannels * dropped, converted.begin() + kChannels * made);
        return true;
    }

    Decoder decoder;
    FramePtr frame{av_frame_alloc()};
    std::unique_ptr<SwrContext, Freer<swr_free>> resampler;
    std::vector<std::int16_t> ready;
    double startAt = 0;
    bool failed = false;
};

} // namespace

namespace {

std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24, factor = alpha + (alpha >> 7);
    return alpha << 24 | ((pixel & 0xFF00FF) * factor >> 8 & 0xFF00FF) | ((pixel & 0xFF00) * factor >> 8 & 0xFF00);
}

} // namespace

// Every frame of a clip with transparency is premultiplied as it is decoded, so where the target has SSE2 it goes four
// pixels at a time, with the same factor and rounding as one at a time: each channel times alpha + alpha / 128, over
// 256.
void Premultiply(std::span<std::uint32_t> pixels) {
    std::uint32_t* pixel = pixels.data();
    std::uint32_t* const end = pixel + pixels.size();
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    // Two pixels, a channel to each 16-bit lane.
    const auto half = [&](__m128i two) {
        __m128i alpha = _mm_shufflelo_epi16(two, _MM_SHUFFLE(3, 3, 3, 3));
        alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i factor = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
        const __m128i scaled = _mm_srli_epi16(_mm_mullo_epi16(two, factor), 8);
        return _mm_or_si128(_mm_and_si128(colourLanes, scaled), _mm_andnot_si128(colourLanes, two));
    };
    for (; end - pixel >= 4; pixel += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
        const __m128i low = half(_mm_unpacklo_epi8(four, zero)), high = half(_mm_unpackhi_epi8(four, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_packus_epi16(low, high));
    }
#endif
    for (; pixel != end; ++pixel)
        *pixel = Premultiplied(*pixel);
}

LibavVideo::LibavVideo() {
    av_log_set_level(AV_LOG_FATAL);
}

std::unique_ptr<VideoStream> LibavVideo::Open(const std::filesystem::path& file) const {
    return std::make_unique<LibavStream>(file);
}

std::unique_ptr<SoundStream> LibavVideo::OpenSound(const std::filesystem::path& file) const {
    try {
        return std::make_unique<LibavSound>(file);
    } catch (const std::runtime_error&) {
        return nullptr; // the picture plays on in silence
    }
}

} // namespace Tumbo::Platform
