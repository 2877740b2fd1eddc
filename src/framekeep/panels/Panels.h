/*
 * Holds constant rows of a layer and a name that carry a panel from registration to opening.
 * RegisterPanel files the row's template under "Panels/" plus the name and writes the row's layer
 * into the panel's component. UI_PanelBase later rebuilds a row from that layer and its object's
 * name, and hands it to CanvasController to open or close. A rebuilt row equals the constant only
 * while both parts still agree. The rows are grouped by the prefix of their names, not by layer.
 */
#pragma once

#include "framekeep/panels/PanelType.h"

#include <string>

// The identity of every panel of the game. Screens open each other by these rows, and so need not know each other's
// classes.
namespace Tumbo::inline Framekeep::Panels {

// The layer that a panel opens on, and the name of both its template and its object on the canvas.
struct PanelData {
    // A row made without arguments is on Window with an empty name, and so equals none of the
    // constants below.
    PanelType panelType = PanelType::Window;
    // Becomes part of the template's path, so Menu::Hub is registered as "Panels/Menu_Hub". Two
    // rows with one name would share that path even on different layers.
    std::string panelName;

    // Compares layer and name, with case: the same name on another layer is a different panel.
    bool operator==(const PanelData&) const = default;

    // One function serves both saving and loading, so the layer and the name keep the same order
    // in both directions.
    template <class Archive>
    void serialize(Archive& archive) {
        archive(panelType, panelName);
    }
};

namespace Alert {
// Being inline, each row is one object for the whole program, and it is built before any
// namespace-scope object defined after this include.
inline const PanelData AreYou18{PanelType::Popup, "Alert_AreYou18"};
inline const PanelData ConfirmDialog{PanelType::Popup, "Alert_ConfirmDialog"};
inline const PanelData FollowUs{PanelType::Popup, "Alert_FollowUs"};
inline const PanelData FullLife{PanelType::Popup, "Alert_FullLife"};
inline const PanelData GenericAlert{PanelType::Popup, "Alert_GenericAlert"};
inline const PanelData NotificationPush{PanelType::Popup, "Alert_NotificationPush"};
inline const PanelData NoVideoAd{PanelType::Popup, "Alert_NoVideoAd"};
inline const PanelData OffLine{PanelType::Popup, "Alert_OffLine"};
inline const PanelData PurchaseConfirmation{PanelType::Popup, "Alert_PurchaseConfirmation"};
inline const PanelData RateApp{PanelType::Popup, "Alert_RateApp"};
// On Overlay, the topmost layer, this and the next row lie above the Popup alerts, such as
// ConfirmDialog.
inline const PanelData LowMemory{PanelType::Overlay, "Alert_LowMemory"};
inline const PanelData NotSaved{PanelType::Overlay, "Alert_NotSaved"};
} // namespace Alert

namespace Animation {
inline const PanelData HubCharacter{PanelType::Overlay, "Animation_HubCharacter"};
inline const PanelData MenuCharacter{PanelType::Overlay, "Animation_MenuCharacter"};
} // namespace Animation

namespace Debug {
inline const PanelData Editor{PanelType::Window, "Debug_Editor"};
// Shares its short name with Menu::Popup; the prefix keeps the paths apart, and the layers differ
// too.
inline const PanelData Popup{PanelType::Popup, "Debug_Popup"};
} // namespace Debug

namespace Game {
inline const PanelData InGame{PanelType::BackgroundUI, "Game_InGame"};
inline const PanelData ConfirmQuit{PanelType::Window, "Game_ConfirmQuit"};
// On Window in spite of its name, so Popup panels lie above it.
inline const PanelData GameWinLossOverlay{PanelType::Window, "Game_GameWinLossOverlay"};
inline const PanelData PowerupInfo{PanelType::Window, "Game_PowerupInfo"};
inline const PanelData PowerupShopItem{PanelType::Window, "Game_PowerupShopItem"};
inline const PanelData NoMoreLevels{PanelType::Popup, "Game_NoMoreLevels"};
} // namespace Game

namespace Menu {
inline const PanelData BottomBar{PanelType::BackgroundUI, "Menu_BottomBar"};
inline const PanelData BottomBarSimple{PanelType::BackgroundUI, "Menu_BottomBarSimple"};
inline const PanelData CharacterGuard{PanelType::BackgroundUI, "Menu_CharacterGuard"};
inline const PanelData Area{PanelType::BackgroundUI, "Menu_Area"};
// Also not on the Overlay layer: it belongs to the bottom one, beneath windows.
inline const PanelData TutorialOverlay{PanelType::BackgroundUI, "Menu_TutorialOverlay"};
inline const PanelData CharacterHub{PanelType::BackgroundUI, "Menu_CharacterHub"};
inline const PanelData Hub{PanelType::BackgroundUI, "Menu_Hub"};
inline const PanelData HubBackground{PanelType::BackgroundUI, "Menu_HubBackground"};
inline const PanelData HubRewardItem{PanelType::BackgroundUI, "Menu_HubRewardItem"};
inline const PanelData Worldmap{PanelType::BackgroundUI, "Menu_Worldmap"};
// ForegroundUI is above Window and below Popup, so the top bars stay over a window such as
// CoinShop, while BottomBar is covered by it.
inline const PanelData TopBar{PanelType::ForegroundUI, "Menu_TopBar"};
inline const PanelData TopBarTeaTable{PanelType::ForegroundUI, "Menu_TopBarTeaTable"};
// Spelled with a small b, unlike the two rows above; a name written "TopBarWebview" would not
// match.
inline const PanelData TopbarWebview{PanelType::ForegroundUI, "Menu_TopbarWebview"};
inline const PanelData InfoPoint{PanelType::Popup, "Menu_InfoPoint"};
inline const PanelData BoosterShopItem{PanelType::Window, "Menu_BoosterShopItem"};
inline const PanelData CoinShop{PanelType::Window, "Menu_CoinShop"};
inline const PanelData Credits{PanelType::Window, "Menu_Credits"};
inline const PanelData HowToPlay{PanelType::Window, "Menu_HowToPlay"};
inline const PanelData HowToPlayOverview{PanelType::Window, "Menu_HowToPlayOverview"};
inline const PanelData LifeShop{PanelType::Window, "Menu_LifeShop"};
inline const PanelData Reward{PanelType::Window, "Menu_Reward"};
inline const PanelData Settings{PanelType::Window, "Menu_Settings"};
inline const PanelData Shop{PanelType::Window, "Menu_Shop"};
inline const PanelData SignUpFlow{PanelType::Window, "Menu_SignUpFlow"};
inline const PanelData SignUpWelcome{PanelType::Window, "Menu_SignUpWelcome"};
inline const PanelData SponsorThanks{PanelType::Window, "Menu_SponsorThanks"};
inline const PanelData LevelSkip{PanelType::Window, "Menu_LevelSkip"};
inline const PanelData MechanicInfo{PanelType::Window, "Menu_MechanicInfo"};
inline const PanelData NotLoggedIn{PanelType::Window, "Menu_NotLoggedIn"};
inline const PanelData OutOfMoves{PanelType::Window, "Menu_OutOfMoves"};
inline const PanelData LevelComplete{PanelType::Window, "Menu_LevelComplete"};
inline const PanelData LevelStart{PanelType::Window, "Menu_LevelStart"};
inline const PanelData TutorialComplete{PanelType::Window, "Menu_TutorialComplete"};
// A Window panel, whatever its name suggests.
inline const PanelData Popup{PanelType::Window, "Menu_Popup"};
inline const PanelData AskFriends{PanelType::Window, "Menu_AskFriends"};
inline const PanelData Challenges{PanelType::Window, "Menu_Challenges"};
inline const PanelData HotGoods{PanelType::Window, "Menu_HotGoods"};
inline const PanelData Journey{PanelType::Window, "Menu_Journey"};
inline const PanelData Messages{PanelType::Window, "Menu_Messages"};
inline const PanelData StartChallenge{PanelType::Window, "Menu_StartChallenge"};
} // namespace Menu

namespace Reward {
inline const PanelData ChallengeReward{PanelType::Window, "Reward_ChallengeReward"};
inline const PanelData Chest{PanelType::Window, "Reward_Chest"};
inline const PanelData ChestReward{PanelType::Window, "Reward_ChestReward"};
inline const PanelData SpinTheWheel{PanelType::Window, "Reward_SpinTheWheel"};
// Two layers above Popup's lower neighbours, on Overlay, while Chest and ChestReward are on
// Window, so it lies over both.
inline const PanelData ChestAnimation{PanelType::Overlay, "Reward_ChestAnimation"};
} // namespace Reward

} // namespace Tumbo::inline Framekeep::Panels
