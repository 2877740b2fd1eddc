#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <string>

namespace Tumbo::inline Framekeep {

/// On the loading screen's character: picks one of its animations and films it into the screen's image. Its object
/// survives the scenes that are loaded meanwhile.
class MrTumboSetup : public Component {
public:
    /// Its integer "Selection" chooses the animation.
    Ref<Animator> anim;
    int numOfAnims = 3;
    Ref<Camera> cam;

    // The loader sets these before the first frame.
    Ref<RawImage> image;
    Ref<Canvas> scaler;

protected:
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
    void OnStart() override;
    void OnDestroy() override;
};

/// On the loading controller's object: makes the character for each change of scene, and destroys it afterwards.
class LoadingControllerTumbo : public Component {
public:
    /// The character comes on the next frame.
    void BuildTumbo();
    /// Also cancels one that has not come yet.
    void DestroyTumbo();

    /// The path of a template that has a MrTumboSetup.
    std::string resourcePath;
    Ref<RawImage> tumboRenderTexture;

private:
    Routine Build();

    Ref<Object> tumboObject;
};

} // namespace Tumbo::inline Framekeep
