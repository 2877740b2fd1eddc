// Where the window stands on the desktop, full screen or not.

#include "platform/display/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace Tumbo::Platform {
namespace {

// The widest frame that a window manager is taken to draw round a window, in points.
constexpr int kLargestFrame = 64;
constexpr Uint32 kSetByDesktop = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED;

// The usable bounds of the screen under a point, or of the first screen.
SDL_Rect ScreenUnder(int x, int y) {
    SDL_Rect bounds{0, 0, 0, 0};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect candidate;
        const SDL_Point point{x, y};
        if (SDL_GetDisplayUsableBounds(display, &candidate) == 0 && SDL_PointInRect(&point, &candidate))
            return candidate;
    }
    SDL_GetDisplayUsableBounds(0, &bounds);
    return bounds;
}

} // namespace

void Window::Place(const Placement& placement) {
    if (placement.width <= 0 || placement.height <= 0)
        return;
    const SDL_Rect screen = ScreenUnder(placement.x + placement.width / 2, placement.y + placement.height / 2);
    if (screen.w <= 0 || screen.h <= 0)
        return;
    int leastWidth = 0, leastHeight = 0;
    SDL_GetWindowMinimumSize(window, &leastWidth, &leastHeight);
    const int width = std::clamp(placement.width, std::min(leastWidth, screen.w), screen.w);
    const int height = std::clamp(placement.height, std::min(leastHeight, screen.h), screen.h);
    const int x = std::clamp(placement.x, screen.x, screen.x + screen.w - width);
    const int y = std::clamp(placement.y, screen.y, screen.y + screen.h - height);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, x, y);
    lastPlacement = {x, y, width, height};
    askedPosition.emplace(x, y);
}

void Window::NotePlacement() {
    if ((SDL_GetWindowFlags(window) & kSetByDesktop) != 0)
        return;
    Placement now;
    SDL_GetWindowPosition(window, &now.x, &now.y);
    SDL_GetWindowSize(window, &now.width, &now.height);
    if (askedPosition) {
        const auto [askedX, askedY] = *askedPosition;
        // A report from before the window got there says nothing of the frame.
        if (std::abs(now.x - askedX) > kLargestFrame || std::abs(now.y - askedY) > kLargestFrame)
            return;
        placementDrift = {now.x - askedX, now.y - askedY};
        askedPosition.reset();
    }
    now.x -= placementDrift.first;
    now.y -= placementDrift.second;
    lastPlacement = now;
}

void Window::ToggleFullScreen() {
    const bool isFull = (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    if (!isFull)
        NotePlacement();
    // The desktop's own size, so that no screen mode changes under the player's other windows.
    if (SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return Log::Warning("The window cannot go {} full screen: {}", isFull ? "out of" : "to", SDL_GetError());
    // Without a window manager nobody gives the window its old size back.
    if (isFull && lastPlacement.width > 0)
        Place(lastPlacement);
}

} // namespace Tumbo::Platform
