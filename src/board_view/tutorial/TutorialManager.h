#pragma once

#include "state/GameEventManager.h"

namespace Tumbo {

/// Opens the one-shot tutorial panel of a level, the first time that the level starts. It lasts for the run.
class TutorialManager : public Trackable {
public:
    static Ref<TutorialManager> Instance();

    /// Only the first call counts.
    void Initialize();
    void OnGameStarted(GameEventManager::Sender sender, const GameStatePtr& e);

private:
    bool subscribed = false;
};

} // namespace Tumbo
