/*
 * Keeps the tile and ground views in step with the board and frames them with the cameras.
 * RefreshCell sets a whole cell from the board's state, while ConvertTile makes a single change
 * with its sounds and particles; both go through ShowTile, which reuses the view in the slot or
 * fetches one from the pool. The grids hold the views in use and the pools those at rest, so the
 * grids must be sized by CreateAllTiles before a cell can be refreshed.
 */
#include "board_view/TileAnimator.h"

#include "board/TileMap.h"
#include "board_view/TileResources.h"
#include "board_view/effects/AnimationTilePlayer.h"
#include "board_view/views/CellObject.h"
#include "board_view/views/TileObject.h"
#include "engine/graphics/Camera.h"

namespace Tumbo {
namespace {

// The camera stands at z -10 and larger values lie farther off: particles at -6.5 are in front of
// the tiles at 0, which are in front of the ground at 5.
constexpr float kCameraZ = -10, kBlockerParticlesZ = -6.5F, kTileZ = 0, kCellZ = 5, kPooledCellZ = 10;
constexpr int kMostLayersWithParticles = 5;
/// Logs each view that the end of a run has to put right.
constexpr bool kVerbose = false;

void PlayBlockerLayerSound(ElementType type) {
    using enum ElementType;
    const bool breaks = type == Blocker_Simple || type == Blocker_Spreading || type == Blocker_Alt_Spreading;
    TileAnimator::PlaySound(breaks ? "BlockerLayerPorcelainRemoved" : "BlockerLayerRemoved");
}

bool IsSpreading(const TileElement& element) {
    return element.elementType == ElementType::Blocker_Spreading ||
           element.elementType == ElementType::Blocker_Alt_Spreading;
}

void ShowFrame(CellObject& view, Pos2D cell) {
    // The sides go round in order, so the side before each one is its neighbour round the cell.
    // For up that is index (0 + 4 - 1) % 4 = 3, left, which makes corner 0 the upper left one.
    constexpr std::array kSides{Pos2D::up, Pos2D::right, Pos2D::down, Pos2D::left};
    CellObject::Sides edges, corners;
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        const Pos2D side = kSides[i], before = kSides[(i + kSides.size() - 1) % kSides.size()];
        edges[i] = TileMap::IsTileInvalid(cell + side);
        // An inner corner is drawn where both adjoining sides are on the board but the cell
        // diagonally between them is not. If either side is off the board, its edge is drawn
        // instead.
        corners[i] =
            !edges[i] && !TileMap::IsTileInvalid(cell + before) && TileMap::IsTileInvalid(cell + side + before);
    }
    view.SetColor(edges);
    view.SetInnerCorners(corners);
}

template <class View>
void DestroyView(Ref<View>& slot) {
    // The slot is emptied before the object is destroyed, so the grid does not keep a dead view.
    // An empty slot is left as it is.
    if (const Ref<View> view = std::exchange(slot, nullptr))
        view->GetObject().Destroy();
}

template <class View>
View& TakeFirst(std::deque<Ref<View>>& pool, Object& parent, Vec2 position, float z) {
    // The pool must not be empty, which callers see to by creating a view first. The view is
    // placed before it is switched on, so it does not show up where it was last used.
    View& view = *pool.front();
    pool.pop_front();
    Object& object = view.GetObject();
    object.SetParent(&parent);
    object.SetWorldPosition(position);
    object.z = z;
    object.SetActive(true);
    return view;
}

} // namespace

bool TileAnimator::HasResources() const {
    return static_cast<bool>(TileResources::Instance());
}

TileObject* TileAnimator::TileAt(Pos2D cell) const {
    // Null stands for both an empty slot and a cell outside the grid, so callers need only one
    // test.
    return tileObjects.Contains(cell) ? tileObjects[cell].Get() : nullptr;
}
CellObject* TileAnimator::CellAt(Pos2D cell) const {
    return cellObjects.Contains(cell) ? cellObjects[cell].Get() : nullptr;
}

// Following the board.

void TileAnimator::CreateAllTiles() {
    const Pos2D size = TileMap::Instance()->MapSize();
    tileObjects = Grid<Ref<TileObject>>(size);
    cellObjects = Grid<Ref<CellObject>>(size);
    // Nothing is checked on this first pass: the grids are still empty, and each tile would count
    // as a repair.
    RefreshAllTiles(false);
    SetBGImagePosition();
}

void TileAnimator::RefreshAllTiles(bool logNotCorrectTiles) {
    // Makes sure the grids exist if a refresh is asked for before the animator has been set up.
    Initialize();
    for (const Pos2D cell : tileObjects.Cells())
        RefreshCell(cell, logNotCorrectTiles);
}

void TileAnimator::RefreshCell(Pos2D cell, bool logNotCorrectTiles) {
    const TileElement* element = TileMap::GetTile(cell);
    // No element at all means that the cell is not part of the board, so it loses both views. An
    // empty element is different: that cell keeps its ground and a tile view.
    if (!element) {
        DestroyView(cellObjects[cell]);
        DestroyView(tileObjects[cell]);
        return;
    }
    if (!cellObjects[cell])
        cellObjects[cell] = GetCell(TileMap::TileToWorldPos(cell));
    CellObject& ground = *cellObjects[cell];
    const int jelly = TileMap::Instance()->GetJelly(cell);

    // The comparison has to come before the views are set below, since afterwards they would
    // match. A tile that is missing or shrinking counts as an empty element.
    if (logNotCorrectTiles) {
        const TileObject* tile = TileAt(cell);
        // Layers are let pass: two blasts that overlap may reach a blocker in another order than the rules took.
        const TileElement shown = tile && !tile->isScaling ? tile->tileElement : TileElement();
        if (shown.elementType != element->elementType || shown.basicElement != element->basicElement)
            NoteRepair(cell, "tile");
        if (ground.jellyAmount != jelly)
            NoteRepair(cell, "jelly");
    }
    ShowTile(cell, *element);
    ShowFrame(ground, cell);
    ground.SetJellyAmount(jelly);
}

void TileAnimator::NoteRepair(Pos2D cell, std::string_view what) {
    // Repairs are counted even when logging is off.
    ++repairedViewCount;
    if (kVerbose)
        Log::Warning("[TileAnimator] The {} shown at {} was not the board's", what, cell.ToString());
}

// A view that is shrinking is as good as gone, so it is never given another element.
TileObject& TileAnimator::ShowTile(Pos2D cell, const TileElement& element) {
    TileObject* tile = TileAt(cell);
    if (!tile || tile->isScaling)
        return *(tileObjects[cell] = GetTile(TileMap::TileToWorldPos(cell), element));
    tile->Setup(element);
    return *tile;
}

void TileAnimator::ConvertTile(Pos2D tile, const TileElement& tileElement, int jelly, bool isFromSpreaded) {
    if (!tileObjects.Contains(tile))
        return;
    const TileObject* before = TileAt(tile);
    // Copied now because ShowTile may give the same view its new element, and the sounds and the
    // check for a newly formed tile need the old one.
    const TileElement shown = before && !before->isScaling ? before->tileElement : TileElement();
    if (tileElement.IsEmpty()) {
        // Gives the cell a view if it had none, so that the removal below has something to shrink.
        if (!before)
            ShowTile(tile, tileElement);
        if (shown.IsBlocker()) {
            PlayBlockerLayerSound(shown.elementType);
            // A layer count of 0 is within the particle limit, so the last layer of a blocker
            // shows its particles however many it had.
            PlayParticles(TileElement(shown.elementType, shown.basicElement, 0), tile);
        }
        ExplodeTile(tile);
    } else {
        PlayParticles(tileElement, tile);
        TileObject& view = ShowTile(tile, tileElement);
        // Only a blocker that arrived by spreading counts as spawned for the quest, not one that
        // merely changed in place.
        if (isFromSpreaded && IsSpreading(tileElement))
            QuestObjective::GetCurrentQuest()->SpawnedTile(tileElement);
        if (tileElement.IsBlocker()) {
            view.PlayRemovedLayer();
            // Reached on each change that leaves a blocker in the cell, so losing one layer of
            // several is both heard and seen.
            PlayBlockerLayerSound(tileElement.elementType);
        } else if (tileElement.IsAdvancedElement() && tileElement != shown) {
            view.PlayFormed();
        }
    }
    // A negative amount means no change to the jelly, whereas 0 clears it.
    if (CellObject* ground = CellAt(tile); ground && jelly >= 0)
        ground->SetJellyAmount(jelly);
}

void TileAnimator::ExplodeTile(Pos2D tile) {
    // The view stays in its slot while it shrinks; its isScaling flag tells the other methods to
    // treat the cell as empty.
    if (TileObject* view = TileAt(tile); view && !TileMap::IsTileInvalid(tile))
        view->ScaleToZero();
}

void TileAnimator::PlayParticles(const TileElement& element, Pos2D cell) {
    using enum ElementType;
    AnimationTilePlayer& effects = *AnimationTilePlayer::Instance();
    const auto play = [cell](ObjectPool<SimpleParticle>& particles) {
        particles.GetObject()->Play(cell, kBlockerParticlesZ);
    };
    // The limit matters only for the simple and the gainer blockers: with 5 layers left they show
    // particles, with 6 they do not. The other blockers listed show theirs at any count.
    const bool isThin = element.layers <= kMostLayersWithParticles;
    switch (element.elementType) {
    case Blocker_Simple:
        if (isThin)
            play(effects.simpleBlockerLayer);
        return;
    case Blocker_Lock: return play(effects.colorLockLayer);
    case Blocker_Spreading: return play(effects.spreaderBlockerLayer);
    case Blocker_Alt_Spreading: return play(effects.altSpreaderBlockerLayer);
    case Blocker_Gainer:
        if (isThin)
            effects.gainerBlockerLayer.GetObject()->PlayColor(
                cell, kBlockerParticlesZ, TileResources::GetBlockerLayerColor(Blocker_Gainer, element.layers));
        return;
    case Blocker_Movable: return play(effects.moveableBlockerLayer);
    default: return;
    }
}

// Pools.

TileObject& TileAnimator::GetTile(Vec2 position, const TileElement& element) {
    // A view is built only when none is at rest, so the pool grows to the largest number needed at
    // one time.
    if (tilePool.empty())
        CreateTile();
    TileObject& tile = TakeFirst(tilePool, *tileParent, position, kTileZ);
    tile.Setup(element);
    return tile;
}

CellObject& TileAnimator::GetCell(Vec2 position) {
    if (cellPool.empty())
        CreateCell();
    return TakeFirst(cellPool, *cellParent, position, kCellZ);
}

void TileAnimator::CreateTile() {
    const Template& build = TileResources::Instance()->tileObjectTemplate;
    tilePool.emplace_back(TileResources::CreateTemplate<TileObject>(build, {0, 0}, kTileZ, *tileParent));
}

void TileAnimator::CreateCell() {
    const Template& build = TileResources::Instance()->cellObjectTemplate;
    cellPool.emplace_back(TileResources::CreateTemplate<CellObject>(build, {0, 0}, kPooledCellZ, *pool));
}

void TileAnimator::ReturnTile(TileObject& tile) {
    // Joins the back while TakeFirst takes from the front, so the view that has rested longest is
    // used next. The grid slots are not touched here.
    tilePool.emplace_back(tile);
    tile.GetObject().SetActive(false).SetParent(pool.Get());
}

void TileAnimator::ReturnCell(CellObject& cell) {
    cellPool.emplace_back(cell);
    cell.GetObject().SetActive(false).SetParent(pool.Get());
}

// Markers of picked cells.

void TileAnimator::CreateIndicators() {
    for (int i = 0; i < kIndicatorCount; ++i) {
        // The lower half of the indexes are plain markers and the upper half swap markers: with a
        // count of 4, that is 0 and 1, then 2 and 3. They start hidden.
        const auto make = i < kIndicatorCount / 2 ? TileResources::GetIndicator : TileResources::GetSwapIndicator;
        indicators[i] = make(&GetObject()).SetActive(false);
    }
}

void TileAnimator::ShowIndicator(int index, Vec2 worldPosition, float z) {
    // The marker must have been created by now, and at() throws for an index out of range.
    // HideIndicator, in contrast, accepts a marker that is not there yet.
    indicators.at(index)->At(worldPosition).SetActive(true).z = z;
}

void TileAnimator::HideIndicator(int index) {
    if (const Ref<Object>& indicator = indicators.at(index))
        indicator->SetActive(false);
}

// The camera.

void TileAnimator::Update() {
    // Fitting reads the board's size, so it waits for the setup; after that a changed screen shape
    // is picked up at the next update.
    if (init)
        SetBGImagePosition();
}

void TileAnimator::SetBGImagePosition() {
    const TileMap& board = *TileMap::Instance();
    const Vec2 cells(board.MapSize().x, board.MapSize().y);
    // Cell centres run from 0 to (n - 1) tiles, so the middle of 9 columns with a tile size of 1
    // lies at 4, not 4.5.
    const Vec2 middle = (cells - 1.F) * static_cast<float>(board.tileSize) / 2.F;
    // The rows may fill only the part of the screen between the two limits. With 10 rows and
    // limits of 0.1 and 0.9, half the rows over that part is 5 / 0.8 = 6.25.
    const float heightFit = cells.y / 2 / (screenYLimits.y - screenYLimits.x);
    // The orthographic size is half the visible height, so the width is converted by the screen's
    // shape: on a screen twice as high as wide, 8 columns need 2 * 8 / 2 = 8, plus the border.
    const float widthFit = screenBorderSize + Screen::kHeight / Screen::kWidth * cells.x / 2;
    const auto fit = [&](Camera& camera) {
        camera.GetObject().At(middle.x, middle.y - cells.y * screenTopDistanceFrac).z = kCameraZ;
        // A larger size shows more, so the larger of the two leaves room for both directions.
        camera.orthographicSize = std::max(heightFit, widthFit);
    };
    fit(*cam);
    for (const Ref<Camera>& follower : cameras)
        fit(*follower);
}

} // namespace Tumbo
