/*
 * Builds curves from keys and evaluates them as cubic Hermite segments. The factories differ only
 * in slopes: zero slopes ease, while slopes equal to the segment's own gradient make the cubic a
 * straight line.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Tumbo {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

Curve Curve::Polyline(std::initializer_list<Key> keys) {
    Curve curve(keys);
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        Key &from = curve.keys[i - 1], &to = curve.keys[i];
        // Keys at the same time would divide by zero; they keep their slopes and make a step.
        if (to.time > from.time)
            from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0.f;
    // Finds the first key later than `time`, so the segment's span is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key &from = *(next - 1), &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span, rest = 1.f - t;
    // For `Linear(0, 0, 2, 10)` at 0.5, t is 0.25 and both slopes are 5: 1.5625 + 0.9375 = 2.5.
    return from.value + (to.value - from.value) * t * t * (3.f - 2.f * t) +
           span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

} // namespace Tumbo
