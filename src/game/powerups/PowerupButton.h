#pragma once

#include "board/model/BoardEnums.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Widget.h"

#include <array>

namespace Tumbo {

class Animator;
class Button;
class Image;
class Label;
inline namespace Framekeep {
class TextLocalizer;
}

/// From left to right on the bottom bar.
inline constexpr std::array kPowerupOrder{PowerupType::beefeater, PowerupType::doubleDecker, PowerupType::raven};

std::string PowerupPicture(PowerupType type);

/// One power-up on the bottom bar, which owns it. It follows the player's stock. Whether the power-up is in use is the
/// board's to know: the button only wears the look that the bar gives it.
class PowerupButton : public Component {
public:
    void Initialize(Action onClick, PowerupType type);
    /// Locks it on the first two levels, and unlocks it on any other.
    void SetActive();
    void SetCount(int count);
    void SetImage(Sprite sprite, Sprite lockedSprite);
    void SetText(const std::string& id);
    void TriggerAnimation();

    Ref<Button> button;
    Ref<Image> image;
    Ref<Image> LockedImage;
    Ref<Image> badge;
    Ref<TextLocalizer> PowerupTypeText;
    Ref<TextLocalizer> PowerupTypeTextGrey;
    Ref<Label> text;
    /// For no stock, and for the ground of a count.
    std::array<Sprite, 2> badgeSprites;
    PowerupType PowerupIdentifier = PowerupType::beefeater;
    Ref<Object> LockObject;
    Ref<Animator> Animation;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine TriggerAnimationDelayed();

    int oldCount = 0;
};

} // namespace Tumbo
