/*
 * Looks up a background when its loader is enabled and falls back when there is none: the image
 * loader turns on its substitutes and turns off its whole object, while the template loader
 * disables only itself.
 */
#include "meta/backgrounds/BackgroundLoaders.h"

#include "engine/core/Templates.h"
#include "engine/ui/Image.h"

namespace Tumbo {
namespace {

constexpr const char* kFolder = "Backgrounds/";

} // namespace

void BackgroundImageLoader::OnEnable() {
    const Ref<Image> graphic = GetObject().Get<Image>();
    graphic->sprite = Sprite::Find(kFolder + GetBackgroundResourcePath());
    if (graphic->sprite)
        return;
    for (const Ref<Object>& fallback : enableIfNoTexture)
        fallback->SetActive(true);
    GetObject().SetActive(false);
}

void BackgroundTemplateLoader::LoadBackground() {
    const std::string path = kFolder + GetBackgroundResourcePath();
    if (Templates::Find(path))
        instance = Templates::Instantiate(path, &GetObject())->At(0, 0).Rotated(0).Scaled(1);
    else
        SetEnabled(false);
}

void BackgroundTemplateLoader::OnDisable() {
    // The member is cleared before the copy is destroyed, so a disable with nothing loaded finds
    // null and does nothing.
    if (const Ref<Object> copy = std::exchange(instance, nullptr))
        copy->Destroy();
}

} // namespace Tumbo
