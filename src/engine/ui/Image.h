#pragma once

#include "engine/ui/Graphic.h"

namespace Tumbo {

/// A picture stretched over its rectangle; one with borders is drawn as a nine-slice. Without a picture it shows
/// nothing, unless it was made from a colour.
class Image : public Graphic {
public:
    /// How `fillAmount` uncovers the picture: from the left, from the bottom, or round from twelve o'clock.
    enum class Fill { Horizontal, Vertical, Clockwise, CounterClockwise };

    Image() = default;
    explicit Image(Sprite picture) : sprite(std::move(picture)) {}
    explicit Image(std::string_view path) : sprite(Sprite::Load(path)) {}
    explicit Image(Color plainColor) : solid(true) { color = plainColor; }

    void Draw(Painter& painter) override;
    /// Gives the object the picture's own size.
    void SetNativeSize();

    Sprite sprite;
    /// Without a picture, fills the rectangle with the colour.
    bool solid = false;
    bool preserveAspect = false;
    /// Repeats the picture at its own size instead of stretching it.
    bool tiled = false;
    float borderScale = 1.f;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1.f;

private:
    Rect ShownRect() const;
    void DrawWhole(Painter& painter, const Rect& rect) const;
    void DrawSector(Painter& painter, const Rect& rect) const;
};

/// Shows a part of a texture, such as a camera's target or a video frame.
class RawImage : public Graphic {
public:
    void Draw(Painter& painter) override;
    void SetNativeSize();

    Texture texture;
    /// The texture repeats outside 0..1.
    Rect uv{0.f, 0.f, 1.f, 1.f};
};

/// At the picture's own size. An empty path leaves the picture for later.
Widget<Image> AddImage(Object& parent, std::string name, std::string_view path = {});
/// Plain colour that covers its parent.
Widget<Image> AddImage(Object& parent, std::string name, Color color);
Widget<RawImage> AddRawImage(Object& parent, std::string name);

} // namespace Tumbo
