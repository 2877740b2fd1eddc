// The showroom in a window on the desktop, with real input and real sound. scripts/check-window plays it.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "platform/OpenAlDevice.h"
#include "platform/display/Display.h"
#include "platform/display/MainLoop.h"
#include "support/Gestures.h"
#include "support/TestApplication.h"
#include "support/showroom/Showroom.h"

namespace Tumbo::Testing {
namespace {

/// In thousandths of the window's sides, from its top left corner, so that a script need not know the layout.
void LogPlaces() {
    for (const char* name : {"Pour", "Teas", "Name", "Cheer"}) {
        const Vec2 share = ScreenCenter(*Object::FindByName(name)) / kScreenSize;
        Log::Info("Place of {}: {} {}", name, RoundToInt(share.x * 1000), RoundToInt((1 - share.y) * 1000));
    }
}

void Run() {
    const TemporaryFolder folder;
    Platform::Display display("Tumbo's showroom");
    ApplicationConfig config;
    config.dataFolder = folder.Path() / "data";
    config.cacheFolder = folder.Path() / "cache";
    config.devices.Set<AudioDevice>(Platform::MakeOpenAlDevice(Platform::AudioOutput::Speakers));
    Log::SetTerminalLevel(LogLevel::Info);

    Application application(config);
    StartShowroom();
    application.Step(kFrameSeconds);
    LayoutRule::SettleAll();
    LogPlaces();
    Platform::RunMainLoop(application, display);
}

} // namespace
} // namespace Tumbo::Testing

int main() {
    return Tumbo::Testing::RunReportingErrors(Tumbo::Testing::Run);
}
