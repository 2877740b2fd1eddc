#include "state/BackendAdapter.h"

#include "backend/VTSettings.h"
#include "backend/identity/SocialLogin.h"
#include "engine/core/Scenes.h"

namespace Tumbo {

using namespace Backend;

void BackendAdapter::Initialize(Action onLoad) {
    callOnLoad = std::move(onLoad);
    CreateBackend();
}

void BackendAdapter::CreateBackend() {
    if (!backend) {
        backend = GetObject().AddChild("VTHelper").Add<VTBackendHelper>();
        backend->StartPlugin([this](bool ready) { BackendIsReady(ready); });
    } else if (callOnLoad) {
        callOnLoad();
    }
}

void BackendAdapter::BackendIsReady(bool ready) {
    if (!ready) {
        // The game starts offline from what it has, so a client that is not ready has a data file that could be read
        // neither from its copy nor from what ships with the game: the start-up display says the data is damaged.
        // The start-up callback stops before it reads the game then; the catch is there so that the player is told
        // whatever else a missing resource may break on the way.
        if (callOnLoad)
            CatchFaults("Start-up", callOnLoad);
        Connected = false;
        return ShowConnectError();
    }
    if (callOnLoad)
        callOnLoad();
    Connected = true;
    backend->UpdateLifeFormulaOnStartup();
    onAuthenticate.Add(this, &BackendAdapter::OnAuthenticate);
    RegisterBackendCallback();
}

void BackendAdapter::ShowConnectError() {
    if (Scenes::ActiveName() != "PreloaderScene")
        return (*NoServerConnection)("Backend not ready");
    auto* display = Object::FindFirst<PreloaderDisplay>();
    if (!display)
        throw std::runtime_error("Error: Cannot connect to server.");
    display->ShowConnectErrorMsg();
}

void BackendAdapter::InnerInitialize() {
    if (std::exchange(initialized, true))
        return;

    ListenToLevels();

    // Not Authenticate: that is a login by hand, which drops whatever was played offline.
    if (VTSettings::vtAuthToken())
        backend->LoginAtStartup(onAuthenticate);

    GetGameSettings();
    GetLivesLeft();
    GetGems();
    GetLivesUnlimitedTimeLeft();
    GetVoucherPoints();
    GetBoosters();
    GetPowerups();
    GetChests();
    GetAllGameData();
    GetFirstLifeLost();
}

bool BackendAdapter::IsAuthenticated() {
    return VTSettings::IsLoggedIn();
}

void BackendAdapter::Authenticate(bool isSignup) {
    backend->LoginSucceeded(onAuthenticate, isSignup);
}

void BackendAdapter::OnAuthenticate(bool, const std::optional<std::string>&) {
    backend->UpdatePlayer();
}

void BackendAdapter::Logout(bool evenLosingPlay) {
    if (SocialLogin& social = SocialLogin::Current(); social.IsLoggedIn())
        social.LogOut();
    backend->Logout(onAuthenticate, evenLosingPlay);
}

void BackendAdapter::RegisterBackendCallback() {
    RegisterBackendCallback(Notification::kUpdate, this, &BackendAdapter::OnRecieveUpdate);
}

void BackendAdapter::UnregisterBackendCallback() {
    UnregisterBackendCallback(Notification::kUpdate, this, &BackendAdapter::OnRecieveUpdate);
}

void BackendAdapter::ListenToLevels() {
    StopListeningToLevels();
    listeningToLevels = true;
    GameEventManager& bus = *GameEventManager::Instance();
    bus.GameStartedEvent.Add(this, &BackendAdapter::StartLevel);
    bus.LevelSkippedEvent.Add(this, &BackendAdapter::LevelSkipped);
    bus.IngameInteractionEvent.Add(this, &BackendAdapter::IngameInteraction);
}

void BackendAdapter::StopListeningToLevels() {
    listeningToLevels = false;
    GameEventManager& bus = *GameEventManager::Instance();
    bus.GameStartedEvent.RemoveAll(this);
    bus.LevelSkippedEvent.RemoveAll(this);
    bus.IngameInteractionEvent.RemoveAll(this);
}

void BackendAdapter::Reset() {
    const bool wasListening = listeningToLevels;
    StopListeningToLevels();
    if (backend)
        initialized = false;
    callOnLoad = nullptr;
    CreateBackend();
    // The game plays on with the same client. Unheard, a level's start would never reach the rules, which would then
    // refuse its every move, power-up and end as coming from outside a level, and charge nothing for them.
    if (wasListening)
        ListenToLevels();
}

void BackendAdapter::DeleteBackendData(const std::vector<VTResourceID>& toClear) {
    backend->ClearPluginData(toClear);
    Reset();
}

} // namespace Tumbo
