#pragma once

#include "board/model/TileElement.h"
#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/graphics/Texture.h"

namespace Tumbo {

class SpriteRenderer;

/// The shape and speed of a flight, in the units of the canvas.
struct FlyToObjectiveInfo {
    /// Must end at 1.
    Curve flyDirectlyCurve = Curve::EaseInOut(0, 0, 1, 1);
    /// Must end at 0.
    Curve flyDiversionCurve = Curve::EaseInOut(0, 0, 1, 1);
    float diversionRandomness = 1;
    float unitsPerSecond = 5;
};

/// A copy of a collected tile on its way from the board to its goal counter. The top bar makes one on its canvas from
/// the tile resources' template, sets it up and starts `Play` on it; it destroys itself on arrival.
class FlyToObjectiveTileObject : public Component {
public:
    static constexpr float PITCH_INCREASE = 0.05F;

    static void BuildTemplate(Object& object);

    /// `onArrival` is for the counter to greet it.
    void Setup(const TileElement& element, Action onArrival);
    void Setup(Texture texture, Action onArrival);
    /// It is as large as a cell at a `tileScale` of 1000 times the tile size over the board camera's size.
    Routine Play(Ref<Object> target, Vec2 tileScale);

    /// Arrivals sound higher and higher until the animator's queue has run empty.
    static float NormalizedPitch() { return *normalizedPitch; }
    static void IncreasePitch() { *normalizedPitch += PITCH_INCREASE; }
    static void ResetPitch() { normalizedPitch = 0.F; }

    FlyToObjectiveInfo info;
    Ref<SpriteRenderer> tileMesh;
    TileElement tileElement;

private:
    void Arrive();

    static inline PerRun<float> normalizedPitch;
    Action greetArrival;
};

} // namespace Tumbo
