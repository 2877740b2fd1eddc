#pragma once

#include "engine/core/Object.h"

namespace Tumbo {

/// What the functions that add an element return: the new component, with its object's placement setters. It turns
/// into a reference or a `Ref` to either, so that one statement makes, places and wires an element:
///
///     panel.title = AddLabel(window, "Title", "Hello").At(0, 300).Sized(400, 80);
///     Object& goals = AddRow(window, "Goals", {.spacing = 20}).At(0, 120);
///     AddImage(goals, "Star", "ui/star").Fitted(64, 64)->color = kGold;
///
/// It is for use while building. Keep a `Ref`.
template <class T>
class Widget {
public:
    Widget(T& component) : component(&component) {}
    template <std::derived_from<T> U>
    Widget(Widget<U> other) : component(&*other) {}

    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    Object& GetObject() const { return component->GetObject(); }

    operator T&() const { return *component; }
    operator Object&() const { return GetObject(); }
    operator Ref<Object>() const { return GetObject(); }
    template <class Base>
        requires std::derived_from<T, Base>
    operator Ref<Base>() const {
        return Ref<Base>(component);
    }

    Widget At(Vec2 position) const { return After(GetObject().At(position)); }
    Widget At(float x, float y) const { return At({x, y}); }
    Widget Sized(Vec2 size) const { return After(GetObject().Sized(size)); }
    Widget Sized(float width, float height) const { return Sized({width, height}); }
    Widget Scaled(Vec2 scale) const { return After(GetObject().Scaled(scale)); }
    Widget Scaled(float factor) const { return Scaled({factor, factor}); }
    Widget Rotated(float degrees) const { return After(GetObject().Rotated(degrees)); }
    Widget Pivoted(Vec2 pivot) const { return After(GetObject().Pivoted(pivot)); }
    Widget Anchored(Vec2 anchor) const { return Anchored(anchor, anchor); }
    Widget Anchored(Vec2 min, Vec2 max) const { return After(GetObject().Anchored(min, max)); }
    Widget Docked(Vec2 anchor) const { return After(GetObject().Docked(anchor)); }
    Widget Stretched(float margin = 0.f) const { return After(GetObject().Stretched(margin)); }
    Widget Stretched(float left, float top, float right, float bottom) const {
        return After(GetObject().Stretched(left, top, right, bottom));
    }
    /// Starts inactive.
    Widget Hidden() const { return After(GetObject().SetActive(false)); }

    /// For anything that is drawn.
    Widget Colored(Color color) const { return After(component->color = color); }
    /// For anything that is drawn: the pointer reaches what lies behind it.
    Widget ClickThrough() const { return After(component->catchesPointer = false); }
    /// For an image: as large as fits this box without distortion, whatever picture it is given later.
    Widget Fitted(float width, float height) const {
        return After(component->preserveAspect = true).Sized(width, height);
    }

private:
    Widget After(const auto& /*change*/) const { return *this; }

    T* component;
};

} // namespace Tumbo
