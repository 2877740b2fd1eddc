/*
 * Builds the button template: six looks, three number labels, two sets of stars and the animators,
 * and hands each to the HubButton that will switch them. The pieces hang on a body whose scale
 * cancels that of the root, so the sizes here are the sizes on the hub. Looks and stars start
 * hidden, and SetButton decides which of them appear. Next looks call ButtonPlayNextLevelClicked
 * and completed ones ButtonStartLevelClicked, while locked looks hold plain pictures without a
 * handler.
 */
#include "meta/hub/HubButton.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

constexpr float kDiscSize = 114, kNextScale = 1.16F, kStarSize = 38;
/// The disc's face lies a little above the middle of its picture, which also holds its shadow.
constexpr Vec2 kFace{0, 4};
// The middle star hangs 7 units lower than its neighbours. The sockets of a completed look and the
// stars themselves both use these places, so they stay aligned.
constexpr std::array<Vec2, 3> kStarPlaces{{{-29, -39}, {0, -46}, {29, -39}}};

Object& AddLook(Object& body, std::string name, bool golden) {
    Object& look = body.AddChild(std::move(name)).SetActive(false);
    if (golden)
        AddIcon(look, "Rosette", "ui/level_rosette", kDiscSize + 4).At(kFace);
    return look;
}

Object& AddNextLook(HubButton& button, Object& body, bool golden) {
    Object& look = AddLook(body, golden ? "GoldenNext" : "Next", golden).Scaled(kNextScale);
    // Each of these two moves to the first place among its siblings, so the glow, which moves
    // last, ends up first, then the rays, then a golden look's rosette. The disc is added later
    // and follows them all.
    AddRays(look, "Rays", 220, kCream).GetObject().SetAsFirstSibling();
    AddGlow(look, "Glow", 210).GetObject().SetAsFirstSibling();
    Object& disc = AddPictureButton(look, "Play", golden ? "ui/level_gold" : "ui/level_next", [&button] {
                       button.ButtonPlayNextLevelClicked();
                   }).Sized(kDiscSize, kDiscSize);
    Animate(disc, Pulse());
    AddTwinkles(look, "Twinkles", {140, 140}, Color::White());
    return look;
}

Object& AddCompletedLook(HubButton& button, Object& body, bool golden) {
    Object& look = AddLook(body, golden ? "GoldenCompleted" : "Completed", golden);
    AddPictureButton(look, "Replay", golden ? "ui/level_gold" : "ui/level_done", [&button] {
        button.ButtonStartLevelClicked();
    }).Sized(kDiscSize, kDiscSize);
    AddImage(look, "Shelf", "ui/level_star_shelf").At(0, -46).ClickThrough();
    // Sockets belong to the look and show with it, so a level with one star still shows two empty
    // places.
    for (const Vec2 place : kStarPlaces)
        AddIcon(look, "Socket", "icons/star_empty", kStarSize - 3).At(place);
    return look;
}

Object& AddLockedLook(Object& body, bool golden) {
    Object& look = AddLook(body, golden ? "GoldenLocked" : "Locked", golden);
    AddIcon(look, "Disc", golden ? "ui/level_gold" : "ui/level_locked", kDiscSize);
    AddIcon(look, "Lock", "icons/lock", 42).At(33, -29);
    return look;
}

void AddStars(HubButton& button, Object& body) {
    for (std::size_t i = 0; i < kStarPlaces.size(); ++i) {
        // The tilt follows from the horizontal place: -29 gives 11.6, 0 gives 0 and 29 gives
        // -11.6, which fans the outer stars in opposite directions.
        Object& place = body.AddChild("StarPlace").At(kStarPlaces[i]).Rotated(-kStarPlaces[i].x * 0.4F);
        button.normalStars[i] = AddIcon(place, "Star", "icons/star", kStarSize).Hidden();
        // Both sets share one place, so the place's single animator pops whichever star ShowStars
        // has made active.
        button.goldenStars[i] = AddIcon(place, "GoldenStar", "icons/star", kStarSize + 4).Hidden();
        const auto sparkles = AddSparkles(place, "Sparkles", 70);
        button.starAnimators[i] = Animate(place);
        // The place grows from nothing to 1.8 times its size in 0.14 seconds and settles at 1 by
        // 0.4 seconds. The sparkles restart at 0.1 seconds, just before the peak.
        button.starAnimators[i]
            ->AddTriggered("Popout", Clip()
                                         .Scale("", {{0, 1}, {0.14F, 1.8F, Ease::Out}, {0.4F, 1, Ease::OutBack}})
                                         .Call(0.1F, [sparkles] { sparkles->Restart(); }))
            .Then("Idle");
    }
}

} // namespace

void BuildHubButton(Object& root) {
    auto& button = root.Scaled(HubButton::kScale).Add<HubButton>();
    // Half size here times the root's scale of 2 gives 1.
    Object& body = root.AddChild("Body").Scaled(1 / HubButton::kScale);
    button.NextLevel = AddNextLook(button, body, false);
    button.GoldenNextLevel = AddNextLook(button, body, true);
    button.CompletedLevel = AddCompletedLook(button, body, false);
    button.GoldenCompletedLevel = AddCompletedLook(button, body, true);
    button.Locked = AddLockedLook(body, false);
    button.GoldenLocked = AddLockedLook(body, true);

    // Numbers lie on the body rather than inside a look, so the plain and the golden look of a
    // state share one label. The text starts empty until SetButton fills the label for its state.
    const auto addNumber = [&](const char* name, Font font) {
        return AddValue(body, name, "", font).At(kFace + Vec2(0, 2)).Sized(76, 76);
    };
    button.NextLevelText = addNumber("NextNumber", kDisplay.Sized(52));
    button.CompletedLevelText = addNumber("Number", kDisplay);
    button.LockedLevelText = addNumber("LockedNumber", kDisplay.Sized(38).Colored(kMist));
    AddStars(button, body);

    const auto sparkles = AddSparkles(body, "Sparkles", 200);
    button.animator = Animate(body);
    button.animator->AddTriggered("Shake", Bounce("", Shake())).Then("Idle");
    // The same bounce as "Shake", with the sparkles restarted at its first moment.
    button.animator->AddTriggered("GoldenShake", Bounce("", Shake()).Call(0, [sparkles] { sparkles->Restart(); }))
        .Then("Idle");
}

} // namespace Tumbo
