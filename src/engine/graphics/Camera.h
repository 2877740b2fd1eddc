#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture.h"

#include <cstdint>

namespace Tumbo {

// An orthographic view centred on its object, drawn to the screen or into a texture. By default one world unit is one
// logical unit. Cameras with a target texture draw first; the others follow from the least depth to the greatest.
class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera", or else the deepest one that draws to the screen, or none.
    static Ref<Camera> Main();

    // The world units that it shows.
    Vec2 ViewSize() const;

    // The viewport runs from (0, 0) at the bottom left to (1, 1). The screen is in logical units; for a camera with a
    // target texture it is that texture.
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 WorldToScreen(Vec2 world) const { return ViewportToScreen(WorldToViewport(world)); }
    Vec2 ScreenToWorld(Vec2 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }
    Vec2 ViewportToScreen(Vec2 viewport) const { return viewport * TargetSize(); }
    Vec2 ScreenToViewport(Vec2 screen) const { return screen / TargetSize(); }

    float orthographicSize = Screen::kHeight / 2; // half the visible height, in world units
    float depth = 0;
    std::uint32_t cullingMask = ~0U; // one bit for each layer that it shows
    // Painted first. When transparent, what earlier cameras drew shows through; a target texture is cleared each frame.
    Color background{0, 0, 0, 0};
    Texture targetTexture;
    // Raised just before it draws, which it does only for a frame that is displayed.
    Event<> preRender;

private:
    Vec2 TargetSize() const { return targetTexture ? targetTexture.Size() : Screen::Size(); }
};

} // namespace Tumbo
