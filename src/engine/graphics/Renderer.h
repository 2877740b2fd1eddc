#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tumbo {

class Camera;
class Painter;

// The base of every component that shows something. Each camera whose mask holds the object's layer draws the enabled
// renderers by sorting layer, then sorting order, then from the greatest z to the least, then in hierarchy order.
// Below a SortingGroup, such as a canvas, hierarchy order alone counts: so sprites, lines and particles work in the
// interface as they do in the world.
class Renderer : public Component {
public:
    // The painter comes set to the object's own coordinates. Inside a group, a clip or tint that is left on it holds
    // for the object's later renderers and for its children, which is all that a mask or a fading group need do.
    virtual void Draw(Painter& painter) = 0;

    // Asked of every renderer every frame, so the names are told apart by their length first.
    int SortingLayerRank() const {
        using namespace std::string_view_literals;
        const std::string_view name = sortingLayer;
        if (name.size() == "UI"sv.size())
            return name == "UI"sv ? 2 : 0;
        if (name.size() == "Background"sv.size())
            return name == "Background"sv ? -1 : name == "Foreground"sv ? 1 : 0;
        return 0;
    }

    // "Background", "Default", "Foreground" or "UI", from back to front. Another name counts as "Default".
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

private:
    friend class SceneDrawer;

    // Where the drawer last put the renderer's coordinates on its target, and since which frame they have been there:
    // what has stayed put a while is drawn on whole pixels.
    Affine placedAt{{0, 0}, {0, 0}, {0, 0}};
    std::int64_t placedSince = 0;
    // Where the calls that painted it into the window's pass at the last frame are kept (PaintedCalls::Mark).
    std::uint64_t paintedIn = 0;
    std::uint32_t paintedFrom = 0;
};

// Draws its object and all below it as one item, parents before children and children in order. Only the group's own
// layer and sorting count.
class SortingGroup : public Renderer {
public:
    void Draw(Painter&) override {}

    // Drawn after every camera, with world coordinates taken as screen coordinates.
    bool overlay = false;
    // When set, this camera alone draws the group, whatever its mask.
    Ref<Camera> camera;
    // A group inside another is part of it, unless this takes it out to be sorted by itself.
    bool overrideSorting = false;
};

} // namespace Tumbo
