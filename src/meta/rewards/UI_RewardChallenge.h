#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

/// The prize of a challenge pack that has been completed. The canvas owns it.
class UI_RewardChallenge : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        ChallengePackPtr challenge;
    };
};

} // namespace Tumbo
