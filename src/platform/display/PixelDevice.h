#pragma once

#include "platform/display/DrawingDevice.h"
#include "platform/display/PixelDrawer.h"
#include "platform/display/SharedImage.h"

#include <SDL_rect.h>

#include <vector>

struct SDL_Surface;

namespace Tumbo::Platform {

// Draws with the processor, through PixelDrawer, into the window's own surface, and hands the window system only the
// changed regions.
//
// The surface is the back buffer: it keeps its pixels from frame to frame. It is made again when the window's size
// changes, and then it holds nothing yet. On an X server that shares memory with the game it is a SharedImage, which
// the device puts to the window itself; elsewhere it is SDL's, and SDL presents it.
class PixelDevice : public DrawingDevice {
public:
    // None, and no window, where SDL's surface is not one that the drawer can draw into.
    static std::unique_ptr<PixelDevice> Open(const std::string& title, int width, int height);
    ~PixelDevice() override;

    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, bool isTarget) override;
    // The window's picture lies in the window's own surface, at the viewport.
    std::unique_ptr<DeviceTexture> CreateWindowPicture(int width, int height) override;
    bool Holds(const DeviceTexture& picture) override;
    void Draw(const DrawPass& pass) override;
    void Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) override;
    void Present() override;
    Bitmap ReadPixels() override;
    // Until the X server has read what was presented, where the device puts the picture itself.
    void Finish() override;
    DrawCounts Counts() const override;
    // Whether the window's picture goes to the X server through memory that both share, rather than through SDL.
    bool Shares() const { return shared != nullptr; }

private:
    // The window's picture, drawn where the window's surface shows it.
    class SurfacePicture;

    explicit PixelDevice(std::unique_ptr<Window> window);
    bool SurfaceChanged();
    SDL_Surface* SharedSurface();
    PixelSurface Into() const;
    void DrawWindowPicture(const DrawPass& pass);
    void ShowWindowPicture(const std::vector<PixelRect>& changed);
    void ShowOther(DeviceTexture& picture, const std::vector<PixelRect>& changed);
    bool InPlace(const SurfacePicture& picture);
    void SetAside();
    void PutBack(SurfacePicture& picture);
    void PresentWhole();

    SDL_Surface* surface = nullptr; // SDL's or over the shared image, made again when the window's size changes
    std::unique_ptr<SharedImage> shared;
    SDL_Surface* overShared = nullptr;
    Window::Size surfaceSize;
    // Counts the surfaces that SDL has made, so that a picture can tell whether it is still in the one it was drawn
    // into: a new one may come at the address of the last.
    std::uint64_t surfaceNumber = 0;
    std::vector<SDL_Rect> toPresent;
    bool presentWhole = true;
    PixelDrawer drawer;
    // The window's picture, where there is one.
    SurfacePicture* own = nullptr;
    // The picture other than that which the surface holds whole, and where it was put; none when that is not known.
    const DeviceTexture* held = nullptr;
    PixelRect heldView;
};

} // namespace Tumbo::Platform
