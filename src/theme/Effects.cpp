/*
 * Builds decorative pictures and particle systems as children of a given object, and sends
 * pictures flying from one element to another. The lights and the particles each share a helper
 * that attaches the component and takes its object out of the layout; the callers add only their
 * own numbers. A flight needs no handle: `Fly` builds an object with its own canvas and a `Flock`,
 * which starts one routine for each flyer. The flyers share one end point that follows the target,
 * and the last to land removes the whole flight.
 */
#include "theme/Effects.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "theme/Clips.h"
#include "theme/Containers.h"

namespace Tumbo::Theme {
namespace {

constexpr int kFlightSortingOrder = 900;
// Flyer i sets off after i * 0.07 seconds and lands 0.7 seconds later, so with five flyers the
// last starts at 0.28 and lands at about 0.98.
constexpr float kFlightSeconds = 0.7F, kSecondsBetweenFlyers = 0.07F;
constexpr float kFlightBow = 190;
/// Successive flyers that turn by this much never bunch, and need no random numbers.
constexpr float kGoldenAngle = 137.5F;

Widget<Image> AddLight(Object& parent, std::string name, std::string_view picture, float size, Color color,
                       Clip motion) {
    const auto light = AddIcon(parent, std::move(name), picture, size).Colored(color);
    light.GetObject().Add<IgnoreLayout>();
    Animate(light, std::move(motion));
    return light;
}

ParticleSystem& AddParticles(Object& parent, std::string name, std::string_view picture) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<IgnoreLayout>();
    auto& particles = object.Add<ParticleSystem>();
    particles.sprites = {Sprite::Load(picture)};
    particles.realTime = true;
    return particles;
}

// Screen coordinates give elements under different parents a common space, which the flight needs
// because its flyers live on another canvas than its two ends.
Vec2 MiddleOnScreen(const Object& element) {
    return LocalToScreen(element, element.LocalRect().Center());
}

/// Runs one flight on a canvas of its own, and destroys that when the last flyer has landed.
class Flock : public Component {
public:
    // The start is a point measured once, so the element it came from may go away in mid-flight.
    // The target is kept as a reference instead, and tested before each use.
    Flock(Vec2 start, Object& target, Flight flight) : start(start), target(target), flight(std::move(flight)) {}

protected:
    // All routines start together and each waits out its own delay. With a count of 0 none would
    // run and nothing would destroy the object, which is why `Fly` raises the count to at least 1.
    void OnStart() override {
        for (int i = 0; i < flight.count; ++i)
            StartRoutine(FlyOne(i));
    }

private:
    Routine FlyOne(int index) {
        co_yield RealSeconds{kSecondsBetweenFlyers * float(index)};
        const Ref<Object> flyer = AddIcon(GetObject(), "Flyer", flight.picture, flight.size);
        // The control point lies 190 from the start: to the left for flyer 0, then turned by 137.5
        // degrees for flyer 1, 275 for flyer 2, and 412.5, which is 52.5, for flyer 3.
        const Vec2 bend = start + Rotated({-kFlightBow, 0}, kGoldenAngle * float(index));
        // The end is measured again at each step, so the flyers follow a target that moves or
        // scrolls. Once the target is gone the last measured point stays, and they finish their
        // way there.
        auto travel = StartRoutine(Tween(Timing::Real(kFlightSeconds, Ease::InOut), [this, flyer, bend](float t) {
            if (target)
                end = MiddleOnScreen(*target);
            // A quadratic Bézier curve, made of three blends. From (0, 0) with the bend at (-190,
            // 0) and the end at (400, 800), t = 0.5 blends (-95, 0) and (105, 400) into (5, 200).
            flyer->SetWorldPosition(Lerp(Lerp(start, bend, t), Lerp(bend, end, t), t));
            // The scale is 0.7 at both ends of the way and swells to 1.2 in the middle.
            flyer->Scaled(0.7F + 0.5F * std::sin(t * kPi));
        }));
        co_yield travel;
        flyer->Destroy();
        // All flights take equally long and start in order of index, so the highest index is the
        // last to land.
        Land(index == flight.count - 1);
    }

    // With three flyers `onEach` runs three times, and `onDone` once, after the third. The target
    // is tested again before `onDone`, since `onEach` may have destroyed it.
    void Land(bool last) {
        if (last)
            GetObject().Destroy();
        if (target && flight.onEach)
            flight.onEach();
        if (target && last && flight.onDone)
            flight.onDone();
    }

    // Members are initialised in the order of their declaration, so `start` has to stay ahead of
    // `end`, which copies it.
    Vec2 start, end = start;
    Ref<Object> target;
    Flight flight;
};

} // namespace

Widget<Image> AddGlow(Object& parent, std::string name, float size, Color color) {
    return AddLight(parent, std::move(name), "ui/glow", size, color, Pulse("", 1.12F, 2));
}

Widget<Image> AddRays(Object& parent, std::string name, float size, Color color) {
    return AddLight(parent, std::move(name), "ui/rays", size, color, Spin());
}

Widget<ParticleSystem> AddTwinkles(Object& parent, std::string name, Vec2 size, Color color) {
    auto& stars = AddParticles(parent, std::move(name), "ui/sparkle");
    stars.loop = stars.playOnEnable = true;
    stars.rate = 4;
    stars.area = size;
    stars.startLifetime = {0.8F, 1.3F};
    stars.startSize = {20, 38};
    stars.startColor = color;
    stars.fadeIn = stars.fadeOut = 0.4F;
    stars.endSize = 0.4F;
    // `playOnEnable` is set only after the component was added, which is too late for an object
    // that is active already, so that one is started by hand. Under an inactive parent the flag
    // does it later.
    if (stars.IsActiveAndEnabled())
        stars.Play();
    return stars;
}

// All lengths and speeds grow with `size`: at 160 the radius is 40 and the speeds run from 192 to
// 480. It is not told to play when enabled; a caller that wants this sets the flag, as
// `AddStarRating` does.
Widget<ParticleSystem> AddSparkles(Object& parent, std::string name, float size) {
    auto& stars = AddParticles(parent, std::move(name), "ui/sparkle");
    stars.duration = 0.1F;
    stars.burst = 14;
    stars.radius = size * 0.25F;
    stars.startSpeed = {size * 1.2F, size * 3};
    stars.drag = 4;
    stars.startLifetime = {0.45F, 0.8F};
    stars.startSize = {size * 0.14F, size * 0.3F};
    stars.palette = {kGold, kGold, kAmber, Color::White()};
    stars.spin = {-160, 160};
    stars.endSize = 0.3F;
    return stars;
}

Widget<ParticleSystem> AddConfetti(Object& parent, std::string name) {
    auto& paper = AddParticles(parent, std::move(name), "ui/confetti");
    paper.duration = 0.1F;
    paper.burst = 110;
    paper.area = {160, 40};
    paper.spread = 110;
    paper.startSpeed = {500, 1700};
    paper.drag = 2.2F;
    paper.gravity = {600, 900};
    paper.startLifetime = {2, 3.2F};
    paper.startSize = {20, 32};
    paper.startRotation = {0, 360};
    paper.spin = {-420, 420};
    paper.palette = {kGold, kAmber, kPostbox, kRose, kPlum, kRoyal, kTeal, kLeaf};
    return paper;
}

Widget<Image> AddPointingHand(Object& parent, std::string name) {
    const auto hand = AddImage(parent, std::move(name), "ui/hand").ClickThrough();
    // Taking the picture's own pivot puts that point of the hand, not the middle of the picture,
    // at the object's position, and the scaling below shrinks towards it.
    hand.Pivoted(hand->sprite.Pivot()).GetObject().Add<IgnoreLayout>();
    // The hand arrives at 0.35 and rests until 0.55; within that rest it shrinks to 0.88 at 0.42,
    // which reads as the press. The first and last positions are equal, so that the loop has no
    // jump.
    Animate(hand, Clip(1.1F)
                      .Move("", {{0, {14, -26}}, {0.35F, {0, 0}, Ease::In}, {0.55F, {0, 0}}, {1, {14, -26}}})
                      .Scale("", {{0.3F, 1}, {0.42F, 0.88F}, {0.62F, 1}})
                      .Loop());
    return hand;
}

void Fly(const Object& from, Object& to, Flight flight) {
    flight.count = std::max(flight.count, 1);
    Object::Build("Flight", [&](Object& object) {
        MakeCanvas(object, kFlightSortingOrder);
        object.Add<Flock>(MiddleOnScreen(from), to, std::move(flight));
    });
}

} // namespace Tumbo::Theme
