/*
 * Turns level events, ad actions and sign-up steps into event ids with colon-separated parts and
 * sends them to Analytics, with a few moments also going to Attribution as tokens. While enabled
 * it listens to the game's event bus: a level's start sets a timer in levelStatistics, booster and
 * powerup uses add to its counts, and a win reads both out. A loss is reported instead with the
 * amount that was still left to do. Ads, the sign-up flow and the completion of the game come in
 * by direct calls.
 */
#include "services/analytics/SDKMessenger.h"

#include "backend/VTStorage.h"
#include "board/level/QuestObjective.h"
#include "services/analytics/Analytics.h"
#include "state/BackendAdapter.h"

namespace Tumbo {
namespace {

using AttributionEvents = SDKMessenger::AttributionEvents;

constexpr std::string_view kGameCompletedKey = "Game.Completed";

/// Reaching the end of one of these is tracked, won or lost.
constexpr std::pair<std::string_view, AttributionEvents> kMilestoneLevels[] = {
    {"Basic_0001", AttributionEvents::LevelOneComplete},
    {"Jelly_0005", AttributionEvents::LevelTenComplete},
    {"Block_Jelly_0002", AttributionEvents::LevelTwentyComplete},
};

// Brings its own leading space, so a missing value leaves none behind: a score of 1200 gives
// "[Analytics] Complete Basic_0001 1200", and no score ends the line after the name.
template <class Number>
std::string Suffix(const std::optional<Number>& value) {
    return value ? fmt::format(" {}", *value) : "";
}

class LoggedAnalytics : public Analytics {
    void Progression(ProgressionStatus status, const std::string& name, std::optional<int> score) override {
        Log::Debug("[Analytics] {} {}{}", EnumName(status), name, Suffix(score));
    }
    void Design(const std::string& eventId, std::optional<float> value) override {
        Log::Debug("[Analytics] {}{}", eventId, Suffix(value));
    }
};

class LoggedAttribution : public Attribution {
    void Track(const std::string& eventToken) override { Log::Debug("[Analytics] Attribution {}", eventToken); }
};

// Gives the middle part of the near-win id. Remove_All_Of_Type is named by the element of its last
// objective, or by nothing when the list is empty; the other types are named by the quest type
// itself.
std::string ObjectiveText(const QuestObjective& quest) {
    switch (quest.questType) {
    case QuestObjectiveType::Remove_All_Of_Type:
        return quest.objectives.empty() ? "" : EnumName(quest.objectives.back().element);
    case QuestObjectiveType::Move_To_Bottom: Log::Debug("Move To Bottom"); [[fallthrough]];
    case QuestObjectiveType::Match_Elements:
    case QuestObjectiveType::Remove_Jelly: return EnumName(quest.questType);
    }
    return {};
}

template <class Type>
void ReportUses(const std::string& prefix, const LevelStatistics::Counts<Type>& uses) {
    // Sends one event for each type used, with the count as its value: three uses make a single
    // event of 3, and a count of zero sends nothing.
    for (const auto& [type, count] : uses)
        if (count > 0) {
            const std::string id = prefix + EnumName(type);
            Log::Debug(id);
            Analytics::Current().Design(id, static_cast<float>(count));
        }
}

} // namespace

std::shared_ptr<Analytics> Analytics::MakeDefault() {
    return std::make_shared<LoggedAnalytics>();
}

std::shared_ptr<Attribution> Attribution::MakeDefault() {
    return std::make_shared<LoggedAttribution>();
}

// Reads the token of each event from the settings, under a key such as "attribution.RewardVideo".
// A new event must also be listed in EnumMembers, or it gets no entry here and the at() in Track
// throws.
SDKMessenger::SDKMessenger() {
    for (const auto& [event, name] : EnumMembers(AttributionEvents{}))
        EventsDict[event] = Settings::Text(fmt::format("attribution.{}", name));
}

void SDKMessenger::OnEnable() {
    const auto bus = GameEventManager::Instance();
    bus->GameCompletedEvent.Add(this, &SDKMessenger::OnLevelCompleted);
    bus->GameStartedEvent.Add(this, &SDKMessenger::OnLevelStarted);
    bus->IngameInteractionEvent.Add(this, &SDKMessenger::InGameInteraction);
}

void SDKMessenger::OnDisable() {
    // The bus may be gone before the messenger is disabled, and then there is nothing to
    // unsubscribe from.
    if (!GameEventManager::HasInstance())
        return;
    const auto bus = GameEventManager::Instance();
    bus->GameCompletedEvent.RemoveAll(this);
    bus->GameStartedEvent.RemoveAll(this);
    bus->IngameInteractionEvent.RemoveAll(this);
}

void SDKMessenger::OnLevelStarted(GameEventManager::Sender /*sender*/, const GameStatePtr& e) {
    // The timer goes by LoadIdentifier, and ReportGameplay must end it under the same name.
    levelStatistics.StartTimer(e->LoadIdentifier);
    SetLevelStart(e->LoadIdentifier);
}

void SDKMessenger::SetLevelStart(const std::string& levelName) {
    levelStatistics.CurrentLevel = levelName;
    Analytics::Current().Progression(ProgressionStatus::Start, levelName, {});
}

// A win sends Complete, the time played and the uses; a loss sends Fail and the near win. Losing
// Jelly_0005, for instance, sends Fail, tracks LevelTenComplete, and then reports what was left.
void SDKMessenger::OnLevelCompleted(GameEventManager::Sender /*sender*/, const GameStatePtr& e) {
    SetProgression(e->LevelWon, e->LoadIdentifier, e->Score, e->HubLevelIndex);
    if (e->LevelWon)
        ReportGameplay(e->LoadIdentifier);
    for (const auto& [level, event] : kMilestoneLevels)
        if (level == e->LoadIdentifier)
            Track(event);
    AddNearWin(e->LoadIdentifier, e->LevelWon, e->Objective.get());
}

void SDKMessenger::SetProgression(bool Won, const std::string& levelName, int score, int /*levelIndex*/) {
    Analytics::Current().Progression(Won ? ProgressionStatus::Complete : ProgressionStatus::Fail, levelName, score);
}

void SDKMessenger::ReportGameplay(const std::string& levelName) {
    const std::string prefix = fmt::format("{}:{}:", GAEvents::Gameplay, levelName);
    // When TryEndTimer returns false, only the time is left out; the uses below are still
    // reported.
    if (float seconds = 0; levelStatistics.TryEndTimer(levelName, seconds)) {
        const std::string id = prefix + GAEvents::TimePlayed;
        Log::Debug("{} {}", id, seconds);
        Analytics::Current().Design(id, seconds);
    }
    ReportUses(prefix, levelStatistics.PowerupsUsed);
    ReportUses(prefix, levelStatistics.BoostersUsed);
}

// Adds up what is left over all objectives, even where the text names only the last: 3 and 4 left
// are sent as 7. Without an objective the event still goes out, with an empty middle part and the
// value 0.
void SDKMessenger::AddNearWin(const std::string& levelName, bool won, const QuestObjective* questObjective) {
    if (won)
        return;
    std::string objectiveText;
    int amountLeft = 0;
    if (questObjective) {
        objectiveText = ObjectiveText(*questObjective);
        for (const Objective& objective : questObjective->objectives)
            amountLeft += objective.GetAmountLeft();
    }
    Analytics::Current().Design(fmt::format("{}:{}:{}", GAEvents::NearWin, objectiveText, levelName),
                                static_cast<float>(amountLeft));
}

void SDKMessenger::InGameInteraction(GameEventManager::Sender /*sender*/, const GameEventManager::InteractionEvent& e) {
    if (e.Interact.Type == InteractionType::UseBooster)
        ++levelStatistics.BoostersUsed[e.Interact.Booster];
    else if (e.Interact.Type == InteractionType::UsePowerup)
        ++levelStatistics.PowerupsUsed[e.Interact.Powerup];
}

void SDKMessenger::ReportAd(AdType adType, AdAction adAction, AdLocation location,
                            const std::optional<std::string>& sponsor) {
    // Without a messenger the report is dropped, so callers need no check of their own.
    if (const auto messenger = Find())
        messenger->LoggedAdAction(adType, adAction, location, sponsor);
}

void SDKMessenger::LoggedAdAction(AdType adType, AdAction adAction, AdLocation location,
                                  const std::optional<std::string>& sponsor) {
    // The id has four parts, and a fifth only with a sponsor; the colon belongs to the sponsor, so
    // none trails when there is none.
    const std::string id = fmt::format("{}:{}:{}:{}{}", GAEvents::Ad, EnumName(adType), EnumName(location),
                                       EnumName(adAction), sponsor ? ":" + *sponsor : "");
    Log::Debug("Logging Ad Event : {}", id);
    Analytics::Current().Design(id, {});
    // Tracked for each action on a rewarded video, whatever adAction is.
    if (adType == AdType::RewardedVideoAd)
        Track(AttributionEvents::RewardVideo);
}

void SDKMessenger::GameCompleted() {
    // The presence of the key decides, not its value. It is written before the event is sent, so
    // later calls stop here.
    if (Backend::VTStorage::HasKey(kGameCompletedKey))
        return;
    Backend::VTStorage::SetBool(kGameCompletedKey, true);
    Analytics::Current().Design("Game:Completed:Freebie", 1.f);
}

void SDKMessenger::SetLoginFlow(SignupFlowState flow) {
    Log::Debug("Setting Login Flow");
    // The step's name becomes part of the id, as in "SignUp:Email", so renaming an enumerator
    // changes what is reported.
    Analytics::Current().Design("SignUp:" + EnumName(flow), 1.f);
}

void SDKMessenger::Track(AttributionEvents event) const {
    Attribution::Current().Track(EventsDict.at(event));
}

} // namespace Tumbo
