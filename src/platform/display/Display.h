#pragma once

#include "engine/graphics/Graphics.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace Tumbo::Platform {

class DrawingDevice;
class TwinDevice;
class Window;
enum class Drawing;

// Gives the engine its pictures, its text and something to draw on, for as long as it exists. Make one before the
// Application, and keep it until that has ended; it serves any number of runs. Throws, with a message for the player,
// when something that it needs is not there.
class Display {
public:
    // Draws into a window on the desktop.
    explicit Display(const std::string& title);
    // Draws offscreen, and only when asked. OpenGL is not started until then.
    explicit Display(int width = 720, int height = 1280, Graphics::Pace pace = Graphics::Pace::Still);
    ~Display();

    // Offscreen, before anything is drawn: draws with `first` and, at every frame, with `second` too, each with
    // pictures of its own, so that the two can be held to each other on the game's own scenes. Capture then gives the
    // first's picture and Witnessed the second's of the same frame.
    void DrawTwice(Drawing first, Drawing second);
    Bitmap Witnessed();

    Window& GetWindow();
    // Resizes the window, and where it draws twice the second's as well, so that both draw the same frames.
    void Resize(int width, int height);
    // What draws into the window, made with it.
    DrawingDevice& GetDevice();
    // Draws what changed since the last frame into the window's frame to come. Gives the share of the picture drawn
    // again: 0 when nothing changed, and then the window's frame is left as it was.
    float DrawFrame();
    // Hands the window the last picture drawn, as when it lost it.
    void ShowAgain();

    // Both draw the game as it stands. Drawing everything draws the frame whole, apart from the picture kept from frame
    // to frame, which is drawn only where it changed: the two must not differ.
    Bitmap Capture(bool everything = false);
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    int offscreenWidth = 0, offscreenHeight = 0;
    Graphics::Pace pace;
    std::unique_ptr<DrawingDevice> device; // with its window
    std::optional<std::pair<Drawing, Drawing>> twice;
    std::unique_ptr<DrawingDevice> witness; // the second where it draws twice
    std::unique_ptr<TwinDevice> twin;
    std::unique_ptr<PictureDevice> pictures;
    std::unique_ptr<TextDevice> text;
    Graphics graphics; // last: it holds textures of the window
};

} // namespace Tumbo::Platform
