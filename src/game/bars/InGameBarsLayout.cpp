/*
 * Builds the top and bottom bars of a level as object trees and connects them to their components.
 * Each BuildTemplate stretches its root, adds the bar component and then passes both to helpers,
 * which create one part each and store in the component the references it needs later. The order
 * of creation matters, because later siblings are drawn over earlier ones. The button callbacks
 * hold a reference to the bar, which sits on the root above them.
 */
#include "framekeep/effects/RenderTargets.h"
#include "framekeep/utilities/DebugDisabler.h"
#include "game/bars/InGame_BottomBar.h"
#include "game/bars/InGame_Topbar.h"
#include "game/goals/QuestObjectiveUI.h"
#include "services/video/MediaDisplays.h"
#include "theme/Capsule.h"
#include "theme/Theme.h"

// Both bars cover the screen, so that they can hold what flies across it. Their parts hang from its edges.

namespace Tumbo {

using namespace Theme;

namespace {

constexpr float kGoalsX = 354, kGoalsWidth = 362;

void AddLimit(Object& root, InGame_Topbar& bar) {
    // Offsets count from the anchor with y pointing up, so this is 88 to the right of the screen's
    // top left corner and 94 below it.
    Object& plate = AddImage(root, "Limit", "ui/plate").Anchored(Anchor::kTopLeft).At(88, -94);
    bar.movesLeftText = AddText(plate, "Caption", "InGameMovesLeft", kCaption).At(0, 42).Sized(112, 36);
    bar.movesLeftCount = AddValue(plate, "Count", "", kTitle.Sized(68)).At(0, -10).Sized(122, 92);
    // A number too wide for its box stays on one line instead of breaking between digits.
    bar.movesLeftCount->style.wrap = false;
}

void AddGoals(Object& root, InGame_Topbar& bar) {
    Object& card = AddCard(root, "Goals", 126).Anchored(Anchor::kTopLeft).At(kGoalsX, -78).Sized(kGoalsWidth, 126);
    Object& row = AddRow(card, "Counters", {.spacing = 6}).At(0, 5);
    // The loop takes the counters by reference, so it fills the bar's own fields. One is made for
    // each slot, named Goal1, Goal2 and so on, whatever the level asks for.
    for (int number = 1; Ref<QuestObjectiveUI> & counter : bar.questObjectives)
        counter = AddGoalCounter(row, fmt::format("Goal{}", number++));
}

void AddScore(Object& root, InGame_Topbar& bar) {
    Object& track = AddCapsule(root, "Score", "ui/bar_track").Anchored(Anchor::kTopLeft).At(322, -166).Sized(294, 46);
    AddText(track, "Caption", "InGame_Score", kCaption.Sized(22).Colored(kSky).Aligned(TextAlign::Left))
        .Stretched(24, 0, 180, 2);
    // Aligned right while the caption is aligned left, so a longer score grows towards the
    // caption.
    bar.pointScore =
        AddValue(track, "Points", "0", kCaption.Sized(29).Aligned(TextAlign::Right)).Stretched(110, 0, 24, 2);
}

// The quarter turn is on the picture and not on the returned object. The caller can thus set that
// object's rotation without allowing for the way the picture was drawn.
Object& AddArrow(Object& dial, std::string name, Color color) {
    Object& arrow = dial.AddChild(std::move(name));
    AddIcon(arrow, "Picture", "ui/arrow", 38).Rotated(90).Colored(color);
    return arrow;
}

void AddGravity(Object& root, InGame_Topbar& bar) {
    Object& dial = AddCapsule(root, "Gravity", "ui/bar_track").Anchored(Anchor::kTopLeft).At(504, -168).Sized(58, 58);
    // Made before the arrow so that it lies beneath it, shifted slightly right and down.
    bar.gravityShadowDirection = AddArrow(dial, "Shadow", {0, 0, 0, 0.45F}).At(1, -3);
    bar.gravityDirection = AddArrow(dial, "Arrow", Color::White());
}

void AddPortrait(Object& root, InGame_Topbar& bar) {
    Object& frame =
        AddImage(root, "Portrait", "ui/portrait_frame").Anchored(Anchor::kBottomLeft).At(InGame_Topbar::kPortraitAt);
    bar.characterVideoWindow = AddCharacterVideo(frame, "Tumbo");
    // Added after the video and therefore lies over it in the same frame. It lets touches through
    // to what is below.
    AddRawImage(frame, "Guest")
        .Sized(Vec2(InGame_Topbar::kPortraitSize))
        .ClickThrough()
        .GetObject()
        .Add<RenderTarget>();
}

Widget<TextLocalizer> AddPowerupName(Object& parent, Color color) {
    return AddText(parent, "Name", {}, kCaption.Sized(21).Colored(color)).At(0, -76).Sized(150, 30);
}

// The face carries the usual look and a separate cover the locked one, each with its own name
// text. The component gets references to both, so that it can switch between them without building
// anything.
PowerupButton& AddPowerupButton(Object& parent, PowerupType type) {
    const auto button = AddPictureButton(parent, std::string(EnumName(type)), "ui/medallion", {}, PowerupPicture(type));
    Object &box = button, &face = FaceOf(button);
    auto& powerup = box.Add<PowerupButton>();
    powerup.button = button;
    powerup.image = face.Get<Image>();
    powerup.badgeSprites = {Sprite::Load("icons/plus"), Sprite::Load("ui/badge_red")};
    // A child of the face, so the stock count moves and scales with it.
    powerup.badge = AddImage(face, "Stock").At(48, -38).Sized(50, 48).ClickThrough();
    powerup.text = AddValue(powerup.badge->GetObject(), "Count", "", kCaption).Stretched(5, 2, 5, 6);
    powerup.text->style.wrap = false;
    powerup.PowerupTypeText = AddPowerupName(face, kCream);

    // The lock and the grey name are children of this cover, so showing or hiding the one object
    // switches all three. It starts hidden.
    powerup.LockedImage = AddImage(box, "Locked").Stretched().Hidden();
    powerup.LockObject = powerup.LockedImage->GetObject();
    AddIcon(*powerup.LockObject, "Lock", "icons/lock", 72).At(0, 6);
    powerup.PowerupTypeTextGrey = AddPowerupName(*powerup.LockObject, kMist);

    Object& glow = AddRays(box, "Rays", 250).Hidden();
    // Added last, the rays would cover the button; as first sibling they shine from behind it.
    glow.SetAsFirstSibling();
    Animator& animator = Animate(box);
    // "Face/Icon" is a path of object names below the box, so renaming either child breaks the
    // animation. The bounce plays once per trigger and then returns to Idle.
    animator.AddTriggered("Push", Bounce("Face/Icon")).Then("Idle");
    animator.AddState("InUse", Pulse("Face/Icon", 1.14F, 0.8F).Show(glow, {{0, true}}));
    // One flag drives both directions: the pulse goes on for as long as InUse is true, and
    // clearing it leads back to Idle.
    animator.AddTransition("Idle", "InUse").If("InUse", true);
    animator.AddTransition("InUse", "Idle").If("InUse", false);
    powerup.Animation = animator;
    return powerup;
}

void AddDeveloperButtons(Object& root, InGame_BottomBar& bar) {
    Object& row = AddRow(root, "Developer", {.spacing = 4}).Anchored(Anchor::kBottomLeft).At(92, 156);
    row.Add<DebugDisabler>();
    AddTextButton(row, "Win", Plain("Win"), [&bar] { bar.ClickedWin(); }, {Hue::Grey, {80, 40}});
    AddTextButton(row, "Lose", Plain("Lose"), [&bar] { bar.ClickedLose(); }, {Hue::Grey, {80, 40}});
}

} // namespace

void InGame_Topbar::BuildTemplate(Object& root) {
    auto& bar = root.Stretched().Add<InGame_Topbar>();
    AddImage(root, "Ground", "ui/level_top_bar").Docked(Anchor::kTop);
    AddLimit(root, bar);
    AddGoals(root, bar);
    AddScore(root, bar);
    AddGravity(root, bar);
    AddPortrait(root, bar);
    // Covers the whole screen and comes last, so it lies above the other parts. Without
    // ClickThrough it would take the touches meant for what is under it.
    bar.BoosterPowerupFullImage = AddRawImage(root, "Performance").Stretched().ClickThrough();
}

void InGame_BottomBar::BuildTemplate(Object& root) {
    auto& bar = root.Stretched().Add<InGame_BottomBar>();
    bar.activeImage = Sprite::Load("ui/medallion_active");
    // The same sprite that AddPowerupButton gives a new button, so a fresh button already looks
    // inactive. Change the two together.
    bar.inactiveImage = Sprite::Load("ui/medallion");
    bar.lockedImage = Sprite::Load("ui/medallion_locked");

    AddImage(root, "Ground", "ui/level_bottom_bar").Docked(Anchor::kBottom);
    AddRoundButton(root, "Settings", "icons/gear", [&bar] { bar.ClickedSettings(); })
        .Anchored(Anchor::kBottomLeft)
        .At(68, 72);
    AddRoundButton(
        root, "Info", "icons/info", [&bar] { bar.ClickedPowerupInfo(); }, Hue::Teal)
        .Anchored(Anchor::kBottomLeft)
        .At(176, 62)
        .Sized(80, 80);

    Object& row = AddRow(root, "Powerups", {.spacing = 20}).Anchored(Anchor::kBottomLeft).At(470, 96);
    for (std::size_t slot = 0; const PowerupType type : kPowerupOrder) {
        PowerupButton& button = AddPowerupButton(row, type);
        // The type is captured by value, because the loop variable is gone by the time the button
        // is clicked.
        button.Initialize([&bar, type] { bar.ClickedPowerup(type); }, type);
        // Slots follow kPowerupOrder, with its first type in slot 0. The checked access makes a
        // type without a slot fail here instead of writing past the end.
        bar.powerupBtns.at(slot++) = button;
    }
    AddDeveloperButtons(root, bar);
}

} // namespace Tumbo
