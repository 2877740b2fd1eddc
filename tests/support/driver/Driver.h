#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "support/Gestures.h"
#include "support/TestApplication.h"
#include "support/driver/Command.h"

namespace Tumbo::Testing {

/// How long, in seconds of the game's own time, a `wait` may take, and a tap or an `expect`.
inline constexpr float kWaitLimitSeconds = 60.f;
inline constexpr float kPatienceSeconds = 10.f;

/// Says why something is not so yet, or nothing when it is.
using Obstacle = std::function<std::string()>;

/// Something that `wait idle` waits for. Define one at namespace scope, beside the commands that it belongs with.
struct BusyCheck {
    explicit BusyCheck(std::string (*whyBusy)());
};

/// What a journey carries from one process to the next when it restarts the game.
struct JourneyState {
    std::size_t nextStep = 0;
    /// Unix time; 0 at the start of a journey.
    double clockSeconds = 0;
    bool networkOn = true;
    std::vector<std::string> allowedErrors;
    /// As JSON texts, by key.
    std::map<std::string, std::string> settings;
    /// Free for other commands to use.
    std::map<std::string, std::string> notes;
};

struct DriverOptions {
    /// The journey's own temporary folder, which lasts across restarts.
    std::filesystem::path scratchFolder;
    /// Where the journey's file is, for files that it names beside it.
    std::filesystem::path journeyFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    std::uint64_t seed = 1;
    bool verbose = false;
    /// Pages show in the real browser, which needs a display, and the page commands do not work.
    bool realBrowser = false;
    /// Draws every frame twice, once where it changed over the picture kept from the frame before and once whole, and
    /// fails where the two pictures differ by more than rounding.
    bool compareDrawing = false;
    /// Draws every frame with the processor's drawer and with OpenGL, each with pictures of its own, and fails where
    /// the two pictures differ by more than rounding.
    bool compareDrawers = false;
};

/// One run of the real game under a journey's commands: no window, a fixed step and a virtual clock. The game starts
/// with the first frame, so the commands before that set the stage. `main` owns it.
class Driver {
public:
    Driver(const DriverOptions& options, JourneyState carried);

    /// Fails the journey if the game has reported a fault or a missing resource that is not allowed.
    void RunFrame();
    void RunFor(float seconds);
    /// Runs frames until the obstacle is gone. When time is up, fails with what it last said.
    void WaitUntilClear(const Obstacle& obstacle, float limitSeconds = kPatienceSeconds);
    /// Until nothing has been busy for a few frames.
    void WaitUntilIdle(float limitSeconds = kWaitLimitSeconds);

    /// Starts with this in place of the game. Only before the first frame.
    void StartWith(Action start);
    /// Ends the application as closing its window would.
    void Quit();
    void RequestRestart() { restartRequested = true; }
    bool RestartRequested() const { return restartRequested; }

    void SetNetwork(bool on);
    /// For the rest of the journey. The value is a JSON text.
    void SetSetting(const std::string& key, const std::string& json);
    void Screenshot(const std::filesystem::path& file);
    /// The window's size in pixels, as a player's resizing makes it.
    void ResizeWindow(int width, int height);
    /// What draws the game, for the commands that draw every frame or count the drawing's work.
    Platform::Display& GetDisplay() { return display; }
    const std::filesystem::path& ScratchFolder() const { return scratchFolder; }
    const std::filesystem::path& JourneyFolder() const { return journeyFolder; }

    JourneyState state;
    /// Run after each frame, but not after the frames that they run themselves.
    std::vector<Action> afterEveryFrame;
    const Gestures hand{[this] { RunFrame(); }};
    /// The engine, its log and its clock. Run frames through the driver, not through this.
    TestApplication& Game() { return game; }

private:
    void CheckFaults();
    void CompareDrawing();
    void CompareDrawers();

    std::filesystem::path scratchFolder;
    std::filesystem::path journeyFolder;
    Action pendingStart;
    bool restartRequested = false;
    bool compareDrawing = false;
    bool compareDrawers = false;
    long framesCompared = 0;
    bool inAfterEveryFrame = false;
    // Before the game, whose pictures must go before the devices do.
    Platform::Display display;
    TestApplication game;
};

} // namespace Tumbo::Testing
