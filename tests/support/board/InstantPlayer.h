#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/RecordPlayer.h"

namespace Tumbo::Testing {

/// Stands in for the view of a TileMap: credits points and goals at once, and reports the queue as played.
class InstantPlayer final : public RecordPlayer {
public:
    /// While set, a queue that was started keeps "playing" until `Finish`.
    bool holdsQueue = false;
    void Finish();

    bool hasResources = true;
    bool isTutorialFading = false;
    std::vector<TutorialOverlayDefenition> overlays;

    std::vector<TileAnimatorData> played;
    /// The number in each tutorial bubble at the moment that it showed.
    std::vector<int> shownAmounts;
    std::array<std::optional<Vec2>, kIndicatorCount> indicators;
    bool isTutorialOpen = false;
    int refreshCount = 0;

    void Enqueue(TileAnimatorData record) override { queue.push_back(std::move(record)); }
    void ExecuteQueue(GravityDirection) override;
    bool IsAnimating() const override { return isAnimating; }
    void StopHinting() override {}

    bool HasResources() const override { return hasResources; }
    void Initialize() override {}
    void RefreshAllTiles(bool) override { ++refreshCount; }

    void CreateIndicators() override {}
    void ShowIndicator(int index, Vec2 worldPosition, float) override { indicators.at(index) = worldPosition; }
    void HideIndicator(int index) override { indicators.at(index).reset(); }

    const TutorialOverlayDefenition* FindTutorialOverlay(TutorialOverlayType type) const override;
    void ShowTutorial(TutorialData tutorial) override { Enqueue(std::move(tutorial)); }
    bool IsShowingTutorial() const override { return isTutorialFading; }
    void HideOpenTutorial() override { isTutorialOpen = false; }

private:
    std::vector<TileAnimatorData> queue;
    bool isAnimating = false;
};

} // namespace Tumbo::Testing
