/*
 * Runs the player's visit to a hub, from opening the panels to offering a level. InitializeScene
 * opens the panels, and EnteredScene then starts either the tea-table lesson or the usual path of
 * notice, story and next level. On the usual path, TalkDone is the meeting point: the dialogue's
 * event calls it after a story, and EnteredScene calls it directly when there is none. It starts a
 * delayed routine that offers a level or moves on to another hub. The member didTalk carries the
 * story's outcome across that delay.
 */
#include "meta/hub/HubSceneManager.h"

#include "backend/VTStorage.h"
#include "engine/animation/Animator.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "meta/bars/UI_BottomBar.h"
#include "meta/dialogue/CharacterManager.h"
#include "meta/hub/HubButton.h"
#include "meta/hub/HubsceneStoryMaker.h"
#include "meta/hub/OfferLevel.h"
#include "meta/hub/UI_HubMap.h"
#include "services/analytics/SDKMessenger.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/LevelManager.h"

namespace Tumbo {
namespace {

constexpr float kSimpleBarLift = 350, kBottomBarLift = 485;
constexpr float kSecondsAfterTalk = 1, kWaitStepSeconds = 0.1F;

constexpr int kLevelsBeforeTeaTableLesson = 5;
/// The tea table stores it when its lesson is over.
constexpr const char* kTeaTableLessonKey = "Game.TeaTable";

/// Despite its name, the earliest time at which the notice may show again, in minutes since 1970.
constexpr const char* kNoMoreLevelsKey = "noMoreLevelsLastShown";
// 7200 minutes are five days.
constexpr double kMinutesBetweenNotices = 7200;

int CompletedCount() {
    return static_cast<int>(LevelManager::CompletedLevelsForCurrentHub().size());
}

bool IsTeaTableLessonDue() {
    // The lesson is due at exactly five completed levels, and only until its key is stored.
    return CompletedCount() == kLevelsBeforeTeaTableLesson && !Backend::VTStorage::HasKey(kTeaTableLessonKey);
}

void TryShowNoMoreLevels() {
    // One uncompleted level in the catalogue is enough to keep the notice away.
    if (!LevelManager::Instance()->GetNotCompletedLevels().empty())
        return;
    const double minutes =
        std::chrono::duration<double, std::ratio<60>>(Clock::UtcNow() - BackendAdapter::EPOCH_START).count();
    // With no readable time stored, the notice is due at once.
    if (const auto due = ParseDouble(Preferences::GetString(kNoMoreLevelsKey)); due && minutes < *due)
        return;
    // The stored value is the next due time, not the present one. A notice at minute 10000 stores
    // 17200, and calls before that minute return above.
    Preferences::SetString(kNoMoreLevelsKey, fmt::format("{}", minutes + kMinutesBetweenNotices));
    CanvasController::OpenPanel(Panels::Game::NoMoreLevels, Action{}, true);
    if (const auto messenger = SDKMessenger::Find())
        messenger->GameCompleted();
}

void AnimateNextButton() {
    const auto& buttons = *UI_HubMap::buttons;
    // The first uncompleted button is the next level, and the one before it is the level completed
    // last. With three levels completed, index 3 shakes and index 2 pops its stars. If each button
    // is completed, nothing moves.
    const auto next =
        std::ranges::find_if(buttons, [](const auto& button) { return button && !button->IsCompleted(); });
    if (next == buttons.end())
        return;
    (*next)->AnimatePlay();
    if (next != buttons.begin())
        next[-1]->AnimateStars();
}

bool PlayerIsElsewhere() {
    return CanvasController::UiOpen() || LoadingController::IsChangingScene();
}

} // namespace

Ref<HubSceneManager> HubSceneManager::Current() {
    return Object::FindFirst<HubSceneManager>();
}

void HubSceneManager::InitializeScene() {
    // The map takes its hub from LevelManager, so the current hub has to be set before this scene
    // is initialized.
    const auto map = std::make_shared<UI_HubMap::HubPanelSetup>(LevelManager::CurrentHub());
    const auto simpleBar = std::make_shared<UI_BottomBarSimple::BottomBarSimplePanelSetup>();
    simpleBar->LiftHeight = kSimpleBarLift;
    simpleBar->ShowSettings = false;
    const auto bar = std::make_shared<UI_BottomBar::BottomBarSetup>();
    bar->liftHeight = kBottomBarLift;
    bar->hideDailySpin = bar->hideVouchers = bar->hideMessages = bar->hideJourney = bar->hideSettings = true;

    CanvasController::ForceOpenPanel(Panels::Menu::HubBackground, Action{}, true);
    CanvasController::ForceOpenPanel(Panels::Menu::Hub, map, {}, true);
    CanvasController::OpenPanel(Panels::Menu::CharacterHub, Action{}, true);
    CanvasController::OpenPanel(Panels::Menu::BottomBarSimple, simpleBar, {}, true);
    CanvasController::OpenPanel(Panels::Menu::BottomBar, bar, {}, true);
    CanvasController::OpenPanel(Panels::Menu::TopBar, Action{}, true);
}

void HubSceneManager::EnteredScene() {
    const std::string ambience = LevelManager::CurrentHub()->BackgroundResourceFileName;
    SoundManager::LoadAmbienceResource(ambience);
    SoundManager::PlayAmbience(ambience);
    SoundManager::StopMusic();

    if (IsTeaTableLessonDue())
        return BeginTeaTableLesson();
    TryShowNoMoreLevels();
    didTalk = TellStory(false);
    if (!didTalk) {
        CharacterManager::Instance()->SetStory({});
        // Without a story, eventDone is not awaited, so the sequence is moved on by hand.
        TalkDone();
    }
}

bool HubSceneManager::TellStory(bool isTeaTutorial) {
    UI_CharacterHub::Pages story;
    std::string storyId;
    if (!HubsceneStoryMaker::GetStoryForCurrentHub(story, storyId, isTeaTutorial))
        return false;
    if (!isTeaTutorial) {
        // Subscribed before the story is handed over, so that its end cannot be missed. The
        // tea-table story gets no subscription, and its end does not start the delayed level
        // offer.
        UI_CharacterHub::eventDone->Add(this, &HubSceneManager::TalkDone);
        BackendAdapter::Instance()->ShownStory(storyId);
    }
    CharacterManager::Instance()->SetStory(story);
    // A told story is marked twice, in this list and in the preferences, and GetStoryForCurrentHub
    // refuses it if either mark is found.
    GameData::ShownStories->push_back(storyId);
    HubsceneStoryMaker::SetStoryShownFlag(storyId);
    return true;
}

void HubSceneManager::BeginTeaTableLesson() {
    didTalk = TellStory(true);
    CanvasController::ClosePanel(Panels::Menu::TopBar, {}, true);
    CanvasController::ClosePanel(Panels::Menu::BottomBarSimple, {}, true);

    // Mr Tumbo has gone ahead. The entrances that the story has just asked for give way to the lesson's.
    const auto dialogue = CanvasController::GetPanel<UI_CharacterHub>();
    dialogue->mrTumbo->ResetTrigger("Show");
    dialogue->mrTumbo->ResetTrigger("ShowInstant");
    dialogue->mrTumbo->SetTrigger("HideInstant");
    dialogue->guard->ResetTrigger("ShowInstant");
    dialogue->guard->SetTrigger("ShowSlide");
    dialogue->tutorialOverlay->SetActive(true);
}

void HubSceneManager::TalkDone() {
    // Dropping the subscription makes this a single step for each story. It is also reached with
    // no subscription, when there was no story.
    UI_CharacterHub::eventDone->Remove(this, &HubSceneManager::TalkDone);
    StartRoutine(StartLevelWithDelay(kSecondsAfterTalk));
}

Routine HubSceneManager::StartLevelWithDelay(float delay) {
    AnimateNextButton();
    // Nor does the wait end on a window that was opened during its last step.
    for (float elapsed = 0; elapsed < delay || PlayerIsElsewhere();) {
        if (!CanvasController::UiOpen())
            elapsed += kWaitStepSeconds;
        co_yield RealSeconds{kWaitStepSeconds};
    }
    const int completed = CompletedCount();
    if (completed < kLevelsPerHub)
        ShowNextLevelWindow();
    else if (completed == kLevelsPerHub && didTalk && LoadingController::LastSceneOpen() == SceneName::GameScene)
        LoadNewHubAfterHubFinished();
}

void HubSceneManager::ShowNextLevelWindow() {
    if (CompletedCount() >= kLevelsPerHub || IsTeaTableLessonDue())
        return;
    // A level is current from the moment that it is offered, which is too early for its reward.
    const std::string rewardLevel = GameData::TutorialRewardLevel->Value();
    // SetNextLevel below replaces the current level, so the level just played has to be compared
    // with the reward level first.
    if (const LevelPtr played = LevelManager::CurrentLevel();
        played && played->LoadIdentifier == rewardLevel && played->Complete()) {
        // Cleared before the panel opens, so the reward is offered once and the next call goes on
        // to the next level.
        GameData::TutorialRewardLevel->SetValue("");
        CanvasController::OpenPanel(Panels::Menu::TutorialComplete, Action{}, true);
        return;
    }
    SetNextLevel();
    Log::Info("HubSceneManager - ShowNextLevelWindow");
    if (const LevelPtr level = LevelManager::CurrentLevel()) {
        HubButton::CurrentSelectedLevelIndex = level->Index;
        OfferLevel(level);
    }
}

void HubSceneManager::ShowLastPlayedLevelWindow() {
    if (const LevelPtr level = LevelManager::CurrentLevel()) {
        HubButton::CurrentSelectedLevelIndex = level->CompleteHubLevelIndex;
        OfferLevel(level);
    }
}

void HubSceneManager::SetNextLevel() {
    const auto catalogue = LevelManager::Instance();
    // The number of completed levels equals the index of the next button. With four completed, the
    // next index is 4, and the level is golden if the hub lists 4 among its golden indices.
    const bool golden = std::ranges::count(LevelManager::CurrentHub()->GoldlevelIndicies, CompletedCount()) > 0;
    LevelManager::SetCurrentLevel(golden ? catalogue->GetNextGoldenLevel() : catalogue->GetNextLevel());
}

void HubSceneManager::LoadNewHubAfterHubFinished() {
    const auto completedIn = [](const HubPtr& hub) {
        return std::ssize(LevelManager::Instance()->GetCompletedLevelsForHub(hub->HubIdentifierString));
    };
    const std::vector<HubPtr> hubs = LevelManager::GetAllHubs();
    // Picks the hub with the fewest completed levels, and the first in the list on a tie: counts
    // of 10, 3 and 3 choose the second hub. If even the least has ten, or there are no hubs, the
    // player stays.
    const auto least = std::ranges::min_element(hubs, {}, completedIn);
    if (least == hubs.end() || completedIn(*least) >= kLevelsPerHub)
        return;
    // Area and hub are set before the load because the new scene's manager reads the current hub
    // when it starts.
    LevelManager::SetCurrentArea(LevelManager::GetAreaFromHubIdentifier((*least)->HubIdentifierString));
    LevelManager::SetCurrentHub(*least);
    // As if going back, so that the scene history does not grow.
    LoadingController::LoadScene(SceneName::HubScene, {}, false, true);
}

void HubSceneManager::OnDisable() {
    SoundManager::StopAmbience();
    // Covers leaving in the middle of a talk, when TalkDone has not yet removed the subscription.
    UI_CharacterHub::eventDone->RemoveAll(this);
}

} // namespace Tumbo
