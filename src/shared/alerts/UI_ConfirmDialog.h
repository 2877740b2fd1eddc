#pragma once

#include "board/model/BoardEnums.h"
#include "engine/graphics/Texture.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

#include <array>

namespace Tumbo {

class Image;
class Label;

/// The question before any gems are spent. On a yes it makes the purchase and opens what follows it. The canvas owns
/// it.
class UI_ConfirmDialog : public UI_PanelBase {
public:
    enum class PurchaseType { Lives, InfiniteLife, Booster, Powerup, Chest, SkipLevel, ExtraMoves, FillLives };

    struct PanelSetup : PanelSetupBase {
        using PurchaseType = UI_ConfirmDialog::PurchaseType;

        PanelSetup() = default;
        PanelSetup(PurchaseType type, int amount, int cost) : PurchaseAmount(amount), PurchaseCost(cost), Type(type) {}

        Tumbo::BoosterType BoosterType{};
        ChestPtr Chest;
        /// The level skip panel that asked.
        Ref<UI_PanelBase> Level;
        Tumbo::PowerupType PowerupType{};
        /// Days, for unlimited lives.
        int PurchaseAmount = 0;
        int PurchaseCost = 0;
        PurchaseType Type{};
        /// The booster's or power-up's picture, for the summary.
        Sprite Graphic;
    };

    /// What one purchase of extra moves adds, on a move level and on a timed one.
    static constexpr int kExtraMoves = 5, kExtraSeconds = 30;

    /// Opens the dialog, stacking the current panel. Testing the balance first is up to the caller.
    static void Ask(PanelSetup setup);
    static std::string GetLocalizedBooster2(BoosterType type);
    static std::string GetLocalizedPowerup(PowerupType type);
    /// The entry of `graphicOptions` that goes with a price.
    static int GraphicIndexFor(int cost);

    void SetupPanel(const SetupPtr& setup) override;
    void ButtonCloseClicked() { ButtonCancelClicked(); }
    void ButtonCancelClicked();
    void ButtonAcceptClicked();

    Ref<Label> ValueText;
    /// From the smallest price to the largest.
    std::array<Sprite, 5> graphicOptions;
    Ref<Image> graphic;

private:
    std::shared_ptr<PanelSetup> _ps;
};

} // namespace Tumbo
