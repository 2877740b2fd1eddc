/*
 * Sends label text to a localizer or a plain label, swaps the button's pictures, plays the click
 * sound and animates the press. The pointer handlers record whether the button is held and whether
 * the pointer is over it, and turn that into calls of ScaleTo. ScaleTo keeps a single scale
 * routine running at a time. A release during the squash only sets autoScaleBack, and the routine
 * itself then starts the growth when it ends.
 */
#include "framekeep/widgets/UI_Button.h"

#include "engine/core/Time.h"
#include "framekeep/audio/SoundManager.h"

namespace Tumbo::inline Framekeep {
namespace {

// A field that is already set is kept. With no match, or with several, it stays null rather than
// taking an arbitrary one.
template <class T>
void TakeIfOnly(Ref<T>& field, const Object& object) {
    if (field)
        return;
    if (const auto found = object.GetAllInChildren<T>(); found.size() == 1)
        field = found.front();
}

} // namespace

void UI_Button::SetText(std::string text, const TextParams& formatParams) {
    GetTextObjects();
    // Copied before the moves below empty the string. The stored text is what SetTextParams
    // formats when there is no localizer.
    plainText.SetText(text, {});
    if (textLocalizer)
        textLocalizer->SetText(std::move(text), formatParams);
    else
        textObject->SetText(std::move(text));
}

void UI_Button::SetText(std::string id, TextType type, const TextParams& formatParams) {
    GetTextObjects();
    if (textLocalizer) {
        textLocalizer->SetText(std::move(id), type, formatParams);
    } else {
        // Stored without parameters, because the next call formats the stored text with them and
        // writes the label. Later calls of SetTextParams can then start from the same id.
        plainText.SetText(std::move(id), type, {});
        SetTextParams(formatParams);
    }
}

void UI_Button::SetTextParams(const TextParams& formatParams) {
    if (textLocalizer)
        textLocalizer->SetTextParams(formatParams);
    else
        textObject->SetText(plainText.GetText(formatParams));
}

void UI_Button::SetBG(Sprite newBGSprite) {
    if (const auto image = TargetImage())
        image->sprite = std::move(newBGSprite);
    else
        Log::Error("Setting sprite on button bg with no Image component");
}

void UI_Button::SetContent(Sprite newContent) {
    if (content)
        content->sprite = std::move(newContent);
    else
        Log::Error("Setting sprite on button content, no content exists");
}

void UI_Button::ScaleTo(float normalizedSize) {
    // Two routines must not write the scale at once. The new one starts from the scale reached so
    // far, so a press that is reversed halfway does not jump.
    scaleRoutine.Stop();
    // A press can close the panel that the button is on.
    if (GetObject().IsActiveInHierarchy())
        scaleRoutine = StartRoutine(UpdateSize(normalizedSize, pressDuration));
}

void UI_Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (!animateScaleOnPress)
        return;
    isClicking = isInside = true;
    autoScaleBack = false;
    ScaleTo(0.f);
}

void UI_Button::OnPointerUp(const PointerEvent& /*event*/) {
    if (!animateScaleOnPress)
        return;
    isClicking = false;
    // However quick the tap, the squash is seen in full before the button grows back.
    autoScaleBack = scaleRoutine.IsRunning() && isInside;
    // Once the squash has ended, or the pointer has left, no routine is going to start the growth,
    // so it starts here.
    if (!autoScaleBack)
        ScaleTo(1.f);
}

void UI_Button::OnPointerEnter(const PointerEvent& /*event*/) {
    if (!animateScaleOnPress)
        return;
    isInside = true;
    // A mouse can leave and come back after its release; the button must still grow back then.
    if (isClicking) {
        autoScaleBack = false;
        ScaleTo(0.f);
    }
}

void UI_Button::OnPointerExit(const PointerEvent& /*event*/) {
    if (!animateScaleOnPress)
        return;
    isInside = false;
    if (isClicking)
        ScaleTo(1.f);
}

void UI_Button::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    if (playClickSound && !clickSoundName.empty())
        SoundManager::PlaySingleFire(clickSoundName);
}

void UI_Button::OnCreate() {
    Button::OnCreate();
    GetTextObjects();
}

void UI_Button::OnEnable() {
    // A button that was disabled in the middle of a press comes back at full size, with the
    // unfinished press forgotten.
    isClicking = false;
    if (const auto image = TargetImage())
        image->GetObject().Scaled(1.f);
}

void UI_Button::GetTextObjects() {
    TakeIfOnly(textObject, GetObject());
    TakeIfOnly(textLocalizer, GetObject());
}

Routine UI_Button::UpdateSize(float normalizedSize, float duration) {
    const Ref<Image> image = TargetImage();
    if (!image)
        co_return;
    const float startSize = image->GetObject().scale.x;
    // With a pressScale of 0.85, 0 gives 0.85, 0.5 gives 0.925 and 1 gives 1.
    const float endSize = LerpUnclamped(pressScale, 1.f, normalizedSize);
    const double startTime = Time::PreciseRealNow();
    for (float progress = 0.f; progress < 1.f;) {
        co_yield NextFrame{};
        // Measured from the start time rather than summed per frame: 0.03 seconds into a duration
        // of 0.1 is 0.3. The last step can pass 1, so the exact end size is set after the loop.
        progress = static_cast<float>(Time::PreciseRealNow() - startTime) / duration;
        image->GetObject().Scaled(Lerp(startSize, endSize, progress));
    }
    image->GetObject().Scaled(endSize);
    // Cleared before ScaleTo, which stops whatever routine this handle holds; here that would be
    // the one still running.
    scaleRoutine = {};
    // The flag is reset as it is read, or the growing routine would find it set at its own end and
    // start yet another.
    if (std::exchange(autoScaleBack, false))
        ScaleTo(1.f);
}

} // namespace Tumbo::inline Framekeep
