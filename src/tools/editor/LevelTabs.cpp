// The tabs that work on the level as a whole.

#include <climits>

#include <fmt/ranges.h>

#include "board/level/LevelGoal.h"

#include "board/TileMap.h"
#include "board_view/TileResources.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "framekeep/loading/LoadingController.h"
#include "tools/editor/SimpleEditor.h"

namespace Tumbo {
namespace {

constexpr bool kIndented = EditorRows::kIndented;
constexpr Color kRed = EditorRows::kRed, kGreen = EditorRows::kGreen;
constexpr std::size_t kMostObjectives = 3;

/// The member after this one, round from the last to the first.
template <NamedEnum E>
E Next(E value) {
    // Relies on members numbered from 0 without gaps. With four members, 3 becomes (3 + 1) % 4 =
    // 0.
    return static_cast<E>((static_cast<std::size_t>(value) + 1) % EnumMembers(value).size());
}

Texture PictureOf(const Objective& objective) {
    return TileResources::GetElementTexture(objective.element, objective.basicColor, -1);
}

// Won or lost, a click reloads the scene; only the caption and the tint differ.
void DrawEndButton(EditorRows& rows) {
    const bool won = TileMap::DidWinGame();
    const EditorRows::Tinted tinted(rows, won ? kGreen : kRed);
    if (rows.gui->Button(Rect::Around(rows.screen / 2.f, {400.f, 200.f}), won ? "Level Complete!" : "Level Failed!"))
        SimpleEditor::ReloadScene();
}

void RestartLevel() {
    // The title is copied before the scene is loaded. Without a stored restart title, the designer
    // key keeps its value.
    if (Preferences::HasKey(SavedLevels::kRestartTitleKey))
        Preferences::SetString(SavedLevels::kDesignerKey, Preferences::GetString(SavedLevels::kRestartTitleKey));
    LoadingController::LoadScene(SceneName::GameScene, {}, false, true);
}

void DrawQuestProgress(EditorRows& rows, const TileMap& board) {
    const auto quest = QuestObjective::GetCurrentQuest();
    rows.DrawHeader("Quest Objective:");
    rows.DrawBox(EnumName(quest->questType));
    // A jelly quest is shown as a single count from the board, and its objectives are passed over.
    if (quest->questType == QuestObjectiveType::Remove_Jelly)
        return rows.DrawBox(std::to_string(board.GetAmountOfJelly()));

    for (const Objective& objective : quest->objectives) {
        const bool hasColor = objective.element == ElementType::Basic || objective.element == ElementType::Blocker_Lock;
        rows.DrawBoxImg(EnumName(objective.element) + (hasColor ? fmt::format(": {}", objective.basicColor) : ""),
                        PictureOf(objective));
        // For Remove_All_Of_Type the number is what the board still holds. Otherwise it is
        // progress, such as 4/10.
        rows.DrawBox(quest->questType == QuestObjectiveType::Remove_All_Of_Type
                         ? std::to_string(board.GetAmountOfElement(objective.element, objective.basicColor))
                         : fmt::format("{}/{}", objective.amountCollected, objective.amountGoal));
    }
}

void DrawObjectiveElement(EditorRows& rows, Objective& objective) {
    const std::string name = EnumName(objective.element);
    bool nextType = false;
    if (TileElement::IsAbleToMatchPattern(objective.element)) {
        // A negative colour is raised to 0 here, because this row shows the colour as a number and
        // steps on from it.
        objective.basicColor = std::max(objective.basicColor, 0);
        const auto [left, right] = rows.SplitRow(kIndented);
        nextType = rows.gui->Button(left, name);
        if (rows.gui->Button(right, std::to_string(objective.basicColor), PictureOf(objective)))
            objective.basicColor = NextEnabledColor(objective.basicColor);
    } else {
        nextType = rows.DrawButtonImg(name, PictureOf(objective), kIndented);
    }
    // Changed after the row is drawn, so the new type shows from the next pass.
    if (nextType)
        objective.element = TileElement::GetNextElementType(objective.element);
}

void DrawQuest(EditorRows& rows, QuestObjective& quest) {
    if (rows.DrawButton(EnumName(quest.questType), kIndented))
        quest.questType = Next(quest.questType);
    // The objectives are only hidden, not cleared, so they return when the type is stepped on.
    if (quest.questType == QuestObjectiveType::Remove_Jelly)
        return;

    for (auto objective = quest.objectives.begin(); objective != quest.objectives.end(); ++objective) {
        DrawObjectiveElement(rows, *objective);
        // Text that is not a number, such as an emptied field, leaves the amount unchanged.
        if (quest.questType != QuestObjectiveType::Remove_All_Of_Type)
            objective->amountGoal =
                rows.DrawNumberField(rows.DrawGUIElement(kIndented), "Amount", objective->amountGoal)
                    .value_or(objective->amountGoal);
        if (rows.DrawButton("Remove Objective", kIndented, kRed)) {
            quest.objectives.erase(objective);
            // Erasing invalidates the iterator, so the loop must end here. The objectives after it
            // are missing for the rest of this pass and are drawn again in the next.
            break;
        }
    }
    // The button is hidden once there are three objectives.
    if (quest.objectives.size() < kMostObjectives && rows.DrawButton("Add Objective", kIndented, kGreen))
        quest.objectives.emplace_back(ElementType::Basic, 3, 0);
}

void DrawGravityChanges(EditorRows& rows, TileMap& board) {
    // A copy is edited and stored back at the end of each pass.
    auto changes = board.GetGravityChanges();
    const auto [sort, add] = rows.SplitRow(kIndented);
    // Sorting happens only on a click, so rows keep their places while a turn is typed. Changes
    // with the same turn keep their order.
    if (rows.gui->Button(sort, "Sort"))
        std::ranges::stable_sort(changes, {}, &TileGravityChange::turn);
    // The new turn is one past that of the last row, or 0 in an empty list: after 7 comes 8.
    // Capping at INT_MAX - 1 before adding keeps the sum from overflowing.
    if (const EditorRows::Tinted tinted(rows, kGreen); rows.gui->Button(add, "Add"))
        changes.push_back({changes.empty() ? 0 : std::min(changes.back().turn, INT_MAX - 1) + 1});

    // The list uses rows of three quarters height. The full height must be put back afterwards,
    // since every later row, and the placing of rows from the bottom, reads the same field.
    const float fullHeight = std::exchange(rows.seButtonSize.y, rows.seButtonSize.y * .75f);
    for (TileGravityChange& change : changes) {
        const auto [turn, direction] = rows.SplitRow(kIndented);
        // Unlike an objective's amount, text that is not a number turns into 0 here.
        change.turn = rows.DrawNumberField(turn, "Turn", change.turn).value_or(0);
        if (rows.gui->Button(direction, EnumName(change.direction)))
            change.direction = Next(change.direction);
    }
    rows.seButtonSize.y = fullHeight;

    // Takes the last row, which is the latest turn only if the list is in order.
    if (!changes.empty() && rows.DrawButton("Remove Gravity", kIndented, kRed))
        changes.pop_back();
    board.SetGravityChanges(std::move(changes));
}

void DrawColor(EditorRows& rows, LevelData& level, int color) {
    // A reference, so the assignments below change the level itself. The index must be within the
    // list, which DrawColors ensures by resizing first.
    int& chance = level.colorSpawnChances.at(static_cast<std::size_t>(color));
    const Texture picture = TileResources::GetBasicElementTexture(color);
    if (std::ranges::count(level.colors, color) == 0) {
        if (rows.DrawButtonImg(fmt::format("{}: Disabled", color), picture, kIndented, kRed)) {
            level.colors.push_back(color);
            std::ranges::sort(level.colors);
            // An enabled colour starts with a chance of 1, and disabling it sets the chance to 0,
            // so the list of colours and the chances change together.
            chance = 1;
        }
        return;
    }

    const auto [button, field] = rows.SplitRow(kIndented);
    if (rows.gui->Button(button, fmt::format("{}:", color), picture)) {
        // The last enabled colour cannot be switched off; the click only logs an error.
        if (level.colors.size() > 1) {
            std::erase(level.colors, color);
            std::ranges::sort(level.colors);
            chance = 0;
        } else {
            Log::Error("[SimpleEditor] A level needs at least one colour");
        }
    }
    chance = rows.DrawNumberField(field, fmt::format("Chance{}", color), chance).value_or(chance);
}

void DrawColors(EditorRows& rows, LevelData& level) {
    const std::size_t count = TileResources::Instance()->basicElementTextures.size();
    // Grows the list but never shrinks it, and new entries are 0. With 6 pictures, 4 chances
    // become 6, while 8 stay 8.
    level.colorSpawnChances.resize(std::max(level.colorSpawnChances.size(), count));
    for (std::size_t color = 0; color < count; ++color)
        DrawColor(rows, level, static_cast<int>(color));
}

} // namespace

int NextEnabledColor(int color) {
    const std::vector<int>& colors = TileMap::Instance()->GetLevelData().colors;
    const auto found = std::ranges::find(colors, color);
    // With the colours 0, 2 and 5 enabled, 2 gives 5, 5 gives 0, and 3 gives 3. The list must not
    // be empty when a colour is found, which the find itself guarantees before front() is read.
    return found == colors.end() ? color : found + 1 == colors.end() ? colors.front() : found[1];
}

void GameTab::Draw(EditorRows& rows) const {
    TileMap& board = *TileMap::Instance();
    if (TileMap::IsGameOver() && showLevelCompleteButton)
        DrawEndButton(rows);
    if (rows.DrawButton("Restart Level"))
        RestartLevel();

    // The start button is reached only in a timed level whose clock is not running. A level with a
    // turn limit shows neither row.
    const bool timed = TileMap::GetLevelGoalType() == LevelGoalType::Time;
    if (timed && board.IsTimeRunning())
        rows.DrawBox("Time Running");
    else if (timed && rows.DrawButton("Start Time"))
        board.StartTime();
    DrawQuestProgress(rows, board);

    // Each bottom corner gets one row, so the cursor is placed twice: first right, for gravity,
    // then left, for the limit.
    rows.StartAtBottom(rows.screen.x - rows.seButtonSize.x, 1);
    rows.DrawBox("Gravity: " + EnumName(board.GravDir()));
    rows.StartAtBottom(0.f, 1);
    const int left = timed ? board.GetTimeRemaining() : board.GetTurnsRemaining();
    rows.DrawBox(fmt::format("{} Left: {}", timed ? "Time" : "Turns", left), false, left < 1 ? kRed : Color::White());
}

// The three sections share one column list, so at most one is left open by a click that opens it.
// Quest and colours are edited in place, while gravity goes through a copy.
void SetupTab::Draw(EditorRows& rows) {
    TileMap& board = *TileMap::Instance();
    const auto column = {&seQuestObjectivesOpen, &seGravityChangesOpen, &seBasicColorsOpen};
    if (rows.DrawSection("Quest Objective:", seQuestObjectivesOpen, column))
        DrawQuest(rows, *QuestObjective::GetCurrentQuest());
    if (rows.DrawSection("Gravity Changes:", seGravityChangesOpen, column))
        DrawGravityChanges(rows, board);
    if (rows.DrawSection("Basic Elements:", seBasicColorsOpen, column))
        DrawColors(rows, board.GetLevelData());
    DrawMapColumn(rows);
    DrawLimit(rows);
}

void SetupTab::DrawMapColumn(EditorRows& rows) {
    rows.StartRightColumn();
    rows.DrawHeader("Map Size:");
    const auto [width, height] = rows.SplitRow();
    // An empty or invalid field makes that side 0, which CreateNewMap refuses.
    mapSize = {rows.DrawNumberField(width, "Width", mapSize.x).value_or(0),
               rows.DrawNumberField(height, "Height", mapSize.y).value_or(0)};
    if (rows.DrawButton("Create new TileMap"))
        CreateNewMap();

    rows.DrawHeader("Save Level:");
    rows.DrawBox("ID:");
    // The ID and title are stored on each pass, before the save button is handled, so a save uses
    // the text as it stands in the fields.
    TileMap::levelName = rows.gui->TextField(rows.DrawGUIElement(), "ID", *TileMap::levelName);
    rows.DrawBox("Title:");
    TileMap::levelTitle = rows.gui->TextField(rows.DrawGUIElement(), "Title", *TileMap::levelTitle);
    // The callback captures nothing and reads the ID when it runs.
    if (rows.DrawButton("Save"))
        TileMap::Instance()->SaveLevel(*TileMap::levelTitle, [](const std::string& text) {
            SimpleEditor::vantrel_SaveLevels(*TileMap::levelName, text);
        });
}

void SetupTab::CreateNewMap() const {
    // Testing the smaller side against 1 and the larger against the maximum covers both sides: 0
    // by 5 fails on its smaller one.
    if (std::min(mapSize.x, mapSize.y) < 1 || std::max(mapSize.x, mapSize.y) > kMaxBoardSide)
        return Log::Error("[SimpleEditor] A map's sides must be from 1 to {} cells long", kMaxBoardSide);
    // The request, size and names are all set before the reload is asked for.
    TileMap::createNewMap = true;
    TileMap::newMapSize = mapSize;
    TileMap::levelName = std::string(SavedLevels::kNewMapName);
    TileMap::SetStoredLevelTitle(std::string(SavedLevels::kNewMapName));
    SimpleEditor::ReloadScene();
}

void SetupTab::DrawLimit(EditorRows& rows) {
    TileMap& board = *TileMap::Instance();
    // Two rows are reserved: the goal type, and below it the caption with its field.
    rows.StartAtBottom(0.f, 2);
    if (rows.DrawButton(EnumName(TileMap::GetLevelGoalType())))
        TileMap::SetLevelGoalType(Next(TileMap::GetLevelGoalType()));

    // Three numbers need more than half a row, and there is nothing to their right.
    const Rect box = rows.DrawGUIElement(false, true), field = rows.DrawGUIElement();
    rows.gui->Box(box, TileMap::GetLevelGoalType() == LevelGoalType::Time ? "Time Left:" : "Turns Left:");
    // Text without the right number of parts, such as after a comma is deleted, is replaced with
    // the board's numbers. Text with the right number is kept, even if a part is not yet a number.
    if (Split(goalActsStr, ',').size() != kGoalActCount)
        goalActsStr = fmt::format("{}", fmt::join(board.GetLevelGoalActs(), ", "));
    goalActsStr = rows.gui->TextField(field, "GoalActs", goalActsStr);

    std::vector<int> acts;
    const auto parts = Split(goalActsStr, ',');
    for (const std::string& part : parts)
        if (const auto number = ParseInt(part))
            acts.push_back(*number);
    // Both counts are needed. "5, x, 9" has three parts but two numbers, and "5, x, 9, 7" has
    // three numbers but four parts; neither reaches the board.
    if (parts.size() == kGoalActCount && acts.size() == kGoalActCount)
        board.SetLevelGoal(acts);
}

} // namespace Tumbo
