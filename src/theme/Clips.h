#pragma once

#include "engine/animation/Animator.h"

namespace Tumbo::Theme {

// The game's common movements. A target is an object, or a path below the animator's own ("" for that one itself).
// Those that take a clip add to it, so they nest: `PopIn("Box", FadeIn("Dim"))`.

Clip FadeIn(const ClipTarget& target = "", Clip clip = Clip());
Clip FadeOut(const ClipTarget& target = "", Clip clip = Clip());
Clip PopIn(const ClipTarget& target = "", Clip clip = Clip());
Clip PopOut(const ClipTarget& target = "", Clip clip = Clip());
/// `away` is the offset at which the target is out of sight.
Clip SlideIn(const ClipTarget& target, Vec2 away, Clip clip = Clip());
Clip SlideOut(const ClipTarget& target, Vec2 away, Clip clip = Clip());
/// Swells once and settles: something has arrived.
Clip Bounce(const ClipTarget& target = "", Clip clip = Clip());
/// Wags once and settles: a refusal, or a call for attention.
Clip Shake(const ClipTarget& target = "", Clip clip = Clip());

// These loop.
Clip Pulse(const ClipTarget& target = "", float factor = 1.06F, float seconds = 1.3F);
Clip Bob(const ClipTarget& target = "", float height = 10, float seconds = 1.8F);
/// Clockwise.
Clip Spin(const ClipTarget& target = "", float seconds = 16);

/// Gives the object an animator on real time, whose default state "Idle" plays `idle` whenever the object is active:
///
///     Animate(play, Pulse());
///     Animate(coin).AddTriggered("Bounce", Bounce()).Then("Idle");
Animator& Animate(Object& object, Clip idle = Clip());

} // namespace Tumbo::Theme
