/*
 * Wraps two render devices as one. Callers hold only pairs, and every call that takes a texture
 * goes through SideOf, which swaps the pair for the half belonging to the device about to be
 * called.
 */
#include "platform/display/TwinDevice.h"

namespace Tumbo::Platform {
namespace {

class TwinTexture : public DeviceTexture {
public:
    TwinTexture(std::unique_ptr<DeviceTexture> first, std::unique_ptr<DeviceTexture> second)
        : sides{std::move(first), std::move(second)} {}

    void Upload(const Bitmap& bitmap) override {
        for (const std::unique_ptr<DeviceTexture>& side : sides)
            side->Upload(bitmap);
        Uploaded(bitmap);
    }

    // The device's own, told what the pair was told of its solid part, which each device reads of the textures that
    // it draws.
    DeviceTexture* Side(int device) const {
        // Passed on at every use rather than at upload, so a solid part set on the pair later
        // still reaches both halves.
        DeviceTexture* side = sides[device].get();
        side->SetSolidPart(SolidPart());
        return side;
    }

private:
    std::unique_ptr<DeviceTexture> sides[2];
};

// The cast is unchecked, so the texture must be one that Pair made. Null stays null.
DeviceTexture* SideOf(const DeviceTexture* texture, int device) {
    return texture ? static_cast<const TwinTexture*>(texture)->Side(device) : nullptr;
}

// Both halves or nothing: when one device fails, the half that the other made is freed on return.
std::unique_ptr<DeviceTexture> Pair(std::unique_ptr<DeviceTexture> first, std::unique_ptr<DeviceTexture> second) {
    if (!first || !second)
        return nullptr;
    return std::make_unique<TwinTexture>(std::move(first), std::move(second));
}

} // namespace

std::unique_ptr<DeviceTexture> TwinDevice::CreateTexture(int width, int height, bool isTarget) {
    return Pair(devices[0]->CreateTexture(width, height, isTarget), devices[1]->CreateTexture(width, height, isTarget));
}

std::unique_ptr<DeviceTexture> TwinDevice::CreateWindowPicture(int width, int height) {
    return Pair(devices[0]->CreateWindowPicture(width, height), devices[1]->CreateWindowPicture(width, height));
}

bool TwinDevice::Holds(const DeviceTexture& picture) {
    return devices[0]->Holds(*SideOf(&picture, 0)) && devices[1]->Holds(*SideOf(&picture, 1));
}

void TwinDevice::Draw(const DrawPass& pass) {
    for (int device = 0; device < 2; ++device) {
        // Copied afresh for each device, since the lines below overwrite the pairs with device 0's
        // halves, which SideOf could not take apart again for device 1.
        handed = pass;
        handed.target = SideOf(pass.target, device);
        for (DrawPass::Batch& batch : handed.batches)
            batch.texture = SideOf(batch.texture, device);
        devices[device]->Draw(handed);
    }
}

void TwinDevice::Show(DeviceTexture& picture, const std::vector<PixelRect>& changed) {
    for (int device = 0; device < 2; ++device)
        devices[device]->Show(*SideOf(&picture, device), changed);
}

} // namespace Tumbo::Platform
