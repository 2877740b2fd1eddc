#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Tumbo {

// A value at a time in seconds, and the pacing of the way to it from the key before.
template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::InOut;
};
template <class T>
using Keys = std::vector<Keyframe<T>>;

// What a track moves: an object, or a path such as "Body/Head" below the animator's own object ("" is that object).
struct ClipTarget {
    ClipTarget(const char* path) : path(path) {}
    ClipTarget(std::string path) : path(std::move(path)) {}
    ClipTarget(Ref<Object> object) : object(object), byPath(false) {}
    ClipTarget(Object& object) : ClipTarget(Ref<Object>(object)) {}

    std::string path;
    Ref<Object> object;
    bool byPath = true;
};

// A table of keyframes, as a plain value that an Animator's state takes:
//
//     Clip().Scale("Window", {{0, 0.6F}, {0.3F, 1, Ease::OutBack}})
//           .Fade("", {{0, 0}, {0.15F, 1}})
//           .RaiseAtEnd("AnimationComplete")
//
// Moves and turns are added to, and scales multiply, the placement that the object has at rest, so one clip suits any
// layout. Keys go in order of time; before the first and after the last their values hold.
class Clip {
public:
    // It lasts until its last key or event, or `seconds` if that is longer.
    explicit Clip(float seconds = 0) : length(seconds) {}

    Clip& Loop();

    Clip& Move(ClipTarget target, const Keys<Vec2>& offsets);
    Clip& MoveX(ClipTarget target, const Keys<float>& offsets);
    Clip& MoveY(ClipTarget target, const Keys<float>& offsets);
    Clip& Rotate(ClipTarget target, const Keys<float>& degrees);
    Clip& Scale(ClipTarget target, const Keys<float>& factors);
    Clip& Squash(ClipTarget target, const Keys<Vec2>& factors);
    // This one fades the object and everything below it, through its Tint component.
    Clip& Fade(ClipTarget target, const Keys<float>& alphas);
    // Activates and deactivates an object below the animator's.
    Clip& Show(ClipTarget target, const Keys<bool>& shown);
    // Any other property.
    Clip& Drive(const Keys<float>& values, std::function<void(float)> apply);

    // Raises a named event on the animator (Animator::On), or makes a call, as playback passes a time.
    Clip& Raise(float time, std::string event);
    Clip& RaiseAtEnd(std::string event);
    Clip& Call(float time, std::function<void()> call);
    Clip& CallAtEnd(std::function<void()> call);

    float Length() const { return length; }
    bool Loops() const { return loops; }

private:
    friend class Animator;
    friend class Pose;

    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active, Custom };

    struct Track {
        float At(float time) const;

        ClipTarget target;
        Property property;
        Keys<float> keys;
        std::function<void(float)> apply;
    };
    struct Cue {
        float time; // beyond the clip's length for a cue at its end
        std::string event;
        std::function<void()> call;
    };

    Clip& Add(ClipTarget target, Property property, Keys<float> keys);
    Clip& Add(Cue cue);

    std::vector<Track> tracks;
    std::vector<Cue> cues;
    float length;
    bool loops = false;
};

} // namespace Tumbo
