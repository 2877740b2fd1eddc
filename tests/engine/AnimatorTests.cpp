/*
 * Drives animators on a small figure with one child and checks where clips, events and transitions
 * leave it. States are added to the animator, time is run on, and the child's position and scale
 * or the collected notes show the result. Clip values are relative to the child's rest, so the
 * numbers expected here build on its place at 10, 20 and its scale of 2.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Tint.h"
#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineFixture {
protected:
    // Keeps the pointer and not the text, so pass literals. Notes are kept in the order of the
    // calls.
    std::function<void()> Note(const char* what) {
        return [this, what] { notes.emplace_back(what); };
    }

    static Clip Slide() { return Clip().MoveX("Body", {{0, 0}, {1, 100, Ease::Linear}}); }

    // The order matters: members are built from the top, and both the child and the animator need
    // the object.
    Object& object = Object::Create("Figure");
    Object& body = object.AddChild("Body").At(10, 20).Scaled(2);
    Animator& animator = object.Add<Animator>();
    std::vector<std::string> notes;
};

TEST_F(AnimatorTest, MovesRelativeToRestAndLetsGoOfWhatTheNextStateLeavesAlone) {
    animator.AddState("Slide",
                      Slide().Scale(body, {{0, 1}, {1, 3}}).Fade("", {{0, 1}, {1, 0}}).Show(body, {{0.9F, false}}));
    animator.AddState("Still");
    RunFor(0.5F);
    EXPECT_NEAR(body.position.x, 60, 2);
    RunFor(1);
    // Offsets are added to rest and scales multiply it: 10 + 100 = 110, and 2 * 3 = 6.
    EXPECT_EQ(body.position, Vec2(110, 20));
    EXPECT_EQ(body.scale, Vec2(6, 6));
    EXPECT_EQ(object.Get<Tint>()->color.a, 0);
    EXPECT_FALSE(body.IsActiveSelf());

    body.position.x = 500; // the game's own move is not undone
    animator.Play("Still");
    // The next state animates nothing, so scale, tint and visibility go back to rest, while the
    // position written since then stays.
    EXPECT_EQ(body.position, Vec2(500, 20));
    EXPECT_EQ(body.scale, Vec2(2, 2));
    EXPECT_EQ(object.Get<Tint>()->color.a, 1);
    EXPECT_TRUE(body.IsActiveSelf());
}

TEST_F(AnimatorTest, TwoAnimatorsOnOneObjectDoNotWearItsScaleDown) {
    // Both clips scale the same child and end at 1. An animator that took the other's value for
    // rest, such as the 0 at the start of this clip, would leave the size wrong for good.
    animator.AddState("Pop", Clip().Scale(body, {{0, 0}, {0.3F, 1}}));
    body.Add<Animator>().AddState("Pulse", Clip().Scale("", {{0, 1}, {0.2F, 1.2F}, {0.5F, 1}}));
    RunFor(1);
    EXPECT_EQ(body.scale, Vec2(2, 2));
}

TEST_F(AnimatorTest, EndEventComesOnceAndNeverInsidePlayEvenWhenStartedAtTheEnd) {
    animator.AddState("Idle");
    animator.AddState("Hide", Slide().RaiseAtEnd("Done").Raise(0.5F, "Half"));
    animator.On("Done").Add(Note("done"));
    animator.On("Half").Add(Note("half"));
    // Starting at the end poses the body at once, but the event waits for a later frame, so a
    // caller is not called back from within Play. The cue at half time was passed over and stays
    // silent.
    animator.Play("Hide", 1);
    EXPECT_EQ(body.position.x, 110);
    EXPECT_TRUE(notes.empty());
    Step(5);
    EXPECT_THAT(notes, ElementsAre("done"));

    animator.Play("Hide");
    RunFor(3);
    EXPECT_THAT(notes, ElementsAre("done", "half", "done"));
}

TEST_F(AnimatorTest, LoopingClipRaisesItsCuesEachRound) {
    animator.AddState("Spin", Clip(1).Loop().Call(0, Note("start")).CallAtEnd(Note("end")));
    RunFor(2.5F);
    EXPECT_THAT(notes, ElementsAre("start", "end", "start", "end", "start"));
    // The time counts whole rounds on: two and a half give 2.5, not 0.5.
    EXPECT_NEAR(animator.NormalizedTime(), 2.5F, 0.03F);
}

TEST_F(AnimatorTest, FollowsTriggersAndParametersAndTellsItsHooks) {
    animator.AddState("Idle").OnExit([this](Animator&) { Note("left idle")(); });
    animator.AddTriggered("Hint", Clip(0.2F)).Then("Idle").OnEnter([this](Animator&) { Note("hint")(); });
    animator.AddState("Wave", Slide().Loop());
    // Both conditions have to hold: Talk alone leaves the animator in Idle below.
    animator.AddTransition(Animator::kAnyState, "Wave").If("Talk", true).If("Gesture", 3);
    animator.AddTransition("Wave", "Idle").Unless("Gesture", 3).Blend(0.5F);
    Step();

    animator.SetTrigger("Hint");
    Step();
    EXPECT_THAT(notes, ElementsAre("left idle", "hint"));
    RunFor(0.3F);
    animator.SetBool("Talk", true);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetInteger("Gesture", 3);
    RunFor(0.8F);
    // 0.8 seconds into the slide: 10 + 80. Begun again in each frame, it would stay near 10.
    EXPECT_NEAR(body.position.x, 90, 2) << "a condition that still holds must not restart the state";
    animator.SetInteger("Gesture", 0);
    RunFor(0.25F);
    // Between the slide's 90 and the rest at 10: (90 + 10) / 2 = 50.
    EXPECT_NEAR(body.position.x, 50, 4) << "half way through the blend";
    RunFor(0.3F);
    EXPECT_EQ(body.position.x, 10);
}

// Frames that found no way on are not asked again until something changed: a way added, or given to a state, later.
TEST_F(AnimatorTest, TakesAWayOnThatWasAddedAfterFramesThatFoundNone) {
    animator.AddState("Idle");
    Animator::State& hop = animator.AddState("Hop", Clip(0.2F));
    animator.AddState("Wave", Slide().Loop());
    animator.Play("Hop");
    RunFor(0.5F);
    EXPECT_EQ(animator.CurrentState(), "Hop");
    // The reference was taken before Wave was added, so adding states must not move the earlier
    // ones.
    hop.Then("Idle");
    Step();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    Step(3);
    animator.AddTransition("Idle", "Wave");
    Step();
    EXPECT_EQ(animator.CurrentState(), "Wave");
}

TEST_F(AnimatorTest, OnlyRealTimeRunsWhileTheGameIsPaused) {
    animator.AddState("Slide", Slide());
    Time::SetScale(0);
    RunFor(0.5F);
    EXPECT_EQ(body.position.x, 10);
    animator.realTime = true;
    // The clip lasts one second, so 1.1 brings it past its end.
    RunFor(1.1F);
    EXPECT_EQ(body.position.x, 110);
}

TEST_F(AnimatorTest, DeactivationStartsItAfresh) {
    animator.AddState("Idle");
    animator.AddTriggered("Slide", Slide());
    animator.Play("Slide", 1);
    // Still pending when the object goes off. If deactivation kept it, the animator would enter
    // Slide again instead of resting in Idle, its first state.
    animator.SetTrigger("Slide");
    object.SetActive(false).SetActive(true);
    Step(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(body.position.x, 10);
}

TEST_F(AnimatorTest, CuesMayReplaceTheClipOrDestroyTheObject) {
    // The cue replaces the state whose clip is running, so the next cue of the old clip, due at
    // the same time, must not run. The new clip then destroys the object from its own cue.
    const auto replace = [this] { animator.AddState("Go", Clip(0.1F).CallAtEnd([this] { object.DestroyNow(); })); };
    animator.AddState("Go", Slide().Call(0.1F, replace).Call(0.1F, Note("stale")));
    // The fixture's references are dead once the object is destroyed; only this one can still be
    // asked.
    const Ref<Object> watched = object;
    RunFor(1);
    EXPECT_FALSE(watched);
    EXPECT_TRUE(notes.empty());
}

TEST_F(AnimatorTest, ReportsATargetThatDoesNotExist) {
    animator.AddState("Go", Clip().Rotate("Tail", {{0, 5}}));
    Step(3);
    // One report for three frames: the missing target is not reported again in each.
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("Tail")));
}

TEST_F(AnimatorTest, TweenEndsExactlyAndOutlivesItsObject) {
    // OutBack runs past its goal and comes back, so the end has to be set exactly rather than left
    // to the curve.
    const RoutineHandle move = animator.StartRoutine(MoveTo(body, {0.1F, 0.7F}, {0.3F, Ease::OutBack}));
    const RoutineHandle fade = animator.StartRoutine(FadeTo(body, 0, 1));
    RunFor(0.4F);
    EXPECT_TRUE(move.IsDone());
    EXPECT_EQ(body.position, Vec2(0.1F, 0.7F));
    // The fade has run 0.4 of its second here; it must end without touching the body that is gone.
    body.Destroy();
    RunFor(1);
    EXPECT_TRUE(fade.IsDone());
}

} // namespace
} // namespace Tumbo::Testing
