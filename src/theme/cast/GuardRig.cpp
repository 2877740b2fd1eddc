/*
 * Describes the Guard as a table of bones, with a function for each clip he can do. The clips
 * start from `Alive`, or from `AtEase`, which builds on it, and add turns, shifts and pictures by
 * bone name. `ClipOf` picks the function for an act, and the rig carries a pointer to it. Names in
 * the clips must match the table: an unknown bone throws, while an unknown picture leaves the bone
 * showing none.
 */
#include "theme/cast/Rig.h"

#include <map>

namespace Tumbo::Theme {
namespace {

constexpr std::string_view kEyesOpen = "guard_eyes_open", kWink = "guard_eyes_wink", kEyesShut = "guard_eyes_blink",
                           kEyesHappy = "guard_eyes_happy";
constexpr std::string_view kSmile = "guard_mouth_smile", kMouthWide = "guard_mouth_talk";
constexpr std::string_view kArm = "guard_arm", kArmWave = "guard_arm_wave", kArmSalute = "guard_arm_salute",
                           kArmOnHip = "guard_arm_hip";

// The tall hat follows the head a little late.
Choreography Alive(float seconds, Swing head) {
    Choreography act(GuardRig(), seconds);
    act.Stretch("Torso", {0, 0.01F}).Turn("Head", head);
    // The hat hangs from the head and turns with it anyway; this adds half the head's reach on
    // top, 0.15 of a cycle later. In `Idle`, one cycle of 3.8 seconds, that is 0.57 seconds.
    return act.Turn("Hat", {0, head.reach / 2, head.cycles, head.phase - 0.15F});
}

Choreography AtEase(float seconds, Swing head) {
    return Alive(seconds, head).Wear("LeftArm", kArmOnHip).Turn("RightLeg", 12).Shift("RightLeg", 8, 4);
}

Clip Idle() {
    return Alive(3.8F, {0, 1.5F})
        .Turn("LeftArm", {-8, 1.5F})
        .Turn("RightArm", {8, 1.5F})
        .Turn("Moustache", {0, 1.5F, 3})
        .Blink(kEyesOpen, kEyesShut);
}

Clip Talk() {
    return AtEase(2.4F, {3, 3, 2})
        .Wear("RightArm", kArmWave)
        .Turn("RightArm", {-14, 10, 2, 0.2F})
        .Shift("Moustache", 0, {1.5F, 2, 9})
        .Chatter({kMouthWide, kSmile, kMouthWide, kMouthWide, kSmile})
        .Blink(kEyesOpen, kEyesShut);
}

Clip Point() {
    return AtEase(2.4F, {4, 1.5F}).Turn("RightArm", {86, 4, 3}).Blink(kEyesOpen, kEyesShut);
}

Clip Wave() {
    return AtEase(1.5F, {6, 2})
        .Wear("RightArm", kArmWave)
        .Turn("RightArm", {6, 13, 3})
        .Wear("Eyes", kWink)
        .Wear("Mouth", kMouthWide);
}

// A phase of -0.25 starts each limb at one end of its swing, which keeps it in time with the hops:
// the right arm is at 12 - 14 = -2 degrees on the ground and at 26 at the top.
Clip Cheer() {
    return Alive(1.2F, {0, 4})
        .Hop(34, 2)
        .Wear("LeftArm", kArmWave)
        .Wear("RightArm", kArmWave)
        .Turn("LeftArm", {-12, -14, 2, -0.25F})
        .Turn("RightArm", {12, 14, 2, -0.25F})
        .Turn("LeftLeg", {-8, -8, 2, -0.25F})
        .Turn("RightLeg", {8, 8, 2, -0.25F})
        .Wear("Eyes", kEyesHappy)
        .Wear("Mouth", kMouthWide);
}

// Opposite reaches lift the legs in turn, each from 0 to 26 and at its highest at the top of one
// of the two hops.
Clip March() {
    return Alive(0.9F, {0, 2})
        .Hop(6, 2)
        .Shift("LeftLeg", 0, {13, 13})
        .Shift("RightLeg", 0, {13, -13})
        .Turn("LeftArm", {-16, 14})
        .Turn("RightArm", {16, 14});
}

Clip Salute() {
    return Alive(3, {0, 1})
        .Wear("LeftArm", kArmSalute)
        .Turn("LeftArm", {0, 1.5F})
        .Turn("RightArm", 8)
        .Blink(kEyesOpen, kEyesShut);
}

Clip ClipOf(Act act) {
    static const std::map<Act, Clip (*)()> kActs{
        {Act::Talk, Talk},   {Act::Point, Point}, {Act::Wave, Wave},
        {Act::Cheer, Cheer}, {Act::Walk, March},  {Act::Salute, Salute},
    };
    // `Act::Idle` has no entry either, and gets its clip by the same way out as the acts he does
    // not know.
    const auto found = kActs.find(act);
    return found == kActs.end() ? Idle() : found->second();
}

} // namespace

// Lives until the program ends, as characters and choreographies keep references to it. The table
// only takes the address of `ClipOf`; calling it in there would come back here, through `Alive`,
// before `kRig` is ready.
const Rig& GuardRig() {
    static const Rig kRig{
        {
            {"Shadow", "", {0, 0}, {"shadow"}, 0.9F},
            {"Figure", ""},
            {"LeftLeg", "Figure", {-25, 90}, {"guard_leg"}, 1, true},
            {"RightLeg", "Figure", {25, 90}, {"guard_leg"}},
            {"Torso", "Figure", {0, 82}, {"guard_body"}},
            {"RightArm", "Torso", {66, 126}, {kArm, kArmWave}},
            {"Head", "Torso", {0, 148}, {"guard_head"}},
            {"Mouth", "Head", {0, 19}, {kSmile, kMouthWide}},
            {"Hat", "Head", {0, 110}, {"guard_hat"}},
            {"Eyes", "Head", {0, 82}, {kEyesOpen, kWink, kEyesShut, kEyesHappy}},
            {"Moustache", "Head", {0, 46}, {"guard_moustache"}, 0.94F},
            {"LeftArm", "Torso", {-66, 126}, {kArm, kArmWave, kArmSalute, kArmOnHip}, 1, true},
        },
        {220, 536},
        ClipOf,
    };
    return kRig;
}

} // namespace Tumbo::Theme
