#include "framekeep/effects/EffectSprite.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Tumbo::inline Framekeep {

void EffectSprite::SetSprite(SpriteEffectType type) {
    auto& image = GetObject().Add<Image>(type == SpriteEffectType::Gem ? gemImage : coinImage);
    image.catchesPointer = false;
    image.SetNativeSize();
}

void EffectSprite::OnCreate() {
    direction.x = Random::Range(-kMaxSpeed, kMaxSpeed);
    direction.y = Random::Range(-kMaxSpeed, kMaxSpeed);
}

void EffectSprite::Update() {
    if (time >= kTimeAliveSeconds) {
        GetObject().Destroy();
        return;
    }
    time += Time::Delta();
    GetObject().position += direction * Time::Delta();
}

} // namespace Tumbo::inline Framekeep
