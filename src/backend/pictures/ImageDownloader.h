#pragma once

#include "backend/pictures/Downloader.h"
#include "engine/graphics/Texture.h"

#include <optional>

namespace Tumbo {
class Image;
}

namespace Tumbo::Backend {

/// Fetches pictures (sponsors' logos, friends' portraits) and keeps them, so that each is fetched once a run.
class ImageDownloader : public Downloader {
public:
    using SpriteCache = std::map<std::string, Sprite>;

    /// By address. An entry without a sprite marks a failed download, which is not tried again.
    static SpriteCache& SponsorSprites();
    /// By address; failures leave no entry.
    static SpriteCache& ImageSprites();

    /// Fetches a picture into SponsorSprites.
    static void DownloadSprite(const std::string& url);
    /// Shows a picture in the image, fetching it into ImageSprites when needed. If that fails, the image keeps what it
    /// has.
    static void DownloadToImage(const std::string& url, Image& image);

private:
    static ImageDownloader& Create(const std::string& url, const char* objectName);
    void Start();
    void OnDownloaded(const HttpResponse& response);
    void SetSprite(Image& image);

    bool isForSponsor = false;
    std::vector<Ref<Image>> waitingImages;
    std::optional<Sprite> result; ///< Once the reply has come; holds no sprite after a failure.
};

} // namespace Tumbo::Backend
