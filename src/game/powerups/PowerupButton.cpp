/*
 * Keeps one power-up button in step with the player's stock and with the lock on the first two
 * levels. While the component is enabled, each change of the stock arrives in SetCount, which
 * redraws the badge and, on a rise, starts a routine that plays the push once no panel is open.
 * Initialize replaces the click handler, stores the type and then works out the lock.
 */
#include "game/powerups/PowerupButton.h"

#include "engine/animation/Animator.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/widgets/UI_Button.h"
#include "state/GameData.h"
#include "state/LevelManager.h"

namespace Tumbo {

std::string PowerupPicture(PowerupType type) {
    // One picture name is spelled out; any other type uses its enum name, so raven gives
    // "icons/raven".
    return type == PowerupType::doubleDecker ? "icons/double_decker" : fmt::format("icons/{}", EnumName(type));
}

void PowerupButton::Initialize(Action onClick, PowerupType type) {
    // Clearing first leaves a single handler however often the button is initialized.
    button->onClick.Clear();
    button->onClick.Add(std::move(onClick));
    PowerupIdentifier = type;
    SetActive();
}

void PowerupButton::SetActive() {
    const LevelPtr level = LevelManager::CurrentLevel();
    // Without a current level the button keeps the look it has.
    if (!level)
        return;
    const bool locked =
        level->LoadIdentifier == ResourceInfo::LevelOne || level->LoadIdentifier == ResourceInfo::LevelTwo;
    button->SetInteractable(!locked);
    LockObject->SetActive(locked);
    image->GetObject().SetActive(!locked);
    badge->GetObject().SetActive(!locked);
}

void PowerupButton::OnEnable() {
    // The subscription is found again through PowerupIdentifier, so the type must be the same in
    // OnDisable.
    GameData::Powerups->at(PowerupIdentifier).OnModified.Add(this, [this](int count, int) { SetCount(count); });
}

void PowerupButton::OnDisable() {
    GameData::Powerups->at(PowerupIdentifier).OnModified.RemoveAll(this);
}

void PowerupButton::SetCount(int count) {
    badge->sprite = badgeSprites[count > 0 ? 1 : 0];
    text->SetText(count > 0 ? std::to_string(count) : "");
    // Since oldCount starts at 0, a first report of 3 is animated too; a fall from 3 to 2 is not.
    if (count > 0 && count > oldCount)
        StartRoutine(TriggerAnimationDelayed());
    oldCount = count;
}

void PowerupButton::SetImage(Sprite sprite, Sprite lockedSprite) {
    image->sprite = std::move(sprite);
    LockedImage->sprite = std::move(lockedSprite);
}

void PowerupButton::SetText(const std::string& id) {
    PowerupTypeText->SetText(id, TextType::Table, {});
    PowerupTypeTextGrey->SetText(id, TextType::Table, {});
}

/// A purchase is greeted once the shop no longer covers the bar.
Routine PowerupButton::TriggerAnimationDelayed() {
    while (CanvasController::UiOpen())
        co_yield NextFrame{};
    TriggerAnimation();
}

void PowerupButton::TriggerAnimation() {
    Animation->SetTrigger("Push");
}

} // namespace Tumbo
