#pragma once

#include "engine/graphics/TextDevice.h"

namespace Tumbo {

class PictureStore;
class SceneDrawer;

// The engine's hold on the drawing devices. The program that has such devices makes one, and keeps it for as long as
// the game runs. Without one the game runs all the same: pictures know their sizes, and nothing is drawn.
class Graphics {
public:
    enum class Pace {
        Live,  // frames follow one another, and none may wait for a large picture
        Still, // each frame stands alone, and must be complete
    };

    Graphics(const PictureDevice& pictures, TextDevice& text);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // None when there are no devices.
    static Graphics* Current();

    // Gives it something to draw on, which must outlive it. Text is measured and pictures are read without.
    void Connect(RenderDevice& device, Pace pace);
    // Draws what the cameras see, then the overlays, where it differs from the frame before, and hands the picture to
    // the device when it changed. It changes nothing in the game. Gives the share of the picture drawn again: 0 when
    // nothing changed. Drawing everything draws the frame whole beside the kept picture, as a check of it.
    float DrawFrame(bool everything = false);
    // Hands the last picture drawn to the device once more, as when the window lost it.
    void ShowAgain();

    const PictureDevice& Pictures() const { return pictures; }
    TextDevice& Text() const { return text; }
    // None until connected.
    PictureStore* Store() const { return store.get(); }

private:
    const PictureDevice& pictures;
    TextDevice& text;
    std::unique_ptr<PictureStore> store;
    std::unique_ptr<SceneDrawer> drawer;
};

} // namespace Tumbo
