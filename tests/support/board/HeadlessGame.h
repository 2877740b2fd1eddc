#pragma once

#include <cstdint>

#include "board/rules/Board.h"

namespace Tumbo::Testing {

/// A swipe from one cell to its neighbour, or a double tap when the two are the same.
struct Move {
    Pos2D from;
    Pos2D to;

    bool IsTap() const { return from == to; }
    friend bool operator==(const Move&, const Move&) = default;
};

/// The rules without an engine: a board with a generator of its own, whose records are credited at once. It touches
/// nothing global, so many can run side by side on threads.
class HeadlessGame final : AnimationQueue, BoardObserver {
public:
    /// Loads the level as the game does, and plays on that very record.
    explicit HeadlessGame(std::shared_ptr<LevelData> level, std::uint64_t seed = 1);
    /// Takes up a position. `state.level` must be a clone if the original is to stay as it is.
    HeadlessGame(BoardState state, std::uint64_t seed);
    HeadlessGame(const HeadlessGame&) = delete;

    void Play(Move move);
    /// Credits whatever was computed by calling single rules on `board`.
    void PlayPending();

    bool IsWon() const;
    /// Not even shuffling found a move.
    bool IsStuck() const { return isStuck; }

    RandomGenerator random;
    Board board;
    long long score = 0;
    /// Everything queued since the last move began.
    std::vector<TileAnimatorData> records;
    /// The advanced elements fired since then, in order.
    std::vector<ElementToTrigger> fired;

private:
    void Enqueue(TileAnimatorData record) override { records.push_back(std::move(record)); }
    void ExecuteQueue(GravityDirection) override;
    bool IsAnimating() const override { return false; }
    void StopHinting() override {}

    void OnAdvancedFired(Pos2D cell, ElementType type) override { fired.push_back({type, cell, false}); }
    void OnNoMovePossible() override { isStuck = true; }

    std::size_t credited = 0;
    bool isStuck = false;
};

} // namespace Tumbo::Testing
