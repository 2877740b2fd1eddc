/*
 * Downloads pictures and keeps the sprites in two caches, one for sponsors and one for images on
 * screen. Create registers a downloader under its address, Start begins the request, and
 * OnDownloaded fills the caches and the images that waited.
 */
#include "backend/pictures/ImageDownloader.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Tumbo::Backend {
namespace {

PerRun<ImageDownloader::SpriteCache> sponsorSprites;
PerRun<ImageDownloader::SpriteCache> imageSprites;

} // namespace

ImageDownloader::SpriteCache& ImageDownloader::SponsorSprites() {
    return *sponsorSprites;
}

ImageDownloader::SpriteCache& ImageDownloader::ImageSprites() {
    return *imageSprites;
}

void ImageDownloader::DownloadSprite(const std::string& url) {
    // A failed sponsor picture also has an entry, so it stops here too.
    if (url.empty() || HasInstance(url) || SponsorSprites().contains(url))
        return;
    ImageDownloader& downloader = Create(url, "SpriteDownloader");
    downloader.isForSponsor = true;
    downloader.Start();
}

void ImageDownloader::DownloadToImage(const std::string& url, Image& image) {
    if (const auto cached = ImageSprites().find(url); cached != ImageSprites().end()) {
        image.sprite = cached->second;
    } else if (!HasInstance(url)) {
        ImageDownloader& downloader = Create(url, "ImageDownloader");
        downloader.waitingImages.emplace_back(image);
        downloader.Start();
    } else if (auto* running = dynamic_cast<ImageDownloader*>(Instances->at(url).Get())) {
        // In the short time between the reply and the object's removal, the waiting list has
        // already been served, so a late image gets its sprite directly.
        if (running->result)
            running->SetSprite(image);
        else
            running->waitingImages.emplace_back(image);
    }
}

ImageDownloader& ImageDownloader::Create(const std::string& url, const char* objectName) {
    auto& downloader = Object::Create(objectName).Add<ImageDownloader>();
    AddInstance(url, downloader);
    return downloader;
}

void ImageDownloader::Start() {
    StartRoutine(Download(std::bind_front(&ImageDownloader::OnDownloaded, this)));
}

void ImageDownloader::OnDownloaded(const HttpResponse& response) {
    // A failure still sets the optional, to an empty sprite: "replied" and "has a picture" are
    // separate states.
    result = response.IsOk() ? Sprite::FromPng(response.body) : Sprite();
    if (isForSponsor)
        SponsorSprites().emplace(Url, *result);
    for (const Ref<Image>& image : waitingImages)
        if (image)
            SetSprite(*image);
}

void ImageDownloader::SetSprite(Image& image) {
    // The first test is for a missing reply, the second for a failed download.
    if (!result || !*result)
        return;
    image.sprite = *result;
    ImageSprites().emplace(Url, *result);
}

} // namespace Tumbo::Backend
