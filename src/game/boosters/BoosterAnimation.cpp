/*
 * Lets a performer answer the game's interaction events. Each one hears of every use, drops those
 * that are not its own, and for its own sets the landing mark and starts two delayed actions, one
 * for the sound and one for the animation. The animator then plays the clip, which calls the
 * camera switches here, and the state after it reports that the performance is over.
 */
#include "game/boosters/BoosterAnimation.h"

#include "board/TileMap.h"
#include "board_view/TileResources.h"
#include "engine/animation/Animator.h"
#include "framekeep/audio/AudioDataType.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/utilities/EngineExtensions.h"

namespace Tumbo {
namespace {

namespace Sounds = AudioDataType::PowerupBooster;

struct Cue {
    // Both delays count from the event, not from each other.
    const char* sound;
    float soundDelaySeconds;
    float animDelaySeconds;
};

/// By BoosterType, and by PowerupType.
constexpr std::array kBoosterCues{Cue{Sounds::Salute, 0, 0}, Cue{Sounds::Corgi, 0, 0}, Cue{Sounds::Cab, 0, 0.15F}};
constexpr std::array kPowerupCues{Cue{Sounds::Police, 0, 0.1F}, Cue{Sounds::Pigeon, 0, 0}, Cue{Sounds::Bus, 0, 0.2F}};

Vec2 OnScreen(GridPosition cell) {
    return TileResources::ConvertTilePosToUIPos(TileMap::TileToWorldPos({cell.X, cell.Y}));
}

} // namespace

void BoosterAnimation::OnEnable() {
    GameEventManager::Instance()->IngameInteractionEvent.Add(this, &BoosterAnimation::InstanceOnIngameInteractionEvent);
}

void BoosterAnimation::OnDisable() {
    if (GameEventManager::HasInstance())
        GameEventManager::Instance()->IngameInteractionEvent.RemoveAll(this);
}

void BoosterAnimation::InstanceOnIngameInteractionEvent(GameEventManager::Sender /*sender*/,
                                                        const GameEventManager::InteractionEvent& e) {
    const Interaction& use = e.Interact;
    const bool mine = IsBooster ? use.Type == InteractionType::UseBooster && use.Booster == BoosterType
                                : use.Type == InteractionType::UsePowerup && use.Powerup == PowerupType;
    if (!mine)
        return;
    // Must come before the animation is triggered, because the clip reads the mark while it plays.
    AimAt(use);
    // The tables are indexed by the enum's value, so their order must follow it. A value past the
    // end makes `at` throw.
    const Cue cue = IsBooster ? kBoosterCues.at(static_cast<std::size_t>(BoosterType))
                              : kPowerupCues.at(static_cast<std::size_t>(PowerupType));
    StartRoutine(DelayedAction(cue.soundDelaySeconds, [cue] { SoundManager::PlaySingleFire(cue.sound); }));
    StartRoutine(DelayedAction(cue.animDelaySeconds, [this] { animator->SetTrigger(kPlay); }));
}

void BoosterAnimation::AimAt(const Interaction& use) {
    // With two cells the mark is the point halfway between them: x of 200 and 300 give 250. With
    // one, the cell is averaged with itself. Without MoveFrom the mark stays as it was.
    if (use.MoveFrom)
        mark = (OnScreen(*use.MoveFrom) + OnScreen(use.MoveTo.value_or(*use.MoveFrom))) / 2.F;
}

// Delay and action are taken by value, so the coroutine keeps its own copies after the caller has
// returned.
Routine BoosterAnimation::DelayedAction(float delay, Action action) {
    co_yield Seconds{delay};
    action();
}

void BoosterAnimation::SwitchFrontCam() {
    LayerMaskExtensionsFK::SetLayerRecursively(GetObject(), FrontLayer());
}

void BoosterAnimation::SwitchBackCam() {
    LayerMaskExtensionsFK::SetLayerRecursively(GetObject(), BackLayer());
}

bool BoosterAnimation::IsPerforming() const {
    // The state after the clip no longer counts, so StageCurtain can close as soon as the clip has
    // ended.
    return animator->CurrentState() == kPlay;
}

void ShowTumboIngame(Animator& /*animator*/) {
    GameEventManager::Instance()->BoosterPowerupAnimationOver();
}

} // namespace Tumbo
