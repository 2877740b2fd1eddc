#pragma once

#include "engine/graphics/Graphics.h"

#include <filesystem>

namespace Tumbo::Platform {

class Window;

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

    Window& GetWindow();
    void DrawFrame();

    // Both draw the game as it stands.
    Bitmap Capture();
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    int offscreenWidth = 0, offscreenHeight = 0;
    Graphics::Pace pace;
    std::unique_ptr<Window> window;
    std::unique_ptr<PictureDevice> pictures;
    std::unique_ptr<TextDevice> text;
    Graphics graphics; // last: it holds textures of the window
};

} // namespace Tumbo::Platform
