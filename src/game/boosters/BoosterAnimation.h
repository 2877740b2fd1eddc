#pragma once

#include "state/GameEventManager.h"

namespace Tumbo {

class Animator;

/// Answers the use of one booster or power-up with its sound and its little performance. The performer first takes
/// Mr Tumbo's place in the portrait, filmed by the back camera, and then leaps out over the board, filmed by the front
/// one. The game scene owns all six. They stand in a world whose coordinates are the screen's.
class BoosterAnimation : public Component {
public:
    static constexpr const char* kPlay = "Play";
    static int BackLayer() { return Layers::Define("BoosterPowerupAnimation"); }
    static int FrontLayer() { return Layers::Define("BoosterPowerupAnimationFull"); }

    explicit BoosterAnimation(Tumbo::BoosterType booster) : BoosterType(booster), IsBooster(true) {}
    explicit BoosterAnimation(Tumbo::PowerupType powerup) : PowerupType(powerup) {}

    void SwitchFrontCam();
    void SwitchBackCam();
    bool IsPerforming() const;

    const Tumbo::BoosterType BoosterType = BoosterType::None;
    const bool IsBooster = false;
    const Tumbo::PowerupType PowerupType = PowerupType::None;
    Ref<Animator> animator;
    /// Where the performer lands. A power-up that is aimed at cells moves it there.
    Vec2 mark{0, 0};

private:
    void OnEnable() override;
    void OnDisable() override;

    void InstanceOnIngameInteractionEvent(GameEventManager::Sender sender, const GameEventManager::InteractionEvent& e);
    void AimAt(const Interaction& use);
    static Routine DelayedAction(float delay, Action action);
};

/// For the animator state that follows a performance: tells the portrait that Mr Tumbo may come back.
void ShowTumboIngame(Animator& animator);

/// The two cameras and the six performers.
void BuildBoosterStage(Object& stage);

} // namespace Tumbo
