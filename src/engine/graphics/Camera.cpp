/*
 * Finds the main camera, and maps points between world and viewport through ViewSize and the
 * object's position.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Object.h"

namespace Tumbo {

Ref<Camera> Camera::Main() {
    Camera* deepest = nullptr;
    for (Camera* camera : Object::FindAll<Camera>()) {
        if (!camera->IsActiveAndEnabled())
            continue;
        if (camera->GetObject().tag == "MainCamera")
            return camera;
        // Among equal depths the first found stays; a camera with a target texture can win only by
        // its tag.
        if (!camera->targetTexture && (!deepest || camera->depth < deepest->depth))
            deepest = camera;
    }
    return deepest;
}

Vec2 Camera::ViewSize() const {
    // With orthographicSize 5, a 200 by 100 target shows 20 by 10 units.
    return TargetSize() * (2 * orthographicSize / TargetSize().y);
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    return (world - GetObject().WorldPosition()) / ViewSize() + 0.5F;
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    return (viewport - 0.5F) * ViewSize() + GetObject().WorldPosition();
}

} // namespace Tumbo
