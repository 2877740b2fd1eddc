#pragma once

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Tumbo {

/// The wheel's pointer. Blows turn it about its pivot and a spring brings it back, but nothing moves it. Its object
/// owns it.
class Pin : public Component {
public:
    /// An impulse: it adds that many degrees a second, counter-clockwise.
    void Hit(float force) { spin += force; }

protected:
    void OnCreate() override { position = GetObject().position; }

    void LateUpdate() override {
        // The spring is stiff, and a long step would throw it ever further.
        const float seconds = std::min(Time::RealDelta(), kLongestStepSeconds);
        float& angle = GetObject().rotation;
        spin -= (kStiffness * angle + kDamping * spin) * seconds;
        angle = std::clamp(angle + spin * seconds, -kStopDegrees, kStopDegrees);
        GetObject().At(position);
    }

private:
    static constexpr float kStiffness = 500, kDamping = 16, kStopDegrees = 50, kLongestStepSeconds = 1 / 30.F;

    Vec2 position{0, 0};
    float spin = 0;
};

} // namespace Tumbo
