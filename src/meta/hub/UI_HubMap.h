#pragma once

#include "engine/core/PerRun.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

class HubButton;
class Label;

/// A hub's path of level buttons: the completed ones, the next, and the locked rest. The canvas owns it.
class UI_HubMap : public UI_PanelBase {
public:
    struct HubPanelSetup : PanelSetupBase {
        explicit HubPanelSetup(HubPtr hub = nullptr) : Hub(std::move(hub)) {}

        HubPtr Hub;
    };

    static void BuildTemplate(Object& root);

    void OnShowStarted() override;
    void SetupPanel(const SetupPtr& setup) override;
    bool LevelCompleted(int index) const;

    /// Of the map last set up, in level order. They are false once their scene has gone.
    static inline PerRun<std::vector<Ref<HubButton>>> buttons;

    /// Adds a button at that place on the hub's path.
    std::function<HubButton&(const Hub& hub, int index)> ButtonTemplate;
    Ref<Label> title;

private:
    HubPtr hub;
    /// The completed ones, in the order of their completion.
    std::vector<LevelPtr> levels;
};

/// Carries the hub's picture. The canvas owns it.
class UI_HubMapBackground : public UI_PanelBase {
public:
    static void BuildTemplate(Object& root);
};

/// Counts the golden levels completed in the current hub. The canvas owns it.
class UI_HubMapRewardButton : public UI_PanelBase {
public:
    static void BuildTemplate(Object& root);

    void OnShowStarted() override;

    Ref<Label> RewardCountText;

private:
    HubPtr hub;
    std::vector<LevelPtr> levels;
};

} // namespace Tumbo
