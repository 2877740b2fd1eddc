/*
 * Drives coroutines, delayed calls and repeating calls on a spawned component, then compares the
 * notes they left with the order expected. Waits advance as the test steps frames, so the contents
 * of the list show which waits had ended by then and in what sequence. A routine that was stopped
 * shows as an absent note, and one that threw shows in the fault list.
 */
#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Runner : Component {
    template <class Wait>
    Routine After(Wait wait, std::string note) {
        co_yield wait;
        notes.push_back(note);
    }

    Routine Nested(int depth) {
        // The child is started before this routine yields its handle, so the whole chain is
        // waiting before a frame passes. Nested(2) starts Nested(1), then Nested(0), then the
        // leaf, and the notes come out in reverse: leaf, 0, 1, 2.
        auto inner = StartRoutine(depth > 0 ? Nested(depth - 1) : After(NextFrame{}, "leaf"));
        co_yield inner;
        notes.push_back(std::to_string(depth));
    }

    Routine StopsItself(std::string note) {
        // The routine is running when it is stopped, so its frame has to stay alive until the next
        // yield: the note read below lives in that frame.
        StopAllRoutines();
        notes.push_back(note);
        co_yield NextFrame{};
        notes.emplace_back("too far");
    }

    Routine Throws() {
        co_yield NextFrame{};
        throw std::runtime_error("boom");
    }

    std::vector<std::string> notes;
};

using RoutineTest = EngineFixture;

TEST_F(RoutineTest, GameSecondsStandStillAtScaleZeroAndRealSecondsDoNot) {
    auto& runner = Spawn<Runner>();
    runner.StartRoutine(runner.After(Seconds{1}, "game"));
    runner.StartRoutine(runner.After(RealSeconds{1}, "real"));
    Time::SetScale(0);
    RunFor(2);
    Time::SetScale(1);
    // Together with the single step below this makes 60 steps, which complete the game second; at
    // 59 the game wait is still open.
    Step(59);
    EXPECT_THAT(runner.notes, ElementsAre("real"));
    Step();
    EXPECT_THAT(runner.notes, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, NestedRoutinesUnwindInOneFrameAndBeforeItsEnd) {
    auto& runner = Spawn<Runner>();
    // Started first but expected last, so the kind of wait decides the order and not the order of
    // starting.
    runner.StartRoutine(runner.After(EndOfFrame{}, "end"));
    const RoutineHandle outer = runner.StartRoutine(runner.Nested(2));
    Step();
    EXPECT_THAT(runner.notes, ElementsAre("leaf", "0", "1", "2", "end"));
    EXPECT_TRUE(outer.IsDone());
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndOneThatThrowsEndsAlone) {
    auto& runner = Spawn<Runner>();
    // It goes first because StopAllRoutines would also end the other two if they were already
    // running. Thirty characters exceed the inline buffer of the common string implementations, so
    // the note needs its heap storage intact after the stop.
    runner.StartRoutine(runner.StopsItself(std::string(30, 'x')));
    runner.StartRoutine(runner.Throws());
    runner.StartRoutine(runner.After(Seconds{.1f}, "other"));
    RunFor(1);
    EXPECT_THAT(runner.notes, ElementsAre(std::string(30, 'x'), "other"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotDelayedCallsAndDisablingEndsNeither) {
    auto &disabled = Spawn<Runner>(), &inactive = Spawn<Runner>();
    for (Runner* runner : {&disabled, &inactive}) {
        runner->StartRoutine(runner->After(NextFrame{}, "routine"));
        runner->CallAfter(.5f, [runner] { runner->notes.emplace_back("call"); });
    }
    disabled.SetEnabled(false);
    inactive.GetObject().SetActive(false);
    RunFor(1);
    EXPECT_THAT(disabled.notes, ElementsAre("routine", "call"));
    EXPECT_THAT(inactive.notes, ElementsAre("call"));
}

TEST_F(RoutineTest, ARepeatingCallKeepsItsRhythmUntilItsOwnerIsDestroyed) {
    auto& runner = Spawn<Runner>();
    int count = 0;
    // At 60 steps a second, .11 seconds is 6.6 frames. Timing each call from the frame of the last
    // would stretch that to 7 frames and give 94 calls in 663 frames, not 100.
    runner.CallEvery(.11f, .11f, [&] { ++count; });
    RunFor(11.05f);
    // Were the calls to go on, the next second would add nine more.
    runner.GetObject().DestroyNow();
    RunFor(1);
    EXPECT_EQ(count, 100);
}

} // namespace
} // namespace Tumbo::Testing
