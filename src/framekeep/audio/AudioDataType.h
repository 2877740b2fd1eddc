/*
 * Gives each sound name a compile-time constant and gathers the constants of each category in an
 * array, `kAll`. The constants serve code that asks for one particular sound; the arrays feed the
 * vectors and the map declared below, for code that needs whole categories. A sound is therefore
 * entered twice, as a constant and in its `kAll`, and nothing checks that the two agree. The
 * constants can be used at any time, but the vectors and maps are filled during static
 * initialisation.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

/// The names of all sounds, by category. assets/audio/catalogue.json gives each its clip and settings.
namespace Tumbo::inline Framekeep::AudioDataType {

using Names = std::vector<std::string>;

namespace Music {
// The text is the key, and `AudioDataBasicPlayer::Play` compares it exactly, upper and lower case
// included. Renaming the identifier alone changes no lookup; changing the text does, and has to be
// matched in the loaded data.
inline constexpr const char* Theme = "Theme";
inline constexpr const char* Background = "Background";
// A track, not to be confused with the "Ingame" category of effects, which differs only in the
// case of one letter.
inline constexpr const char* InGame = "InGame";
// The area map tracks are named after the ambience in `Resources::Ambience` plus "Music":
// "areamapCity" there, "areamapCityMusic" here.
inline constexpr const char* areamapKensingtonMusic = "areamapKensingtonMusic";
inline constexpr const char* areamapCityMusic = "areamapCityMusic";
inline constexpr const char* areamapCoventGardenMusic = "areamapCoventGardenMusic";
inline constexpr const char* areamapGreenwichMusic = "areamapGreenwichMusic";
inline constexpr const char* areamapSouthbankMusic = "areamapSouthbankMusic";
inline constexpr const char* areamapWestministerMusic = "areamapWestministerMusic";
// Does not follow the pattern of the area maps: the similar name in `Resources::Ambience` is
// "worldAreaMap".
inline constexpr const char* WorldMap = "WorldMap";
inline constexpr const char* TeaTableMusic = "TeaTableMusic";
// The element type and the count are deduced, so a new entry needs no number changed. A constant
// left out still compiles and can still be asked for by name, but is absent from `music`.
inline constexpr std::array kAll{Theme,
                                 Background,
                                 InGame,
                                 areamapKensingtonMusic,
                                 areamapCityMusic,
                                 areamapCoventGardenMusic,
                                 areamapGreenwichMusic,
                                 areamapSouthbankMusic,
                                 areamapWestministerMusic,
                                 WorldMap,
                                 TeaTableMusic};
} // namespace Music

namespace Ambience {
inline constexpr const char* TeaTableAmbience = "TeaTableAmbience";
// Deduced as an array of one, so `ListOf` can take it like the longer ones.
inline constexpr std::array kAll{TeaTableAmbience};
} // namespace Ambience

namespace Menu {
inline constexpr const char* Menu_Click = "Menu_Click";
inline constexpr const char* Menu_Toggle = "Menu_Toggle";
inline constexpr const char* Menu_Open = "Menu_Open";
inline constexpr const char* Menu_Hide = "Menu_Hide";
// The "Menu_" prefix is not what puts a name in this category; standing in `kAll` is. This one and
// those after it have no prefix.
inline constexpr const char* Reward = "Reward";
inline constexpr const char* Purchase = "Purchase";
inline constexpr const char* Notification = "Notification";
inline constexpr const char* GuardMumble = "GuardMumble";
inline constexpr const char* Gift = "Gift";
inline constexpr const char* Ding = "Ding";
// In `audioCategories` the heading "Menu" is entry 0, these ten are entries 1 to 10, and
// "PowerupBooster" follows as entry 11.
inline constexpr std::array kAll{Menu_Click, Menu_Toggle,  Menu_Open,   Menu_Hide, Reward,
                                 Purchase,   Notification, GuardMumble, Gift,      Ding};
} // namespace Menu

namespace PowerupBooster {
inline constexpr const char* Cab = "Cab";
inline constexpr const char* Corgi = "Corgi";
inline constexpr const char* Bus = "Bus";
inline constexpr const char* Pigeon = "Pigeon";
inline constexpr const char* Salute = "Salute";
inline constexpr const char* Police = "Police";
// The category's own name is not in the array. It is the text paired with it in `kCategories`.
inline constexpr std::array kAll{Cab, Corgi, Bus, Pigeon, Salute, Police};
} // namespace PowerupBooster

namespace Ingame {
// Numbered variants are separate sounds as far as these lists go. Nothing here ties `Swap1` to
// `Swap2`, so choosing between them is up to the caller.
inline constexpr const char* Swap1 = "Swap1";
inline constexpr const char* Swap2 = "Swap2";
inline constexpr const char* SwapFailed = "SwapFailed";
inline constexpr const char* Match3 = "Match3";
inline constexpr const char* Match4 = "Match4";
inline constexpr const char* Match5 = "Match5";
inline constexpr const char* TileLand = "TileLand";
inline constexpr const char* JellyRemoved = "JellyRemoved";
inline constexpr const char* GravityArrow = "GravityArrow";
inline constexpr const char* Countdown = "Countdown";
// A name of its own beside `BlockerLayerRemoved`, not a special case of it: asking for one never
// falls back to the other here.
inline constexpr const char* BlockerLayerPorcelainRemoved = "BlockerLayerPorcelainRemoved";
inline constexpr const char* BombTap1 = "BombTap1";
inline constexpr const char* BombTap2 = "BombTap2";
inline constexpr const char* TileFly1 = "TileFly1";
inline constexpr const char* TileFly2 = "TileFly2";
inline constexpr const char* TileFly3 = "TileFly3";
inline constexpr const char* BlockerLayerRemoved = "BlockerLayerRemoved";
inline constexpr const char* ObjectiveGet = "ObjectiveGet";
// Keeps the order of the constants above, and that order carries over into `audio` and
// `audioCategories`.
inline constexpr std::array kAll{Swap1,
                                 Swap2,
                                 SwapFailed,
                                 Match3,
                                 Match4,
                                 Match5,
                                 TileLand,
                                 JellyRemoved,
                                 GravityArrow,
                                 Countdown,
                                 BlockerLayerPorcelainRemoved,
                                 BombTap1,
                                 BombTap2,
                                 TileFly1,
                                 TileFly2,
                                 TileFly3,
                                 BlockerLayerRemoved,
                                 ObjectiveGet};
} // namespace Ingame

namespace Explosions {
inline constexpr const char* Explosion1 = "Explosion1";
inline constexpr const char* Explosion2 = "Explosion2";
inline constexpr const char* Explosion3 = "Explosion3";
inline constexpr const char* Explosion4 = "Explosion4";
inline constexpr const char* Explosion5 = "Explosion5";
// The numbers start at 1 and the array at 0, so `Explosion3` is `kAll[2]`. Code that picks by
// index depends on this order.
inline constexpr std::array kAll{Explosion1, Explosion2, Explosion3, Explosion4, Explosion5};
} // namespace Explosions

namespace Endgame {
inline constexpr const char* Star1 = "Star1";
inline constexpr const char* Star2 = "Star2";
inline constexpr const char* Star3 = "Star3";
inline constexpr const char* ScoreCounting = "ScoreCounting";
inline constexpr const char* WinFlags = "WinFlags";
inline constexpr const char* VoucherPoints = "VoucherPoints";
inline constexpr const char* WinGame = "WinGame";
inline constexpr const char* LoseGame = "LoseGame";
// Only the first three entries are numbered: `Star1` to `Star3` are `kAll[0]` to `kAll[2]`. A new
// entry put before them would shift them.
inline constexpr std::array kAll{Star1, Star2, Star3, ScoreCounting, WinFlags, VoucherPoints, WinGame, LoseGame};
} // namespace Endgame

namespace SpinWheel {
inline constexpr const char* Tick = "Tick";
// The tea table has its own `BuyWithDiamond_TT`, as it has `Claim_TT` beside `Claim`.
inline constexpr const char* BuyWithDiamond = "BuyWithDiamond";
inline constexpr const char* Claim = "Claim";
inline constexpr const char* ExtraSpin = "ExtraSpin";
// The number has two digits, so a name put together at run time needs the zero: "WinSfx1" matches
// nothing here.
inline constexpr const char* WinSfx01 = "WinSfx01";
inline constexpr const char* WinSfx02 = "WinSfx02";
inline constexpr const char* WinSfx03 = "WinSfx03";
inline constexpr const char* WinSfx04 = "WinSfx04";
inline constexpr const char* WinSfx05 = "WinSfx05";
inline constexpr const char* WinSfx06 = "WinSfx06";
inline constexpr const char* WinSfx07 = "WinSfx07";
inline constexpr const char* WinSfx08 = "WinSfx08";
// Four other sounds come first, so the index of a win sound is its number plus 3: `WinSfx01` is
// `kAll[4]` and `WinSfx08` is `kAll[11]`.
inline constexpr std::array kAll{Tick,     BuyWithDiamond, Claim,    ExtraSpin, WinSfx01, WinSfx02,
                                 WinSfx03, WinSfx04,       WinSfx05, WinSfx06,  WinSfx07, WinSfx08};
} // namespace SpinWheel

namespace TeaTable {
inline constexpr const char* PutOnTable_Yes = "PutOnTable_Yes";
inline constexpr const char* PutOnTable_Mmm = "PutOnTable_Mmm";
inline constexpr const char* PutOnTable_Yummie = "PutOnTable_Yummie";
// The suffix keeps this apart from the spin wheel's `BuyWithDiamond`. Once names are plain strings
// in `audioCategories`, the namespace no longer tells them apart.
inline constexpr const char* BuyWithDiamond_TT = "BuyWithDiamond_TT";
inline constexpr const char* Claim_TT = "Claim_TT";
// A complete name as well as the beginning of three others, so a search by prefix would find all
// four.
inline constexpr const char* PutOnTable = "PutOnTable";
inline constexpr const char* TrashCanSfx = "TrashCanSfx";
inline constexpr const char* CategorySelected = "CategorySelected";
inline constexpr const char* OpenShop = "OpenShop";
inline constexpr const char* CloseShop = "CloseShop";
inline constexpr const char* BackIntoShop = "BackIntoShop";
inline constexpr const char* CancelBuy = "CancelBuy";
inline constexpr const char* PutClothOnTable = "PutClothOnTable";
// Listed under the category "TeaTable", the same text as the ambience
// `Resources::Ambience::TeaTable`. One is a key of `audio`, the other an entry of
// `Resources::ambience`.
inline constexpr std::array kAll{PutOnTable_Yes, PutOnTable_Mmm, PutOnTable_Yummie, BuyWithDiamond_TT, Claim_TT,
                                 PutOnTable,     TrashCanSfx,    CategorySelected,  OpenShop,          CloseShop,
                                 BackIntoShop,   CancelBuy,      PutClothOnTable};
} // namespace TeaTable

namespace Talking {
// Distinct from `Parcel` at the end of this category.
inline constexpr const char* NeedParcel = "NeedParcel";
inline constexpr const char* MoreLike = "MoreLike";
inline constexpr const char* OhMy = "OhMy";
inline constexpr const char* OkByeBye = "OkByeBye";
inline constexpr const char* Perfect = "Perfect";
inline constexpr const char* ErmAhem = "ErmAhem";
inline constexpr const char* Rubbish = "Rubbish";
inline constexpr const char* TaDaaaah = "TaDaaaah";
inline constexpr const char* Tosh = "Tosh";
inline constexpr const char* Smile = "Smile";
inline constexpr const char* Excellent = "Excellent";
inline constexpr const char* Phew = "Phew";
inline constexpr const char* OhNo = "OhNo";
inline constexpr const char* Yours = "Yours";
inline constexpr const char* Yes = "Yes";
inline constexpr const char* Waste = "Waste";
inline constexpr const char* Weather = "Weather";
inline constexpr const char* Ridiculous = "Ridiculous";
// The three mumbles stand together in `kAll`, at indexes 18 to 20. `GuardMumble` belongs to the
// "Menu" category instead.
inline constexpr const char* Mumble1 = "Mumble1";
inline constexpr const char* Mumble2 = "Mumble2";
inline constexpr const char* Mumble3 = "Mumble3";
inline constexpr const char* LetsGo = "LetsGo";
inline constexpr const char* Parcel = "Parcel";
// The longest of the arrays of effects, in the order of the constants, which makes a missing entry
// easier to spot.
inline constexpr std::array kAll{NeedParcel, MoreLike,   OhMy,      OkByeBye, Perfect, ErmAhem, Rubbish, TaDaaaah,
                                 Tosh,       Smile,      Excellent, Phew,     OhNo,    Yours,   Yes,     Waste,
                                 Weather,    Ridiculous, Mumble1,   Mumble2,  Mumble3, LetsGo,  Parcel};
} // namespace Talking

namespace Hub {
inline constexpr const char* UnlockLevel = "UnlockLevel";
inline constexpr const char* StartYourJourney = "StartYourJourney";
// The last category in `kCategories`, so `audioCategories` ends with "StartYourJourney". The names
// that begin with "Hub_" are ambiences and stand in `Resources::Ambience`.
inline constexpr std::array kAll{UnlockLevel, StartYourJourney};
} // namespace Hub

// Filled at start-up from `Music::kAll`. The order of initialisation between source files is not
// fixed, so the initialiser of a global elsewhere may still find this empty; the constants have no
// such limit.
extern const Names music;
// Holds only what `Ambience::kAll` above lists. The ambiences of the maps and hubs are in
// `Resources::ambience`.
extern const Names ambience;
/// Each category of sound effects, followed by its names.
extern const Names audioCategories;
// From category to names, without music and ambience. Being const, it has no `operator[]`: use
// `find`, or `at`, which throws for an unknown category. It iterates in alphabetical order,
// starting with "Endgame", whereas `audioCategories` starts with "Menu".
extern const std::map<std::string, Names> audio;

/// The banks that are loaded by path when a scene needs them.
namespace Resources {

namespace Ambience {
inline constexpr const char* TeaTable = "TeaTable";
// Spelt differently from the effects category "SpinWheel", so neither name can be derived from the
// other.
inline constexpr const char* SpinningWheel = "SpinningWheel";
inline constexpr const char* worldAreaMap = "worldAreaMap";
inline constexpr const char* areamapKensington = "areamapKensington";
inline constexpr const char* areamapCity = "areamapCity";
inline constexpr const char* areamapSouthbank = "areamapSouthbank";
inline constexpr const char* areamapWestminister = "areamapWestminister";
inline constexpr const char* areamapGreenwich = "areamapGreenwich";
// The prefix is part of the text, so a hub's bare name such as "BigBen" matches nothing.
inline constexpr const char* Hub_KensingtonPalace = "Hub_KensingtonPalace";
inline constexpr const char* Hub_RoyalAlbertHall = "Hub_RoyalAlbertHall";
inline constexpr const char* Hub_VictoriaAlbert = "Hub_VictoriaAlbert";
inline constexpr const char* Hub_Shakespeare = "Hub_Shakespeare";
inline constexpr const char* Hub_TateModern = "Hub_TateModern";
inline constexpr const char* Hub_LondonEye = "Hub_LondonEye";
inline constexpr const char* Hub_BigBen = "Hub_BigBen";
inline constexpr const char* Hub_BuckinghamPalace = "Hub_BuckinghamPalace";
inline constexpr const char* Hub_WestministerAbbey = "Hub_WestministerAbbey";
inline constexpr const char* Hub_LeadenhallMarket = "Hub_LeadenhallMarket";
inline constexpr const char* Hub_TowerBridge = "Hub_TowerBridge";
inline constexpr const char* Hub_TowerOfLondon = "Hub_TowerOfLondon";
inline constexpr const char* Hub_CuttySark = "Hub_CuttySark";
inline constexpr const char* Hub_RoyalObservatory = "Hub_RoyalObservatory";
inline constexpr const char* Hub_GreenwichMarket = "Hub_GreenwichMarket";
inline constexpr const char* Hub_PiazzaMarket = "Hub_PiazzaMarket";
inline constexpr const char* Hub_RoyalOperaHouse = "Hub_RoyalOperaHouse";
inline constexpr const char* Hub_LyceumTheatre = "Hub_LyceumTheatre";
// Stands apart from the other area maps, here and in the array, so they do not form one unbroken
// range of indexes.
inline constexpr const char* areamapCoventGarden = "areamapCoventGarden";
// Becomes `Resources::ambience`. Inside `Resources`, a plain `Ambience::kAll` means this array and
// hides the one-entry array of the outer namespace.
inline constexpr std::array kAll{TeaTable,
                                 SpinningWheel,
                                 worldAreaMap,
                                 areamapKensington,
                                 areamapCity,
                                 areamapSouthbank,
                                 areamapWestminister,
                                 areamapGreenwich,
                                 Hub_KensingtonPalace,
                                 Hub_RoyalAlbertHall,
                                 Hub_VictoriaAlbert,
                                 Hub_Shakespeare,
                                 Hub_TateModern,
                                 Hub_LondonEye,
                                 Hub_BigBen,
                                 Hub_BuckinghamPalace,
                                 Hub_WestministerAbbey,
                                 Hub_LeadenhallMarket,
                                 Hub_TowerBridge,
                                 Hub_TowerOfLondon,
                                 Hub_CuttySark,
                                 Hub_RoyalObservatory,
                                 Hub_GreenwichMarket,
                                 Hub_PiazzaMarket,
                                 Hub_RoyalOperaHouse,
                                 Hub_LyceumTheatre,
                                 areamapCoventGarden};
} // namespace Ambience

// Empty, unlike the outer `music`. Code inside `Resources` that writes plain `music` gets this
// one.
extern const Names music;
// The one list of this namespace that has entries: the 27 names of the array above.
extern const Names ambience;
// Empty, as there are no categories of effects in this namespace.
extern const Names audioCategories;
// Also empty, so `find` gives `end()` for every category and `at` throws.
extern const std::map<std::string, Names> audio;

} // namespace Resources
} // namespace Tumbo::inline Framekeep::AudioDataType
