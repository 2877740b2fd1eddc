#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "shared/PanelSetups.h"
#include "state/content/Level.h"

#include <array>

namespace Tumbo {

inline namespace Framekeep {
class TextLocalizer;
}

/// Shows how far a challenge pack has come, and leads to its next level or to its reward. The canvas owns it.
class UI_ChallengeStart : public UI_PanelBase {
public:
    using PanelSetup = ChallengeStartPanelSetup;

    void SetupPanel(const SetupPtr& panelData) override;
    void StartChallenge();
    void CloseButton();

    /// The marks of the first, second and third level.
    std::array<Ref<Object>, 3> levelComplete;
    Ref<TextLocalizer> ButtonText, BodyText;

private:
    ChallengePackPtr _levels;
    int _challengeLevelNumber = 0;
    std::shared_ptr<PanelSetup> _ps;
};

void BuildChallengeStart(Object& root);

} // namespace Tumbo
