#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/PixelRect.h"
#include "engine/graphics/Texture.h"

#include <functional>
#include <optional>
#include <span>

namespace Tumbo {

struct DrawPass;
class PictureStore;

// How a shape is coloured. A plain colour converts to it.
struct Paint {
    Paint() = default;
    Paint(Color color) : color(color) {}

    Color color{1, 1, 1, 1};
    bool additive = false;
    bool greyscale = false;
};

struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0}; // (0, 0) is the picture's bottom left corner
    Color color{1, 1, 1, 1};
};

// Turns shapes into the batched triangles of one camera's picture, dropping what cannot be seen. Coordinates are local
// to the current transform, y upwards. A texture that holds no picture draws as plain colour. The frame owns it and
// lends it to each Renderer::Draw.
class Painter {
public:
    // How many frames an object stays in the same place before it counts as settled.
    static constexpr long kSettleFrames = 8;

    // Restores the transform, clip, tint and greyscale at the end of a block.
    class Scope;

    Painter(DrawPass& pass, PictureStore& pictures, const Affine& worldToPixels);

    void SetTransform(const Affine& localToWorld);

    // These three hold for all that is drawn until the scope ends. A rotated clip rectangle clips to its bounding box.
    void Clip(const Rect& rect);
    void Tint(Color color);
    void Greyscale();

    // Whether any of the rectangle could show: a chance to skip costly preparation.
    bool IsVisible(const Rect& rect) const;
    // Whether the clip or the tint leaves nothing to see.
    bool IsBlind() const;
    // Device pixels to one local unit.
    float PixelsPerUnit() const;

    void Fill(const Rect& rect, const Paint& paint);
    void Draw(const Texture& texture, const Rect& rect, const Paint& paint = {});
    // Shows the part `uv` of the picture, which repeats outside 0..1.
    void DrawPart(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint = {});
    // Keeps the picture's borders at `borderScale` times their size, or less where the rectangle is too small for them.
    void DrawSliced(const Texture& texture, const Rect& rect, const Paint& paint = {}, float borderScale = 1);
    // Three indices make a triangle.
    void DrawMesh(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                  const Paint& paint = {});

private:
    friend class SceneDrawer;

    struct State {
        Affine toPixels;
        Rect clip; // in pixels
        Color tint{1, 1, 1, 1};
        Color objectTint{1, 1, 1, 1}; // of the Tint components on the object and above it
        bool greyscale = false;
        // The object has stayed in the same place for a while: its pictures then go on whole pixels.
        bool settled = false;
    };
    struct Brush;
    // Where a cover that the pass is expected to draw later will hide all that lies below it, as a panel's paper hides
    // the scene: what would lie wholly within it is left out until that cover comes. The drawer sets it, and paints
    // the pass again with nothing left out should the cover not come.
    struct Hiding {
        PixelRect rect;
        bool leftOut = false; // something
        bool came = false;
    };

    void SetObject(const Affine& localToWorld, Color tint);
    // `settled`: the size in pixels at which a settled picture shows whole, or none.
    std::optional<Brush> Prepare(const Texture& texture, float unitsPerPictureUnit, const Paint& paint,
                                 Vec2 settled = {0, 0});
    void AddPiece(const Brush& brush, const Rect& rect, const Rect& uv);
    void AddQuad(const Brush& brush, const Rect& rect, const Rect& uv);
    void ExtendBatch(const Brush& brush, std::size_t cornerCount, const PixelRect& clip);
    PixelRect PixelClip() const;
    // Whether corners within these bounds, in pixels, lie below what `hiding` hides.
    bool Hidden(float left, float top, float right, float bottom);
    bool IsUpright() const;
    Rect SnappedToPixels(const Rect& rect, int width, int height) const;
    // The whole picture's rectangle on whole pixels, when settled; what it is otherwise.
    Rect SettledRect(const Rect& whole, const Brush& brush) const;

    // Whether the picture a camera films, that would show texel for pixel over all of the pass as it is, was drawn in
    // its place as what the camera sees: the drawer's to say.
    bool ShownInPlace(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint);

    DrawPass& pass;
    PictureStore& pictures;
    Affine worldToPixels;
    State state;
    std::function<bool(Picture& film, const Rect& clip)> inPlace;
    Hiding* hiding = nullptr;
};

class Painter::Scope {
public:
    explicit Scope(Painter& painter) : painter(painter), saved(painter.state) {}
    ~Scope() { painter.state = saved; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Painter& painter;
    State saved;
};

} // namespace Tumbo
