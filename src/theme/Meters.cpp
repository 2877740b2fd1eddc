/*
 * Holds the behaviour of the counter, badge, progress bar and star rating, and the functions that
 * build them. Each builder creates the child objects and fills in the references that the
 * component's methods then write to, so a component is of use only after its builder has run. The
 * counter and the bar both keep a goal apart from what is shown: the counter closes the gap with a
 * routine, the bar in each `LateUpdate`.
 */
#include "theme/Meters.h"

#include "engine/animation/Tween.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "theme/Capsule.h"
#include "theme/Clips.h"
#include "theme/Containers.h"
#include "theme/Effects.h"

namespace Tumbo::Theme {
namespace {

constexpr Vec2 kBadgeSize{50, 47};
// In shares of the whole bar: from empty to full takes about 0.83 seconds.
constexpr float kBarGlidePerSecond = 1.2F;
/// The track's rim, as a share of its height.
constexpr float kBarRim = 0.175F;

} // namespace

// The roll has to stop first, or its next step would write over the number set here.
void Counter::SetValue(int newValue) {
    roll.Stop();
    value = newValue;
    Show(value);
}

void Counter::RollTo(int newValue, float seconds) {
    // An inactive counter cannot play a roll, so it takes the new number at once.
    if (!IsActiveAndEnabled())
        return SetValue(newValue);
    // Compared before `value` is overwritten, and with the last goal rather than the number shown.
    if (newValue > value)
        iconAnimator->SetTrigger("Bounce");
    // The goal counts at once, so `Value()` is ahead of the label while the roll runs.
    value = newValue;
    roll.Stop();
    // Starts from the number shown, so a new roll in the middle of another does not jump: at 40 on
    // the way to 100, `RollTo(200)` runs from 40, and passes 120 at half progress. Doubles hold
    // every int exactly, which floats do not above 16,777,216, and `std::lerp` gives exactly the
    // goal at 1.
    roll = StartRoutine(Tween(Timing::Real(seconds, Ease::Out), [this, from = double(shown)](float progress) {
        Show(RoundToInt(std::lerp(from, double(value), double(progress))));
    }));
}

// Settles a roll that was cut short. When no roll is pending the two numbers are equal and the
// label is left alone, which keeps a time or a word that was written to it directly. The label may
// be gone already if the whole counter is being destroyed.
void Counter::OnDisable() {
    if (shown != value && label)
        SetValue(value);
}

void Counter::Show(int number) {
    shown = number;
    label->SetText(FormatNumber(number, "N0"));
}

Widget<Counter> AddCounter(Object& parent, std::string name, std::string_view icon, Action onPlus) {
    Object& box = parent.AddChild(std::move(name)).Sized(226, 80);
    AddCapsule(box, "Pill", "ui/pill").Stretched(26, 9, 0, 1);
    auto& counter = box.Add<Counter>();
    // The right inset is 60 to make room for the plus, or 20 without one. `onPlus` is tested here
    // before it is moved into the button below.
    counter.label = AddValue(box, "Value", "0", kNumber.Sized(30)).Stretched(80, 19, onPlus ? 60 : 20, 19);
    counter.label->style.wrap = false;
    counter.icon = AddIcon(box, "Icon", icon, 80).Anchored(Anchor::kLeft).At(40, 0);
    counter.iconAnimator = Animate(counter.icon->GetObject());
    counter.iconAnimator->AddTriggered("Bounce", Bounce()).Then("Idle");
    if (onPlus) {
        // The button is larger than its picture, to be easy to hit.
        counter.plus = AddPictureButton(box, "Plus", "icons/plus", std::move(onPlus))
                           .Anchored(Anchor::kRight)
                           .At(-33, 0)
                           .Sized(76, 76);
        // An inset of 14 on each side leaves a picture of 48 in the button of 76.
        FaceOf(*counter.plus).Stretched(14);
    }
    return counter;
}

void Badge::SetCount(int count) {
    SetText(count > 0 ? std::to_string(count) : "");
}

// An empty text hides the badge. The width is measured after the label has its new text: a text 20
// wide keeps the least width of 50, one of 40 makes it 64.
void Badge::SetText(std::string text) {
    GetObject().SetActive(!text.empty());
    label->SetText(std::move(text));
    GetObject().size.x = std::max(kBadgeSize.x, label->PreferredSize().x + 24);
}

Widget<Badge> AddBadge(Object& parent, std::string name, Vec2 corner, Hue hue) {
    // The shift goes from the corner towards the parent's middle: with anchors from 0 to 1, the
    // top right corner gives (-0.5, -0.5) * 32, which is 16 inwards each way.
    Object& box = AddCapsule(parent, std::move(name), InHue("ui/badge", hue))
                      .Anchored(corner)
                      .At((Anchor::kCenter - corner) * 32.F)
                      .Sized(kBadgeSize)
                      .ClickThrough()
                      .Hidden();
    box.Add<IgnoreLayout>();
    auto& badge = box.Add<Badge>();
    badge.label = AddValue(box, "Count", "", kCaption).Stretched(4, 2, 4, 6);
    return badge;
}

// Sets the goal and the shown share together, so the bar jumps. `GlideTo` sets the goal alone and
// leaves the way there to `LateUpdate`.
void ProgressBar::SetFraction(float newFraction) {
    shown = fraction = Clamp01(newFraction);
}

void ProgressBar::GlideTo(float newFraction) {
    fraction = Clamp01(newFraction);
}

// The casts keep the fraction: 12 of 30 gives 0.4, where whole numbers would give 0. A total of 0
// or less gives an empty bar. A count above the total fills the bar, yet the label still shows it
// as it is.
void ProgressBar::SetCount(int count, int total) {
    SetFraction(total > 0 ? float(count) / float(total) : 0);
    label->SetText(Format("{0}/{1}", count, total));
}

// The size is worked out anew in each frame, so the fill also follows a resized track. A track of
// 460 by 44 has a rim of 7.7, which leaves 444.6 by 28.6; half full, the fill is 236.6 wide.
void ProgressBar::LateUpdate() {
    shown = MoveTowards(shown, fraction, kBarGlidePerSecond * Time::RealDelta());
    const Vec2 track = GetObject().RectSize();
    const float rim = track.y * kBarRim;
    const Vec2 room = track - 2 * rim;
    // The least fill is a full circle; anything narrower would lose its shape.
    fill->GetObject().SetActive(shown > 0).At(rim, 0).Sized(Lerp(room.y, room.x, shown), room.y);
}

Widget<ProgressBar> AddProgressBar(Object& parent, std::string name, Hue hue) {
    Object& track = AddCapsule(parent, std::move(name), "ui/bar_track").Sized(kContentWidth - 60, 44).ClickThrough();
    auto& bar = track.Add<ProgressBar>();
    bar.fill = AddCapsule(track, "Fill", InHue("ui/bar", hue)).Docked(Anchor::kLeft).ClickThrough().Hidden();
    bar.label = AddValue(track, "Value", "", kCaption).Stretched(12, 0, 12, 0);
    return bar;
}

// A count of 2 shows the first two stars; 0 or less shows none, and 3 or more all of them.
void StarRating::SetCount(int count) {
    for (int i = 0; const Ref<Object>& star : stars)
        star->SetActive(i++ < count);
}

Widget<StarRating> AddStarRating(Object& parent, std::string name, float size) {
    Object& box = parent.AddChild(std::move(name)).Sized(size * 2.8F, size * 1.08F);
    AddImage(box, "Halo", "ui/halo").Sized(size * 3.2F, size * 1.4F).ClickThrough();
    auto& rating = box.Add<StarRating>();
    for (int i = 0; i < 3; ++i) {
        // `side` is -1, 0 and 1 from left to right. At a size of 144 the outer stars measure
        // 115.2, sit about 134 from the middle and 10 below it, and lean 14 degrees either way.
        const float side = float(i - 1), starSize = side == 0 ? size : size * 0.8F;
        Object& socket = AddIcon(box, Format("Socket{0}", i + 1), "icons/star_socket", starSize)
                             .At(side * size * 0.93F, size * (side == 0 ? 0.06F : -0.07F))
                             .Rotated(side * -14);
        // A child of its socket, so that it takes over the socket's place and tilt.
        Object& star = AddIcon(socket, Format("Star{0}", i + 1), "icons/star", starSize).Hidden();
        Animate(star, FadeIn("", Clip().Scale("", {{0, 2}, {0.3F, 1, Ease::OutBack}})));
        // The sparkles are a child of the star, so activating the star sets them off without a
        // `Restart`.
        AddSparkles(star, "Sparkles", starSize)->playOnEnable = true;
        rating.stars.at(std::size_t(i)) = star;
    }
    return rating;
}

} // namespace Tumbo::Theme
