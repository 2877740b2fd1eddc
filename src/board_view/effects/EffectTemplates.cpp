/*
 * Builds the objects of the board's effects from a few shared recipes. AddBurst sets up a plain
 * particle system, and the debris, smoke, wave and trail recipes start from it and override what
 * differs, as the templates do in turn. Where a system sits matters: the effect classes steer the
 * one on the effect's own object, while those on child parts merely play along. Parts are also
 * found by name, since the animation clips address them that way.
 */
#include "board_view/effects/EffectTemplates.h"

#include "board_view/effects/BoardEffects.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextRenderer.h"
#include "theme/Style.h"

namespace Tumbo::EffectTemplates {
namespace {

using namespace Theme;

constexpr float kBurstSeconds = 0.05F;

// The effect is released as soon as it is added, so a pool finds it free and its object stays dark
// until its first use.
template <class Effect>
Effect& AddEffect(Object& object) {
    auto& effect = object.Add<Effect>();
    effect.Release();
    return effect;
}

/// Parts of the same depth are drawn together for all effects, in few batches. Greater `order`s lie in front.
Object& AddPart(Object& parent, std::string name, int order) {
    Object& part = parent.AddChild(std::move(name));
    // Order 3 gives a depth of -0.03, in front of the effect's own object at 0, and order -1 gives
    // 0.01, behind it.
    part.z = -0.01F * static_cast<float>(order);
    return part;
}

SpriteRenderer& AddPicture(Object& object, std::string_view picture, float size, Color color = Color::White()) {
    auto& renderer = object.Add<SpriteRenderer>(picture);
    renderer.size = Vec2(size);
    renderer.color = color;
    return renderer;
}

// The common base of the recipes below. It leaves movement, rotation and fading alone, so a caller
// sets what it needs on the returned system.
ParticleSystem& AddBurst(Object& object, std::string_view picture, int count, Ranged<float> size, Ranged<float> life) {
    auto& particles = object.Add<ParticleSystem>();
    particles.sprites = {Sprite::Load(picture)};
    particles.duration = kBurstSeconds;
    particles.burst = count;
    particles.startSize = size;
    particles.startLifetime = life;
    return particles;
}

/// Pieces that are thrown up, tumble and fall.
ParticleSystem& AddDebris(Object& object, std::string_view picture, int count, Ranged<float> size) {
    auto& debris = AddBurst(object, picture, count, size, {0.4F, 0.6F});
    debris.spread = 250;
    debris.radius = {0.1F, 0.3F};
    debris.startSpeed = {2.2F, 4.8F};
    debris.gravity = 15;
    debris.startRotation = {0, 360};
    debris.spin = {-420, 420};
    debris.endSize = 0.6F;
    return debris;
}

/// Soft clouds that billow outwards and hang.
ParticleSystem& AddSmoke(Object& object, int count, float size, Color color) {
    // Everything but the lifetime grows with the size: at 1.5 the puffs measure 1.05 to 1.5, start
    // 0.15 to 0.6 from the centre and leave at a speed of 3 to 6.
    auto& smoke = AddBurst(object, "effects/puff", count, {size * 0.7F, size}, {0.35F, 0.6F});
    smoke.radius = {0.1F * size, 0.4F * size};
    smoke.startSpeed = {2 * size, 4 * size};
    smoke.drag = 5;
    smoke.startRotation = {-40, 40};
    smoke.endSize = 1.4F;
    smoke.fadeOut = 0.7F;
    smoke.startColor = color;
    return smoke;
}

/// One picture that swells quickly to `size` and fades.
ParticleSystem& AddWave(Object& object, std::string_view picture, float size, float seconds, Color color) {
    auto& wave = AddBurst(object, picture, 1, size, seconds);
    // The wave begins at a fifth of its size, so one of 1.7 starts at 0.34, and the steep first
    // slope does most of the growing early.
    wave.sizeOverLife = Curve{{0, 0.2F, 2.2F, 2.2F}, {1, 1}};
    wave.fadeOut = 0.65F;
    wave.startColor = color;
    return wave;
}

/// Left behind by something that moves.
ParticleSystem& AddTrail(Object& object, std::string_view picture, float perCell, Ranged<float> size) {
    // The burst is 0 because the trail emits by distance travelled. World space leaves the
    // particles where they were born instead of dragging them along with the head.
    auto& trail = AddBurst(object, picture, 0, size, {0.25F, 0.45F});
    trail.loop = true;
    trail.ratePerUnit = perCell;
    trail.worldSpace = true;
    trail.startSpeed = {0.2F, 1.1F};
    trail.startRotation = {0, 360};
    trail.spin = {-200, 200};
    trail.endSize = 0.2F;
    return trail;
}

/// A light that stays with a moving head for as long as that emits.
void AddHeadLight(Object& head, float size, Color color) {
    // A flash lives for 0.07 seconds and the system loops every 0.05, so the next one is lit
    // before the last is gone and the light does not flicker.
    auto& light = AddBurst(AddPart(head, "Light", 1), "effects/flash", 1, size, 0.07F);
    light.loop = true;
    light.startColor = color;
}

// LineToAnimation writes the first point, the second and the last, so `points` must be at least 2.
// The caller still has to set `particles`, which the effect uses throughout; only `head` may stay
// empty.
LineToAnimation& AddLine(Object& object, std::size_t points, float startWidth, float endWidth) {
    auto& effect = AddEffect<LineToAnimation>(object);
    auto& line = object.Add<LineRenderer>();
    line.points.resize(points);
    line.texture = Texture::Load("effects/beam");
    line.startWidth = startWidth;
    line.endWidth = endWidth;
    effect.lr = line;
    return effect;
}

void AddBlockerBreak(Object& object, std::string_view picture, Ranged<float> size, Color dust) {
    // The debris sits on the object itself, so a ParticleColorizer tints the chips, while the dust
    // on its own part keeps its colour.
    AddDebris(object, picture, 7, size);
    AddSmoke(AddPart(object, "Dust", -1), 4, 0.5F, dust.WithAlpha(0.8F));
}

} // namespace

// Tiles.

void TilePop(Object& object) {
    auto& effect = AddEffect<SingleExplosionAnimation>(object);
    AddPicture(AddPart(object, "Ring", 1), "effects/shockwave", 1.35F);
    AddPicture(AddPart(object, "Flash", 2), "effects/flash", 1.25F);
    effect.ps = AddDebris(AddPart(object, "Splinters", 3), "effects/splinter", 5, {0.26F, 0.44F});
    effect.animator = object.Add<Animator>();
    // The names in the clip must match the parts above. The last key lies at 0.3 seconds, but the
    // clip is given 0.6, the longest life of a splinter, because the effect is switched off when
    // the clip's length is over.
    effect.animator->AddState(SingleExplosionAnimation::kState,
                              Clip(0.6F)
                                  .Scale("Flash", {{0, 0.5F}, {0.06F, 1, Ease::Out}, {0.22F, 0.3F, Ease::In}})
                                  .Fade("Flash", {{0.08F, 1}, {0.22F, 0}})
                                  .Scale("Ring", {{0, 0.35F}, {0.3F, 1, Ease::OutCubic}})
                                  .Fade("Ring", {{0.08F, 0.9F}, {0.3F, 0}}));
}

void JellySplash(Object& object) {
    AddEffect<JellyExplosion>(object);
    auto& drops = AddDebris(object, "effects/jelly_drop", 8, {0.2F, 0.4F});
    drops.faceHeading = true;
    // The drops turn to the way they fly, so the random rotation and spin that debris gets are
    // taken back.
    drops.startRotation = drops.spin = 0;
    AddWave(AddPart(object, "Splash", -1), "effects/shockwave", 1.7F, 0.35F, kRose);
}

void Points(Object& object) {
    auto& effect = AddEffect<FloatingText>(object);
    // The text hangs on a child so that the clip can scale it, while Begin and the rising work on
    // the object above it.
    auto& text = object.AddChild("Text").Add<TextRenderer>();
    text.style.size = 38;
    text.style.outline = 4;
    text.style.wrap = text.style.rich = false;
    // At 80 pixels a unit, lettering of size 38 is a little under half a cell high.
    text.pixelsPerUnit = 80;
    effect.text = text;
    effect.duration = 0.9F;
    // The number waits for the tile's flash to pass.
    object.Add<Animator>().AddState("Pop", Clip().Scale("Text", {{0.05F, 0}, {0.22F, 1, Ease::OutBack}}));
}

// Advanced elements.

void RocketLine(Object& object) {
    // With two points both ends of the line fade together.
    auto& effect = AddLine(object, 2, 0.5F, 1);
    Object& tip = AddPart(object, "Tip", 1);
    effect.particles = AddTrail(tip, "effects/star", 4, {0.2F, 0.42F});
    effect.particles->palette = {kGold, kAmber, kCream};
    effect.particles->startSpeed = {0.6F, 2.2F};
    // The rocket is a child of the tip and not the tip itself, because the head is switched off on
    // arrival. The trail on the tip must live on to run out.
    effect.head = AddPicture(AddPart(tip, "Rocket", 1), "board/special_row", 1.35F).GetObject();
}

void FireworkLine(Object& object) {
    // With three points the end at the head keeps the alpha of 0 that it starts with, so only the
    // tail is seen to fade in and out.
    auto& effect = AddLine(object, 3, 0.1F, 0.42F);
    Object& tip = AddPart(object, "Tip", 1);
    effect.particles = AddTrail(tip, "effects/star", 5, {0.18F, 0.34F});
    effect.particles->palette = {kGold, kRose, kSky, kCream};
    effect.rotateParticleToDestination = true;
    effect.head = AddPicture(AddPart(tip, "Star", 1), "effects/star", 0.8F, kGold).GetObject();
}

void RainbowHead(Object& object) {
    // `ps` stays unset here, so a wish to turn to the direction rotates the object but leaves the
    // stars their random rotation.
    AddEffect<TestLineEffect>(object);
    AddTrail(object, "effects/star", 2.2F, {0.28F, 0.46F}).palette = {kPostbox, kAmber, kGold, kLeaf, kSky, kPlum};
    AddHeadLight(object, 0.7F, Color::White());
}

void SparkHead(Object& object) {
    AddEffect<TestLineEffect>(object);
    AddTrail(object, "effects/star", 5, {0.2F, 0.36F}).startColor = kGold;
    AddHeadLight(object, 0.8F, kGold);
}

void WhirlHead(Object& object) {
    auto& gusts = AddTrail(object, "effects/gust", 1.6F, {0.55F, 0.85F});
    gusts.palette = {kMist, kSky, Color::Hex(0xC9B6FF)};
    gusts.spin = {300, 600};
    // Handing over the gusts lets the effect replace their random start rotation by the direction
    // of the flight.
    AddEffect<TestLineEffect>(object).ps = gusts;
    AddHeadLight(object, 0.7F, kMist);
}

void BombBlast(Object& object) {
    AddEffect<AreaExplosion>(object);
    // The smoke has to be on the object itself, as AreaExplosion thins out that system when blasts
    // crowd. The shockwave, flash and stars are parts and keep their full count.
    AddSmoke(object, 10, 1.5F, kCream).palette = {kCream, kGold, kAmber};
    AddWave(AddPart(object, "Shockwave", 1), "effects/shockwave", 5.5F, 0.42F, kGold);
    AddWave(AddPart(object, "Flash", 2), "effects/flash", 4.2F, 0.28F, Color::White());
    auto& stars = AddDebris(AddPart(object, "Stars", 3), "effects/star", 14, {0.3F, 0.55F});
    stars.spread = 360;
    stars.startSpeed = {5, 9};
    stars.palette = {kGold, kAmber, kCream};
}

// Blockers.

void BrickChips(Object& object) {
    AddEffect<SimpleParticle>(object);
    AddBlockerBreak(object, "effects/brick_chip", {0.24F, 0.44F}, kBiscuit);
}

void ChinaChips(Object& object) {
    AddEffect<ParticleColorizer>(object);
    AddBlockerBreak(object, "effects/china_chip", {0.24F, 0.42F}, kMist);
}

void FogPuffs(Object& object) {
    AddEffect<SimpleParticle>(object);
    AddSmoke(object, 8, 0.7F, Color::Hex(0xD9DAEE));
}

void IvyLeaves(Object& object) {
    AddEffect<SimpleParticle>(object);
    auto& leaves = AddDebris(object, "effects/ivy_leaf", 7, {0.3F, 0.46F});
    // Drag, a weaker pull than the 15 of other debris and a longer life make the leaves flutter
    // down.
    leaves.drag = 4;
    leaves.gravity = 6;
    leaves.startLifetime = {0.6F, 0.9F};
}

void LuggageLabels(Object& object) {
    AddEffect<SimpleParticle>(object);
    AddBlockerBreak(object, "effects/label", {0.3F, 0.44F}, kBiscuit);
}

void ChainLinks(Object& object) {
    AddEffect<SimpleParticle>(object);
    AddBlockerBreak(object, "effects/chain_link", {0.26F, 0.38F}, kMist);
}

} // namespace Tumbo::EffectTemplates
