#pragma once

#include "engine/core/Names.h"

/// The numbers of these enumerations are stored in level texts and reports: never renumber them.
namespace Tumbo {

/// Categories go by range: advanced from 100, blockers from 200, quest elements from 300.
enum class ElementType {
    Empty = -1, ///< a cell with nothing in it, which is not the same as a hole
    Basic = 0,
    Advanced_Row = 100,
    Advanced_Column,
    Advanced_Area,
    Advanced_Cluster,
    Advanced_Color,
    Advanced_Vacuum,
    Blocker_Simple = 200,
    Blocker_Lock,
    Blocker_Spreading,
    Blocker_Alt_Spreading,
    Blocker_Gainer,
    Blocker_Movable,
    Quest_Tile = 300,
};

/// What two advanced elements do when one is swiped onto the other. A column element counts as a row element.
enum class HyperAdvanced {
    None,
    Row_Row,
    Row_Area,
    Row_Cluster,
    Row_Color,
    Row_Vacuum,
    Area_Area,
    Area_Cluster,
    Area_Color,
    Area_Vacuum,
    Cluster_Cluster,
    Cluster_Color,
    Cluster_Vacuum,
    Color_Color,
    Color_Vacuum,
    Vacuum_Vacuum,
};

enum class GravityDirection { Down, Left, Up, Right };
enum class LevelGoalType { Turns, Time };
enum class QuestObjectiveType { Match_Elements, Remove_All_Of_Type, Move_To_Bottom, Remove_Jelly };

/// The members' names are sent to the backend as they are spelt here.
enum class BoosterType { None = -1, guard, corgi, black_cab };
enum class PowerupType { None = -1, beefeater, raven, doubleDecker };

/// A reaction of the character above the board.
enum class CharAnimType {
    None = -1,
    Idle,
    Win,
    FailSad,
    InfoIdle1,
    InfoIdle2,
    Excellent,
    Point,
    PointDown,
    BombeSpraengning,
    Bumper,
    Sigh,
    Great,
    Good,
};

constexpr auto EnumMembers(ElementType) {
    using enum ElementType;
    return NamedMembers<Empty, Basic, Advanced_Row, Advanced_Column, Advanced_Area, Advanced_Cluster, Advanced_Color,
                        Advanced_Vacuum, Blocker_Simple, Blocker_Lock, Blocker_Spreading, Blocker_Alt_Spreading,
                        Blocker_Gainer, Blocker_Movable, Quest_Tile>();
}

constexpr auto EnumMembers(HyperAdvanced) {
    using enum HyperAdvanced;
    return NamedMembers<None, Row_Row, Row_Area, Row_Cluster, Row_Color, Row_Vacuum, Area_Area, Area_Cluster,
                        Area_Color, Area_Vacuum, Cluster_Cluster, Cluster_Color, Cluster_Vacuum, Color_Color,
                        Color_Vacuum, Vacuum_Vacuum>();
}

constexpr auto EnumMembers(GravityDirection) {
    using enum GravityDirection;
    return NamedMembers<Down, Left, Up, Right>();
}

constexpr auto EnumMembers(LevelGoalType) {
    using enum LevelGoalType;
    return NamedMembers<Turns, Time>();
}

constexpr auto EnumMembers(QuestObjectiveType) {
    using enum QuestObjectiveType;
    return NamedMembers<Match_Elements, Remove_All_Of_Type, Move_To_Bottom, Remove_Jelly>();
}

constexpr auto EnumMembers(BoosterType) {
    using enum BoosterType;
    return NamedMembers<None, guard, corgi, black_cab>();
}

constexpr auto EnumMembers(PowerupType) {
    using enum PowerupType;
    return NamedMembers<None, beefeater, raven, doubleDecker>();
}

constexpr auto EnumMembers(CharAnimType) {
    using enum CharAnimType;
    return NamedMembers<None, Idle, Win, FailSad, InfoIdle1, InfoIdle2, Excellent, Point, PointDown, BombeSpraengning,
                        Bumper, Sigh, Great, Good>();
}

} // namespace Tumbo
