#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "framekeep/audio/AudioData.h"

namespace Tumbo::inline Framekeep {

/// A pooled source: plays one entry once or in a loop, fades it, and gives itself back to its pool.
/// The sound manager owns the pools; whoever is lent a source holds a `SoundHandle`.
class AudioSourceController : public Component {
public:
    using Callback = std::function<void(AudioSourceController&)>;

    void Initialize(Callback onReturn);

    void SetAudioData(const Sound& entry);
    void SetAudioData(const Track& track);
    void SetTransform(Vec2 position, Object& parent);

    void Play(bool returnToPoolOnFinish);
    void PlaySingleFire(const Sound& entry, float normalizedVolume, float normalizedPitch);
    /// At pitch 1, whatever the entry's range.
    void PlaySingleFire(const Sound& entry, float normalizedVolume);
    void PlayLooping(const Sound& entry);
    void StopLooping() { ReturnToPool(); }
    void ReturnToPool();

    void FadeIn(float duration);
    void FadeBackIn(float duration) { FadeToVolume(1.f, duration); }
    void FadeOut(float duration, bool stopAudioSrc, bool returnToPoolOnFinish, Callback onFinished = {});
    /// Replaces a fade in progress, whose completion is then never called.
    void FadeToVolume(float normalizedVolume, float duration, Action onFadeComplete = {});

    /// Changes whenever the source is given an entry or is returned, which ends every earlier loan.
    int Loan() const { return loan; }

    Sound audioData;
    Track audioDataBasic;
    Ref<AudioSource> audioSrc;

private:
    void Load(const AudioDataBasic& entry, bool loop);
    void PrepareSingleFire(const Sound& entry, float normalizedVolume);
    Routine ReturnAtEndOfClip();
    Routine Fade(float target, float duration, Action onFadeComplete);

    Callback onReturnToPool;
    RoutineHandle fadeVolumeRoutine;
    int loan = 0;
};

/// A source on loan. Once the source is back in its pool, the handle is false and returning it does nothing: so a
/// holder who returns it twice cannot stop the sound of whoever has it next.
class SoundHandle {
public:
    SoundHandle() = default;
    SoundHandle(std::nullptr_t) {}
    explicit SoundHandle(AudioSourceController& source) : source(source), loan(source.Loan()) {}

    explicit operator bool() const { return source && source->Loan() == loan; }
    /// Throws when the handle is false.
    AudioSourceController* operator->() const { return &*(*this ? source : nullptr); }

    void ReturnToPool() const {
        if (*this)
            source->ReturnToPool();
    }
    void StopLooping() const { ReturnToPool(); }

private:
    Ref<AudioSourceController> source;
    int loan = 0;
};

/// The usual sequences of a source's operations.
namespace AudioSourceControllerExtensions {

inline void Play(AudioSourceController& source, Vec2 position, Object& parent, bool returnToPoolOnFinish) {
    source.SetTransform(position, parent);
    source.Play(returnToPoolOnFinish);
}

inline void Play(AudioSourceController& source, const Sound& entry, bool returnToPoolOnFinish) {
    source.SetAudioData(entry);
    source.Play(returnToPoolOnFinish);
}

inline void Play(AudioSourceController& source, const Sound& entry, Vec2 position, Object& parent,
                 bool returnToPoolOnFinish) {
    source.SetTransform(position, parent);
    Play(source, entry, returnToPoolOnFinish);
}

inline void FadeIn(AudioSourceController& source, const Sound& entry, float duration) {
    source.SetAudioData(entry);
    source.FadeIn(duration);
}

inline void PlaySingleFire(AudioSourceController& source, const Sound& entry, Vec2 position, Object& parent) {
    source.SetTransform(position, parent);
    source.PlaySingleFire(entry, 1.f);
}

inline void PlayLooping(AudioSourceController& source, const Sound& entry, Vec2 position, Object& parent) {
    source.SetTransform(position, parent);
    source.PlayLooping(entry);
}

} // namespace AudioSourceControllerExtensions
} // namespace Tumbo::inline Framekeep
