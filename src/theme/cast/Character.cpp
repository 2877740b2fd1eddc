/*
 * Builds a cut-out figure from a rig and keeps its animator in the right state. The resting loop
 * is there from the start; other acts become named states when first asked for. `lasting` names
 * the loop to fall back on: `Play` changes it, `Perform` leaves it alone.
 */
#include "theme/cast/Character.h"

#include "engine/core/Text.h"
#include "theme/cast/Rig.h"

namespace Tumbo::Theme {
namespace {

constexpr float kBlendSeconds = 0.18F;

Widget<Character> AddCharacter(Object& parent, std::string name, const Rig& rig, Act act, float height) {
    // The figure is built at its rig's own size and scaled to the height asked for: a Guard of 530
    // on a rig of 536 gets about 0.99.
    const float scale = height / rig.size.y;
    Object& character = parent.AddChild(std::move(name), [&](Object& object) {
        object.Pivoted(Anchor::kBottom).Sized(rig.size * scale);
        rig.Build(object).Anchored(Anchor::kBottom).Scaled(scale);
        object.Add<Character>(rig, object.Add<Animator>(), act);
    });
    return *character.Get<Character>();
}

} // namespace

Character::Character(const Rig& rig, Animator& animator, Act rest) : rig(rig), animator(animator) {
    animator.realTime = true;
    animator.AddState(kRestState, ClipOf(rest).Loop());
}

Clip Character::ClipOf(Act act) const {
    return rig.clipOf(act);
}

// While hidden it starts nothing, and leaves that to `OnEnable`. Asking again for the loop that is
// running does not restart it.
void Character::Play(Act act) {
    lasting = Format("Play{0}", static_cast<int>(act));
    if (!animator->HasState(lasting))
        animator->AddState(lasting, ClipOf(act).Loop());
    if (IsActiveAndEnabled() && animator->CurrentState() != lasting)
        animator->CrossFade(lasting, kBlendSeconds);
}

void Character::Perform(Act act) {
    if (!IsActiveAndEnabled())
        return;
    const std::string state = Format("Perform{0}", static_cast<int>(act));
    // The state is made once and used again, so its callback reads `lasting` when the clip ends,
    // not when the state is added.
    if (!animator->HasState(state))
        animator->AddState(state, ClipOf(act).CallAtEnd([this] { animator->CrossFade(lasting, kBlendSeconds); }));
    animator->CrossFade(state, kBlendSeconds);
}

void Character::OnEnable() {
    if (lasting != kRestState)
        animator->Play(lasting);
}

Widget<Character> AddTumbo(Object& parent, std::string name, Act act, float height) {
    return AddCharacter(parent, std::move(name), TumboRig(), act, height);
}

Widget<Character> AddGuard(Object& parent, std::string name, Act act, float height) {
    return AddCharacter(parent, std::move(name), GuardRig(), act, height);
}

} // namespace Tumbo::Theme
