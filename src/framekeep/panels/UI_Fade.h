#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Object.h"

namespace Tumbo {
class Image;
}

namespace Tumbo::inline Framekeep {

/// Fades the image on its own object in and out, to dim or cover what lies below. It starts invisible, and while it is
/// visible the image catches touches. A fade that is cut off by another never calls back.
class UI_Fade : public Component {
public:
    virtual void Initialize();
    virtual void ForceOn();
    virtual void ForceOff();
    /// Both go on from the present alpha.
    virtual void Show(Action onFadeComplete = {});
    virtual void Hide(Action onFadeComplete = {});

    float Alpha() const { return color.a; }

    Curve curve = Curve::Linear(0.f, 0.f, 1.f, 1.f);
    float duration = .2f;
    float maxFade = .75f;
    /// Goes on while the time scale is 0.
    bool realTime = false;

protected:
    void OnCreate() override { Initialize(); }

private:
    void Force(float alpha, bool visible);
    Routine Fade(float endFade, Action onComplete);
    void SetAlpha(float alpha);

    Ref<Image> image;
    Color color = Color::Clear();
    bool isInit = false;
};

} // namespace Tumbo::inline Framekeep
