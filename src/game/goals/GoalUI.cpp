/*
 * Fills a goal box from a level's quest: a sentence for its kind, and a row of pictures with
 * amounts. Initialize drives it, clearing the old row, keeping the level data, then setting the
 * text and the pictures. The boxes made by AddGraphic are remembered in graphicInstances, which is
 * how Reset finds them again. AddGoalBox only builds the empty frame, so Initialize must follow
 * before a goal is seen.
 */
#include "game/goals/GoalUI.h"

#include "board/level/LevelData.h"
#include "board_view/TileResources.h"
#include "theme/Containers.h"

#include <numeric>

namespace Tumbo {

using namespace Theme;

namespace {

/// By QuestObjectiveType.
constexpr std::array kGoalTexts{"LevelGoalTextMatch", "LevelGoalTextRemove", "LevelGoalTextBottom",
                                "LevelGoalTextJelly"};

/// The board eats the jelly map away, and leaves the level's text as it was.
int LayersAtStart(const std::string& jellyString) {
    // A '1' stands for one layer and a '2' for two: "0122" gives 1 + 2 * 2 = 5.
    return static_cast<int>(std::ranges::count(jellyString, '1') + 2 * std::ranges::count(jellyString, '2'));
}

} // namespace

Texture PictureOf(const Objective& objective) {
    return TileResources::GetElementTexture(objective.element, objective.basicColor, 1);
}

void GoalUI::Initialize(std::shared_ptr<LevelData> data, bool startLevel) {
    // Comes before the checks below, so a level without data or quest does not keep the previous
    // one's pictures.
    if (!NeverDisable)
        Reset();
    if (!data)
        return;
    levelData = std::move(data);
    if (!levelData->questObjective)
        return;
    SetGoalText();
    SetGoalGraphic(startLevel);
}

void GoalUI::Reset() {
    // The list is emptied as it is walked, so a second Reset finds nothing to do. An object may be
    // gone already, hence the test.
    for (const Ref<Object>& graphic : std::exchange(graphicInstances, {}))
        if (graphic)
            graphic->SetActive(false).Destroy();
}

void GoalUI::OnDisable() {
    if (!NeverDisable)
        Reset();
}

void GoalUI::SetGoalText() {
    if (!GoalTypeText)
        return;
    // The texts stand in the order of the enum. The cast turns a negative value into a huge one,
    // so one comparison catches both ends, and such a type shows "-".
    if (const auto type = static_cast<std::size_t>(levelData->questObjective->questType); type < kGoalTexts.size())
        GoalTypeText->SetText(kGoalTexts[type], TextType::Table, {});
    else
        GoalTypeText->SetText("-", {});
}

void GoalUI::SetGoalGraphic(bool startLevel) {
    const QuestObjective& quest = *levelData->questObjective;
    if (quest.questType == QuestObjectiveType::Remove_Jelly) {
        // The jelly map holds what is left. With 12 layers at the start and 5 left, the box shows
        // "7/12"; before the level both numbers are the same and only the total is shown.
        const int left = std::accumulate(levelData->jellyMap.begin(), levelData->jellyMap.end(), 0);
        const int total = startLevel ? left : LayersAtStart(levelData->jellyString);
        AddGraphic(TileResources::GetJellyTexture(1), total - left, total, startLevel);
        // A jelly quest has this one box, and its list of objectives is not read.
        return;
    }
    for (const Objective& objective : quest.objectives)
        AddGraphic(PictureOf(objective), objective.amountCollected, objective.amountGoal, startLevel);
}

void GoalUI::AddGraphic(Texture picture, int collected, int goal, bool startLevel) {
    const Amount amount =
        AddAmount(*graphics, "Goal", {}, startLevel ? std::to_string(goal) : fmt::format("{}/{}", collected, goal));
    amount.icon->sprite = std::move(picture);
    if (!startLevel && collected == goal)
        AddIcon(amount.icon, "Done", "icons/tick", 48).Anchored(Anchor::kTopRight).At(-4, -14);
    graphicInstances.emplace_back(amount.box);
}

Widget<GoalUI> AddGoalBox(Object& parent, std::string name, bool withSentence) {
    constexpr float kRowHeight = 170, kSentenceHeight = 50;
    Object& box = AddSpace(parent, std::move(name), kRowHeight + (withSentence ? kSentenceHeight : 0));
    auto& goal = box.Add<GoalUI>();
    // Without the sentence the reference stays empty, which SetGoalText checks for.
    if (withSentence)
        goal.GoalTypeText = AddText(box, "Sentence", {}, kHeading).Docked(Anchor::kTop);
    goal.graphics = AddInsetStrip(box, "Goals", kRowHeight).Docked(Anchor::kBottom);
    return goal;
}

} // namespace Tumbo
