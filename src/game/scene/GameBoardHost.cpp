/*
 * Answers the board's questions and carries out its requests by passing each on to the level
 * manager, the player's data, the storage, the backend or the event bus. Touches take the opposite
 * way: the board's handlers are registered with InteractionHandler, which then calls the board. At
 * the end of a game, the result is joined with the area, hub and level before it goes out on the
 * bus.
 */
#include "game/scene/GameBoardHost.h"

#include "backend/VTStorage.h"
#include "board/TileMap.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "game/flow/GameInteractionCollector.h"
#include "game/scene/InteractionHandler.h"
#include "meta/hub/HubButton.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/LevelManager.h"

namespace Tumbo {
namespace {

GameEventManager& Bus() {
    return *GameEventManager::Instance();
}

// It has no fields, so each answer is read afresh when the board asks, and one host can serve one
// board after another.
class GameBoardHost final : public BoardHost {
    std::string CurrentLoadIdentifier() override {
        const LevelPtr level = LevelManager::CurrentLevel();
        // There may be no current level, so the pointer is tested before its identifier is read.
        return level ? level->LoadIdentifier : "";
    }
    // The pointer is shared and not the data copied: a change that the board makes to the level
    // data is seen by the level manager too.
    std::shared_ptr<LevelData> CurrentLevelData() override { return LevelManager::Instance()->CurrentLevelData; }
    void SetCurrentLevelData(std::shared_ptr<LevelData> level) override {
        LevelManager::Instance()->CurrentLevelData = std::move(level);
    }
    void PreloadRewardPicture(const std::string& teaItemID) override {
        (*GameData::ttSpriteLoader)->LoadItemPicture(teaItemID);
    }

    std::vector<BoosterType> ActivatedBoosters() override { return GameData::ActivatedBoosters(); }
    int DoubleDeckerMoves() override { return *GameData::DoubleDeckerMoves; }
    int DoubleDeckerTime() override { return *GameData::DoubleDeckerTime; }
    bool HasStoredKey(const std::string& key) override { return Backend::VTStorage::HasKey(key); }
    // Only lessons keep their marks here: on a full disk one is given again, and the board plays on.
    void StoreInt(const std::string& key, int value) override {
        // Marks are kept as text, so the number 1 is stored as "1".
        Backend::VTStorage::SetMark(key, std::to_string(value));
    }

    void AddTouchEvents(TileMap& board) override {
        // The callbacks hold the board's address, not a copy of it. The board is also the owner
        // under which all three are registered, and that is how RemoveTouchEvents finds them
        // again.
        InteractionHandler::AddEvents(board, std::bind_front(&TileMap::OnInteractionStart, &board),
                                      std::bind_front(&TileMap::OnInteractionHold, &board),
                                      std::bind_front(&TileMap::OnInteractionEnd, &board));
    }
    void RemoveTouchEvents(TileMap& board) override { InteractionHandler::RemoveEvents(board); }
    bool IsPanelOpen() override { return CanvasController::UiOpen(); }
    void PlaySound(const std::string& name, float normalizedPitch) override {
        SoundManager::PlaySingleFire(name, 1, normalizedPitch);
    }

    void SendEvent(const std::string& name, const Json& members) override {
        BackendAdapter::Instance()->Send(name, members);
    }
    void CompleteGame(const LevelResult& result) override { BackendAdapter::Instance()->CompleteGame(result); }

    // The bus takes plain coordinates: a swap of (2, 3) with (3, 3) is sent as 2, 3, 3, 3.
    void TilesSwapped(Pos2D a, Pos2D b) override { Bus().TilesSwapped(a.x, a.y, b.x, b.y); }
    void ExecuteAdvanced(Pos2D cell, ElementType type) override { Bus().ExecuteAdvanced(cell.x, cell.y, type); }
    void ExecuteHyperAdvanced(Pos2D a, Pos2D b, HyperAdvanced type) override {
        Bus().ExecuteHyperAdvanced(a.x, a.y, b.x, b.y, type);
    }
    void UsePowerup(PowerupType powerup, const std::vector<Pos2D>& clicks) override {
        Bus().UsePowerup(powerup, clicks);
    }
    void PauseGame(bool paused) override { Bus().PauseGame(paused); }
    // Unlike PauseGame, this goes to the interaction collector and not to the bus.
    void ResumePlay() override { GameInteractionCollector::Instance()->ResumePlay(); }

    // Adds to the result what the board itself does not know. The area and the hub are read
    // without a test, so both must be set when a game ends. The event is filled in completely
    // before it is sent, because handlers see it as soon as the bus is called.
    void GameCompleted(TileMap& board, const LevelResult& result) override {
        const auto end = std::make_shared<GameStateEvent>(result);
        end->Area = LevelManager::CurrentArea()->AreaIdentifierString;
        end->Hub = LevelManager::CurrentHub()->HubIdentifierString;
        end->HubLevelIndex = *HubButton::CurrentSelectedLevelIndex;
        // Without a current level, both flags keep the values that the event was made with.
        if (const LevelPtr level = LevelManager::CurrentLevel()) {
            end->IsChallengeLevel = level->IsChallenge;
            end->IsGolden = level->IsGolden;
        }
        Bus().GameCompleted(&board, end);
    }
};

} // namespace

// Callers see only the interface; the class stays private to this file.
std::shared_ptr<BoardHost> MakeGameBoardHost() {
    return std::make_shared<GameBoardHost>();
}

} // namespace Tumbo
