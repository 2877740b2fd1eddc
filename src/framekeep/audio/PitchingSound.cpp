/*
 * Asks the sound manager for one tick whenever the next is due, with the pitch read from the curve
 * at the elapsed fraction of the duration.
 */
#include "framekeep/audio/PitchingSound.h"

#include "framekeep/audio/SoundManager.h"

namespace Tumbo::inline Framekeep {

PitchingSound& PitchingSound::Add(Object& object, std::string clip, float duration, float delayBetween, Curve curve) {
    auto& sound = object.Add<PitchingSound>();
    sound.clipName = std::move(clip);
    sound.totalDuration = duration;
    sound.delayBetweenTicks = delayBetween;
    sound.pitchCurve = std::move(curve);
    sound.Initialize();
    return sound;
}

PitchingSound& PitchingSound::AddScoreCounting(Object& object, int count) {
    constexpr float kSeconds = 1.5f;
    // The 1.5 seconds are shared out: a count of 3 ticks every 0.5 seconds. A count of 0 is taken
    // as 1, which avoids dividing by zero.
    return Add(object, AudioDataType::Endgame::ScoreCounting, kSeconds,
               kSeconds / static_cast<float>(std::max(count, 1)), Curve::Linear(0.f, 0.f, 1.f, 1.f));
}

void PitchingSound::Initialize() {
    startTime = lastTick = Time::Now();
}

void PitchingSound::Update() {
    if (Time::Now() <= lastTick)
        return;
    // Not to the present, so that late ticks catch up, one a frame.
    lastTick += delayBetweenTicks;
    const float fraction = (Time::Now() - startTime) / totalDuration;
    SoundManager::PlaySingleFire(clipName, 1.f, pitchCurve(fraction));
    // Tested after playing, so the tick that passes the full duration is still requested.
    if (fraction > 1.f)
        RemoveComponent();
}

} // namespace Tumbo::inline Framekeep
