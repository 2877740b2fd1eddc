#pragma once

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

class Label;
class ParticleSystem;

/// The bar over the tea table, with the way back and the player's voucher points. The canvas owns it.
class UI_TopBarTeaTable : public UI_PanelBase {
public:
    static constexpr const char* LOGIN_LOCALIZER_ID = "SignUpLoginButton";

    struct TopBarPanelSetup : PanelSetupBase {};

    static void BuildTemplate(Object& root);

    void OnShowStarted() override;
    void SetCoinCount(int value, int difference);
    void ForceShowTopbar();
    void ToggleTopbar(bool show);
    void ToggleCoinBounce(bool shouldBounce);
    void ButtonCoinShopClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Animator> hideAnim, coinBounce;
    Ref<Label> CoinCount;
    Ref<ParticleSystem> coinParticles;
};

} // namespace Tumbo
