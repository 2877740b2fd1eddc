#pragma once

#include "board/play/TutorialOverlay.h"
#include "board/records/AnimationQueue.h"
#include "engine/core/Math.h"

namespace Tumbo {

/// What the board needs of its view: the queue that plays its records, and the few things that it shows directly.
/// The game's player is TileAnimator; tests have one that plays everything at once.
///
/// In return a player credits what it plays (`TileMap::AddScore`, `TileAnimationSolveQuest::CountTowards`,
/// `QuestObjective::SpawnedTile`) and calls `TileMap::AnimationCompleted` each time its queue has run empty.
class RecordPlayer : public AnimationQueue {
public:
    /// Two selection markers, then two swap markers.
    static constexpr int kIndicatorCount = 4;

    /// Without its pictures and templates the board loads no level.
    virtual bool HasResources() const = 0;
    /// The level is on the board: make the views of its cells. Only the first call counts.
    virtual void Initialize() = 0;
    /// Rebuilds every cell's view from the board.
    virtual void RefreshAllTiles(bool logNotCorrectTiles) = 0;

    /// Makes the markers of picked cells, all hidden.
    virtual void CreateIndicators() = 0;
    virtual void ShowIndicator(int index, Vec2 worldPosition, float z) = 0;
    virtual void HideIndicator(int index) = 0;

    /// Null when no overlay of that type is defined.
    virtual const TutorialOverlayDefenition* FindTutorialOverlay(TutorialOverlayType type) const = 0;
    /// Queues the overlay, unless the player has seen it.
    virtual void ShowTutorial(TutorialData tutorial) = 0;
    /// While the overlay fades in or out.
    virtual bool IsShowingTutorial() const = 0;
    /// Hides the overlay if it is open, without resuming the queue.
    virtual void HideOpenTutorial() = 0;
};

} // namespace Tumbo
