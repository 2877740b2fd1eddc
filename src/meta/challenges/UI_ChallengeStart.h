#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/Level.h"

namespace Tumbo {

/// The window before a level of a challenge pack. The canvas owns it.
class UI_ChallengeStart : public UI_PanelBase {
public:
    /// The level manager's `CurrentChallengePack` is always one of these.
    struct PanelSetup : PanelSetupBase, ChallengeProgress {};
};

} // namespace Tumbo
