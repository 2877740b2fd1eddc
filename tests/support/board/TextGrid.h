#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/level/LevelData.h"

/// Boards drawn as text: one character for each cell, the top row first, and white space between rows.
///
///     a..h  basic elements of colours 0..7     A..H  locks, each holding a tile of its colour
///     -  |  row and column elements            1..6  simple blockers with that many layers
///     *  %  area and cluster elements          S  T  spreading blockers: the plain and the gaining one
///     @  V  colour and vacuum elements         N  M  the gainer and the movable blocker
///     .  #  an empty cell and a hole           Q     a quest tile
namespace Tumbo::Testing {

TileGrid ParseGrid(std::string_view rows);
/// The inverse, with one blank between rows.
std::string GridText(const TileGrid& tiles);

/// Jelly layers, drawn as digits.
JellyGrid ParseJelly(std::string_view rows);

/// A level of 20 turns (15 for two stars, 10 for three) in colours a..e, with no spawn cells and a goal that is out of
/// reach. Change what the test is about.
std::shared_ptr<LevelData> MakeLevel(std::string_view rows);

void SetQuest(LevelData& level, QuestObjectiveType type, std::vector<Objective> objectives = {});

/// Makes the whole edge that is the top under `gravity` spawn for it.
void SpawnFromTop(LevelData& level, GravityDirection gravity = GravityDirection::Down);

/// A level with a quest of its own, for playing without changing `level`.
std::shared_ptr<LevelData> CloneLevel(const LevelData& level);

} // namespace Tumbo::Testing
