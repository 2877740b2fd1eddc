#pragma once

#include <optional>

#include "board/BoardHost.h"
#include "board/RecordPlayer.h"
#include "board/rules/Board.h"

namespace Tumbo {

/// The script of the first two levels: which overlay shows at which turn, and which cells may be touched meanwhile.
/// Part of TileMap.
class BoardTutorial {
public:
    BoardTutorial(Board& board, RecordPlayer& player, BoardHost& host) : board(board), player(player), host(host) {}

    /// Lifts the last turn's touch limit and queues the level's overlays for this turn.
    void SetTutorials(std::string_view loadIdentifier);
    /// Does nothing unless the overlay's level and turn have come.
    void QueueTutorialOverlay(TutorialOverlayType type);

    bool IsAllowedTutOverlayPosition(Pos2D p) const;

    bool HasPlayedTutorialOverlay(const std::string& level) const;
    void SetHasPlayedOverlayTutorial(const std::string& level);

private:
    struct Lesson;
    void Show(const Lesson& lesson, const TutorialOverlayDefenition& definition);

    Board& board;
    RecordPlayer& player;
    BoardHost& host;
    std::optional<std::vector<Pos2D>> tutOverlayAllowedPositions; ///< None allows every cell.
};

} // namespace Tumbo
