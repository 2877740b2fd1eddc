#pragma once

#include "board/records/TileAnimatorData.h"

namespace Tumbo {

/// Where the rules put the records of a move. This is all that they know of the view (see RecordPlayer).
class AnimationQueue {
public:
    virtual ~AnimationQueue() = default;

    /// Appends; nothing plays until ExecuteQueue.
    virtual void Enqueue(TileAnimatorData record) = 0;
    /// Plays the queue, whose falls were computed under `gravDir`.
    virtual void ExecuteQueue(GravityDirection gravDir) = 0;
    /// From ExecuteQueue until the queue has run empty.
    virtual bool IsAnimating() const = 0;
    virtual void StopHinting() = 0;

    void SwapMove(TileSwapMove move) { Enqueue(SwapData{move}); }
    void ReactionMove(std::vector<TileAnimationSequence> sequences) { Enqueue(ReactionData{std::move(sequences)}); }
    void ReactionMove(Pos2D startPos, TileAnimation record) {
        ReactionMove({TileAnimationSequence::Of(startPos, {std::move(record)})});
    }
    void GravityMove(std::vector<std::vector<TileGravityMove>> passes) { Enqueue(GravityData{std::move(passes)}); }
    void HintMove(std::vector<Pos2D> hintLocations) { Enqueue(HintData{std::move(hintLocations)}); }
    void GravityChange(GravityDirection direction) { Enqueue(GravityChangeData{direction}); }
    void PowerupMove(const TileAnimationPowerup& powerup) { ReactionMove(powerup.position.at(0), powerup); }
    void BoosterMove(const TileAnimationBooster& booster) { ReactionMove(booster.position.at(0), booster); }
};

} // namespace Tumbo
