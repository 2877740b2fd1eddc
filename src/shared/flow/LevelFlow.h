#pragma once

#include "state/GameEventManager.h"

namespace Tumbo {

/// What the hub scene's manager offers the steps below: the hub lies above them, so they find it by this.
class LevelWindows {
public:
    virtual void ShowNextLevelWindow() = 0;
    virtual void ShowLastPlayedLevelWindow() = 0;

protected:
    ~LevelWindows() = default;
};

} // namespace Tumbo

/// The steps into, round and out of a level that several panels take.
namespace Tumbo::LevelFlow {

/// As a step back, like `ReturnToHub`: neither the level nor the hub enters the history of visited scenes.
void LoadGameScene();
void ReturnToHub(Action onEntered = {});

// These two do nothing outside the hub scene.
void ShowNextLevelWindow();
void ShowLastPlayedLevelWindow();

/// The level complete panel, or the prompt to sign in that takes its place for a guest.
void OpenResult(const GameStatePtr& state, bool won, bool addCurrentPanelToStack);
/// Back to the hub after a win, and on to the offer of a skip otherwise.
void LeaveResult(bool won);
/// Puts the top bar away, and takes up the lost level again.
void ResumeLevel();

/// Unless it is open already.
void OpenTopBar();
void OpenBoosterShop();

} // namespace Tumbo::LevelFlow
