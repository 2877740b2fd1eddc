#pragma once

#include "board/level/Reward.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

#include <optional>

namespace Tumbo {

/// A sponsor's thanks for playing its level. The canvas owns it.
class UI_SponsorThanks : public UI_PanelBase {
public:
    struct SponsorThanksPanelSetup : PanelSetupBase {
        SponsorPtr ThankingSponsor;
        std::optional<Reward> thisLvlReward;
    };
};

} // namespace Tumbo
