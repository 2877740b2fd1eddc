#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "meta/chests/ChestButton.h"
#include "meta/chests/UI_RewardChestRewardList.h"

namespace Tumbo {

class Animator;

/// The overlay in which a bought chest shakes and springs open, before its rewards are listed. The canvas owns it.
class UI_RewardChestAnimation : public UI_PanelBase {
public:
    void SetupPanel(const SetupPtr& setup) override;
    void OnShowComplete() override;
    /// Closes the overlay and lists the chest's rewards.
    void ShowContent();
    void BackgroundClicked() {}

    /// The chest in each look, by its animator, which has the trigger "Open".
    std::vector<ChestButton::ChestGraphicTemplate> Chests;

protected:
    void OnDisable() override;

private:
    Routine Opening();

    Ref<Animator> _selectedChest;
    std::shared_ptr<UI_RewardChestRewardList::PanelSetup> _ps;
    bool _movedOn = false;
};

/// Hands the opening over to the reward list when the chest's animator leaves the state that carries it.
struct ChestMoveOn {
    static void OnStateExit();
};

void BuildRewardChestAnimation(Object& root);

} // namespace Tumbo
