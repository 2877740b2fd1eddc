#pragma once

#include "engine/animation/Clip.h"
#include "theme/cast/Act.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tumbo::Theme {

/// A joint of a cut-out figure. It shows one of its pictures at a time; the first is the one at rest, and "" is none.
struct Bone {
    std::string_view name;
    std::string_view parent; // listed earlier; empty for none
    Vec2 position{0, 0};
    std::vector<std::string_view> pictures{}; // under art/cast/
    float scale = 1;
    bool mirrored = false;
    float degrees = 0;
};

/// A cut-out figure as constant data: its bones from back to front, and the clip for each thing that it can do.
struct Rig {
    /// Adds and returns a child that holds an object for each bone, with one below that for each of its pictures.
    Object& Build(Object& character) const;
    const Bone& Find(std::string_view bone) const;
    std::string PathOf(std::string_view bone) const;

    std::vector<Bone> bones;
    Vec2 size; // from ear to ear, and from the soles to the top of the hat
    Clip (*clipOf)(Act);
};

const Rig& TumboRig();
const Rig& GuardRig();

/// A value that swings about `middle`, a whole number of times in a clip, so that the clip loops without a jump. A
/// plain number converts to one that holds still.
struct Swing {
    Swing(float middle, float reach = 0, int cycles = 1, float phase = 0)
        : middle(middle), reach(reach), cycles(cycles), phase(phase) {}

    float At(float progress) const;

    float middle, reach;
    int cycles;
    float phase; // in cycles
};

/// Writes one clip for a rig, in terms of its bones. Angles are counter-clockwise from the bone at rest.
class Choreography {
public:
    struct Change {
        float time;
        std::string_view picture;
    };

    Choreography(const Rig& rig, float seconds) : rig(rig), seconds(seconds), clip(seconds) {}

    Choreography& Turn(std::string_view bone, Swing degrees);
    Choreography& TurnThrough(std::string_view bone, const Keys<float>& degrees);
    Choreography& Shift(std::string_view bone, Swing x, Swing y);
    Choreography& ShiftThrough(std::string_view bone, const Keys<Vec2>& offsets);
    /// Taller and thinner by this share; negative squashes.
    Choreography& Stretch(std::string_view bone, Swing share);
    Choreography& Fade(std::string_view bone, const Keys<float>& alphas);
    /// Jumps off the ground and lands, `count` times.
    Choreography& Hop(float height, int count);

    Choreography& Wear(std::string_view bone, std::string_view picture) { return Wear(bone, {Change{0, picture}}); }
    Choreography& Wear(std::string_view bone, const std::vector<Change>& changes);
    /// Keeps the eyes `open` but for one blink late in the clip.
    Choreography& Blink(std::string_view open, std::string_view shut);
    /// Runs the mouth through its shapes at the pace of speech.
    Choreography& Chatter(const std::vector<std::string_view>& shapes);

    operator Clip() const { return clip; }

private:
    const Rig& rig;
    float seconds;
    Clip clip;
};

} // namespace Tumbo::Theme
