/*
 * Builds and runs the window shown for a finished challenge pack: setup starts the reward rows and
 * the sound, and closing claims before it returns, while everything in the picture is fixed
 * decoration from the builder.
 */
#include "meta/rewards/UI_RewardChallenge.h"

#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "theme/Theme.h"

namespace Tumbo {

void UI_RewardChallenge::SetupPanel(const SetupPtr& setup) {
    _ps = std::dynamic_pointer_cast<PanelSetup>(setup);
    // A null setup, or one of another type, casts to null, and the panel then starts neither
    // rewards nor sound.
    if (!_ps)
        return;
    StartRewards();
    SoundManager::PlaySingleFire("Reward");
}

void UI_RewardChallenge::CloseClick() {
    ClaimAll();
    ReturnOnce();
}

void BuildRewardChallenge(Object& root) {
    using namespace Theme;
    auto& panel = root.Add<UI_RewardChallenge>();
    panel.RewardEntryTemplate = BuildChestRewardEntry;
    const Window window = AddWindow(panel, {.title = "ChallengeReward_Title", .ribbon = Hue::Gold, .host = Act::TaDa});
    Object& picture = AddSpace(window.body, "Picture", 280);
    AddRays(picture, "Rays", 420);
    Animate(AddIcon(picture, "Trophy", "icons/trophy", 230), Bob());
    AddTwinkles(picture, "Twinkles", {380, 260});
    AddParagraph(window.body, "Praise", "ChallengeReward_Praise");
    AddTextButton(window.body, "Close", "ChallengeReward_Close", [&panel] { panel.CloseClick(); });
    AddConfetti(root, "Confetti")->playOnEnable = true;
}

} // namespace Tumbo
