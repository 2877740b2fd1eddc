#pragma once

#include "engine/graphics/GraphicsDevices.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace Tumbo::Platform {

// An SDL window and its OpenGL renderer. The game's screen fills as much of it as its shape allows, with bars around.
// A Display owns it.
//
// Software OpenGL copies the whole window to the X server at every swap, which at rest costs more than the drawing.
// Where the server's GL can copy part of the back buffer to the window instead, the window never swaps: the back buffer
// keeps the picture from frame to frame, only the changed regions are copied into it, and only those go to the server.
class Window : public RenderDevice {
public:
    // Both throw, with a message for the player, when there is no display or no OpenGL.
    static std::unique_ptr<Window> OnDesktop(const std::string& title);
    static std::unique_ptr<Window> Offscreen(int width, int height);
    ~Window() override;

    PixelRect Viewport() const override;
    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, bool isTarget) override;
    void Draw(const DrawPass& pass) override;
    void Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) override;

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
    void FindCopyToWindow();
    void ShowWhole(DeviceTexture& picture);

    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // None where the back buffer is swapped, and so lost, at every Present.
    CopySubBuffer copySubBuffer = nullptr;
    void* xDisplay = nullptr;
    unsigned long xWindow = 0;
    // The back buffer is still there after a Present: offscreen, or where the window is shown by copying.
    bool keepsBackBuffer = false;
    // The picture that the back buffer shows whole, where it was put, and the window's size then.
    const DeviceTexture* shown = nullptr;
    PixelRect shownView;
    int shownWidth = 0, shownHeight = 0;
    // What is to go to the window at the next Present, from its bottom left corner, unless all of it is.
    std::vector<PixelRect> toPresent;
    bool presentWhole = true;
};

} // namespace Tumbo::Platform
