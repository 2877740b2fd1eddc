/*
 * Shows a level on the hub's path in one of six looks and turns clicks on it into a level start
 * window. SetButton stores the state that the click handlers, the star routine and IsCompleted
 * read afterwards, so it comes before them. A click first records the button's index in the shared
 * CurrentSelectedLevelIndex, then picks a level and passes it to OfferLevel.
 */
#include "meta/hub/HubButton.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "framekeep/audio/SoundManager.h"
#include "meta/hub/OfferLevel.h"
#include "state/LevelManager.h"

namespace Tumbo {
namespace {

constexpr float kSecondsBetweenStars = 0.25F;

} // namespace

void HubButton::SetButton(bool locked, bool complete, bool golden, int index, int stars) {
    _completed = complete;
    _levelIndex = index;
    _golden = golden;
    Clear();
    // Indices count from 0 and labels from 1, so index 4 reads "5".
    const std::string number = std::to_string(index + 1);
    if (locked) {
        (golden ? GoldenLocked : Locked)->SetActive(true);
        LockedLevelText->SetText(number);
    } else if (complete) {
        (golden ? GoldenCompletedLevel : CompletedLevel)->SetActive(true);
        CompletedLevelText->SetText(number);
        golden ? SetGoldenStars(stars) : SetStars(stars);
    } else {
        (golden ? GoldenNextLevel : NextLevel)->SetActive(true);
        NextLevelText->SetText(number);
    }
}

void HubButton::Clear() {
    for (const auto& look : {NextLevel, CompletedLevel, Locked, GoldenNextLevel, GoldenCompletedLevel, GoldenLocked})
        look->SetActive(false);
}

void HubButton::ShowStars(const std::array<Ref<Object>, 3>& set, int count) {
    // StartStarAnimation later reads this count to know which places to pop. A count of 2 shows
    // the first two stars and hides the third.
    _stars = count;
    for (const auto& star : set)
        star->SetActive(count-- > 0);
}

void HubButton::ButtonPlayNextLevelClicked() const {
    CurrentSelectedLevelIndex = _levelIndex;
    const auto catalogue = LevelManager::Instance();
    OfferLevel(_golden ? catalogue->GetNextGoldenLevel() : catalogue->GetNextLevel());
}

void HubButton::ButtonStartLevelClicked() const {
    CurrentSelectedLevelIndex = _levelIndex;
    const std::vector<LevelPtr> completed = LevelManager::CompletedLevelsForCurrentHub();
    const auto place = static_cast<std::size_t>(_levelIndex);
    Log::Info("HubButton - ButtonStartLevelClicked");
    // A place past the completed levels falls back to the next level instead of reading beyond the
    // list.
    OfferLevel(place < completed.size() ? completed[place] : LevelManager::Instance()->GetNextLevel());
}

void HubButton::AnimatePlay() {
    const std::size_t completed = LevelManager::CompletedLevelsForCurrentHub().size();
    animator->SetTrigger(completed == 4 || completed == 9 ? "GoldenShake" : "Shake");
    SoundManager::PlaySingleFire("UnlockLevel");
}

Routine HubButton::StartStarAnimation() {
    // The wait also runs for stars that were not earned, so the routine takes 0.75 seconds
    // whatever the count. With two stars, the pops come at 0.25 and 0.5 seconds.
    for (std::size_t star = 0; star < starAnimators.size(); ++star) {
        co_yield Seconds{kSecondsBetweenStars};
        if (_stars > static_cast<int>(star))
            starAnimators[star]->SetTrigger("Popout");
    }
    GetObject().Scaled(kScale);
}

} // namespace Tumbo
