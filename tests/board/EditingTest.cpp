/*
 * Checks the board in an editor's hands: painting a map, saving and reopening it, and sending
 * touches to the editor instead of the game. The fixture is both the store of saved levels and the
 * editor, so reopened levels are read from its files and the board's editor calls are logged in
 * order.
 */
#include "board/BoardScene.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;

class Editing : public BoardScene, public BoardEditor {
protected:
    Editing() {
        // Indexing the map adds an empty string for an unknown name, so a missing level arrives as
        // empty text and not as an empty optional.
        SavedLevels::source = [this](const std::string& name) { return std::optional(files[name]); };
    }

    int Mode() const override { return mode; }
    void SelectCell(Pos2D cell) override { calls.push_back("select " + cell.ToString()); }
    void PasteIntoCell(Pos2D cell) override { calls.push_back("paste " + cell.ToString()); }
    void CopySelectedCell() override { calls.push_back("copy"); }

    // The first step puts the key down before the tap, and the second lifts it before the next
    // one.
    void TapHolding(KeyCode key, Pos2D cell) {
        Input::Queue(KeyPressed{key});
        Step();
        Tap(cell);
        Input::Queue(KeyReleased{key});
        Step();
    }

    std::map<std::string, std::string> files;
    int mode = 0;
    std::vector<std::string> calls;
};

TEST_F(Editing, ANewMapIsPaintedSavedAndOpenedOnce) {
    TileMap::createNewMap = true;
    TileMap::newMapSize = Pos2D{3, 2};
    TileMap::levelReward = Reward{.diamonds = 9};
    Start(nullptr);
    EXPECT_EQ(Cells(), "... ...");
    EXPECT_FALSE(TileMap::levelReward->has_value()) << "the level before it kept its reward";
    EXPECT_FALSE(TileMap::IsGameOver()) << "its empty quest is complete, but a map in the making never ends";

    TileMap::SEBasicTile({0, 0}, 2);
    TileMap::SEBlockerTile({1, 0}, ElementType::Blocker_Simple);
    TileMap::SEAdvancedTile({2, 0}, ElementType::Advanced_Area);
    board->SetJelly({0, 0}, 2);
    board->SetJelly({1, 1}, 1);
    // Clearing turns (1, 1) into a hole and takes its jelly along, so the goal of 2 below matches
    // the two layers at (0, 0). Cell (7, 7) lies outside the 3 by 2 map and changes nothing.
    TileMap::SEClearTile({1, 1});
    TileMap::SEClearTile({7, 7});
    TileMap::levelName = "Mine";
    TileMap::levelReward = Reward{.diamonds = 4};
    board->SaveLevel("My level", [&](const std::string& text) { files["Mine"] = text; });
    EXPECT_EQ(player.refreshCount, 4);

    Preferences::SetString("designer_key", "Mine");
    // With the reward emptied, the 4 diamonds checked below can only come from the saved text.
    TileMap::levelReward->reset();
    Start(MakeLevel("aaba"));
    EXPECT_EQ(Cells(), ".#. c6*");
    EXPECT_EQ(host->level->spawnLocString, "(0, 1)|0@(2, 1)|0@");
    EXPECT_EQ(QuestObjective::GetCurrentQuest()->objectives.at(0).amountGoal, 2);
    EXPECT_EQ(*TileMap::levelTitle, "My level");
    EXPECT_EQ(TileMap::levelReward->value().diamonds, 4);
    EXPECT_EQ(Preferences::GetString("restartTitle"), "Mine");

    board->SaveLevel("Again",
                     [](const std::string& text) { EXPECT_THAT(text, testing::HasSubstr("\"objectives\":[]")); });
    // The first opening used up the key, so now the host's own level is played.
    Start(MakeLevel("aaba"));
    EXPECT_EQ(Cells(), "aaba");
    EXPECT_EQ(TileMap::levelReward->value_or(Reward{.diamonds = -1}), Reward()) << "a save would drop its reward";
}

TEST_F(Editing, ALevelThatCannotBeOpenedGivesWayToTheGames) {
    // This text is a whole level, so it is the name that gets it refused.
    files["../Outside"] = MakeLevel("hhh")->ConvertToJson();
    files["Torn"] = "{";
    for (const std::string name : {"Absent", "Torn", "../Outside"}) {
        Preferences::SetString("designer_key", name);
        Start(MakeLevel("aaba"));
        EXPECT_EQ(Cells(), "aaba");
        EXPECT_TRUE(Logged("Couldn't load: " + name));
        EXPECT_FALSE(Preferences::HasKey("designer_key"));
        EXPECT_EQ(TileMap::StoredLevelTitle(), "Test_0001");
    }
}

TEST_F(Editing, TouchesEditInsteadOfPlaying) {
    Start(MakeLevel("aaba"));
    board->SetEditor(this);
    mode = 1;
    // Played as a move, this swipe would line up three a, but the editor just gets the cell where
    // it began.
    Swipe({2, 0}, {3, 0});
    TapHolding(KeyCode::LeftAlt, {0, 0});
    mode = kTilesMode;
    TapHolding(KeyCode::LeftControl, {1, 0});
    TapHolding(KeyCode::LeftShift, {2, 0});
    TapHolding(KeyCode::LeftAlt, {3, 0});

    EXPECT_THAT(
        calls, ElementsAre("select (2, 0)", "select (0, 0)", "paste (1, 0)", "select (2, 0)", "copy", "select (3, 0)"));
    EXPECT_EQ(Cells(), "aab#");
}

} // namespace
} // namespace Tumbo::Testing
