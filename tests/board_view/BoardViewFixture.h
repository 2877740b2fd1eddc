/*
 * Builds a board with its view around a fake host. Start gives the level to a new host and builds
 * the scene; tests then act on the board and call Settle before they look at anything that must be
 * at rest.
 */
#pragma once

#include "board/TileMap.h"
#include "board_view/BoardView.h"
#include "board_view/TileAnimator.h"
#include "framekeep/panels/CanvasController.h"
#include "state/State.h"
#include "support/EngineFixture.h"
#include "support/board/FakeBoardHost.h"
#include "support/board/TextGrid.h"
#include "support/board_view/ViewCheck.h"

namespace Tumbo::Testing {

/// A board with its real view, and no game around it.
class BoardViewFixture : public EngineFixture {
protected:
    BoardViewFixture() {
        CanvasController::RegisterTemplate(CanvasController::BuildTemplate);
        RegisterState();
        RegisterBoardView();
    }

    /// Takes the place of the board before.
    void Start(std::shared_ptr<LevelData> level) {
        // The old scene goes first, or two boards would stand at once.
        if (scene)
            scene->DestroyNow();
        host = std::make_shared<FakeBoardHost>();
        host->level = std::move(level);
        scene = Object::Build("Scene", [this](Object& root) { AddBoard(root, host); });
        Step(2);
    }

    // False when the board still moves at the limit, so callers assert it.
    bool Settle() { return RunUntil(BoardIsStill, 300); }
    static TileAnimator& Player() { return *TileAnimator::Instance(); }

    std::shared_ptr<FakeBoardHost> host;
    Ref<Object> scene;
};

} // namespace Tumbo::Testing
