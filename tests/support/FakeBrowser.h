#pragma once

#include "engine/core/Ref.h"
#include "engine/graphics/GraphicsDevices.h"
#include "engine/web/WebView.h"

namespace Tumbo::Testing {

/// A web view device that fetches nothing and shows white. A test plays the page's part through `page`.
class FakeBrowser : public WebViewDevice {
public:
    class Page : public WebPage, public Trackable {
    public:
        void Load(const std::string& url) override {
            history.push_back(url);
            news.emplace_back(Finished{200, url});
        }
        void Resize(Vec2 newSize) override { size = newSize; }
        void Send(const InputEvent& event) override { input.push_back(event); }
        bool CanGoBack() const override { return history.size() > 1; }
        void GoBack() override { history.pop_back(); }
        void CleanCache() override {}
        std::vector<News> Poll() override { return std::exchange(news, {}); }
        const Bitmap* NewPicture() override { return &white; }

        /// "scheme://host:port" of the page that is showing.
        std::string Origin() const { return history.back().substr(0, history.back().find('/', sizeof "https://")); }

        std::vector<std::string> history;
        std::vector<InputEvent> input;
        std::vector<News> news;
        Vec2 size{0.f, 0.f};

    private:
        const Bitmap white{1, 1, 0xFFFFFFFF};
    };

    std::unique_ptr<WebPage> NewPage() override {
        auto made = std::make_unique<Page>();
        page = *made;
        return made;
    }

    /// The latest, until the game closes it.
    Ref<Page> page;
};

} // namespace Tumbo::Testing
