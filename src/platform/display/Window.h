#pragma once

#include "engine/graphics/GraphicsDevices.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

struct SDL_Window;

namespace Tumbo::Platform {

struct XCalls;

// An SDL window, and where the game's screen lies in it: as much of it as the screen's shape allows, with bars around.
// It knows nothing of drawing; the DrawingDevice that draws into it owns it.
class Window {
public:
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    // What the window is to be drawn with: a GL, or the processor into the window's own surface.
    enum class Kind { OpenGl, Surface };

    // Starts SDL's video through that driver, once before any window opens. Throws, with a message for the player,
    // when there is no display.
    static void StartVideo(const char* videoDriver);
    // Opens a window of that size in points. Throws, with a message for the player, when it cannot be opened.
    Window(const std::string& title, int width, int height, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Nine tenths of the desktop's height, in a step that gives the screen's shape a whole width.
    static int HeightThatFitsDesktop();

    SDL_Window* Handle() const { return window; }
    Kind GetKind() const { return kind; }
    // The calls to the X server that the window makes itself; none where it is not on X.
    const XCalls* X() const { return x.get(); }

    // In pixels, as what draws into the window has it.
    Size DrawableSize() const;
    // As the X server has it, which SDL learns of only from an event that it may not have read yet; nothing where the
    // window is not on X.
    Size WindowSystemSize() const;
    // The part of the window that the game's screen fills, in pixels.
    PixelRect Viewport() const;
    // What the desktop shows of the game's screen in the window, as the window system has it; nothing where that
    // cannot be read.
    Bitmap ReadShown() const;

    void SetIcon(const Bitmap& icon);
    // In points, as a player's dragging of its edge does.
    void Resize(int width, int height);
    // Keeps the player from making it smaller than the least that the game can be read at.
    void SetLeastSize();

    // Where the window stands on the desktop and how large it is, in points.
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Placement&) const = default;
    };
    // Moves and sizes the window as it was, kept within the usable part of the screen under the placement's centre, or
    // of the first screen where no screen is under it any more.
    void Place(const Placement& placement);
    // Where the window stood when it last stood on its own: neither full screen nor maximised, whose size the desktop
    // sets. The window notes that at each move or resize.
    Placement LastPlacement() const { return lastPlacement; }
    void NotePlacement();
    // The board is then letterboxed as in any window of another shape.
    void ToggleFullScreen();
    // From a share of the window's width and height, measured from its top left corner, to the game's screen.
    Vec2 ToScreen(Vec2 share) const;
    // In the units of mouse positions, which on a HiDPI display are not pixels.
    Vec2 SizeInPoints() const;
    // On a dense display points and pixels differ, and the pictures are made for the pixels: the log says which.
    void TellSize() const;

private:
    void FindX();

    SDL_Window* window = nullptr;
    Kind kind;
    std::unique_ptr<XCalls> x;
    Placement lastPlacement;
    // Some window managers put a window that is asked for a place beside it, by the size of its frame, and report it
    // there: what they add is learnt from the first report after a placement, and taken off what is remembered, so that
    // the window does not creep across the screen from one run to the next.
    std::optional<std::pair<int, int>> askedPosition;
    std::pair<int, int> placementDrift{0, 0};
};

} // namespace Tumbo::Platform
