/*
 * Builds the common movements as tracks of keys, each holding a time in seconds, a value and
 * sometimes an easing. The one-shot movements add their tracks to the clip they are given, so
 * several can play together, while the looping ones start a clip of their own. Animate puts a clip
 * on an object as its idle state.
 */
#include "theme/Clips.h"

namespace Tumbo::Theme {

Clip FadeIn(const ClipTarget& target, Clip clip) {
    return clip.Fade(target, {{0, 0}, {0.18F, 1, Ease::Out}});
}

Clip FadeOut(const ClipTarget& target, Clip clip) {
    return clip.Fade(target, {{0, 1}, {0.18F, 0, Ease::In}});
}

Clip PopIn(const ClipTarget& target, Clip clip) {
    return clip.Scale(target, {{0, 0.6F}, {0.32F, 1, Ease::OutBack}}).Fade(target, {{0, 0}, {0.1F, 1, Ease::Out}});
}

Clip PopOut(const ClipTarget& target, Clip clip) {
    // The fade waits until 0.1, so the shrinking is seen before the target vanishes; both end at
    // 0.2.
    return clip.Scale(target, {{0, 1}, {0.2F, 0.6F, Ease::InBack}}).Fade(target, {{0.1F, 1}, {0.2F, 0, Ease::In}});
}

Clip SlideIn(const ClipTarget& target, Vec2 away, Clip clip) {
    return clip.Move(target, {{0, away}, {0.35F, {0, 0}, Ease::OutCubic}});
}

Clip SlideOut(const ClipTarget& target, Vec2 away, Clip clip) {
    return clip.Move(target, {{0, {0, 0}}, {0.25F, away, Ease::InCubic}});
}

Clip Bounce(const ClipTarget& target, Clip clip) {
    return clip.Scale(target, {{0, 1}, {0.1F, 1.28F, Ease::Out}, {0.24F, 0.94F}, {0.36F, 1}});
}

Clip Shake(const ClipTarget& target, Clip clip) {
    return clip.Rotate(target, {{0, 0}, {0.07F, 10}, {0.18F, -9}, {0.29F, 6}, {0.4F, -3}, {0.5F, 0}});
}

Clip Pulse(const ClipTarget& target, float factor, float seconds) {
    // The first and last keys are equal, so the loop has no jump.
    return Clip().Scale(target, {{0, 1}, {seconds / 2, factor}, {seconds, 1}}).Loop();
}

Clip Bob(const ClipTarget& target, float height, float seconds) {
    return Clip().MoveY(target, {{0, 0}, {seconds / 2, height}, {seconds, 0}}).Loop();
}

Clip Spin(const ClipTarget& target, float seconds) {
    // A full turn ends where it began, and linear easing keeps the speed even across the seam.
    return Clip().Rotate(target, {{0, 0}, {seconds, -360, Ease::Linear}}).Loop();
}

Animator& Animate(Object& object, Clip idle) {
    auto& animator = object.GetOrAdd<Animator>();
    animator.realTime = true;
    animator.AddState("Idle", std::move(idle));
    return animator;
}

} // namespace Tumbo::Theme
