/*
 * Draws the rewards column of the level editor and carries its values to and from the board's
 * level reward. Draw keeps what is typed as text and parses the numbers from it again on every
 * pass. Refresh copies the level's reward into the fields, and Add stores the fields as a new
 * reward, but only while neither choice has a fault.
 */
#include "board/TileMap.h"
#include "engine/core/Text.h"
#include "tools/editor/EditorTabs.h"

namespace Tumbo {
namespace {

// A toggle is 40 wide and the next starts 45 further on, so the third stands 90 to the right of
// the first.
constexpr float kToggleWidth = 40.f, kToggleStep = 45.f;

void DrawTitle(EditorRows& rows, std::string_view title) {
    rows.DrawBox(fmt::format("<color=#FF00FF>{}:</color>", title));
}

void DrawComplaint(EditorRows& rows, std::string_view complaint) {
    rows.DrawBox(fmt::format("<color=#FF0000>{}</color>", complaint));
}

/// A text that is not a whole number counts as 0.
int DrawAmount(EditorRows& rows, const std::string& name, std::string& text) {
    text = rows.gui->TextField(rows.DrawGUIElement(), name, text);
    const auto amount = ParseInt(text);
    if (!amount)
        DrawComplaint(rows, "Not a Number.");
    return amount.value_or(0);
}

} // namespace

void RewardsTab::Choice::Draw(EditorRows& rows) {
    DrawTitle(rows, title);
    Rect toggle = rows.DrawGUIElement();
    toggle.width = kToggleWidth;
    for (std::size_t i = 0; i < names.size(); ++i, toggle.x += kToggleStep)
        toggles[i] = rows.gui->Toggle(toggle, names[i], toggles[i], textures[i]);
    amount = DrawAmount(rows, title, text);
    if (const char* fault = Fault())
        DrawComplaint(rows, fault);
}

// One tick with an amount of 0 passes, as does no tick with 0; no tick with an amount of 3 gives
// "No selection."
const char* RewardsTab::Choice::Fault() const {
    const auto ticked = std::ranges::count(toggles, true);
    return ticked > 1 ? "Select only one." : ticked == 0 && amount > 0 ? "No selection." : nullptr;
}

// With no tick, find stops at the end, which is no index into names, so the result is empty.
std::string RewardsTab::Choice::TickedName() const {
    const auto index = static_cast<std::size_t>(std::ranges::find(toggles, true) - toggles.begin());
    return index < names.size() ? names[index] : "";
}

void RewardsTab::Choice::Show(const std::string& name, int number) {
    std::ranges::transform(names, toggles.begin(), [&](const char* own) { return own == name; });
    text = std::to_string(number);
    amount = number;
}

void RewardsTab::Draw(EditorRows& rows) {
    DrawTitle(rows, "Diamonds");
    diamondAmount = DrawAmount(rows, "Diamonds", diamondsTxt);
    powerup.Draw(rows);
    booster.Draw(rows);
    DrawTitle(rows, "Tea Table Item");
    teaItemId = rows.gui->TextField(rows.DrawGUIElement(), "TeaItem", teaItemId);
    if (rows.DrawButton("Refresh"))
        Refresh();
    if (rows.DrawButton("Add"))
        Add();
}

// With no reward on the level the fields stay as they are. diamondAmount follows on the next pass,
// when Draw parses the new text.
void RewardsTab::Refresh() {
    if (const std::optional<Reward>& reward = *TileMap::levelReward) {
        booster.Show(reward->boosterType, reward->boosterNumber);
        powerup.Show(reward->powerupType, reward->powerupNumber);
        diamondsTxt = std::to_string(reward->diamonds);
        teaItemId = reward->teaItemID;
    }
}

void RewardsTab::Add() const {
    if (powerup.Fault() || booster.Fault())
        return Log::Error("Cant save rewards. Please check your screen for further details.");
    TileMap::levelReward =
        Reward{booster.TickedName(), booster.amount, powerup.TickedName(), powerup.amount, diamondAmount, teaItemId};
}

} // namespace Tumbo
