/*
 * Defines the string constants that tell kinds of event apart, grouped by the part of the game
 * they concern, with no logic of its own. The constants are inline, so all source files that
 * include them share one copy of each. They are char arrays, and == between two of them compares
 * addresses, not letters, so a comparison needs a std::string_view or std::string on one side.
 */
#pragma once

/// The names that travel in an event's "evt" member. The game backend shares this vocabulary, spelling included.
namespace Tumbo::Backend::Evt {

// Friends
inline constexpr char kRequestLife[] = "EvtRequestLife";
inline constexpr char kSupplyLife[] = "EvtSupplyLife";
// The letters inside the quotes are what the game backend sees, so the constant can be renamed on
// its own but the text cannot.
inline constexpr char kRecieveLife[] = "EvtRecieveLife";
inline constexpr char kRequestKey[] = "EvtRequestKey";
inline constexpr char kSupplyKey[] = "EvtSupplyKey";
inline constexpr char kInviteFriend[] = "EvtInviteFriend";

// Purchases and rewards
inline constexpr char kBuyLife[] = "EvtBuyLife";
inline constexpr char kBuyMaxLife[] = "EvtBuyMaxLife";
inline constexpr char kBuyExtraMoves[] = "EvtBuyExtraMoves";
inline constexpr char kBuyUnlimitedLives[] = "EvtBuyUnlimitedLives";
inline constexpr char kUnlockBooster[] = "EvtUnlockBooster";
// The text ends in Powerup with a small u, while the Buy, Use and Add names end in PowerUp.
// Comparison heeds case, so the endings are not interchangeable.
inline constexpr char kUnlockPowerup[] = "EvtUnlockPowerup";
inline constexpr char kBuyBooster[] = "EvtBuyBooster";
inline constexpr char kBuyPowerUp[] = "EvtBuyPowerUp";
inline constexpr char kBuyLuckySpin[] = "EvtBuyLuckySpin";
inline constexpr char kLuckySpin[] = "EvtLuckySpin";
inline constexpr char kLastSpinAdWatched[] = "EvtLastSpinAdWatched";
inline constexpr char kUnlockTeaTableItemWithDiamonds[] = "EvtUnlockTeaTableItemWithDiamonds";
inline constexpr char kUnlockTeaTableItemWithGameplay[] = "EvtUnlockTeaTableItemWithGameplay";
inline constexpr char kBuyTeaTableItemWithVP[] = "EvtBuyTeaTableItemWithVP";
inline constexpr char kTeaTableUpdate[] = "EvtTeaTableUpdate";
inline constexpr char kChestOpen[] = "EvtChestOpen";
inline constexpr char kWatchAd[] = "EvtWatchAd";

// Levels
inline constexpr char kStartLevel[] = "EvtStartLevel";
inline constexpr char kMakeMove[] = "EvtMakeMove";
inline constexpr char kUsePowerUp[] = "EvtUsePowerUp";
inline constexpr char kUseBooster[] = "EvtUseBooster";
inline constexpr char kWin[] = "EvtWin";
inline constexpr char kLose[] = "EvtLose";
inline constexpr char kQuitLevel[] = "EvtQuitLevel";
inline constexpr char kSkipLevel[] = "EvtSkipLevel";

// Places and bookkeeping
inline constexpr char kEnterArea[] = "EvtEnterArea";
inline constexpr char kLeaveArea[] = "EvtLeaveArea";
inline constexpr char kEnterHub[] = "EvtEnterHub";
inline constexpr char kLeaveHub[] = "EvtLeaveHub";
inline constexpr char kChallenge[] = "EvtChallenge";
inline constexpr char kReadStory[] = "EvtReadStory";
inline constexpr char kSaveTutorial[] = "EvtSaveTutorial";

// Reported only: no rule applies
inline constexpr char kUI[] = "EvtUI";
inline constexpr char kShowInfoPoint[] = "EvtShowInfoPoint";
inline constexpr char kClickAd[] = "EvtClickAd";

// Sent by the game backend in its reply to an upload
inline constexpr char kAddVP[] = "EvtAddVP";
// VTBackend takes these through OnExternalEvent, one element of the reply at a time, whereas
// events of play enter through SendEvent or OnGameEvent.
inline constexpr char kAddDiamonds[] = "EvtAddDiamonds";
inline constexpr char kAddLives[] = "EvtAddLives";
inline constexpr char kAddBooster[] = "EvtAddBooster";
inline constexpr char kAddPowerUp[] = "EvtAddPowerUp";
inline constexpr char kShowMessage[] = "EvtShowMessage";
inline constexpr char kLifeGiven[] = "EvtLifeGiven";

} // namespace Tumbo::Backend::Evt
