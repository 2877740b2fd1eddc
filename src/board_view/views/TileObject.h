#pragma once

#include "board/model/TileElement.h"
#include "engine/core/Curve.h"
#include "engine/core/Object.h"

namespace Tumbo {

class Animator;
class SpriteRenderer;
class TextRenderer;

/// Shows the element of one cell. It times its own moves, and says how long each will take so that the animator, which
/// hands it out, can wait. Once it has shrunk away it destroys itself.
class TileObject : public Component {
public:
    static void BuildTemplate(Object& object);

    void Setup(const TileElement& element);
    /// These two return the seconds that the move takes: 0 when the tile is there already.
    float AnimateTo(Vec2 position, bool isSwapMove);
    float GravityTo(Vec2 position, GravityDirection direction);
    void ScaleToZero();

    void PlayHintMove() { Trigger("Hint"); }
    /// A hint is short, and ends by itself.
    void StopHint() {}
    void PlayRemovedLayer() { Trigger("RemoveLayer"); }
    /// Fades in, on its way onto the board.
    void PlayEntry() { Trigger("Enter"); }
    /// Swells into being, where it was made.
    void PlayFormed() { Trigger("Form"); }
    Animator* Ani() const;
    bool IsMoving() const { return isMoving; }

    float swipeDuration = 0.25F;
    float gravitySecPrUnit = 0.25F;
    Curve moveCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve gravityCurve = Curve::EaseInOut(0, 0, 1, 1);
    Ref<TextRenderer> textMesh;
    Ref<SpriteRenderer> tileMesh;
    /// Set from the start of the shrinking until the object is gone.
    bool isScaling = false;
    TileElement tileElement;

private:
    void Update() override;
    /// False when the tile is there already.
    bool BeginMove(Vec2 position, const Curve& curve);
    void Land();
    void Trigger(std::string_view name) const;

    const Curve* currentCurve = &moveCurve;
    float moveDuration = 0.25F;
    Vec2 startPos{0, 0}, endPos{0, 0};
    float startTime = 0;
    bool isMoving = false;
    float startScaleTime = 0;
    float startScaleDuration = 0.25F;
    Vec2 startScale{0, 0};
    GravityDirection gravDir = GravityDirection::Down;
    bool isFalling = false;
    bool swapMove = false;
};

} // namespace Tumbo
