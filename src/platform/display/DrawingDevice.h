#pragma once

#include "engine/graphics/GraphicsDevices.h"
#include "platform/display/Window.h"

#include <memory>
#include <string>

namespace Tumbo::Platform {

// How the game is drawn, chosen once at start.
enum class Drawing {
    Chosen, // by TUMBO_DRAWING ("opengl" or "pixels") where it is set; otherwise as the machine suits
    Pixels, // by the processor, with PixelDrawer, into the window's own surface (PixelDevice)
    OpenGl, // by a GL, through SDL's renderer (GlDevice)
};

// The work of the passes drawn so far, in counts that hang on what the game draws and not on the time it takes.
struct DrawCounts {
    long passes = 0;
    long regions = 0;   // that passes were drawn within; a pass drawn whole counts none
    long triangles = 0; // handed to the device, whether or not they fall within a region
    long pixels = 0;    // cleared or drawn, by a drawer that can tell; OpenGL's cannot, and counts none
};

// What draws the scene's passes into a window, and shows them there. It owns its window, which knows nothing of how it
// is drawn.
//
// Where the only OpenGL would be Mesa's, drawn by the processor, the game draws with its own PixelDrawer: software GL
// costs far more at rest, and its libraries alone take tens of megabytes. Elsewhere it draws with OpenGL.
class DrawingDevice : public RenderDevice {
public:
    // Both throw, with a message for the player, when there is no display or no way to draw.
    static std::unique_ptr<DrawingDevice> OnDesktop(const std::string& title);
    // Offscreen, what is chosen draws with the processor unless TUMBO_DRAWING says otherwise.
    static std::unique_ptr<DrawingDevice> Offscreen(int width, int height, Drawing drawing = Drawing::Chosen);
    ~DrawingDevice() override;

    Window& GetWindow() { return *window; }
    PixelRect Viewport() const override { return window->Viewport(); }

    // Hands the window system what was drawn and shown since the last Present.
    virtual void Present() = 0;
    // The window may show something other than its last picture, which must then be handed to it again whole.
    bool TakeLost();
    // What has been drawn into the window since the last Present.
    virtual Bitmap ReadPixels() = 0;
    // Waits until all that has been drawn is really in the frame buffer.
    virtual void Finish() {}
    virtual DrawCounts Counts() const { return counts; }

protected:
    explicit DrawingDevice(std::unique_ptr<Window> window);
    // Adds the pass to the counts: each device's Draw does.
    void Count(const DrawPass& pass);

    std::unique_ptr<Window> window;
    bool lost = false;
    DrawCounts counts;
};

} // namespace Tumbo::Platform
