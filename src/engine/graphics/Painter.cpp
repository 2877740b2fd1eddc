#include "engine/graphics/Painter.h"

#include "engine/graphics/ChangeTracker.h"
#include "engine/graphics/PictureStore.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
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

void PaintedCalls::Frame::Clear() {
    // Shared by every drawer, so that a renderer drawn by two never takes one's calls for the other's.
    static std::atomic<std::uint64_t> lastId{0};
    id = ++lastId;
    calls.clear();
    keys.clear();
    runs.clear();
    used.clear();
}

PaintedCalls::PaintedCalls() {
    last.Clear();
    now.Clear();
}

void PaintedCalls::Restart() {
    now.Clear();
    next = 0;
}

void PaintedCalls::Keep(std::vector<DrawPass::Corner>& corners) {
    std::swap(last, now);
    std::swap(lastCorners, corners);
    Restart();
    corners.clear();
}

void PaintedCalls::Follow(Mark& mark) {
    if (mark.frame == last.id)
        next = mark.call;
    mark = {now.id, static_cast<std::uint32_t>(now.calls.size())};
}

class Painter::Key {
public:
    static constexpr std::size_t kMostWords = 48;

    void Add(std::uint32_t word) { words[count++] = word; }
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    void Add(Vec2 value) {
        Add(value.x);
        Add(value.y);
    }
    void Add(const Rect& rect) {
        Add(rect.x);
        Add(rect.y);
        Add(rect.width);
        Add(rect.height);
    }
    void Add(Color color) {
        Add(color.r);
        Add(color.g);
        Add(color.b);
        Add(color.a);
    }
    void Add(const void* address) {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
        Add(static_cast<std::uint32_t>(bits));
        Add(static_cast<std::uint32_t>(bits >> 32));
    }

    std::array<std::uint32_t, kMostWords> words;
    std::size_t count = 0;
};

// What the call's triangles follow from: the painter's state, the picture and how it measures, the rectangle and the
// paint, the cover awaited and the pass.
Painter::Key Painter::KeyOf(CallKind kind, const Picture* picture, const Rect& rect, const Rect& uv, const Paint& paint,
                            float borderScale) const {
    Key key;
    key.Add(static_cast<std::uint32_t>(kind) | (state.greyscale ? 4U : 0) | (state.settled ? 8U : 0) |
            (paint.additive ? 16U : 0) | (paint.greyscale ? 32U : 0) | (hiding ? 64U : 0) |
            (hiding && hiding->came ? 128U : 0) | (picture ? static_cast<std::uint32_t>(picture->kind) << 8 : 0));
    key.Add(state.toPixels.xAxis);
    key.Add(state.toPixels.yAxis);
    key.Add(state.toPixels.origin);
    key.Add(state.clip);
    key.Add(state.tint);
    key.Add(state.objectTint);
    key.Add(rect);
    key.Add(uv);
    key.Add(paint.color);
    key.Add(picture);
    if (picture) {
        key.Add(picture->size);
        if (kind == CallKind::Sliced) {
            key.Add(borderScale);
            key.Add(picture->slice.left);
            key.Add(picture->slice.top);
            key.Add(picture->slice.right);
            key.Add(picture->slice.bottom);
        }
    }
    if (hiding) {
        key.Add(static_cast<std::uint32_t>(hiding->rect.x));
        key.Add(static_cast<std::uint32_t>(hiding->rect.y));
        key.Add(static_cast<std::uint32_t>(hiding->rect.width));
        key.Add(static_cast<std::uint32_t>(hiding->rect.height));
    }
    key.Add(static_cast<std::uint32_t>(pass.width));
    key.Add(static_cast<std::uint32_t>(pass.height));
    key.Add(pass.target);
    return key;
}

// The calls are compared in the order made, each renderer's from where its calls were at the last frame, and a call
// that is not the one expected is looked for a few calls on, so that one that came or went costs only itself.
template <class PaintIt>
void Painter::Reusing(CallKind kind, const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint,
                      float borderScale, PaintIt paintIt) {
    const Picture* picture = texture.Data();
    // A camera's picture may be drawn in its place, and a stream's changes whenever it is asked for.
    if (!reuse || keeping ||
        (picture && (picture->kind == Picture::Kind::Target || picture->kind == Picture::Kind::Stream)))
        return paintIt();
    const std::optional<std::uint64_t> answers = pictures.Answers();
    if (!answers)
        return paintIt();
    const Key key = KeyOf(kind, picture, rect, uv, paint, borderScale);
    PaintedCalls::Frame& now = reuse->now;
    const auto keyAt = static_cast<std::uint32_t>(now.keys.size());
    now.keys.insert(now.keys.end(), key.words.begin(), key.words.begin() + static_cast<std::ptrdiff_t>(key.count));
    if (!Replayed(key, keyAt, *answers))
        PaintKept(keyAt, static_cast<std::uint32_t>(key.count), *answers, paintIt);
}

// Paints the call, and keeps what it drew to be copied at the next frame, unless the store's answers changed while it
// painted or the pass lost corners.
template <class PaintIt>
void Painter::PaintKept(std::uint32_t keyAt, std::uint32_t keyWords, std::uint64_t answers, PaintIt paintIt) {
    PaintedCalls::Frame& now = reuse->now;
    const auto corners = static_cast<std::uint32_t>(pass.corners.size());
    const auto runs = static_cast<std::uint32_t>(now.runs.size()), used = static_cast<std::uint32_t>(now.used.size());
    const bool leftOut = hiding && hiding->leftOut;
    if (hiding)
        hiding->leftOut = false;
    keeping = keepable = true;
    firstRun = runs;
    paintIt();
    keeping = false;
    const bool kept = keepable && pictures.Answers() == answers && pass.corners.size() >= corners;
    const bool leftOutNow = hiding && hiding->leftOut;
    if (hiding)
        hiding->leftOut = leftOut || leftOutNow;
    // What the pass lost, it lost with the calls that drew it.
    if (!kept) {
        now.keys.resize(std::min<std::size_t>(keyAt, now.keys.size()));
        now.runs.resize(std::min<std::size_t>(runs, now.runs.size()));
        now.used.resize(std::min<std::size_t>(used, now.used.size()));
        return;
    }
    now.calls.push_back({answers, keyAt, keyWords, corners, static_cast<std::uint32_t>(pass.corners.size()) - corners,
                         runs, static_cast<std::uint32_t>(now.runs.size()) - runs, used,
                         static_cast<std::uint32_t>(now.used.size()) - used, leftOutNow, hiding && hiding->came});
}

// Copies what the call drew at the last frame, made as it is now made, and keeps it as drawn in this one, its key at
// `keyAt`.
bool Painter::Replayed(const Key& key, std::uint32_t keyAt, std::uint64_t answers) {
    constexpr std::size_t kLookAhead = 4;
    PaintedCalls& calls = *reuse;
    PaintedCalls::Frame &now = calls.now, &last = calls.last;
    const std::size_t end = std::min(last.calls.size(), calls.next + kLookAhead);
    std::size_t found = calls.next;
    for (; found < end; ++found) {
        const PaintedCalls::Call& call = last.calls[found];
        if (call.answers == answers && call.keyWords == key.count &&
            std::memcmp(last.keys.data() + call.key, key.words.data(), key.count * sizeof(std::uint32_t)) == 0)
            break;
    }
    if (found >= end) {
        // Taken to have changed in its place, so that the calls after it are found in theirs.
        calls.next = std::min(calls.next + 1, last.calls.size());
        return false;
    }
    calls.next = found + 1;
    const PaintedCalls::Call& call = last.calls[found];
    PaintedCalls::Call& copy = now.calls.emplace_back(call);
    copy.key = keyAt;
    copy.corners = static_cast<std::uint32_t>(pass.corners.size());
    copy.runs = static_cast<std::uint32_t>(now.runs.size());
    copy.used = static_cast<std::uint32_t>(now.used.size());
    auto from = calls.lastCorners.begin() + call.corners;
    for (std::uint32_t index = call.runs; index < call.runs + call.runCount; ++index) {
        const PaintedCalls::Run& run = last.runs[index];
        ExtendBatch(run.texture, run.blend, run.count, run.clip);
        pass.corners.insert(pass.corners.end(), from, from + run.count);
        from += run.count;
        now.runs.push_back(run);
    }
    for (std::uint32_t index = call.used; index < call.used + call.usedCount; ++index) {
        pictures.Reuse(*last.used[index]);
        now.used.push_back(last.used[index]);
    }
    if (hiding) {
        hiding->leftOut = hiding->leftOut || call.leftOut;
        hiding->came = call.came;
    }
    return true;
}

// Of the store's answer just given, whether it holds, and what it used.
void Painter::NoteAnswer() {
    if (!keeping)
        return;
    const PictureStore::Answer answer = pictures.LastAnswer();
    keepable = keepable && answer.holds;
    if (answer.used && keepable)
        reuse->now.used.push_back(answer.used);
}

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
    if (texture)
        NoteAnswer();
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
    Reusing(CallKind::Part, texture, rect, uv, paint, 0, [&] { PaintPart(texture, rect, uv, paint); });
}

void Painter::PaintPart(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint) {
    if (uv.width < 0)
        return PaintPart(texture, {rect.x + rect.width, rect.y, -rect.width, rect.height},
                         {uv.x + uv.width, uv.y, -uv.width, uv.height}, paint);
    if (uv.height < 0)
        return PaintPart(texture, {rect.x, rect.y + rect.height, rect.width, -rect.height},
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
    if (!brush || (uv == kWholePicture && HiddenWhole(rect)))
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
    Reusing(CallKind::Sliced, texture, rect, kWholePicture, paint, borderScale,
            [&] { PaintSliced(texture, rect, paint, borderScale); });
}

void Painter::PaintSliced(const Texture& texture, const Rect& rect, const Paint& paint, float borderScale) {
    const Borders edge = texture.Slice();
    if (!edge)
        return PaintPart(texture, rect, kWholePicture, paint);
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
    const Raster* whole = nullptr;
    if (state.settled && brush->raster && IsUpright()) {
        const bool greyscale = paint.greyscale || state.greyscale;
        whole = pictures.SlicedWhole(*texture.Data(), *brush->raster, greyscale, state.toPixels.Bounds(rect).Size(),
                                     scale * PixelsPerUnit());
        NoteAnswer();
    }
    if (HiddenWhole(rect))
        return;
    if (whole) {
        Brush laidOut = *brush;
        laidOut.raster = whole;
        laidOut.blend = paint.additive || brush->color.a < 1 || !whole->opaque;
        return AddPiece(laidOut, SettledRect(rect, laidOut), kWholePicture);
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
            if (reuse)
                reuse->Restart();
            keepable = false;
        }
    }
    const auto corner = [&](float across, float up) {
        return Placed(brush.ink, state.toPixels.Apply(rect.At({across, up})), uv.x + uv.width * across,
                      uv.y + uv.height * up);
    };
    const DrawPass::Corner a = corner(0, 0), b = corner(1, 0), c = corner(1, 1), d = corner(0, 1);
    const bool awaiting = hiding && !hiding->came;
    const auto [left, right] = awaiting ? std::minmax({a.x, b.x, c.x, d.x}) : std::pair(0.F, 0.F);
    const auto [top, bottom] = awaiting ? std::minmax({a.y, b.y, c.y, d.y}) : std::pair(0.F, 0.F);
    if (awaiting && Hidden(left, top, right, bottom))
        return;
    const PixelRect clip = PixelClip();
    if (awaiting) {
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

// Asked for every quad, of a clip that seldom changes.
PixelRect Painter::PixelClip() {
    if (clipKnown && std::memcmp(&clipRounded, &state.clip, sizeof(Rect)) == 0)
        return clipPixels;
    clipKnown = true;
    const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = pixel(state.clip.x), top = pixel(state.clip.y);
    clipRounded = state.clip;
    clipPixels = {left, top, pixel(state.clip.x + state.clip.width) - left,
                  pixel(state.clip.y + state.clip.height) - top};
    return clipPixels;
}

// Whether all that a call draws within `rect` lies below what `hiding` hides, as Hidden finds for each of its quads,
// even where settling or snapping moves the picture by up to a pixel: the call then draws nothing. The call is to draw
// something there, which it leaves out.
bool Painter::HiddenWhole(const Rect& rect) {
    constexpr float kMoved = 1;
    if (!hiding || hiding->came)
        return false;
    const Rect box = state.toPixels.Bounds(rect);
    const PixelRect& within = hiding->rect;
    const bool hidden = box.x >= static_cast<float>(within.x) + 1 + kMoved &&
                        box.y >= static_cast<float>(within.y) + 1 + kMoved &&
                        box.x + box.width <= static_cast<float>(within.Right()) - 1 - kMoved &&
                        box.y + box.height <= static_cast<float>(within.Bottom()) - 1 - kMoved;
    hiding->leftOut = hiding->leftOut || hidden;
    return hidden;
}

void Painter::ExtendBatch(const Brush& brush, std::size_t cornerCount, const PixelRect& clip) {
    DeviceTexture* texture = brush.raster ? brush.raster->texture.get() : nullptr;
    ExtendBatch(texture, brush.blend, cornerCount, clip);
    if (!keeping)
        return;
    std::vector<PaintedCalls::Run>& runs = reuse->now.runs;
    PaintedCalls::Run* last = runs.empty() ? nullptr : &runs.back();
    // Runs of the call being kept, from `firstRun` on, are joined as its batches are.
    if (runs.size() > firstRun && last->texture == texture && last->blend == brush.blend && last->clip == clip)
        last->count += static_cast<std::uint32_t>(cornerCount);
    else
        runs.push_back({texture, clip, brush.blend, static_cast<std::uint32_t>(cornerCount)});
}

void Painter::ExtendBatch(DeviceTexture* texture, bool blend, std::size_t cornerCount, const PixelRect& clip) {
    const DrawPass::Batch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
    if (!last || last->texture != texture || last->blend != blend || last->clip != clip)
        pass.batches.push_back({texture, clip, blend, pass.corners.size(), 0});
    pass.batches.back().count += cornerCount;
}

} // namespace Tumbo
