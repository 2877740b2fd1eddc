#include "support/driver/Driver.h"
#include "support/driver/commands/GreetingCommands.h"

#include <cstring>
#include <thread>

#include "engine/core/Random.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "platform/CurlHttpClient.h"
#if TUMBO_DEVELOPMENT
#include "platform/DearImGui.h"
#endif
#include "platform/OpenAlDevice.h"
#include "platform/WebKitBrowser.h"
#include "platform/display/DrawingDevice.h"
#include "platform/display/Window.h"
#include "platform/video/LibavVideo.h"
#include "support/FakeBrowser.h"

namespace Tumbo::Testing {
namespace {

using namespace std::chrono_literals;

/// One thing often sets off the next a frame or two after it ends.
constexpr int kQuietFrames = 5;
/// Keeps the strong source's numbers apart from those of the generators that the same seed starts.
constexpr std::uint64_t kStrongSeedMix = 0xD1B54A32D192ED03;
/// Drawing each frame twice and reading both pictures back is slow on software OpenGL, so it is done at a quarter of
/// the screen's pixels, which also tries a scale other than the screen's own.
constexpr int kComparedWidth = 360, kComparedHeight = 640;
/// How far two pictures of one frame may differ: by `levels` in any channel, and by more at `strayPixels` pixels.
struct Tolerance {
    int levels;
    int strayPixels;
};
/// Drawing in parts may round a channel differently where a part's edge cuts a blended picture.
constexpr Tolerance kRounding{2, 0};
/// The processor's drawer and OpenGL filter and blend with the same rounding, but where a picture's edge passes close
/// to a pixel's centre one may cover the pixel and the other leave it, so that it shows the picture's outline in one
/// and what lies behind in the other. On the journeys compared, at 360 x 640, at most 33 pixels of a frame differ by
/// more than 2 levels, and at most 6 by more than 8.
constexpr Tolerance kDrawers{2, 48};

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

/// A reply is awaited before the next frame, so that it lands on the same frame on a fast machine and on a slow one,
/// and a run repeats frame for frame. One that takes longer than anyone would wait lets the frames go on meanwhile.
void AwaitReplies() {
    constexpr auto kPatience = 5s;
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(200us);
        Http::Poll();
    }
}

} // namespace

BusyCheck::BusyCheck(std::string (*whyBusy)()) {
    BusyChecks().emplace_back(whyBusy);
}

Driver::Driver(const DriverOptions& options, JourneyState carried)
    : state(std::move(carried)), scratchFolder(options.scratchFolder), journeyFolder(options.journeyFolder),
      pendingStart([this] { StartGameFor(state); }), compareDrawing(options.compareDrawing),
      compareDrawers(options.compareDrawers),
      display(compareDrawing || compareDrawers ? kComparedWidth : static_cast<int>(Screen::kWidth),
              compareDrawing || compareDrawers ? kComparedHeight : static_cast<int>(Screen::kHeight)) {
    if (compareDrawers)
        display.DrawTwice(Platform::Drawing::Pixels, Platform::Drawing::OpenGl);
    ApplicationConfig& config = game.config;
    config.dataFolder = options.dataFolder.empty() ? scratchFolder / "data" : options.dataFolder;
    config.cacheFolder = scratchFolder / "cache";
    config.settingsFile = options.settingsFile;
    config.seed = options.seed;
    // Seeded too, so that a run repeats; and mixed with the step that this process begins at, so that a restart does
    // not deal the same numbers again.
    config.strongRandom = [random = RandomGenerator(options.seed ^ kStrongSeedMix * (state.nextStep + 1))]() mutable {
        return random.Next();
    };
    // Identifiers are not: a service keeps the log identifiers of every run against its data folder, and one that it
    // has seen before names a file that it has applied already. Nothing that a run shows depends on their value, but
    // the draws from the strong source that they took are kept, so that what it deals after them stays as it was.
    config.identifierRandom = [] { return Random::Strong() ^ Random::Entropy(); };
    config.devices.Set<HttpClient>(Platform::MakeCurlHttpClient());
#if TUMBO_DEVELOPMENT
    config.devices.Set<ImmediateGuiDevice>(Platform::MakeDearImGui());
#endif
    config.devices.Set<AudioDevice>(Platform::MakeOpenAlDevice(Platform::AudioOutput::Silent));
    config.devices.Set<VideoDevice>(std::make_shared<Platform::LibavVideo>());
    config.devices.Set<UrlOpener>(std::make_shared<LoggingUrlOpener>());
    if (options.realBrowser)
        config.devices.Set<WebViewDevice>(Platform::MakeWebKitBrowser(Platform::WebHelperProgram()));
    else
        config.devices.Set<WebViewDevice>(std::make_shared<FakeBrowser>());
    Log::SetTerminalLevel(options.verbose ? LogLevel::Debug : LogLevel::Warning);
    game.Restart();
    // Two runs on one folder would each replace the other's saves, as two copies of the game would.
    if (Application::DataFolderInUse())
        throw JourneyFailure("another copy of the game has the data folder");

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
    if (compareDrawing)
        CompareDrawing();
    if (compareDrawers)
        CompareDrawers();
    if (afterEveryFrame.empty() || std::exchange(inAfterEveryFrame, true))
        return;
    struct Leave {
        bool& inside;
        ~Leave() { inside = false; }
    } leave{inAfterEveryFrame};
    for (const Action& action : afterEveryFrame)
        action();
}

namespace {

/// A way of drawing a frame, as a failure names it and the file of its picture.
struct Way {
    const char* words;
    const char* file;
};

/// Fails the journey where two pictures of one frame, drawn two ways, differ by more than the tolerance, keeping both
/// where a person can look at them.
void HoldTo(const Bitmap& one, const Bitmap& other, Tolerance tolerance, long frame, Way oneWay, Way otherWay) {
    if (one.width != other.width || one.height != other.height)
        throw JourneyFailure(
            fmt::format("frame {}: the pictures drawn {} and {} differ in size", frame, oneWay.words, otherWay.words));
    int differing = 0, worst = 0;
    std::size_t first = 0;
    const auto width = static_cast<std::size_t>(one.width);
    // Row by row, as most rows are the same in both and a development build compares them quickly only whole.
    for (std::size_t row = 0; row < one.pixels.size(); row += width) {
        const std::uint32_t *these = one.pixels.data() + row, *those = other.pixels.data() + row;
        if (std::memcmp(these, those, width * sizeof(std::uint32_t)) == 0)
            continue;
        for (std::size_t x = 0; x < width; ++x) {
            if (these[x] == those[x])
                continue;
            int most = 0;
            for (int shift = 0; shift < 24; shift += 8)
                most =
                    std::max(most, std::abs(static_cast<int>((these[x] >> shift & 0xFF) - (those[x] >> shift & 0xFF))));
            if (most > tolerance.levels && differing++ == 0)
                first = row + x;
            worst = std::max(worst, most);
        }
    }
    if (differing <= tolerance.strayPixels)
        return;
    const std::filesystem::path folder = std::filesystem::absolute("failures");
    std::filesystem::create_directories(folder);
    for (const auto& [bitmap, way] : {std::pair(&one, oneWay), std::pair(&other, otherWay)})
        Files::Write(folder / way.file, Graphics::Current()->Pictures().EncodePng(*bitmap));
    throw JourneyFailure(fmt::format("frame {}: drawing {} differs from drawing {} at {} pixels, first at ({}, {}), by "
                                     "up to {} levels (see {})",
                                     frame, oneWay.words, otherWay.words, differing, first % one.width,
                                     first / one.width, worst, folder.string()));
}

} // namespace

void Driver::CompareDrawing() {
    const Bitmap kept = display.Capture();
    const Bitmap whole = display.Capture(true);
    // The window is handed the kept picture whole again, so that at the next frame it is mended by the changed regions
    // alone, as on a desktop, and what is compared then is what the window holds.
    display.ShowAgain();
    ++framesCompared;
    HoldTo(kept, whole, kRounding, framesCompared, {"only what changed", "drawn-in-parts.png"},
           {"everything", "drawn-whole.png"});
}

void Driver::CompareDrawers() {
    ++framesCompared;
    // Where nothing changed, both pictures are left as they were when last compared.
    if (display.DrawFrame() == 0)
        return;
    HoldTo(display.GetDevice().ReadPixels(), display.Witnessed(), kDrawers, framesCompared,
           {"with the processor", "drawn-by-pixels.png"}, {"with OpenGL", "drawn-by-opengl.png"});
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

void Driver::ResizeWindow(int width, int height) {
    display.Resize(width, height);
}

void Driver::Screenshot(const std::filesystem::path& file) {
    if (!display.SaveScreenshot(file))
        throw JourneyFailure("cannot write " + file.string());
    CheckFaults();
}

} // namespace Tumbo::Testing
