#pragma once

#include "board/level/Reward.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/text/TextLocalizer.h"
#include "meta/wheel/WheelElement.h"
#include "state/content/ContentFwd.h"

#include <optional>

namespace Tumbo {

class Animator;
class Image;
class NativeAdHandler;

/// A sponsor's thanks for playing its level, with the level's reward if there was one; it leads back to the hub. The
/// canvas owns it.
class UI_SponsorThanks : public UI_PanelBase {
public:
    struct SponsorThanksPanelSetup : PanelSetupBase {
        SponsorPtr ThankingSponsor;
        std::optional<Reward> thisLvlReward;
    };

    /// Indices into `rewardElementData`.
    enum class WheelElements { cab, cat, corgi, police, mini, pidgeon, diamonds };

    /// Only "corgi" has a picture of its own.
    static int FindSprite(const std::string& id);

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowStarted() override;
    void OnHideStarted() override;
    void ButtonClaimClick();
    void ButtonCloseClick() { ButtonClaimClick(); }

    /// Has the trigger "FallIn".
    Ref<Animator> myRewardAnim;
    Ref<Image> RewardImage, SponsorImage;
    /// Takes the sponsor's name as its parameter.
    Ref<TextLocalizer> SponsorText;
    Ref<TextLocalizer> txt;
    /// Its text holds "{1}", where the reward goes.
    Ref<Label> mainText;
    std::vector<WheelElement> rewardElementData;

protected:
    void OnStart() override;

private:
    Routine DropReward();

    std::shared_ptr<SponsorThanksPanelSetup> ps;
    std::string realText, mainTemplate;
    Ref<NativeAdHandler> nativeAd;
};

void BuildSponsorThanks(Object& root);

} // namespace Tumbo
