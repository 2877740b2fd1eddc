#pragma once

#include "engine/graphics/GraphicsDevices.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Tumbo::Platform {

// An SDL window and its OpenGL renderer. The game's screen fills as much of it as its shape allows, with bars around.
// A Display owns it.
class Window : public RenderDevice {
public:
    // Both throw, with a message for the player, when there is no display or no OpenGL.
    static std::unique_ptr<Window> OnDesktop(const std::string& title);
    static std::unique_ptr<Window> Offscreen(int width, int height);
    ~Window() override;

    PixelRect Viewport() const override;
    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, bool isTarget) override;
    void Draw(const DrawPass& pass) override;
    void Show(DeviceTexture& picture) override;

    void Present();
    // What has been drawn into the window since the last Present.
    Bitmap ReadPixels();
    // Waits until all that has been drawn is really in the frame buffer.
    void Finish();

    void SetIcon(const Bitmap& icon);
    // In points, as a player's dragging of its edge does.
    void Resize(int width, int height);
    // From a share of the window's width and height, measured from its top left corner, to the game's screen.
    Vec2 ToScreen(Vec2 share) const;
    // In the units of mouse positions, which on a HiDPI display are not pixels.
    Vec2 SizeInPoints() const;
    // On a dense display points and pixels differ, and the pictures are made for the pixels: the log says which.
    void TellSize() const;

private:
    explicit Window(const char* videoDriver);
    void Open(const std::string& title, int width, int height, bool synchronised);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace Tumbo::Platform
