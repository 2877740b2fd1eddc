/*
 * Runs a talk on timed routines: a page takes the gesture number off its text, then starts delays
 * for the bubble, the voice and the turn of the page. Taps and timers lead to GoToNext, which
 * stops the old page's sounds and routines before the next page is shown. Past the last page,
 * EndPage raises eventDone and clears the talk away. From enable to disable, a camera of the
 * panel's own films the characters into a texture that its image shows.
 */
#include "meta/dialogue/UI_CharacterHub.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/text/TextLocalizer.h"
#include "meta/dialogue/CharacterManager.h"
#include "meta/dialogue/Gestures.h"
#include "meta/maps/WorldmapSceneManager.h"
#include "state/LevelManager.h"

#include <limits>

namespace Tumbo {
namespace {

// Counted from the moment the page is set up. The bubble's delay also starts Mr Tumbo's voice, so
// that he speaks as his bubble opens.
constexpr float kBubbleDelaySeconds = 0.67F, kGuardMumbleDelaySeconds = 1.5F;
constexpr float kPageSeconds = 6.5F, kGestureSeconds = 1;
constexpr std::array kMumbles{"Mumble1", "Mumble2", "Mumble3"};

void StartFilming(Camera& camera, RawImage& image) {
    camera.targetTexture = image.texture = Texture::RenderTarget(Screen::Size());
}

void StopFilming(Camera& camera, RawImage& image) {
    camera.targetTexture = image.texture = nullptr;
}

void Silence(SoundHandle& mumble) {
    std::exchange(mumble, nullptr).ReturnToPool();
}

void StopTalking(Animator& character) {
    character.SetBool("Talk", false);
    character.SetBool("TalkSpecial", false);
}

/// Cuts the gesture's number off the end of a page's text.
int TakeGesture(std::string& text) {
    if (text.size() < 2 || text.back() < '0' || text.back() > '9')
        return kNoGesture;
    // "Tea?07" gives 7 and leaves "Tea?"; "00" at the end gives 0, which is a listed gesture and
    // not the same as none.
    const int number = (text[text.size() - 2] - '0') * 10 + (text.back() - '0');
    text.resize(text.size() - 2);
    return number;
}

} // namespace

void UI_CharacterHub::OnEnable() {
    _running = false;
    ShowControls(false);
    StartFilming(*cam, *image);
    image->SetEnabled(true);
    CharacterManager::Instance()->Subscribe(*this);
}

void UI_CharacterHub::OnDisable() {
    Silence(guardMumble);
    Silence(mrTumboMumble);
    StopFilming(*cam, *image);
    // Asking for the instance would make a new manager when there is none, just to leave it again.
    if (CharacterManager::HasInstance())
        CharacterManager::Instance()->UnSubscribe(*this);
}

void UI_CharacterHub::Play() {
    _running = true;
    ShowControls(true);
    ShowCharacters();
    currentPage = 0;
    ShowCurrentPage();
}

void UI_CharacterHub::ShowControls(bool shown) {
    CloseButton->GetObject().SetActive(shown);
    tapArea->SetActive(shown);
}

void UI_CharacterHub::ShowCharacters() {
    // With no level completed in the current hub, or no hubs in the area, the characters make an
    // entrance; later they are simply there.
    const bool firstVisit =
        LevelManager::CurrentArea()->Hubs.empty() || LevelManager::CompletedLevelsForCurrentHub().empty();
    const std::string scene = Scenes::ActiveName();
    const char* entrance = scene == AREA_SCENE_NAME || scene == WORLDMAP_SCENE_NAME ? "ShowSlide" : "Show";
    if (mrTumbo) {
        mrTumbo->GetObject().SetActive(true);
        mrTumbo->SetTrigger(firstVisit ? "Show" : "ShowInstant");
    }
    guard->GetObject().SetActive(true);
    guard->SetTrigger(firstVisit ? entrance : "ShowInstant");
}

void UI_CharacterHub::ShowCurrentPage() {
    // Stops at the first filled slot from currentPage on. With slots filled, empty, filled, a turn
    // from 0 to 1 moves on to 2; if only empty slots are left, the talk ends.
    for (; !IsPastLastPage(); ++currentPage)
        if (const auto& page = story[static_cast<std::size_t>(currentPage)])
            return SetupPage(page->text, page->character);
    EndPage();
}

void UI_CharacterHub::SetupPage(std::string text, SpeakingChar character) {
    anim = TakeGesture(text);
    nextPageText = std::move(text);

    // Where the guard has the only bubble he does the talking, whoever the page names.
    if (character == SpeakingChar::Guard || speechBubbles.size() < 2) {
        guard->SetBool("Talk", false);
        StartRoutine(DelayedGuardStartMumble());
    } else if (mrTumbo) {
        StopTalking(*mrTumbo);
        StartRoutine(DelayedMrTumboStartMumble());
    } else {
        guard->SetBool("Talk", false);
    }

    HideBubbles();
    // The index is checked here because the routine looks it up later: with one bubble, a page of
    // Mr Tumbo's (index 1) opens none.
    if (const auto speaker = static_cast<std::size_t>(character); speaker < speechBubbles.size())
        StartRoutine(DelayedSetTrigger(speaker));
    // It turns every page, whoever speaks.
    StartRoutine(DelayedGuardStopTalking());
}

void UI_CharacterHub::HideBubbles() {
    for (const auto& bubble : speechBubbles) {
        // Both triggers are set right, since a page cut short may leave an "In" waiting that would
        // open the bubble again. DelayedSetTrigger does the reverse, for an "Out" sent to a bubble
        // that was already hidden.
        bubble->SetTrigger("Out");
        bubble->ResetTrigger("In");
    }
}

Routine UI_CharacterHub::DelayedSetTrigger(std::size_t character) {
    co_yield Seconds{kBubbleDelaySeconds};
    speechBubbleTexts.at(character)->SetText(nextPageText, {});
    speechBubbles[character]->ResetTrigger("Out");
    speechBubbles[character]->SetTrigger("In");
}

Routine UI_CharacterHub::DelayedGuardStartMumble() {
    co_yield Seconds{kGuardMumbleDelaySeconds};
    guard->SetBool("Talk", true);
    Silence(guardMumble);
    guardMumble = SoundManager::PlayLooping("GuardMumble");
}

Routine UI_CharacterHub::DelayedGuardStopTalking() {
    co_yield Seconds{kPageSeconds};
    // This stops the page's routines, so it has to come before Advance, which starts those of the
    // next page.
    ReturnGuardMumbleSound();
    Advance();
}

Routine UI_CharacterHub::DelayedMrTumboStartMumble() {
    co_yield Seconds{kBubbleDelaySeconds};
    SetMrTumboAnimation();
    Silence(mrTumboMumble);
    if (const std::string_view voice = GestureOf(anim).voice; !voice.empty())
        SoundManager::PlaySingleFire(voice);
    else
        mrTumboMumble = SoundManager::PlayLooping(Random::cosmetic.Pick(kMumbles));
}

void UI_CharacterHub::SetMrTumboAnimation() {
    const bool plain = IsPlainTalk(anim);
    mrTumbo->SetBool("Talk", plain);
    mrTumbo->SetBool("TalkSpecial", !plain);
    mrTumbo->SetInteger("TalkSpecialInt", anim);
    // A gesture turns the page itself: it starts after 0.67 seconds and lasts one, so the page is
    // over at 1.67 instead of 6.5. Plain talk starts no such timer and waits for the full page.
    if (!plain)
        StartRoutine(DelayedMrTumboStopTalking(kGestureSeconds));
}

Routine UI_CharacterHub::DelayedMrTumboStopTalking(float seconds) {
    co_yield Seconds{seconds};
    if (mrTumbo->GetBool("Talk"))
        ReturnMrTumboMumbleSound();
    StopTalking(*mrTumbo);
    mrTumbo->SetInteger("TalkSpecialInt", kNoGesture);
    Advance();
}

void UI_CharacterHub::ReturnGuardMumbleSound() {
    Silence(guardMumble);
    guard->SetBool("Talk", false);
    StopAllRoutines();
}

// Needs Mr Tumbo to be there, which GoToNext checks first. It stops all of the panel's routines,
// not just his, as the guard's counterpart does.
void UI_CharacterHub::ReturnMrTumboMumbleSound() {
    Silence(mrTumboMumble);
    StopTalking(*mrTumbo);
    StopAllRoutines();
}

void UI_CharacterHub::Advance() {
    if (IsPastLastPage())
        EndPage();
    else
        ClickedNext();
}

void UI_CharacterHub::ClickedNext() {
    if (IsPastLastPage())
        return;
    // On the last of two pages this goes from 1 to 2, and ShowCurrentPage then ends the talk. The
    // test above keeps a late tap from counting further.
    ++currentPage;
    GoToNext();
}

void UI_CharacterHub::ClickedClose() {
    // Lies past the end of a story of any length. ClickedNext returns before it could add one to
    // this and overflow.
    currentPage = std::numeric_limits<int>::max();
    GoToNext();
}

void UI_CharacterHub::GoToNext() {
    ReturnGuardMumbleSound();
    if (mrTumbo)
        ReturnMrTumboMumbleSound();
    ShowCurrentPage();
}

// Listeners hear of the end before the clean-up, with bubbles and controls still up. Without a
// started story the event is all that happens.
void UI_CharacterHub::EndPage() {
    (*eventDone)();
    if (!_running)
        return;
    HideBubbles();
    ReturnGuardMumbleSound();
    // In the hub the characters only fall silent. Elsewhere they slide out, and the end of the
    // guard's slide leads to OnGuardDidHide.
    const bool charactersStay = Scenes::ActiveName() == EnumName(SceneName::HubScene);
    for (const auto& character : {mrTumbo, guard}) {
        if (character && charactersStay)
            StopTalking(*character);
        else if (character)
            character->SetTrigger("HideSlide");
    }
    ShowControls(false);
}

void UI_CharacterHub::OnGuardDidHide() {
    if (const auto worldMap = WorldmapSceneManager::FastForwarding())
        worldMap->GuardDidFinishSpeaking();
}

void UI_CharacterGuard::OnEnable() {
    StartFilming(*cam, *image);
}

void UI_CharacterGuard::OnDisable() {
    StopFilming(*cam, *image);
}

void CharacterGuardHiddenStateMachineTrigger(Animator& guard) {
    // The lookup serves the log alone: the world map is told either way.
    if (!guard.GetObject().GetInParents<UI_CharacterHub>())
        Log::Error("character controller was not found");
    UI_CharacterHub::OnGuardDidHide();
}

} // namespace Tumbo
