/*
 * Handles the buttons of two tutorial panels and the flight of the info button. The flight is a
 * coroutine that moves and resizes the button once a frame, waits briefly, and closes its panel.
 */
#include "board_view/tutorial/TutorialPanels.h"

#include "engine/core/Time.h"
#include "framekeep/audio/PitchingSound.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"

namespace Tumbo {
namespace {

constexpr float kArrivedUnits = 0.1F, kCloseDelaySeconds = 0.5F;
constexpr int kClaimTicks = 5;

} // namespace

void UI_TutorialOverlay::InfoButton() {
    // After CloseClick the button does nothing until OnShowStarted clears the flag for the next
    // showing.
    if (!closing)
        (*onPowerupInfoWanted)(PowerupType::doubleDecker);
}

void UI_TutorialOverlay::CloseClick() {
    closing = true;
    CanvasController::ClosePanel(Panels::Menu::TutorialOverlay);
}

Routine UI_TutorialOverlay::AnimateAndCloseBoosterInfo() {
    const Vec2 startPosition = InfobuttonObject->position, endPosition = InfoButtonEndPosition->position;
    const Vec2 startSize = InfobuttonObject->size, endSize = InfoButtonEndPosition->size;
    const float began = Time::Now();
    // Either arrival or the time limit ends the loop. easeOut starts fast: at half of MoveTime the
    // button has covered 0.75 of the way, since 0.5 * (2 - 0.5) is 0.75.
    for (float elapsed = 0;
         glm::distance(InfobuttonObject->position, endPosition) > kArrivedUnits && elapsed < MoveTime;) {
        elapsed = Time::Now() - began;
        InfobuttonObject->At(easeOut(elapsed, startPosition, endPosition - startPosition, MoveTime))
            .Sized(easeOut(elapsed, startSize, endSize - startSize, MoveTime));
        co_yield EndOfFrame{};
    }
    co_yield Seconds{kCloseDelaySeconds};
    CanvasController::ClosePanel(Panels::Menu::TutorialOverlay);
}

void UI_TutorialComplete::OnShowComplete() {
    SoundManager::PlaySingleFire("Reward");
}

void UI_TutorialComplete::ClaimButtonClicked() {
    PitchingSound::AddScoreCounting(GetObject(), kClaimTicks);
    CanvasController::ReturnToPreviousPanel([] { (*onClaimed)(); });
}

} // namespace Tumbo
