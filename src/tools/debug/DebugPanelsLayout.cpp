/*
 * Builds the widgets for the debug panels and stores references to them in the panel components.
 * Each builder adds the component to its root first, because the button actions capture it and the
 * widgets are assigned to its fields. The panels' own methods use those fields without checking
 * them, so a builder must have filled them before its panel is shown. Clicks go straight to the
 * panel's methods.
 */
#include "game/goals/GoalUI.h"
#include "theme/Theme.h"
#include "tools/debug/DebugPanels.h"

// Only developers see these, so their captions are not in the text table.

namespace Tumbo {

using namespace Theme;

namespace {

// Serves both level lists. The picker is the panel's own member, taken by reference, so the
// widgets land where the panel will look for them. SetStarsAndScore lights the stars in the order
// in which they are stored here.
void AddPicker(Object& body, const std::string& name, UI_DebugEditor::Picker& picker, Action start) {
    Object& section = AddColumn(body, name, {.spacing = 8, .fit = true}).Sized(kContentWidth, 0);
    picker.levelsDropdownList = AddChoice(section, "Levels");
    picker.goalUi = AddGoalBox(section, "Goals", false);
    Object& result = AddStrip(section, "Result", 80, 10);
    // The picker's array has room for exactly three stars, so the rating must supply an array of
    // the same size.
    picker.stars = AddStarRating(result, "Stars", 56)->stars;
    picker.score = AddValue(result, "Score").Sized(150, 56);
    AddTextButton(result, "Start", Plain("Start"), std::move(start), {.size = kSmallButton});
}

// The name serves twice: "Gem" names the button "Gem" and the label beside it "GemCount". Only the
// label is returned, as the panel has to update nothing else.
Ref<Label> AddCount(Object& strip, const std::string& name, std::string_view icon, Action onClick) {
    AddPictureButton(strip, name, icon, std::move(onClick)).Sized(60, 60);
    return AddValue(strip, name + "Count").Sized(100, 56);
}

} // namespace

void BuildDebugEditor(Object& root) {
    // The actions below hold this reference, so the component must not be replaced while its
    // buttons exist.
    auto& panel = root.Add<UI_DebugEditor>();
    const Window window = AddWindow(panel, {.title = Plain("Debug"),
                                            .onClose = [&panel] { panel.ButtonCloseClick(); },
                                            .ribbon = Hue::Purple,
                                            .spacing = 10});

    Object& counts = AddStrip(window.body, "Counts", 64, 8);
    panel.GemCount = AddCount(counts, "Gem", "icons/gem", [&panel] { panel.ButtonGem(); });
    panel.HeartCount = AddCount(counts, "Heart", "icons/heart", [&panel] { panel.ButtonHeart(); });
    panel.VPCount = AddCount(counts, "VP", "icons/voucher", [&panel] { panel.ButtonVP(); });

    // The two calls differ only in picker and start action; crossing them would start a level
    // other than the one displayed.
    AddPicker(window.body, "Normal", panel.normal, [&panel] { panel.ButtonStartNormalLevel(); });
    AddPicker(window.body, "Golden", panel.golden, [&panel] { panel.ButtonStartGoldenLevel(); });

    Object& resets = AddStrip(window.body, "Resets", 80, 16);
    const ButtonLook look{Hue::Red, {250, 76}};
    AddTextButton(
        resets, "ClearPP", Plain("Clear preferences"), [&panel] { panel.ButtonClearPP(); }, look);
    AddTextButton(
        resets, "PullDatabase", Plain("Pull database"), [&panel] { panel.ButtonPullDatabase(); }, look);
    panel.VersionText = AddValue(window.body, "Version", {}, kSmall);
}

void BuildDebugPopup(Object& root) {
    auto& panel = root.Add<UI_DebugPopup>();
    const Window window = AddWindow(panel, {.title = Plain("New value"), .ribbon = Hue::Purple});
    panel.Title = AddValue(window.body, "Container", {}, kHeading);
    panel.OldValue = AddValue(window.body, "OldValue");
    // Left empty here: SetupPanel puts in the counter's value and limits the characters to digits
    // and the minus sign.
    panel.NewValue = AddField(window.body, "NewValue");

    Object& choices = AddStrip(window.body, "Choices", 100);
    AddTextButton(choices, "Cancel", Plain("Cancel"), [&panel] { panel.ButtonCancelChange(); },
                  {Hue::Red, kMediumButton});
    AddTextButton(choices, "Accept", Plain("Accept"), [&panel] { panel.ButtonAcceptChange(); },
                  {.size = kMediumButton});
}

DebugIngameButtons& AddDebugIngameButtons(Object& canvas) {
    Object& strip = AddStrip(canvas, "DebugButtons", 80).Docked(Anchor::kTop).At(0, -20);
    // Both handlers are static and reach the board through its instance, so they capture nothing.
    AddTextButton(strip, "Win", Plain("Win"), DebugIngameButtons::OnWinClick, {.size = kSmallButton});
    AddTextButton(strip, "Lose", Plain("Lose"), DebugIngameButtons::OnLooseClick, {Hue::Red, kSmallButton});
    // Added to the strip and not to the canvas, since the component may destroy the object it sits
    // on. The caller gets the reference in order to set its debug flag.
    return strip.Add<DebugIngameButtons>();
}

} // namespace Tumbo
