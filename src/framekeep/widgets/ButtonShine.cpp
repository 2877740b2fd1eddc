#include "framekeep/widgets/ButtonShine.h"

#include "engine/core/Time.h"

namespace Tumbo::inline Framekeep {

void ButtonShine::Update() {
    if (Time::Now() <= playbackTimer)
        return;
    playbackTimer += playbackRate;
    // The sweeps that fell due while the button was hidden are skipped: made up one a frame, they hold the shine still.
    if (playbackTimer < Time::Now())
        playbackTimer = Time::Now() + playbackRate;
    StartRoutine(Shine());
}

Routine ButtonShine::Shine() {
    img->SetEnabled(true);
    for (float elapsed = 0.f; elapsed < lifetime;) {
        const float offset = distance * (positionOverTime(elapsed / lifetime) - .5f);
        GetObject().position = GetObject().Parent()->position + direction * offset;
        elapsed += Time::Delta();
        co_yield EndOfFrame{};
    }
    img->SetEnabled(false);
}

} // namespace Tumbo::inline Framekeep
