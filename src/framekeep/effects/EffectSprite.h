#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Tumbo::inline Framekeep {

/// A coin or a gem on a canvas that flies off in any direction and then destroys its own object.
class EffectSprite : public Component {
public:
    enum class SpriteEffectType { Coin, Gem };
    static constexpr float kTimeAliveSeconds = .5f;
    static constexpr float kMaxSpeed = 100.f; // on each axis, in units a second

    void SetSprite(SpriteEffectType type);

    std::string coinImage = "icons/voucher";
    std::string gemImage = "icons/gem";

protected:
    void OnCreate() override;
    void Update() override;

private:
    Vec2 direction{0.f, 0.f};
    float time = 0.f;
};

} // namespace Tumbo::inline Framekeep
