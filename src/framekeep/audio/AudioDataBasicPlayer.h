#pragma once

#include "framekeep/audio/AudioPool.h"

namespace Tumbo::inline Framekeep {

/// Keeps one music or ambience track playing, and cross-fades to the next. The sound manager owns two.
class AudioDataBasicPlayer : public Trackable {
public:
    /// Free sources wait under `inactive`; playing ones hang under `active`.
    AudioDataBasicPlayer(Object& inactive, Object& active);

    /// A name that the list lacks is reported, and what was playing plays on.
    void Play(const std::vector<Track>& list, std::string_view name, float fadeDuration);
    void Stop(float fadeDuration);
    /// Half the track's volume, or all of it, at once.
    void SetMusicVolumeLow(bool low);

private:
    Ref<AudioSourceController> PlayBasic(const Track& track, float fadeDuration);
    AudioSourceController& GetASCBasic(const Track& track);

    Ref<Object> transform;
    std::vector<Ref<AudioSourceController>> fadingList;
    Ref<AudioSourceController> current;
    AudioPool pool;
};

} // namespace Tumbo::inline Framekeep
