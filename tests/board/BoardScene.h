/*
 * Puts one TileMap at a time into a running engine for the tests and drives it through the calls
 * that a touch makes. Start gives the level to the host before it spawns the board, and Swipe, Tap
 * and DoubleTap need the board that it leaves in place.
 */
#pragma once

#include "board/TileMap.h"
#include "support/EngineFixture.h"
#include "support/board/FakeBoardHost.h"
#include "support/board/InstantPlayer.h"
#include "support/board/Records.h"
#include "support/board/TextGrid.h"

namespace Tumbo::Testing {

/// A TileMap in a running engine, between a fake host and an instant player.
class BoardScene : public EngineFixture {
protected:
    /// Replaces any board before it, and runs the first frame.
    void Start(std::shared_ptr<LevelData> level) {
        // The reference is empty before a test's first Start, so there is nothing to destroy then.
        if (board)
            board->GetObject().DestroyNow();
        host->level = std::move(level);
        board = Spawn<TileMap>(player, host);
        Step();
    }

    static std::shared_ptr<LevelData> TimeLevel(std::string_view rows, std::vector<int> goalActs) {
        auto level = MakeLevel(rows);
        level->levelGoalType = LevelGoalType::Time;
        level->goalActs = std::move(goalActs);
        return level;
    }

    // Tap passes one cell twice, so its second hold stays on the cell where the touch began.
    void Swipe(Pos2D from, Pos2D to) {
        board->OnInteractionStart(TileMap::TileToWorldPos(from));
        board->OnInteractionHold(TileMap::TileToWorldPos(from));
        board->OnInteractionHold(TileMap::TileToWorldPos(to));
        board->OnInteractionEnd(TileMap::TileToWorldPos(to));
    }
    void Tap(Pos2D cell) { Swipe(cell, cell); }
    void DoubleTap(Pos2D cell) {
        Tap(cell);
        Tap(cell);
    }

    std::string Cells() const { return GridText(board->GetLevelData().tileMap); }

    InstantPlayer player;
    std::shared_ptr<FakeBoardHost> host = std::make_shared<FakeBoardHost>();
    Ref<TileMap> board;
};

} // namespace Tumbo::Testing
