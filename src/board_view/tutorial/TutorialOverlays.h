#pragma once

#include "board/play/TutorialOverlay.h"
#include "framekeep/singletons/Singletons.h"

namespace Tumbo {

/// What each scripted lesson shows, as read from data/tutorials.json. It lasts for the run.
class TutorialOverlays : public SingletonAsset<TutorialOverlays> {
public:
    static std::unique_ptr<TutorialOverlays> LoadAsset();
    /// Null when there is none of that type.
    static const TutorialOverlayDefenition* GetElemByType(TutorialOverlayType type);

    std::vector<TutorialOverlayDefenition> tutorialPopupList;
};

} // namespace Tumbo
