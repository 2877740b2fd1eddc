/*
 * Gives each sound a fixed number and lists the same sounds a second time for code that needs them
 * as members. The enumeration carries the numbers, and EnumMembers hands its list on to
 * NamedMembers, so the two have to be kept in step by hand. SoundManager's own requests take a
 * text name, not one of these numbers.
 */
#pragma once

#include "engine/core/Names.h"

namespace Tumbo::inline Framekeep {

/// Sounds by number, as the board's animation records name them. The hundreds are groups.
enum class SoundType {
    // A value-initialised SoundType is this one, because it is the zero.
    Empty = 0,

    // Each number is written out, so a member put in between shifts no other. Renumbering one
    // would make existing animation records name another sound.
    UI_PopupEnter = 100,
    UI_PopupExit = 101,
    UI_PopupFail = 102,
    UI_PopupWin = 103,
    UI_Purchase = 104,
    UI_UnlockHubButton = 110,
    UI_LockedLevelClick = 111,
    UI_ButtonClick = 120,
    UI_AlertEnter = 150,
    UI_AlertExit = 151,
    UI_SmallMsgEnter = 160,
    UI_SmallMsgExit = 161,
    UI_GoalAchieved = 170,
    UI_OutOfMoves = 171,
    UI_CompletedStars = 180,
    UI_Pling = 190,

    // The gaps leave room within a group. A cast still accepts a number from a gap, such as 210,
    // so a successful cast doesn't prove that the sound exists.
    Hub_Station_Platform = 200,
    Hub_Square_Stop = 220,
    Hub_Green_Carriage = 230,
    Hub_Blue_Carriage = 240,

    Game_Swap = 300,
    Game_SwapFailed = 301,
    Game_MatchBasic = 302,
    Game_Match4 = 303,
    Game_Match5 = 304,
    Game_TileLand = 320,
    Game_TileFlyIn = 321,
    Game_Explode = 322,
    Game_BombTap = 350,
    Game_BombExplode = 351,
    Game_GravityChangeIn = 360,
    Game_GravityChangeOut = 361,
    Game_RemoveBlockerLayer = 370,
    Game_RemoveJelly = 371,

    Mascot_Win = 400,
    Mascot_Fail = 401,
    Mascot_Bomb = 402,
    Mascot_Excellent = 403,
    Mascot_GreetShort = 404,
    Mascot_GreetLong = 405,
    Mascot_JumpInCart = 406,
    Mascot_Points = 407,
    Mascot_Lost = 408,
    Mascot_JumpIn = 410,
    Mascot_Bass = 430,
    Mascot_Drums = 431,
    Mascot_GuitarFunk = 432,
    Mascot_GuitarRock = 433,
    Mascot_Microphone = 434,
    Mascot_Saxophone = 435,
    Mascot_Tambourine = 436,
    Mascot_Keyboard = 437,
    // Still in the four hundreds: 453 / 100 gives 4, the same as for Mascot_Win, so the hundred
    // does not tell the name's prefix.
    Dancer_Use = 450,
    Singer_Use = 451,
    Tumbler_Use = 452,
    Pony_Use = 453,
    Juggler_Use = 454,
    Lifter_Use = 455,

    Lantern_Push = 470,
    Fountain_Push = 471,

    Music_RideCalm = 500,
    Music_RideIntense = 501,

    Ambient_Entre = 600,
    Ambient_Garden = 601,
    Ambient_Livingroom = 602,
    Ambient_Kitchen = 603,
    Ambient_Bathroom = 604,
    Ambient_Wardrobe = 605,
    Ambient_Bedroom = 606,
    Ambient_Kidsroom = 607,
    Ambient_Girlsroom = 608,
    Ambient_Washroom = 609,
    Ambient_InGame = 620,
    // Has a hundred to itself, so a range test for 600 to 699 misses it despite the shared prefix.
    Ambient_WorldMap = 700,

    Runner_Jump = 800,
    Guide_DropIn = 820,
    Guide_DropOut = 821,
    // The Guide sounds lie in two hundreds, 820 to 821 and 900 to 903.
    Guide_Excellent = 900,
    Guide_Win = 901,
    Guide_Fail = 902,
    Guide_Shuffle = 903,
};

// The parameter has no name because only its type matters: it selects this overload. Standing in
// the enumeration's own namespace lets argument-dependent look-up find it.
constexpr auto EnumMembers(SoundType) {
    using enum SoundType;
    // A new sound has to be added here too; the compiler does not report one that is left out.
    return NamedMembers<
        Empty, UI_PopupEnter, UI_PopupExit, UI_PopupFail, UI_PopupWin, UI_Purchase, UI_UnlockHubButton,
        UI_LockedLevelClick, UI_ButtonClick, UI_AlertEnter, UI_AlertExit, UI_SmallMsgEnter, UI_SmallMsgExit,
        UI_GoalAchieved, UI_OutOfMoves, UI_CompletedStars, UI_Pling, Hub_Station_Platform, Hub_Square_Stop,
        Hub_Green_Carriage, Hub_Blue_Carriage, Game_Swap, Game_SwapFailed, Game_MatchBasic, Game_Match4, Game_Match5,
        Game_TileLand, Game_TileFlyIn, Game_Explode, Game_BombTap, Game_BombExplode, Game_GravityChangeIn,
        Game_GravityChangeOut, Game_RemoveBlockerLayer, Game_RemoveJelly, Mascot_Win, Mascot_Fail, Mascot_Bomb,
        Mascot_Excellent, Mascot_GreetShort, Mascot_GreetLong, Mascot_JumpInCart, Mascot_Points, Mascot_Lost,
        Mascot_JumpIn, Mascot_Bass, Mascot_Drums, Mascot_GuitarFunk, Mascot_GuitarRock, Mascot_Microphone,
        Mascot_Saxophone, Mascot_Tambourine, Mascot_Keyboard, Dancer_Use, Singer_Use, Tumbler_Use, Pony_Use,
        Juggler_Use, Lifter_Use, Lantern_Push, Fountain_Push, Music_RideCalm, Music_RideIntense, Ambient_Entre,
        Ambient_Garden, Ambient_Livingroom, Ambient_Kitchen, Ambient_Bathroom, Ambient_Wardrobe, Ambient_Bedroom,
        Ambient_Kidsroom, Ambient_Girlsroom, Ambient_Washroom, Ambient_InGame, Ambient_WorldMap, Runner_Jump,
        Guide_DropIn, Guide_DropOut, Guide_Excellent, Guide_Win, Guide_Fail, Guide_Shuffle>();
}

} // namespace Tumbo::inline Framekeep
