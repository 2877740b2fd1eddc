#pragma once

#include <initializer_list>
#include <vector>

namespace Tumbo {

/// A function of time through keys, joined by cubic segments with the keys' slopes. It gives the first key's value
/// before the first key and exactly the last key's value from the last key on; without keys it gives 0.
class Curve {
public:
    struct Key {
        float time = 0.f;
        float value = 0.f;
        float inSlope = 0.f;
        float outSlope = 0.f;
    };

    Curve() = default;
    /// Keys in order of time. With the slopes left out, it eases in and out of every key.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Straight lines from key to key.
    static Curve Polyline(std::initializer_list<Key> keys);

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

} // namespace Tumbo
