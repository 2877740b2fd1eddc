#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "meta/chests/ChestRewardEntry.h"
#include "shared/PanelSetups.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

/// The list of what an opened chest held, a row to collect for each reward. The backend has granted them already:
/// collecting only clears the row. The canvas owns it.
class UI_RewardChestRewardList : public UI_PanelBase, public RewardRows {
public:
    using PanelSetup = ChestRewardListSetup;

    void SetupPanel(const SetupPtr& setup) override;
    void OnHideComplete() override;
    void CloseClick();

    Template RewardEntryTemplate;
    Ref<Object> entryParent;

private:
    std::shared_ptr<PanelSetup> _ps;
};

void BuildRewardChestRewardList(Object& root);

} // namespace Tumbo
