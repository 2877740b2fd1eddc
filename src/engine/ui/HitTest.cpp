/*
 * Finds the object under a screen point by walking the canvases from front to back and each one's
 * tree depth first. The transform is carried down the recursion, and the point is taken back into
 * each object's own space to be compared with its rectangle. The first hit ends the search.
 */
#include "engine/ui/HitTest.h"

#include "engine/graphics/Tint.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Tumbo {
namespace {

template <class T>
const T* Live(const Object& object) {
    const T* component = object.Get<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

bool Catches(const Component* component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component);
    return component->IsActiveAndEnabled() &&
           ((graphic && graphic->catchesPointer) || dynamic_cast<const PressHandler*>(component) ||
            dynamic_cast<const DragHandler*>(component));
}

// Such a child is skipped in its parent's tree: with its own sorting it must take its turn among
// the canvases in `HitTest`, and a disabled canvas offers nothing to hit.
bool LeavesItsCanvas(const Object& object) {
    const auto* canvas = object.Get<Canvas>();
    return canvas && (canvas->overrideSorting || !canvas->IsEnabled());
}

Object* HitInTree(Object& object, const Affine& toWorld, Vec2 worldPoint) {
    const auto* group = Live<CanvasGroup>(object);
    // `isnormal` turns down zero, infinite and NaN determinants, for which the inverse below would
    // be useless. Any of these conditions rules out the whole subtree.
    if (!std::isnormal(toWorld.Determinant()) || IsFadedOut(object) || (group && !group->catchesPointer))
        return nullptr;
    const bool inside = object.LocalRect().Contains(toWorld.Inverse().Apply(worldPoint));
    // Only a mask confines its children. Without one, a child that sticks out of its parent can
    // still be hit.
    if (!inside && Live<Mask>(object))
        return nullptr;

    // Later siblings lie in front, and children lie in front of their parent, so the object itself
    // is tried last.
    for (int i = object.ChildCount(); i-- > 0;)
        if (Object& child = object.Child(i); child.IsActiveSelf() && !LeavesItsCanvas(child))
            if (Object* hit = HitInTree(child, toWorld * child.LocalTransform(), worldPoint))
                return hit;
    return inside && std::ranges::any_of(object.Components(), Catches) ? &object : nullptr;
}

} // namespace

bool IsFadedOut(const Object& object) {
    const auto* tint = Live<Tint>(object);
    const auto* group = Live<CanvasGroup>(object);
    return (tint && tint->color.a <= 0.f) || (group && group->alpha <= 0.f);
}

Object* HitTest(Vec2 screenPoint) {
    if (!Rect::FromCorners({0.f, 0.f}, kScreenSize).Contains(screenPoint))
        return nullptr;
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        Object& root = canvas->GetObject();
        if (canvas->IsOnScreen())
            if (Object* hit = HitInTree(root, root.WorldTransform(), canvas->ScreenToWorld(screenPoint)))
                return hit;
    }
    return nullptr;
}

} // namespace Tumbo
