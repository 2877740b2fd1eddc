/*
 * Reads a saved level's text through a replaceable source and parses it, and turns a level back
 * into text. Load asks the source for nothing until the name has passed the check. Compose works
 * on a copy that takes its quest from the current one, not from the level handed in.
 */
#include "board/play/SavedLevels.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"

namespace Tumbo::SavedLevels {
namespace {

constexpr std::string_view kStoredTitleKey = "StoredLevelTitle";

void LogUnsuitableObjectives(const QuestObjective& quest) {
    for (const Objective& objective : quest.objectives) {
        const ElementType element = objective.element;
        if (quest.questType == QuestObjectiveType::Move_To_Bottom && !TileElement::IsQuestElement(element))
            Log::Error("[TileMap] Move_To_Bottom: QuestObjective contains non quest elements!!!!");
        // An element passes if it is either a blocker or a basic element; one that is neither is
        // logged.
        if (quest.questType == QuestObjectiveType::Remove_All_Of_Type && !TileElement::IsBlocker(element) &&
            !TileElement::IsBasicElement(element))
            Log::Error("[TileMap] Remove_All_Of_Type: QuestObjective contains non blocker or basic elements!!!!");
    }
}

} // namespace

PerRun<Source> source{
    [] { return Source([](const std::string& name) { return Resources::TryRead("SavedLevels/" + name + ".txt"); }); }};

bool IsPlainName(std::string_view name) {
    // Taking the byte as unsigned keeps the bytes of non-ASCII letters from comparing below the
    // space as negative values.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    // The empty test comes first because front() on an empty view is undefined.
    return !name.empty() && name.front() != '.' && std::ranges::none_of(name, isForbidden);
}

std::shared_ptr<LevelData> Load(const std::string& name) {
    Log::Info("LoadingDesignerLevel");
    // A refused name, an unknown one and an empty file all become empty text, which skips the
    // parser and ends in the same error as text that it refuses.
    const std::string text = IsPlainName(name) ? (*source)(name).value_or("") : "";
    auto level = text.empty() ? nullptr : LevelData::ConvertFromJson(text, name);
    if (!level) {
        Log::Error("Couldn't load: {}", name);
        return nullptr;
    }
    Log::Info(text);
    Log::Info("LevelData: {}", level->spawnLocations.size());
    return level;
}

std::string Compose(const LevelData& level, std::string id, std::string title, Reward reward) {
    LevelData saved = level.Copy();
    saved.SetID(std::move(id));
    saved.SetTitle(std::move(title));
    saved.reward = std::move(reward);
    saved.questObjective = QuestObjective::GetCurrentQuest();

    LogUnsuitableObjectives(*saved.questObjective);
    if (saved.questObjective->questType == QuestObjectiveType::Remove_Jelly)
        saved.questObjective->objectives.clear();
    return saved.ConvertToJson();
}

std::string StoredLevelTitle() {
    return Preferences::GetString(kStoredTitleKey, std::string(kDefaultLevelName));
}

void SetStoredLevelTitle(std::string title) {
    Preferences::SetString(kStoredTitleKey, std::move(title));
}

} // namespace Tumbo::SavedLevels
