/*
 * Puts sponsor pictures on images and reports sponsored impressions: one component picks a picture
 * at random, one follows the current level's sponsor, and one only reports.
 */
#include "meta/sponsors/Sponsors.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "services/analytics/SDKMessenger.h"
#include "state/LevelManager.h"
#include "state/content/Level.h"
#include "state/content/Sponsor.h"

namespace Tumbo {

void SponsorSelector::SetRandomSprite(const std::vector<std::string>& names) {
    if (names.empty())
        return;
    const std::string& name = Random::cosmetic.Pick(names);
    if (Sprite picture = Sprite::Find(RESOURCE_FOLDER_PATH + name); picture && image)
        image->sprite = std::move(picture);
    SDKMessenger::ReportAd(AdType::Sponsored, AdAction::Impression, AdLocation::LoadScreen, name);
}

void SponsorImageLoader::OnEnable() {
    // The image is looked up once and kept, while the level is read afresh on each enabling.
    if (!_image)
        _image = GetObject().Get<Image>();
    if (Type != SponsorType::LevelSponsor || !_image)
        return;
    const LevelPtr level = LevelManager::CurrentLevel();
    if (!level || !level->LevelSponsor)
        return;
    // Without a picture from the sponsor, the image keeps the one it already had.
    if (Sprite picture = level->LevelSponsor->Sprite())
        _image->sprite = std::move(picture);
}

void SponsorImpressionLogger::OnStart() {
    SDKMessenger::ReportAd(AdType::Sponsored, AdAction::Impression, AdLocation::Teatable);
}

} // namespace Tumbo
