/*
 * Shows the result of a level and then hands over to the next panel. SetupPanel chooses the
 * messages from the level's place in its hub and writes the starting numbers; OnShowComplete then
 * counts what is left over into the score and brings out the stars. Closing stops both and passes
 * the same state on to the login or the completion panel. The builder fills the references these
 * methods use, so it must have run first. The hot goods window beside it only shows a picture and
 * a text.
 */
#include "meta/rewards/UI_Reward.h"

#include "backend/VTSettings.h"
#include "framekeep/effects/NumberAnimator.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/utilities/ListExtension.h"
#include "shared/PanelSetups.h"
#include "state/LevelManager.h"
#include "state/content/Area.h"
#include "state/content/Level.h"
#include "theme/Theme.h"

namespace Tumbo {

void UI_Reward::SetupPanel(const SetupPtr& setup) {
    const auto own = std::dynamic_pointer_cast<RewardPanelSetup>(setup);
    // A setup of another type or without a state changes nothing. Since _ps is set only after this
    // test, a _ps that is not null always came with a state.
    if (!own || !own->GameState)
        return;
    const GameEventManager::GameStateEvent& state = *own->GameState;
    const int i = state.HubLevelIndex;
    const HubPtr hub = LevelManager::CurrentHub();
    const std::vector<int> golden = hub ? hub->GoldlevelIndicies : std::vector<int>{};
    // The number of stars doubles as the time the counting takes, so a better result counts for
    // longer.
    _animateTime = static_cast<float>(state.Stars);
    _isRewardLevel = std::ranges::count(golden, i) > 0;
    // The index starts at zero: in a hub of 30 levels the last one has index 29.
    _isLastLevel = hub && hub->TotalLevelCount == i + 1;
    // A level whose reward was already given is shown as an ordinary win, even if it is the hub's
    // last. This has to come after both flags are worked out and before they are used.
    if (const LevelPtr level = LevelManager::CurrentLevel(); level && level->RewardGiven)
        _isRewardLevel = _isLastLevel = false;

    const auto next = [&](int t) { return ListExtension::ClosestToUpwards(golden, t); };
    if (_isRewardLevel || _isLastLevel) {
        NormalWinObject->SetActive(false);
        PlayMoveToUnlock->GetObject().SetActive(_isRewardLevel);
        // The search starts one level further on, since the present level is itself golden. With
        // golden indices 4 and 9, finishing 4 gives 9 - 4 = 5 levels to go.
        if (_isRewardLevel)
            PlayMoveToUnlock->SetText("LevelCompleteLevelsForReward", TextType::Table, {next(i + 1) - i});
    } else {
        PlayMoveToUnlock->GetObject().SetActive(true);
        PlayMoveToUnlock->SetText("LevelCompleteLevelsForReward", TextType::Table, {next(i) - i});
        NormalWinObject->SetActive(true);
    }
    RewardObject->SetActive(_isRewardLevel);
    LastLevelText->SetActive(_isLastLevel);
    // A golden level that is also the last shows the reward's picture with the last level's text,
    // not with this one.
    RewardText->SetActive(_isRewardLevel && !_isLastLevel);
    if (_isRewardLevel)
        GiveReward();
    // The panel can be set up again after an earlier result, so its stars are hidden until
    // ShowStars brings them out.
    for (const Ref<Object>& star : Stars)
        star->SetActive(false);
    ScoreText->SetText(std::to_string(state.Score));
    MoveText->SetText(std::to_string(state.ActsRemaining));
    _ps = own;
}

void UI_Reward::GiveReward() {
    // The flags for this showing are already settled, so the mark takes effect the next time the
    // panel is set up for the level.
    if (const LevelPtr level = LevelManager::CurrentLevel())
        level->RewardGiven = true;
}

void UI_Reward::OnShowComplete() {
    if (!_ps)
        return;
    const GameEventManager::GameStateEvent& state = *_ps->GameState;
    // What is left over is seconds in a level against time and moves in the others, each with its
    // own bonus.
    const int bonus = state.GoalType == LevelGoalType::Time ? ScorePerUnusedSecond : ScorePerUnusedMove;
    // With a score of 1000, 5 moves left and a bonus of 100 each, the score runs from 1000 to 1500
    // while the moves run from 5 to 0 in the same time.
    NumberAnimator::Animate(state.Score, state.Score + bonus * state.ActsRemaining, _animateTime, ScoreText, "N0");
    NumberAnimator::Animate(state.ActsRemaining, 0, _animateTime, MoveText);
    StartRoutine(ShowStars(state.Stars));
}

Routine UI_Reward::ShowStars(int stars) {
    // The cast keeps the comparison signed, so a negative count shows no star, and a count above
    // the number of sockets stops at the last one.
    for (std::size_t shown = 0; shown < Stars.size() && int(shown) < stars; ++shown) {
        co_yield Seconds{kWaitBetweenStarsSeconds};
        Stars[shown]->SetActive(true);
    }
}

void UI_Reward::ButtonCloseClick() {
    // The player may close while numbers and stars are still running, so both are stopped before
    // the next panel opens. The counting changes only the labels, and the state goes on as it
    // came.
    NumberAnimator::KillAll();
    StopAllRoutines();
    const GameEventManager::GameStatePtr state = _ps ? _ps->GameState : nullptr;
    // A missing token and an empty one both count as not logged in.
    if (Backend::VTSettings::vtAuthToken().value_or("").empty())
        CanvasController::OpenPanel(Panels::Menu::NotLoggedIn, std::make_shared<NotLoggedInPanelSetup>(state, true), {},
                                    true);
    else
        CanvasController::OpenPanel(Panels::Menu::LevelComplete, std::make_shared<LevelCompletePanelSetup>(state, true),
                                    {}, true);
}

void UI_HotGoods::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

// Layouts.

void BuildReward(Object& root) {
    using namespace Theme;
    auto& panel = root.Add<UI_Reward>();
    const Window window = AddWindow(panel, {.title = "Reward_Title",
                                            .onClose = [&panel] { panel.ButtonCloseClick(); },
                                            .ribbon = Hue::Gold,
                                            .host = Act::Cheer});
    Object& stars = AddStrip(window.body, "Stars", 130, 10);
    for (std::size_t i = 0; i < panel.Stars.size(); ++i) {
        Object& socket = AddIcon(stars, "Socket" + std::to_string(i + 1), "icons/star_empty", 110);
        // The star is a child of its socket and starts hidden, so the empty socket shows until the
        // star is earned.
        panel.Stars[i] = AddIcon(socket, "Star", "icons/star", 120).Hidden();
    }
    Object& counts = AddInsetStrip(window.body, "Counts", 120, 20);
    Object& score = counts.AddChild("Score").Sized(230, 110);
    AddText(score, "Caption", "Reward_Score", kSmall).At(0, 30).Sized(220, 30);
    panel.ScoreText = AddValue(score, "Value", "0", kDisplay).At(0, -16).Sized(220, 56);
    Object& moves = counts.AddChild("Moves").Sized(200, 110);
    AddText(moves, "Caption", "Reward_Left", kSmall).At(0, 30).Sized(190, 30);
    panel.MoveText = AddValue(moves, "Value", "0", kDisplay).At(0, -16).Sized(190, 56);

    // What the level's result does not ask for stays hidden.
    panel.NormalWinObject = AddText(window.body, "Normal", "Reward_Normal").Hidden();
    Object& reward = AddSpace(window.body, "Reward", 150).SetActive(false);
    // The rays and the picture are children of this object, so SetupPanel shows or hides them
    // together with one call.
    panel.RewardObject = reward;
    AddRays(reward, "Rays", 260);
    panel.RewardImage = AddIcon(reward, "Picture", "icons/trophy", 130);
    panel.RewardText = AddText(window.body, "RewardText", "Reward_Golden").Hidden();
    panel.LastLevelText = AddText(window.body, "LastLevel", "Reward_LastLevel").Hidden();
    // The number of levels is still missing here; SetupPanel sets the same text again with it
    // before the line is shown.
    panel.PlayMoveToUnlock = AddParagraph(window.body, "ToUnlock", "LevelCompleteLevelsForReward").Hidden();
    AddTextButton(window.body, "Next", "LevelResult_Next", [&panel] { panel.ButtonCloseClick(); });
}

void BuildHotGoods(Object& root) {
    using namespace Theme;
    // This panel takes nothing from a setup, and both of its buttons lead back to the previous
    // panel.
    auto& panel = root.Add<UI_HotGoods>();
    const Window window = AddWindow(panel, {.title = "HotGoods_Title",
                                            .onClose = [&panel] { panel.ButtonCloseClick(); },
                                            .ribbon = Hue::Red,
                                            .host = Act::Think});
    Object& picture = AddSpace(window.body, "Picture", 200);
    AddGlow(picture, "Glow", 300);
    Animate(AddIcon(picture, "Gift", "icons/gift", 170), Bob());
    AddParagraph(window.body, "Body", "HotGoods_Body");
    AddTextButton(window.body, "Close", "HotGoods_Close", [&panel] { panel.ButtonCloseClick(); });
}

} // namespace Tumbo
