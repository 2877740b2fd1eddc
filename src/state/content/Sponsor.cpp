/*
 * Fills a sponsor from its record and shares sponsor pictures through ImageDownloader's cache,
 * keyed by ImageURL.
 */
#include "state/content/Sponsor.h"

#include "backend/pictures/ImageDownloader.h"
#include "engine/io/Settings.h"

namespace Tumbo {

using Backend::ImageDownloader;

Sponsor::Sponsor(const std::optional<SponsorJSON>& json) {
    if (!json)
        return;
    Name = json->name;
    VisitURL = json->visitURL;
    ImageURL = Settings::Text("sponsors.placeholderImage");
    if (ImageURL.find("://") != std::string::npos)
        ImageDownloader::DownloadSprite(ImageURL);
    else if (!ImageURL.empty() && !ImageDownloader::SponsorSprites().contains(ImageURL))
        ImageDownloader::SponsorSprites()[ImageURL] = Texture::Find(ImageURL);
}

Sprite Sponsor::Sprite() const {
    // Looked up anew at each call, since a download can finish later.
    const auto& cache = ImageDownloader::SponsorSprites();
    const auto found = cache.find(ImageURL);
    return found == cache.end() ? nullptr : found->second;
}

} // namespace Tumbo
