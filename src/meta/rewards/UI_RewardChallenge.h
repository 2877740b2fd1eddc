#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "meta/chests/ChestRewardEntry.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

/// The prize of a challenge pack that has been completed: a trophy, and nothing to claim. The canvas owns it.
class UI_RewardChallenge : public UI_PanelBase, public RewardRows {
public:
    struct PanelSetup : PanelSetupBase {
        ChallengePackPtr challenge;
    };

    void SetupPanel(const SetupPtr& setup) override;
    void OnHideComplete() override { ClearRewards(); }
    void CloseClick();

    /// No row is made from it: the panel shows its fixed prize.
    Template RewardEntryTemplate;

private:
    std::shared_ptr<PanelSetup> _ps;
};

void BuildRewardChallenge(Object& root);

} // namespace Tumbo
