/*
 * Builds the resource paths for the current area and hub, and scrolls a strip of three tiles by
 * wrapping its position.
 */
#include "meta/backgrounds/MapBackgrounds.h"

#include "engine/ui/Image.h"
#include "state/LevelManager.h"
#include "state/content/Area.h"

namespace Tumbo {
namespace {

// With file name "Farm", suffix "_sky" and id 2 this gives "Area/Farm_sky2", or "Area/_sky2" when
// global, which never asks for the current area.
std::string AreaResource(bool global, const std::string& suffix, int id) {
    return "Area/" + (global ? "" : LevelManager::CurrentArea()->BackgroundResourceFileName) + suffix +
           std::to_string(id);
}

} // namespace

std::string AreaBackgroundImageLoader::GetBackgroundResourcePath() const {
    return AreaResource(globalGraphic, Suffix, Id);
}

std::string AreaBackgroundTemplateLoader::GetBackgroundResourcePath() const {
    return AreaResource(false, Suffix, Id);
}

std::string HubBackgroundImageLoader::GetBackgroundResourcePath() const {
    return "Hub/" + LevelManager::CurrentHub()->BackgroundResourceFileName;
}

void BackgroundMovement::OnCreate() {
    const Object& middle = GetObject().Child(0);
    const Sprite& tile = Ref(middle.Get<Image>())->sprite;
    tileWidth = tile.Size().x / tile.pixelsPerUnit;
    GetObject().Child(1).SetWorldPosition(middle.WorldPosition() + Vec2{tileWidth, 0});
    GetObject().Child(2).SetWorldPosition(middle.WorldPosition() - Vec2{tileWidth, 0});
}

void BackgroundMovement::Update() {
    // A width of zero would make fmod return NaN.
    if (tileWidth <= 0)
        return;
    // With a width of 10 and a strength of 0.5, x = 23 gives 21.5 and wraps to 1.5. Far to the
    // left the result turns negative, but it stays within one width of zero.
    const float x = std::fmod(toFollow->WorldPosition().x * paralaxStrength + tileWidth, tileWidth);
    ownRecttransform->SetWorldPosition({x, ownRecttransform->WorldPosition().y});
}

} // namespace Tumbo
