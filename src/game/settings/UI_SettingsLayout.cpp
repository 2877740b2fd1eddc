/*
 * Builds the settings window as an object tree and hands the panel what it works with later: the
 * button descriptions, their order, and two callbacks that add rows and spacers. No row is made
 * while the window is built. One appears when itemTemplate is called, and each call appends to the
 * same list content.
 */
#include "game/settings/UI_Settings.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;
using SettingsButton = UI_Settings::SettingsButton;

constexpr float kListHeight = 850, kRowGap = 6;

/// In the order in which they show.
std::vector<SettingsButton> Rows() {
    using enum UI_Settings::ButtonId;
    const auto face = [](Hue hue) { return Sprite::Load(InHue("ui/button", hue)); };
    // Captions and faces pair up by position: entry 0 of onOff, the "on" text, belongs to the
    // green face and entry 1 to the grey one. Reorder both lists or neither.
    const std::vector<std::string> onOff{"SettingsButtonOn", "SettingsButtonOff"}, open{"SettingsButtonOpen"};
    const std::vector<Sprite> lamp{face(Hue::Green), face(Hue::Grey)}, plain{face(Hue::Blue)};
    return {
        {"Sound", Sound, "SettingsSound", "icons/sound", onOff, lamp},
        {"Music", Music, "SettingsMusic", "icons/music", onOff, lamp},
        {"HowToPlay", HowToPlay, "SettingsHowToPlay", "icons/help", open, plain},
        {"Connect",
         Connect,
         "SettingsConnect",
         "icons/account",
         {UI_Settings::LOGIN_LOCALIZER_ID},
         {face(Hue::Orange)}},
        {"MyAccount", MyAccount, "SettingsMyAccount", "icons/edit", open, plain},
        {"Language", Language, "SettingsLanguage", "icons/language", {"SettingsButtonLanguage"}, plain},
        {"Support", Support, "SettingsSupport", "icons/mail", open, plain},
        {"Rules", Rules, "SettingsRules", "icons/document", open, plain},
        {"PrivacyPolicy", PrivacyPolicy, "SettingsPrivacyPolicy", "icons/shield", open, plain},
        {"Credits", Credits, "SettingsCredits", "icons/star", open, plain},
    };
}

// The title and the button's caption start empty. The returned item keeps the labels, the button
// and its face within reach, so that they can be filled in for the setting.
UI_SettingsItem& AddSettingsItem(Object& list, const SettingsButton& setting) {
    const ListRow row = AddListRow(list, setting.name, {}, setting.icon);
    auto& item = row.box.Add<UI_SettingsItem>();
    item.desc = row.text;
    item.button = AddTextButton(row.end, "Button", {}, {}, {Hue::Blue, kSmallButton});
    item.buttonText = item.button->textLocalizer;
    item.image = FaceOf(*item.button).Get<Image>();
    return item;
}

} // namespace

void BuildSettings(Object& root) {
    auto& panel = root.Add<UI_Settings>();
    const Window window = AddWindow(
        panel, {.title = "SettingsTitle", .onClose = [&panel] { panel.ButtonCloseClick(); }, .ribbon = Hue::Blue});
    Object& page = AddSpace(window.body, "Page", kListHeight);

    const auto list = AddList(page, "List", kListHeight, 0).Stretched();
    panel.scrollViewArea = list;
    panel.buttons = Rows();
    // The order is derived from Rows(), so a new entry there needs no second edit here.
    for (const SettingsButton& row : panel.buttons)
        panel.itemOrder.push_back(row.btnId);
    // The content is captured by value because the local list is gone by the time this runs.
    // Without the written return type the lambda would return a copy of the item.
    panel.itemTemplate = [rows = list->content](const SettingsButton& setting) -> UI_SettingsItem& {
        return AddSettingsItem(*rows, setting);
    };
    panel.spacerTemplate = [rows = list->content] { AddSpace(*rows, "Spacer", kRowGap); };

    // The panel gets the whole block as its quitButton, so switching that on brings up the heading
    // and the button together.
    Object& leaving = AddSpace(page, "Leaving", 190).Docked(Anchor::kBottom).SetActive(false);
    panel.quitButton = leaving;
    AddHeading(leaving, "Heading", "SettingsQuitHeading").Docked(Anchor::kTop);
    AddTextButton(leaving, "Quit", "SettingsQuit", [&panel] { panel.ButtonQuitGameClick(); },
                  {Hue::Red, {410, 112}, "icons/home"})
        .Docked(Anchor::kBottom)
        .At(0, 10);
}

} // namespace Tumbo
