#pragma once

#include "backend/VTBackend.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "state/State.h"
#include "support/EngineFixture.h"
#include "support/standin/Content.h"

namespace Tumbo::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

/// The state room, started as the game starts it, on the game's own data with a catalogue of the test's: the normal
/// levels A, B and C and the golden level G. Change `content`, then call `Start`.
class StateFixture : public EngineFixture {
protected:
    StateFixture() {
        const Json board = content["levels"]["levelData"].front();
        Json& gameData = content["gameData"];
        gameData["allLevelInfo"] = content["levels"]["levelData"] = Json::object();
        for (const std::string id : {"A", "B", "C", "G"}) {
            gameData["allLevelInfo"][id] = {{"id", id}, {"isGolden", id == "G"}};
            content["levels"]["levelData"][id] = board;
        }
        gameData["levelOrder"] = {"A", "B", "C"};
        gameData["goldenLevelOrder"] = {"G"};
        config.resourceRoots.insert(config.resourceRoots.begin(), folder.Path() / "resources");
    }

    void Launch() {
        WriteBuiltInContent(content, config.resourceRoots.front());
        Restart();
        RegisterState();
        Adapter().Initialize([] {
            LevelManager::Instance()->Initialize();
            GameData::InitializeAll();
            Adapter().InnerInitialize();
        });
    }

    void Start() {
        Launch();
        ASSERT_TRUE(RunUntil([] { return *BackendAdapter::Connected; }, 1));
    }

    static BackendAdapter& Adapter() { return *BackendAdapter::Instance(); }
    static LevelManager& Catalogue() { return *LevelManager::Instance(); }
    static GameEventManager& Bus() { return *GameEventManager::Instance(); }

    /// Starts and ends a level in the way that the game scene and the board report it.
    static void Play(const std::string& level, bool won, int stars = 1) {
        const auto state = std::make_shared<GameStateEvent>();
        state->LoadIdentifier = level;
        Bus().GameStarted(nullptr, state);
        state->LevelWon = won;
        state->Stars = stars;
        state->Score = 100 * stars;
        Bus().GameCompleted(nullptr, state);
        Adapter().CompleteGame(*state);
    }

    static std::string Names(const std::vector<LevelPtr>& levels) {
        std::string names;
        for (const LevelPtr& level : levels)
            names += level->LoadIdentifier;
        return names;
    }

    Json content = BuiltInContent();
};

} // namespace Tumbo::Testing
