#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/EventNames.h"
#include "backend/VTBackend.h"
#include "engine/core/Time.h"
#include "framekeep/singletons/Singletons.h"
#include "framekeep/text/DynamicText.h"
#include "state/GameEventManager.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

/// The game's one door to the backend client. It starts the client, copies the player record and the content into the
/// game data and the level manager, and turns what the player does into game events. It lasts for the run.
///
/// Each section below has its own file in adapter/.
class BackendAdapter : public SingletonCreate<BackendAdapter> {
public:
    static constexpr Clock::TimePoint EPOCH_START{};

    // What higher rooms supply, before the start-up.

    /// Asks for the alert that the server cannot be reached; carries the request's type.
    static inline PerRun<Event<const std::string&>> NoServerConnection;
    /// Asks for the alert that a page needs the game's web view, which is not installed.
    static inline PerRun<Event<>> WebViewMissing;
    /// Shows a page in the game's web view, and calls back with true once it is closed.
    static inline PerRun<std::function<void(const std::string& url, std::function<void(bool)> onClosed)>> StartWebview;

    // Start-up and the account.

    /// Starts the client and calls back when it has loaded, on a later frame; at once if it was started before.
    void Initialize(Action onLoad);
    /// The second stage, for that callback to run once the level manager and the game data are initialised.
    void InnerInitialize();
    /// The last readiness that the client reported.
    static inline PerRun<bool> Connected;

    /// The backend document. Hold no reference into it across an event.
    Json& DOM() { return backend->DOM(); }
    const Json& Player() { return Member(DOM(), "player"); }
    /// Null until the client has loaded.
    const Json* FindPlayer() { return backend ? FindMember(DOM(), "player") : nullptr; }
    Backend::VTBackendHelper& Client() { return *backend; }

    static bool IsAuthenticated();
    /// Completes a sign-in whose token is stored.
    void Authenticate(bool isSignup);
    /// Asks rather than signing out when play would be lost, unless `evenLosingPlay`.
    void Logout(bool evenLosingPlay = false);

    /// Takes a name from backend/Notifications.h, and a handler as `Event::Add` does: `(name, this, &Bar::Redraw)`.
    template <class... Handler>
    HandlerId RegisterBackendCallback(std::string_view callbackType, Handler... handler) {
        return backend->RegisterCallback(callbackType, std::move(handler)...);
    }
    template <class... Handler>
    void UnregisterBackendCallback(std::string_view callbackType, Handler... handler) {
        if (backend)
            backend->UnregisterCallback(callbackType, handler...);
    }
    /// The adapter's own handler of "UPDATE".
    void RegisterBackendCallback();
    void UnregisterBackendCallback();

    /// For the developer tools. Starts, skips and resumes of levels are still reported afterwards.
    void Reset();
    void DeleteBackendData(const std::vector<Backend::VTResourceID>& toClear);

    // Reads, from the document into the game data. Each throws when a member that it needs is absent.

    void GetGameSettings();
    /// Only the first call of a run reads.
    void GetLivesLeft();
    void GetGems();
    void GetLivesUnlimitedTimeLeft();
    void GetVoucherPoints();
    void GetFirstLifeLost();
    void GetBoosters();
    void GetBooster(BoosterType boosterType);
    void GetPowerups();
    void GetPowerup(PowerupType powerupType);
    void GetChests();
    /// Resets the game data, then builds the areas and the level catalogue.
    void GetAllGameData();
    void GetProgression();

    std::string GetDOMArea();
    std::string GetDOMHub();
    std::string GetDOMLevel();
    void GetDynamicText(dynamicText dynamicTextIdentifier, DynamicText& text);
    /// A fresh board each time; null, with a line in the log, when the level's text is faulty.
    std::shared_ptr<LevelData> GetLevelData(const Level& level);

    // Events. Sending one logs it for upload and applies it at once; false means that the rules rejected it, or
    // that the disk would not take it.

    /// `js` holds members that come first, and may quote with apostrophes. Never splice an identifier into it.
    static Json CreateEvt(std::string_view eventName, std::string js = "{}");
    /// As CreateEvt, from members that are JSON already.
    static Json CreateEvtFrom(std::string_view eventName, Json members);
    bool SendEvent(const Json& evt);
    /// Creates an event, sets its fields and sends it: `Send(Evt::kEnterHub, {{"hub", id}})`.
    bool Send(std::string_view eventName, const Json& fields = Json::object());

    void StartLevel(GameEventManager::Sender sender, const GameStatePtr& e);
    void IngameInteraction(GameEventManager::Sender sender, const GameEventManager::InteractionEvent& e);
    void LevelSkipped(GameEventManager::Sender sender, const GameStatePtr& e);
    void CompleteGame(const LevelResult& result);
    void LevelQuit();

    void EnterArea(const AreaPtr& area);
    void LeaveArea();
    void EnterHub(const HubPtr& hub);
    void LeaveHub();

    bool BuyBooster(int amount, BoosterType type);
    bool BuyPowerup(int amount, PowerupType type);
    bool BuyLives(int amount);
    bool BuyFullLife();
    bool BuyExtraMoves(int amount);
    bool BuyInfiniteLife(int days);
    bool OpenChest(const std::string& chestID);
    void SendWatchAd();

    // The screens report these, but the game backend has no use for them.

    void FriendMessage(const Json& /*messageData*/) {}
    void ShowTutorial(const std::string& /*tutorialTitle*/, const std::string& /*tutorialID*/) {}
    void ShownStory(const std::string& /*hubID*/) {}
    void OpenLink(const std::string& /*linkKey*/) {}
    void ClickAd(const std::string& /*url*/) {}
    void WatchAd(const std::string& /*url*/, const std::function<void(bool)>& /*onComplete*/, bool /*useStreaming*/) {}
    void AcceptLife(const FriendMessagePtr& /*message*/) {}
    void RequestLife(const FriendPtr& /*friendAsked*/) {}

    // What only a service can give.

    enum class Service { Game, Account };
    /// Answers true when every address that the service needs is set. Without them the game runs on its own data, and
    /// what only the service gives (a chest's rewards, an account) never comes, however good the network: so the
    /// offline alert opens over the current panel, as it does when the network is down, and the answer is false.
    static bool RequireService(Service service);

    // Web pages.

    /// Inside the game. When the page closes every screen is refreshed, since points may have been spent there.
    /// Without the game's web view the page opens in the desktop's browser, as a link does, as a guest sees it.
    void OpenWebView(const std::string& url);
    void OpenWebView(const std::string& url, Action callbackOnClose);
    /// The player's account on the site: it signs in with the player's token and tells the game what changed when it
    /// closes, which only the game's own web view can carry. Without it, the alert says what to install.
    void OpenAccountPage(const std::string& url, Action callbackOnClose = {});
    /// In the desktop's browser, or the offline alert when there is no network.
    void OpenWeb(const std::string& address);

private:
    void CreateBackend();
    void BackendIsReady(bool ready);
    void ShowConnectError();
    /// The start, skip and resume of a level go to the rules; once only, however often this is called.
    void ListenToLevels();
    void StopListeningToLevels();
    void OnAuthenticate(bool success, const std::optional<std::string>& message);
    void OnRecieveUpdate(const Json& /*jd*/) {}

    /// A login is handed the handlers that there are when it starts.
    Event<bool, const std::optional<std::string>&> onAuthenticate;
    Ref<Backend::VTBackendHelper> backend;
    bool initialized = false;
    bool listeningToLevels = false;
    Action callOnLoad;
    bool hasBeenSet = false;
};

/// The start scene's way of saying that the game could not load.
class PreloaderDisplay : public Component {
public:
    void ShowConnectErrorMsg() {
        if (ErrorImage)
            ErrorImage->SetActive(true);
    }

    Ref<Object> ErrorImage;
};

/// The categories of the analytics events.
namespace GAEvents {
inline constexpr char Ad[] = "Ad";
inline constexpr char Gameplay[] = "Gameplay";
inline constexpr char TimePlayed[] = "TimePlayed";
inline constexpr char NearWin[] = "NearWin";
inline constexpr char GemsSpent[] = "GemsSpent";
inline constexpr char ConvertedAt[] = "ConvertedAt";
} // namespace GAEvents

} // namespace Tumbo
