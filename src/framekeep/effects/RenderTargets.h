#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "framekeep/singletons/Singletons.h"

#include <functional>
#include <string>
#include <vector>

// Cameras that draw into images on the canvas. Each texture is the size of its image, and lasts as long as a camera or
// an image holds it. An image without an area gets none, and its camera is switched off.

namespace Tumbo::inline Framekeep {

/// The scene's one camera of its kind, which is on the same object.
template <class T>
class SceneEffectCamera : public SingletonScene<T> {
public:
    Ref<Camera> GetCamera() const { return camera; }
    void SetTargetTexture(Texture texture) { camera->targetTexture = std::move(texture); }

protected:
    void OnCreate() override {
        SingletonScene<T>::OnCreate();
        camera = this->GetObject().template Get<Camera>();
    }

private:
    Ref<Camera> camera;
};

/// Films the animations of boosters and power-ups.
class BoosterCamera : public SceneEffectCamera<BoosterCamera> {};
/// Films those that cross the whole screen.
class BoosterCameraFull : public SceneEffectCamera<BoosterCameraFull> {};

/// Shows what a camera sees in the raw image on its own object, and in any others.
class RenderTarget : public Component {
public:
    /// The scene's BoosterCamera when none is given.
    Ref<Camera> targetCamera;
    std::vector<Ref<RawImage>> images;

protected:
    void OnCreate() override;
    void OnStart() override { SetUp(); }
    void SetUp();

private:
    Ref<RawImage> image;
};

/// A render target that, while it is enabled, holds a copy of the current area's background template, and shows the
/// camera's picture in each of that copy's children too.
class RenderTargetLoader : public RenderTarget {
public:
    /// Gives the name of the current area's background resources. Whoever knows the area sets it.
    static inline PerRun<std::function<std::string()>> currentAreaResource;

    /// Follows the area's name in the template's path.
    std::string suffix;

protected:
    void OnEnable() override { Load(); }
    void OnStart() override { Load(); }
    void OnDisable() override;

private:
    void Load();
    void LoadImages();

    Ref<Object> instance;
};

/// Makes the camera on its own object draw into an image.
class GiftCamera : public Component {
public:
    Ref<RawImage> image;

protected:
    void OnStart() override;
};

/// Has the camera on its own object start each picture from transparent black.
class ClearRT : public Component {
protected:
    void OnCreate() override;
};

} // namespace Tumbo::inline Framekeep
