/*
 * Shows one tile and carries out its swaps, falls and shrinking. AnimateTo and GravityTo both
 * start a move through BeginMove, Update carries it on from the clock, and Land ends it with a
 * wobble. The animator's clips act on the Body child, while moving and shrinking act on the object
 * itself, so the two can run together without overwriting each other.
 */
#include "board_view/views/TileObject.h"

#include "board/TileMap.h"
#include "board_view/TileResources.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextRenderer.h"
#include "framekeep/audio/SoundManager.h"

namespace Tumbo {
namespace {

constexpr float kLeastMoveUnits = 0.01F;
constexpr float kQuestElementScale = 0.75F;
constexpr float kLandSoundGapSeconds = 0.1F;
constexpr const char* kBody = "Body";

/// Flattens along the axis, and wobbles back into shape.
Clip Blubber(bool horizontal) {
    // What one axis loses the other gains: 0.17 along the horizontal gives 0.83 by 1.17, and a
    // negative amount overshoots the other way.
    const auto squashed = [horizontal](float by) { return horizontal ? Vec2(1 - by, 1 + by) : Vec2(1 + by, 1 - by); };
    Clip clip;
    clip.Squash(kBody, {{0, {1, 1}},
                        {0.06F, squashed(0.17F), Ease::Out},
                        {0.16F, squashed(-0.07F)},
                        {0.25F, squashed(0.03F)},
                        {0.32F, {1, 1}}});
    if (!horizontal)
        clip.MoveY(kBody, {{0, 0}, {0.06F, -0.08F, Ease::Out}, {0.16F, 0.07F}, {0.25F, -0.015F}, {0.32F, 0}});
    return clip;
}

void AddTileStates(Animator& animator) {
    animator.AddState("Idle");
    // Advanced elements breathe, to be noticed.
    animator.AddState("Charged", Clip().Scale(kBody, {{0, 1}, {0.55F, 1.09F}, {1.1F, 1}}).Loop());

    const std::pair<const char*, Clip> triggered[] = {
        {"BlubberHorizontal", Blubber(true)},
        {"BlubberVertical", Blubber(false)},
        {"Hint", Clip()
                     .Scale(kBody, {{0, 1}, {0.18F, 1.24F, Ease::Out}, {0.55F, 1.2F}, {0.75F, 1}})
                     .Rotate(kBody, {{0.1F, 0}, {0.22F, 11}, {0.36F, -11}, {0.5F, 7}, {0.66F, 0}})},
        {"RemoveLayer", Clip()
                            .Scale(kBody, {{0, 1.16F}, {0.12F, 0.93F}, {0.28F, 1}})
                            .Rotate(kBody, {{0, 0}, {0.05F, -7}, {0.13F, 6}, {0.21F, -3}, {0.28F, 0}})},
        {"Enter", Clip().Fade(kBody, {{0, 0}, {0.11F, 1, Ease::In}})},
        {"Form", Clip()
                     .Scale(kBody, {{0, 0.3F}, {0.16F, 1.45F, Ease::Out}, {0.36F, 1}})
                     .Rotate(kBody, {{0, -50}, {0.3F, 0, Ease::OutBack}})},
    };
    // All of these fall back to Idle when they end. An advanced element goes on from there to
    // Charged, because its flag is still set.
    for (const auto& [name, clip] : triggered)
        animator.AddTriggered(name, clip).Then("Idle");
    animator.AddTransition("Idle", "Charged").If("Charged", true);
    animator.AddTransition("Charged", "Idle").If("Charged", false);
}

} // namespace

void TileObject::BuildTemplate(Object& object) {
    auto& tile = object.Add<TileObject>();
    tile.tileMesh = object.AddChild(kBody).Add<SpriteRenderer>();
    tile.tileMesh->size = Vec2(1, 1);
    tile.textMesh = object.AddChild("Text").Add<TextRenderer>();
    tile.swipeDuration = 0.18F;
    // Quicker than the gravity passes follow each other, so that no tile catches up with the one ahead.
    tile.gravitySecPrUnit = 0.12F;
    tile.gravityCurve = Curve{{0, 0, 0.65F, 0.65F}, {1, 1, 1.35F, 1.35F}};
    AddTileStates(object.Add<Animator>());
}

Animator* TileObject::Ani() const {
    return GetObject().Get<Animator>();
}

void TileObject::Trigger(std::string_view name) const {
    // ScaleToZero has stopped the animator, but a trigger works from any state and would start it
    // again, so none is passed on while the tile shrinks.
    if (Animator* animator = Ani(); animator && !isScaling)
        animator->SetTrigger(name);
}

void TileObject::Setup(const TileElement& element) {
    GetObject().SetActive(true);
    tileElement = element.Copy();
    textMesh->GetObject().SetActive(false);
    tileMesh->SetEnabled(!element.IsEmpty());
    // An empty element only hides the sprite. Colour, picture, scale and the Charged flag keep
    // their former values until the next element that is not empty.
    if (element.IsEmpty())
        return;
    tileMesh->color = Color::White();
    tileMesh->sprite = TileResources::GetElementTexture(element);
    GetObject().Scaled(static_cast<float>(TileMap::Instance()->tileSize) *
                       (element.IsQuestElement() ? kQuestElementScale : 1));
    if (Animator* animator = Ani())
        animator->SetBool("Charged", element.IsAdvancedElement());
}

bool TileObject::BeginMove(Vec2 position, const Curve& curve) {
    const Vec2 here = GetObject().WorldPosition();
    // A tile that is already there does not land, so there is no wobble and no sound, and the
    // callers report 0 seconds.
    if (glm::distance(here, position) < kLeastMoveUnits) {
        isMoving = false;
        return false;
    }
    // Only the address is kept, so the curve must outlive the move. Both callers pass a member of
    // this tile.
    currentCurve = &curve;
    // Starting from the present place lets a new move take over from an unfinished one without a
    // jump.
    startPos = here;
    endPos = position;
    startTime = Time::Now();
    isMoving = true;
    return true;
}

float TileObject::AnimateTo(Vec2 position, bool isSwapMove) {
    if (!BeginMove(position, moveCurve))
        return 0;
    swapMove = isSwapMove;
    return moveDuration = swipeDuration;
}

float TileObject::GravityTo(Vec2 position, GravityDirection direction) {
    gravDir = direction;
    if (!BeginMove(position, gravityCurve))
        return 0;
    isFalling = true;
    swapMove = false;
    // The time grows with the distance, so long and short falls have the same average speed: 3
    // units at 0.12 seconds each take 0.36 seconds. BeginMove must come first, as it sets both
    // ends.
    return moveDuration = glm::distance(startPos, endPos) * gravitySecPrUnit;
}

void TileObject::ScaleToZero() {
    if (Animator* animator = Ani())
        animator->Stop();
    startScaleTime = Time::Now();
    isScaling = true;
    startScale = GetObject().scale;
}

void TileObject::Update() {
    if (isScaling) {
        // With a duration of 0.25 seconds, 0.1 seconds in gives 0.4, which leaves the tile at 0.6
        // of the scale it had when the shrinking began.
        const float shrunk = (Time::Now() - startScaleTime) / startScaleDuration;
        GetObject().Scaled(startScale * Clamp01(1 - shrunk));
        if (shrunk > 1)
            GetObject().Destroy();
    }
    if (isMoving) {
        const float t = (Time::Now() - startTime) / moveDuration;
        GetObject().SetWorldPosition(Lerp(startPos, endPos, currentCurve->Evaluate(t)));
        // The position for this frame is set before landing, since Land clears isMoving and Update
        // will not move the tile again.
        if (t > 1)
            Land();
    }
}

void TileObject::Land() {
    const Vec2 travelled = glm::abs(endPos - startPos);
    // A swap wobbles along the axis on which it went further. A fall goes by the direction of
    // gravity, whatever sideways distance it covered.
    const bool horizontal =
        swapMove ? travelled.x > travelled.y : gravDir == GravityDirection::Left || gravDir == GravityDirection::Right;
    Trigger(horizontal ? "BlubberHorizontal" : "BlubberVertical");
    isMoving = false;
    // The flag is cleared as it is read, so a later swap makes no landing sound.
    if (std::exchange(isFalling, false))
        SoundManager::PlaySingleFire("TileLand", 1, 0, kLandSoundGapSeconds);
}

} // namespace Tumbo
