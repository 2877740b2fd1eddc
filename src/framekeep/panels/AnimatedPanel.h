#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"

#include <functional>

namespace Tumbo::inline Framekeep {

/// A box inside a panel that pops up with its text and a burst of particles. It is no panel itself: the canvas knows
/// nothing of it. Its animator takes the triggers "Open" and "Close", and its text's the trigger "Win".
class AnimatedPanel : public Component {
public:
    /// `open` is called with true, just before the particles play.
    void Open(const std::function<void(bool)>& open = {});
    void Close();
    /// Closes the box that is the first child of this one's parent.
    void Disable();

    Ref<Animator> animator;
    Ref<ParticleSystem> particles;
    Ref<Animator> textAnimator;
};

} // namespace Tumbo::inline Framekeep
