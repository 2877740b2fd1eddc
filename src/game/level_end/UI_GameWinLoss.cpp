/*
 * Drives the overlay between the end of play and the next window. Setup stores the game state,
 * resets the parts and prepares a win or a loss; enabling starts a short lock against taps; the
 * completed show reveals the outcome with its sounds, stars and score. A tap, the reward's button
 * and the end of a video all reach the same close method, which leads on only after the lock. A
 * challenge then goes to the next challenge, a win to the result and a loss to the offer of more
 * moves.
 */
#include "game/level_end/UI_GameWinLoss.h"

#include "framekeep/audio/SoundManager.h"
#include "framekeep/effects/NumberAnimator.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/widgets/UI_Button.h"
#include "game/level_end/LostLevelPanels.h"
#include "services/video/MediaDisplays.h"
#include "shared/flow/LevelFlow.h"
#include "state/GameData.h"
#include "state/LevelManager.h"

namespace Tumbo {
namespace {

constexpr float kSecondsBeforeContinuing = 1.5F, kSecondsBetweenStars = 1;

void Play(MediaDisplaySingleVideo& video) {
    video.GetObject().SetActive(true);
    video.Play();
}

} // namespace

void UI_GameWinLoss::SetupPanel(const SetupPtr& setup) {
    // A foreign or empty setup changes nothing, so the state of the last valid one stays.
    const auto own = std::dynamic_pointer_cast<PanelSetup>(setup);
    if (!own || !own->gameState)
        return;
    _state = own->gameState;

    // A level that was continued ends a second time, and nothing of the first end may show.
    for (Object* part :
         {Win.Get(), Loss.Get(), Trophy.Get(), &winMediaWindow->GetObject(), &loseMediaWindow->GetObject()})
        part->SetActive(false);
    _isRewardLevel = false;

    LossLocalizer->SetText(_state->GoalType == LevelGoalType::Time ? "LostTimed" : "Lost", TextType::Table, {});
    if (_state->LevelWon)
        PrepareWin();
    else
        Play(*loseMediaWindow);
}

void UI_GameWinLoss::PrepareWin() {
    // One second per star, so the score climbs for about as long as the stars take to light: three
    // stars, three seconds.
    _animateTime = static_cast<float>(_state->Stars);
    // Read before GiveReward sets the flag further down. Once the reward was given, a new win of
    // the level counts as a normal one.
    const bool rewardGiven = LevelManager::CurrentLevel()->RewardGiven;
    _isRewardLevel = !rewardGiven && _state->IsGolden;
    // The index counts from zero: in a hub of 20 levels the last one has index 19.
    _isLastLevel = !rewardGiven && _state->HubLevelIndex == LevelManager::CurrentHub()->TotalLevelCount - 1;
    isNormalLevel = !_isRewardLevel && !_isLastLevel;
    if (isNormalLevel)
        Play(*winMediaWindow);
    // On a golden level that is also the hub's last, the reward wins and the trophy stays hidden.
    Trophy->SetActive(_isLastLevel && !_isRewardLevel);

    if (const Sprite& picture = (*GameData::ttSpriteLoader)->sprite)
        rewardImg->sprite = picture;
    RewardObject->SetActive(_isRewardLevel);
    RewardText->SetActive(_isRewardLevel);
    if (_isRewardLevel)
        GiveReward();

    for (const auto& star : {Star1, Star2, Star3})
        star->SetActive(false);
    ScoreText->SetText(std::to_string(_state->Score));
}

void UI_GameWinLoss::GiveReward() {
    // Marked when the win is prepared, not when the player collects, so leaving the overlay early
    // does not offer the reward twice.
    LevelManager::CurrentLevel()->RewardGiven = true;
}

void UI_GameWinLoss::OnEnable() {
    canContinue = false;
    // The area takes taps during the lock, but ButtonCloseClick ignores them while canContinue is
    // false.
    overlayButton->SetEnabled(true);
    TapHint->SetActive(false);
    StartRoutine(AllowContinuing(kSecondsBeforeContinuing));
}

Routine UI_GameWinLoss::AllowContinuing(float delay) {
    co_yield RealSeconds{delay};
    canContinue = true;
    // A reward is left through its own button.
    overlayButton->SetEnabled(!_isRewardLevel);
    TapHint->SetActive(!_isRewardLevel);
}

void UI_GameWinLoss::OnShowComplete() {
    if (!_state)
        throw std::logic_error("No game state to set win loss banner");
    Win->SetActive(_state->LevelWon);
    Loss->SetActive(!_state->LevelWon);
    if (_state->LevelWon)
        Celebrate();
    else
        SoundManager::PlaySingleFire("LoseGame");
    // Listening starts here and ends in OnClosedPanel. A video that ends while the lock still
    // holds does not lead on; the player then has to tap.
    for (const auto& video : {winMediaWindow, loseMediaWindow})
        video->OnPlayEnded.Add(this, &UI_GameWinLoss::OnVideoPlayEnded);
}

void UI_GameWinLoss::Celebrate() {
    SoundManager::StopMusic();
    SoundManager::PlaySingleFire("WinFlags");
    // Outside the overlay, the confetti goes on falling over the next window.
    ParticleObject->SetParent(GetObject().Parent(), Keep::WorldPlacement);

    // With a goal of turns, 4 unused moves add 4 * 750 = 3000, so a score of 10000 climbs to
    // 13000. Other goals use the rate for seconds.
    const int bonus = _state->GoalType == LevelGoalType::Turns ? ScorePerUnusedMove : ScorePerUnusedSecond;
    NumberAnimator::Animate(_state->Score, _state->Score + bonus * _state->ActsRemaining, _animateTime, ScoreText,
                            "N0");
    StartRoutine(SetStars());
}

Routine UI_GameWinLoss::SetStars() {
    co_yield NextFrame{};
    const std::array stars{Star1, Star2, Star3};
    // With two stars, the first lights after about one second and the second after two.
    for (int lit = 0; lit < std::min(_state->Stars, LevelManager::StarsPerLevel); ++lit) {
        co_yield RealSeconds{kSecondsBetweenStars};
        stars[static_cast<std::size_t>(lit)]->SetActive(true);
        SoundManager::PlaySingleFire(fmt::format("Star{}", lit + 1));
    }
}

void UI_GameWinLoss::ButtonCloseClick() {
    // The next window would be refused under a popup.
    if (!canContinue || CanvasController::Instance()->HasPanelOpenAbove(panelType))
        return;
    // Cleared before leaving, so that a second tap or the end of a video cannot open another
    // window.
    canContinue = false;
    NumberAnimator::KillAll();
    StopAllRoutines();
    OnClosedPanel();
}

void UI_GameWinLoss::UnregesterMovieEvent() {
    for (const auto& video : {winMediaWindow, loseMediaWindow})
        video->OnPlayEnded.RemoveAll(this);
}

void UI_GameWinLoss::OnClosedPanel() {
    UnregesterMovieEvent();
    if (_state->IsChallengeLevel)
        GameEventManager::Instance()->StartNextChallenge(this);
    else if (_state->LevelWon)
        LevelFlow::OpenResult(_state, true, false);
    else
        CanvasController::OpenPanel(Panels::Menu::OutOfMoves, std::make_shared<UI_OutOfMoves::PanelSetup>(_state));
}

void UI_GameWinLoss::OnDisable() {
    // A lost level may yet be continued and won, and its reward shown.
    if (_state && _state->LevelWon)
        (*GameData::ttSpriteLoader)->DestroySprite();
}

void UI_GameWinLoss::OnDestroy() {
    // Celebrate moved the confetti out of the overlay, so it has to be destroyed separately.
    if (ParticleObject)
        ParticleObject->Destroy();
}

} // namespace Tumbo
