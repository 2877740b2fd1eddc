/*
 * Tracks where the player is and which levels are done. The current area, hub and level are chosen
 * on first use if nobody has set them, and entering or leaving an area or hub is passed on to the
 * BackendAdapter. SetLevels fills the normal and golden lists, and SetProgression then writes
 * stars, scores and completion order into those same shared level objects. The queries filter the
 * lists at each call, so they reflect the latest progression without a cache to refresh.
 */
#include "state/LevelManager.h"

#include <algorithm>
#include <map>

#include "board/level/LevelData.h"
#include "engine/core/Random.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"

namespace Tumbo {
namespace {

// Gives the first match in list order, or null when there is none. Each record is dereferenced, so
// the list must not hold null pointers.
template <class Record, class Predicate>
std::shared_ptr<Record> First(const std::vector<std::shared_ptr<Record>>& records, Predicate matches) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return matches(*record); });
    return found == records.end() ? nullptr : *found;
}

bool IsOpen(const Level& level) {
    return !level.Complete();
}

HubPtr FindHub(const Area& area, std::string_view identifier) {
    return First(area.Hubs, [&](const Hub& hub) { return hub.HubIdentifierString == identifier; });
}

/// A goal that asks for a colour must show the same tile at every attempt.
std::vector<int> ColorsToKeep(const QuestObjective& quest) {
    // Both conditions must hold. A Match_Elements goal that names a Basic element keeps its
    // indices, while the same goal naming neither Basic nor Blocker_Lock gives an empty list,
    // which holds no colour back from the shuffle.
    const bool countsElements = quest.questType == QuestObjectiveType::Match_Elements ||
                                quest.questType == QuestObjectiveType::Remove_All_Of_Type;
    const bool namesAColor = std::ranges::any_of(quest.objectives, [](const Objective& objective) {
        return objective.element == ElementType::Basic || objective.element == ElementType::Blocker_Lock;
    });
    return countsElements && namesAColor ? quest.GetObjectiveElementIndices() : std::vector<int>();
}

} // namespace

LevelPtr FindLevel(const std::vector<LevelPtr>& levels, std::string_view levelId) {
    return First(levels, [&](const Level& level) { return level.LoadIdentifier == levelId; });
}

// Clears the lists before it starts to follow progression changes, so levels must be handed over
// again through SetLevels afterwards.
void LevelManager::Initialize() {
    allChallengeLevels.clear();
    allGoldenLevels.clear();
    allNormalLevels.clear();
    BackendAdapter::Instance()->RegisterBackendCallback(Backend::Notification::kProgressionChanged, this,
                                                        &LevelManager::UpdateProgression);
}

// The random choice goes through SetCurrentArea, so the backend hears of it like any other entry.
AreaPtr LevelManager::CurrentArea() {
    if (!*currentArea)
        SetCurrentArea(GetRandomArea());
    return *currentArea;
}

// The exchange stores the new area first and compares it with the old one, so EnterArea is called
// only on a real change and finds the new area in place. Pointers are compared, not identifiers: a
// reloaded object for the same area counts as a new entry.
void LevelManager::SetCurrentArea(AreaPtr area) {
    if (!area)
        Log::Error("Settting current area to null");
    else if (std::exchange(*currentArea, area) != area)
        BackendAdapter::Instance()->EnterArea(area);
}

// The area is forgotten before the backend is told. The next call of CurrentArea picks one at
// random again.
void LevelManager::LeaveArea() {
    currentArea->reset();
    BackendAdapter::Instance()->LeaveArea();
}

// An unset hub is drawn from the current area, which may itself be chosen at that moment. A hub
// already set is returned without a look at the area, so changing the area does not change the
// hub.
HubPtr LevelManager::CurrentHub() {
    if (!*currentHub)
        SetCurrentHub(GetRandomHubInArea(*CurrentArea()));
    return *currentHub;
}

void LevelManager::SetCurrentHub(HubPtr hub) {
    if (!hub)
        Log::Error("Settting current hub to null");
    else if (std::exchange(*currentHub, hub) != hub)
        BackendAdapter::Instance()->EnterHub(hub);
}

void LevelManager::LeaveHub() {
    currentHub->reset();
    BackendAdapter::Instance()->LeaveHub();
}

// Falls back to the first open normal level, never a golden one. When all normal levels are
// complete the result is null, and the search is made again at the next call.
LevelPtr LevelManager::CurrentLevel() {
    if (!*currentLevel)
        currentLevel = Instance()->GetNextLevel();
    return *currentLevel;
}

// A null level is logged and the previous one stays current.
void LevelManager::SetCurrentLevel(LevelPtr level) {
    if (level)
        currentLevel = std::move(level);
    else
        Log::Error("Settting current level to null");
}

std::vector<LevelPtr> LevelManager::CompletedLevelsForCurrentHub() {
    return Instance()->GetCompletedLevelsForHub(CurrentHub()->HubIdentifierString);
}

AreaPtr LevelManager::GetAreaFromIdentifier(std::string_view areaIdentifier) {
    AreaPtr found =
        First(GameData::Areas->Value(), [&](const Area& area) { return area.AreaIdentifierString == areaIdentifier; });
    if (!found)
        Log::Error("invalid area identifier: {}", areaIdentifier);
    return found;
}

// Searches the hubs of each area in turn. An unknown hub is logged and gives null, so callers must
// check the result.
AreaPtr LevelManager::GetAreaFromHubIdentifier(std::string_view hubIdentifier) {
    AreaPtr found =
        First(GameData::Areas->Value(), [&](const Area& area) { return FindHub(area, hubIdentifier) != nullptr; });
    if (!found)
        Log::Error("invalid hub identifier: {}", hubIdentifier);
    return found;
}

// Finds the area first and then searches its hubs again. The error for an unknown hub is logged by
// the area's lookup.
HubPtr LevelManager::GetHubFromIdentifier(std::string_view hubIdentifier) {
    const AreaPtr area = GetAreaFromHubIdentifier(hubIdentifier);
    return area ? FindHub(*area, hubIdentifier) : nullptr;
}

std::vector<HubPtr> LevelManager::GetAllHubs() {
    std::vector<HubPtr> hubs;
    for (const AreaPtr& area : GameData::Areas->Value())
        hubs.insert(hubs.end(), area->Hubs.begin(), area->Hubs.end());
    return hubs;
}

AreaPtr LevelManager::GetRandomArea() {
    return Random::Pick(GameData::Areas->Value());
}

HubPtr LevelManager::GetRandomHubInArea(const Area& area) {
    return Random::Pick(area.Hubs);
}

// The lists must be in place before the progression is requested, because SetProgression looks its
// records up in them and passes over those it cannot find.
void LevelManager::SetLevels(std::vector<LevelPtr> normalLevels, std::vector<LevelPtr> goldenLevels,
                             const std::vector<ChallengePackPtr>&) {
    allNormalLevels = std::move(normalLevels);
    allGoldenLevels = std::move(goldenLevels);
    BackendAdapter::Instance()->GetProgression();
}

// Numbers the completed levels of each hub from 0 in the order of the records: hubs A, B, A give
// 0, 0, 1. A record whose level is unknown takes no number. Levels without a record keep their
// stars and score.
void LevelManager::SetProgression(const std::vector<progressionLevelJSON>& progression) {
    std::map<std::string, int> completedInHub;
    for (const progressionLevelJSON& record : progression)
        if (const LevelPtr level = GetLevelFromIdentifier(record.levelIdentifier)) {
            level->CompleteHubLevelIndex = completedInHub[record.hub]++;
            level->Stars = record.stars;
            level->Score = record.score;
        }
}

void LevelManager::UpdateProgression(const Json&) {
    Log::Info("Progression updated.");
    // The lists stay as they are, so that whoever is walking one when a level is won may go on.
    BackendAdapter::Instance()->GetProgression();
}

LevelPtr LevelManager::GetNextLevel() const {
    return First(allNormalLevels, IsOpen);
}

LevelPtr LevelManager::GetNextGoldenLevel() const {
    return First(allGoldenLevels, IsOpen);
}

// Normal levels are searched first, so one of them wins if a golden level has the same identifier.
LevelPtr LevelManager::GetLevelFromIdentifier(std::string_view levelId) const {
    const LevelPtr normal = GetNormalLevel(levelId);
    return normal ? normal : GetGoldenLevel(levelId);
}

// Gathers from both lists and sorts by the given member. The sort is stable, so where keys are
// equal a normal level stays ahead of a golden one.
template <class Filter>
std::vector<LevelPtr> LevelManager::Select(Filter wanted, int Level::*sortKey) const {
    std::vector<LevelPtr> selected;
    for (const auto* levels : {&allNormalLevels, &allGoldenLevels})
        for (const LevelPtr& level : *levels)
            if (wanted(*level))
                selected.push_back(level);
    std::ranges::stable_sort(selected, {}, sortKey);
    return selected;
}

std::vector<LevelPtr> LevelManager::GetCompletedLevels() const {
    return Select(std::mem_fn(&Level::Complete), &Level::Index);
}

std::vector<LevelPtr> LevelManager::GetNotCompletedLevels() const {
    return Select(IsOpen, &Level::Index);
}

// Sorted by the number that SetProgression gave, so the levels come in the order of the
// progression's records and not by their index.
std::vector<LevelPtr> LevelManager::GetCompletedLevelsForHub(std::string_view hub) const {
    return Select([&](const Level& level) { return level.CompleteHub() == hub && level.Complete(); },
                  &Level::CompleteHubLevelIndex);
}

int LevelManager::TotalNumberOfStarsPossible() const {
    return StarsPerLevel * static_cast<int>(allNormalLevels.size() + allGoldenLevels.size());
}

// The position is counted from 0 in the normal list. A golden level, or no level at all, gives -1,
// so check before using it as an index.
int LevelManager::GetCurrentLevelIndex() const {
    const auto found = std::ranges::find(allNormalLevels, CurrentLevel());
    return found == allNormalLevels.end() ? -1 : static_cast<int>(found - allNormalLevels.begin());
}

ChallengePackPtr LevelManager::GetHubChallenge(std::string_view forHub) const {
    return First(allChallengeLevels, [&](const ChallengeLevelPack& pack) { return pack.HubIdentifier == forHub; });
}

void LevelManager::SetHubChallenge(ChallengePackPtr pack) {
    if (const ChallengePackPtr old = GetHubChallenge(pack->HubIdentifier)) {
        std::erase(allChallengeLevels, old);
        allChallengeLevels.push_back(std::move(pack));
    }
}

// The colours are shuffled before the data becomes current. Data without a quest objective leaves
// the colours as they are. A failed load is stored as well, so `CurrentLevelData` becomes null and
// does not keep the previous level's data.
std::shared_ptr<LevelData> LevelManager::LoadLevelData(const Level& level) {
    const std::shared_ptr<LevelData> data = BackendAdapter::Instance()->GetLevelData(level);
    if (data && data->questObjective)
        (*ShuffleBasicColors)(ColorsToKeep(*data->questObjective));
    return Instance()->CurrentLevelData = data;
}

} // namespace Tumbo
