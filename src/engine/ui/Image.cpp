/*
 * Draws pictures and textures into their object's rectangle, and creates the objects that hold
 * them. `Image::Draw` settles the rectangle first, then picks a way to show the filled part: all
 * of it, a clipped strip, or a fan of triangles. The strip reuses `DrawWhole`, so tiling and
 * borders work there too, while the fan maps the picture straight onto its vertices.
 */
#include "engine/ui/Image.h"

#include <array>

namespace Tumbo {
namespace {

void Resize(Object& object, Vec2 size) {
    // Adds the difference because `size` need not equal the actual size, as on a stretched object.
    // With a `size` of -20 and an actual width of 180, a wanted 100 gives -20 + (100 - 180) =
    // -100.
    object.size += size - object.RectSize();
}

/// Where a ray from the centre leaves the unit square, for a clockwise fraction of a turn from twelve o'clock.
Vec2 OnUnitSquare(float turn) {
    const Vec2 ray = Rotated({0.f, 1.f}, -360.f * turn);
    // Scaling by the larger component puts the point on the edge. An eighth of a turn gives a ray
    // of about (.71, .71), which lands on the corner (1, 1). That component of a unit ray is never
    // near zero.
    return Vec2(.5f) + ray * (.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

} // namespace

void Image::Draw(Painter& painter) {
    const Rect rect = ShownRect();
    if ((!sprite && !solid) || rect.IsEmpty() || Clamp01(fillAmount) == 0.f)
        return;
    if (fillAmount >= 1.f) {
        DrawWhole(painter, rect);
    } else if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        DrawSector(painter, rect);
    } else {
        const Painter::Scope scope(painter);
        // The clip hides the rest without squeezing the picture: .25 horizontally shows its left
        // quarter at full scale.
        const Vec2 corner = fill == Fill::Horizontal ? Vec2(fillAmount, 1.f) : Vec2(1.f, fillAmount);
        painter.Clip(Rect::FromCorners(rect.Min(), rect.At(corner)));
        DrawWhole(painter, rect);
    }
}

Rect Image::ShownRect() const {
    const Rect rect = GetObject().LocalRect();
    if (!preserveAspect || !sprite)
        return rect;
    // The smaller ratio makes both sides fit: a 200 by 100 picture in a 100 by 100 rectangle has
    // ratios .5 and 1, and is shown at 100 by 50, centred.
    const Vec2 room = rect.Size() / sprite.Size();
    return Rect::Around(rect.Center(), sprite.Size() * std::min(room.x, room.y));
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
    // A rectangle 300 wide with a picture 100 wide gives coordinates from 0 to 3, hence three
    // repeats.
    if (sprite && tiled)
        painter.DrawPart(sprite, rect, Rect::FromCorners({0.f, 0.f}, rect.Size() / sprite.Size()), CurrentPaint());
    else if (sprite.Slice() && !preserveAspect)
        painter.DrawSliced(sprite, rect, CurrentPaint(), borderScale);
    else
        painter.Draw(sprite, rect, CurrentPaint());
}

void Image::DrawSector(Painter& painter, const Rect& rect) const {
    // A fan from the centre, with a spoke at every corner that the sector passes.
    constexpr std::array kSpokes{0.f, .125f, .375f, .625f, .875f, 1.f};
    std::vector<Vertex> vertices{{rect.Center(), Anchor::kCenter}};
    std::vector<int> indices;
    for (const float spoke : kSpokes) {
        // The last spoke is cut back to the fill itself. At .5 the turns are 0, .125, .375 and .5,
        // which makes three triangles.
        const float turn = std::min(spoke, fillAmount);
        const Vec2 uv = OnUnitSquare(fill == Fill::Clockwise ? turn : -turn);
        const int index = static_cast<int>(vertices.size());
        vertices.push_back({rect.At(uv), uv});
        // Vertex 0 is the centre and the first spoke has no predecessor, so triangles begin with
        // the second spoke.
        if (index > 1)
            indices.insert(indices.end(), {0, index - 1, index});
        if (spoke >= fillAmount)
            break;
    }
    painter.DrawMesh(sprite, vertices, indices, CurrentPaint());
}

void Image::SetNativeSize() {
    if (sprite)
        Resize(GetObject(), sprite.Size());
}

void RawImage::Draw(Painter& painter) {
    if (texture)
        painter.DrawPart(texture, GetObject().LocalRect(), uv, CurrentPaint());
}

void RawImage::SetNativeSize() {
    // Counts only the part shown: a `uv` half as wide gives half the texture's width.
    if (texture)
        Resize(GetObject(), texture.Size() * uv.Size());
}

Widget<Image> AddImage(Object& parent, std::string name, std::string_view path) {
    auto& image = parent.AddChild(std::move(name)).Add<Image>(path);
    // Without a sprite this leaves the object's size alone.
    image.SetNativeSize();
    return image;
}

Widget<Image> AddImage(Object& parent, std::string name, Color color) {
    return parent.AddChild(std::move(name)).Stretched().Add<Image>(color);
}

Widget<RawImage> AddRawImage(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<RawImage>();
}

} // namespace Tumbo
