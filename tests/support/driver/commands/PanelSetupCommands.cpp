#include "framekeep/panels/CanvasController.h"
#include "meta/rewards/UI_Reward.h"
#include "support/driver/Driver.h"

namespace Tumbo::Testing {
namespace {

/// No screen of the game opens the reward window, so a journey hands it a won result of the hub's level at this place
/// (counted from 0), with this score, these stars and this much of the limit left.
void OpenReward(Driver& driver, const Arguments& arguments) {
    auto setup = std::make_shared<UI_Reward::RewardPanelSetup>();
    setup->GameState = std::make_shared<GameEventManager::GameStateEvent>();
    setup->GameState->LevelWon = true;
    setup->GameState->Score = arguments.Int(1);
    setup->GameState->Stars = arguments.Int(2);
    setup->GameState->ActsRemaining = arguments.Int(3);
    setup->GameState->HubLevelIndex = arguments.Int(0);
    if (!CanvasController::OpenPanel(Panels::Menu::Reward, setup))
        throw JourneyFailure("the canvas refused to open the reward window");
    driver.RunFrame();
}

const Commands kCommands{
    {"open reward PLACE SCORE STARS LEFT", OpenReward},
};

} // namespace
} // namespace Tumbo::Testing
