/*
 * Sizes canvases to the screen, orders them and converts points between screen and world. Live
 * canvases register on a shared list, which `FrontToBack` filters and sorts. The conversions go
 * through `Viewer`, which settles whose camera applies; no camera means that world and screen
 * coordinates are the same. `CoverScreen` runs on enabling and again in each `LateUpdate`, so a
 * canvas follows its camera.
 */
#include "engine/ui/Canvas.h"

#include <tuple>

#include "engine/core/PerRun.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/ui/EventSystem.h"

namespace Tumbo {
namespace {

PerRun<std::vector<Canvas*>> liveCanvases;

// Sibling indices from the root down. Compared as lists, [0,2] comes before [0,2,1], which comes
// before [0,3]: a parent precedes its children, and they precede its next sibling.
std::vector<int> PlaceInHierarchy(const Object& object) {
    std::vector<int> place = object.Parent() ? PlaceInHierarchy(*object.Parent()) : std::vector<int>();
    place.push_back(object.SiblingIndex());
    return place;
}

} // namespace

Canvas::Canvas(int order, Ref<Camera> viewer) {
    sortingOrder = order;
    // Must be read before the next line moves `viewer` away.
    overlay = !viewer;
    camera = std::move(viewer);
}

void Canvas::OnEnable() {
    EventSystem::Start();
    liveCanvases->push_back(this);
    CoverScreen();
}

void Canvas::OnDisable() {
    std::erase(*liveCanvases, this);
}

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases = *liveCanvases;
    std::erase_if(canvases, [](const Canvas* canvas) { return canvas->Outer() && !canvas->overrideSorting; });
    std::ranges::sort(canvases, std::greater(), [](const Canvas* canvas) {
        const Camera* viewer = canvas->Viewer();
        // Sorted in descending order, so the greater tuple is in front: canvases without a camera
        // first, then greater camera depth, layer and order. World z is negated to put the smaller
        // z in front, and the later place in the hierarchy breaks ties.
        return std::tuple(!viewer, viewer ? viewer->depth : 0.f, canvas->SortingLayerRank(), canvas->sortingOrder,
                          -canvas->GetObject().WorldZ(), PlaceInHierarchy(canvas->GetObject()));
    });
    return canvases;
}

const Canvas* Canvas::Outer() const {
    // Starts at the parent, so that a canvas is not found as its own outer one.
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

Camera* Canvas::Viewer() const {
    if (const Canvas* outer = Outer(); outer && !overrideSorting)
        return outer->Viewer();
    if (overlay)
        return nullptr;
    // `overlay` is a separate flag, so a canvas whose camera reference is empty falls back to the
    // main camera instead of becoming an overlay.
    return (camera ? camera : Camera::Main()).Get();
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Camera* viewer = Viewer();
    return viewer ? viewer->ScreenToWorld(screenPoint) : screenPoint;
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) const {
    const Camera* viewer = Viewer();
    return viewer ? viewer->WorldToScreen(worldPoint) : worldPoint;
}

bool Canvas::IsOnScreen() const {
    const Camera* viewer = Viewer();
    return overlay || (viewer && viewer->IsActiveAndEnabled() && !viewer->targetTexture);
}

void Canvas::CoverScreen() {
    // An inner canvas keeps its own layout, and one without a camera of its own has nothing to
    // fit.
    if (Outer() || (!overlay && !camera))
        return;
    Object& object = GetObject().Docked(Anchor::kCenter).Sized(kScreenSize);
    // Fits the height: a view 10 units high and a screen height of 1000 would give a scale of
    // 0.01. The width matches as well if the view has the screen's proportions.
    object.Scaled(overlay ? 1.f : camera->ViewSize().y / kScreenSize.y);
    // Centring an overlay at half the screen size puts the world origin at a screen corner, as the
    // unconverted coordinates require.
    object.SetWorldPosition(overlay ? kScreenSize / 2.f : camera->GetObject().WorldPosition());
}

Canvas& MakeCanvas(Object& object, int sortingOrder, Ref<Camera> camera) {
    auto& canvas = object.Add<Canvas>(sortingOrder, std::move(camera));
    canvas.CoverScreen();
    return canvas;
}

Vec2 ScreenToLocal(const Object& element, Vec2 screenPoint) {
    const auto* canvas = element.GetInParents<Canvas>();
    // An element on no canvas is treated as if on an overlay: the screen point is taken as a world
    // point.
    return element.ToLocal(canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint);
}

Vec2 LocalToScreen(const Object& element, Vec2 localPoint) {
    const auto* canvas = element.GetInParents<Canvas>();
    return canvas ? canvas->WorldToScreen(element.ToWorld(localPoint)) : element.ToWorld(localPoint);
}

void CanvasGroup::Draw(Painter& painter) {
    // Clamped, so an alpha that overshoots in an animation, such as 1.2, draws as 1.
    painter.Tint(Color::White().WithAlpha(Clamp01(alpha)));
}

void Mask::Draw(Painter& painter) {
    painter.Clip(GetObject().LocalRect());
}

} // namespace Tumbo
