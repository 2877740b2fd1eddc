#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "state/GameEventManager.h"
#include "state/MechanicType.h"

namespace Tumbo {

/// Celebrates each combination of two special elements. The game scene has one behind its bars.
class UI_HyperReactionOverlay : public UI_PanelBase {
public:
    static constexpr const char* kReactionState = "HyperReactionAnim";

    static void BuildTemplate(Object& root);

    Ref<Animator> anim;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayAnimation(GameEventManager::Sender sender, const GameEventManager::InteractionEvent& e);
};

/// Open for the whole of a level, and mostly invisible. It first shows the pages of the level's new mechanics, and
/// then cheers the combinations. The canvas owns it.
class UI_InGame : public UI_HyperReactionOverlay {
public:
    struct PanelSetup : PanelSetupBase {
        explicit PanelSetup(std::vector<MechanicType> newElementTypes) : NewElementTypes(std::move(newElementTypes)) {}

        std::vector<MechanicType> NewElementTypes;
    };

    static void BuildTemplate(Object& root);

    void SetupPanel(const SetupPtr& setup) override { ps = std::dynamic_pointer_cast<PanelSetup>(setup); }
    void OnShowComplete() override;

private:
    static Routine ShowNewElementWindows(std::vector<MechanicType> types);

    std::shared_ptr<PanelSetup> ps;
};

/// Asks whether the player really wants to leave the level. The canvas owns it.
class UI_IngameQuitConfirm : public UI_PanelBase {
public:
    static void BuildTemplate(Object& root);

    /// Back in the hub, the same level is offered again.
    void ClickedYes();
    void ClickedNo();
    void ClickedClose() { ClickedNo(); }
};

/// Explains the three power-ups, and leads to the offers for each. The canvas owns it.
class UI_PowerupInfo : public UI_PanelBase {
public:
    struct PowerupInfopPanelSetup : PanelSetupBase {
        explicit PowerupInfopPanelSetup(Tumbo::PowerupType type) : PowerupType(type) {}

        Tumbo::PowerupType PowerupType;
    };

    static void BuildTemplate(Object& root);
    // Both stack the current panel.
    static void Open(PowerupType type);
    static void OpenOffers(PowerupType type);

    /// The page is the same whichever power-up it was opened for.
    void SetupPanel(const SetupPtr& /*setup*/) override {}
    void ClickedClose();
    void ClickedPowerup(PowerupType type) { OpenOffers(type); }
};

} // namespace Tumbo
