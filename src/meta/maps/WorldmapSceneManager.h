#pragma once

#include "framekeep/scenes/SceneManagerBase.h"

namespace Tumbo {

/// Opens the world map and decides what greets the player there: the intro film, the sign-up prompt, an opt-in popup,
/// the guard's welcome. A new player is then carried straight into the first level. Each visit's scene owns one.
class WorldmapSceneManager : public SceneManagerBase {
public:
    static constexpr const char* NOTIFICATION_FIRST_TIME = "notification.firstTime";
    static constexpr const char* NOTIFICATION_VOUCHER_SHOP = "notification.voucherShop";
    static constexpr const char* NOTIFICATION_LEVEL_CAP = "notification.levelCap";
    static constexpr const char* WORLD_AREA_NAME = "worldAreaMap";
    static constexpr const char* WORLD_TEXT_LOCALIZER_ID = "WorldWelcome";

    static Vec2 WorldMapSize();
    /// The loaded scene's manager, if it is this one and is fast-forwarding; otherwise none.
    static Ref<WorldmapSceneManager> FastForwarding();
    /// Arms one of the push prompts.
    static void VoucherShopOpenend();

    void InitializeScene() override;
    void EnteredScene() override;

    /// Whether the guard's welcome will end in the first level.
    bool FastForwardMode() const { return fastForwardMode; }
    void GuardDidFinishSpeaking();

    /// Cleared by a program that wants the bare map, with no film, prompt or story.
    static inline PerRun<bool> greetsPlayer{[] { return true; }};

    std::string streamingIntro = "VT_Brixmoor_intro.mp4";

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine EnteredSceneCo();
    static bool NoPlayerProgression();
    bool FastForwardModeStillApplicable();

    // Each is true when it has started something that will call back.
    bool TryShowIntro();
    bool TryShowSignUp();
    bool TryShowRegisterPushPopup();
    bool TryShowFollowUsPopup();

    void ShowStory();
    void ReturnedFromPopup() { ShowStory(); }
    void LoginDone();
    /// Static, because the manager has gone with its scene by then.
    static void OnFastForwardSceneLoaded(SceneName scene);

    static inline PerRun<bool> promptedForLogin;
    static inline PerRun<bool> firstTimeBoot{[] { return true; }};
    bool fastForwardMode = false;
    bool introShown = false, loginDone = false, waitShowingPopups = false;
};

} // namespace Tumbo
