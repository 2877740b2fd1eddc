#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "board/level/LevelData.h"
#include "board/records/AnimationQueue.h"
#include "board/records/RecordBuilder.h"
#include "engine/core/Random.h"

namespace Tumbo {

/// Told what the rules do, at the moment that they compute it. Whoever only wants the outcome ignores it all.
class BoardObserver {
public:
    virtual ~BoardObserver() = default;

    virtual void OnSwapAttempted(Pos2D /*from*/, Pos2D /*to*/) {}
    virtual void OnSwapAccepted() {}
    virtual void OnTilesSwapped(Pos2D /*from*/, Pos2D /*to*/) {}
    virtual void OnAdvancedFired(Pos2D /*cell*/, ElementType /*type*/) {}
    virtual void OnCombinationFired(Pos2D /*center*/, Pos2D /*other*/, HyperAdvanced /*kind*/) {}
    /// The turn count and the direction of gravity have been brought up to date.
    virtual void OnTurnCounted() {}
    /// Not even shuffling found a move.
    virtual void OnNoMovePossible() {}
    /// The last chance to queue something before the turn is played.
    virtual void OnTurnClosing() {}
};

/// What lasts from one move to the next. To try a move out, copy this and give the copy a level of its own.
struct BoardState {
    std::shared_ptr<LevelData> level; ///< changed in place as it is played

    GravityDirection gravDir = GravityDirection::Down;
    int turnsUsed = 0;
    int turnsGravityChange = 0; ///< the place in the level's gravity schedule
    bool gameEnded = false;     ///< the end of the level has begun: turns no longer count

    std::deque<int> randomBasicElementQueue; ///< the bag that refills draw their colours from
    int dontSpawnBasicElement = kNoColor;    ///< a vacuum keeps this colour away...
    int dontSpawnBasicElementforTurns = -1;  ///< ...while this is above 0

    std::deque<TileElement> queuedQuestElement; ///< collected quest tiles waiting to come back
    int randomWaitBeforeSpawnQuest = 0;         ///< in spawns

    int GetTurnsRemaining() const { return level->goalActs.front() - turnsUsed; }
};

/// An advanced element that a blast has hit and that has yet to fire.
struct ElementToTrigger {
    ElementType elementType;
    Pos2D position;
    bool isHyperAdvanced; ///< fires before the others
};

/// Everything that the rules work on. It has no rules of its own: those are the free functions of the files
/// beside this one. TileMap owns the one that the player sees; it needs no scene, so tests and bots make their own.
struct Board : BoardState {
    Board(BoardState state, RandomGenerator& generator, AnimationQueue& queue, BoardObserver& listener)
        : BoardState(std::move(state)), random(generator), animator(queue), observer(listener) {}

    RandomGenerator& random;
    AnimationQueue& animator;
    BoardObserver& observer;

    /// The move being computed.
    bool blockInteractions = false;
    int scoreMultiplier = 1; ///< grows with each fall of a cascade
    Pos2D swappedFrom;
    Pos2D swappedTo;
    bool doRemoveSwapBlocker = false; ///< from a swap until the first fall
    std::vector<ElementToTrigger> triggerAfter;
    std::vector<TileAnimationSequence> tasList; ///< not handed to the animator yet

    TileGrid& Tiles() { return level->tileMap; }
    const TileGrid& Tiles() const { return level->tileMap; }
    const QuestObjective& Quest() const { return *level->questObjective; }
    RecordBuilder Records() const { return {level->tileMap, level->jellyMap}; }

    /// Hands the pending sequences to the animator as one item, even when there are none.
    void FlushReactions() { animator.ReactionMove(std::exchange(tasList, {})); }

    int RandomIndex(std::size_t count) { return random.Range(0, static_cast<int>(count)); }
    template <typename List>
    void Shuffle(List& list) {
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            std::swap(list[i], list[i + RandomIndex(list.size() - i)]);
    }
    /// One of the level's colours. The level editor can switch them all off.
    int RandomColor() { return level->colors.empty() ? 0 : random.Pick(level->colors); }
};

} // namespace Tumbo
