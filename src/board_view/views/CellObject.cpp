/*
 * Draws one board cell from stacked sprite layers: ground, blocker, jelly and outline.
 * BuildTemplate makes the layers and OnCreate puts them in their starting state. SetColor then
 * picks the outline from the sides on which the board ends, while SetInnerCorners adds joints only
 * where they are asked for.
 */
#include "board_view/views/CellObject.h"

#include "board/TileMap.h"
#include "board_view/TileResources.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Tumbo {
namespace {

constexpr float kCreatedScale = 1.1F;
// The ground reaches a little under its neighbours, so that no seam shows.
constexpr float kScale = 1.17F;
constexpr float kFrameCells = 1.5F;
constexpr float kJellyZ = -0.5F, kOutlineZ = -1, kInnerCornerZ = -1.5F;

enum Shape { kGround, kNoEdge, kOneEdge, kCorner, kCap, kLane, kAllEdges };

// By the sides on which the board ends: 1 above, 2 right, 4 below and 8 left.
constexpr std::array<CellObject::OutlineShape, 16> kOutlines{{
    {kNoEdge, 0},
    {kOneEdge, 0},
    {kOneEdge, -90},
    {kCorner, -90}, //
    {kOneEdge, -180},
    {kLane, 0},
    {kCorner, -180},
    {kCap, -180}, //
    {kOneEdge, -270},
    {kCorner, -360},
    {kLane, -90},
    {kCap, -90}, //
    {kCorner, -270},
    {kCap, 0},
    {kCap, 90},
    {kAllEdges, 0},
}};

SpriteRenderer& AddLayer(Object& cell, std::string name, float z, float widthInCells) {
    Object& object = cell.AddChild(std::move(name));
    object.z = z;
    auto& layer = object.Add<SpriteRenderer>();
    // SetColor scales the whole cell by kScale, so dividing by it here makes the width come out in
    // cells: the frame's 1.5 is stored as about 1.28 and shows as 1.5 again.
    layer.size = Vec2(widthInCells / kScale);
    return layer;
}

} // namespace

void CellObject::BuildTemplate(Object& object) {
    auto& cell = object.Add<CellObject>();
    cell.ground = AddLayer(object, "Ground", 0, kScale);
    cell.blocker = AddLayer(object, "Blocker", kJellyZ, 1);
    cell.blocker->sprite = TileResources::GetBlockerBGTexture();
    cell.jelly = AddLayer(object, "Jelly", kJellyZ, 1);
    cell.outline = AddLayer(object, "Outline", kOutlineZ, kFrameCells);
}

void CellObject::OnCreate() {
    jelly->GetObject().SetActive(false);
    blocker->GetObject().SetActive(false);
    ground->color = Color::White();
    ground->sprite = TileResources::GetCellTexture(kGround);
    // This scale lasts only until SetColor replaces it with kScale.
    GetObject().Scaled(static_cast<float>(TileMap::Instance()->tileSize) * kCreatedScale);
}

CellObject::OutlineShape CellObject::OutlineFor(Sides neighbours) {
    // Packs the four sides into a table index, the first side in the lowest bit. A board that ends
    // above and to the right gives 1 + 2 = 3, a corner turned by -90 degrees.
    return kOutlines[neighbours[0] | neighbours[1] << 1 | neighbours[2] << 2 | neighbours[3] << 3];
}

void CellObject::SetColor(Sides neighbours) {
    blocker->GetObject().SetActive(false);
    ground->sprite = TileResources::GetCellTexture(kGround);
    const OutlineShape shape = OutlineFor(neighbours);
    outline->sprite = TileResources::GetCellTexture(shape.texture);
    outline->GetObject().Rotated(shape.rotation).SetActive(true);
    GetObject().Scaled(kScale);
}

void CellObject::SetInnerCorners(Sides corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A joint is made the first time that its corner is needed. After that it is only switched
        // on and off, so repeated calls do not pile up children.
        if (corners[i] && !innerCorners[i]) {
            SpriteRenderer& joint = AddLayer(GetObject(), "InnerCorner", kInnerCornerZ, kFrameCells);
            joint.sprite = Sprite::Load("board/outline_inner_corner");
            // Corners count clockwise from the top left, a quarter turn each, so index 2, the
            // bottom right, is turned by -180 degrees.
            innerCorners[i] = joint.GetObject().Rotated(-90.F * static_cast<float>(i));
        }
        if (innerCorners[i])
            innerCorners[i]->SetActive(corners[i]);
    }
}

void CellObject::SetJellyAmount(int layers) {
    jellyAmount = layers;
    jelly->GetObject().SetActive(layers > 0);
    if (layers > 0) {
        const auto pictures = static_cast<int>(TileResources::Instance()->jellyTexture.size());
        // Layers beyond the number of pictures share the last one: with 3 pictures, 5 layers show
        // index 2. jellyAmount still keeps the full count.
        jelly->sprite = TileResources::GetJellyTexture(std::min(layers, pictures) - 1);
    }
}

} // namespace Tumbo
