/*
 * Plays a TileMap's queued records without showing anything. Starting the queue marks it as
 * animating and, unless the test holds it, finishes it in the same call, which credits the records
 * in order and then tells the TileMap.
 */
#include "support/board/InstantPlayer.h"

#include <algorithm>
#include <limits>

#include "board/TileMap.h"
#include "support/board/Records.h"

namespace Tumbo::Testing {

void InstantPlayer::ExecuteQueue(GravityDirection) {
    isAnimating = true;
    if (!holdsQueue)
        Finish();
}

void InstantPlayer::Finish() {
    // Emptied before the loop, so records queued meanwhile wait for the next run.
    for (TileAnimatorData& record : std::exchange(queue, {})) {
        if (const long long points = Credit(record, *QuestObjective::GetCurrentQuest()); points > 0)
            TileMap::AddScore(static_cast<int>(std::min<long long>(points, std::numeric_limits<int>::max())));
        if (const auto* change = std::get_if<GravityChangeData>(&record))
            (*TileMap::gravDirChanged)(change->gravDir);
        if (const auto* tutorial = std::get_if<TutorialData>(&record)) {
            isTutorialOpen = true;
            // Read here, after the earlier records were credited and before the later ones.
            shownAmounts.push_back(tutorial->amount.Current());
        }
        played.push_back(std::move(record));
    }
    // Cleared first, so that the TileMap finds the player idle when it is told.
    isAnimating = false;
    TileMap::Instance()->AnimationCompleted();
}

const TutorialOverlayDefenition* InstantPlayer::FindTutorialOverlay(TutorialOverlayType type) const {
    const auto found = std::ranges::find(overlays, type, &TutorialOverlayDefenition::overlayType);
    return found == overlays.end() ? nullptr : &*found;
}

} // namespace Tumbo::Testing
