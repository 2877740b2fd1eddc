#pragma once

#include "platform/display/DrawingDevice.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Tumbo::Platform {

// Draws with OpenGL through SDL's renderer.
//
// Software OpenGL on X puts the whole back buffer to the X server at every swap, which at rest costs more than the
// drawing. There the device swaps only when it must: the back buffer keeps the picture from frame to frame, only the
// changed regions are copied into it, and only those go to the server.
class GlDevice : public DrawingDevice {
public:
    enum class Where { OnDesktop, Offscreen };
    // Throws, with a message for the player, where there is no OpenGL.
    GlDevice(const std::string& title, int width, int height, Where where);
    ~GlDevice() override;

    // Whether the GL is one that the processor draws (llvmpipe, softpipe).
    bool DrawsWithProcessor() const;
    // Where the GL draws with the processor on X, shows the window by copying only what changed.
    void CopyToWindowWherePossible();

    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, bool isTarget) override;
    void Draw(const DrawPass& pass) override;
    void Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) override;
    void Present() override;
    Bitmap ReadPixels() override;
    void Finish() override;

private:
    // How what is drawn reaches the window at a Present.
    enum class Presenting {
        BySwap,    // the back buffer is lost at every swap, so each frame is shown whole
        InPlace,   // offscreen: a swap leaves the back buffer as it was
        ByCopying, // never swapped unless it must be; the changed regions are copied to the window
    };

    void Clear(const DrawPass& pass);
    void DrawBatch(const DrawPass& pass, const DrawPass::Batch& batch);
    void DrawTriangles(const DrawPass& pass, SDL_Texture* texture, std::size_t first, std::size_t count);
    void FollowWindowSize();
    void ShowWhole(DeviceTexture& picture, const PixelRect& view);
    void PresentByCopying();

    SDL_Renderer* renderer = nullptr;
    Presenting presenting = Presenting::BySwap;
    // glXCopySubBufferMESA, by a type without X's, and called as its own.
    void (*copySubBuffer)() = nullptr;
    // The size of the back buffer. After a swap the GL reads the window's size again at its next draw, and makes the
    // back buffer again if that changed: while `swapped`, this is the size that it is expected to find.
    Window::Size bufferSize;
    bool swapped = true;
    // The picture that the back buffer holds whole, and where it was put; none when that is not known.
    const DeviceTexture* held = nullptr;
    PixelRect heldView;
    // What is to go to the window at the next Present, from its bottom left corner, unless all of it is.
    std::vector<PixelRect> toPresent;
    bool presentWhole = true;
};

} // namespace Tumbo::Platform
