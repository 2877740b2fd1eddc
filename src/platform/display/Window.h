#pragma once

#include "engine/graphics/GraphicsDevices.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Tumbo::Platform {

// An SDL window and what draws into it. The game's screen fills as much of it as its shape allows, with bars around.
// A Display owns it.
//
// Where the only OpenGL would be Mesa's, drawn by the processor, the window draws with its own PixelDrawer into a
// surface of SDL's and hands the X server only the changed regions: software GL costs far more at rest, and its
// libraries alone take tens of megabytes. Elsewhere it draws with OpenGL through SDL's renderer.
//
// Software OpenGL on X puts the whole back buffer to the X server at every swap, which at rest costs more than the
// drawing. There the window swaps only when it must: the back buffer keeps the picture from frame to frame, only the
// changed regions are copied into it, and only those go to the server.
class Window : public RenderDevice {
public:
    enum class Drawing {
        Chosen, // by TUMBO_DRAWING ("opengl" or "pixels") where it is set; otherwise as the machine suits
        Pixels,
        OpenGl,
    };
    // Both throw, with a message for the player, when there is no display or no way to draw.
    static std::unique_ptr<Window> OnDesktop(const std::string& title);
    // Offscreen, what is chosen draws with the processor unless TUMBO_DRAWING says otherwise.
    static std::unique_ptr<Window> Offscreen(int width, int height, Drawing drawing = Drawing::Chosen);
    ~Window() override;

    PixelRect Viewport() const override;
    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, bool isTarget) override;
    // Where the processor draws, the window's picture lies in the window's own surface, at the viewport.
    std::unique_ptr<DeviceTexture> CreateWindowPicture(int width, int height) override;
    bool Holds(const DeviceTexture& picture) override;
    void Draw(const DrawPass& pass) override;
    void Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) override;

    void Present();
    // The window may show something other than its last picture, which must then be handed to it again whole.
    bool TakeLost();
    // What has been drawn into the window since the last Present.
    Bitmap ReadPixels();
    // What the desktop shows of the game's screen in the window, as the window system has it; nothing where that
    // cannot be read.
    Bitmap ReadShown();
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
    // How what is drawn reaches the window at a Present.
    enum class Presenting {
        BySwap,    // the back buffer is lost at every swap, so each frame is shown whole
        InPlace,   // offscreen: a swap leaves the back buffer as it was
        ByCopying, // never swapped unless it must be; the changed regions are copied to the window
    };
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    // What it asks of the X server itself, where it copies to the window.
    struct X;
    // What it keeps where it draws with the processor.
    struct Pixels;
    // The window's picture, drawn where the window's surface shows it.
    class SurfacePicture;

    explicit Window(const char* videoDriver);
    void Open(const std::string& title, int width, int height, bool synchronised);
    void OpenForPixels(const std::string& title, int width, int height);
    bool FindX();
    bool SurfaceChanged();
    void ShowPixels(DeviceTexture& picture, const std::vector<PixelRect>& changed);
    bool InPlace(const SurfacePicture& picture);
    void SetAside();
    void PutBack(SurfacePicture& picture);
    void DrawTriangles(const DrawPass& pass, SDL_Texture* texture, std::size_t first, std::size_t count);
    void FindCopyToWindow();
    void ShowWhole(DeviceTexture& picture, const PixelRect& view);
    Size DrawableSize() const;
    Size WindowSystemSize() const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Presenting presenting = Presenting::BySwap;
    std::unique_ptr<X> x;
    std::unique_ptr<Pixels> pixels;
    // The size of the back buffer. After a swap the GL reads the window's size again at its next draw, and makes the
    // back buffer again if that changed: while `swapped`, this is the size that it is expected to find.
    Size bufferSize;
    bool swapped = true;
    // The picture that the back buffer holds whole, and where it was put; none when that is not known.
    const DeviceTexture* held = nullptr;
    PixelRect heldView;
    // What is to go to the window at the next Present, from its bottom left corner, unless all of it is.
    std::vector<PixelRect> toPresent;
    bool presentWhole = true;
    bool lost = false;
};

} // namespace Tumbo::Platform
