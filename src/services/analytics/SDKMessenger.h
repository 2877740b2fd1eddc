#pragma once

#include <optional>

#include "services/ads/AdHelpers.h"
#include "state/GameEventManager.h"
#include "state/levels/LevelStatistics.h"

namespace Tumbo {

/// The steps of the sign-up wizard. They are declared here because their names are reported.
enum class SignupFlowState {
    Email,
    Facebook,
    EnterAuthenticationCode,
    CreatePassword,
    Profile,
    SignupDone,
    EnterPassword,
    ForgotPassword,
    ForgotPasswordSubmitted,
    Close
};

constexpr auto EnumMembers(SignupFlowState) {
    using enum SignupFlowState;
    return NamedMembers<Email, Facebook, EnterAuthenticationCode, CreatePassword, Profile, SignupDone, EnterPassword,
                        ForgotPassword, ForgotPasswordSubmitted, Close>();
}

/// The one place from which the game reports to analytics and attribution. It follows the levels on the event bus,
/// changes nothing in the game, and expects no answer. The start-up makes it, and it lasts for the run.
class SDKMessenger : public Component {
public:
    static constexpr const char* kObjectName = "SDK Messenger";

    enum class AttributionEvents {
        SignUpComplete,
        FirstVoucherEarned,
        FirstVoucherRedeemed,
        LevelOneComplete,
        LevelTenComplete,
        LevelTwentyComplete,
        RewardVideo
    };

    SDKMessenger();

    /// False only where the game was not started, as in a test.
    static Ref<SDKMessenger> Find() { return Object::FindFirst<SDKMessenger>(); }
    /// `LoggedAdAction` on the messenger, if there is one.
    static void ReportAd(AdType adType, AdAction adAction, AdLocation location,
                         const std::optional<std::string>& sponsor = {});

    void LoggedAdAction(AdType adType, AdAction adAction, AdLocation location,
                        const std::optional<std::string>& sponsor = {});
    /// Reports once for each installation.
    void GameCompleted();
    void SetLoginFlow(SignupFlowState flow);
    void SignUpComplete() { Track(AttributionEvents::SignUpComplete); }

    void SetLevelStart(const std::string& levelName);
    void SetProgression(bool Won, const std::string& levelName, int score, int levelIndex);
    /// Says how much a lost level still lacked. `questObjective` may be null.
    void AddNearWin(const std::string& levelName, bool won, const QuestObjective* questObjective);

protected:
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelStarted(GameEventManager::Sender sender, const GameStatePtr& e);
    void OnLevelCompleted(GameEventManager::Sender sender, const GameStatePtr& e);
    void InGameInteraction(GameEventManager::Sender sender, const GameEventManager::InteractionEvent& e);
    void ReportGameplay(const std::string& levelName);
    void Track(AttributionEvents event) const;

    std::map<AttributionEvents, std::string> EventsDict;
    /// Its counts are of the whole run, not of one level.
    LevelStatistics levelStatistics;
};

constexpr auto EnumMembers(SDKMessenger::AttributionEvents) {
    using enum SDKMessenger::AttributionEvents;
    return NamedMembers<SignUpComplete, FirstVoucherEarned, FirstVoucherRedeemed, LevelOneComplete, LevelTenComplete,
                        LevelTwentyComplete, RewardVideo>();
}

} // namespace Tumbo
