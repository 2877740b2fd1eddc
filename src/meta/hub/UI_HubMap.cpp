/*
 * Lays out the hub's path of level buttons and counts its golden levels. SetupPanel fills the
 * shared list of buttons in path order, which HubSceneManager later searches for the button to
 * animate. It also keeps the hub for OnShowStarted, which records that hub's level count.
 */
#include "meta/hub/UI_HubMap.h"

#include "engine/ui/Label.h"
#include "meta/hub/HubButton.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "state/content/Area.h"
#include "state/content/Level.h"

namespace Tumbo {

void UI_HubMap::SetupPanel(const SetupPtr& setup) {
    // Emptied before the setup is checked, so a setup without a hub leaves no buttons of an
    // earlier map in the shared list.
    buttons->clear();
    const auto own = std::dynamic_pointer_cast<HubPanelSetup>(setup);
    if (!own || !own->Hub)
        return;
    hub = own->Hub;
    levels = LevelManager::CompletedLevelsForCurrentHub();
    title->SetText(hub->HubName);

    // With three levels completed, indices 0 to 2 have a level to show, 3 is next and 4 onwards
    // are locked. Stars are read only below this index, which keeps the lookup inside the list.
    const int next = static_cast<int>(levels.size());
    for (int i = 0; i < hub->TotalLevelCount; ++i) {
        HubButton& button = ButtonTemplate(*hub, i);
        const bool golden = std::ranges::count(hub->GoldlevelIndicies, i) > 0;
        button.SetButton(i > next, LevelCompleted(i), golden, i,
                         i < next ? levels[static_cast<std::size_t>(i)]->Stars : 0);
        buttons->emplace_back(button);
    }
}

bool UI_HubMap::LevelCompleted(int index) const {
    return index >= 0 && index < std::ssize(levels) && levels[static_cast<std::size_t>(index)]->Complete();
}

void UI_HubMap::OnShowStarted() {
    if (!hub)
        return;
    // The value is a copy, so the changed counts have to be set back as a whole. Entries of other
    // hubs are kept.
    auto counts = GameData::LevelsCountForHub->Value();
    counts[hub->HubIdentifierString] = hub->TotalLevelCount;
    GameData::LevelsCountForHub->SetValue(counts);
}

void UI_HubMapRewardButton::OnShowStarted() {
    hub = LevelManager::CurrentHub();
    levels = LevelManager::CompletedLevelsForCurrentHub();
    // Counts only levels with a place on the path, and never reads past the list: with ten places,
    // twelve completed levels count as ten and seven as seven.
    const auto onPath = std::clamp<std::ptrdiff_t>(hub->TotalLevelCount, 0, std::ssize(levels));
    const auto count = std::count_if(levels.begin(), levels.begin() + onPath,
                                     [](const LevelPtr& level) { return level->IsGolden && level->Complete(); });
    RewardCountText->SetText(fmt::format("{}/{}", count, hub->GoldlevelIndicies.size()));
}

} // namespace Tumbo
