#pragma once

#include "engine/core/Object.h"

namespace Tumbo {

/// The foremost element that catches the pointer at a point of the screen, or null. What is masked out, scaled to
/// nothing or wholly faded by a `Tint` or a `CanvasGroup` catches nothing; a graphic with a clear colour does.
Object* HitTest(Vec2 screenPoint);

/// Whether this object's own tint or group hides it and all below it.
bool IsFadedOut(const Object& object);

/// The object's components of a kind that are live.
template <class T>
std::vector<T*> LiveComponents(const Object& object) {
    std::vector<T*> found;
    for (Component* component : object.Components())
        if (auto* match = dynamic_cast<T*>(component); match && component->IsActiveAndEnabled())
            found.push_back(match);
    return found;
}

/// The object, or its nearest ancestor, that has a live handler of this kind.
template <class Handler>
Object* NearestWith(Object* object) {
    while (object && LiveComponents<Handler>(*object).empty())
        object = object->Parent();
    return object;
}

} // namespace Tumbo
