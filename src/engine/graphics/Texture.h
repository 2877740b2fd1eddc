#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Tumbo {

struct Bitmap;
struct Picture;

// The widths of a nine-slice's edges, which keep their size while the middle stretches.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;

    explicit operator bool() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    bool operator==(const Borders&) const = default;
};

// A shared handle to a picture: cheap to copy, false when it holds none, and safe to query either way. Its size is in
// logical units. Pixels are made only for a frame that is really drawn, at the resolution that the frame needs, and go
// when the last handle has gone.
class Texture {
public:
    Texture() = default;
    Texture(std::nullptr_t) {}
    explicit Texture(std::shared_ptr<Picture> picture);

    // `path` is "group/name" under art/, or a resource name that art/aliases.txt maps to one. A missing or malformed
    // picture is logged and gives a visible stand-in; an empty path gives none.
    static Texture Load(std::string_view path);
    // As Load, but a missing picture gives none, silently.
    static Texture Find(std::string_view path);
    // One logical unit a pixel. None when the bytes are not a PNG picture.
    static Texture FromPng(std::string_view bytes);
    static Texture Solid(Color color, Vec2 size = {1, 1});
    // Something for a camera to draw into (Camera::targetTexture). It starts transparent.
    static Texture RenderTarget(Vec2 size);

    // A picture that changes by itself, such as a video. Whenever it is drawn it asks `nextPixels`, which gives the new
    // pixels, of any resolution, or null when the last ones still hold.
    static Texture Stream(Vec2 size, std::function<const Bitmap*()> nextPixels);

    // Forgets the loaded pictures to which nobody holds a handle.
    static void ReleaseUnused();
    // Whether any picture is still being prepared in the background, which an asynchronous scene load waits for.
    static bool AnyLoading();

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Texture&) const = default;

    // The path that it was loaded by, until it is renamed. All handles share the name.
    const std::string& Name() const;
    void SetName(std::string name);

    Vec2 Size() const;
    // From (0, 0) at the bottom left to (1, 1) at the top right; the centre unless the picture names another.
    Vec2 Pivot() const;
    Borders Slice() const;

    // Loading starts preparing the pixels in the background. This says that drawing will not have to wait for them.
    bool IsReady() const;
    // Empty when it cannot be encoded.
    std::string EncodePng() const;

    // For the drawing code.
    Picture* Data() const { return picture.get(); }

    // How many of the picture's logical units a SpriteRenderer fits into one world unit.
    float pixelsPerUnit = 1;

private:
    std::shared_ptr<Picture> picture;
};

// A picture carries its own pivot and borders, so one type serves as both.
using Sprite = Texture;

} // namespace Tumbo
