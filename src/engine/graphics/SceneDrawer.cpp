#include "engine/graphics/SceneDrawer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/PictureStore.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Tint.h"

#include <algorithm>
#include <cstring>

namespace Tumbo {
namespace {

constexpr std::size_t kLine = 64;
// A region is drawn below a cover that hides part of it only outside that cover, for the largest few covers that
// hide at least a share of it, into as many pieces as the region ends up cut into: each piece sets up again every
// triangle that reaches into it.
constexpr std::size_t kMostHoles = 3, kMostPieces = 8;
constexpr long kSmallestHole = 16;

// Asks for the lines of an object that the walk reads: its placement, its lists and its flags, which lie from its layer
// to its end. The name and tag before them are not read. The flags come last, and whether the object is active at all
// is the first thing the walk asks.
void FetchPlacement(const Object& object) {
    const char* const first = reinterpret_cast<const char*>(&object.layer);
    const char* const last = reinterpret_cast<const char*>(&object) + sizeof(Object) - 1;
    for (const char* line = first; line < last; line += kLine)
        __builtin_prefetch(line);
    __builtin_prefetch(last);
}

// What the drawer makes of a component, noted on it when first met.
enum Kind : std::uint8_t { kUnknown, kOther, kRenderer, kGroup, kTint, kCamera };

Kind KindOf(const Component& component) {
    std::uint8_t& mark = component.ClassMark();
    if (mark == kUnknown) {
        const auto* renderer = dynamic_cast<const Renderer*>(&component);
        mark = renderer ? (dynamic_cast<const SortingGroup*>(renderer) ? kGroup : kRenderer)
               : dynamic_cast<const Tint*>(&component)   ? kTint
               : dynamic_cast<const Camera*>(&component) ? kCamera
                                                         : kOther;
    }
    return static_cast<Kind>(mark);
}

bool Shows(const Camera& camera, const Renderer& renderer, const SortingGroup* group) {
    if (group && (group->overlay || group->camera))
        return !group->overlay && group->camera.Get() == &camera;
    const auto layer = static_cast<unsigned>(renderer.GetObject().layer);
    return layer < Layers::kCount && (camera.cullingMask >> layer & 1) != 0;
}

// The box around all that a pass drew, in texture coordinates. Within the picture its sides keep to a grid, so that a
// character that sways there leaves it as it was, and what shows the picture can be drawn again only where it changed:
// the box takes in a few more transparent pixels.
std::vector<Raster::Part> InkOf(const DrawPass& pass) {
    if (pass.corners.empty())
        return {};
    constexpr float kGrid = 32;
    const auto [left, right] = std::ranges::minmax(pass.corners, {}, &DrawPass::Corner::x);
    const auto [top, bottom] = std::ranges::minmax(pass.corners, {}, &DrawPass::Corner::y);
    const auto lower = [&](float value) { return value < 0 ? value : std::floor(value / kGrid) * kGrid; };
    const auto upper = [&](float value, float size) {
        return value > size ? value : std::min(std::ceil(value / kGrid) * kGrid, size);
    };
    const float width = static_cast<float>(pass.width), height = static_cast<float>(pass.height);
    return {{Vec2(lower(left.x - 1) / width, lower(top.y - 1) / height),
             Vec2(upper(right.x + 1, width) / width, upper(bottom.y + 1, height) / height)}};
}

} // namespace

float SceneDrawer::Draw(Redraw redraw) {
    Walk();
    const std::vector<Texture> targets = DrawTargets(redraw);
    const PixelRect viewport = device.Viewport();
    DeviceTexture* picture = WindowPicture(redraw, viewport);
    PaintWindow(picture, viewport.width, viewport.height, redraw);
    // A target taken to be shown in place that the window samples after all, as when what shows it begins to fade, is
    // drawn now, and the window's pass painted again over it.
    bool missed = false;
    for (const Texture& target : targets) {
        if (!ShownInPlaceLast(target.Data(), redraw))
            continue;
        const Raster* raster = pictures.Target(*target.Data());
        const DeviceTexture* texture = raster ? raster->texture.get() : nullptr;
        if (texture && std::ranges::any_of(pass.batches, [&](const auto& batch) { return batch.texture == texture; })) {
            DrawTarget(*target.Data(), redraw);
            missed = true;
        }
    }
    if (missed)
        PaintWindow(picture, viewport.width, viewport.height, redraw);
    if (redraw == Redraw::Changes)
        inPlaceLast = inPlace;
    const float share = Present(picture, redraw);
    // What the next frame paints as this one did is copied from this one's pass, which is spent.
    if (redraw == Redraw::Changes) {
        painted.Keep(pass.corners);
        pass.batches.clear();
    }
    return share;
}

// Lists the active objects, their renderers and the cameras, in the order that they are drawn.
void SceneDrawer::Walk() {
    nodes.clear();
    renderers.clear();
    items.clear();
    cameras.clear();
    for (const Object* root : Object::Roots())
        Collect(*root, {}, {}, false);
    std::ranges::stable_sort(
        items, {}, [](const Item& item) { return std::tie(item.sortingLayer, item.sortingOrder, item.nearness); });
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
}

// What the window showed in place at the last frame is taken to be shown so again, and not drawn. Drawn whole, the
// frame draws every target, and leaves what the drawer knows of the last frame as it was.
bool SceneDrawer::ShownInPlaceLast(const Picture* target, Redraw redraw) const {
    return redraw == Redraw::Changes && std::ranges::find(inPlaceLast, target) != inPlaceLast.end();
}

// Draws what the cameras that film into a picture see, but for those shown in place at the last frame; gives every
// such picture.
std::vector<Texture> SceneDrawer::DrawTargets(Redraw redraw) {
    std::vector<Texture> targets;
    for (const Camera* camera : cameras)
        if (camera->targetTexture && std::ranges::find(targets, camera->targetTexture) == targets.end())
            targets.push_back(camera->targetTexture);
    for (const Texture& target : targets)
        if (!ShownInPlaceLast(target.Data(), redraw))
            DrawTarget(*target.Data(), redraw);
    // A target that is no longer drawn may be made again at the same address.
    if (targets.empty())
        targetsDrawn.clear();
    return targets;
}

// The picture that the window's pass is drawn into, made again at a new size; the tracker forgets the last frame
// wherever the kept picture no longer holds it.
DeviceTexture* SceneDrawer::WindowPicture(Redraw redraw, const PixelRect& viewport) {
    std::unique_ptr<DeviceTexture>& picture = redraw == Redraw::Changes ? kept : whole;
    int& width = redraw == Redraw::Changes ? keptWidth : wholeWidth;
    int& height = redraw == Redraw::Changes ? keptHeight : wholeHeight;
    if (!picture || width != viewport.width || height != viewport.height) {
        picture = redraw == Redraw::Changes ? device.CreateWindowPicture(viewport.width, viewport.height)
                                            : device.CreateTexture(viewport.width, viewport.height, true);
        std::tie(width, height) = std::pair(viewport.width, viewport.height);
        if (redraw == Redraw::Changes)
            tracker.Forget();
    } else if (redraw == Redraw::Changes && !device.Holds(*picture)) {
        tracker.Forget();
    }
    return picture.get();
}

// Draws the window's pass, whole or only where it changed, and shows what was drawn; gives the share of the picture
// that was.
float SceneDrawer::Present(DeviceTexture* picture, Redraw redraw) {
    // A device that cannot keep a picture gets every frame whole.
    if (!picture) {
        device.Draw(pass);
        NoteDrawn(pass.batches);
        return 1;
    }
    pass.forWindow = true;
    if (redraw == Redraw::Everything) {
        device.Draw(pass);
        device.Show(*picture, {});
        return 1;
    }
    const ChangeTracker::Changes changes = tracker.Compare(pass);
    if (changes.whole) {
        device.Draw(pass);
        NoteDrawn(pass.batches);
        device.Show(*picture, {});
    } else if (!changes.regions.empty()) {
        Repaint(tracker, changes.regions);
        NoteDrawn(repaint.batches);
        device.Show(*picture, changes.regions);
    }
    return changes.share;
}

void SceneDrawer::ShowAgain() {
    if (kept)
        device.Show(*kept, {});
}

// The store makes a settled picture that is drawn again frame after frame at the size it shows at.
void SceneDrawer::NoteDrawn(const std::vector<DrawPass::Batch>& batches) {
    const DeviceTexture* last = nullptr;
    for (const DrawPass::Batch& batch : batches)
        if (batch.texture && batch.texture != last)
            pictures.Drawn(*(last = batch.texture));
}

// Draws, within each region, every triangle of the frame that reaches into it, in order, over the cleared region.
void SceneDrawer::Repaint(const ChangeTracker& changes, const std::vector<PixelRect>& regions) {
    repaint.target = pass.target;
    repaint.forWindow = pass.forWindow;
    repaint.width = pass.width;
    repaint.height = pass.height;
    repaint.regions = regions;
    repaint.corners.clear();
    repaint.batches.clear();
    for (const PixelRect& region : regions)
        RepaintRegion(changes, region);
    device.Draw(repaint);
}

// What hides a triangle within the region need not have it drawn below: under a panel, most of the scene. One that
// hides all of the region hides every triangle ahead of it there, which need not be looked at. Gives the first
// triangle that may show.
std::uint32_t SceneDrawer::FindOccluders(const ChangeTracker& changes, const PixelRect& region) {
    regionCovers.clear();
    std::uint32_t from = 0;
    for (const ChangeTracker::Cover& cover : changes.Covers())
        if (const PixelRect hides = cover.rect.Intersection(region); hides.width > 0) {
            regionCovers.push_back({cover.before, hides});
            if (hides == region)
                from = std::max(from, cover.before);
        }
    return from;
}

// One that hides only some of the region, as a panel's paper hides most of a region that what moves beside it has
// joined, has what lies below drawn only in the rest of the region: the largest few, each while what is drawn lies
// below it.
void SceneDrawer::FindHoles(const PixelRect& region, std::uint32_t from) {
    holes.clear();
    for (const ChangeTracker::Cover& cover : regionCovers)
        if (cover.before > from && cover.rect.Area() >= region.Area() / kSmallestHole)
            holes.push_back(cover);
    std::ranges::sort(holes, std::greater{}, [](const ChangeTracker::Cover& cover) { return cover.rect.Area(); });
    holes.resize(std::min(holes.size(), kMostHoles));
    std::ranges::sort(holes, {}, &ChangeTracker::Cover::before);
    nextHole = 0;
    CutPieces(region);
}

// The pieces of the region outside the holes that the triangle drawn next lies below.
void SceneDrawer::CutPieces(const PixelRect& region) {
    pieces.assign(1, region);
    for (std::size_t hole = nextHole; hole < holes.size(); ++hole)
        TakeAway(pieces, holes[hole].rect, scratchPieces, kMostPieces);
}

void SceneDrawer::RepaintRegion(const ChangeTracker& changes, const PixelRect& region) {
    const std::vector<ChangeTracker::Triangle>& triangles = changes.Triangles();
    const std::uint32_t from = FindOccluders(changes, region);
    FindHoles(region, from);
    // Triangles under the same holes, of one batch, go together into each piece that they reach, the two triangles of
    // a quad side by side, so that they are still drawn as one.
    group.clear();
    // The covers in the order drawn: those from `ahead` on come after the triangle, and only they can hide it.
    if (!std::ranges::is_sorted(regionCovers, {}, &ChangeTracker::Cover::before))
        std::ranges::stable_sort(regionCovers, {}, &ChangeTracker::Cover::before);
    auto ahead = regionCovers.begin();
    for (std::uint32_t index = from; index < triangles.size(); ++index) {
        const ChangeTracker::Triangle& triangle = triangles[index];
        const PixelRect drawn = triangle.box.Intersection(region);
        if (drawn.width == 0)
            continue;
        while (ahead != regionCovers.end() && ahead->before <= index)
            ++ahead;
        if (std::any_of(ahead, regionCovers.end(),
                        [&](const ChangeTracker::Cover& cover) { return cover.rect.Contains(drawn); }))
            continue;
        if (nextHole < holes.size() && holes[nextHole].before <= index) {
            AddGroup(triangles, region);
            while (nextHole < holes.size() && holes[nextHole].before <= index)
                ++nextHole;
            CutPieces(region);
        }
        if (!group.empty() && triangles[group.back()].batch != triangle.batch)
            AddGroup(triangles, region);
        groupBox = group.empty() ? drawn : groupBox.Bounding(drawn);
        group.push_back(index);
    }
    AddGroup(triangles, region);
}

// Adds the group of triangles to the repaint, into each piece of the region that it reaches, and empties it.
void SceneDrawer::AddGroup(const std::vector<ChangeTracker::Triangle>& triangles, const PixelRect& region) {
    if (group.empty())
        return;
    if (pieces.size() == 1 && pieces.front() == region) {
        for (const std::uint32_t index : group)
            AddWithin(triangles[index], region);
        group.clear();
        return;
    }
    // The two triangles of a quad, side by side in its batch, that share its diagonal.
    const auto pairs = [&](std::uint32_t index) {
        const ChangeTracker::Triangle &first = triangles[index], &second = triangles[index + 1];
        const DrawPass::Corner* corner = &pass.corners[first.first];
        return second.batch == first.batch && second.first == first.first + 3 &&
               std::memcmp(&corner[3], &corner[0], sizeof(DrawPass::Corner)) == 0 &&
               std::memcmp(&corner[4], &corner[2], sizeof(DrawPass::Corner)) == 0;
    };
    for (const PixelRect& piece : pieces) {
        if (!groupBox.Overlaps(piece))
            continue;
        for (std::size_t at = 0; at < group.size(); ++at) {
            const std::uint32_t index = group[at];
            const bool pair = at + 1 < group.size() && group[at + 1] == index + 1 && pairs(index);
            const bool reaches =
                triangles[index].box.Overlaps(piece) || (pair && triangles[index + 1].box.Overlaps(piece));
            if (reaches) {
                AddWithin(triangles[index], piece);
                if (pair)
                    AddWithin(triangles[index + 1], piece);
            }
            at += pair ? 1 : 0;
        }
    }
    group.clear();
}

// A triangle of the pass, clipped to `within` as well, in a batch like its own.
void SceneDrawer::AddWithin(const ChangeTracker::Triangle& triangle, const PixelRect& within) {
    const DrawPass::Batch& batch = pass.batches[triangle.batch];
    const PixelRect clip = batch.clip.Intersection(within);
    if (clip.width == 0)
        return;
    const DrawPass::Batch* last = repaint.batches.empty() ? nullptr : &repaint.batches.back();
    if (!last || last->texture != batch.texture || last->blend != batch.blend || last->clip != clip)
        repaint.batches.push_back({batch.texture, clip, batch.blend, repaint.corners.size(), 0});
    repaint.batches.back().count += 3;
    const auto first = pass.corners.begin() + triangle.first;
    repaint.corners.insert(repaint.corners.end(), first, first + 3);
}

void SceneDrawer::Collect(const Object& object, const Node& parent, Vec2 parentSize, bool inGroup) {
    if (!object.IsActiveInHierarchy())
        return;
    // The walk waits on memory more than it computes: what it reads next is asked for ahead, so that the misses
    // overlap, also with placing the object, which comes after.
    for (const Component* component : object.Components())
        __builtin_prefetch(component);
    const std::vector<Object*>& children = object.ChildrenSwitchedOn();
    for (const Object* child : children)
        FetchPlacement(*child);

    const std::size_t index = nodes.size();
    Node node{parent.toWorld * object.LocalTransformWithin(parentSize), parent.tint, parent.z + object.z,
              renderers.size()};
    const auto addItem = [&](Renderer* renderer, SortingGroup* group) {
        items.push_back({renderer->SortingLayerRank(), renderer->sortingOrder, -node.z, index, renderer, group});
    };

    // The casts are static: each component's class was found by a dynamic cast when it was first met.
    for (Component* component : object.Components()) {
        if (!component->IsActiveAndEnabled())
            continue;
        switch (KindOf(*component)) {
        case kRenderer: renderers.push_back(static_cast<Renderer*>(component)); break;
        case kGroup: {
            auto* group = static_cast<SortingGroup*>(component);
            renderers.push_back(group);
            if (!node.leadsGroup && (!inGroup || group->overrideSorting)) {
                node.leadsGroup = inGroup = true;
                addItem(group, group);
            }
            break;
        }
        case kTint: node.tint = node.tint * static_cast<const Tint*>(component)->color; break;
        case kCamera: cameras.push_back(static_cast<Camera*>(component)); break;
        default: break;
        }
    }
    node.endRenderer = renderers.size();
    // By now the children's own lines have mostly come: the lists they hold are asked for together, rather than each
    // in turn as the walk reaches that child.
    for (const Object* child : children)
        if (child->IsActiveInHierarchy()) {
            __builtin_prefetch(child->Components().data());
            __builtin_prefetch(child->ChildrenSwitchedOn().data());
        }
    for (std::size_t i = node.firstRenderer; !inGroup && i < node.endRenderer; ++i)
        addItem(renderers[i], nullptr);

    nodes.push_back(node);
    const Vec2 size = object.RectSizeWithin(parentSize);
    for (const Object* child : children)
        Collect(*child, node, size, inGroup);
    nodes[index].end = nodes.size();
}

void SceneDrawer::DrawTarget(Picture& target, Redraw redraw) {
    Raster* raster = target.kind == Picture::Kind::Target ? pictures.Target(target) : nullptr;
    if (!raster || !raster->texture)
        return;
    BeginPass(raster->texture.get(), raster->width, raster->height);
    PaintCameras(&target);
    // An empty target is never sampled, so an idle effect camera costs nothing.
    raster->parts = InkOf(pass);
    if (raster->parts.empty())
        return;
    // Drawn as it was, it is left as it is, and what shows it need not be drawn again either.
    const std::uint64_t print = ChangeTracker::Fingerprint(pass);
    TargetDrawn& drawn = targetsDrawn[raster->texture.get()];
    const bool drawnLastByUs = drawn.stamp == raster->texture->Stamp();
    if (redraw == Redraw::Changes && drawnLastByUs && drawn.print == print)
        return;
    // Otherwise it is drawn again only where what it films changed, as the window is: a character that breathes
    // changes a little of a picture as large as the screen. Drawn whole, it is still compared, so that what its tracker
    // knows of it stays what it holds.
    if (!drawnLastByUs)
        drawn.tracker.Forget();
    const ChangeTracker::Changes changes = drawn.tracker.Compare(pass);
    if (redraw == Redraw::Everything || changes.whole) {
        device.Draw(pass);
        // Drawn whole to be compared, as it was drawn in parts the same frame, it holds the same pixels: what shows it
        // then stays as it was too.
        if (drawnLastByUs && drawn.print == print)
            return;
    } else if (!changes.regions.empty()) {
        Repaint(drawn.tracker, changes.regions);
    } else {
        // What changed is hidden.
        drawn.print = print;
        return;
    }
    const std::uint64_t before = raster->texture->Stamp();
    raster->texture->Touch();
    // What shows the target is then drawn again only where those regions show, a texel beyond them for filtering.
    if (!changes.whole) {
        std::vector<DeviceTexture::Solid> parts;
        const float width = static_cast<float>(raster->width), height = static_cast<float>(raster->height);
        for (const PixelRect& region : changes.regions)
            parts.push_back({static_cast<float>(region.x - 1) / width, static_cast<float>(region.y - 1) / height,
                             static_cast<float>(region.x + region.width + 1) / width,
                             static_cast<float>(region.y + region.height + 1) / height});
        raster->texture->SetChangedParts(before, std::move(parts));
    }
    drawn.stamp = raster->texture->Stamp();
    drawn.print = print;
}

void SceneDrawer::BeginPass(DeviceTexture* target, int width, int height) {
    pass.target = target;
    pass.forWindow = false;
    pass.regions.clear();
    pass.width = width;
    pass.height = height;
    pass.corners.clear();
    pass.batches.clear();
}

void SceneDrawer::PaintCameras(const Picture* target, const Rect* clip) {
    for (Camera* camera : cameras) {
        if (camera->targetTexture.Data() != target)
            continue;
        CatchFaults("A camera's pre-render event", camera->preRender);
        const Rect view = Rect::Around(camera->GetObject().WorldPosition(), camera->ViewSize());
        if (view.IsEmpty())
            continue;
        Painter painter(pass, pictures, ToPixels(view));
        if (!target || clip) {
            painter.hiding = hiding;
            painter.reuse = reusing;
        }
        if (clip)
            painter.state.clip = *clip;
        if (!target || clip)
            LetShowInPlace(painter);
        painter.Fill(view, camera->background);
        for (const Item& item : items)
            if (Shows(*camera, *item.renderer, item.group))
                PaintItem(painter, item);
    }
}

// Under a panel most of the scene goes on moving, hidden by the panel's paper: painted, and then compared triangle by
// triangle with the last frame, for nothing. What the last frame's topmost large cover hid is left out, as long as that
// cover comes again in the same place, which the painters see as they paint it; where it does not, the pass is painted
// again whole. The pass so painted draws the same picture, and hides from the tracker only what it found hidden.
void SceneDrawer::PaintWindow(DeviceTexture* picture, int width, int height, Redraw redraw) {
    const PixelRect expected = redraw == Redraw::Changes ? ExpectedCover(width, height) : PixelRect{};
    Painter::Hiding hidden{expected};
    hiding = expected.IsEmpty() ? nullptr : &hidden;
    // Drawn whole, every call is painted again, and what the painters keep of the last frame stays as it was.
    reusing = redraw == Redraw::Changes ? &painted : nullptr;
    PaintWindowPass(picture, width, height);
    hiding = nullptr;
    if (hidden.leftOut && !hidden.came)
        PaintWindowPass(picture, width, height);
    reusing = nullptr;
    if (redraw == Redraw::Changes)
        hidingLast = hidden.leftOut && hidden.came ? expected : PixelRect{};
}

// Of the last frame's covers that hold a good share of the window, the one that hid the most, if it stood in the same
// place the frame before as well: a panel's paper, once the panel has opened. One that the last frame left things out
// below is awaited again: what it hid is then not in the last pass to be counted.
PixelRect SceneDrawer::ExpectedCover(int width, int height) {
    if (!hidingLast.IsEmpty())
        return lastExpected = hidingLast;
    constexpr long kLeastShare = 8; // one in
    const std::vector<ChangeTracker::Triangle>& triangles = tracker.Triangles();
    PixelRect best;
    std::size_t mostHidden = 0;
    for (const ChangeTracker::Cover& cover : tracker.Covers()) {
        if (cover.rect.Area() * kLeastShare < static_cast<long>(width) * height)
            continue;
        const auto below = triangles.begin() + std::min<std::ptrdiff_t>(cover.before, std::ssize(triangles));
        const auto hidden = static_cast<std::size_t>(std::count_if(
            triangles.begin(), below, [&](const ChangeTracker::Triangle& t) { return cover.rect.Contains(t.box); }));
        if (hidden > mostHidden)
            std::tie(best, mostHidden) = std::pair(cover.rect, hidden);
    }
    return best == std::exchange(lastExpected, best) ? best : PixelRect{};
}

void SceneDrawer::PaintWindowPass(DeviceTexture* picture, int width, int height) {
    BeginPass(picture, width, height);
    if (reusing)
        reusing->Restart();
    inPlace.clear();
    PaintCameras(nullptr);
    Painter painter(pass, pictures, ToPixels({0, 0, Screen::kWidth, Screen::kHeight}));
    painter.hiding = hiding;
    painter.reuse = reusing;
    LetShowInPlace(painter);
    for (const Item& item : items)
        if (item.group && item.group->overlay)
            PaintItem(painter, item);
}

// A camera's picture shown as it is over the whole window, as a character filmed to be shown in a panel is, is what the
// camera sees drawn over what lies below it. Drawn there in its place, it need not be drawn into a picture as large as
// the screen first and then copied: only what changes of it is drawn, where it shows, and what hides it hides it.
void SceneDrawer::LetShowInPlace(Painter& painter) {
    painter.inPlace = [this](Picture& film, const Rect& clip) { return PaintInPlace(film, clip); };
}

bool SceneDrawer::PaintInPlace(Picture& film, const Rect& clip) {
    // A camera that sees what shows its own picture does not draw it, there as into its picture.
    if (&film == filming)
        return true;
    const Raster* raster = filming ? nullptr : pictures.Target(film);
    if (!raster || raster->width != pass.width || raster->height != pass.height)
        return false;
    filming = &film;
    PaintCameras(&film, &clip);
    filming = nullptr;
    inPlace.push_back(&film);
    return true;
}

Affine SceneDrawer::ToPixels(const Rect& view) const {
    const Vec2 scale = Vec2(pass.width, -pass.height) / view.Size();
    return {{scale.x, 0}, {0, scale.y}, -view.At({0, 1}) * scale};
}

void SceneDrawer::PaintItem(Painter& painter, const Item& item) {
    if (item.group)
        return PaintTree(painter, item.node);
    const Painter::Scope scope(painter);
    PaintRenderer(painter, *item.renderer, nodes[item.node]);
}

void SceneDrawer::PaintTree(Painter& painter, std::size_t index) {
    const Node& node = nodes[index];
    const Painter::Scope scope(painter);
    for (std::size_t i = node.firstRenderer; i < node.endRenderer; ++i)
        PaintRenderer(painter, *renderers[i], node);
    if (node.tint.a <= 0 || painter.IsBlind())
        return;
    for (std::size_t child = index + 1; child < node.end; child = nodes[child].end)
        if (!nodes[child].leadsGroup)
            PaintTree(painter, child);
}

// A renderer whose place on the window has not changed for a few frames has settled, and its pictures go on whole
// pixels. The frame's count is the clock, so that drawing the same frame twice gives the same picture twice; and a
// renderer that two cameras show in different places never settles. What a camera draws into its target keeps its
// placing as it is: a target is drawn again in parts, and drawn so, pictures put on whole pixels there did not give
// the same picture as the target drawn whole.
void SceneDrawer::PaintRenderer(Painter& painter, Renderer& renderer, const Node& node) {
    painter.SetObject(node.toWorld, node.tint);
    const Affine& placed = painter.state.toPixels;
    const std::int64_t frame = Time::FrameCount();
    if (placed.xAxis != renderer.placedAt.xAxis || placed.yAxis != renderer.placedAt.yAxis ||
        placed.origin != renderer.placedAt.origin) {
        renderer.placedAt = placed;
        renderer.placedSince = frame;
    }
    const bool onWindow = pass.target == kept.get() || pass.target == whole.get();
    painter.state.settled = onWindow && frame - renderer.placedSince >= Painter::kSettleFrames;
    if (painter.reuse) {
        PaintedCalls::Mark mark{renderer.paintedIn, renderer.paintedFrom};
        painter.reuse->Follow(mark);
        std::tie(renderer.paintedIn, renderer.paintedFrom) = std::pair(mark.frame, mark.call);
    }
    if (!painter.IsBlind())
        CatchFaults(renderer.GetObject().name, [&] { renderer.Draw(painter); });
}

} // namespace Tumbo
