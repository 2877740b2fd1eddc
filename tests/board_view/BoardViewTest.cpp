/*
 * Runs the board together with its real view and checks what the player would see: positions,
 * timing, effects, pictures and the camera. Moves go in through TileMap, or animation records
 * straight into the TileAnimator's queue; the tests then let time pass and compare tiles, score
 * and effects. Records put in by hand start with ContinueQueue, and Settle waits until the board
 * is still. A few tests call static helpers alone and need no running board.
 */
#include "BoardViewFixture.h"
#include "board_view/TileResources.h"
#include "board_view/effects/AnimationTilePlayer.h"
#include "board_view/effects/FlyToObjectiveTileObject.h"
#include "board_view/tutorial/TutorialFade.h"
#include "board_view/views/CellObject.h"
#include "board_view/views/TileObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TextRenderer.h"
#include "support/Gestures.h"
#include "support/board/Bot.h"
#include "support/board/RandomLevel.h"

namespace Tumbo::Testing {
namespace {

using namespace testing;
using BoardView = BoardViewFixture;
using enum ElementType;

// Each row and each column holds a, b and c once. Nothing matches at rest, and one swap of
// neighbours brings at most two alike into a line, so every swap on it fails.
constexpr std::string_view kQuietBoard = "abc bca cab";

TEST_F(BoardView, TheRecordsAloneKeepTheViewsInStepWithTheGrid) {
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        // Level and bot both draw from the seed, so a failing round can be played again from the
        // number in the trace.
        RandomGenerator random(seed);
        Start(RandomLevel(random));
        Bot bot(Bot::Style::Random, seed);
        for (int turn = 0; turn < 6; ++turn) {
            TileMap& board = *TileMap::Instance();
            const auto move = bot.ChooseMove(board);
            // A random level may run out of moves or end before the six turns are up; the round
            // then counts with the turns it had.
            if (!move || TileMap::IsGameOver())
                break;
            if (move->IsTap())
                board.ExecuteAdvancedElement(move->from);
            else
                board.SwapTiles(move->from, move->to);
            ASSERT_TRUE(Settle());
            EXPECT_EQ(FindViewMismatch(), "");
        }
        // The animator can put a wrong view right by itself, which would hide a mistake from the
        // comparison above. The count must stay 0 for the records alone to have done the work.
        EXPECT_EQ(Player().RepairedViewCount(), 0);
    }
    EXPECT_FALSE(Logged("[TileAnimator]"));
}

TEST_F(BoardView, AFailedSwapGoesThereAndBackBehindTheBlocker) {
    Start(MakeLevel(kQuietBoard));
    const TileObject* tile = Player().TileAt({0, 0});
    TileMap::Instance()->SwapTiles({0, 0}, {1, 0});

    RunFor(tile->swipeDuration);
    // One swipeDuration is the way out, so the tile is close to x 1 and has not yet turned back.
    EXPECT_GT(tile->GetObject().position.x, 0.9F);
    EXPECT_TRUE(Player().uiBlocker->IsActiveSelf());

    // While the queue plays the board takes no other swap, so the other tile does not stir.
    const TileObject* other = Player().TileAt({2, 2});
    // A copy, since the position is compared after the refused swap had time to move the tile.
    const Vec2 rest = other->GetObject().position;
    TileMap::Instance()->SwapTiles({2, 2}, {2, 1});
    RunFor(tile->swipeDuration / 2);
    EXPECT_TRUE(TileAnimator::isAnimating());
    EXPECT_EQ(other->GetObject().position.y, rest.y);

    ASSERT_TRUE(Settle());
    // The same view object is back in its cell: a failed swap neither replaces tiles nor leaves
    // them exchanged.
    EXPECT_EQ(Player().TileAt({0, 0}), tile);
    EXPECT_FALSE(Player().uiBlocker->IsActiveSelf());
}

TEST_F(BoardView, ACheckStartsOnlyTheFirstSequenceThatWaitsAtItsCell) {
    Start(MakeLevel(kQuietBoard));
    const Pos2D cell{1, 1};
    // The sequences are worth 1, 10 and 100, so the score tells which have run: 10 means only the
    // first one waiting at the cell, 111 means all three, each once.
    const auto points = [](Pos2D start, int count) {
        return TileAnimationSequence::Of(start, {TileAnimationPoints{start, count}});
    };
    const TileAnimationReaction check{TileReactionType::Check_For_Sequence, {cell}, {}};
    Player().ReactionMove(
        {TileAnimationSequence::Of({0, 0}, {check, TileAnimationSound{SoundType::Game_MatchBasic, 0.1F}}),
         points({2, 2}, 1), points(cell, 10), points(cell, 100)});
    Player().ContinueQueue();
    EXPECT_EQ(TileMap::Score(), 10);
    // The sound follows the check in the same sequence, so its pitch shows that the check did not
    // hold that sequence up. The pitch falls back to 0 once the queue is done.
    EXPECT_FLOAT_EQ(TileAnimator::Pitch(), 0.1F);

    ASSERT_TRUE(Settle());
    EXPECT_EQ(TileMap::Score(), 111);
    EXPECT_EQ(TileAnimator::Pitch(), 0);
}

TEST_F(BoardView, RecordsHoldTheQueueForTheirOwnTime) {
    Start(MakeLevel(kQuietBoard));
    // Read from the animator, so that the cases hold for whatever pause is set there.
    const float pause = Player().animIntervalDuration;
    const std::pair<TileAnimation, float> cases[] = {
        {TileAnimationCharacter{CharAnimType::Win}, 0},
        {TileAnimationCharacter{CharAnimType::Great}, pause},
        {TileAnimationPowerup{{Pos2D::zero}, PowerupType::raven}, 2.4F + pause},
        {TileAnimationPowerup{{Pos2D::zero}, PowerupType::beefeater}, 1 + pause},
        {TileAnimationBooster{{Pos2D::zero}, BoosterType::corgi}, 1 + pause},
    };
    for (const auto& [record, seconds] : cases) {
        const float began = Time::Now();
        Player().ReactionMove(Pos2D::zero, record);
        Player().ContinueQueue();
        ASSERT_TRUE(Settle());
        // Time moves in whole frames, and starting and settling take some of their own, hence the
        // three frames of tolerance.
        EXPECT_NEAR(Time::Now() - began, seconds, 3 * kFrameSeconds) << ToString(record);
    }
}

TEST_F(BoardView, ATileThatRestsForAPassFallsInTwoChains) {
    // Tile a moves in all three passes and gets one path of four cells. Tile b moves in passes 0
    // and 2 only, so its path breaks at {1, 3}, and the second chain starts at move 2 rather than
    // falling on without the rest.
    const TileElement a(Basic, 0), b(Basic, 1);
    const auto chains = TileAnimator::BuildChains(
        {{{{0, 3}, {0, 2}, a}, {{1, 4}, {1, 3}, b}}, {{{0, 2}, {0, 1}, a}}, {{{0, 1}, {0, 0}, a}, {{1, 3}, {1, 2}, b}}},
        GravityDirection::Down);
    using Path = std::vector<Pos2D>;
    ASSERT_THAT(chains, SizeIs(3));
    EXPECT_EQ(chains[0].gravMoves, (Path{{1, 4}, {1, 3}}));
    EXPECT_EQ(chains[1].gravMoves, (Path{{0, 3}, {0, 2}, {0, 1}, {0, 0}}));
    EXPECT_EQ(chains[2].gravMoves, (Path{{1, 3}, {1, 2}}));
    EXPECT_EQ(chains[2].startMove, 2);
}

TEST_F(BoardView, AHintRepeatsUntilItIsStopped) {
    Start(MakeLevel(kQuietBoard));
    // The hint turns the tile's first child, not the tile itself, so the rotation is read there.
    const auto wiggles = [] { return Player().TileAt({1, 0})->GetObject().Child(0).rotation != 0; };
    Player().HintMove({{0, 0}, {1, 0}});
    Player().ContinueQueue();
    // A hint must not count as animation, or it would keep the board from taking the very move it
    // suggests.
    EXPECT_FALSE(TileAnimator::isAnimating());

    // The first wiggle comes after more than 5 and within 6. The pauses of one second give a
    // wiggle time to pass before the next is looked for.
    EXPECT_FALSE(RunUntil(wiggles, 5));
    EXPECT_TRUE(RunUntil(wiggles, 1));
    RunFor(1);
    EXPECT_TRUE(RunUntil(wiggles, 5));
    RunFor(1);
    Player().StopHinting();
    // Twelve is at least twice the wait before the first wiggle, so a hint that went on would be
    // seen.
    EXPECT_FALSE(RunUntil(wiggles, 12));
}

TEST_F(BoardView, OnlyALessonWithoutAHandHoldsTheQueue) {
    Start(MakeLevel(kQuietBoard));
    const TutorialFade& overlay = *TutorialFade::Instance();
    // This lesson names the cells its finger moves between. It leaves the queue free, as the
    // player has to make the move on the board while the lesson shows.
    Player().Enqueue(TutorialData{"Tutorial_Match_3", {{0, 0}}, {{0, 0}, {1, 0}}, true});
    Player().ContinueQueue();
    EXPECT_FALSE(TileAnimator::isAnimating());
    EXPECT_TRUE(TutorialFade::isShowingTutorial());
    EXPECT_FALSE(overlay.finger->IsActiveSelf());
    RunFor(1);
    EXPECT_TRUE(overlay.finger->IsActiveSelf());

    // No cells to swipe here, so the queue waits for a tap. The mode counts from 1: fingerMode 2
    // shows altFingers[1].
    Player().Enqueue(TutorialData{.tutorialId = "Tutorial_Moves_Remaining", .amount = 3, .fingerMode = 2});
    Player().ContinueQueue();
    // Long enough to show that the lesson does not close by itself; only the tap below ends it.
    RunFor(5);
    EXPECT_TRUE(TileAnimator::isAnimating());
    EXPECT_TRUE(overlay.altFingers[1]->IsActiveSelf());
    Gestures(*this).Tap(kScreenSize / 2.F);
    RunFor(1);
    EXPECT_FALSE(TileAnimator::isAnimating());
    EXPECT_FALSE(TutorialFade::isTutorialOpen());
}

TEST_F(BoardView, EveryEffectReturnsToItsPool) {
    Start(MakeLevel("aS1Tb bNA-c *|%VM @abca"));
    // In the text these cells hold @, V and *, counting rows from the bottom. Each is set off
    // after the one before has settled, so effects get used again between them.
    for (const Pos2D cell : {Pos2D{0, 0}, Pos2D{3, 1}, Pos2D{0, 1}}) {
        TileMap::Instance()->ExecuteAdvancedElement(cell);
        ASSERT_TRUE(Settle());
    }
    EXPECT_GT(TileMap::Score(), 0);
    // Effects may fade on after the tiles have come to rest, so they get two more seconds before
    // none may be left.
    RunFor(2);
    EXPECT_THAT(Object::FindAll<BoardEffect>(), IsEmpty());
}

// A heavy combination is often the first explosion of a level, and must not stop to build its effects. Its points show
// one number in many tints: each tint has lettering of its own, which all that show it share.
TEST_F(BoardView, TheHeaviestCombinationsBuildNoEffectAndShareLetteringByTint) {
    for (const auto& [first, second] : {std::pair{Advanced_Color, Advanced_Color},
                                        {Advanced_Area, Advanced_Color},
                                        {Advanced_Row, Advanced_Vacuum}}) {
        SCOPED_TRACE(EnumName(first) + " with " + EnumName(second));
        RandomGenerator random(1);
        const auto level = PlainLevel(random, {9, 9}, 5);
        level->tileMap[{4, 4}] = TileElement(first);
        level->tileMap[{5, 4}] = TileElement(second);
        Start(level);
        // Taken after the start and before the swap, so an effect built during the explosion
        // raises the count.
        const int effects = AnimationTilePlayer::Instance()->EffectCount();
        TileMap::Instance()->SwapTiles({4, 4}, {5, 4});
        // Guards the check itself: if no number ever showed in two tints, sharing by tint would
        // not have been tried at all.
        bool oneNumberInTwoTints = false;
        int framesWithLetteringAmiss = 0;
        // The limit keeps a board that never rests from hanging the test; the check after the loop
        // then fails.
        for (int frame = 0; frame < 1000 && !BoardIsStill(); ++frame) {
            Step();
            std::set<std::tuple<std::string, float, float, float>> looks;
            std::set<std::string> numbers;
            std::set<const TextBlock*> letterings;
            for (const FloatingText* points : Object::FindAll<FloatingText>()) {
                // Points that are switched off keep their old text and tint and would be counted
                // as shown.
                if (!points->IsEnabled())
                    continue;
                const Color tint = points->text->color;
                looks.emplace(points->text->text, tint.r, tint.g, tint.b);
                numbers.insert(points->text->text);
                letterings.insert(points->text->block.get());
            }
            // One lettering for each pair of number and tint. If 30 shows three times in red and
            // once in blue, there are two looks and must be two letterings: one means that tints
            // are mixed, three or four that equal ones are not shared.
            framesWithLetteringAmiss += letterings.size() != looks.size();
            oneNumberInTwoTints |= looks.size() > numbers.size();
        }
        EXPECT_TRUE(BoardIsStill());
        EXPECT_EQ(framesWithLetteringAmiss, 0);
        EXPECT_TRUE(oneNumberInTwoTints);
        EXPECT_EQ(AnimationTilePlayer::Instance()->EffectCount(), effects);
    }
}

TEST_F(BoardView, ABombAmongOthersMakesLessSmokeAndAFreedOneAloneItsFullShare) {
    Start(MakeLevel(kQuietBoard));
    const auto smoke = [this](int othersBusy) {
        // Taken from the pool as in play, so the second call may get the explosion that the first
        // one used, with whatever it left behind.
        const Ref<AreaExplosion> blast = AnimationTilePlayer::Instance()->areaExplosion.GetObject();
        blast->AnimateTo({1, 1}, 0, othersBusy);
        Step();
        return blast->GetObject().Get<ParticleSystem>()->ParticleCount();
    };
    const int crowded = smoke(8);
    // Lets the crowded explosion finish and go back. The next must then make its full ten
    // particles and not keep the smaller share, which is below five.
    RunFor(2);
    const int alone = smoke(0);
    EXPECT_EQ(alone, 10);
    EXPECT_LT(crowded, alone / 2);
}

TEST_F(BoardView, AFlightArrivesOnceAndEvenFromNoDistance) {
    Start(MakeLevel(kQuietBoard));
    Object& counter = Object::Create("Counter").At(300, 1100);
    int arrivals = 0;
    // The second flight starts at the counter itself, where a time or direction worked out from
    // the distance would be zero.
    for (const Vec2 from : {Vec2(100, 200), counter.position}) {
        auto& tile = TileResources::CreateTemplate<FlyToObjectiveTileObject>(
            TileResources::Instance()->flyToObjectiveTileObjectTemplate, from, 0, *scene);
        tile.Setup(TileElement(Basic, 0), [&] { ++arrivals; });
        tile.StartRoutine(tile.Play(counter, {120, 120}));
    }
    // The flight of no distance has arrived as soon as its routine starts, while the other is
    // still on its way. Two seconds later both have arrived, and neither has called back twice.
    EXPECT_EQ(arrivals, 1);
    RunFor(2);
    EXPECT_EQ(arrivals, 2);
    EXPECT_FLOAT_EQ(FlyToObjectiveTileObject::NormalizedPitch(), 0.1F);
    EXPECT_EQ(Object::FindFirst<FlyToObjectiveTileObject>(), nullptr);
}

TEST_F(BoardView, TheCameraFitsTheWidthOrTheHeight) {
    RandomGenerator random(1);
    // For 4 by 14 the height decides: the limits leave 0.8 - 0.1 = 0.7 of the screen, 14 / 0.7 =
    // 20 units, half of it 10. For 9 by 9 the same sum gives about 6.4, less than the 8.1 that the
    // width needs.
    for (const auto& [size, halfHeight] : {std::pair{Pos2D{9, 9}, 8.1F}, {Pos2D{4, 14}, 10.F}}) {
        Start(PlainLevel(random, size, 5));
        Player().screenBorderSize = 0.1F;
        Player().screenTopDistanceFrac = 0.095F;
        Player().screenYLimits = {0.1F, 0.8F};
        Step();
        EXPECT_NEAR(Player().cam->orthographicSize, halfHeight, 1e-4);
        // The camera sits below the board's middle, which lifts the board on the screen. With 9
        // rows: 4 - 0.855 = 3.145.
        EXPECT_NEAR(Player().cam->GetObject().position.y, (size.y - 1) / 2.0 - size.y * 0.095, 1e-4);
    }
}

TEST_F(BoardView, ATileTimesItsOwnMovesAndLandsAlongTheWayItWent) {
    Start(MakeLevel(kQuietBoard));
    TileObject& swapped = *Player().TileAt({0, 0});
    const Vec2 here = swapped.GetObject().WorldPosition();
    // A distance this small counts as being there already: no time is returned and no move starts.
    EXPECT_EQ(swapped.AnimateTo(here + Vec2(0.005F, 0), true), 0);
    EXPECT_FALSE(swapped.IsMoving());
    EXPECT_FLOAT_EQ(swapped.GravityTo(here - Vec2(0, 3), GravityDirection::Down), 3 * swapped.gravitySecPrUnit);
    // A move replaces the one that runs, and a swap takes its own time whatever its length.
    EXPECT_FLOAT_EQ(swapped.AnimateTo(here + Vec2(4, 4), true), swapped.swipeDuration);

    TileObject& pushed = *Player().TileAt({1, 0});
    const Vec2 pushedFrom = pushed.GetObject().WorldPosition();
    // Passing false, the tile goes three cells sideways yet does not land sideways: the landing
    // then follows its last fall, not this move.
    EXPECT_FLOAT_EQ(pushed.AnimateTo(pushedFrom + Vec2(3, 0), false), pushed.swipeDuration);

    RunFor(swapped.swipeDuration + 0.05F);
    EXPECT_FALSE(swapped.IsMoving());
    // Exactly the end of the last move; nothing of the replaced fall is left in it.
    EXPECT_EQ(swapped.GetObject().WorldPosition(), here + Vec2(4, 4));
    // A swap of equal sides is not wider than high; a tile that has never fallen lands as from above.
    EXPECT_EQ(swapped.Ani()->CurrentState(), "BlubberVertical");
    EXPECT_EQ(pushed.Ani()->CurrentState(), "BlubberVertical");
}

TEST_F(BoardView, AWallShedsChipsOnlyFromItsFifthLayerDownAndShakesOnEveryChange) {
    Start(MakeLevel(kQuietBoard));
    const Pos2D cell{1, 1};
    // From a plain tile to a wall of six layers: one above the fifth, so no chips, while the jelly
    // is set to 2.
    Player().ConvertTile(cell, TileElement(Blocker_Simple, kNoColor, 6), 2, false);
    EXPECT_THAT(Object::FindAll<SimpleParticle>(), IsEmpty());
    EXPECT_EQ(Player().CellAt(cell)->jellyAmount, 2);
    RunFor(1);
    // A layer gained looks like a layer lost.
    Player().ConvertTile(cell, TileElement(Blocker_Simple, kNoColor, 5), -1, false);
    EXPECT_THAT(Object::FindAll<SimpleParticle>(), SizeIs(1));
    EXPECT_EQ(Player().TileAt(cell)->tileElement.layers, 5);
    EXPECT_EQ(Player().CellAt(cell)->jellyAmount, 2);
    // The new state shows a frame after the change, hence the step.
    Step();
    EXPECT_EQ(Player().TileAt(cell)->Ani()->CurrentState(), "RemoveLayer");
}

TEST(CellOutline, EachShapeIsTurnedToExactlyTheSidesWhereTheBoardEnds) {
    // Above, right, below and left, as each picture is drawn.
    constexpr CellObject::Sides kDrawn[] = {{},           {},           {1, 0, 0, 0}, {1, 0, 0, 1},
                                            {1, 0, 1, 1}, {1, 0, 1, 0}, {1, 1, 1, 1}};
    for (int bits = 0; bits < 16; ++bits) {
        const CellObject::Sides wanted{bool(bits & 1), bool(bits & 2), bool(bits & 4), bool(bits & 8)};
        const auto [texture, rotation] = CellObject::OutlineFor(wanted);
        CellObject::Sides shown = kDrawn[texture];
        // A quarter turn moves each side on by one: {1, 0, 0, 0} turned by 90 becomes {0, 0, 0,
        // 1}, from above to left. Adding 4 keeps negative turns in range, so -90 gives 3 places.
        std::ranges::rotate(shown, shown.begin() + (static_cast<int>(rotation) / 90 + 4) % 4);
        EXPECT_EQ(shown, wanted) << bits;
    }
}

TEST_F(BoardView, PicturesFollowLayersAndTheShuffleAndNumbersAreChecked) {
    const auto name = [](ElementType type, int color, int layers) {
        return TileResources::GetElementTexture(type, color, layers).Name();
    };
    EXPECT_EQ(name(Blocker_Simple, kNoColor, 2), "board/brick_2");
    // Counts without a picture of their own still give one: 0 layers of brick show brick_6 and 9
    // of ivy show ivy_2. Wrong colour or jelly numbers give an empty texture instead.
    EXPECT_EQ(name(Blocker_Simple, kNoColor, 0), "board/brick_6");
    EXPECT_EQ(name(Blocker_Alt_Spreading, kNoColor, 9), "board/ivy_2");
    EXPECT_FALSE(TileResources::GetBasicElementTexture(8));
    EXPECT_FALSE(TileResources::GetJellyTexture(2));
    EXPECT_FALSE(TileResources::GetElementTexture(TileElement()));

    std::set<std::string> firstColors;
    for (int round = 0; round < 40; ++round) {
        // Colours 1 and 4 are to keep their places; only the others may change.
        TileResources::ShuffleBasicColors({1, 4});
        std::set<std::string> pictures;
        for (int color = 0; color < kBasicColorCount; ++color) {
            // The size of the literal includes its closing null, so this also skips the character
            // after the prefix and leaves the bare kind. The lock must show the same kind as the
            // tile of its colour.
            const std::string kind = name(Basic, color, 0).substr(std::size("board/tile"));
            EXPECT_EQ(name(Blocker_Lock, color, 1), "board/lock_" + kind);
            pictures.insert(kind);
        }
        // As many kinds as colours: the shuffle only exchanges pictures and never gives two
        // colours the same one.
        EXPECT_THAT(pictures, SizeIs(kBasicColorCount));
        EXPECT_EQ(TileResources::RandomizedColor(1), 1);
        EXPECT_EQ(TileResources::RandomizedColor(4), 4);
        firstColors.insert(name(Basic, 0, 0));
    }
    // Colour 0 is not kept, so in 40 rounds it must have had more than one picture; a shuffle that
    // did nothing fails here.
    EXPECT_GT(firstColors.size(), 1U);

    TileResources::ShuffleBasicColors({0, 1, 2, 3, 4, 5, 6, 7});
    for (int color = 0; color < kBasicColorCount; ++color)
        EXPECT_EQ(TileResources::RandomizedColor(color), color);
    // Nothing is kept in this shuffle, so the reset has a changed order to undo.
    TileResources::ShuffleBasicColors({});
    TileResources::ResetBasicColors();
    for (int color = 0; color < kBasicColorCount; ++color)
        EXPECT_EQ(TileResources::RandomizedColor(color), color);

    // Layer tints: only walls and porcelain have them, counted from 0 layers left or from the first layer.
    const TileResources& resources = *TileResources::Instance();
    EXPECT_EQ(TileResources::GetBlockerLayerColor(Blocker_Lock, 2), Color::White());
    EXPECT_EQ(TileResources::GetBlockerLayerColor(Blocker_Gainer, 0), resources.gainerBlockerLayerColors[0]);
    // Walls count from 1, so one layer takes entry 0 and no layers must give white rather than
    // read before the list. Past the end of a list it is white too.
    EXPECT_EQ(resources.GetColorSimpleBlockerLayerColor(1), resources.simpleBlockerLayerColors[0]);
    EXPECT_EQ(resources.GetColorSimpleBlockerLayerColor(0), Color::White());
    EXPECT_EQ(resources.GetColorGainerBlockerLayerColor(7), Color::White());
}

} // namespace
} // namespace Tumbo::Testing
