/*
 * Carries the behaviour of the debug panels and of the in-game win and lose buttons. In the editor
 * panel, a dropdown's index leads through the picker's names to a level, which Pick loads to show
 * its goals, stars and score, and which Start makes current before opening the level start panel.
 * The popup receives a counter and a callback through its setup and gives the typed number back
 * through that callback, without changing the counter itself.
 */
#include "tools/debug/DebugPanels.h"

#include "board/TileMap.h"
#include "board_view/TileResources.h"
#include "engine/core/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framekeep/panels/CanvasController.h"
#include "game/goals/GoalUI.h"
#include "game/level_start/UI_LevelStart.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "state/content/Level.h"

namespace Tumbo {

void UI_DebugEditor::OnShowStarted() {
    // The panel can be shown repeatedly, but a second pass would add every subscription again.
    if (std::exchange(initialized, true))
        return;
    VersionText->SetText(fmt::format("Version: {}", BuildInfo::Version()));
    Follow(*GameData::Gems, *GemCount);
    Follow(*GameData::Lives, *HeartCount);
    Follow(*GameData::VoucherPoints, *VPCount);

    SetDropdownList(normal, LevelManager::Instance()->GetAllNormalLevels());
    SetDropdownList(golden, LevelManager::Instance()->GetAllGoldenLevels());
    normal.levelsDropdownList->onValueChanged.Add(this, &UI_DebugEditor::NormalLevelChanged);
    golden.levelsDropdownList->onValueChanged.Add(this, &UI_DebugEditor::GoldenLevelChanged);
    // Selects the first entry of each list by hand, so that both pickers hold a level before the
    // user touches a dropdown. The lists must be filled by then.
    NormalLevelChanged(0);
    GoldenLevelChanged(0);
    normal.goalUi->NeverDisable = golden.goalUi->NeverDisable = true;
}

void UI_DebugEditor::Follow(Container& container, Label& label) {
    // OnModified reports only later changes, so the present value is written first. The handler
    // keeps a reference to the label, which therefore has to live as long as the subscription.
    label.SetText(std::to_string(container.Value()));
    container.OnModified.Add(this, [&label](int value, int) { label.SetText(std::to_string(value)); });
}

void UI_DebugEditor::SetDropdownList(Picker& picker, const std::vector<LevelPtr>& levels) {
    std::vector<std::string> options;
    picker.names.clear();
    for (const LevelPtr& level : levels) {
        picker.names.push_back(level->LoadIdentifier);
        // Names and options share their index, but the caption counts from 1, as the name has
        // already been added: index 2 reads "3: ".
        options.push_back(fmt::format("{}: {}, ()", picker.names.size(), level->LoadIdentifier));
    }
    picker.levelsDropdownList->SetOptions(std::move(options));
}

void UI_DebugEditor::NormalLevelChanged(int index) {
    // An empty catalogue list still gets the initial call with index 0, for which at() would
    // throw.
    if (!normal.names.empty())
        Pick(normal, LevelManager::Instance()->GetNormalLevel(normal.names.at(static_cast<std::size_t>(index))));
}

void UI_DebugEditor::GoldenLevelChanged(int index) {
    if (!golden.names.empty())
        Pick(golden, LevelManager::Instance()->GetGoldenLevel(golden.names.at(static_cast<std::size_t>(index))));
}

void UI_DebugEditor::Pick(Picker& picker, LevelPtr level) {
    picker.level = std::move(level);
    TileResources::ResetBasicColors();
    const auto data = picker.level ? TileResources::LoadLevel(*picker.level) : nullptr;
    // The old goals are cleared even if there is no level or its data doesn't load; the box then
    // stays empty.
    picker.goalUi->Reset();
    if (data)
        picker.goalUi->Initialize(data, true);
    SetStarsAndScore();
}

void UI_DebugEditor::SetStarsAndScore() {
    // Goes through both pickers whichever one changed. During the first selection the golden one
    // has no level yet and is skipped.
    for (const Picker* picker : {&normal, &golden}) {
        if (!picker->level)
            continue;
        for (int earned = 0; const Ref<Object>& star : picker->stars)
            star->SetActive(picker->level->Stars > earned++);
        picker->score->SetText(std::to_string(picker->level->Score));
    }
}

void UI_DebugEditor::Start(const LevelPtr& level) {
    if (!level)
        return;
    LevelManager::SetCurrentLevel(level);
    CanvasController::OpenPanel(Panels::Menu::LevelStart,
                                std::make_shared<UI_LevelStart::LevelStartPanelSetup>(LevelManager::CurrentLevel()), {},
                                true);
}

void UI_DebugEditor::ButtonClearPP() {
    // This includes the keys through which ChooseLevel tells the board what to open.
    Preferences::DeleteAll();
}

void UI_DebugEditor::ButtonPullDatabase() {
    BackendAdapter::Instance()->DeleteBackendData({Backend::VTResourceID::all});
}

void UI_DebugEditor::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

void UI_DebugPopup::SetupPanel(const SetupPtr& setup) {
    // A setup of another type gives null. The popup then shows no counter, and accepting only
    // closes it.
    ps = std::dynamic_pointer_cast<const PanelSetup>(setup);
    if (ps)
        NewValue->SetText(std::to_string(ps->AffectedContainer.Value()));
    NewValue->allowedCharacters = "-0123456789";
}

void UI_DebugPopup::OnShowStarted() {
    if (!ps)
        return;
    Title->SetText(ClassName(typeid(ps->AffectedContainer)));
    OldValue->SetText(std::to_string(ps->AffectedContainer.Value()));
}

void UI_DebugPopup::ButtonAcceptChange() {
    if (ps && ps->Callout)
        ps->Callout(ParseInt(NewValue->Text()).value_or(0));
    CanvasController::ReturnToPreviousPanel();
}

void UI_DebugPopup::ButtonCancelChange() {
    CanvasController::ReturnToPreviousPanel();
}

void DebugIngameButtons::OnCreate() {
    // The component sits on the strip that holds the buttons, so both go with it while the editor
    // around them stays.
    if (!debug)
        GetObject().Destroy();
}

void DebugIngameButtons::End(bool won) {
    // A level that is already over keeps its result, however often the buttons are clicked.
    if (!TileMap::Instance()->IsGameEnded())
        TileMap::Instance()->GameOver(won);
}

} // namespace Tumbo
