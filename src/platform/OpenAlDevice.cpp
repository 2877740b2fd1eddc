#include "platform/OpenAlDevice.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <map>
#include <set>

#include <sys/resource.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include "engine/core/Log.h"

namespace Tumbo::Platform {
namespace {

namespace fs = std::filesystem;

/// Longer sounds are streamed: decoding a whole tune at once would stall a frame.
constexpr float kLongestBufferedSeconds = 6.f;
constexpr float kStreamChunkSeconds = .25f;
/// What a tune decoded in the background reads at a time: a voice that goes waits for that much to stop it.
constexpr float kDecodeChunkSeconds = .5f;
/// Enough to play on through the slowest frame of a scene load.
constexpr std::size_t kStreamChunks = 6;

class SoundFile final : public SoundStream {
public:
    explicit SoundFile(const fs::path& path) : file(sf_open(path.c_str(), SFM_READ, &info), sf_close) {}

    bool IsPlayable() const { return file && info.frames > 0 && info.samplerate > 0 && info.channels <= 2; }
    float Seconds() const { return static_cast<float>(info.frames) / static_cast<float>(info.samplerate); }
    void Seek(float seconds) override { sf_seek(file.get(), Frames(seconds), SEEK_SET); }

    AudioSamples Read(float seconds) override {
        // Read as floats: libsndfile's own conversion of Vorbis to integers wraps round where it should clip.
        std::vector<float> decoded(static_cast<std::size_t>(Frames(seconds) * info.channels));
        decoded.resize(static_cast<std::size_t>(sf_readf_float(file.get(), decoded.data(), Frames(seconds))) *
                       static_cast<std::size_t>(info.channels));
        AudioSamples samples{info.samplerate, info.channels, std::vector<std::int16_t>(decoded.size())};
        std::ranges::transform(decoded, samples.data.begin(), [](float sample) {
            return static_cast<std::int16_t>(std::clamp(sample, -1.f, 1.f) * INT16_MAX);
        });
        return samples;
    }

    /// The samples of the whole file, of every channel, as far as its header tells.
    std::size_t SampleCount() const {
        return static_cast<std::size_t>(std::max<sf_count_t>(info.frames, 0)) *
               static_cast<std::size_t>(std::max(info.channels, 0));
    }
    /// The frames that so long a stretch holds, as a read or a seek counts them.
    std::size_t FramesIn(float seconds) const {
        return static_cast<std::size_t>(std::max<sf_count_t>(Frames(seconds), 0));
    }

private:
    sf_count_t Frames(float seconds) const { return static_cast<sf_count_t>(double{seconds} * info.samplerate); }

    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file;
};

/// The music and ambience of a scene loop for as long as it rests, and decoding them again at every loop would cost
/// the processor in every scene. A minute of stereo at the game's 32 kHz holds 7.3 MiB while it plays.
class BackgroundDecodedTune final : public DecodedTune {
public:
    explicit BackgroundDecodedTune(const fs::path& path) : streamed(path) {
        // Without a thread to decode it, it plays as a stream to the end.
        try {
            decoding = std::async(std::launch::async, [this, path] { Decode(path); });
        } catch (const std::system_error&) {
        }
    }
    BackgroundDecodedTune(const BackgroundDecodedTune&) = delete;
    BackgroundDecodedTune& operator=(const BackgroundDecodedTune&) = delete;
    ~BackgroundDecodedTune() override {
        stopping = true;
        if (decoding.valid())
            decoding.wait();
    }

    void Seek(float seconds) override {
        if (Decoded()) {
            at = Frames(seconds, whole.rateHz);
        } else {
            streamed.Seek(seconds);
            at = streamed.FramesIn(seconds);
        }
    }

    AudioSamples Read(float seconds) override {
        if (!Decoded()) {
            AudioSamples samples = streamed.Read(seconds);
            at += samples.data.size() / static_cast<std::size_t>(std::max(samples.channels, 1));
            return samples;
        }
        // Where the stream stood, the tune goes on from memory.
        const auto channels = static_cast<std::size_t>(whole.channels);
        const std::size_t from = std::min(at * channels, whole.data.size());
        const std::size_t count = std::min(Frames(seconds, whole.rateHz) * channels, whole.data.size() - from);
        AudioSamples samples{whole.rateHz, whole.channels, {}};
        samples.data.assign(whole.data.begin() + static_cast<std::ptrdiff_t>(from),
                            whole.data.begin() + static_cast<std::ptrdiff_t>(from + count));
        at += count / channels;
        return samples;
    }

    bool AwaitDecoded() override {
        if (decoding.valid())
            decoding.wait();
        return Decoded();
    }

private:
    static std::size_t Frames(float seconds, int rateHz) {
        return static_cast<std::size_t>(std::max(double{seconds}, 0.) * rateHz);
    }

    bool Decoded() const { return decoded.load(std::memory_order_acquire); }

    // The same reads as the stream's, so that the samples are the same. At low priority: a busy machine gives the
    // frames their time first.
    void Decode(const fs::path& path) {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kDecodingNiceness);
        SoundFile file(path);
        if (!file.IsPlayable())
            return;
        AudioSamples tune;
        tune.data.reserve(file.SampleCount());
        for (AudioSamples part; !stopping && !(part = file.Read(kDecodeChunkSeconds)).data.empty();) {
            tune.rateHz = part.rateHz;
            tune.channels = part.channels;
            tune.data.insert(tune.data.end(), part.data.begin(), part.data.end());
        }
        if (stopping || tune.data.empty())
            return;
        tune.data.shrink_to_fit();
        whole = std::move(tune);
        decoded.store(true, std::memory_order_release);
    }

    static constexpr int kDecodingNiceness = 10;

    SoundFile streamed;
    // In frames of the tune, read so far.
    std::size_t at = 0;
    // Written by the decoding alone until `decoded` is set, and then read only.
    AudioSamples whole;
    std::atomic<bool> decoded = false, stopping = false;
    std::future<void> decoding;
};

struct Buffer {
    Buffer() { alGenBuffers(1, &name); }
    explicit Buffer(const AudioSamples& samples) : Buffer() { Fill(name, samples); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    static void Fill(ALuint buffer, const AudioSamples& samples) {
        alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data.data(),
                     static_cast<ALsizei>(samples.data.size() * sizeof(std::int16_t)), samples.rateHz);
    }

    ALuint name = 0;
};

class SourceVoice : public Voice {
public:
    SourceVoice() { alGenSources(1, &source); }
    SourceVoice(const SourceVoice&) = delete;
    SourceVoice& operator=(const SourceVoice&) = delete;
    ~SourceVoice() override { alDeleteSources(1, &source); }

    void SetGain(float gain) override { alSourcef(source, AL_GAIN, gain); }
    void SetPitch(float pitch) override { alSourcef(source, AL_PITCH, pitch); }

protected:
    ALint Read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    /// A buffer cannot be deleted while a source holds it.
    void DetachBuffers() const {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }

    ALuint source = 0;
};

class BufferedVoice final : public SourceVoice {
public:
    explicit BufferedVoice(std::shared_ptr<const Buffer> sound) : buffer(std::move(sound)) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->name));
    }
    ~BufferedVoice() override { DetachBuffers(); }

    void Play(float fromSeconds) override {
        Stop();
        alSourcef(source, AL_SEC_OFFSET, fromSeconds);
        alSourcePlay(source);
    }
    void Stop() override { alSourceStop(source); }
    void SetLooping(bool looping) override { alSourcei(source, AL_LOOPING, looping); }

private:
    std::shared_ptr<const Buffer> buffer;
};

class StreamedVoice final : public SourceVoice {
public:
    StreamedVoice(std::unique_ptr<SoundStream> stream, std::set<StreamedVoice*>& streams)
        : stream(std::move(stream)), streams(streams) {}
    ~StreamedVoice() override { Stop(); }

    void Play(float fromSeconds) override {
        DetachBuffers();
        spare.clear();
        for (const Buffer& chunk : chunks)
            spare.push_back(chunk.name);
        stream->Seek(fromSeconds);
        streams.insert(this);
        Feed();
    }

    void Stop() override {
        DetachBuffers();
        streams.erase(this);
    }

    void SetLooping(bool loop) override { looping = loop; }

    /// Decodes one chunk at most, which spreads the work over frames.
    void Feed() {
        for (ALint played = Read(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
        if (spare.empty())
            return;
        AudioSamples samples = stream->Read(kStreamChunkSeconds);
        if (samples.data.empty() && looping) {
            stream->Seek(0.f);
            samples = stream->Read(kStreamChunkSeconds);
        }
        if (samples.data.empty())
            return;
        Buffer::Fill(spare.back(), samples);
        alSourceQueueBuffers(source, 1, &spare.back());
        spare.pop_back();
        if (Read(AL_SOURCE_STATE) != AL_PLAYING)
            alSourcePlay(source);
    }

private:
    std::unique_ptr<SoundStream> stream;
    std::set<StreamedVoice*>& streams;
    std::array<Buffer, kStreamChunks> chunks;
    std::vector<ALuint> spare;
    bool looping = false;
};

class OpenAlDevice : public virtual AudioDevice {
public:
    /// Takes over the device, which may be null.
    explicit OpenAlDevice(ALCdevice* opened, const ALCint* attributes = nullptr)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
        if (context)
            alcMakeContextCurrent(context);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    ~OpenAlDevice() override {
        buffers.clear();
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    std::optional<float> LengthSeconds(const fs::path& path) override {
        const auto [entry, isNew] = lengths.try_emplace(path);
        if (isNew)
            if (const SoundFile file(path); file.IsPlayable())
                entry->second = file.Seconds();
        return entry->second;
    }

    std::unique_ptr<Voice> NewVoice(const fs::path& path) override {
        const auto seconds = LengthSeconds(path);
        if (!context || !seconds)
            return nullptr;
        if (*seconds > kLongestBufferedSeconds)
            return std::make_unique<StreamedVoice>(MakeDecodedTune(path), streams);
        auto& buffer = buffers[path];
        if (!buffer)
            buffer = std::make_shared<Buffer>(SoundFile(path).Read(*seconds + kStreamChunkSeconds));
        return std::make_unique<BufferedVoice>(buffer);
    }

    std::unique_ptr<Voice> NewVoice(const AudioSamples& samples) override {
        return context ? std::make_unique<BufferedVoice>(std::make_shared<Buffer>(samples)) : nullptr;
    }

    std::unique_ptr<Voice> NewVoice(std::unique_ptr<SoundStream> stream) override {
        return context && stream ? std::make_unique<StreamedVoice>(std::move(stream), streams) : nullptr;
    }

    void SetMasterGain(float gain) override {
        if (context)
            alListenerf(AL_GAIN, gain);
    }

    void SetPaused(bool paused) override {
        if (context)
            (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
    }

    void Poll() override {
        for (StreamedVoice* stream : streams)
            stream->Feed();
    }

protected:
    ALCdevice* device;

private:
    ALCcontext* context;
    std::map<fs::path, std::optional<float>> lengths;
    std::map<fs::path, std::shared_ptr<const Buffer>> buffers;
    std::set<StreamedVoice*> streams;
};

class OpenAlLoopback final : public OpenAlDevice, public LoopbackAudioDevice {
public:
    OpenAlLoopback() : OpenAlDevice(alcLoopbackOpenDeviceSOFT(nullptr), kFormat.data()) {}

    std::vector<float> Render(float seconds) override {
        std::vector<float> mix(static_cast<std::size_t>(seconds * kRateHz));
        alcRenderSamplesSOFT(device, mix.data(), static_cast<ALCsizei>(mix.size()));
        return mix;
    }

private:
    static constexpr std::array<ALCint, 7> kFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRateHz, 0};
};

} // namespace

std::shared_ptr<AudioDevice> MakeOpenAlDevice(AudioOutput output) {
    ALCdevice* device = output == AudioOutput::Speakers ? alcOpenDevice(nullptr) : nullptr;
    if (!device && output == AudioOutput::Speakers)
        Log::Warning("No sound card was found. The game carries on in silence.");
    // The game sends nothing to an effect, and each of the context's voices would keep state for two sends: most of a
    // megabyte in all. Nor does it need the output limiter, which weighs every sample frame with a logarithm and an
    // exponential, the most of what mixing costs while music plays at rest: every sound is made to peak 2 dB below
    // full scale and is played at 0.8 of that or less, and the loudest moves of a level, music and all, mix to under
    // half of full scale, where the limiter leaves the samples as they are.
    static constexpr std::array<ALCint, 5> kAttributes{ALC_MAX_AUXILIARY_SENDS, 0, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                                       0};
    return std::make_shared<OpenAlDevice>(device, kAttributes.data());
}

std::unique_ptr<DecodedTune> MakeDecodedTune(const std::filesystem::path& file) {
    return std::make_unique<BackgroundDecodedTune>(file);
}

std::shared_ptr<LoopbackAudioDevice> MakeLoopbackAudioDevice() {
    return std::make_shared<OpenAlLoopback>();
}

} // namespace Tumbo::Platform
