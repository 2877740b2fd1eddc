/*
 * Brings a journey into a level and checks what happens there: boosters at work and the clock of
 * the top bar. Starting a level sets the current area, hub and level in LevelManager, loads the
 * game scene and then waits for a new start event. The waits poll a function that returns an empty
 * text once its condition holds, and until then the reason it does not.
 */
#include "board_view/help/UI_MechanicInfo.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/loading/LoadingController.h"
#include "game/bars/InGame_Topbar.h"
#include "game/boosters/BoosterAnimation.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "support/driver/Driver.h"

namespace Tumbo::Testing {
namespace {

// Asks for both a play scene and the end of any scene change, since the active scene alone does
// not show that a load is over.
void AwaitPlayScene(Driver& driver) {
    driver.WaitUntilClear(
        [] {
            const bool there = IsPlayScene(static_cast<SceneName>(Scenes::ActiveIndex()));
            return there && !LoadingController::IsChangingScene() ? "" : "no play scene has been entered";
        },
        kWaitLimitSeconds);
}

/// Where the level would be offered: the hub in which it was won, or else the first one with room on its path.
HubPtr HubFor(const Level& level) {
    // A completed level keeps its hub even if that hub is full by now.
    if (level.Complete())
        return LevelManager::GetHubFromIdentifier(level.CompleteHub());
    // A hub of 20 levels is taken with 19 completed and passed over with 20.
    for (const HubPtr& hub : LevelManager::GetAllHubs())
        if (std::ssize(LevelManager::Instance()->GetCompletedLevelsForHub(hub->HubIdentifierString)) <
            hub->TotalLevelCount)
            return hub;
    throw JourneyFailure("every hub is full");
}

void StartLevel(Driver& driver, const Arguments& id) {
    AwaitPlayScene(driver);
    const LevelPtr level = LevelManager::Instance()->GetLevelFromIdentifier(id[0]);
    // The null check comes first, as the level is dereferenced to load its data. An unknown level
    // and one whose data will not load give the same failure.
    if (!level || !LevelManager::LoadLevelData(*level))
        throw JourneyFailure("there is no sound level " + id[0]);
    const HubPtr hub = HubFor(*level);
    // Area, hub and level are all set before the scene is loaded, so that the new scene finds them
    // in place.
    LevelManager::SetCurrentArea(LevelManager::GetAreaFromHubIdentifier(hub->HubIdentifierString));
    LevelManager::SetCurrentHub(hub);
    LevelManager::SetCurrentLevel(level);

    // Must be read before the load. Read afterwards, it could already be the new event, and the
    // wait below would see no change.
    const GameStatePtr before = GameEventManager::Instance()->LastGameStartEvent;
    SoundManager::PlayMusic("InGame");
    LoadingController::LoadScene(SceneName::GameScene, {}, false, true);
    AwaitPlayScene(driver);
    // The scene wait above can also be met by a play scene without a started level, so this one
    // looks for a start event other than the remembered one. ShowMechanic::Wait ends it too, as
    // the start may then be held back.
    driver.WaitUntilClear([&] {
        const bool started = GameEventManager::Instance()->LastGameStartEvent != before;
        return started || *ShowMechanic::Wait ? "" : "the level has not started";
    });
}

// Only empties the two values; it neither taps nor waits.
void SkipHelpPages(Driver&, const Arguments&) {
    GameData::UnknownGameMechanics->SetValue({});
    GameData::TutorialPanels->SetValue({});
}

// The name is checked before the wait, so a misspelt one fails at once.
void ChooseBooster(Driver& driver, const Arguments& name) {
    const auto booster = ParseEnum<BoosterType>(name[0]);
    if (!booster)
        throw JourneyFailure("there is no booster " + name[0]);
    AwaitPlayScene(driver);
    GameData::ToggleBooster(*booster);
}

/// The performance of a booster or a power-up, by its name.
void ExpectPerforming(Driver& driver, const Arguments& name) {
    // The name is tried as both kinds. If both knew it, the booster would win in the test below;
    // if neither does, the step fails here, which is why *powerup can be read there whenever
    // booster is empty.
    const auto booster = ParseEnum<BoosterType>(name[0]);
    const auto powerup = ParseEnum<PowerupType>(name[0]);
    if (!booster && !powerup)
        throw JourneyFailure("there is no booster or power-up " + name[0]);
    // One matching performer is enough. IsBooster is checked along with the type, as it tells
    // which of the two type fields counts.
    driver.WaitUntilClear([&] {
        for (const BoosterAnimation* performer : Object::FindAll<BoosterAnimation>())
            if ((booster ? performer->IsBooster && performer->BoosterType == *booster
                         : !performer->IsBooster && performer->PowerupType == *powerup) &&
                performer->IsPerforming())
                return "";
        return "it is not performing";
    });
}

/// Watches the top bar for a few seconds. The count is whole, so a running clock may seem a second fast or slow.
void ExpectClock(Driver& driver, bool running) {
    constexpr int kWatchedSeconds = 4;
    driver.WaitUntilIdle();
    const Ref<Label> count = Ref<InGame_Topbar>(Object::FindFirst<InGame_Topbar>())->movesLeftCount;
    // std::stoi throws unless the label starts with a number.
    const int before = std::stoi(count->Text());
    driver.RunFor(kWatchedSeconds);
    // The clock counts down, so the earlier value comes first: 30 then 26 gives 4.
    const int passed = before - std::stoi(count->Text());
    // A running clock may show 3, 4 or 5 seconds passed, but a stopped one must show exactly 0.
    if (running ? std::abs(passed - kWatchedSeconds) > 1 : passed != 0)
        throw JourneyFailure(fmt::format("it counted {} of {} seconds", passed, kWatchedSeconds));
}

const Commands kCommands{
    {"expect clock running", [](Driver& driver, const Arguments&) { ExpectClock(driver, true); }},
    {"expect clock stopped", [](Driver& driver, const Arguments&) { ExpectClock(driver, false); }},
    {"start level ID", StartLevel},
    {"skip help pages", SkipHelpPages},
    {"choose booster NAME", ChooseBooster},
    {"expect performing NAME", ExpectPerforming},
};

// Reports the game as busy while at least one booster or power-up animation performs; the text is
// the reason, and an empty one means not busy.
const BusyCheck kPerformers([]() -> std::string {
    const bool any = std::ranges::any_of(Object::FindAll<BoosterAnimation>(), &BoosterAnimation::IsPerforming);
    return any ? "a booster or power-up is performing" : "";
});

} // namespace
} // namespace Tumbo::Testing
