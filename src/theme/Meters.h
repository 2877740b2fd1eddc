#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "theme/Buttons.h"
#include <array>

namespace Tumbo::Theme {

/// A cream pill with an icon over its left end and a number in it. Its object owns it.
class Counter : public Component {
public:
    int Value() const { return value; }
    void SetValue(int newValue);
    /// Counts from the number shown, on real time, and bounces the icon if that is upwards.
    void RollTo(int newValue, float seconds = 0.8F);

    /// Free to be written directly, for a time or a word.
    Ref<Label> label;
    Ref<Image> icon;
    /// The icon's: it has the trigger "Bounce".
    Ref<Animator> iconAnimator;
    Ref<UI_Button> plus;

protected:
    void OnDisable() override;

private:
    void Show(int number);

    int value = 0, shown = 0;
    RoutineHandle roll;
};

/// With `onPlus` it has a green plus at its right end.
Widget<Counter> AddCounter(Object& parent, std::string name, std::string_view icon, Action onPlus = {});

/// A small number on a corner of its parent, wider when the number is. Its object owns it.
class Badge : public Component {
public:
    /// Hidden at 0 and below.
    void SetCount(int count);
    void SetText(std::string text);

    Ref<Label> label;
};

/// Red, green or blue. It starts hidden.
Widget<Badge> AddBadge(Object& parent, std::string name, Vec2 corner = Anchor::kTopRight, Hue hue = Hue::Red);

/// A bar whose fill keeps its round ends, with a label over it that starts empty. Its object owns it.
class ProgressBar : public Component {
public:
    float Fraction() const { return fraction; }
    /// Both clamp to 0..1.
    void SetFraction(float newFraction);
    void GlideTo(float newFraction);
    /// Also writes "12/30".
    void SetCount(int count, int total);

    Ref<Image> fill;
    Ref<Label> label;

protected:
    void LateUpdate() override;

private:
    float fraction = 0, shown = 0;
};

Widget<ProgressBar> AddProgressBar(Object& parent, std::string name, Hue hue = Hue::Green);

/// Three sockets in an arch, and the stars that fill them from the left. Its object owns it.
class StarRating : public Component {
public:
    void SetCount(int count);

    /// Each is inactive until it is earned, and pops in with a sparkle whenever it is activated.
    std::array<Ref<Object>, 3> stars;
};

/// `size` is that of the middle star.
Widget<StarRating> AddStarRating(Object& parent, std::string name, float size = 144);

} // namespace Tumbo::Theme
