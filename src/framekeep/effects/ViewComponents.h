#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Layout.h"

// Small components by which a template sets up its own look.

namespace Tumbo::inline Framekeep {

/// Makes each cell of the grid on its own object as wide as the object.
class SetCellSize : public Component {
public:
    float cellHeight = 400.f;

protected:
    void OnEnable() override {
        Ref<GridLayout>(GetObject().Get<GridLayout>())->options.cellSize = {GetObject().RectSize().x, cellHeight};
    }
};

/// Puts a renderer, by default the one on its own object, in the default sorting layer.
class SetSortingLayer : public Component {
public:
    /// The order within the layer.
    int sortingLayer = 0;
    Ref<Renderer> myRenderer;

protected:
    void OnStart() override {
        if (!myRenderer)
            myRenderer = GetObject().Get<Renderer>();
        myRenderer->sortingLayer = "Default";
        myRenderer->sortingOrder = sortingLayer;
    }
};

/// For the last state of an effect: `animator.AddState("Gone").OnEnter(DestroyBehavior)`.
inline void DestroyBehavior(Animator& animator) {
    animator.GetObject().Destroy();
}

/// A mark on an animated object. It does nothing.
class BakeAnimations : public Component {};

} // namespace Tumbo::inline Framekeep
