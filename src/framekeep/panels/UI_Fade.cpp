#include "framekeep/panels/UI_Fade.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Tumbo::inline Framekeep {
namespace {

constexpr float kInvisibleAlpha = .001f;
/// Changes no colour by more than a few steps in 255.
constexpr float kUnseenAlpha = .03f;

} // namespace

void UI_Fade::Initialize() {
    if (std::exchange(isInit, true))
        return;
    image = GetObject().Get<Image>();
    color = image->color.WithAlpha(0.f);
    image->SetEnabled(false);
}

void UI_Fade::ForceOn() {
    Force(maxFade, true);
}

void UI_Fade::ForceOff() {
    Force(0.f, false);
}

void UI_Fade::Show(Action onFadeComplete) {
    StopAllRoutines();
    StartRoutine(Fade(maxFade, std::move(onFadeComplete)));
}

void UI_Fade::Hide(Action onFadeComplete) {
    StopAllRoutines();
    StartRoutine(Fade(0.f, std::move(onFadeComplete)));
}

void UI_Fade::Force(float alpha, bool visible) {
    Initialize();
    StopAllRoutines();
    SetAlpha(alpha);
    image->SetEnabled(visible);
}

Routine UI_Fade::Fade(float endFade, Action onComplete) {
    Initialize();
    image->SetEnabled(true);
    const auto now = realTime ? Time::PreciseRealNow : Time::PreciseNow;
    const float startFade = color.a;
    const double startTime = now();
    // The last colour shows for a frame before the callback, which may well be slow.
    for (float progress = 0.f; progress < 1.f;) {
        progress = duration > 0.f ? static_cast<float>(now() - startTime) / duration : 1.f;
        SetAlpha(LerpUnclamped(startFade, endFade, curve(Clamp01(progress))));
        // Once it can no longer be seen, the screen looks ready, and a tap must reach what is under it.
        if (endFade < kInvisibleAlpha && (progress >= 1.f || color.a < kUnseenAlpha))
            image->SetEnabled(false);
        co_yield NextFrame{};
    }
    if (onComplete)
        onComplete();
}

void UI_Fade::SetAlpha(float alpha) {
    color.a = alpha;
    image->color = color;
}

} // namespace Tumbo::inline Framekeep
