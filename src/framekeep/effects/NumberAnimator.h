#pragma once

#include "engine/ui/Label.h"
#include "framekeep/effects/EffectSprite.h"
#include "framekeep/singletons/Singletons.h"

#include <string>
#include <vector>

namespace Tumbo::inline Framekeep {

/// Runs the number in a label from one value to another, slowly at first, in game time. Each count has a scene object
/// of its own, so it goes on when the panel that started it closes, and ends with the scene.
class NumberAnimator : public Component {
public:
    /// The format "N0" or "#,##0" groups the thousands, and an empty one gives plain digits. `onComplete` comes on the
    /// frame after the last value, or at once when there is nothing to count.
    static void Animate(int from, int to, float time, Ref<Label> label, std::string format = {},
                        Action onComplete = {});
    /// Leaves the labels as they are, and calls nobody back.
    static void KillAll();

    void AnimateNumber(int from, int to, float time, Ref<Label> label, Action onComplete);
    /// How far it has counted after that many seconds.
    float NumberAtTime(float time) const { return time * (time * (countAcceleration * .5f)); }
    /// For `time` seconds, throws `rate` sprites a second from the parent.
    void SpawnSprites(float time, float rate, Object& parent, EffectSprite::SpriteEffectType type);

private:
    Routine Count(int from, int to, float time, Ref<Label> label, Action onComplete);
    static Routine Spawn(float time, float rate, Ref<Object> parent, EffectSprite::SpriteEffectType type);

    static inline PerRun<std::vector<Ref<NumberAnimator>>> instances;

    std::string format;
    float countAcceleration = 0.f;
};

/// Holds, for the run, the particles that show a gain flying off a counter.
class NumberEffect : public SingletonPersistent<NumberEffect> {
public:
    enum class EffectType { Gem };

    void PlayEffect(EffectType /*type*/, Object& moveFrom, int /*increase*/) const {
        moveFrom.AddChild("NumberEffect", flyingParticleSystem).At(0.f, 0.f);
    }

    Template flyingParticleSystem;
};

} // namespace Tumbo::inline Framekeep
