#include "meta/chests/ChestButton.h"

#include "framekeep/panels/CanvasController.h"
#include "meta/chests/UI_RewardChest.h"
#include "theme/Buttons.h"
#include "theme/Clips.h"
#include "theme/Effects.h"

namespace Tumbo {

void ChestButton::Initialize(ChestPtr content) {
    for (const ChestGraphicTemplate& look : Graphic)
        look.ChestButton->SetActive(look.Type == content->Graphic);
    _content = std::move(content);
}

void ChestButton::Click() const {
    const auto setup = std::make_shared<UI_RewardChest::PanelSetup>();
    setup->Chest = _content;
    CanvasController::OpenPanel(Panels::Reward::Chest, setup, {}, true);
}

void ChestButton::BuildTemplate(Object& root) {
    using namespace Theme;
    auto& chest = root.Add<ChestButton>();
    AddGlow(root, "Glow", 140);
    for (const auto& look : EnumMembers(ChestGraphic{})) {
        Object& button = AddPictureButton(root, "Open", "icons/chest", [&chest] { chest.Click(); }).Sized(80, 80);
        Animate(button, Shake("", Clip(3.5F)).Loop());
        chest.Graphic.push_back({look.value, button});
    }
}

} // namespace Tumbo
