/*
 * Describes Mr Tumbo as a table of bones, with a function for each clip he can do. The clips are
 * layered: `Alive` gives breath, tail and ears, helpers such as `HandOnTummy`, `ArmsOut`,
 * `HoldingTea` and `Stride` add a posture, and each act puts its own movements on top. `ClipOf`
 * picks the function for an act, and the rig carries a pointer to it. Bones that hang from one
 * another move together; things that merely seem to touch, such as hand and cup, are kept together
 * by matching numbers and times.
 */
#include "theme/cast/Rig.h"

#include <map>

namespace Tumbo::Theme {
namespace {

constexpr std::string_view kEyesOpen = "tumbo_eyes_open", kEyesSide = "tumbo_eyes_side",
                           kEyesHappy = "tumbo_eyes_happy", kEyesShut = "tumbo_eyes_blink", kEyesSad = "tumbo_eyes_sad";
constexpr std::string_view kSmile = "tumbo_mouth_smile", kLaugh = "tumbo_mouth_cheer", kFrown = "tumbo_mouth_sad",
                           kMouthShut = "tumbo_mouth_closed", kMouthOh = "tumbo_mouth_oh";
constexpr std::string_view kTrunkCurl = "tumbo_trunk_curl", kTrunkUp = "tumbo_trunk_up",
                           kTrunkDroop = "tumbo_trunk_droop", kTrunkReach = "tumbo_trunk_reach";
constexpr std::string_view kArm = "tumbo_arm", kArmBent = "tumbo_arm_bent", kArmPoint = "tumbo_arm_point";

// Breathing and a swinging tail lie under everything he does. The ears lift together by `ears` degrees.
Choreography Alive(float seconds, Swing ears) {
    Choreography act(TumboRig(), seconds);
    act.Stretch("Torso", {0, 0.014F}).Turn("Tail", {22, 12, 2}).Turn("RightEar", ears);
    // Negating middle and reach mirrors the swing: with {20, 10} the right ear goes from 10 to 30
    // degrees and the left from -10 to -30. The phase stays, so both are at their highest at once.
    return act.Turn("LeftEar", {-ears.middle, -ears.reach, ears.cycles, ears.phase});
}

Choreography HandOnTummy(float seconds, Swing ears) {
    return Alive(seconds, ears).Wear("LeftArm", kArmBent).Turn("LeftArm", {-4, 2});
}

Choreography ArmsOut(float seconds, Swing ears, Swing arms) {
    return Alive(seconds, ears)
        .Turn("RightArm", arms)
        .Turn("LeftArm", {-arms.middle, -arms.reach, arms.cycles, arms.phase});
}

// Cup and steam show nothing at rest, so they have to be put on here. The cup hangs from the
// torso, not from the arm: the caller must turn the right arm to 82 degrees to meet it. The steam
// hangs from the cup, and drifts in a small oval because its y is a quarter of a cycle ahead of
// its x.
Choreography HoldingTea(float seconds) {
    return HandOnTummy(seconds, {0, 4, 2})
        .Wear("Cup", "teacup")
        .Wear("Steam", "steam")
        .Shift("Steam", {0, 2, 2}, {2, 4, 2, 0.25F});
}

Clip Idle() {
    return HandOnTummy(3.6F, {0, 4, 2})
        .Turn("RightArm", {34, 3})
        .Turn("Head", {2, 2.5F})
        .Turn("Trunk", {0, 3, 2})
        .Blink(kEyesOpen, kEyesShut);
}

Clip Tea() {
    return HoldingTea(3.6F).Turn("RightArm", 82).Turn("Head", {4, 2}).Blink(kEyesOpen, kEyesShut);
}

// Arm and cup share the key times 0.2, 0.8, 2 and 2.6; change one track alone and the cup leaves
// the hand. The trunk changes its picture at 0.6, before the cup arrives, and back at 2.2, once it
// is on its way down. What moves ends at the value it began with, for the loop.
Clip Sip() {
    return HoldingTea(3)
        .TurnThrough("RightArm", {{0.2F, 82}, {0.8F, 104}, {2, 104}, {2.6F, 82}})
        .ShiftThrough("Cup", {{0.2F, {0, 0}}, {0.8F, {-8, 28}}, {2, {-8, 28}}, {2.6F, {0, 0}}})
        .TurnThrough("Head", {{0.2F, 4}, {0.8F, -5}, {1.4F, -3}, {2, -5}, {2.6F, 4}})
        .Wear("Trunk", {{0, kTrunkCurl}, {0.6F, kTrunkReach}, {2.2F, kTrunkCurl}})
        .TurnThrough("Trunk", {{0.5F, 0}, {0.8F, -6}, {2, -6}, {2.3F, 0}})
        .Wear("Eyes", {{0, kEyesSide}, {0.8F, kEyesShut}, {2.1F, kEyesHappy}})
        .Wear("Mouth", {{0, kSmile}, {0.6F, kMouthShut}, {2.2F, kSmile}});
}

// Six shapes over 19 changes make three rounds and one more smile, the shape with which the loop
// begins again.
Clip Talk() {
    return HandOnTummy(2.4F, {3, 5, 3})
        .Turn("RightArm", {72, 16, 2})
        .Turn("Head", {1, 3.5F, 2, 0.2F})
        .Turn("Trunk", {5, 5, 4})
        .Chatter({kSmile, kMouthShut, kLaugh, kSmile, kMouthOh, kMouthShut})
        .Blink(kEyesOpen, kEyesShut);
}

Clip Point() {
    return HandOnTummy(2.4F, {8, 4, 2})
        .Wear("RightArm", kArmPoint)
        .Turn("RightArm", 96)
        .Shift("RightArm", {0, 6, 3}, 4)
        .Turn("RightLeg", 18)
        .Shift("RightLeg", 8, 4)
        .Turn("Head", {6, 1.5F})
        .Wear("Trunk", kTrunkReach)
        .Blink(kEyesSide, kEyesShut);
}

Clip Wave() {
    return HandOnTummy(1.6F, {16, 5, 2})
        .Turn("RightArm", {116, 18, 3})
        .Shift("RightArm", 16, 0)
        .Turn("Head", {7, 3})
        .Wear("Mouth", kLaugh)
        .Blink(kEyesOpen, kEyesShut);
}

Clip Cheer() {
    return ArmsOut(1.2F, {20, 10, 2, -0.35F}, {108, 14, 2, -0.25F})
        .Hop(46, 2)
        .Turn("LeftLeg", {-14, -14, 2, -0.25F})
        .Turn("RightLeg", {22, 22, 2, -0.25F})
        .Shift("Hat", 0, {20, 20, 2, -0.35F})
        .Turn("Head", {2, 4})
        .Wear("Eyes", kEyesHappy)
        .Wear("Mouth", kLaugh)
        .Wear("Trunk", kTrunkUp);
}

// The tear has faded out by 2.4 seconds and starts the clip unseen, which hides its leap from -40
// back up to 8.
Clip Sad() {
    return ArmsOut(3, {-66, 3}, {18, 2})
        .Shift("Torso", 0, -6)
        .Shift("Head", 0, {-12, 3})
        .Turn("Head", {-6, 2})
        .Turn("Hat", -24)
        .Shift("Hat", 34, -2)
        .Turn("BowTie", 10)
        .Shift("BowTie", -6, -14)
        .Wear("Eyes", kEyesSad)
        .Wear("Mouth", kFrown)
        .Wear("Trunk", kTrunkDroop)
        .Wear("Tear", "tear")
        .ShiftThrough("Tear", {{0.6F, {0, 8}}, {2.4F, {-6, -40}, Ease::In}})
        .Fade("Tear", {{0, 0}, {0.5F, 1}, {2, 1}, {2.4F, 0}});
}

// Two steps. The faster he goes, the further he leans and the wider he swings.
Choreography Stride(float seconds, float swing, float lean, float hop) {
    // One cycle of the legs takes two hops, one for each step. Opposite swings part the legs, and
    // each arm goes with the leg of the other side. The y of the legs is a quarter of a cycle
    // ahead of their turn: a leg is at its highest, 5 + 6 = 11, as it swings forward through the
    // middle, and at its lowest, -1, on the way back. The figure turns by minus `lean` because
    // clockwise is to the right, where he is going.
    return Alive(seconds, {lean, swing / 3, 2, 0.1F})
        .Hop(hop, 2)
        .Turn("Figure", -lean)
        .Turn("LeftLeg", {0, swing})
        .Turn("RightLeg", {0, -swing})
        .Shift("LeftLeg", {8, 10}, {5, 6, 1, 0.25F})
        .Shift("RightLeg", {-8, -10}, {5, -6, 1, 0.25F})
        .Turn("RightArm", {45, swing})
        .Wear("LeftArm", kArmBent)
        .Turn("LeftArm", {-10, -swing})
        .Turn("Head", {2, 3})
        .Shift("Hat", 0, {hop / 3, hop / 3, 2, -0.4F})
        .Wear("Eyes", kEyesSide);
}

Clip Walk() {
    return Stride(0.8F, 22, 2, 7);
}

Clip Run() {
    return Stride(0.44F, 42, 10, 18).Wear("Trunk", kTrunkReach).Wear("Mouth", kLaugh);
}

// Head, arms and cup come down with the torso. The tail hangs from the figure, so it is lowered by
// itself. The legs give way to the soles, which are bones of their own and show nothing in other
// acts.
Clip Seated() {
    return HoldingTea(3.6F)
        .Shift("Torso", 0, -26)
        .Shift("Tail", 0, -22)
        .Wear("LeftLeg", "")
        .Wear("RightLeg", "")
        .Wear("LeftSole", "tumbo_leg_seated")
        .Wear("RightSole", "tumbo_leg_seated")
        .Turn("LeftSole", {18, 7, 3})
        .Turn("RightSole", {-18, 7, 3})
        .Turn("RightArm", 82)
        .Turn("Head", {3, 3})
        .Blink(kEyesOpen, kEyesShut);
}

// Two hops go to each sway. The arms have the same reach, not mirrored ones, so one rises as the
// other sinks. The head turns against the figure, 0.1 seconds late, and stays nearly upright.
Clip Dance() {
    return Alive(2, {10, 12, 4})
        .Hop(14, 4)
        .Turn("Figure", {0, 7, 2})
        .Turn("LeftArm", {-80, 38, 2})
        .Turn("RightArm", {80, 38, 2})
        .Turn("LeftLeg", {-10, 16, 2})
        .Turn("RightLeg", {10, 16, 2})
        .Turn("Head", {0, -7, 2, -0.1F})
        .Turn("Trunk", {4, 8, 4})
        .Wear("Eyes", kEyesHappy)
        .Wear("Mouth", kLaugh);
}

// With one cycle and a phase of -0.25, the body goes out and back once: the arm from 40 degrees to
// 100 at 1.2 seconds. The trunk is stretched from 0.4 to 2, around that moment.
Clip Reach() {
    return HandOnTummy(2.4F, {8, 5, 2})
        .Turn("Torso", {-6, -6, 1, -0.25F})
        .Turn("RightArm", {70, 30, 1, -0.25F})
        .Turn("LeftLeg", {-12, -12, 1, -0.25F})
        .Wear("Trunk", {{0, kTrunkCurl}, {0.4F, kTrunkReach}, {2, kTrunkCurl}})
        .Turn("Trunk", {-4, 6, 4})
        .Wear("Mouth", {{0, kSmile}, {0.5F, kMouthOh}, {1.9F, kSmile}})
        .Wear("Eyes", kEyesSide);
}

// The eyes hang from the head, so their shift adds to its nod and makes the face seem to tip. The
// hat comes 0.15 of a cycle late.
Clip Yes() {
    return HandOnTummy(1.4F, {12, 10, 3})
        .Turn("RightArm", {96, 16, 3})
        .Shift("Head", 0, {-5, 7, 3})
        .Shift("Eyes", 0, {-2, 4, 3})
        .Shift("Hat", 0, {2, 5, 3, -0.15F})
        .Wear("Eyes", kEyesHappy)
        .Wear("Mouth", kLaugh);
}

Clip No() {
    return ArmsOut(1.4F, {-22, 8, 3}, {42, 6, 3})
        .Turn("Head", {0, 6, 3})
        .Shift("Eyes", {0, -8, 3}, 0)
        .Turn("Trunk", {0, -10, 3, -0.1F})
        .Wear("Eyes", kEyesShut)
        .Wear("Mouth", kFrown)
        .Wear("Trunk", kTrunkDroop);
}

// With y a quarter of a cycle ahead of x, the arm circles three times, once every 0.6 seconds.
Clip Yummy() {
    return HandOnTummy(1.8F, {4, 9, 3})
        .Shift("LeftArm", {10, 8, 3}, {-4, 7, 3, 0.25F})
        .Turn("RightArm", 40)
        .Turn("Head", {0, 6})
        .Wear("Eyes", kEyesHappy)
        .Chatter({kMouthShut, kMouthShut, kSmile});
}

// He jumps by keys of his own, since a single `Hop` would last the whole 1.5 seconds. He lands at
// 0.36, while the hat is up until 0.3 and bounces to rest at 0.9.
Clip Surprised() {
    return ArmsOut(1.5F, {26, 3, 6}, {92, 5, 3})
        .ShiftThrough("Figure", {{0, {0, 0}}, {0.16F, {0, 30}, Ease::Out}, {0.36F, {0, 0}, Ease::In}})
        .ShiftThrough("Hat", {{0, {0, 0}}, {0.3F, {0, 70}, Ease::Out}, {0.9F, {0, 0}, Ease::OutBounce}})
        .Wear("Mouth", kMouthOh)
        .Wear("Trunk", kTrunkUp);
}

Clip Think() {
    return Alive(2.6F, {-6, 3})
        .Wear("LeftArm", kArmBent)
        .Turn("LeftArm", {34, 4, 4})
        .Turn("RightArm", 28)
        .Turn("Head", {9, 2})
        .Turn("Trunk", {8, 5, 4})
        .Wear("Mouth", kMouthShut)
        .Blink(kEyesSide, kEyesShut);
}

// The happy eyes stand in for shut ones, so the blink is a brief smile of the eyes from 1.28 to
// 1.4 seconds.
Clip TaDa() {
    return ArmsOut(1.6F, {22, 5, 2}, {104, 6, 4})
        .Turn("Torso", {4, 2})
        .Turn("RightLeg", 34)
        .Shift("RightLeg", 12, 8)
        .Turn("Head", {5, 2})
        .Wear("Mouth", kLaugh)
        .Wear("Trunk", kTrunkUp)
        .Blink(kEyesOpen, kEyesHappy);
}

// The hat does not hang from the arm. It is held off the head from 0.6 to 1.2 seconds, around 0.9,
// when the arm is at its highest with 50 + 22 = 72 degrees.
Clip TipHat() {
    return HandOnTummy(1.8F, {4, 5})
        .Turn("RightArm", {50, 22, 1, -0.25F})
        .Turn("Head", {-3, -5, 1, -0.25F})
        .Shift("Head", 0, {-6, -6, 1, -0.25F})
        .ShiftThrough("Hat", {{0.1F, {0, 0}}, {0.6F, {70, 36}}, {1.2F, {70, 36}}, {1.7F, {0, 0}}})
        .TurnThrough("Hat", {{0.1F, 0}, {0.6F, -44}, {1.2F, -44}, {1.7F, 0}})
        .Wear("Trunk", kTrunkUp)
        .Wear("Eyes", kEyesHappy);
}

Clip ClipOf(Act act) {
    static const std::map<Act, Clip (*)()> kActs{
        {Act::Talk, Talk},   {Act::Point, Point}, {Act::Wave, Wave},     {Act::Cheer, Cheer},
        {Act::Walk, Walk},   {Act::Tea, Tea},     {Act::Sip, Sip},       {Act::Sad, Sad},
        {Act::Run, Run},     {Act::Dance, Dance}, {Act::Seated, Seated}, {Act::Reach, Reach},
        {Act::Yes, Yes},     {Act::No, No},       {Act::Yummy, Yummy},   {Act::Surprised, Surprised},
        {Act::Think, Think}, {Act::TaDa, TaDa},   {Act::TipHat, TipHat},
    };
    const auto found = kActs.find(act);
    // `Act::Idle` and `Act::Salute` are not in the map, and both idle.
    return found == kActs.end() ? Idle() : found->second();
}

} // namespace

// The order decides what covers what: the right arm comes before the body, and the left arm after
// it. Figure, Torso and Head have no pictures and only carry others; the face is a bone of its own
// so that the ears can lie behind it and still turn with the head. A list that starts with ""
// keeps its bone bare until a clip puts something on it.
const Rig& TumboRig() {
    static const Rig kRig{
        {
            {"Shadow", "", {0, 0}, {"shadow"}},
            {"Figure", ""},
            {"Tail", "Figure", {-82, 54}, {"tumbo_tail"}, 1, true},
            {"LeftLeg", "Figure", {-37, 55}, {"tumbo_leg"}},
            {"RightLeg", "Figure", {37, 55}, {"tumbo_leg"}},
            {"Torso", "Figure", {0, 44}},
            {"RightArm", "Torso", {74, 78}, {kArm, kArmPoint}},
            {"Body", "Torso", {0, 0}, {"tumbo_body"}},
            {"LeftArm", "Torso", {-70, 88}, {kArm, kArmBent}},
            {"Head", "Torso", {0, 122}},
            {"LeftEar", "Head", {-72, 96}, {"tumbo_ear"}, 1, true},
            {"RightEar", "Head", {72, 96}, {"tumbo_ear"}},
            {"Face", "Head", {0, 0}, {"tumbo_head"}},
            {"Mouth", "Head", {-10, 28}, {kSmile, kLaugh, kFrown, kMouthShut, kMouthOh}},
            {"Trunk", "Head", {0, 82}, {kTrunkCurl, kTrunkUp, kTrunkDroop, kTrunkReach}},
            {"Eyes", "Head", {0, 94}, {kEyesOpen, kEyesSide, kEyesHappy, kEyesShut, kEyesSad}},
            {"Hat", "Head", {-14, 166}, {"tumbo_hat"}, 1, false, 10},
            {"Tear", "Head", {-62, 56}, {"", "tear"}},
            {"BowTie", "Torso", {0, 102}, {"tumbo_bow_tie"}, 1, false, 4},
            {"Cup", "Torso", {144, 92}, {"", "teacup"}, 1.08F},
            {"Steam", "Cup", {2, 57}, {"", "steam"}},
            {"LeftSole", "Figure", {-62, 42}, {"", "tumbo_leg_seated"}},
            {"RightSole", "Figure", {62, 42}, {"", "tumbo_leg_seated"}},
        },
        {410, 404},
        ClipOf,
    };
    return kRig;
}

} // namespace Tumbo::Theme
