#pragma once

#include "engine/core/Curve.h"
#include "engine/ui/Image.h"

namespace Tumbo::inline Framekeep {

/// Sweeps the image on its own object across a button, again and again. Its parent is a mask centred on the button.
class ButtonShine : public Component {
public:
    float lifetime = 1.f;
    /// The seconds from the start of one sweep to the start of the next.
    float playbackRate = 1.5f;
    float distance = 500.f;
    Vec2 direction{1.f, 1.f};
    Curve positionOverTime = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);

protected:
    void OnStart() override { img = GetObject().Get<Image>(); }
    void Update() override;

private:
    Routine Shine();

    float playbackTimer = 0.f;
    Ref<Image> img;
};

} // namespace Tumbo::inline Framekeep
