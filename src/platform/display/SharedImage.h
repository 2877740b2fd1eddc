#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Tumbo::Platform {

struct XCalls;

// The window's picture in memory that the X server reads itself, put to the window without a round trip.
//
// SDL's own present waits for the server after every frame, which costs the drawing thread a blocking wait and two
// switches each time. Here the changed rectangles are put and sent, and the server says when it has read them: that is
// waited for only before the pixels are next written into, and by then it has nearly always come.
//
// It speaks to the server on a connection of its own, so that the server's word that it has read the pixels is not
// taken by SDL's reading of the window's events. Only where the server shares memory with the game (a local one with
// MIT-SHM) and its visual's pixels are those that the drawer writes; elsewhere there is none, and SDL presents.
class SharedImage {
public:
    // None where the server cannot share the window's picture, or would read its pixels otherwise than they are drawn.
    static std::unique_ptr<SharedImage> Open(const XCalls& x);
    ~SharedImage();
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    // Makes the picture again at that size, holding nothing yet. False when the server will not share it, and then
    // there is no picture.
    bool Make(int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }
    int Stride() const { return stride; } // in pixels
    // Waits until the server has read what was last put, so that the pixels can be written into.
    std::uint32_t* Writable();
    // Hands the server those rectangles of the window, or the whole of it where there are none.
    void Put(const std::vector<SDL_Rect>& rects);

private:
    struct Calls;
    struct Segment;

    explicit SharedImage(std::unique_ptr<Calls> calls);
    void Let();

    std::unique_ptr<Calls> calls;
    std::unique_ptr<Segment> segment;
    int width = 0, height = 0, stride = 0;
    // A put whose end the server has not told yet.
    bool putting = false;
};

} // namespace Tumbo::Platform
