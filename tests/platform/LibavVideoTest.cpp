#include "platform/video/LibavVideo.h"
#include "engine/core/BuildInfo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <gtest/gtest.h>

#include <set>

namespace Tumbo::Testing {
namespace {

// Every picture of a clip as libvpx's own decoder gives it, alpha and all, turned to premultiplied pixels as the game
// draws them: what the game's decoding must match to the bit.
std::vector<Bitmap> DecodedByLibvpx(const std::filesystem::path& file) {
    AVFormatContext* format = nullptr;
    EXPECT_EQ(avformat_open_input(&format, file.c_str(), nullptr, nullptr), 0);
    EXPECT_GE(avformat_find_stream_info(format, nullptr), 0);
    const int track = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* libvpx = avcodec_find_decoder_by_name("libvpx-vp9");
    AVCodecContext* codec = avcodec_alloc_context3(libvpx);
    avcodec_parameters_to_context(codec, format->streams[track]->codecpar);
    EXPECT_EQ(avcodec_open2(codec, libvpx, nullptr), 0);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* converter = nullptr;
    std::vector<Bitmap> pictures;
    const auto take = [&] {
        while (avcodec_receive_frame(codec, frame) == 0) {
            converter = sws_getCachedContext(converter, frame->width, frame->height,
                                             static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                             AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
            Bitmap& picture = pictures.emplace_back(frame->width, frame->height);
            // Room for the converter's vector code to write beyond the last row.
            picture.pixels.resize(picture.pixels.size() + 64);
            std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(picture.pixels.data())};
            const int strides[4] = {frame->width * 4};
            sws_scale(converter, frame->data, frame->linesize, 0, frame->height, planes, strides);
            picture.pixels.resize(static_cast<std::size_t>(frame->width) * frame->height);
            Platform::Premultiply(picture.pixels);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == track)
            avcodec_send_packet(codec, packet);
        av_packet_unref(packet);
        take();
    }
    avcodec_send_packet(codec, nullptr);
    take();
    sws_freeContext(converter);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return pictures;
}

// A clip with transparency gives, at each frame's time, exactly the picture that libvpx decodes, with the alpha: when
// played through, when played again from the start, and when sought back into the middle and forward past a key frame.
TEST(LibavVideo, GivesLibvpxsPicturesWithTheirAlphaThroughAPlayARestartAndSeeks) {
    const auto file = BuildInfo::ResourceRoots().front() / "video/tumbo_win.webm";
    const std::vector<Bitmap> wanted = DecodedByLibvpx(file);
    ASSERT_GT(wanted.size(), 30U);
    const auto alphas = [&](const Bitmap& picture) {
        std::set<std::uint32_t> seen;
        for (const std::uint32_t pixel : picture.pixels)
            seen.insert(pixel >> 24);
        return seen;
    };
    const auto middleAlphas = alphas(wanted[wanted.size() / 2]);
    ASSERT_TRUE(middleAlphas.contains(0) && middleAlphas.contains(255)) << "the fixture must be partly transparent";

    const std::unique_ptr<VideoStream> stream = Platform::LibavVideo().Open(file);
    const float rate = stream->Info().frameRate;
    const auto frameAt = [&](std::size_t index, const char* when) -> testing::AssertionResult {
        const Bitmap* shown = stream->NewFrameAt(static_cast<float>(index) / rate);
        if (!shown || shown->width != wanted[index].width || shown->height != wanted[index].height ||
            shown->pixels != wanted[index].pixels)
            return testing::AssertionFailure() << when << ", frame " << index << (shown ? " differs" : " is missing");
        return testing::AssertionSuccess();
    };
    for (std::size_t i = 0; i < wanted.size(); ++i)
        ASSERT_TRUE(frameAt(i, "played"));
    for (std::size_t i = 0; i < 3; ++i)
        ASSERT_TRUE(frameAt(i, "played again"));
    const std::size_t middle = wanted.size() / 2;
    for (const std::size_t index : {middle, middle - 7, middle + 25, std::size_t{5}})
        EXPECT_TRUE(frameAt(index, "sought"));
}

} // namespace
} // namespace Tumbo::Testing
