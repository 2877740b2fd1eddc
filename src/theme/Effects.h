#pragma once

#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "theme/Style.h"

namespace Tumbo::Theme {

// Ornaments: they take no room in a row or column, let the pointer through, and run on real time. `size` is that of
// the area they cover. Add a glow or rays before what they should lie behind.

/// A soft light that breathes.
Widget<Image> AddGlow(Object& parent, std::string name, float size, Color color = kGold);
/// A slowly turning sunburst.
Widget<Image> AddRays(Object& parent, std::string name, float size, Color color = kGold);
/// Little stars that come and go for as long as it is active.
Widget<ParticleSystem> AddTwinkles(Object& parent, std::string name, Vec2 size, Color color = kGold);

/// A burst of little stars, on each `Restart`.
Widget<ParticleSystem> AddSparkles(Object& parent, std::string name, float size = 160);
/// Throws coloured paper over the whole screen, on each `Restart`.
Widget<ParticleSystem> AddConfetti(Object& parent, std::string name);

/// A gloved hand that keeps tapping at its object's position.
Widget<Image> AddPointingHand(Object& parent, std::string name);

struct Flight {
    std::string picture;
    int count = 1;
    float size = 72;
    /// As each lands, and after the last. Neither is called once the target is gone.
    Action onEach{}, onDone{};
};

/// Sends pictures in an arc, in front of everything, from the middle of one interface element to the middle of
/// another: a reward on its way to where it is counted.
void Fly(const Object& from, Object& to, Flight flight);

} // namespace Tumbo::Theme
