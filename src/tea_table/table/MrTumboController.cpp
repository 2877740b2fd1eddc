/*
 * Switches Mr Tumbo between two animators, one at the table and one for walking, and plays the
 * sounds that go with them. Move and ActAtTable first call SetPose, so that the trigger goes to
 * the animator that is enabled.
 */
#include "tea_table/table/MrTumboController.h"

#include "engine/core/Random.h"
#include "framekeep/audio/SoundManager.h"

namespace Tumbo::TeaTable {

void MrTumboController::OnCreate() {
    if (*instance)
        return RemoveComponent();
    instance = Ref(*this);
    tumboAttableAnimatorChildObject = tumboAttableAnimator->GetObject().Child(0);
    tumboWalkingAnimatorChildObject = tumboWalkingAnimator->GetObject().Child(0);
    SetPose(true);
}

void MrTumboController::SetPose(bool atTable) {
    tumboAttableAnimatorChildObject->SetActive(atTable);
    tumboAttableAnimator->SetEnabled(atTable);
    tumboWalkingAnimatorChildObject->SetActive(!atTable);
    tumboWalkingAnimator->SetEnabled(!atTable);
}

std::string MrTumboController::RandomRunStyle() {
    // The upper bound is left out of the range, hence the + 1: styles run from 1 to kRunStyles.
    return std::to_string(Random::cosmetic.Range(1, kRunStyles + 1));
}

void MrTumboController::Move(const std::string& trigger, float facing, const std::string& sound) {
    SetPose(false);
    tumboWalkingAnimator->SetTrigger(trigger);
    float& width = tumboWalkingAnimator->GetObject().scale.x;
    // Takes the sign of facing and keeps the size: a width of 1.5 with facing -1 becomes -1.5, a
    // mirror image.
    width = std::copysign(width, facing);
    audioSource->SetClip(sound);
    if (!SoundManager::SoundMuted())
        audioSource->Play();
}

void MrTumboController::ActAtTable(const char* trigger) {
    SetPose(true);
    tumboAttableAnimator->SetTrigger(trigger);
    audioSource->Stop();
}

void MrTumboController::PlayRandomIdleAnimation() {
    ActAtTable(Random::cosmetic.Pick(idleAnimations));
}

void MrTumboController::PlayRandomReactionAnimation() {
    // One index serves both lists, so a reaction and its sound must stand at the same position.
    const auto index = std::size_t(Random::cosmetic.Range(0, int(reactionAnimations.size())));
    ActAtTable(reactionAnimations.at(index));
    SoundManager::PlaySingleFire(reactionAnimationsSounds.at(index));
}

void IdleAnimationController::PlayAudio(std::string_view /*audioTypeName*/) {
    SoundManager::PlaySingleFire(AudioDataType::TeaTable::PutOnTable_Yes);
}

} // namespace Tumbo::TeaTable
