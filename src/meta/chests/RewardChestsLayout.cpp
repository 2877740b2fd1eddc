/*
 * Builds the three chest panels: the offer, the opening overlay and the reward list. The offer and
 * the overlay each get one variant per look, from which their SetupPanel picks. The offer holds
 * ready-made pictures that are switched on and off, while the overlay holds templates and builds
 * just the chosen one. The opening's timing lives here as well, and the end of its clip is what
 * moves the player on to the rewards.
 */
#include "engine/animation/Animator.h"
#include "framekeep/audio/SoundManager.h"
#include "meta/chests/UI_RewardChest.h"
#include "meta/chests/UI_RewardChestAnimation.h"
#include "meta/chests/UI_RewardChestRewardList.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

constexpr float kChestSize = 240, kOpeningSize = 380;

/// A chest that bobs while it waits, shakes when told to open, and springs open in a burst of light. Leaving the
/// opening hands over to the reward list.
void BuildOpeningChest(Object& root, ChestGraphic look) {
    AddRays(root, "Rays", kOpeningSize * 1.6F).Hidden();
    // The clips below address these children by name, so "Shut", "Open" and "Rays" must stay the
    // same in both places.
    AddIcon(root, "Shut", ChestButton::Picture(look), kOpeningSize);
    AddIcon(root, "Open", ChestButton::Picture(look, true), kOpeningSize).Hidden();
    AddSparkles(root, "Sparkles", kOpeningSize);
    auto& animator = Animate(root, Bob("Shut", 12));
    // The shut chest shakes until 0.5 s, swells to 1.12 and is squashed to 0.9 by 0.8 s. At that
    // moment the open one replaces it, with rays and sound, and grows from 0.7 to full size by 1.1
    // s. The clip runs to 1.9 s, which leaves 0.8 s to look at the open chest.
    const Clip opening = Clip(1.9F)
                             .Rotate("Shut", {{0, 0}, {0.1F, -8}, {0.2F, 8}, {0.3F, -10}, {0.4F, 10}, {0.5F, 0}})
                             .Scale("Shut", {{0.5F, 1}, {0.7F, 1.12F}, {0.8F, 0.9F}})
                             .Show("Shut", {{0, true}, {0.8F, false}})
                             .Show("Open", {{0, false}, {0.8F, true}})
                             .Show("Rays", {{0, false}, {0.8F, true}})
                             .Scale("Open", {{0.8F, 0.7F}, {1.1F, 1, Ease::OutBack}})
                             .Fade("Rays", {{0.8F, 0}, {1.1F, 1}})
                             .Call(0.8F, [] { SoundManager::PlaySingleFire("Reward"); });
    // The first "Open" is the trigger that the panel's Opening routine sets, not the child of that
    // name. Leaving this state is what calls ShowContent; without the exit handler the overlay
    // would stay up.
    animator.AddTriggered("Open", opening).Then("Opened").OnExit([](Animator&) { ChestMoveOn::OnStateExit(); });
    // Keeps the open chest and its rays in view after the clip has ended, while the overlay goes
    // away.
    animator.AddState("Opened", Clip().Show("Open", {{0, true}}).Show("Rays", {{0, true}}));
}

} // namespace

void BuildRewardChest(Object& root) {
    auto& panel = root.Add<UI_RewardChest>();
    const Window window =
        AddWindow(panel, {.title = "Chest_Title", .onClose = [&panel] { panel.CloseClick(); }, .ribbon = Hue::Gold});
    Object& picture = AddSpace(window.body, "Picture", 260);
    AddGlow(picture, "Glow", 360);
    for (const auto& look : EnumMembers(ChestGraphic{})) {
        Object& chest = AddIcon(picture, std::string(look.name), ChestButton::Picture(look.value), kChestSize);
        Animate(chest, Bob("", 8));
        // Fills only the type and the picture, the two fields that the offer's SetupPanel reads.
        panel.Chests.push_back({.Type = look.value, .ChestObject = chest});
    }
    Object& goodies = AddStrip(window.body, "Goodies", 70, 12);
    // No wider than its text, so that the count stands beside it.
    AddText(goodies, "Caption", "Chest_Goodies").Sized(230, 60);
    // The zero stands until SetupPanel writes the number of rewards.
    panel.GoodieCount = AddValue(goodies, "Count", "0", kDisplay).Sized(90, 64);
    AddParagraph(window.body, "Offer", "Chest_Offer");
    panel.ButtonText = AddTextButton(window.body, "Buy", "Chest_Buy", [&panel] { panel.ClaimClick(); },
                                     {Hue::Orange, kLargeButton, "icons/gem"})
                           ->textLocalizer;
}

void BuildRewardChestAnimation(Object& root) {
    auto& panel = root.Add<UI_RewardChestAnimation>();
    AnimatePanel(panel, FadeIn(), FadeOut());
    AddDim(root, "Dim");
    // BackgroundClicked has an empty body, so a tap does not cut the opening short.
    AddTapArea(root, "Background", [&panel] { panel.BackgroundClicked(); });
    // Each template copies its look into the lambda, because it runs long after the loop variable
    // has gone.
    for (const auto& look : EnumMembers(ChestGraphic{}))
        panel.Chests.push_back(
            {.Type = look.value, .Obj = [value = look.value](Object& chest) { BuildOpeningChest(chest, value); }});
}

void BuildRewardChestRewardList(Object& root) {
    auto& panel = root.Add<UI_RewardChestRewardList>();
    const Window window = AddWindow(panel, {.title = "ChestReward_Title",
                                            .onClose = [&panel] { panel.CloseClick(); },
                                            .ribbon = Hue::Gold,
                                            .host = Act::TaDa});
    AddParagraph(window.body, "Praise", "ChestReward_Praise");
    const auto list = AddList(window.body, "Rewards", 380);
    panel.entryParent = list->content;
    // SetupPanel runs this builder once for each reward and puts the row into entryParent.
    panel.RewardEntryTemplate = BuildChestRewardEntry;
    // Does the same as the window's close button: CloseClick claims all the rows that are left, so
    // closing the panel skips none.
    AddTextButton(window.body, "CollectAll", "ChestReward_CollectAll", [&panel] { panel.CloseClick(); });
}

} // namespace Tumbo
