#include "engine/graphics/Painter.h"

#include "engine/graphics/ChangeTracker.h"
#include "engine/graphics/PictureStore.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Tumbo {
namespace {

constexpr Rect kWholePicture{0, 0, 1, 1};
constexpr float kFaintestAlpha = 1.F / 512;
constexpr float kMostRepeats = 4096;

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
}

DrawPass::Corner Inked(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    return {0, 0, Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(additive ? 0 : alpha),
            0, 0};
}

DrawPass::Corner Placed(DrawPass::Corner corner, Vec2 pixel, float u, float v) {
    corner.x = pixel.x;
    corner.y = pixel.y;
    corner.u = Clamp01(u);
    corner.v = Clamp01(1 - v);
    return corner;
}

// The part of `rect` that shows `part`, when the whole of it shows `uv`.
Rect Portion(const Rect& rect, const Rect& uv, const Rect& part) {
    const float across = rect.width / uv.width, up = rect.height / uv.height;
    return {rect.x + (part.x - uv.x) * across, rect.y + (part.y - uv.y) * up, part.width * across, part.height * up};
}

// Where a nine-slice's three bands begin and end along one axis.
std::array<float, 4> Bands(float start, float length, float first, float last) {
    return {start, start + first, start + length - last, start + length};
}

} // namespace

struct Painter::Brush {
    const Raster* raster; // none for plain colour
    Color color;
    DrawPass::Corner ink;
    bool blend;
};

Painter::Painter(DrawPass& pass, PictureStore& pictures, const Affine& worldToPixels)
    : pass(pass), pictures(pictures), worldToPixels(worldToPixels),
      state{worldToPixels, {0, 0, static_cast<float>(pass.width), static_cast<float>(pass.height)}} {}

// What a renderer places by itself, the drawer does not follow.
void Painter::SetTransform(const Affine& localToWorld) {
    state.toPixels = worldToPixels * localToWorld;
    state.settled = false;
}

void Painter::SetObject(const Affine& localToWorld, Color tint) {
    SetTransform(localToWorld);
    state.objectTint = tint;
}

void Painter::Clip(const Rect& rect) {
    state.clip = state.clip.Intersection(state.toPixels.Bounds(rect));
}

void Painter::Tint(Color color) {
    state.tint = state.tint * color;
}

void Painter::Greyscale() {
    state.greyscale = true;
}

bool Painter::IsVisible(const Rect& rect) const {
    return !IsBlind() && state.clip.Overlaps(state.toPixels.Bounds(rect));
}

bool Painter::IsBlind() const {
    return state.clip.IsEmpty() || state.tint.a * state.objectTint.a < kFaintestAlpha;
}

float Painter::PixelsPerUnit() const {
    const Vec2 x = state.toPixels.xAxis, y = state.toPixels.yAxis;
    return std::sqrt(std::max(x.x * x.x + x.y * x.y, y.x * y.x + y.y * y.y));
}

bool Painter::IsUpright() const {
    return state.toPixels.xAxis.y == 0 && state.toPixels.yAxis.x == 0;
}

std::optional<Painter::Brush> Painter::Prepare(const Texture& texture, float unitsPerPictureUnit, const Paint& paint,
                                               Vec2 settled) {
    Color color = paint.color * state.tint * state.objectTint;
    const float scale = unitsPerPictureUnit * PixelsPerUnit();
    if (!(color.a >= kFaintestAlpha) || !std::isnormal(scale) || IsBlind())
        return std::nullopt;
    const bool greyscale = paint.greyscale || state.greyscale;
    if (greyscale)
        color.r = color.g = color.b = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;

    const Raster* raster = texture ? pictures.Get(*texture.Data(), scale, greyscale, settled) : nullptr;
    // A camera may well see the image that shows its own picture.
    if (texture && (!raster || raster->texture.get() == pass.target))
        return std::nullopt;
    return Brush{raster, color, Inked(color, paint.additive),
                 paint.additive || color.a < 1 || (raster && !raster->opaque)};
}

void Painter::Fill(const Rect& rect, const Paint& paint) {
    Draw({}, rect, paint);
}

void Painter::Draw(const Texture& texture, const Rect& rect, const Paint& paint) {
    DrawPart(texture, rect, kWholePicture, paint);
}

void Painter::DrawPart(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint) {
    if (uv.width < 0)
        return DrawPart(texture, {rect.x + rect.width, rect.y, -rect.width, rect.height},
                        {uv.x + uv.width, uv.y, -uv.width, uv.height}, paint);
    if (uv.height < 0)
        return DrawPart(texture, {rect.x, rect.y + rect.height, rect.width, -rect.height},
                        {uv.x, uv.y + uv.height, uv.width, -uv.height}, paint);
    if (uv.IsEmpty() || !((uv.width + 1) * (uv.height + 1) < kMostRepeats) || !IsVisible(rect))
        return;
    if (ShownInPlace(texture, rect, uv, paint))
        return;
    const Vec2 shown = texture ? texture.Size() : Vec2(1, 1);
    const bool lettering = texture && texture.Data()->kind == Picture::Kind::Text;
    // A settled picture shown upright goes on whole pixels where its raster is the size it shows at, and so does each
    // repeat of a repeated one, which then lies texel for pixel too and is copied, where filtered, a table or a floor
    // repeated across the screen would be filtered again wherever anything over it moves. Lettering has its own way.
    const bool settled = state.settled && texture && !lettering && IsUpright();
    // Shown whole, it is worth a resolution of the size it settled at.
    const auto brush = Prepare(
        texture, std::max(std::abs(rect.width) / uv.width / shown.x, std::abs(rect.height) / uv.height / shown.y),
        paint, settled && uv == kWholePicture ? state.toPixels.Bounds(rect).Size() : Vec2(0, 0));
    if (!brush)
        return;

    if (uv == kWholePicture) {
        return AddPiece(*brush,
                        lettering ? SnappedToPixels(rect, brush->raster->width, brush->raster->height)
                        : settled ? SettledRect(rect, *brush)
                                  : rect,
                        uv);
    }
    // Cut from the whole picture put on whole pixels, the part lies texel for pixel as well.
    const Rect placed =
        settled ? Portion(SettledRect(Portion(rect, uv, kWholePicture), *brush), kWholePicture, uv) : rect;
    const Rect shifted{uv.x - std::floor(uv.x), uv.y - std::floor(uv.y), uv.width, uv.height};
    for (int row = 0; row < CeilToInt(shifted.Max().y); ++row) {
        for (int column = 0; column < CeilToInt(shifted.Max().x); ++column) {
            const Vec2 cell(column, row);
            const Rect part = shifted.Intersection({cell.x, cell.y, 1, 1});
            if (!part.IsEmpty())
                AddPiece(*brush, Portion(placed, shifted, part),
                         Rect::FromCorners(part.Min() - cell, part.Max() - cell));
        }
    }
}

bool Painter::ShownInPlace(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint) {
    if (!inPlace || !texture || texture.Data()->kind != Picture::Kind::Target || uv != kWholePicture ||
        paint.additive || paint.greyscale || state.greyscale || !IsUpright())
        return false;
    constexpr Color kAsItIs{1, 1, 1, 1};
    if (paint.color * state.tint * state.objectTint != kAsItIs)
        return false;
    // Its bottom left corner on the pass's, its top right on the pass's.
    constexpr float kNear = 1.F / 64;
    const Vec2 low = state.toPixels.Apply(rect.At({0, 0})), high = state.toPixels.Apply(rect.At({1, 1}));
    const auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear; };
    const Vec2 size(pass.width, pass.height);
    if (!near(low, {0, size.y}) || !near(high, {size.x, 0}))
        return false;
    return inPlace(*texture.Data(), state.clip);
}

// A settled picture whose raster is about the size that it shows at goes texel for pixel, moved by at most half a
// pixel; anything else is left where it was, filtered.
Rect Painter::SettledRect(const Rect& whole, const Brush& brush) const {
    const Vec2 a = state.toPixels.Apply(whole.At({0, 0})), b = state.toPixels.Apply(whole.At({1, 1}));
    const Vec2 low = glm::min(a, b), high = glm::max(a, b);
    const Vec2 texels(brush.raster->width, brush.raster->height);
    constexpr float kNearEnough = PictureStore::kTexelForPixel;
    if (std::abs(high.x - low.x - texels.x) > kNearEnough || std::abs(high.y - low.y - texels.y) > kNearEnough)
        return whole;
    const Vec2 min = glm::round((low + high - texels) / 2.F);
    const Vec2 max = min + texels;
    // Each corner goes to the side that it was on, so that a mirrored picture stays mirrored.
    const Vec2 from(a.x <= b.x ? min.x : max.x, a.y <= b.y ? min.y : max.y);
    const Vec2 to(a.x <= b.x ? max.x : min.x, a.y <= b.y ? max.y : min.y);
    const Affine back = state.toPixels.Inverse();
    const Vec2 start = back.Apply(from), end = back.Apply(to);
    return {start.x, start.y, end.x - start.x, end.y - start.y};
}

// Lettering at its natural size goes pixel for pixel, or filtering would blur it.
Rect Painter::SnappedToPixels(const Rect& rect, int width, int height) const {
    const Rect box = state.toPixels.Bounds(rect);
    const Vec2 exact(width, height);
    if (!IsUpright() || std::abs(box.width - exact.x) > 0.6F || std::abs(box.height - exact.y) > 0.6F)
        return rect;
    const Vec2 corner = glm::round(box.Center() - exact / 2.F);
    return state.toPixels.Inverse().Bounds(Rect::FromCorners(corner, corner + exact));
}

void Painter::DrawSliced(const Texture& texture, const Rect& rect, const Paint& paint, float borderScale) {
    const Borders edge = texture.Slice();
    if (!edge)
        return Draw(texture, rect, paint);
    if (rect.IsEmpty() || !IsVisible(rect))
        return;
    // Both axes shrink alike, so that round corners stay round.
    const float scale =
        std::min({borderScale, rect.width / (edge.left + edge.right), rect.height / (edge.top + edge.bottom)});
    const auto brush = Prepare(texture, scale, paint);
    if (!brush)
        return;
    // Settled upright, as a panel's frame is once it has opened, it is drawn whole from a resolution laid out at just
    // its size, texel for pixel, and copied, where each slice would otherwise be filtered at every pixel again wherever
    // anything over or under it moves.
    if (state.settled && brush->raster && IsUpright()) {
        const bool greyscale = paint.greyscale || state.greyscale;
        if (const Raster* whole = pictures.SlicedWhole(*texture.Data(), *brush->raster, greyscale,
                                                       state.toPixels.Bounds(rect).Size(), scale * PixelsPerUnit())) {
            Brush laidOut = *brush;
            laidOut.raster = whole;
            laidOut.blend = paint.additive || brush->color.a < 1 || !whole->opaque;
            return AddPiece(laidOut, SettledRect(rect, laidOut), kWholePicture);
        }
    }

    const Vec2 size = texture.Size();
    const auto xs = Bands(rect.x, rect.width, edge.left * scale, edge.right * scale);
    const auto ys = Bands(rect.y, rect.height, edge.bottom * scale, edge.top * scale);
    const auto us = Bands(0, 1, edge.left / size.x, edge.right / size.x);
    const auto vs = Bands(0, 1, edge.bottom / size.y, edge.top / size.y);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            if (xs[column + 1] > xs[column] && ys[row + 1] > ys[row])
                AddQuad(*brush, Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                        Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
}

void Painter::DrawMesh(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const Paint& paint) {
    indices = indices.first(indices.size() / 3 * 3);
    if (indices.empty() ||
        std::ranges::any_of(indices, [&](int index) { return static_cast<std::size_t>(index) >= vertices.size(); }))
        return;

    // The most stretched of the triangles' first edges decides the resolution.
    float stretchSquared = texture ? 0 : 1;
    const Vec2 size = texture.Size();
    for (std::size_t i = 0; texture && i < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]];
        const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
        const float du = (b.uv.x - a.uv.x) * size.x, dv = (b.uv.y - a.uv.y) * size.y;
        if (du != 0 || dv != 0)
            stretchSquared = std::max(stretchSquared, (dx * dx + dy * dy) / (du * du + dv * dv));
    }
    auto brush = Prepare(texture, stretchSquared > 0 ? std::sqrt(stretchSquared) : 1, paint);
    if (!brush)
        return;

    brush->blend = true;
    const PixelRect clip = PixelClip();
    if (hiding && !hiding->came) {
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const int index : indices) {
            const Vec2 at = state.toPixels.Apply(vertices[index].position);
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        if (Hidden(low.x, low.y, high.x, high.y))
            return;
    }
    ExtendBatch(*brush, indices.size(), clip);
    const Color* inkedFor = nullptr;
    DrawPass::Corner ink{};
    for (const int index : indices) {
        const Vertex& vertex = vertices[index];
        if (!inkedFor || *inkedFor != vertex.color)
            ink = Inked(vertex.color * brush->color, paint.additive);
        inkedFor = &vertex.color;
        pass.corners.push_back(Placed(ink, state.toPixels.Apply(vertex.position), vertex.uv.x, vertex.uv.y));
    }
}

// Leaves out what is transparent. A turned picture goes in one piece, the box around all its parts, since several
// pieces would not meet exactly.
void Painter::AddPiece(const Brush& brush, const Rect& rect, const Rect& uv) {
    if (!brush.raster || brush.raster->opaque)
        return AddQuad(brush, rect, uv);
    const auto add = [&](Vec2 min, Vec2 max) {
        const Rect part = uv.Intersection(Rect::FromCorners({min.x, 1 - max.y}, {max.x, 1 - min.y}));
        if (!part.IsEmpty())
            AddQuad(brush, Portion(rect, uv, part), part);
    };
    const std::vector<Raster::Part>& parts = brush.raster->parts;
    if (IsUpright()) {
        for (const auto& [min, max] : parts)
            add(min, max);
    } else if (!parts.empty()) {
        Raster::Part box = parts.front();
        for (const auto& [min, max] : parts)
            box = {glm::min(box.min, min), glm::max(box.max, max)};
        add(box.min, box.max);
    }
}

void Painter::AddQuad(const Brush& brush, const Rect& rect, const Rect& uv) {
    if (!brush.blend && IsUpright()) {
        // Nothing drawn so far can show through an opaque picture that covers the whole target.
        const Rect covered = state.clip.Intersection(state.toPixels.Bounds(rect));
        if (covered.width > static_cast<float>(pass.width) - 0.4F &&
            covered.height > static_cast<float>(pass.height) - 0.4F) {
            pass.corners.clear();
            pass.batches.clear();
        }
    }
    const auto corner = [&](float across, float up) {
        return Placed(brush.ink, state.toPixels.Apply(rect.At({across, up})), uv.x + uv.width * across,
                      uv.y + uv.height * up);
    };
    const DrawPass::Corner a = corner(0, 0), b = corner(1, 0), c = corner(1, 1), d = corner(0, 1);
    const PixelRect clip = PixelClip();
    if (hiding && !hiding->came) {
        const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
        const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
        if (Hidden(left, top, right, bottom))
            return;
        // Found as the change tracker finds it, it hides for the tracker all that was left out. One that holds more,
        // as the scene's backdrop does, comes before what lies over that and below the cover awaited.
        const PixelRect& awaited = hiding->rect;
        if (left <= static_cast<float>(awaited.x) + 1 && top <= static_cast<float>(awaited.y) + 1 &&
            right >= static_cast<float>(awaited.Right()) - 1 && bottom >= static_cast<float>(awaited.Bottom()) - 1) {
            const std::array quad{a, b, c, a, c, d};
            const DeviceTexture* texture = brush.raster ? brush.raster->texture.get() : nullptr;
            const PixelRect within = clip.Intersection({0, 0, pass.width, pass.height});
            hiding->came = ChangeTracker::CoverOf(quad.data(), ChangeTracker::SolidOf(texture), within) == awaited;
        }
    }
    ExtendBatch(brush, 6, clip);
    pass.corners.insert(pass.corners.end(), {a, b, c, a, c, d});
}

// Within it by a pixel and more, as the tracker takes the pixels that a triangle can touch, or its edges graze.
bool Painter::Hidden(float left, float top, float right, float bottom) {
    const PixelRect& rect = hiding->rect;
    const bool hidden = left >= static_cast<float>(rect.x) + 1 && top >= static_cast<float>(rect.y) + 1 &&
                        right <= static_cast<float>(rect.Right()) - 1 &&
                        bottom <= static_cast<float>(rect.Bottom()) - 1;
    hiding->leftOut = hiding->leftOut || hidden;
    return hidden;
}

PixelRect Painter::PixelClip() const {
    const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = pixel(state.clip.x), top = pixel(state.clip.y);
    return {left, top, pixel(state.clip.x + state.clip.width) - left, pixel(state.clip.y + state.clip.height) - top};
}

void Painter::ExtendBatch(const Brush& brush, std::size_t cornerCount, const PixelRect& clip) {
    DeviceTexture* texture = brush.raster ? brush.raster->texture.get() : nullptr;
    const DrawPass::Batch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
    if (!last || last->texture != texture || last->blend != brush.blend || last->clip != clip)
        pass.batches.push_back({texture, clip, brush.blend, pass.corners.size(), 0});
    pass.batches.back().count += cornerCount;
}

} // namespace Tumbo
