/*
 * Shows a chest on the map through one button per look, of which Initialize leaves only the
 * matching one active. A click opens the chest's offer, so Initialize has to come first to supply
 * the chest.
 */
#include "meta/chests/ChestButton.h"

#include "framekeep/panels/CanvasController.h"
#include "meta/chests/UI_RewardChest.h"
#include "theme/Buttons.h"
#include "theme/Clips.h"
#include "theme/Effects.h"

#include <array>

namespace Tumbo {

void ChestButton::Initialize(ChestPtr content) {
    for (const ChestGraphicTemplate& look : Graphic)
        look.ChestButton->SetActive(look.Type == content->Graphic);
    // Moved only after the loop, which still reads the look through content.
    _content = std::move(content);
}

void ChestButton::Click() const {
    const auto setup = std::make_shared<UI_RewardChest::PanelSetup>();
    setup->Chest = _content;
    CanvasController::OpenPanel(Panels::Reward::Chest, setup, {}, true);
}

std::string ChestButton::Picture(ChestGraphic look, bool open) {
    static constexpr std::array<std::string_view, 3> kLooks{"chests/red", "chests/purple", "chests/blue"};
    // The enum's values must follow the order of kLooks: value 1, open, gives
    // "chests/purple_open". A value outside the table falls back to the first look.
    const auto index = static_cast<std::size_t>(look);
    return std::string(index < kLooks.size() ? kLooks[index] : kLooks[0]) + (open ? "_open" : "");
}

void ChestButton::BuildTemplate(Object& root) {
    using namespace Theme;
    auto& chest = root.Add<ChestButton>();
    AddGlow(root, "Glow", 140);
    for (const auto& look : EnumMembers(ChestGraphic{})) {
        Object& button = AddPictureButton(root, "Open", Picture(look.value), [&chest] { chest.Click(); }).Sized(80, 80);
        Animate(button, Shake("", Clip(3.5F)).Loop());
        chest.Graphic.push_back({.Type = look.value, .ChestButton = button});
    }
}

} // namespace Tumbo
