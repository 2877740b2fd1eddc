#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Object.h"

namespace Tumbo {

// How long a tween takes and how it is paced. A number of seconds converts to it.
struct Timing {
    Timing(float seconds, Ease ease = Ease::InOut) : seconds(seconds), ease(ease) {}
    // Ignores the time scale.
    static Timing Real(float seconds, Ease ease = Ease::InOut);

    float seconds;
    Ease ease;
    bool realTime = false;
};

// Routines for a change whose ends are known only at run time; what is known beforehand reads better as a Clip.
//
//     auto flight = StartRoutine(MoveTo(coin, counter, {0.4F, Ease::InBack}));
//     co_yield flight;

// Calls `step` at once and then each frame with the eased progress, the last time with exactly 1.
Routine Tween(Timing timing, std::function<void(float)> step);

// Each starts from the object's present value, and does nothing more once the object is gone.
Routine MoveTo(Ref<Object> object, Vec2 position, Timing timing);
// Fades the object and all below it, through its Tint component.
Routine FadeTo(Ref<Object> object, float alpha, Timing timing);

} // namespace Tumbo
