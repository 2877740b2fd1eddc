/*
 * Turns a rig's bones into objects, and movements of named bones into the tracks of a clip. Both
 * sides meet in `PathOf`: `Build` names the objects after bones and pictures, and the tracks find
 * them by those names. A swing gives a value for a progress from 0 to 1, which `Sample` turns into
 * keys over the clip's seconds.
 */
#include "theme/cast/Rig.h"

#include "engine/graphics/SpriteRenderer.h"
#include <algorithm>
#include <stdexcept>

namespace Tumbo::Theme {
namespace {

constexpr const char* kRigObject = "Rig";
constexpr int kKeysPerCycle = 16;
constexpr float kBlinkSeconds = 0.12F, kSyllableSeconds = 0.13F;

template <class T, class ValueAt>
Keys<T> Sample(float seconds, int cycles, ValueAt valueAt) {
    Keys<T> keys;
    const int steps = cycles * kKeysPerCycle;
    for (int step = 0; step <= steps; ++step) {
        const float progress = float(step) / float(steps);
        keys.push_back({seconds * progress, valueAt(progress), Ease::Linear});
    }
    return keys;
}

} // namespace

Object& Rig::Build(Object& character) const {
    Object& root = character.AddChild(kRigObject);
    for (const Bone& bone : bones) {
        // The parent is looked up among the objects made so far, so the table must list it before
        // its children.
        Object& joint = character.Find(PathOf(bone.parent))->AddChild(std::string(bone.name));
        joint.At(bone.position).Rotated(bone.degrees).Scaled(bone.scale);
        for (const std::string_view picture : bone.pictures) {
            if (picture.empty())
                continue;
            // Only the picture is flipped. Flipping the joint would also mirror the bones that
            // hang from it.
            Object& part = joint.AddChild(std::string(picture)).Scaled({bone.mirrored ? -1 : 1, 1});
            part.SetActive(picture == bone.pictures.front()).Add<SpriteRenderer>("cast/" + part.name);
        }
    }
    return root;
}

const Bone& Rig::Find(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    if (found == bones.end())
        throw std::invalid_argument("The rig has no bone " + std::string(bone));
    return *found;
}

// Climbs from parent to parent: the Guard's head is at `Rig/Figure/Torso/Head`. A name that is not
// in the table throws in `Find`.
std::string Rig::PathOf(std::string_view bone) const {
    return bone.empty() ? kRigObject : PathOf(Find(bone).parent) + '/' + std::string(bone);
}

float Swing::At(float progress) const {
    return middle + reach * std::sin((progress * float(cycles) + phase) * 2 * kPi);
}

Choreography& Choreography::Turn(std::string_view bone, Swing degrees) {
    return TurnThrough(bone, Sample<float>(seconds, degrees.cycles, [&](float t) { return degrees.At(t); }));
}

Choreography& Choreography::TurnThrough(std::string_view bone, const Keys<float>& degrees) {
    clip.Rotate(rig.PathOf(bone), degrees);
    return *this;
}

Choreography& Choreography::Shift(std::string_view bone, Swing x, Swing y) {
    return ShiftThrough(
        bone, Sample<Vec2>(seconds, std::max(x.cycles, y.cycles), [&](float t) { return Vec2(x.At(t), y.At(t)); }));
}

Choreography& Choreography::ShiftThrough(std::string_view bone, const Keys<Vec2>& offsets) {
    clip.Move(rig.PathOf(bone), offsets);
    return *this;
}

Choreography& Choreography::Stretch(std::string_view bone, Swing share) {
    clip.Squash(rig.PathOf(bone), Sample<Vec2>(seconds, share.cycles,
                                               [&](float t) { return Vec2(1 - share.At(t) / 2, 1 + share.At(t)); }));
    return *this;
}

Choreography& Choreography::Fade(std::string_view bone, const Keys<float>& alphas) {
    clip.Fade(rig.PathOf(bone), alphas);
    return *this;
}

// Each jump is half a sine wave. For `Hop(34, 2)` the shadow shrinks to 1 - 34 / 160 = 0.79 at the
// top, where the figure is 3.4 percent taller; on the ground it is squashed by as much. The rig
// needs bones called Figure and Shadow.
Choreography& Choreography::Hop(float height, int count) {
    const auto lift = [=](float t) { return height * std::abs(std::sin(t * float(count) * kPi)); };
    clip.MoveY(rig.PathOf("Figure"), Sample<float>(seconds, count, lift));
    clip.Scale(rig.PathOf("Shadow"), Sample<float>(seconds, count, [&](float t) { return 1 - lift(t) / 160; }));
    return Stretch("Figure", {0, height / 1000, count, -0.25F});
}

Choreography& Choreography::Wear(std::string_view bone, const std::vector<Change>& changes) {
    // Each picture gets a key at every change, so that showing one hides the rest. A name that
    // matches none, such as "", hides them all.
    for (const std::string_view picture : rig.Find(bone).pictures) {
        Keys<bool> shown;
        for (const Change& change : changes)
            shown.push_back({change.time, change.picture == picture});
        if (!picture.empty())
            clip.Show(rig.PathOf(bone) + '/' + std::string(picture), shown);
    }
    return *this;
}

Choreography& Choreography::Blink(std::string_view open, std::string_view shut) {
    // In a clip of 2.4 seconds the eyes are shut from 1.92 to 2.04. They open again before the end
    // only if the clip is longer than 0.6 seconds.
    const float time = seconds * 0.8F;
    return Wear("Eyes", {{0, open}, {time, shut}, {time + kBlinkSeconds, open}});
}

Choreography& Choreography::Chatter(const std::vector<std::string_view>& shapes) {
    std::vector<Change> changes;
    // The shapes start over when they run out, so there must be at least one. A clip of 2.4
    // seconds has 19 changes, the last at 2.34.
    for (std::size_t i = 0; float(i) * kSyllableSeconds < seconds; ++i)
        changes.push_back({float(i) * kSyllableSeconds, shapes[i % shapes.size()]});
    return Wear("Mouth", changes);
}

} // namespace Tumbo::Theme
