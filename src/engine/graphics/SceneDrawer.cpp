#include "engine/graphics/SceneDrawer.h"

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/PictureStore.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Tint.h"

#include <algorithm>

namespace Tumbo {
namespace {

bool Shows(const Camera& camera, const Renderer& renderer, const SortingGroup* group) {
    if (group && (group->overlay || group->camera))
        return !group->overlay && group->camera.Get() == &camera;
    const auto layer = static_cast<unsigned>(renderer.GetObject().layer);
    return layer < Layers::kCount && (camera.cullingMask >> layer & 1) != 0;
}

// The box around all that a pass drew, in texture coordinates.
std::vector<Raster::Part> InkOf(const DrawPass& pass) {
    if (pass.corners.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(pass.corners, {}, &DrawPass::Corner::x);
    const auto [top, bottom] = std::ranges::minmax(pass.corners, {}, &DrawPass::Corner::y);
    const Vec2 size(pass.width, pass.height);
    return {{(Vec2(left.x, top.y) - 1.F) / size, (Vec2(right.x, bottom.y) + 1.F) / size}};
}

} // namespace

void SceneDrawer::Draw() {
    nodes.clear();
    renderers.clear();
    items.clear();
    cameras.clear();
    for (const Object* root : Object::Roots())
        Collect(*root, {}, false);
    std::ranges::stable_sort(
        items, {}, [](const Item& item) { return std::tie(item.sortingLayer, item.sortingOrder, item.nearness); });
    std::ranges::stable_sort(cameras, {}, &Camera::depth);

    std::vector<Texture> targets;
    for (const Camera* camera : cameras)
        if (camera->targetTexture && std::ranges::find(targets, camera->targetTexture) == targets.end())
            targets.push_back(camera->targetTexture);
    for (const Texture& target : targets)
        DrawTarget(*target.Data());

    const PixelRect viewport = device.Viewport();
    BeginPass(nullptr, viewport.width, viewport.height);
    PaintCameras(nullptr);
    Painter painter(pass, pictures, ToPixels({0, 0, Screen::kWidth, Screen::kHeight}));
    for (const Item& item : items)
        if (item.group && item.group->overlay)
            PaintItem(painter, item);
    device.Draw(pass);
}

void SceneDrawer::Collect(const Object& object, const Node& parent, bool inGroup) {
    if (!object.IsActiveInHierarchy())
        return;
    const std::size_t index = nodes.size();
    Node node{parent.toWorld * object.LocalTransform(), parent.tint, parent.z + object.z, renderers.size()};
    const auto addItem = [&](Renderer* renderer, SortingGroup* group) {
        items.push_back({renderer->SortingLayerRank(), renderer->sortingOrder, -node.z, index, renderer, group});
    };

    for (Component* component : object.Components()) {
        if (!component->IsActiveAndEnabled())
            continue;
        if (auto* renderer = dynamic_cast<Renderer*>(component)) {
            renderers.push_back(renderer);
            auto* group = dynamic_cast<SortingGroup*>(renderer);
            if (group && !node.leadsGroup && (!inGroup || group->overrideSorting)) {
                node.leadsGroup = inGroup = true;
                addItem(group, group);
            }
        } else if (const auto* tint = dynamic_cast<Tint*>(component)) {
            node.tint = node.tint * tint->color;
        } else if (auto* camera = dynamic_cast<Camera*>(component)) {
            cameras.push_back(camera);
        }
    }
    node.endRenderer = renderers.size();
    for (std::size_t i = node.firstRenderer; !inGroup && i < node.endRenderer; ++i)
        addItem(renderers[i], nullptr);

    nodes.push_back(node);
    for (const Object* child : object.Children())
        Collect(*child, node, inGroup);
    nodes[index].end = nodes.size();
}

void SceneDrawer::DrawTarget(Picture& target) {
    Raster* raster = target.kind == Picture::Kind::Target ? pictures.Target(target) : nullptr;
    if (!raster)
        return;
    BeginPass(raster->texture.get(), raster->width, raster->height);
    PaintCameras(&target);
    // An empty target is never sampled, so an idle effect camera costs nothing.
    raster->parts = InkOf(pass);
    if (!raster->parts.empty())
        device.Draw(pass);
}

void SceneDrawer::BeginPass(DeviceTexture* target, int width, int height) {
    pass.target = target;
    pass.width = width;
    pass.height = height;
    pass.corners.clear();
    pass.batches.clear();
}

void SceneDrawer::PaintCameras(const Picture* target) {
    for (Camera* camera : cameras) {
        if (camera->targetTexture.Data() != target)
            continue;
        CatchFaults("A camera's pre-render event", camera->preRender);
        const Rect view = Rect::Around(camera->GetObject().WorldPosition(), camera->ViewSize());
        if (view.IsEmpty())
            continue;
        Painter painter(pass, pictures, ToPixels(view));
        painter.Fill(view, camera->background);
        for (const Item& item : items)
            if (Shows(*camera, *item.renderer, item.group))
                PaintItem(painter, item);
    }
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

void SceneDrawer::PaintRenderer(Painter& painter, Renderer& renderer, const Node& node) {
    painter.SetObject(node.toWorld, node.tint);
    if (!painter.IsBlind())
        CatchFaults(renderer.GetObject().name, [&] { renderer.Draw(painter); });
}

} // namespace Tumbo
