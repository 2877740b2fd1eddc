#include "backend/BackendFixture.h"
#include "backend/pictures/ImageDownloader.h"
#include "engine/ui/Image.h"

namespace Tumbo::Testing {
namespace {

class Pictures : public OnlineFixture {
protected:
    void SetUp() override {
        Restart();
        SetOnline(true);
        // The request for this name is answered, but with bytes that are no picture.
        standIn->SetPicture("broken.png", "no picture");
    }

    std::string UrlOf(const std::string& name) { return standIn->Url() + "/content/pictures/" + name; }
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    void AwaitDownloads() {
        ASSERT_TRUE(RunUntil([] { return !Object::FindFirst<Downloader>(); }));
    }
};

TEST_F(Pictures, ASponsorsPictureIsRequestedOnceARunEvenIfItFails) {
    const std::string localFile = "file://" + (folder.Path() / "logo.png").string();
    for (int round = 0; round < 2; ++round) {
        for (const std::string& url : {UrlOf("logo.png"), UrlOf("logo.png"), UrlOf("broken.png"), localFile})
            ImageDownloader::DownloadSprite(url);
        AwaitDownloads();
    }
    // Eight calls make two requests, one for logo.png and one for broken.png. The file address
    // never reaches the server.
    EXPECT_EQ(standIn->Requests().size(), 2u);
    EXPECT_TRUE(ImageDownloader::SponsorSprites().at(UrlOf("logo.png")));
    EXPECT_FALSE(ImageDownloader::SponsorSprites().at(UrlOf("broken.png")));
    EXPECT_FALSE(ImageDownloader::SponsorSprites().at(localFile));
}

TEST_F(Pictures, ImagesShareADownloadAndAFailedOneIsNeitherShownNorCached) {
    const std::string url = UrlOf("friend.png");
    const Sprite placeholder = Sprite::Solid(Color::White());
    auto& gone = Spawn<Image>(placeholder);
    auto& waiting = Spawn<Image>(placeholder);
    standIn->AddFault({.status = 404, .times = 1});
    ImageDownloader::DownloadToImage(url, waiting);
    AwaitDownloads();
    EXPECT_EQ(waiting.sprite, placeholder);
    EXPECT_THAT(ImageDownloader::ImageSprites(), testing::IsEmpty());

    ImageDownloader::DownloadToImage(url, gone);
    ImageDownloader::DownloadToImage(url, waiting);
    // The image that asked first is destroyed while the download is pending, and the second must
    // still get its sprite.
    gone.GetObject().DestroyNow();
    AwaitDownloads();
    auto& late = Spawn<Image>();
    // No wait follows, so the sprite must be set within this call.
    ImageDownloader::DownloadToImage(url, late);
    EXPECT_EQ(waiting.sprite.Size(), Vec2(128, 128));
    EXPECT_EQ(late.sprite, waiting.sprite);
    EXPECT_EQ(standIn->Requests().size(), 2u);
}

} // namespace
} // namespace Tumbo::Testing
