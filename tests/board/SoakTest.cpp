/*
 * Plays random levels with bots to check rules that must hold on whatever board comes up.
 * SoakLevel makes moves and uses powerups in a real game and repeats the changes on a Replica from
 * the records alone; afterwards both must agree on tiles and jelly, and the real board must pass
 * the fault search. Levels, games and bots are seeded, so a failing seed can be played again. The
 * remaining tests pin the scores of some seeded games and check that the greedy bot beats the
 * random one and changes nothing while thinking.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "board/rules/Invariant.h"
#include "board/rules/Move.h"
#include "board/rules/Powerups.h"
#include "support/board/Bot.h"
#include "support/board/RandomLevel.h"
#include "support/board/Records.h"
#include "support/board/TextGrid.h"

namespace Tumbo::Testing {
namespace {

// An upper bound: a game that gets stuck ends its level earlier and adds fewer moves.
constexpr int kMovesPerLevel = 40;

/// What a view knows: the board as it began, changed by nothing but records.
struct Replica {
    TileGrid tiles;
    JellyGrid jelly;

    void Play(const TileAnimatorData& record) {
        if (const auto* swap = std::get_if<SwapData>(&record))
            tiles.SwapTiles(swap->swapMove.moveFrom, swap->swapMove.moveTo);
        // The moves of a pass are applied in their listed order, and Fall relies on it: a tile can
        // enter a cell only after the tile before it has left.
        if (const auto* gravity = std::get_if<GravityData>(&record))
            for (const auto& pass : gravity->sequences)
                std::ranges::for_each(pass, [this](const TileGravityMove& move) { Fall(move); });
        ForEachAnimation(record, [this](const TileAnimation& animation) {
            std::visit([this](const auto& each) { Show(each); }, animation);
        });
    }

    // Levels spawn on their edges here, so a move that starts on the board is a fall.
    void Fall(const TileGravityMove& move) {
        // A failed assertion leaves Fall but not its callers, so the replay goes on.
        // ASSERT_NO_FATAL_FAILURE around the whole level is what stops the run.
        ASSERT_TRUE(tiles[move.moveTo]->IsEmpty());
        // GetTile gives null for a cell off the board. That marks a spawned tile, which has no old
        // cell to compare or clear.
        if (TileElement* from = tiles.GetTile(move.moveFrom)) {
            ASSERT_EQ(*from, move.movedElement);
            from->SetEmpty();
        }
        tiles[move.moveTo] = move.movedElement;
    }

    // Of the animations handled here this one alone carries jelly, so the replica's jelly depends
    // on it entirely.
    void Show(const TileAnimationConvert& convert) {
        tiles[convert.position] = convert.convertTo;
        jelly[convert.position] = convert.jelly;
    }
    void Show(const TileAnimationGain& gain) { tiles[gain.position] = gain.convertTo; }
    void Show(const TileAnimationSpread& spread) { tiles[spread.toPos] = spread.tileToSpread; }
    void Show(const TileAnimationShuffle& shuffle) {
        for (std::size_t i = 0; i < shuffle.positions.size(); ++i)
            tiles[shuffle.positions[i]] = shuffle.convertTo[i];
    }
    // Takes the animations without an overload above and changes nothing. A new kind that alters
    // cells also ends up here until it gets its own overload, and the replica then drifts away
    // from the board.
    void Show(const auto&) {}
};

void UsePowerup(HeadlessGame& game, RandomGenerator& random) {
    const auto cells = game.board.Tiles().FindAll([](const TileElement&) { return true; });
    // Both picks and the draw below are made on each call, whichever powerup comes out, so the
    // choice does not shift the later numbers of this generator.
    const Pos2D first = random.Pick(cells);
    const Pos2D second = random.Pick(cells);
    // Equal picks go to the raven, so the beefeater gets two different cells.
    if (random.Range(0, 2) == 0 || first == second)
        Rules::ExecuteRaven(game.board, first);
    else
        Rules::ExecuteBeefeater(game.board, first, second);
}

/// Plays one random level, checking the whole board after each move. Adds the moves to `moves`.
void SoakLevel(std::uint64_t seed, long long& moves) {
    RandomGenerator random(seed);
    const auto level = RandomLevel(random);
    HeadlessGame game(level, seed);
    Bot bot(Bot::Style::Random, seed);
    // Copied before the booster acts, so that the booster's records can be replayed as well.
    Replica replica{level->tileMap, level->jellyMap};
    Rules::ExecuteBooster(game.board, static_cast<BoosterType>(random.Range(-1, 3)));
    for (const TileAnimatorData& record : game.records)
        replica.Play(record);

    for (int i = 0; i < kMovesPerLevel; ++i, ++moves) {
        // Despite its name this holds the board before the move, kept for its turn count and
        // gravity.
        BoardState after = game.board;
        const auto move = bot.ChooseMove(game.board);
        const bool usesPowerup = !move || random.Range(0, 20) == 0;
        // Play starts the list of records afresh, while a powerup adds to it. Without the offset,
        // older records would be replayed on the replica a second time.
        const std::size_t firstRecord = usesPowerup ? game.records.size() : 0;
        usesPowerup ? UsePowerup(game, random) : game.Play(*move);
        if (game.IsStuck())
            return;

        // A powerup is free, while a move costs exactly one turn however long its cascade.
        ASSERT_EQ(game.board.turnsUsed, after.turnsUsed + (usesPowerup ? 0 : 1));
        for (const TileAnimatorData& record : std::span(game.records).subspan(firstRecord))
            replica.Play(record);
        ASSERT_TRUE(replica.tiles == level->tileMap) << GridText(replica.tiles) << "\n" << GridText(level->tileMap);
        ASSERT_TRUE(replica.jelly == level->jellyMap);
        ASSERT_FALSE(LegalMoves(level->tileMap).empty());

        // The board rests under the gravity of the move, which the end of the turn may have changed.
        std::swap(game.board.gravDir, after.gravDir);
        ASSERT_EQ(Rules::FindFault(game.board), std::nullopt);
        game.board.gravDir = after.gravDir;

        // The layers still to collect must equal the layers on the board, so a removal that the
        // quest misses is caught.
        if (const QuestObjective& quest = *level->questObjective; quest.questType == QuestObjectiveType::Remove_Jelly) {
            ASSERT_EQ(quest.objectives[0].GetAmountLeft(), level->GetAmountOfJelly());
        }
    }
}

long long FromEnvironment(const char* name, long long fallback) {
    // An unset variable gives the fallback, while text that is not a number reads as 0.
    const char* text = std::getenv(name);
    return text ? std::atoll(text) : fallback;
}

// Set TUMBO_SOAK_MOVES for a longer run, and TUMBO_SOAK_SEED to start from another level.
TEST(Soak, TheBoardStaysSoundAndItsRecordsTellTheWholeStory) {
    const long long wanted = FromEnvironment("TUMBO_SOAK_MOVES", 1500);
    long long moves = 0;
    // The count is checked between levels, so the run can go up to 39 moves past the wanted
    // number. Passing the printed seed as TUMBO_SOAK_SEED starts the next run at the failing
    // level.
    for (std::uint64_t seed = FromEnvironment("TUMBO_SOAK_SEED", 1); moves < wanted; ++seed)
        ASSERT_NO_FATAL_FAILURE(SoakLevel(seed, moves)) << "seed " << seed;
}

// The figures are only a fingerprint, which every preset must share. Changing a rule, or the order of random draws,
// changes them, and then the levels' limits need to be measured again.
TEST(Soak, ASeedNamesOneGame) {
    RandomGenerator random(7);
    std::vector<long long> scores;
    // One generator draws the four levels in turn, so an extra draw in an early level changes the
    // later ones too. The games themselves are played with a seed of 7.
    for (const auto style : {Bot::Style::Random, Bot::Style::Random, Bot::Style::Random, Bot::Style::Greedy})
        scores.push_back(PlayLevel(*RandomLevel(random), 7, style).score);
    EXPECT_THAT(scores, testing::ElementsAre(12960, 16200, 103140, 72630));
}

TEST(Bot, TheGreedyOneBeatsTheRandomOneAtEveryKindOfQuest) {
    using enum QuestObjectiveType;
    // Level and game depend on the loop's seed alone, so both styles face the same six levels and
    // differ only in how they choose.
    const auto countWins = [](QuestObjectiveType type, Bot::Style style) {
        int wins = 0;
        for (int seed = 0; seed < 6; ++seed) {
            RandomGenerator random(seed);
            const auto level = PlainLevel(random, {6, 6}, 5);
            level->goalActs = {12, 8, 6};
            // The match quest asks for 26 tiles of colour 0. An amount of 0 is counted from the
            // board when the level is loaded, which is why the blockers can be placed after
            // SetQuest.
            const std::map<QuestObjectiveType, std::vector<Objective>> objectives{
                {Match_Elements, {{ElementType::Basic, 26, 0}}},
                {Remove_All_Of_Type, {{ElementType::Blocker_Simple, 0, -1}}},
                {Move_To_Bottom, {{ElementType::Quest_Tile, 2, -1}}},
                {Remove_Jelly, {}}};
            SetQuest(*level, type, objectives.at(type));
            level->jellyMap = ParseJelly("000000 011110 011110 011110 011110 000000");
            // The blockers, three layers each, go into the bottom row, and the quest tiles into
            // the top row, from where they have the whole height to travel.
            for (const int x : {1, 4}) {
                if (type == Remove_All_Of_Type)
                    level->tileMap[{x, 0}] = TileElement(ElementType::Blocker_Simple, 0, 3);
                if (type == Move_To_Bottom)
                    level->tileMap[{x, 5}] = TileElement(ElementType::Quest_Tile);
            }
            wins += PlayLevel(*level, seed, style).won ? 1 : 0;
        }
        return wins;
    };
    for (const auto type : {Match_Elements, Remove_All_Of_Type, Move_To_Bottom, Remove_Jelly})
        EXPECT_GT(countWins(type, Bot::Style::Greedy), countWins(type, Bot::Style::Random)) << EnumName(type);
}

TEST(Bot, ThinkingLeavesTheGameAsItWas) {
    RandomGenerator random(3);
    HeadlessGame game(RandomLevel(random));
    // These are copies, because a trial move that leaked out would change the game's own level and
    // generators.
    const LevelData before = *game.board.level;
    const auto generators = std::pair(game.random, Random::global);

    ASSERT_TRUE(Bot(Bot::Style::Greedy).ChooseMove(game.board));
    EXPECT_TRUE(game.board.Tiles() == before.tileMap && game.board.level->jellyMap == before.jellyMap);
    EXPECT_EQ(game.board.Quest().objectives.at(0).amountCollected, 0);
    // A single number drawn while thinking would alter a generator and with it the rest of a
    // seeded game.
    EXPECT_TRUE(std::pair(game.random, Random::global) == generators);
}

} // namespace
} // namespace Tumbo::Testing
