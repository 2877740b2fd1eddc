#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Widget.h"
#include "theme/cast/Act.h"

namespace Tumbo::Theme {

struct Rig;

/// Mr Tumbo or the Guard as a cut-out figure, on a canvas or in the world. Its object owns it: that object's pivot is
/// between the feet, its first child is the whole figure, and a negative x scale turns the figure round.
///
/// Either call `Play`, or give the object's animator states of your own, made of `ClipOf`:
///
///     animator.AddTriggered("Yummie", tumbo.ClipOf(Act::Yummy), 0.15F).Then(Character::kRestState, 0.15F);
class Character : public Component {
public:
    /// The animator's default state, which loops the act that the character was made with.
    static constexpr const char* kRestState = "Rest";

    Character(const Rig& rig, Animator& animator, Act rest);

    /// Goes on with it until told otherwise, also after being hidden and shown.
    void Play(Act act);
    /// Does it once, and returns to what it was doing.
    void Perform(Act act);

    /// One round of the act. It ends as it begins, so it may be looped.
    Clip ClipOf(Act act) const;
    Animator& GetAnimator() const { return *animator; }

protected:
    void OnEnable() override;

private:
    const Rig& rig;
    Ref<Animator> animator;
    /// The state to be in when nothing else is going on.
    std::string lasting = kRestState;
};

Widget<Character> AddTumbo(Object& parent, std::string name, Act act = Act::Idle, float height = 400);
Widget<Character> AddGuard(Object& parent, std::string name, Act act = Act::Idle, float height = 530);

} // namespace Tumbo::Theme
