/*
 * Flies a picture of a collected tile to its goal counter and reports the arrival. Setup has to
 * come first, as it sets the picture and the callback; Play then moves the object frame by frame
 * and ends in Arrive, which destroys it, calls back and plays the sound.
 */
#include "board_view/effects/FlyToObjectiveTileObject.h"

#include "board/TileMap.h"
#include "board_view/TileResources.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framekeep/audio/SoundManager.h"

namespace Tumbo {
namespace {

constexpr float kEndScalePerTargetScale = 100;
/// Half the screen's height over the 1000 of the start scale.
constexpr float kPictureSize = kScreenSize.y / 2 / 1000;

} // namespace

void FlyToObjectiveTileObject::BuildTemplate(Object& object) {
    auto& tile = object.Add<FlyToObjectiveTileObject>();
    tile.tileMesh = object.Add<SpriteRenderer>();
    tile.tileMesh->size = Vec2(kPictureSize);
    // It dips, as if taking a run-up, and swings out to one side.
    tile.info = {.flyDirectlyCurve = Curve{{0, 0, 0, -0.5F}, {1, 1, 1.9F, 0}},
                 .flyDiversionCurve = Curve{{0, 0, 0, 4}, {0.45F, 1}, {1, 0, -3, 0}},
                 .diversionRandomness = 110,
                 .unitsPerSecond = 950};
}

void FlyToObjectiveTileObject::Setup(const TileElement& element, Action onArrival) {
    tileElement = element.Copy();
    // An empty tile never flies, so its callback is not called either.
    if (element.IsEmpty()) {
        Log::Error("Attempted to show an objective animation of an empty tile.");
        return GetObject().Destroy();
    }
    Setup(element.IsQuestElement() ? TileResources::GetQuestElementTexture(ElementType::Quest_Tile)
                                   : TileResources::GetElementTexture(element),
          std::move(onArrival));
}

void FlyToObjectiveTileObject::Setup(Texture texture, Action onArrival) {
    GetObject().Scaled(static_cast<float>(TileMap::Instance()->tileSize)).SetActive(true);
    greetArrival = std::move(onArrival);
    tileMesh->sprite = std::move(texture);
    tileMesh->color = Color::White();
}

Routine FlyToObjectiveTileObject::Play(Ref<Object> target, Vec2 tileScale) {
    Object& self = GetObject();
    const Vec2 start = self.WorldPosition();
    const Vec2 travel = start - target->WorldPosition();
    const float distance = glm::length(travel);
    const float seconds = distance / info.unitsPerSecond;
    // Only the x component is used, so the swing is widest on a vertical flight and vanishes on a
    // level one. A travel of (3, 4) gives 0.8.
    const Vec2 side(distance > 0 ? travel.y / distance : 0, 0);
    const float diversion = Random::cosmetic.Range(-info.diversionRandomness, info.diversionRandomness);

    // The target is followed while it moves. If it disappears, the flight ends early but still
    // counts as an arrival.
    for (float elapsed = 0; target && elapsed < seconds;) {
        elapsed += Time::Delta();
        // The curve dips below 0 at first, which is why the blends with it are unclamped.
        const float n = elapsed / seconds, direct = info.flyDirectlyCurve(n);
        self.SetWorldPosition(LerpUnclamped(start, target->WorldPosition(), direct) +
                              diversion * side * Clamp01(info.flyDiversionCurve(n)));
        self.scale = LerpUnclamped(tileScale, target->scale * kEndScalePerTargetScale, direct);
        co_yield EndOfFrame{};
    }
    Arrive();
}

void FlyToObjectiveTileObject::Arrive() {
    GetObject().Destroy();
    if (greetArrival)
        greetArrival();
    // The pitch rises after the sound, so arrivals in a row get 0, 0.05, 0.1 and so on.
    SoundManager::PlaySingleFire("ObjectiveGet", 1, NormalizedPitch());
    IncreasePitch();
}

} // namespace Tumbo
