#pragma once

#include "engine/core/Object.h"

/// Hands each frame's input to the handlers on the canvases, before any component's update. It needs no object of its
/// own: the first canvas starts it.
namespace Tumbo::EventSystem {

/// How far a press must move to become a drag, in screen units.
inline constexpr float kDragThreshold = 14.f;

void Start();

/// As things stood before this frame's handlers ran, so a tap that closes a panel does not also reach what it covered.
bool IsPointerOverInterface();

/// The object whose key handlers hear the keyboard, or null.
Object* Focused();
void Focus(Object* object);

} // namespace Tumbo::EventSystem
