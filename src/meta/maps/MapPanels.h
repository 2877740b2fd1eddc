#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

class Label;
class ScrollableMap;

/// The map of the whole city, with a link to each area. The canvas owns it.
class UI_Worldmap : public UI_PanelBase {
public:
    struct WorldMapPanelSetup : PanelSetupBase {};

    static void BuildTemplate(Object& root);

    void OnShowStarted() override;
    void OnShowComplete() override;
    void OnHideComplete() override;
    void SetupPanel(const SetupPtr& /*setup*/) override {}

    void FillAreaButtons(const AreaList& newAreas);
    void ButtonOpenAreaClicked(const std::string& areaID);
    void ButtonChallengesClicked();
    void ButtonSpinWheelClicked();
    void ButtonDebugEditor();

    Ref<ScrollableMap> Map;
    /// Stands where the tour goes on, and the map opens on it.
    Ref<Object> traveller;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AreaList areas;
};

/// The map of one area, with a link to each hub, its info points and its unopened chests. The canvas owns it.
class UI_AreaMap : public UI_PanelBase {
public:
    struct AreaPanelSetup : PanelSetupBase {
        explicit AreaPanelSetup(AreaPtr area = nullptr) : Area(std::move(area)) {}

        AreaPtr Area;
    };

    static void BuildTemplate(Object& root);
    /// Whether the hub's own map has yet to be shown with as many levels as it has now.
    static bool HasNewLevels(const Hub& hub);

    void OnShowStarted() override;
    void OnHideComplete() override;
    void SetupPanel(const SetupPtr& setup) override;

    void ButtonOpenHubClicked(const std::string& hubID);

    Ref<Label> AreaTitle;
    Ref<ScrollableMap> Map;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using ChestList = std::vector<ChestPtr>;

    void Fill();
    void FillHubButtons(const std::vector<HubPtr>& hubs);
    void FillChests(const ChestList& chests, const ChestList& opened);
    void OnChestOpened(const ChestList& newValue, const ChestList& oldValue);
    void OnAreasModified(const AreaList& value);

    AreaPtr area;
};

/// The banner under the top bar that names an area or a hub.
Ref<Label> AddPlaceTitle(Object& root);

} // namespace Tumbo
