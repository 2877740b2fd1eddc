/*
 * Builds a clip as a table of tracks and cues, and reads a track's value at a time. The builders
 * that animate or cue something end in one of the two Add overloads, which keep their entries in
 * order of time and stretch the clip's length to hold them. Track::At relies on that order, and on
 * Add never storing a track without keys.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tumbo {
namespace {

// Infinity sorts behind any finite time, so end cues stay last however much the clip grows after
// they are added.
constexpr float kAtEnd = std::numeric_limits<float>::infinity();

// One number out of each key's value.
template <class T, class Pick>
Keys<float> Picked(const Keys<T>& keys, Pick pick) {
    Keys<float> picked;
    picked.reserve(keys.size());
    for (const Keyframe<T>& key : keys)
        picked.push_back({key.time, pick(key.value), key.ease});
    return picked;
}

float XOf(Vec2 value) {
    return value.x;
}
float YOf(Vec2 value) {
    return value.y;
}

} // namespace

Clip& Clip::Loop() {
    loops = true;
    return *this;
}

Clip& Clip::Move(ClipTarget target, const Keys<Vec2>& offsets) {
    return MoveX(target, Picked(offsets, XOf)).MoveY(target, Picked(offsets, YOf));
}

Clip& Clip::MoveX(ClipTarget target, const Keys<float>& offsets) {
    return Add(std::move(target), Property::X, offsets);
}

Clip& Clip::MoveY(ClipTarget target, const Keys<float>& offsets) {
    return Add(std::move(target), Property::Y, offsets);
}

Clip& Clip::Rotate(ClipTarget target, const Keys<float>& degrees) {
    return Add(std::move(target), Property::Rotation, degrees);
}

Clip& Clip::Scale(ClipTarget target, const Keys<float>& factors) {
    return Add(target, Property::ScaleX, factors).Add(target, Property::ScaleY, factors);
}

Clip& Clip::Squash(ClipTarget target, const Keys<Vec2>& factors) {
    return Add(target, Property::ScaleX, Picked(factors, XOf)).Add(target, Property::ScaleY, Picked(factors, YOf));
}

Clip& Clip::Fade(ClipTarget target, const Keys<float>& alphas) {
    return Add(std::move(target), Property::Alpha, alphas);
}

Clip& Clip::Show(ClipTarget target, const Keys<bool>& shown) {
    Keys<float> keys = Picked(shown, [](bool value) { return value ? 1.0F : 0.0F; });
    // Replaces whatever ease the caller gave, so that the value stays 0 or 1 and changes at the
    // key's own time.
    for (Keyframe<float>& key : keys)
        key.ease = Ease::Step;
    return Add(std::move(target), Property::Active, std::move(keys));
}

Clip& Clip::Drive(const Keys<float>& values, std::function<void(float)> apply) {
    // Add makes no track from an empty table, and back() would then be another track, or none.
    if (!values.empty())
        Add("", Property::Custom, values).tracks.back().apply = std::move(apply);
    return *this;
}

Clip& Clip::Raise(float time, std::string event) {
    return Add({time, std::move(event), {}});
}

Clip& Clip::RaiseAtEnd(std::string event) {
    return Raise(kAtEnd, std::move(event));
}

Clip& Clip::Call(float time, std::function<void()> call) {
    return Add({time, {}, std::move(call)});
}

Clip& Clip::CallAtEnd(std::function<void()> call) {
    return Call(kAtEnd, std::move(call));
}

Clip& Clip::Add(ClipTarget target, Property property, Keys<float> keys) {
    if (keys.empty())
        return *this;
    // Stable, so keys that share a time keep the caller's order and make a cut there.
    std::ranges::stable_sort(keys, {}, &Keyframe<float>::time);
    length = std::max(length, keys.back().time);
    tracks.push_back({std::move(target), property, std::move(keys), {}});
    return *this;
}

Clip& Clip::Add(Cue cue) {
    // An end cue must not count, or the length would become infinite.
    if (cue.time != kAtEnd)
        length = std::max(length, cue.time);
    const auto place = std::ranges::upper_bound(cues, cue.time, {}, &Cue::time);
    cues.insert(place, std::move(cue));
    return *this;
}

float Clip::Track::At(float time) const {
    // `next` is strictly later than `time` and the key before it is not, so the division below is
    // never by zero. Linear keys of 10 at 0 s and 20 at 1 s give 12.5 at 0.25 s.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<float>::time);
    if (next == keys.begin())
        return next->value;
    const Keyframe<float>& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return std::lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace Tumbo
