/*
 * Runs a video as a clock with two followers. `Open` loads the stream and the voice but leaves the
 * news to the next `Update`, which raises `ready` or `failed` once; later updates move the
 * position by real time. The texture pulls its picture for that position through the shared
 * `Playhead`, while the voice runs by itself and is realigned by `SyncSound` when the position
 * jumps or playing starts or stops.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Application.h"
#include "engine/graphics/Picture.h"
#include "engine/io/Resources.h"

namespace Tumbo {
namespace {

std::filesystem::path FileOf(std::string_view address) {
    constexpr std::string_view kFileScheme = "file://";
    if (address.starts_with(kFileScheme))
        address.remove_prefix(kFileScheme.size());
    if (address.starts_with('/'))
        return address;
    if (const auto found = Resources::Find(address))
        return *found;
    throw std::runtime_error("No such resource");
}

bool CanBeHeard() {
    auto* audio = Application::Device<AudioDevice>();
    return audio && audio->NewVoice(AudioSamples{.data = {0}});
}

} // namespace

struct VideoPlayer::Playhead {
    std::unique_ptr<VideoStream> stream;
    float seconds = 0;
    const Bitmap blank{1, 1};
};

VideoPlayer::VideoPlayer()
    : playhead(std::make_shared<Playhead>()),
      output(Texture::Stream({1, 1}, [head = playhead, blankShown = false]() mutable -> const Bitmap* {
          if (head->stream) {
              // Makes the blank due again after this file is closed.
              blankShown = false;
              return head->stream->NewFrameAt(head->seconds);
          }
          // Pixels given are uploaded, and the screen around them drawn again: the blank is given once.
          return std::exchange(blankShown, true) ? nullptr : &head->blank;
      })) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(std::string newAddress) {
    // Has to come first: it clears `address` and `announcementOwed`, and a `Play` asked for
    // earlier.
    Close();
    address = std::move(newAddress);
    announcementOwed = true;
    try {
        OpenFile();
    } catch (const std::runtime_error& error) {
        failure = "Cannot play '" + address + "': " + error.what();
    }
}

void VideoPlayer::OpenFile() {
    const auto* device = Application::Device<VideoDevice>();
    if (!device)
        throw std::runtime_error("There is no video device");
    const std::filesystem::path file = FileOf(address);
    playhead->stream = device->Open(file);
    output.Data()->size = {Info().width, Info().height};
    // The track is decoded as it plays: held whole, a portrait's half a minute of chatter took seven megabytes.
    if (CanBeHeard())
        if (auto sound = device->OpenSound(file))
            voice = Application::Device<AudioDevice>()->NewVoice(std::move(sound));
}

void VideoPlayer::Close() {
    announcementOwed = open = playing = false;
    address.clear();
    failure.clear();
    playhead->stream.reset();
    playhead->seconds = 0;
    voice.reset();
}

VideoInfo VideoPlayer::Info() const {
    return playhead->stream ? playhead->stream->Info() : VideoInfo();
}

void VideoPlayer::Play() {
    if (std::exchange(playing, true))
        return;
    if (playhead->seconds >= Info().seconds)
        playhead->seconds = 0;
    SyncSound();
}

void VideoPlayer::Pause() {
    playing = false;
    SyncSound();
}

void VideoPlayer::Stop() {
    // Comes before the seek, which would otherwise restart the voice at the beginning.
    Pause();
    SeekMs(0);
}

void VideoPlayer::SeekMs(float milliseconds) {
    // In a 10 second clip, 12500 gives 10 and -5 gives 0. With no stream the length is 0, and so
    // is the position.
    playhead->seconds = std::min(std::max(0.F, milliseconds / 1000), Info().seconds);
    SyncSound();
}

float VideoPlayer::TimeMs() const {
    return playhead->seconds * 1000;
}

void VideoPlayer::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (voice)
        voice->SetGain(volume);
}

void VideoPlayer::Update() {
    // The flag is cleared first and `failure` is passed as a copy, because a handler may call
    // `Open`, which changes both.
    if (std::exchange(announcementOwed, false)) {
        open = failure.empty();
        SyncSound();
        return open ? ready() : failed(std::string(failure));
    }
    if (IsPlaying())
        Advance();
}

void VideoPlayer::Advance() {
    playhead->seconds += Time::RealDelta();
    const float length = Info().seconds;
    if (playhead->seconds < length)
        return;
    // In a 10 second clip, 10.2 wraps to 0.2 when looping; otherwise the position rests at 10.
    playhead->seconds = loop ? std::fmod(playhead->seconds, length) : length;
    playing = loop;
    SyncSound();
    if (!loop)
        finished();
}

void VideoPlayer::SyncSound() {
    if (!voice)
        return;
    voice->Stop();
    voice->SetGain(volume);
    if (IsPlaying())
        voice->Play(playhead->seconds);
}

} // namespace Tumbo
