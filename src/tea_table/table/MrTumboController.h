#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PerRun.h"

namespace Tumbo::TeaTable {

/// Mr Tumbo at his table. He is two figures, of which one shows at a time: one sits and admires what is served, and the
/// other hurries along while the table scrolls. The scene owns him.
class MrTumboController : public Component {
public:
    static constexpr std::array idleAnimations{"Idle", "Dance", "Reaching"};
    static constexpr std::array reactionAnimations{"Yes", "Yummie", "Mmm"};
    static constexpr std::array reactionAnimationsSounds{"PutOnTable_Yes", "PutOnTable_Yummie", "PutOnTable_Mmm"};
    /// In each direction, numbered from 1.
    static constexpr int kRunStyles = 3;

    static inline PerRun<Ref<MrTumboController>> instance;

    void WalkLeft() { Move("WalkLeft", 1, walkSfx); }
    void WalkRight() { Move("WalkRight", -1, walkSfx); }
    void RunLeft() { Move("RunLeft" + RandomRunStyle(), 1, runSfx); }
    void RunRight() { Move("RunRight" + RandomRunStyle(), -1, runSfx); }
    void PlayRandomIdleAnimation();
    void PlayRandomReactionAnimation();
    void PutItemOnToTable() { PlayRandomReactionAnimation(); }

    /// The first child of each one's object is its figure. The walking one faces left.
    Ref<Animator> tumboAttableAnimator, tumboWalkingAnimator;
    std::string walkSfx, runSfx;
    Ref<AudioSource> audioSource;

protected:
    void OnCreate() override;

private:
    static std::string RandomRunStyle();
    void Move(const std::string& trigger, float facing, const std::string& sound);
    void ActAtTable(const char* trigger);
    void SetPose(bool atTable);

    Ref<Object> tumboAttableAnimatorChildObject, tumboWalkingAnimatorChildObject;
};

/// What the events of the seated figure's clips call. That figure's object owns it.
class IdleAnimationController : public Component {
public:
    void PlayRandomIdleAnimation() { (*MrTumboController::instance)->PlayRandomIdleAnimation(); }
    void PlayAudio(std::string_view audioTypeName);
};

} // namespace Tumbo::TeaTable
