#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/ui/Widget.h"

namespace Tumbo {

/// The root of a tree of interface elements: it draws them in hierarchy order and lets the pointer reach them.
/// An outermost canvas keeps its object the size of the screen. By default it is an overlay, whose world coordinates
/// are screen coordinates; with a camera it stays in front of that camera. Of two canvases, the one with the greater
/// `sortingOrder` is in front. A canvas inside another is part of it, unless `overrideSorting` is set.
class Canvas : public SortingGroup {
public:
    explicit Canvas(int order = 0, Ref<Camera> viewer = nullptr);

    /// The live canvases that are sorted by themselves, the foremost first.
    static std::vector<Canvas*> FrontToBack();

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    /// False when it is drawn only into a texture.
    bool IsOnScreen() const;

    void CoverScreen();

protected:
    void OnEnable() override;
    void LateUpdate() override { CoverScreen(); }
    void OnDisable() override;

private:
    const Canvas* Outer() const;
    Camera* Viewer() const;
};

/// Makes the object itself a canvas, at once the size of the screen.
Canvas& MakeCanvas(Object& object, int sortingOrder = 0, Ref<Camera> camera = nullptr);

/// Between the screen and an element's own space, through whichever canvas the element is on.
Vec2 ScreenToLocal(const Object& element, Vec2 screenPoint);
Vec2 LocalToScreen(const Object& element, Vec2 localPoint);

/// Fades, disables or hides from the pointer everything below its object, and the object's own later graphics.
class CanvasGroup : public Renderer {
public:
    void Draw(Painter& painter) override;

    float alpha = 1.f;
    bool interactable = true;
    bool catchesPointer = true;
};

/// Cuts everything below its object to the object's rectangle, for the eye and for the pointer.
class Mask : public Renderer {
public:
    void Draw(Painter& painter) override;
};

} // namespace Tumbo
