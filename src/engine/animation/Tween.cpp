/*
 * Runs changes as coroutines: Tween feeds eased progress to a step function, and MoveTo and FadeTo
 * give it one that writes a single field.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Time.h"
#include "engine/graphics/Tint.h"

namespace Tumbo {
namespace {

template <class T, class Field>
Routine TweenField(Ref<Object> object, Field field, T to, Timing timing) {
    // `from` is read when the routine is made, not when it first runs.
    return Tween(timing, [=, from = object ? field(*object) : to](float progress) {
        if (object)
            field(*object) = progress == 1 ? to : LerpUnclamped(from, to, progress);
    });
}

} // namespace

Timing Timing::Real(float seconds, Ease ease) {
    Timing timing(seconds, ease);
    timing.realTime = true;
    return timing;
}

Routine Tween(Timing timing, std::function<void(float)> step) {
    float elapsed = 0;
    // A time of 0 or less skips the division and goes straight to the end. With 0.5 s and frames
    // of 0.25 s, progress is 0, 0.5, 1.
    while (elapsed < timing.seconds) {
        step(Eased(timing.ease, elapsed / timing.seconds));
        co_yield NextFrame{};
        elapsed += timing.realTime ? Time::RealDelta() : Time::Delta();
    }
    step(1);
}

Routine MoveTo(Ref<Object> object, Vec2 position, Timing timing) {
    return TweenField(object, std::mem_fn(&Object::position), position, timing);
}

Routine FadeTo(Ref<Object> object, float alpha, Timing timing) {
    return TweenField(
        object, [](Object& target) -> float& { return target.GetOrAdd<Tint>().color.a; }, alpha, timing);
}

} // namespace Tumbo
