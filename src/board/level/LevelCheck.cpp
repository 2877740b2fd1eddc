/*
 * Refuses a level by throwing LevelFault at the first number that is out of bounds, so one fault
 * is reported at a time. CheckLevel goes through colours, cells, goals and gravity, and these
 * share the small checks for ranges, colours, directions and element types. It reads the built
 * grids and lists, not their texts, so the texts must have been parsed before.
 */
#include "board/level/LevelCheck.h"

#include <algorithm>

#include <fmt/core.h>

namespace Tumbo {
namespace {

// Far beyond any real level, and low enough that no sum of them overflows.
constexpr int kMaxLayers = 99;
constexpr int kMaxCount = 1'000'000;

// Both ends are allowed. Enums are compared by their numeric value, so the callers' bounds must be
// the lowest and highest enumerators.
template <typename T>
void CheckRange(T value, T min, T max, std::string_view what) {
    if (value < min || value > max)
        throw LevelFault(fmt::format("{} {} is out of range", what, static_cast<int>(value)));
}

// An optional colour may also be kNoColor, which serves as the lower bound then.
void CheckColor(int color, bool isRequired) {
    CheckRange(color, isRequired ? 0 : kNoColor, kBasicColorCount - 1, "colour");
}

void CheckDirection(GravityDirection direction) {
    CheckRange(direction, GravityDirection::Down, GravityDirection::Right, "direction");
}

// Goes by membership, not by range: a new element type must belong to one of these groups, or
// levels that hold it are refused.
void CheckType(ElementType type) {
    const auto isIn = [type](const auto& types) { return std::ranges::find(types, type) != types.end(); };
    if (!TileElement::IsEmpty(type) && !TileElement::IsBasicElement(type) && !Blocker::GetBlocker(type) &&
        !isIn(TileElement::allAdvancedElements) && !isIn(TileElement::allQuestElements))
        throw LevelFault(fmt::format("element type {} is unknown", static_cast<int>(type)));
}

void CheckCells(const LevelData& level) {
    // A level without grid text arrives here with an empty grid, because Initialize leaves it
    // alone.
    if (level.tileMap.Size() == Pos2D::zero)
        throw LevelFault("it has no grid");
    for (const auto& tile : level.tileMap)
        if (tile)
            CheckElement(*tile);
    for (const int layers : level.jellyMap)
        CheckRange(layers, 0, kMaxLayers, "jelly");
}

void CheckColors(const LevelData& level) {
    if (level.colors.empty())
        throw LevelFault("it has no colours");
    if (level.colors.size() > kBasicColorCount)
        throw LevelFault("it lists more colours than there are");

    const auto& weights = level.colorSpawnChances;
    for (const int color : level.colors) {
        CheckColor(color, true);
        // An empty weight list is accepted. Otherwise it must reach every listed colour, since it
        // is indexed by colour: colours 0 and 4 need at least five weights, not two.
        if (!weights.empty() && color >= std::ssize(weights))
            throw LevelFault(fmt::format("colour {} has no weight", color));
    }
    for (const int weight : weights)
        CheckRange(weight, -kMaxColorWeight, kMaxColorWeight, "weight");
}

void CheckGoals(const LevelData& level) {
    if (!level.questObjective)
        throw LevelFault("it has no quest");
    CheckRange(level.questObjective->questType, QuestObjectiveType::Match_Elements, QuestObjectiveType::Remove_Jelly,
               "quest type");
    for (const Objective& objective : level.questObjective->objectives) {
        CheckType(objective.element);
        CheckColor(objective.basicColor, false);
        CheckRange(objective.amountGoal, 0, kMaxCount, "goal amount");
    }

    CheckRange(level.levelGoalType, LevelGoalType::Turns, LevelGoalType::Time, "goal type");
    for (const int acts : level.goalActs)
        CheckRange(acts, 0, kMaxCount, "goal");
}

void CheckGravity(const LevelData& level) {
    for (const TileGravityChange& change : level.gravityChange) {
        CheckRange(change.turn, 0, kMaxCount, "gravity turn");
        CheckDirection(change.direction);
    }
    for (const auto& spawn : level.spawnLocations)
        std::ranges::for_each(spawn.directions, CheckDirection);
}

} // namespace

void CheckElement(const TileElement& element) {
    CheckType(element.elementType);
    // Only an element that takes part in patterns must have a colour; others may carry kNoColor.
    CheckColor(element.basicElement, TileElement::IsAbleToMatchPattern(element.elementType));
    CheckRange(element.layers, 0, kMaxLayers, "layer count");
    CheckRange(element.effectWaitRounds, 0, kMaxCount, "wait");
    // What is inside is checked by the same rules, however deep the nesting goes.
    if (element.elementInside)
        CheckElement(*element.elementInside);
}

void CheckLevel(const LevelData& level) {
    CheckColors(level);
    CheckCells(level);
    CheckGoals(level);
    CheckGravity(level);
}

} // namespace Tumbo
