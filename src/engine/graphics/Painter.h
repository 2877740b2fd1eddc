#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/GraphicsDevices.h"
#include "engine/graphics/PixelRect.h"
#include "engine/graphics/Texture.h"

#include <functional>
#include <optional>
#include <span>

namespace Tumbo {

class PictureStore;
struct Raster;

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

// What each call that painted a pass drew at the last frame, and from what. A call made again with the same inputs, the
// painter's state, the picture and how it measures, the rectangle and the paint, with the picture store giving the same
// answers, draws the same triangles: they are then copied from the last frame rather than worked out again, and at
// rest nearly every call is such. Like the change tracker it compares, so that nothing need say what changed. The
// drawer keeps one for the window's pass and lends it to the painters of that pass.
class PaintedCalls {
public:
    PaintedCalls();

    // The pass is painted again from its start: what was painted into it in this frame is forgotten.
    void Restart();
    // The calls painted in this frame become those that the next frame's are compared with; `corners`, the pass that
    // they drew, is taken, and left empty.
    void Keep(std::vector<DrawPass::Corner>& corners);
    // The calls of one renderer follow: they are compared first with the calls that it made at the last frame, which
    // `mark` says where to find, wherever other renderers came or went before it, and `mark` then notes where they go.
    struct Mark {
        std::uint64_t frame = 0;
        std::uint32_t call = 0;
    };
    void Follow(Mark& mark);

private:
    friend class Painter;

    // The triangles that a call drew in one batch, of so many corners.
    struct Run {
        DeviceTexture* texture;
        PixelRect clip;
        bool blend;
        std::uint32_t count;
    };
    struct Call {
        std::uint64_t answers; // the store's, which its pictures were given at
        std::uint32_t key, keyWords, corners, cornerCount, runs, runCount, used, usedCount;
        // What it did to the cover awaited: whether it left something out below it, and whether the cover came by then.
        bool leftOut, came;
    };
    struct Frame {
        std::uint64_t id = 0; // new whenever it begins again
        std::vector<Call> calls;
        std::vector<std::uint32_t> keys;
        std::vector<Run> runs;
        std::vector<const Raster*> used;
        void Clear();
    };

    Frame last, now;
    std::vector<DrawPass::Corner> lastCorners;
    std::size_t next = 0; // the call of the last frame that the next call is first compared with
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
    enum class CallKind : std::uint32_t { Part = 1, Sliced };
    // What a call's triangles follow from, a word at a time: compared as bits, so that it tells apart even what equal
    // floating point numbers do not.
    class Key;
    // Where a cover that the pass is expected to draw later will hide all that lies below it, as a panel's paper hides
    // the scene: what would lie wholly within it is left out until that cover comes. The drawer sets it, and paints
    // the pass again with nothing left out should the cover not come.
    struct Hiding {
        PixelRect rect;
        bool leftOut = false; // something
        bool came = false;
    };

    void SetObject(const Affine& localToWorld, Color tint);
    // Paints the call as `paint` does, or copies what it drew at the last frame where it was made then as now.
    template <class PaintIt>
    void Reusing(CallKind kind, const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint,
                 float borderScale, PaintIt paintIt);
    Key KeyOf(CallKind kind, const Picture* picture, const Rect& rect, const Rect& uv, const Paint& paint,
              float borderScale) const;
    template <class PaintIt>
    void PaintKept(std::uint32_t keyAt, std::uint32_t keyWords, std::uint64_t answers, PaintIt paintIt);
    bool Replayed(const Key& key, std::uint32_t keyAt, std::uint64_t answers);
    void PaintPart(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint);
    void PaintSliced(const Texture& texture, const Rect& rect, const Paint& paint, float borderScale);
    void NoteAnswer();
    // `settled`: the size in pixels at which a settled picture shows whole, or none.
    std::optional<Brush> Prepare(const Texture& texture, float unitsPerPictureUnit, const Paint& paint,
                                 Vec2 settled = {0, 0});
    void AddPiece(const Brush& brush, const Rect& rect, const Rect& uv);
    void AddQuad(const Brush& brush, const Rect& rect, const Rect& uv);
    void ExtendBatch(const Brush& brush, std::size_t cornerCount, const PixelRect& clip);
    void ExtendBatch(DeviceTexture* texture, bool blend, std::size_t cornerCount, const PixelRect& clip);
    PixelRect PixelClip();
    bool HiddenWhole(const Rect& rect);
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
    PaintedCalls* reuse = nullptr;
    // While a call is painted to be kept: whether what it drew can be copied at the next frame, asked the same.
    bool keeping = false, keepable = false;
    std::size_t firstRun = 0;
    // The clip last put on whole pixels, and those pixels.
    bool clipKnown = false;
    Rect clipRounded;
    PixelRect clipPixels;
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
