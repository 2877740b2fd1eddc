#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/GraphicsDevices.h"

namespace Tumbo {

class Camera;
class Painter;
class PictureStore;
class Renderer;
class SortingGroup;
struct Picture;

// Draws one frame: walks the active objects once, sorts what they show, and paints it for each camera and then for the
// overlay. Graphics owns it; its lists are kept only so that their memory is reused.
class SceneDrawer {
public:
    SceneDrawer(RenderDevice& device, PictureStore& pictures) : device(device), pictures(pictures) {}

    void Draw();

private:
    // An active object. Its descendants are the nodes after it, up to `end`.
    struct Node {
        Affine toWorld;
        Color tint; // with its ancestors'
        float z;
        std::size_t firstRenderer, endRenderer, end;
        bool leadsGroup;
    };
    // What is sorted as one: a renderer, or a group with all below it.
    struct Item {
        int sortingLayer, sortingOrder;
        float nearness;
        std::size_t node;
        Renderer* renderer;
        SortingGroup* group;
    };

    void Collect(const Object& object, const Node& parent, bool inGroup);
    void DrawTarget(Picture& target);
    void BeginPass(DeviceTexture* target, int width, int height);
    void PaintCameras(const Picture* target);
    Affine ToPixels(const Rect& view) const;
    void PaintItem(Painter& painter, const Item& item);
    void PaintTree(Painter& painter, std::size_t index);
    void PaintRenderer(Painter& painter, Renderer& renderer, const Node& node);

    RenderDevice& device;
    PictureStore& pictures;
    std::vector<Node> nodes;
    std::vector<Renderer*> renderers;
    std::vector<Item> items;
    std::vector<Camera*> cameras;
    DrawPass pass;
};

} // namespace Tumbo
