#pragma once

#include "game/powerups/PowerupButton.h"

namespace Tumbo {

/// The bar below the board, with the power-ups and the way to the settings. The game scene owns it. It ignores taps
/// while a lesson is on show.
class InGame_BottomBar : public Component {
public:
    static void BuildTemplate(Object& root);

    /// Starts it, or cancels it if it is in use, or opens its offers if the player has none.
    void ClickedPowerup(PowerupType type);
    void ClickedPowerupInfo();
    void ClickedSettings();
    // For development builds.
    void ClickedWin();
    void ClickedLose();

    /// Gives every button its normal look, its count and its name.
    void PowerupsCancelled();

    /// In the order of `kPowerupOrder`.
    std::array<Ref<PowerupButton>, kPowerupOrder.size()> powerupBtns;
    Sprite activeImage, inactiveImage, lockedImage;

private:
    void OnEnable() override;
    void OnStart() override { PowerupsCancelled(); }
    void OnDisable() override;

    void SetLook(std::size_t slot, const Sprite& look);
};

} // namespace Tumbo
