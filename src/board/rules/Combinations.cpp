#include "board/rules/Combinations.h"

#include <algorithm>
#include <limits>

#include "board/rules/CellHits.h"
#include "board/rules/Explosions.h"

namespace Tumbo::Rules {
namespace {

constexpr int kDoubleClusterTargets = 9;
constexpr int kFewestColorsForLastingBan = 4;
constexpr int kRestOfLevel = std::numeric_limits<int>::max();

enum class Order { Usual, First };

// Most combinations turn each cell that they hit into an advanced element that fires afterwards.
template <ElementType Type, Order Place = Order::Usual>
ExplodeTileData ExplodeAs(Board& board, Pos2D p, bool triggerAdvanced) {
    const bool turnsToColumn = Type == ElementType::Advanced_Row && board.RandomIndex(2) == 1;
    board.triggerAfter.push_back({turnsToColumn ? ElementType::Advanced_Column : Type, p, Place == Order::First});
    return ExplodeTile(board, p, triggerAdvanced);
}

void ExplodeCross(Board& board, Pos2D center, int layers, ExplodeIncludes second) {
    RowExplosion(board, center, /*isColumnExplosion=*/false, layers, second);
    RowExplosion(board, center, /*isColumnExplosion=*/true, layers);
}

// The centre is one of the targets, so its own colour element fires again afterwards.
void ExplodeEverything(Board& board, Pos2D center, ExplodeIncludes second) {
    const auto isTarget = [](const TileElement& tile) { return tile.IsBasicElement() || tile.IsAdvancedElement(); };
    std::vector<ExplodeTileData> hits;
    for (const Pos2D p : board.Tiles().FindAll(isTarget))
        hits.push_back(ExplodeTile(board, p, /*triggerAdvanced=*/true));
    const ExplodeTileData centerHit = ExplodeTile(board, center, /*triggerAdvanced=*/false);
    board.tasList.push_back(
        board.Records().GetClusterSequence(centerHit, hits, secPrUnitSpeedDefault, second, BombType::ColorBomb));
}

// The colours of the basic elements, from the rarest; ties go to the one that comes first on the board.
std::vector<int> ColorsByRarity(const TileGrid& tiles) {
    std::vector<int> colors;
    std::array<int, kBasicColorCount> counts{};
    for (const auto& tile : tiles)
        if (tile && tile->IsBasicElement() && counts.at(tile->basicElement)++ == 0)
            colors.push_back(tile->basicElement);
    std::ranges::stable_sort(colors, {}, [&](int color) { return counts[color]; });
    return colors;
}

// Takes a colour out of the level for good, provided that the goals do not need it and three others remain.
void BanishRarestColor(Board& board, Pos2D center, ExplodeIncludes second) {
    const auto colors = ColorsByRarity(board.Tiles());
    const auto banned = std::ranges::find_if_not(
        colors, [&](int color) { return board.Quest().MatchElement(TileElement(ElementType::Basic, color)); });

    if (banned != colors.end() && colors.size() >= kFewestColorsForLastingBan)
        VacuumExplosion(board, center, *banned, ExplodeTile, false, second, kRestOfLevel);
    else
        ColorExplosion(board, center, colors.empty() ? kNoColor : colors.front(), ExplodeTile, false, second);
}

void FireCombination(Board& board, HyperAdvanced kind, Pos2D center, ExplodeIncludes second) {
    using enum ElementType;
    using enum HyperAdvanced;
    const auto cluster = [&](ActionOnTile action, int targets = kClusterTargets) {
        ClusterExplosion(board, center, targets, action, second);
    };
    const auto color = [&](ActionOnTile action) {
        ColorExplosion(board, center, board.RandomColor(), action, /*includeAdvanced=*/false, second);
    };
    const auto vacuum = [&](ActionOnTile action, bool includeAdvanced = false) {
        VacuumExplosion(board, center, board.RandomColor(), action, includeAdvanced, second);
    };

    switch (kind) {
    case Row_Row: return ExplodeCross(board, center, 0, second);
    case Row_Area: return ExplodeCross(board, center, 1, second);
    case Row_Cluster: return cluster(ExplodeAs<Advanced_Row, Order::First>);
    case Row_Color: return color(ExplodeAs<Advanced_Row>);
    case Row_Vacuum: return vacuum(ExplodeAs<Advanced_Row>);
    case Area_Area: return AreaExplosion(board, center, false, 2, ExplodeTile, second);
    case Area_Cluster: return cluster(ExplodeAs<Advanced_Area, Order::First>);
    case Area_Color: return color(ExplodeAs<Advanced_Area>);
    case Area_Vacuum: return vacuum(ExplodeAs<Advanced_Area>);
    case Cluster_Cluster: return cluster(ExplodeTile, kDoubleClusterTargets);
    case Cluster_Color: return color(ExplodeAs<Advanced_Cluster>);
    case Cluster_Vacuum: return vacuum(ExplodeAs<Advanced_Cluster>);
    case Color_Color: return ExplodeEverything(board, center, second);
    case Color_Vacuum: return vacuum(ExplodeAs<Advanced_Color>, /*includeAdvanced=*/true);
    case Vacuum_Vacuum: return BanishRarestColor(board, center, second);
    case None: return;
    }
}

ElementType CombiningType(const Board& board, Pos2D p) {
    const ElementType type = board.Tiles()[p]->elementType;
    return type == ElementType::Advanced_Column ? ElementType::Advanced_Row : type;
}

} // namespace

void ExecuteHyperAdvancedReaction(Board& board, Pos2D center, Pos2D other) {
    board.blockInteractions = true;
    const HyperAdvanced kind =
        TileElement::GetHyperAdvancedType(CombiningType(board, center), CombiningType(board, other));
    const std::array second{EmptyTile(board, other)};

    board.observer.OnCombinationFired(center, other, kind);
    FireCombination(board, kind, center, second);
    TriggerStoredAdvancedReactions(board);

    // The swipe is shown as an exchange of the two elements, which the grid does not make. Where the blast never
    // reached the centre (movable blockers can stop it first), the view would keep the other element there.
    if (board.Tiles().Holds<&TileElement::IsAdvancedElement>(center))
        board.tasList.push_back(board.Records().GetConvertSequence(center));
}

} // namespace Tumbo::Rules
