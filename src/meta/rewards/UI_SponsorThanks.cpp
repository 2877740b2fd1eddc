/*
 * Thanks a sponsor and names the booster won, then leads back to the hub. Setup only works out the
 * reward text and picture; the text reaches both labels when the show starts, so setup has to run
 * first. An ad is fetched on showing and given up on hiding, and the reward's drop animation runs
 * from a routine of its own, begun at the component's start.
 */
#include "meta/rewards/UI_SponsorThanks.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "meta/sponsors/Sponsors.h"
#include "services/ads/AdHandlers.h"
#include "state/content/Sponsor.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

constexpr float kMusicFadeSeconds = 0.5F;
constexpr char kRewardPlaceholder[] = "{1}";

} // namespace

// The result is an index into rewardElementData: "corgi" gives 2, the third entry, and any other
// id gives -1, on which the caller leaves the picture as it is.
int UI_SponsorThanks::FindSprite(const std::string& id) {
    return id == "corgi" ? static_cast<int>(WheelElements::corgi) : -1;
}

void UI_SponsorThanks::SetupPanel(const SetupPtr& setup) {
    ps = std::dynamic_pointer_cast<SponsorThanksPanelSetup>(setup);
    if (!ps)
        return;
    // Cleared first, so that a panel set up again without a booster does not repeat the text of
    // the reward before.
    realText.clear();
    if (!ps->thisLvlReward) {
        Log::Warning("UI_SponsorThanks: No Data to show.");
    } else if (const Reward& reward = *ps->thisLvlReward; !reward.boosterType.empty()) {
        if (const int k = FindSprite(reward.boosterType); k >= 0 && std::size_t(k) < rewardElementData.size())
            RewardImage->sprite = Sprite::Load(rewardElementData[std::size_t(k)].sprite);
        // The label is reused for the reward itself, so the text with the placeholder is kept from the first time.
        if (mainTemplate.empty())
            mainTemplate = mainText->Text();
        // An integer 3 with the type "corgi" puts "3 corgi" in the place of "{1}".
        realText = ReplaceAll(mainTemplate, kRewardPlaceholder,
                              std::to_string(reward.boosterNumber) + " " + reward.boosterType);
    }
    if (ps->ThankingSponsor && !ps->ThankingSponsor->Name.empty())
        SponsorText->SetTextParams({ps->ThankingSponsor->Name});
}

void UI_SponsorThanks::OnShowStarted() {
    GetObject().SetActive(true);
    CanvasController::Instance()->CloseInteractionBlocker();
    SoundManager::PlaySingleFire("Reward");
    Log::Debug("OnShow started.");
    // Both labels get the same text, which is empty when setup found no booster.
    txt->SetText(realText, {});
    mainText->SetText(realText);
    nativeAd = NativeAdHandler::GetAd(AdLocation::LevelComplete);
}

void UI_SponsorThanks::OnHideStarted() {
    if (nativeAd)
        nativeAd->Dispose();
    // Dropping the handle after Dispose means that a second hide finds nothing to dispose of
    // again.
    nativeAd = {};
}

void UI_SponsorThanks::OnStart() {
    StartRoutine(DropReward());
}

Routine UI_SponsorThanks::DropReward() {
    co_yield NextFrame{};
    if (!myRewardAnim || !myRewardAnim->GetObject().IsActiveInHierarchy())
        co_return;
    // A running animator gets the trigger; a disabled one is merely switched on, with no trigger
    // set.
    if (myRewardAnim->IsEnabled())
        myRewardAnim->SetTrigger("FallIn");
    else
        myRewardAnim->SetEnabled(true);
}

void UI_SponsorThanks::ButtonClaimClick() {
    SoundManager::StopMusic(kMusicFadeSeconds);
    LoadingController::LoadScene(SceneName::HubScene, {}, false, true);
}

void BuildSponsorThanks(Object& root) {
    using namespace Theme;
    auto& panel = root.Add<UI_SponsorThanks>();
    const Window window = AddWindow(panel, {.title = "SponsorThanks_Title",
                                            .onClose = [&panel] { panel.ButtonCloseClick(); },
                                            .ribbon = Hue::Green,
                                            .host = Act::Cheer});
    Object& picture = AddSpace(window.body, "Picture", 220);
    AddGlow(picture, "Glow", 320);
    panel.SponsorImage = AddIcon(picture, "Sponsor", "sponsors/placeholder", 200);
    panel.SponsorImage->GetObject().Add<SponsorImageLoader>();
    panel.SponsorText = AddParagraph(window.body, "Thanks", "SponsorThanks_Body");
    Object& reward = AddSpace(window.body, "Reward", 150);
    panel.RewardImage = AddIcon(reward, "Picture", "icons/gift", 130);
    panel.myRewardAnim = &Animate(panel.RewardImage->GetObject(), Bob("", 8));
    // The triggered slide hands over to "Idle" when it ends, so the reward does not stay in the
    // drop's state.
    panel.myRewardAnim->AddTriggered("FallIn", SlideIn("", {0, 300}, Bounce())).Then("Idle");
    panel.txt = AddText(reward, "Reward", Plain("")).At(0, -70).Sized(400, 40);
    panel.mainText = AddText(window.body, "Text", "SponsorThanks_Reward")->TextComponent();
    AddTextButton(window.body, "Claim", "SponsorThanks_Claim", [&panel] { panel.ButtonClaimClick(); });
    // The order has to follow WheelElements, because FindSprite returns one of its values as the
    // index. The raven fills two places, 1 and 5.
    panel.rewardElementData = {{.sprite = "icons/black_cab"},     {.sprite = "icons/raven"},
                               {.sprite = "icons/corgi"},         {.sprite = "icons/guard"},
                               {.sprite = "icons/double_decker"}, {.sprite = "icons/raven"},
                               {.sprite = "icons/gems"}};
}

} // namespace Tumbo
