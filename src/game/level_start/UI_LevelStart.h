#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "game/level_end/PanelBanner.h"
#include "shared/PanelSetups.h"
#include "state/content/ContentFwd.h"

#include <array>

namespace Tumbo {

class BoosterUI;
class GoalUI;
class Label;

/// The window before a level: its name, stars and goal, the boosters to take along, and Play. The canvas owns it.
class UI_LevelStart : public UI_PanelBase {
public:
    using LevelStartPanelSetup = Tumbo::LevelStartPanelSetup;

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowStarted() override;
    void OnShowComplete() override;

    void ButtonPlayClicked();
    void ButtonCloseClick();
    void ButtonBoosterInfoClicked();
    void ButtonInviteFriendsClicked() {}

    Ref<Object> Star1, Star2, Star3;
    Ref<Label> LevelTitle;
    Ref<GoalUI> GoalArea;
    /// The decorations of a golden level, and of any other.
    Ref<Object> GoldObject, NormalSeperators;
    Ref<Object> BoosterInfo;
    /// They work by themselves.
    std::array<Ref<BoosterUI>, 3> boosters;

private:
    void OnDisable() override { banner.Remove(); }

    void SetupPanelState();
    void SetStars();
    void SetActive();

    LevelPtr _level;
    PanelBanner banner;
};

void BuildLevelStart(Object& root);

} // namespace Tumbo
