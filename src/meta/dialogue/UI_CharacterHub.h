#pragma once

#include "engine/core/PerRun.h"
#include "framekeep/audio/AudioSourceController.h"
#include "framekeep/panels/UI_PanelBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Tumbo {

class Button;
class Camera;
class RawImage;
inline namespace Framekeep {
class TextLocalizer;
}

/// Plays a story page by page: the characters come in, the speaker's bubble fills, and the page turns after a while or
/// at a tap. In the hub it is a panel, which the canvas owns; on the maps it lies inside the guard's panel and has the
/// guard alone. Stories reach it through the CharacterManager.
class UI_CharacterHub : public UI_PanelBase {
public:
    /// Also the index of the speaker's bubble.
    enum class SpeakingChar { Guard, Tumbo };

    /// One page. Two digits at the end of its text are not shown: they choose Mr Tumbo's gesture and voice.
    struct Story {
        SpeakingChar character = SpeakingChar::Guard;
        std::string text;
    };
    /// In reading order. An empty slot is passed over.
    using Pages = std::vector<std::optional<Story>>;

    static constexpr const char* AREA_SCENE_NAME = "AreaScene";
    static constexpr const char* WORLDMAP_SCENE_NAME = "WorldMapScene";

    /// Raised at every end of a talk, also of one without pages.
    static inline PerRun<Event<>> eventDone;

    void Play();
    void SetupPage(std::string text, SpeakingChar character);
    void EndPage();
    /// Stops all that belongs to the page on show, and shows `currentPage`.
    void GoToNext();

    void OnClickedScreen() { ClickedNext(); }
    void ClickedNext();
    void ClickedClose();
    static void OnGuardDidHide();

    Ref<Animator> guard;
    /// Absent on the maps.
    Ref<Animator> mrTumbo;
    std::vector<Ref<Animator>> speechBubbles;
    std::vector<Ref<TextLocalizer>> speechBubbleTexts;
    Ref<RawImage> image;
    Ref<Camera> cam;
    /// These two are active while a story is being told.
    Ref<Button> CloseButton;
    Ref<Object> tapArea;
    /// Points the way to the tea table.
    Ref<Object> tutorialOverlay;

    Pages story;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowControls(bool shown);
    void ShowCharacters();
    void HideBubbles();
    void ShowCurrentPage();
    void Advance();
    bool IsPastLastPage() const { return currentPage >= std::ssize(story); }
    void SetMrTumboAnimation();
    void ReturnGuardMumbleSound();
    void ReturnMrTumboMumbleSound();

    Routine DelayedSetTrigger(std::size_t character);
    Routine DelayedGuardStartMumble();
    Routine DelayedGuardStopTalking();
    Routine DelayedMrTumboStartMumble();
    Routine DelayedMrTumboStopTalking(float seconds);

    /// A story has been started since the panel was enabled.
    bool _running = false;
    SoundHandle guardMumble, mrTumboMumble;
    /// The page's gesture, or -1.
    int anim = -1;
    int currentPage = 0;
    std::string nextPageText;
};

/// The panel of the world map and the area map that the guard speaks from. The canvas owns it.
class UI_CharacterGuard : public UI_PanelBase {
public:
    Ref<Animator> guard;
    Ref<RawImage> image;
    Ref<Camera> cam;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The exit hook of the state in which the guard slides out: tells the dialogue above him that he has gone.
void CharacterGuardHiddenStateMachineTrigger(Animator& guard);

void BuildCharacterHub(Object& root);
void BuildCharacterGuard(Object& root);

} // namespace Tumbo
