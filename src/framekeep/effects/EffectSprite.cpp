/*
 * Gives a sprite a random velocity when it is created, moves it by that velocity on each update,
 * and destroys its object once its time is up. SetSprite adds the image separately.
 */
#include "framekeep/effects/EffectSprite.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Tumbo::inline Framekeep {

void EffectSprite::SetSprite(SpriteEffectType type) {
    auto& image = GetObject().Add<Image>();
    image.catchesPointer = false;
    // A kind that is neither leaves the image empty.
    if (type == SpriteEffectType::Gem || type == SpriteEffectType::Coin) {
        image.sprite = Sprite::Load(type == SpriteEffectType::Gem ? gemImage : coinImage);
        image.SetNativeSize();
    }
}

void EffectSprite::OnCreate() {
    direction.x = Random::cosmetic.Range(-kMaxSpeed, kMaxSpeed);
    direction.y = Random::cosmetic.Range(-kMaxSpeed, kMaxSpeed);
}

void EffectSprite::Update() {
    // The age is tested before it advances, so the object goes on the first update after reaching
    // half a second. A speed of 100 on an axis covers roughly 50 units by then.
    if (time >= kTimeAliveSeconds) {
        GetObject().Destroy();
        return;
    }
    time += Time::Delta();
    GetObject().position += direction * Time::Delta();
}

} // namespace Tumbo::inline Framekeep
