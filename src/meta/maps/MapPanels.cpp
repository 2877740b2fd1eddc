/*
 * Fills the world map and the area map from the content and the player's progress. Each panel
 * clears its ScrollableMap and places the buttons again when it is shown and whenever the area
 * list changes; the area map also redraws its chests as they are opened. A click on a button makes
 * that area or hub current and then loads its scene, which reads the choice from LevelManager.
 */
#include "meta/maps/MapPanels.h"

#include "engine/ui/Label.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "meta/maps/ScrollableMap.h"
#include "meta/maps/WorldmapSceneManager.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "state/content/Area.h"
#include "state/content/Chest.h"

namespace Tumbo {
namespace {

int CompletedLevels(const Hub& hub) {
    return static_cast<int>(LevelManager::Instance()->GetCompletedLevelsForHub(hub.HubIdentifierString).size());
}

bool IsSeen(const Area& area) {
    return std::ranges::count(GameData::AreasSeen->Value(), area.AreaIdentifierString) > 0;
}

// Compares ids and not pointers, so two objects that stand for the same chest match.
bool Holds(const std::vector<ChestPtr>& chests, const ChestPtr& chest) {
    return std::ranges::count(chests, chest->Id, &Chest::Id) > 0;
}

/// Null when there is none.
template <class Record>
std::shared_ptr<Record> WithId(const std::vector<std::shared_ptr<Record>>& records, std::string Record::*field,
                               const std::string& id) {
    // The field is a parameter so that one search serves both areas and hubs; the first match
    // wins.
    const auto found = std::ranges::find(records, id, field);
    return found == records.end() ? nullptr : *found;
}

} // namespace

// Listens only while enabled. OnDisable has to remove the same handler, or a change of areas would
// call a panel that is off, and enabling it again would add a second one.
void UI_Worldmap::OnEnable() {
    GameData::Areas->OnModified.Add(this, &UI_Worldmap::FillAreaButtons);
}

void UI_Worldmap::OnDisable() {
    GameData::Areas->OnModified.RemoveAll(this);
}

void UI_Worldmap::OnShowStarted() {
    FillAreaButtons(GameData::Areas->Value());
}

void UI_Worldmap::OnShowComplete() {
    for (const auto& panel : {Panels::Menu::BottomBar, Panels::Menu::TopBar, Panels::Menu::CharacterGuard})
        CanvasController::ForceOpenPanel(panel, {}, true);
}

void UI_Worldmap::OnHideComplete() {
    Map->ClearMap();
}

void UI_Worldmap::FillAreaButtons(const AreaList& newAreas) {
    Map->ClearMap();
    // Kept because a button hands back just an id, which ButtonOpenAreaClicked looks up in this
    // list.
    areas = newAreas;
    // Lower than any claim, so the first area always takes the traveller, even when every level is
    // done.
    int bestClaim = -1;
    for (const AreaPtr& area : areas) {
        int total = 0, completed = 0;
        for (const HubPtr& hub : area->Hubs) {
            total += hub->TotalLevelCount;
            completed += CompletedLevels(*hub);
        }
        const Vec2 position = area->WorldmapPosition.GetPosition();
        Map->SetMapButton(total, completed, area->DisplayName, area->AreaIdentifierString, !IsSeen(*area), position,
                          area->LeftTurnedButton, [this](const std::string& id) { ButtonOpenAreaClicked(id); });

        // The first area that is under way, or else the first that has levels left.
        const int claim = completed >= total ? 0 : completed == 0 ? 1 : 2;
        // Strictly greater, so that the earlier of two equal areas keeps the traveller. Areas at
        // 10 of 10, 0 of 10 and 3 of 10 claim 0, 1 and 2, and the traveller ends on the third.
        if (claim > bestClaim) {
            bestClaim = claim;
            traveller->At(position);
        }
    }
}

void UI_Worldmap::ButtonOpenAreaClicked(const std::string& areaID) {
    if (WorldmapSceneManager::FastForwarding())
        return;
    // Set before the load, because the area's scene opens its map with the current area.
    LevelManager::SetCurrentArea(WithId(areas, &Area::AreaIdentifierString, areaID));
    LoadingController::LoadScene(SceneName::AreaScene);
}

void UI_Worldmap::ButtonChallengesClicked() {
    CanvasController::OpenPanel(Panels::Menu::Challenges, {}, true);
}

void UI_Worldmap::ButtonSpinWheelClicked() {
    CanvasController::OpenPanel(Panels::Reward::SpinTheWheel, {}, true);
}

void UI_Worldmap::ButtonDebugEditor() {
    CanvasController::OpenPanel(Panels::Debug::Editor, {}, true);
}

void UI_AreaMap::OnEnable() {
    GameData::Areas->OnModified.Add(this, &UI_AreaMap::OnAreasModified);
    GameData::OpenedChests->OnModified.Add(this, &UI_AreaMap::OnChestOpened);
}

void UI_AreaMap::OnDisable() {
    GameData::Areas->OnModified.RemoveAll(this);
    GameData::OpenedChests->OnModified.RemoveAll(this);
}

void UI_AreaMap::SetupPanel(const SetupPtr& setup) {
    // A setup that is null or of another type leaves the area as it was.
    if (const auto own = std::dynamic_pointer_cast<AreaPanelSetup>(setup))
        area = own->Area;
}

void UI_AreaMap::OnShowStarted() {
    if (!area)
        return;
    Fill();
    // Tested first so that an id is added just once. The list is copied, extended and written back
    // as a whole; from then on the world map shows this area without its mark for something new.
    if (!IsSeen(*area)) {
        auto seen = GameData::AreasSeen->Value();
        seen.push_back(area->AreaIdentifierString);
        GameData::AreasSeen->SetValue(seen);
    }
}

void UI_AreaMap::OnHideComplete() {
    Map->ClearMap();
}

void UI_AreaMap::Fill() {
    // Before the map is cleared, because reading it may raise its event, which places chests too.
    const ChestList opened = GameData::OpenedChests->Value();
    Map->ClearMap();
    FillHubButtons(area->Hubs);
    FillChests(area->Chests, opened);
    // Info points are placed only here, so they return after ClearMap but are not touched when a
    // chest is opened.
    for (const Story& story : area->InfoButtonStories)
        Map->SetInfoPoint(story);
    AreaTitle->SetText(area->DisplayName);
}

void UI_AreaMap::FillHubButtons(const std::vector<HubPtr>& hubs) {
    for (const HubPtr& hub : hubs)
        Map->SetMapButton(hub->TotalLevelCount, CompletedLevels(*hub), hub->HubName, hub->HubIdentifierString,
                          HasNewLevels(*hub), hub->AreamapPosition.GetPosition(), hub->LeftTurnedButton,
                          [this](const std::string& id) { ButtonOpenHubClicked(id); });
}

// Opened chests are left out, so a chest disappears from the map by not being placed again.
void UI_AreaMap::FillChests(const ChestList& chests, const ChestList& opened) {
    for (const ChestPtr& chest : chests)
        if (!Holds(opened, chest))
            Map->SetChest(chest);
}

void UI_AreaMap::OnChestOpened(const ChestList& newValue, const ChestList& oldValue) {
    // Goes on only if some chest in the new list was missing from the old one. From {1, 2} to {1,
    // 2, 3} redraws; the same ids in another order, a shorter list or an empty one does not.
    if (!area || std::ranges::all_of(newValue, [&](const ChestPtr& chest) { return Holds(oldValue, chest); }))
        return;
    // Redraws the chests alone, so the hub buttons keep their state while a chest is being opened.
    Map->ClearChests();
    FillChests(area->Chests, newValue);
}

void UI_AreaMap::OnAreasModified(const AreaList& /*value*/) {
    if (!area)
        return;
    // An area that has left the content stays as it was for the rest of the visit.
    if (const AreaPtr fresh = LevelManager::GetAreaFromIdentifier(area->AreaIdentifierString))
        area = fresh;
    Fill();
}

bool UI_AreaMap::HasNewLevels(const Hub& hub) {
    // A copy, so the iterator and the end it is compared with belong to the same map.
    const auto counts = GameData::LevelsCountForHub->Value();
    const auto seen = counts.find(hub.HubIdentifierString);
    // A hub with no stored count is new. So is any difference: 8 stored against 10 now, but also
    // 10 against 8.
    return seen == counts.end() || seen->second != hub.TotalLevelCount;
}

// Needs an area. The buttons that call this are placed by Fill, which runs only once there is one.
void UI_AreaMap::ButtonOpenHubClicked(const std::string& hubID) {
    LevelManager::SetCurrentHub(WithId(area->Hubs, &Hub::HubIdentifierString, hubID));
    LoadingController::LoadScene(SceneName::HubScene);
}

} // namespace Tumbo
