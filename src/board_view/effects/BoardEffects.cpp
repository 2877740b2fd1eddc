/*
 * Plays the short decorations of the board on objects that are used again and again. An effect
 * starts with Begin, which places its object, resets its scale and switches it on, and ends with
 * Release, which switches it off and so marks it as free. What leads to Release differs: bursts
 * and racing heads ask each frame whether particles still play, a pop sets a timed call, points
 * end with their routine, and a line first fades and then waits for its particles. Settings
 * changed by one use stay on the object for the next.
 */
#include "board_view/effects/BoardEffects.h"

#include "board/TileMap.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TextRenderer.h"
#include "theme/Style.h"

namespace Tumbo {
namespace {

constexpr float kExplosionSecondsWithoutClip = 0.2F;
constexpr Vec2 kParkingPlace{-1000, 0};
constexpr float kLineFadeShare = 0.1F, kLineMiddleShare = 0.8F;
constexpr float kFloatingTextZ = -9, kFloatingTextUnitsPerSecond = 0.25F;
constexpr int kLeastCrowdedSmoke = 3;

float AngleOf(Vec2 vector) {
    return Degrees(std::atan2(vector.y, vector.x));
}

} // namespace

void BoardEffect::Begin(Pos2D cell, float z) {
    GetObject().At(TileMap::TileToWorldPos(cell)).Scaled(1).SetActive(true).z = z;
    SetEnabled(true);
}

void BoardEffect::Release() {
    SetEnabled(false);
    GetObject().SetActive(false);
}

// Bursts.

ParticleSystem* ParticleEffect::MainPS() const {
    return GetObject().Get<ParticleSystem>();
}

void ParticleEffect::Burst(Pos2D cell, float z) {
    Begin(cell, z);
    if (ParticleSystem* particles = MainPS())
        particles->Restart();
}

void ParticleEffect::Update() {
    if (const ParticleSystem* particles = MainPS(); !particles || !particles->AnyPlaying())
        Release();
}

// Where many bombs go off together their smoke lies in layers, and past the first few a layer adds nothing that shows,
// while every puff costs its whole size in pixels. So a blast among others makes less of it.
void AreaExplosion::AnimateTo(Pos2D cell, float z, int othersBusy) {
    if (ParticleSystem* smoke = MainPS()) {
        // The burst is overwritten below, so the full count is kept from the first use. Read
        // afresh each time, it would shrink further with every crowded blast.
        if (fullSmoke < 0)
            fullSmoke = smoke->burst;
        // With 10 puffs and three other blasts the share is 1 / sqrt(4), which leaves 5. With 99
        // others it would leave 1, so the floor raises that to 3.
        const float share = 1 / std::sqrt(1.F + static_cast<float>(std::max(othersBusy, 0)));
        smoke->burst =
            std::max(std::min(fullSmoke, kLeastCrowdedSmoke), RoundToInt(static_cast<float>(fullSmoke) * share));
    }
    Burst(cell, z);
}

void ParticleColorizer::PlayColor(Pos2D cell, float z, Color color) {
    if (ParticleSystem* particles = MainPS())
        particles->startColor.max = color;
    Burst(cell, z);
}

void SingleExplosionAnimation::Explode(Pos2D cell, float z, std::optional<Color> color) {
    // A pop that starts again before its end still has a call pending, which would switch the new
    // one off too early.
    CancelCalls();
    Begin(cell, z);
    const std::optional<float> clipSeconds = animator->ClipLength(kState);
    if (clipSeconds)
        animator->Play(kState);
    CallAfter(clipSeconds.value_or(kExplosionSecondsWithoutClip), [this] { AnimationDone(); });
    if (ps) {
        ps->startColor = color.value_or(Theme::kCream);
        ps->Restart();
    }
}

void SingleExplosionAnimation::AnimationDone() {
    Release();
    GetObject().At(kParkingPlace);
}

// Lines.

void LineToAnimation::AnimateTo(Pos2D from, Pos2D to, float seconds, float stayAfter, float z) {
    Begin(Pos2D::zero, z);
    lr->startColor = lr->endColor = Color::White().WithAlpha(0);
    lr->SetEnabled(true);
    positions = {TileMap::TileToWorldPos(from), TileMap::TileToWorldPos(to)};
    duration = seconds;
    stayAfterDuration = stayAfter;
    startTime = Time::Now();

    const float heading = AngleOf(positions[1] - positions[0]);
    if (rotateParticleToDestination)
        particles->startRotation = heading - 90;
    if (head)
        head->Rotated(heading);
    // Draw moves the particles to this line's start before they restart, away from where the last
    // line ended.
    Draw();
    particles->Restart();
}

bool LineToAnimation::Draw() {
    // The small addend keeps the division finite for a duration of 0.
    const float t = (Time::Now() - startTime) / (duration + 0.001F);
    const auto [from, to] = positions;
    std::vector<Vec2>& points = lr->points;
    points.front() = from;
    // A line of two points has its tip here, so the tip must be written afterwards to win. With
    // three, at half time the middle lies at 0.4 of the way and the tip at 0.5.
    points[1] = Lerp(from, to, kLineMiddleShare * Clamp01(t));
    points.back() = Lerp(from, to, t);
    particles->GetObject().SetWorldPosition(points.back());
    if (head)
        head->SetActive(t <= 1);
    return t > 1;
}

void LineToAnimation::Update() {
    // The line is switched off before the effect is: from then on only the particles still in the
    // air keep the effect busy.
    if (!lr->IsEnabled()) {
        if (!particles->AnyPlaying())
            Release();
        return;
    }
    // Runs from 0 to 1 over growth and stay together. The alpha climbs in the first tenth and
    // falls in the last: 0.05 gives 0.5, and 0.98 gives 0.2.
    const float f = (Time::Now() - startTime) / (duration + stayAfterDuration);
    lr->startColor = Color::White().WithAlpha(Clamp01(std::min(f, 1 - f) / kLineFadeShare));
    if (lr->points.size() == 2)
        lr->endColor = lr->startColor;
    // Draw stands first in the condition because it has to run in every frame, also while the line
    // is still growing.
    if (Draw() && f > 1) {
        lr->SetEnabled(false);
        particles->Stop();
    }
}

void TestLineEffect::AnimateTo(Pos2D from, Pos2D to, float z, bool rotateToDirection) {
    const Vec2 start = TileMap::TileToWorldPos(from), end = TileMap::TileToWorldPos(to);
    const float angle = AngleOf(end - start) - 90;
    GetObject().Rotated(angle);
    if (rotateToDirection && ps)
        ps->startRotation = angle;
    Burst(from, z);
    StartRoutine(MoveHead(start, end));
}

Routine TestLineEffect::MoveHead(Vec2 start, Vec2 end) {
    const float seconds = glm::distance(start, end) * speed;
    // For a head that starts on its goal `seconds` is 0, so the loop is skipped and nothing is
    // divided by it.
    for (const float began = Time::Now(); Time::Now() - began < seconds;) {
        GetObject().At(Lerp(start, end, (Time::Now() - began) / seconds));
        co_yield NextFrame{};
    }
    // The last frame of the loop falls short of the end. Stopping the particles does not free the
    // effect; the inherited Update does so once none play.
    GetObject().At(end);
    if (ParticleSystem* particles = MainPS())
        particles->Stop();
}

// Points.

void FloatingText::FloatText(Pos2D cell, std::string words, Color tint) {
    // A blast shows one number dozens of times in a frame, and a run sees few different ones. An outlined text bakes
    // its colour into its pixels, so each tint needs lettering of its own: shared across tints, it would be painted
    // anew every time that a differently coloured copy was drawn.
    static PerRun<std::map<std::tuple<std::string, float, float, float>, std::shared_ptr<TextBlock>>> lettering;
    tint = tint.WithAlpha(1);
    std::shared_ptr<TextBlock>& shared = (*lettering)[{words, tint.r, tint.g, tint.b}];
    if (!shared)
        shared = std::make_shared<TextBlock>();
    text->block = shared;
    // The words are moved only now, since the key of the lettering above was built from them.
    text->text = std::move(words);
    text->color = tint;
    Begin(cell, kFloatingTextZ);
    StartRoutine(Float());
}

Routine FloatingText::Float() {
    const float began = Time::Now();
    for (float t = 0; t < 1;) {
        GetObject().position.y += Time::Delta() * kFloatingTextUnitsPerSecond;
        // A duration of 0 counts as finished, so the text is gone after a single frame.
        t = duration > 0 ? (Time::Now() - began) / duration : 1;
        text->color.a = Clamp01(1 - t);
        co_yield EndOfFrame{};
    }
    Release();
}

void ParticleSystemEmitter::Emit(int count) {
    particles->Emit(count);
}

void DestroyOnParticlesEnd::Update() {
    if (const auto* particles = GetObject().Get<ParticleSystem>(); !particles || !particles->IsPlaying())
        GetObject().Destroy();
}

} // namespace Tumbo
