/*
 * Joins a drawing device, pictures and text for Graphics to draw with. On the desktop the device
 * is opened and connected at construction; offscreen both wait for the first GetDevice, which is
 * why the methods that draw or read pixels go through it before they touch `graphics` or `device`.
 * Where two drawings were asked for, that same call opens both devices and connects Graphics to a
 * twin made from them.
 */
#include "platform/display/Display.h"

#include "engine/core/BuildInfo.h"
#include "engine/io/Files.h"
#include "platform/display/CairoPictures.h"
#include "platform/display/DrawingDevice.h"
#include "platform/display/PangoText.h"
#include "platform/display/TwinDevice.h"

#include <stdexcept>

namespace Tumbo::Platform {
namespace {

constexpr int kIconPixels = 128;

// The display is made before the application that would look up resources for it.
std::filesystem::path ShippedFile(const char* name) {
    for (const std::filesystem::path& root : BuildInfo::ResourceRoots())
        if (Files::Exists(root / name))
            return root / name;
    // Found under no root, the bare name is returned, which then resolves against the working
    // directory.
    return name;
}

std::unique_ptr<TextDevice> MakeText() {
    return std::make_unique<PangoText>(ShippedFile("fonts/Nunito-ExtraBold.ttf"));
}

} // namespace

Display::Display(const std::string& title)
    : pace(Graphics::Pace::Live), device(DrawingDevice::OnDesktop(title)), pictures(std::make_unique<CairoPictures>()),
      text(MakeText()), graphics(*pictures, *text) {
    graphics.Connect(*device, pace);
    if (const auto icon = Files::Read(ShippedFile("art/ui/app_icon.svg")))
        device->GetWindow().SetIcon(pictures->RasteriseSvg(*icon, kIconPixels, kIconPixels));
}

Display::Display(int width, int height, Graphics::Pace pace)
    : offscreenWidth(width), offscreenHeight(height), pace(pace), pictures(std::make_unique<CairoPictures>()),
      text(MakeText()), graphics(*pictures, *text) {}

Display::~Display() = default;

Window& Display::GetWindow() {
    return GetDevice().GetWindow();
}

void Display::Resize(int width, int height) {
    // This comes first because it may open the devices: tested earlier, `witness` could still be
    // null, and its window would miss the new size.
    GetWindow().Resize(width, height);
    if (witness)
        witness->GetWindow().Resize(width, height);
}

void Display::DrawTwice(Drawing first, Drawing second) {
    // A desktop display has its device from construction, so there this always throws.
    if (device)
        throw std::logic_error("the display draws already");
    twice = {first, second};
}

Bitmap Display::Witnessed() {
    GetDevice();
    return witness ? witness->ReadPixels() : Bitmap();
}

DrawingDevice& Display::GetDevice() {
    if (!device && twice) {
        device = DrawingDevice::Offscreen(offscreenWidth, offscreenHeight, twice->first);
        witness = DrawingDevice::Offscreen(offscreenWidth, offscreenHeight, twice->second);
        twin = std::make_unique<TwinDevice>(*device, *witness);
        graphics.Connect(*twin, pace);
    } else if (!device) {
        device = DrawingDevice::Offscreen(offscreenWidth, offscreenHeight);
        graphics.Connect(*device, pace);
    }
    return *device;
}

float Display::DrawFrame() {
    GetDevice();
    return graphics.DrawFrame();
}

void Display::ShowAgain() {
    GetDevice();
    graphics.ShowAgain();
}

Bitmap Display::Capture(bool everything) {
    GetDevice();
    // A share of 0 means that the window's frame was left untouched, so the last picture is put
    // there again for ReadPixels to find.
    if (graphics.DrawFrame(everything) == 0)
        graphics.ShowAgain();
    return device->ReadPixels();
}

bool Display::SaveScreenshot(const std::filesystem::path& file) {
    const std::string png = pictures->EncodePng(Capture());
    // An empty PNG means that capturing or encoding failed, and then no file is written.
    return !png.empty() && Files::Write(std::filesystem::absolute(file), png);
}

} // namespace Tumbo::Platform
