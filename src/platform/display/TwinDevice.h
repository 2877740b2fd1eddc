#pragma once

#include "engine/graphics/GraphicsDevices.h"

namespace Tumbo::Platform {

// Draws every pass with two devices, each into pictures of its own, so that what one way of drawing gives can be held
// to what the other gives, frame by frame, on the game's own scenes. Each texture that it makes is a pair, one of each
// device's, uploaded together; a pass is handed to each device with its own of each pair. The first device says where
// the game lies. The drivers of tests make it, over two offscreen devices; the game never does.
class TwinDevice : public RenderDevice {
public:
    TwinDevice(RenderDevice& first, RenderDevice& second) : devices{&first, &second} {}

    PixelRect Viewport() const override { return devices[0]->Viewport(); }
    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, bool isTarget) override;
    std::unique_ptr<DeviceTexture> CreateWindowPicture(int width, int height) override;
    bool Holds(const DeviceTexture& picture) override;
    void Draw(const DrawPass& pass) override;
    void Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) override;

private:
    RenderDevice* devices[2];
    DrawPass handed; // kept to reuse its room
};

} // namespace Tumbo::Platform
