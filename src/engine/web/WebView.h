#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Tumbo {

/// A page speaks to the game by going to an address of the game's scheme, such as "tumbo://auth/ok?token=abc".
/// Log only its path: the rest may hold a secret.
struct WebMessage {
    static WebMessage Parse(std::string address, std::string senderOrigin);

    std::string raw;
    std::string scheme;
    /// "auth/ok"
    std::string path;
    /// Percent-decoded.
    std::map<std::string, std::string> arguments;
    /// "scheme://host[:port]" of the page that sent it.
    std::string origin;
};

/// One browser tab, with its history. Its positions are logical units from its own bottom left corner.
class WebPage {
public:
    struct Finished {
        int status = 0;
        std::string url;
    };
    /// The page asked to close its window.
    struct CloseWanted {};
    /// The browser could not start, or has died.
    struct Lost {};
    using News = std::variant<Finished, WebMessage, CloseWanted, Lost>;

    virtual ~WebPage() = default;

    virtual void Load(const std::string& url) = 0;
    virtual void Resize(Vec2 size) = 0;
    virtual void Send(const InputEvent& event) = 0;
    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;
    virtual void CleanCache() = 0;
    /// What has happened since the last call. Called once a frame.
    virtual std::vector<News> Poll() = 0;
    /// The page as it looks now, at any resolution; null while the last picture still holds.
    virtual const Bitmap* NewPicture() = 0;
};

class WebViewDevice {
public:
    virtual ~WebViewDevice() = default;
    /// Never null: a page that cannot be made reports `Lost`.
    virtual std::unique_ptr<WebPage> NewPage() = 0;
};

/// Shows a web page over its object's rectangle on a canvas, and hands it the pointer, the wheel and the keyboard.
/// The page ends with the component. A handler of its events may remove it.
class WebView : public Graphic, public PressHandler, public WheelHandler, public KeyHandler {
public:
    /// Whether this machine can show pages at all. The browser is a package of its own, which a player may leave out.
    static bool Available();

    /// Only http and https pages open; for any other address, and on a machine with no browser, `lost` follows.
    void Load(const std::string& url);
    bool CanGoBack() const { return page && page->CanGoBack(); }
    void GoBack();
    void CleanCache();

    void Draw(Painter& painter) override;

    Event<const WebMessage&> messageReceived;
    /// The status and the address.
    Event<int, const std::string&> pageFinished;
    Event<> closeWanted;
    Event<> lost;

protected:
    void Update() override;
    void OnDestroy() override { page.reset(); }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override { Send(WheelTurned{notches}); }
    void OnFocusChanged(bool /*focused*/) override {}
    void OnKey(KeyCode key) override;
    void OnText(const std::string& utf8) override { Send(TextTyped{utf8}); }

    void Send(const InputEvent& event);
    Vec2 OnPage(Vec2 screenPoint) const;
    void Announce(const WebPage::News& news);

    std::shared_ptr<WebPage> page;
    Texture picture;
    Vec2 pageSize{0.f, 0.f};
    bool lossOwed = false;
};

} // namespace Tumbo
