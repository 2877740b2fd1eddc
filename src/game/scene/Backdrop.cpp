/*
 * Builds what is seen behind the board: a camera for the backdrop's layer alone, a skyline that
 * starts hidden, and the current hub's image above it. Two loaders sit on the hub object and take
 * their paths from the same hub name, each with its own prefix. When the template loader gets an
 * instance, it removes the image and the picture loader, so that only the scenery is left.
 */
#include "game/scene/Backdrop.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "state/LevelManager.h"
#include "theme/Style.h"

namespace Tumbo {
namespace {

/// The hub's picture fades into the mist, so that it is paler than anything on the board.
constexpr Color kFaded{1, 1, 1, 0.62F};

std::string HubResource(const std::string& prefix) {
    return "Hub/" + prefix + LevelManager::CurrentHub()->BackgroundResourceFileName;
}

} // namespace

std::string IngameBackgroundImageLoader::GetBackgroundResourcePath() const {
    return HubResource(fileNamePrefix);
}

void IngameBackgroundImageLoader::OnStart() {
    if (setPosition)
        GetObject().At(0, LevelManager::CurrentHub()->IngameBackgroundYOffset);
}

std::string IngameBackgroundTemplateLoader::GetBackgroundResourcePath() const {
    return HubResource(prefix);
}

void IngameBackgroundTemplateLoader::LoadBackground() {
    BackgroundTemplateLoader::LoadBackground();
    // Without a template, the picture and its loader stay and do the work.
    if (!instance)
        return;
    if (auto* image = GetObject().Get<Image>())
        image->RemoveComponent();
    if (auto* loader = GetObject().Get<IngameBackgroundImageLoader>())
        loader->RemoveComponent();
}

void AddBackdrop(Object& scene) {
    Object& root = scene.AddChild("Backdrop");
    root.layer = Layers::Define("Backdrop");
    auto& camera = root.AddChild("Camera").Add<Camera>();
    // The mask has one bit for each layer: layer 5, for example, would give 32.
    camera.cullingMask = 1U << root.layer;
    camera.background = Theme::kMist;

    Object& canvas = MakeCanvas(root.AddChild("Canvas"), 0, camera).GetObject();
    Object& skyline = AddImage(canvas, "Skyline", "ui/level_backdrop").ClickThrough().Hidden();
    Object& hub = AddImage(canvas, "Hub").Stretched().Colored(kFaded).ClickThrough();
    hub.Add<IngameBackgroundTemplateLoader>();
    // The hidden skyline is handed over as the stand-by for a hub picture that has no texture.
    hub.Add<IngameBackgroundImageLoader>().enableIfNoTexture = {skyline};
}

} // namespace Tumbo
