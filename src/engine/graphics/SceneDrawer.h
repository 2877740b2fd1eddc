#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/ChangeTracker.h"
#include "engine/graphics/GraphicsDevices.h"
#include "engine/graphics/Painter.h"

#include <unordered_map>

namespace Tumbo {

class Camera;
class Painter;
class PictureStore;
class Renderer;
class SortingGroup;
class Texture;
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

    void Walk();
    bool ShownInPlaceLast(const Picture* target, Redraw redraw) const;
    std::vector<Texture> DrawTargets(Redraw redraw);
    DeviceTexture* WindowPicture(Redraw redraw, const PixelRect& viewport);
    float Present(DeviceTexture* picture, Redraw redraw);
    void Collect(const Object& object, const Node& parent, Vec2 parentSize, bool inGroup);
    void DrawTarget(Picture& target, Redraw redraw);
    // Draws `pass` again only within the regions, which `changes` found when it compared the pass.
    void Repaint(const ChangeTracker& changes, const std::vector<PixelRect>& regions);
    void RepaintRegion(const ChangeTracker& changes, const PixelRect& region);
    std::uint32_t FindOccluders(const ChangeTracker& changes, const PixelRect& region);
    void FindHoles(const PixelRect& region, std::uint32_t from);
    void CutPieces(const PixelRect& region);
    void AddGroup(const std::vector<ChangeTracker::Triangle>& triangles, const PixelRect& region);
    void AddWithin(const ChangeTracker::Triangle& triangle, const PixelRect& within);
    void NoteDrawn(const std::vector<DrawPass::Batch>& batches);
    void BeginPass(DeviceTexture* target, int width, int height);
    // Paints what the cameras that film into `target` see, or those that draw into the window for none; within `clip`
    // where given, drawing it in place in the window's pass.
    void PaintCameras(const Picture* target, const Rect* clip = nullptr);
    // The window's pass, for the cameras that draw into the window and then the overlay; drawn in parts, without what
    // the cover expected hides.
    void PaintWindow(DeviceTexture* picture, int width, int height, Redraw redraw);
    void PaintWindowPass(DeviceTexture* picture, int width, int height);
    PixelRect ExpectedCover(int width, int height);
    // Draws what the cameras that film into `film` see, in place of that picture, within `clip`; false where the
    // picture is not the pass's size, which the window's pass then samples as it is.
    bool PaintInPlace(Picture& film, const Rect& clip);
    void LetShowInPlace(Painter& painter);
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
    std::vector<ChangeTracker::Cover> regionCovers, holes;
    std::vector<PixelRect> pieces, scratchPieces;
    // Of the region being drawn again: the holes below which the next triangle lies from `nextHole` on, and the
    // triangles gathered to go into its pieces together, within `groupBox`.
    std::size_t nextHole = 0;
    std::vector<std::uint32_t> group;
    PixelRect groupBox;
    // What was last drawn into a camera's target.
    struct TargetDrawn {
        std::uint64_t stamp = 0; // the target's, after it was drawn
        std::uint64_t print = 0; // of the pass
        ChangeTracker tracker;
    };
    std::unordered_map<const DeviceTexture*, TargetDrawn> targetsDrawn;
    // The cameras' pictures that the window's pass drew in place, at the last frame and at this one: those need not be
    // drawn, unless the window samples them too.
    std::vector<const Picture*> inPlaceLast, inPlace;
    const Picture* filming = nullptr; // being drawn in place
    // While the window's pass is painted, what the painters leave out; and the cover expected at the last frame.
    Painter::Hiding* hiding = nullptr;
    PixelRect lastExpected, hidingLast;
    // What each call painted into the window's pass at the last frame; lent to the painters while drawing changes.
    PaintedCalls painted;
    PaintedCalls* reusing = nullptr;
};

} // namespace Tumbo
