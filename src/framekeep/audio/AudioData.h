#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Names.h"

namespace Tumbo::inline Framekeep {

/// A music or ambience track, and the common part of a sound effect.
struct AudioDataBasic {
    /// The name by which it is played.
    std::string clipName;
    /// The resource that holds the sound.
    std::string clip;
    std::string mixerGroup;
    float volume = 1.f;
};

enum class AudioType { Looping, SingleFire };

constexpr auto EnumMembers(AudioType) {
    return NamedMembers<AudioType::Looping, AudioType::SingleFire>();
}

/// A sound effect.
struct AudioData : AudioDataBasic {
    AudioType audioType = AudioType::SingleFire;
    float pitchMin = 1.f;
    float pitchMax = 1.f;
    /// The sources made up front; 0 or less means no pool of its own.
    int poolCount = 1;
    /// The pool never grows beyond `poolCount`.
    bool poolMax = false;
    /// When all its sources are busy, the one taken longest ago is taken over.
    bool poolForceReuse = false;

    float GetPitch(float normalizedPitch) const { return Lerp(pitchMin, pitchMax, normalizedPitch); }
    /// The rows that an authoring view needs for it: one more when there are pool options to show.
    int GetLineHeight() const { return poolCount > 0 ? 6 : 5; }
};

/// Entries are shared, so that a playing track outlives the bank of the scene that started it.
using Track = std::shared_ptr<const AudioDataBasic>;
using Sound = std::shared_ptr<const AudioData>;

/// A bank: the tracks or the sound effects that are loaded together.
struct AudioCategory {
    std::vector<Track> dataBasic;
    std::vector<Sound> data;
};

} // namespace Tumbo::inline Framekeep
