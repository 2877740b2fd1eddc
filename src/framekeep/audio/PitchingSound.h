#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Object.h"

namespace Tumbo::inline Framekeep {

/// Ticks a sound at a steady pace, with a pitch that follows a curve, and then removes itself from its object.
class PitchingSound : public Component {
public:
    static PitchingSound& Add(Object& object, std::string clip, float duration, float delayBetween, Curve curve);
    /// `count` ticks of the counting sound, rising from its lowest pitch to its highest.
    static PitchingSound& AddScoreCounting(Object& object, int count);

    /// Starts over from now.
    void Initialize();

    std::string clipName;
    float totalDuration = 1.5f;
    float delayBetweenTicks = .2f;
    /// From the fraction of the duration to the normalised pitch.
    Curve pitchCurve;

protected:
    void Update() override;

private:
    float startTime = 0.f;
    float lastTick = 0.f;
};

} // namespace Tumbo::inline Framekeep
