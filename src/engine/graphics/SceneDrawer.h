#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/ChangeTracker.h"
#include "engine/graphics/GraphicsDevices.h"

#include <unordered_map>

namespace Tumbo {

class Camera;
class Painter;
class PictureStore;
class Renderer;
class SortingGroup;
struct Picture;

// Draws one frame: walks the active objects once, sorts what they show, and paints it for each camera and then for the
// overlay. Graphics owns it; its lists are kept only so that their memory is reused.
//
// The window's picture is kept from frame to frame, and only where it changed is it drawn again, then handed to the
// window in one copy: software rendering pays for every pixel, and most frames change few or none.
class SceneDrawer {
public:
    enum class Redraw {
        Changes,
        // Draws the frame whole into a picture of its own and shows that, leaving the kept picture and what it knows
        // of the last frame as they were: the same frame drawn both ways can then be compared.
        Everything,
    };

    // Frames that a triangle stays as it is before it joins the window's underlay, where the device keeps one: things
    // that move now and then stay out of it, so that it is seldom drawn again where they join and leave.
    static constexpr std::uint32_t kUnderlayFrames = 40;

    SceneDrawer(RenderDevice& device, PictureStore& pictures) : device(device), pictures(pictures) {}

    // The share of the window's picture that was drawn again and shown: 0 when nothing changed, and nothing was shown.
    float Draw(Redraw redraw = Redraw::Changes);
    // Hands the kept picture to the window once more.
    void ShowAgain();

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

    void Collect(const Object& object, const Node& parent, Vec2 parentSize, bool inGroup);
    void DrawTarget(Picture& target, Redraw redraw);
    // Draws `pass` again only within the regions, which `changes` found when it compared the pass: from the picture of
    // its underlay where there is one.
    void Repaint(const ChangeTracker& changes, const std::vector<PixelRect>& regions,
                 DeviceTexture* underlayPicture = nullptr);
    // Puts into `into`, piece by piece, the triangles of `pass` that reach into the piece, those before its depth when
    // `below` and the others otherwise, but for those hidden there by a cover among them. With a picture, its pixels
    // go into each piece first.
    void Gather(const ChangeTracker& changes, const std::vector<ChangeTracker::Piece>& pieces, DrawPass& into,
                DeviceTexture* underlayPicture, bool below);
    // Brings the picture of the window's underlay to the pass just compared; false where there is none to draw from.
    bool KeepUnderlay();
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
    DrawPass pass, repaint;
    std::unique_ptr<DeviceTexture> kept, whole;
    int keptWidth = 0, keptHeight = 0, wholeWidth = 0, wholeHeight = 0;
    ChangeTracker tracker;
    std::vector<ChangeTracker::Cover> regionCovers;
    std::vector<ChangeTracker::Piece> pieces, regionPieces;
    // The picture of what has long stayed as it is below all that changes, where the device keeps one: `underlayHolds`
    // while it holds the underlay of the pass last compared.
    std::unique_ptr<DeviceTexture> underlay;
    int underlayWidth = 0, underlayHeight = 0;
    bool underlayHolds = false;
    DrawPass underlayPass;
    // What was last drawn into a camera's target.
    struct TargetDrawn {
        std::uint64_t stamp = 0; // the target's, after it was drawn
        std::uint64_t print = 0; // of the pass
        ChangeTracker tracker;
    };
    std::unordered_map<const DeviceTexture*, TargetDrawn> targetsDrawn;
};

} // namespace Tumbo
