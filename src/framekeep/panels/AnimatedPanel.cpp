/*
 * Fires triggers on the box's animators and leaves the motion to them. Open switches the object on
 * first, and neither way of closing switches it off again.
 */
#include "framekeep/panels/AnimatedPanel.h"

namespace Tumbo::inline Framekeep {

void AnimatedPanel::Open(const std::function<void(bool)>& open) {
    GetObject().SetActive(true);
    animator->SetTrigger("Open");
    textAnimator->SetTrigger("Win");
    if (open)
        open(true);
    particles->Play();
}

void AnimatedPanel::Close() {
    animator->SetTrigger("Close");
}

void AnimatedPanel::Disable() {
    if (const Object* parent = GetObject().Parent())
        if (auto* first = parent->Child(0).Get<Animator>())
            first->SetTrigger("Close");
}

} // namespace Tumbo::inline Framekeep
