#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "state/GameEventManager.h"
#include "state/content/ContentFwd.h"
#include "state/content/Level.h"

// What it takes to open a panel of one screen from another. A screen opens a panel by its name and one of these, so
// that the screens need not include each other: each panel's class takes its record from here under its old name.

namespace Tumbo {

using PanelSetupBase = UI_PanelBase::PanelSetupBase;

struct ShopPanelSetup : PanelSetupBase {
    explicit ShopPanelSetup(bool startShowBoosters = false) : StartShowBoosters(startShowBoosters) {}

    /// The boosters are all that the shop has, so it shows them either way.
    bool StartShowBoosters;
};

/// Stacks the current panel.
void OpenGemShop();

struct SignUpPopupSetup : PanelSetupBase {
    /// Runs when the player has left this panel, or the wizard that it leads to.
    Action onCloseCallback;
};

struct SettingsPanelSetup : PanelSetupBase {
    explicit SettingsPanelSetup(bool inGameSettings) : isInGame(inGameSettings) {}

    bool isInGame;
};

struct LevelStartPanelSetup : PanelSetupBase {
    explicit LevelStartPanelSetup(LevelPtr level = nullptr) : LevelToStart(std::move(level)) {}

    LevelPtr LevelToStart;
};

struct GameWinLossPanelSetup : PanelSetupBase {
    explicit GameWinLossPanelSetup(GameStatePtr gameState) : gameState(std::move(gameState)) {}

    GameStatePtr gameState;
};

/// Of the two windows that close a level, the player's and the guest's.
struct LevelResultSetup : PanelSetupBase {
    explicit LevelResultSetup(GameStatePtr gameState = nullptr, bool won = false)
        : GameState(std::move(gameState)), Won(won) {}

    GameStatePtr GameState;
    /// False when the player gave up.
    bool Won;
};

struct LevelCompletePanelSetup : LevelResultSetup {
    using LevelResultSetup::LevelResultSetup;
};

struct NotLoggedInPanelSetup : LevelResultSetup {
    using LevelResultSetup::LevelResultSetup;
};

/// The level manager's `CurrentChallengePack` is always one of these. A pack's progress is kept nowhere else.
struct ChallengeStartPanelSetup : PanelSetupBase, ChallengeProgress {};

/// Of the list of what an opened chest held, and of the overlay in which the chest opens.
struct ChestRewardListSetup : PanelSetupBase {
    ChestPtr Chest;
};

} // namespace Tumbo
