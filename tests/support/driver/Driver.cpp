#include "support/driver/Driver.h"
#include "support/driver/commands/GreetingCommands.h"

#include <thread>

#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "platform/CurlHttpClient.h"
#include "platform/DearImGui.h"
#include "platform/OpenAlDevice.h"
#include "platform/WebKitBrowser.h"
#include "platform/video/LibavVideo.h"
#include "support/FakeBrowser.h"

namespace Tumbo::Testing {
namespace {

using namespace std::chrono_literals;

/// One thing often sets off the next a frame or two after it ends.
constexpr int kQuietFrames = 5;

std::vector<Obstacle>& BusyChecks() {
    static std::vector<Obstacle> checks;
    return checks;
}

class LoggingUrlOpener : public UrlOpener {
    bool Open(const std::string& url) override {
        Log::Info("Opened outside the game: {}", url);
        return true;
    }
};

double ClockSeconds() {
    return std::chrono::duration<double>(Clock::UtcNow().time_since_epoch()).count();
}

/// Replies come in real time, so while one is due a frame takes as long as it would for a player.
void AwaitReplies() {
    const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<float>(kFrameSeconds);
    while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() < frameEnd) {
        std::this_thread::sleep_for(500us);
        Http::Poll();
    }
}

} // namespace

BusyCheck::BusyCheck(std::string (*whyBusy)()) {
    BusyChecks().emplace_back(whyBusy);
}

Driver::Driver(const DriverOptions& options, JourneyState carried)
    : state(std::move(carried)), scratchFolder(options.scratchFolder), pendingStart([this] { StartGameFor(state); }) {
    ApplicationConfig& config = game.config;
    config.dataFolder = options.dataFolder.empty() ? scratchFolder / "data" : options.dataFolder;
    config.cacheFolder = scratchFolder / "cache";
    config.settingsFile = options.settingsFile;
    config.seed = options.seed;
    config.devices.Set<HttpClient>(Platform::MakeCurlHttpClient());
    config.devices.Set<ImmediateGuiDevice>(Platform::MakeDearImGui());
    config.devices.Set<AudioDevice>(Platform::MakeOpenAlDevice(Platform::AudioOutput::Silent));
    config.devices.Set<VideoDevice>(std::make_shared<Platform::LibavVideo>());
    config.devices.Set<UrlOpener>(std::make_shared<LoggingUrlOpener>());
    if (options.realBrowser)
        config.devices.Set<WebViewDevice>(Platform::MakeWebKitBrowser(Platform::WebHelperProgram()));
    else
        config.devices.Set<WebViewDevice>(std::make_shared<FakeBrowser>());
    Log::SetTerminalLevel(options.verbose ? LogLevel::Debug : LogLevel::Warning);
    game.Restart();

    if (state.clockSeconds != 0)
        game.AdvanceClock(state.clockSeconds - ClockSeconds());
    SetNetwork(state.networkOn);
    for (const auto& [key, json] : state.settings)
        Settings::Set(key, Json::parse(json));
}

void Driver::StartWith(Action start) {
    if (!pendingStart)
        throw JourneyFailure("the game has started already");
    pendingStart = std::move(start);
}

void Driver::RunFrame() {
    if (pendingStart)
        std::exchange(pendingStart, nullptr)();
    AwaitReplies();
    game.Step();
    CheckFaults();
    if (game.App().QuitRequested())
        throw JourneyFailure("the game quit");
    if (afterEveryFrame.empty() || std::exchange(inAfterEveryFrame, true))
        return;
    struct Leave {
        bool& inside;
        ~Leave() { inside = false; }
    } leave{inAfterEveryFrame};
    for (const Action& action : afterEveryFrame)
        action();
}

void Driver::RunFor(float seconds) {
    for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames)
        RunFrame();
}

void Driver::WaitUntilClear(const Obstacle& obstacle, float limitSeconds) {
    int framesLeft = RoundToInt(limitSeconds / kFrameSeconds);
    for (std::string why = obstacle(); !why.empty(); why = obstacle()) {
        if (framesLeft-- == 0)
            throw JourneyFailure(fmt::format("{} (after {} s)", why, limitSeconds));
        RunFrame();
    }
}

void Driver::WaitUntilIdle(float limitSeconds) {
    int quietFrames = 0;
    const auto whyBusy = [&quietFrames]() -> std::string {
        for (const Obstacle& check : BusyChecks())
            if (std::string why = check(); !why.empty()) {
                quietFrames = 0;
                return why;
            }
        return ++quietFrames > kQuietFrames ? "" : "the game does not stay idle";
    };
    WaitUntilClear(whyBusy, limitSeconds);
}

void Driver::Quit() {
    state.clockSeconds = ClockSeconds();
    game.Shutdown();
    CheckFaults();
}

void Driver::CheckFaults() {
    for (const std::string& fault : game.TakeFaults())
        if (std::ranges::none_of(state.allowedErrors, [&](const auto& text) { return fault.find(text) != fault.npos; }))
            throw JourneyFailure("the game reported: " + fault);
}

void Driver::SetNetwork(bool on) {
    state.networkOn = on;
    Network::OverrideReachable(on);
}

void Driver::SetSetting(const std::string& key, const std::string& json) {
    Settings::Set(key, Json::parse(json));
    state.settings[key] = json;
}

void Driver::Screenshot(const std::filesystem::path& file) {
    if (!display.SaveScreenshot(file))
        throw JourneyFailure("cannot write " + file.string());
    CheckFaults();
}

} // namespace Tumbo::Testing
