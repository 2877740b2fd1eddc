/*
 * Plays the first level's lessons with swipes, taps and a bot, then reads back what the player
 * recorded. StartFirstLevel hands over the overlays and builds a board of separate strips; the
 * moves then run on the board, and Shown and shownAmounts tell which lessons came up and with what
 * number. The overlays and the load identifier are set before Start, since the level's lessons
 * depend on both.
 */
#include "board/BoardScene.h"
#include "support/board/Bot.h"

namespace Tumbo::Testing {
namespace {

using enum TutorialOverlayType;
using testing::ElementsAre;

class Tutorial : public BoardScene {
protected:
    /// Separate strips, with a move in each.
    void StartFirstLevel(std::string_view secondStrip) {
        host->loadIdentifier = "Basic_0001";
        player.overlays = {{Match_3, "three", {}, {{2, 0}, {3, 0}}},
                           {Make_Row, "row", {}, {{2, 2}, {2, 3}}},
                           {Use_Row, "fire", {}, {}},
                           {Last_5_Icons, "goal", {}, {}},
                           {Moves_Remaining, "turns", {}, {}}};
        // Rows are written from the top, so the last one is y 0: swapping {2, 0} with {3, 0} turns
        // aaca into aaac, a match of three.
        const auto level = MakeLevel(fmt::format("ddcd eece #### {} #### aaca", secondStrip));
        SetQuest(*level, QuestObjectiveType::Match_Elements, {{ElementType::Basic, 9, 1}, {ElementType::Basic, 9, 7}});
        Start(level);
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const TutorialData& overlay : AllOf<TutorialData>(player.played))
            texts.push_back(overlay.tutorialId);
        return texts;
    }
};

TEST_F(Tutorial, TheFirstLevelLeadsThroughFiveLessonsEveryTime) {
    for (int play = 0; play < 2; ++play) {
        player = {};
        StartFirstLevel("##b# bbcb");
        Swipe({2, 5}, {3, 5});
        EXPECT_EQ(board->GetTurnsRemaining(), 20) << "only the lesson's cells can be touched";

        // The bot has no choice until the lessons let go.
        Bot bot(Bot::Style::Greedy);
        for (int turn = 0; turn < 4; ++turn) {
            const Move move = bot.ChooseMove(*board).value();
            // Swapping {2, 2} with {2, 3} makes four b out of bbcb; the third turn is the tap on
            // the row element this leaves.
            EXPECT_EQ(move.IsTap(), turn == 2);
            move.IsTap() ? DoubleTap(move.from) : Swipe(move.from, move.to);
        }
        EXPECT_THAT(Shown(), ElementsAre("three", "row", "fire", "goal", "turns"));
        // 20 turns less the four that the bot has used.
        EXPECT_EQ(player.shownAmounts.at(4), 16);
        EXPECT_EQ(host->keyStore["Game.Tutorial.Basic_0001"], 1);
    }
}

TEST_F(Tutorial, WithoutARowElementTouchesAreFreeAndTheGoalBubbleIsUpToDate) {
    StartFirstLevel("##h# hhc#");
    Swipe({2, 0}, {3, 0});
    Swipe({2, 2}, {2, 3});
    EXPECT_EQ(Shown().back(), "fire");

    // Makes the e tiles count, so the next swap, eece to eeec, takes three off the goal of 9.
    board->GetLevelData().questObjective->objectives[0].basicColor = 4;
    Swipe({2, 5}, {3, 5});
    EXPECT_EQ(Shown().back(), "goal");
    EXPECT_EQ(player.shownAmounts.back(), 9 - 3) << "the move that led to the bubble is counted";
}

TEST_F(Tutorial, OtherLevelsHaveNoneAndAMissingOverlayIsSkipped) {
    player.overlays = {{Match_3, "three", {}, {}}};
    Start(MakeLevel("aaba"));
    host->loadIdentifier = "Basic_0002";
    Start(MakeLevel("aaba"));
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Logged("No tutorial of type: HyperReaction_Intro"));
    EXPECT_TRUE(board->IsAllowedTutOverlayPosition({0, 0}));
}

} // namespace
} // namespace Tumbo::Testing
