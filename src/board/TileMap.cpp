/*
 * Runs one level on the board: it picks and loads the level, starts it with the player's boosters,
 * and carries it to its win or loss. The rules change the board state and the player shows their
 * records, while this class passes what happened on to the host and to its own listeners. Each
 * frame the referee decides whether the game is due to end. A win first blows up the remaining
 * advanced elements and waits for the animations, whereas a loss loads the level again at once.
 */
#include "board/TileMap.h"

#include <limits>

#include "board/rules/Goals.h"
#include "board/rules/Move.h"
#include "board/rules/Powerups.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"

namespace Tumbo {
namespace {

constexpr float kWinPauseSeconds = 1.f;

// Stands in until a level is loaded, so that no question about the board can fail.
BoardState StateWithoutLevel() {
    auto level = std::make_shared<LevelData>();
    level->questObjective =
        std::make_shared<QuestObjective>(QuestObjectiveType::Match_Elements, std::vector<Objective>());
    // Gives code that indexes the goal acts all the entries it expects, even with no level.
    level->goalActs.resize(kGoalActCount);
    return {.level = std::move(level)};
}

// The backend knows the two horizontal names the wrong way round.
const char* DirectionName(Pos2D from, Pos2D to) {
    // The horizontal axis is tested first, so a step along both axes is reported by x alone. From
    // x 2 to x 3 gives "left", and two equal cells give an empty name.
    if (from.x != to.x)
        return to.x > from.x ? "left" : "right";
    if (from.y != to.y)
        return to.y > from.y ? "up" : "down";
    return "";
}

} // namespace

TileMap::TileMap(RecordPlayer& recordPlayer, std::shared_ptr<BoardHost> boardHost)
    : player(recordPlayer), host(std::move(boardHost)), board(StateWithoutLevel(), Random::board, player, *this) {}

// Loading and starting.

void TileMap::OnCreate() {
    SingletonScene::OnCreate();
    score = 0;
    const std::string identifier = host->CurrentLoadIdentifier();
    levelName = identifier.empty() ? std::string(SavedLevels::kDefaultLevelName) : identifier;
    SetStoredLevelTitle(*levelName);
    if (!player.HasResources())
        return;

    const bool wantsEditorLevel = Preferences::HasKey(SavedLevels::kDesignerKey);
    // A level asked for by the editor goes first. If it cannot be loaded, the normal one is played
    // instead.
    if (!wantsEditorLevel || !LoadEditorLevel(Preferences::GetString(SavedLevels::kDesignerKey)))
        LoadLevel();

    QuestObjective::SetCurrentQuest(board.level->questObjective);
    // The counts are kept in the level data itself, which may have been played before, so they are
    // cleared for the new game.
    for (Objective& objective : board.level->questObjective->objectives)
        objective.amountCollected = 0;
    // The views are made from the cells, so the level must be on the board by now.
    player.Initialize();
    player.CreateIndicators();
}

void TileMap::LoadLevel() {
    if (*createNewMap) {
        Log::Info("creating new level");
        isCreatingLevels = true;
        return LoadEmptyMap();
    }

    auto level = host->CurrentLevelData();
    // The board is left as it was: empty on the first load, or with the level just lost on a later
    // one.
    if (!level || level->tileMap.Size() == Pos2D::zero || !level->questObjective)
        return Log::Error("[TileMap] Level \"{}\" cannot be played", *levelName);
    host->PreloadRewardPicture(level->reward.teaItemID);
    referee.ForgetReportedTime();
    // A lost level is loaded again, but may yet be continued: its goals and its gravity must stay as they are.
    if (level != board.level)
        TakeLevel(std::move(level));
}

bool TileMap::LoadEditorLevel(const std::string& name) {
    if (*createNewMap) {
        LoadEmptyMap();
        return true;
    }

    // Removed before loading, so that a name that fails is not tried again the next time the scene
    // opens.
    Preferences::DeleteKey(SavedLevels::kDesignerKey);
    const auto level = SavedLevels::Load(name);
    if (!level)
        return false;
    SetStoredLevelTitle(name);
    Preferences::SetString(SavedLevels::kRestartTitleKey, name);
    levelTitle = level->title;
    levelName = level->id;
    // The host must know this level too, because LoadLevel asks the host for it after a loss.
    host->SetCurrentLevelData(level);
    TakeLevel(level);
    return true;
}

void TileMap::LoadEmptyMap() {
    // The level manager still names the level that was open before, whose lessons would otherwise hold the new map.
    SetStoredLevelTitle(std::string(SavedLevels::kNewMapName));
    // The request counts once; left set, the next load would wipe the map again.
    createNewMap = false;
    levelReward->reset();
    // Set directly instead of through TakeLevel, so the quest is not registered here; on the first
    // load OnCreate does that afterwards.
    board.level = LevelData::CreateEmpty(*newMapSize);
    host->SetCurrentLevelData(board.level);
}

void TileMap::TakeLevel(std::shared_ptr<LevelData> level) {
    // The reward and the quest are read first, because the last line gives the pointer away.
    levelReward = level->reward;
    QuestObjective::SetCurrentQuest(level->questObjective);
    Rules::TakeLevel(board, std::move(level));
}

void TileMap::OnStart() {
    if (!HasLevel())
        return;
    referee.Start();
    StartLevel();
}

void TileMap::StartLevel() {
    // The boosters change the board before the queue is run, so their effects play as part of the
    // opening.
    for (const BoosterType booster : host->ActivatedBoosters())
        Rules::ExecuteBooster(board, booster);
    tutorial.SetTutorials(host->CurrentLoadIdentifier());
    player.GravityChange(board.gravDir);
    player.ExecuteQueue(board.gravDir);
}

void TileMap::OnDisable() {
    host->RemoveTouchEvents(*this);
    // Leaving a time level through an open panel must not leave the next scene standing still.
    referee.clock.Unfreeze();
}

// The cells.

int TileMap::GetJelly(Pos2D p) const {
    // A cell outside the board has no jelly, so callers can ask about neighbours without a bounds
    // check.
    return board.Tiles().Contains(p) ? board.level->jellyMap[p] : 0;
}

void TileMap::SetJelly(Pos2D p, int layers) {
    if (board.Tiles().Contains(p))
        board.level->jellyMap[p] = layers;
}

void TileMap::ForeachTile(const std::function<void(Pos2D)>& action) const {
    for (const Pos2D p : board.Tiles().Cells())
        action(p);
}

// Needs the scene's instance, as does the way back. With a tile size of 2, cell (3, 1) lies at (6,
// 2).
Vec2 TileMap::TileToWorldPos(Pos2D p) {
    const Pos2D scaled = p * Instance()->tileSize;
    return {static_cast<float>(scaled.x), static_cast<float>(scaled.y)};
}

Pos2D TileMap::WorldToTilePos(Vec2 position) {
    const Vec2 inCells = position / static_cast<float>(Instance()->tileSize);
    // Rounds to the nearest cell, since a cell's position is its middle: with a tile size of 2, x
    // 6.8 is 3.4 cells and belongs to column 3.
    return {RoundToInt(inCells.x), RoundToInt(inCells.y)};
}

// Playing, and reporting what the rules do.

void TileMap::SwapTiles(Pos2D tile1, Pos2D tile2, bool checkPattern) {
    Rules::SwapTiles(board, tile1, tile2, checkPattern);
}

void TileMap::ExecuteAdvancedElement(Pos2D p) {
    if (board.Tiles().Holds<&TileElement::IsAdvancedElement>(p))
        Rules::FireTappedElement(board, p);
}

void TileMap::SetScore(int points) {
    score = points;
    (*onScoreChanged)(points);
}

void TileMap::AddScore(int points) {
    // Adds only what still fits below the largest int, so a huge score stops there instead of
    // turning negative.
    SetScore(Score() + std::min(points, std::numeric_limits<int>::max() - Score()));
}

void TileMap::OnSwapAttempted(Pos2D from, Pos2D to) {
    // The event carries the starting cell, and the target only as a direction.
    host->SendEvent("EvtMakeMove", {{"x", from.x}, {"y", from.y}, {"direction", DirectionName(from, to)}});
}

void TileMap::OnAdvancedFired(Pos2D cell, ElementType type) {
    player.HideOpenTutorial();
    host->ExecuteAdvanced(cell, type);
}

void TileMap::OnCombinationFired(Pos2D center, Pos2D other, HyperAdvanced kind) {
    host->ExecuteHyperAdvanced(center, other, kind);
}

void TileMap::OnTurnCounted() {
    // A time level does not report turns as its limit, but gravity is announced in both kinds.
    if (!referee.IsTimeLevel())
        (*goalActionsChanged)(LevelGoalType::Turns, GetTurnsRemaining());
    (*gravDirChanged)(board.gravDir);
}

// The limit and the end.

void TileMap::Update() {
    referee.Update();
    if (referee.IsDueToEnd())
        GameEnded();
}

void TileMap::PauseTime(float seconds) {
    // Does nothing in a level limited by turns.
    if (referee.IsTimeLevel())
        referee.clock.Pause(seconds);
}

void TileMap::AnimationCompleted() {
    // The player may report an empty queue while no level is loaded.
    if (HasLevel())
        referee.AnimationCompleted();
}

void TileMap::GameEnded() {
    referee.BeginEnd();
    playTime = static_cast<float>(TimePassed());
    if (referee.DidWinGame()) {
        StartRoutine(BlowRemainingAdvancedAndProgress());
    } else {
        SetLevelPlayed();
        // When the host returns the same level, LoadLevel leaves the board as it is, ready to be
        // continued.
        LoadLevel();
    }
}

Routine TileMap::BlowRemainingAdvancedAndProgress() {
    Rules::BlowAllRemainingAdvancedTiles(board);
    // Points are credited as the records are played, so the result must wait until the queue is
    // done or it would miss the score of these last blasts.
    while (player.IsAnimating())
        co_yield NextFrame{};
    co_yield Seconds{kWinPauseSeconds};
    SetLevelPlayed();
}

LevelResult TileMap::GetGameState() const {
    // Although const, this also stores the time and turns of the result, so a call refreshes both
    // fields.
    LevelResult result = referee.GetGameState();
    playTime = result.Time;
    playTurnsUsed = result.TurnsUsed;
    return result;
}

} // namespace Tumbo
