/*
 * Connects cameras to canvas images through a shared texture, made by Connect to fit the image.
 * RenderTarget passes that texture on to further images, and RenderTargetLoader first fills that
 * list from a background template. GiftCamera uses the same connection for a single image.
 */
#include "framekeep/effects/RenderTargets.h"

#include <glm/common.hpp>

namespace Tumbo::inline Framekeep {
namespace {

void Connect(Camera& camera, RawImage& image) {
    // Cut to whole units: 200.7 by 99.2 becomes 200 by 99, and a width of 0.5 becomes 0, which
    // gives no texture.
    const Vec2 size = glm::trunc(image.GetObject().RectSize());
    image.texture = size.x > 0.f && size.y > 0.f ? Texture::RenderTarget(size) : nullptr;
    camera.targetTexture = image.texture;
    // Without a texture it would draw on the screen.
    if (!image.texture)
        camera.SetEnabled(false);
}

} // namespace

void RenderTarget::OnCreate() {
    image = GetObject().Get<RawImage>();
    image->SetEnabled(true);
}

void RenderTarget::SetUp() {
    if (!targetCamera)
        targetCamera = BoosterCamera::Instance()->GetCamera();
    Connect(*targetCamera, *image);
    for (const Ref<RawImage>& other : images)
        if (other)
            other->texture = image->texture;
}

void RenderTargetLoader::OnDisable() {
    // Emptying the reference lets the next Load build a new copy.
    if (instance)
        std::exchange(instance, nullptr)->Destroy();
    images.clear();
}

void RenderTargetLoader::Load() {
    // Both OnEnable and OnStart come here, and the copy made by the first must not be made twice.
    if (instance)
        return;
    if (!targetCamera)
        targetCamera = BoosterCamera::Instance()->GetCamera();
    // The images must be collected before SetUp, which hands them the texture. SetUp may also
    // switch off the camera that LoadImages has just enabled.
    LoadImages();
    SetUp();
}

void RenderTargetLoader::LoadImages() {
    const std::string path = "Backgrounds/Area/" + (*currentAreaResource)() + suffix;
    const bool exists = Templates::Find(path) != nullptr;
    targetCamera->SetEnabled(exists);
    if (!exists)
        return;
    instance = Templates::Instantiate(path, &GetObject());
    for (Object* child : instance->Children())
        images.emplace_back(child->Get<RawImage>());
}

void GiftCamera::OnStart() {
    Connect(*Ref<Camera>(GetObject().Get<Camera>()), *image);
}

void ClearRT::OnCreate() {
    const Ref<Camera> cam = GetObject().Get<Camera>();
    cam->preRender.Add(this, [cam] { cam->background = Color::Clear(); });
}

} // namespace Tumbo::inline Framekeep
