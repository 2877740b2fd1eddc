#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "board/BoardHost.h"
#include "board/RecordPlayer.h"
#include "board/play/BoardInput.h"
#include "board/play/SavedLevels.h"
#include "board/rules/Board.h"
#include "framekeep/singletons/Singletons.h"

namespace Tumbo {

/// The board of the game scene, and the one face that the rest of the game sees of it. It loads the level when it is
/// created and starts it on its first frame. The work is done elsewhere: the rules are the free functions in rules/,
/// and the limits, touches, power-ups and lessons each have a class in play/.
///
/// A move is computed whole before any of it is shown, so the grid is always ahead of the screen, while the score and
/// the goal counters follow the animation. The static functions act on the scene's board, which must exist.
class TileMap final : public SingletonScene<TileMap>, private BoardObserver {
public:
    /// The player must live in the same scene.
    TileMap(RecordPlayer& recordPlayer, std::shared_ptr<BoardHost> boardHost);

    // Events, for the in-game bars.

    static inline PerRun<Event<int>> onScoreChanged;
    /// With the turns or seconds left.
    static inline PerRun<Event<LevelGoalType, int>> goalActionsChanged;
    static inline PerRun<Event<GravityDirection>> gravDirChanged;
    static inline PerRun<Event<>> powerupCanceled;

    // The cells.

    int tileSize = 1; ///< World units.

    /// False when the level was missing or refused: the board then has no cells and nothing happens on it.
    bool HasLevel() const { return MapSize() != Pos2D::zero; }
    Pos2D MapSize() const { return board.Tiles().Size(); }
    GravityDirection GravDir() const { return board.gravDir; }
    /// Everything that the rules know, for those who want to think ahead.
    const BoardState& State() const { return board; }
    static bool BlockInteractions() { return Instance()->board.blockInteractions; }

    /// The live element; null outside the board and on a hole.
    static TileElement* GetTile(Pos2D p) { return Instance()->board.Tiles().GetTile(p); }
    static bool IsTileOutOfBounds(Pos2D p) { return !Instance()->board.Tiles().Contains(p); }
    static bool IsTileInvalid(Pos2D p) { return GetTile(p) == nullptr; }
    /// Outside the board there is no jelly, and none can be set.
    int GetJelly(Pos2D p) const;
    void SetJelly(Pos2D p, int layers);
    /// Holes included: rows from the bottom, each from the left.
    void ForeachTile(const std::function<void(Pos2D)>& action) const;

    /// The centre of the cell.
    static Vec2 TileToWorldPos(Pos2D p);
    static Pos2D WorldToTilePos(Vec2 position);

    // Playing.

    void OnInteractionStart(Vec2 position) { input.TouchStart(WorldToTilePos(position)); }
    void OnInteractionHold(Vec2 position) { input.TouchHold(WorldToTilePos(position)); }
    void OnInteractionEnd(Vec2 position) { input.TouchEnd(WorldToTilePos(position)); }
    bool IsAllowedTutOverlayPosition(Pos2D p) const { return tutorial.IsAllowedTutOverlayPosition(p); }

    /// What a swipe and a double tap do, without the touch handling's checks.
    void SwapTiles(Pos2D tile1, Pos2D tile2, bool checkPattern = true);
    void ExecuteAdvancedElement(Pos2D p);

    /// False, and nothing happens, while the animator plays.
    bool StartUsePowerup(PowerupType powerup) { return HasLevel() && powerups.StartUsePowerup(powerup); }
    void PowerupClickTile(Pos2D p) { powerups.PowerupClickTile(p); }
    void CancelPowerup() { powerups.CancelPowerup(); }
    bool IsUsingPowerup(PowerupType powerup) const { return powerups.IsUsingPowerup(powerup); }
    bool IsUsingAPowerup() const { return powerups.IsUsingAPowerup(); }

    static int Score() { return *score; }
    static void SetScore(int points);
    static void AddScore(int points);

    // The limit.

    static LevelGoalType GetLevelGoalType() { return Instance()->board.level->levelGoalType; }
    const std::vector<int>& GetLevelGoalActs() const { return board.level->goalActs; }
    int GetTurnsRemaining() const { return board.GetTurnsRemaining(); }
    /// Adds to the limit alone: turns, or seconds in a time level.
    void AddTurns(int count) { referee.AddTurns(count); }

    int TimePassed() const { return referee.clock.TimePassed(); }
    int GetTimeRemaining() const { return referee.GetTimeRemaining(); }
    bool IsTimeRunning() const { return referee.clock.IsRunning(); }
    void StartTime() { referee.clock.Start(); }
    /// For an animation of that length, which does not count against a time limit.
    void PauseTime(float seconds);
    void ResumeTime() { referee.clock.Resume(); }
    /// Stops all game time in a time level. The board does this by itself while a panel is open.
    void FreezeTime() { referee.FreezeTime(); }
    void UnfreezeTime() { referee.UnfreezeTime(); }

    // The end.

    /// Of the last level whose result was read.
    static inline PerRun<float> playTime, playTurnsUsed;

    /// The player calls this each time that its queue has run empty.
    void AnimationCompleted();
    /// Decides the level. It ends once the animator is idle.
    void GameOver(bool didWin) { referee.GameOver(didWin); }
    static bool IsGameOver() { return Instance()->referee.IsGameOver(); }
    static bool DidWinGame() { return Instance()->referee.DidWinGame(); }
    bool IsGameEnded() const { return board.gameEnded; }
    /// Takes up a lost level again, for which the player is granted more turns or seconds.
    void ContinuePlaying() { referee.ContinuePlaying(); }

    LevelResult GetGameState() const;
    /// Reports the result to the backend.
    void EndLevel() { host->CompleteGame(GetGameState()); }

    // The level editor. It changes the level in place, and these values carry its wishes across a scene reload.

    static inline PerRun<std::string> levelName{[] { return std::string(SavedLevels::kDefaultLevelName); }};
    static inline PerRun<std::string> levelTitle{[] { return std::string("myTitle"); }};
    static inline PerRun<std::optional<Reward>> levelReward;
    /// Makes the next load an empty map of `newMapSize`.
    static inline PerRun<bool> createNewMap;
    static inline PerRun<Pos2D> newMapSize;
    /// Set for the rest of the run once a map has been made: no level ends, so that it can be tried out.
    static inline PerRun<bool> isCreatingLevels;

    static std::string StoredLevelTitle() { return SavedLevels::StoredLevelTitle(); }
    static void SetStoredLevelTitle(std::string title) { SavedLevels::SetStoredLevelTitle(std::move(title)); }

    /// Null for none. The editor must live in the same scene.
    void SetEditor(BoardEditor* editor) { input.editor = editor; }
    /// The record being played, with its `colors` and `colorSpawnChances`.
    LevelData& GetLevelData() const { return *board.level; }
    /// Hands `savedLevel` the text of the level as it stands, under the identifier `levelName`.
    void SaveLevel(const std::string& title, const std::function<void(const std::string&)>& savedLevel);

    static void SetLevelGoalType(LevelGoalType type) { Instance()->board.level->levelGoalType = type; }
    void SetLevelGoal(std::span<const int> acts);
    int GetAmountOfJelly() const { return board.level->GetAmountOfJelly(); }
    int GetAmountOfElement(ElementType type, int color) const { return board.level->GetAmountOfElement(type, color); }

    bool HasGravityChanges() const { return !board.level->gravityChange.empty(); }
    const std::vector<TileGravityChange>& GetGravityChanges() const { return board.level->gravityChange; }
    void SetGravityChanges(std::vector<TileGravityChange> changes) { board.level->gravityChange = std::move(changes); }

    bool HasSpawnLocation(Pos2D p) const { return board.level->spawnLocations.Find(p) != nullptr; }
    SpawnLocations::Directions GetSpawnLocation(Pos2D p) const;
    void SetSpawnLocation(Pos2D p, SpawnLocations::Directions directions);
    void RemoveSpawnLocation(Pos2D p) { board.level->spawnLocations.Remove(p); }

    static TileElement GetBasicElement(int color);
    TileElement GetBlocker(ElementType type);

    /// Each changes one cell, unless it lies outside the board, and has the view rebuilt.
    static void SEClearTile(Pos2D p);
    static void SEPasteTile(Pos2D p, TileElement element);
    static void SEBasicTile(Pos2D p, int color) { SEPasteTile(p, GetBasicElement(color)); }
    static void SEAdvancedTile(Pos2D p, ElementType type) { SEPasteTile(p, TileElement(type)); }
    static void SEBlockerTile(Pos2D p, ElementType type) { SEPasteTile(p, Instance()->GetBlocker(type)); }
    /// After the element was changed in place.
    static void SEElementTile(Pos2D p) { CreateAndUpdateTileAndCell(p); }
    static void CreateAndUpdateTileAndCell(Pos2D p);

private:
    void OnCreate() override;
    void OnEnable() override { host->AddTouchEvents(*this); }
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

    void OnSwapAttempted(Pos2D from, Pos2D to) override;
    void OnSwapAccepted() override { player.HideOpenTutorial(); }
    void OnTilesSwapped(Pos2D from, Pos2D to) override { host->TilesSwapped(from, to); }
    void OnAdvancedFired(Pos2D cell, ElementType type) override;
    void OnCombinationFired(Pos2D center, Pos2D other, HyperAdvanced kind) override;
    void OnTurnCounted() override;
    void OnNoMovePossible() override { GameOver(false); }
    void OnTurnClosing() override { tutorial.SetTutorials(host->CurrentLoadIdentifier()); }

    void LoadLevel();
    bool LoadEditorLevel(const std::string& name);
    void LoadEmptyMap();
    void TakeLevel(std::shared_ptr<LevelData> level);
    void StartLevel();

    void GameEnded();
    Routine BlowRemainingAdvancedAndProgress();
    void SetLevelPlayed() { host->GameCompleted(*this, GetGameState()); }

    static inline PerRun<int> score;

    RecordPlayer& player;
    std::shared_ptr<BoardHost> host;
    Board board;
    LevelReferee referee{board, *host};
    BoardTutorial tutorial{board, player, *host};
    PowerupMode powerups{*this, board, player, *host};
    BoardInput input{board, player, *host, referee, tutorial, powerups};
};

} // namespace Tumbo
