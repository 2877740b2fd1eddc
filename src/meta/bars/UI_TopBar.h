#pragma once

#include "engine/core/PerRun.h"
#include "engine/io/JsonFwd.h"
#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

class Label;
class ParticleSystem;

/// Shows the lives, gems and voucher points, and leads to their shops. Its tick is also where lives come back on the
/// device, between the backend's notifications. The canvas owns it, in every scene.
class UI_TopBar : public UI_PanelBase {
public:
    static constexpr const char* LOGIN_LOCALIZER_ID = "SignUpLoginButton";

    struct TopBarPanelSetup : PanelSetupBase {};

    static void BuildTemplate(Object& root);

    void OnShowStarted() override;
    void SetupPanel(const SetupPtr& /*setup*/) override {}

    /// Slides the bar away or back, without closing it.
    void SetTopbarActive(bool show);
    /// Brings it back at once.
    void ForceShowTopbar();
    /// Whether it is out, or on its way back, rather than slid away.
    bool IsOut() const;
    /// An icon bursts as it stops bouncing.
    void ToggleCoinBounce(bool shouldBounce);
    void ToggleGemBounce(bool shouldBounce);

    void SetLivesLeft(int value, int difference);
    void SetGemCount(int value, int difference);
    void SetCoinCount(int value, int difference);
    void AuthChange(const Json& payload);
    /// Grants at most one life, so after an absence they arrive one a second.
    void SetLivesCountdown();

    void ButtonLifeShopClicked();
    void ButtonShopClicked();
    void ButtonCoinShopClicked();

    Ref<Label> Livesleft, LifeCountdown, GemCount, CoinCount;
    Ref<Animator> hideAnim;
    Ref<Object> InfiniteGraphic;
    /// On the icons, which are where rewards fly to.
    Ref<Animator> gemBounce, coinBounce;
    Ref<ParticleSystem> gemParticles, coinParticles;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr Seconds lifeUpdateTimer{1};

    Routine UpdateLifeCountdown();

    /// The voucher points last counted to.
    static inline PerRun<int> old;
    HandlerId OnAuthchanged = HandlerId::None;
    RoutineHandle tick;
};

} // namespace Tumbo
