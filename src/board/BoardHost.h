#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/LevelData.h"

namespace Tumbo {

class TileMap;

/// How a level went, as far as the board knows. The host adds where it was played: area, hub and kind of level.
struct LevelResult {
    std::string LoadIdentifier;
    bool LevelWon = false;
    int ActsUsed = 0; ///< Turns, or seconds in a time level.
    int ActsRemaining = 0;
    float Time = 0;
    float TurnsUsed = 0;
    int Score = 0;
    int Stars = 0; ///< By the acts alone, so a lost level has them too.
    LevelGoalType GoalType = LevelGoalType::Turns;
    std::shared_ptr<QuestObjective> Objective;
};

/// The game around the board: which level to play, what the player brought, and who wants to hear of it.
/// The game scene supplies one that forwards to the managers; the board shares its ownership.
class BoardHost {
public:
    virtual ~BoardHost() = default;

    // The level.

    virtual std::string CurrentLoadIdentifier() = 0;
    /// Null when the level was refused; the board then stays empty.
    virtual std::shared_ptr<LevelData> CurrentLevelData() = 0;
    virtual void SetCurrentLevelData(std::shared_ptr<LevelData> level) = 0;
    /// So that it is ready when the level ends.
    virtual void PreloadRewardPicture(const std::string& teaItemID) = 0;

    // The player.

    virtual std::vector<BoosterType> ActivatedBoosters() = 0;
    virtual int DoubleDeckerMoves() = 0;
    virtual int DoubleDeckerTime() = 0;
    /// The backend client's key store.
    virtual bool HasStoredKey(const std::string& key) = 0;
    virtual void StoreInt(const std::string& key, int value) = 0;

    // The screen.

    /// Sends touches to the board's `OnInteractionStart`, `OnInteractionHold` and `OnInteractionEnd`, or stops.
    virtual void AddTouchEvents(TileMap& board) = 0;
    virtual void RemoveTouchEvents(TileMap& board) = 0;
    /// On the window, pop-up or overlay layer.
    virtual bool IsPanelOpen() = 0;
    /// Once, at full volume.
    virtual void PlaySound(const std::string& name, float normalizedPitch) = 0;

    // The backend.

    /// Creates the game event of that name, adds the members and sends it.
    virtual void SendEvent(const std::string& name, const Json& members) = 0;
    virtual void CompleteGame(const LevelResult& result) = 0;

    // The event bus and the interaction recorder.

    virtual void TilesSwapped(Pos2D tile1, Pos2D tile2) = 0;
    virtual void ExecuteAdvanced(Pos2D position, ElementType type) = 0;
    virtual void ExecuteHyperAdvanced(Pos2D tile1, Pos2D tile2, HyperAdvanced type) = 0;
    virtual void UsePowerup(PowerupType powerup, const std::vector<Pos2D>& clicks) = 0;
    virtual void PauseGame(bool paused) = 0;
    virtual void GameCompleted(TileMap& board, const LevelResult& result) = 0;
    virtual void ResumePlay() = 0;
};

/// The level editor, as the board's touch handling sees it. Only development builds have one.
class BoardEditor {
public:
    /// The mode in which modifier keys paste, copy and clear cells.
    static constexpr int kTilesMode = 2;

    virtual ~BoardEditor() = default;

    /// 0 is normal play; in any higher mode a touch edits.
    virtual int Mode() const = 0;
    virtual void SelectCell(Pos2D cell) = 0;
    virtual void PasteIntoCell(Pos2D cell) = 0;
    virtual void CopySelectedCell() = 0;
};

} // namespace Tumbo
