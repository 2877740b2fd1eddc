#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Tumbo::Testing {

inline constexpr float kFrameSeconds = 1.f / 60.f;

/// The whole of a test program's main: runs it, and turns an error that escapes it into a message and a failing status.
int RunReportingErrors(void (*run)());

/// A new folder under the system's temporary folder, removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// The engine with no devices, a data folder of its own, a fixed step and a virtual clock. It records the log.
/// Change `config` and call `Restart` to run with devices or other resources.
class TestApplication {
public:
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    TestApplication();

    /// Ends the application as closing the game would, and starts a new one on the same folders.
    void Restart();
    void Shutdown() { application.reset(); }
    Application& App() { return application.value(); }

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// False if `done` has not come true after that much game time. Waits in real time while requests are in flight.
    bool RunUntil(const std::function<bool()>& done, float limitSeconds = 30.f);
    /// Moves the date on without running a frame.
    void AdvanceClock(double seconds) { clockSeconds += seconds; }
    /// For a test that plays the same again, at the same times.
    void SetClock(double seconds) { clockSeconds = seconds; }
    double Clock() const { return clockSeconds; }

    /// The number of lines that contain the text.
    int CountLogged(std::string_view text) const;
    bool Logged(std::string_view text) const { return CountLogged(text) > 0; }
    /// The faults and missing resources reported since the last call.
    std::vector<std::string> TakeFaults();
    /// Removes the files that damaged data was set aside as, so that each case starts without those of the last.
    void RemoveSetAsideFiles() const;

    TemporaryFolder folder;
    ApplicationConfig config;
    std::vector<LogLine> logLines;

private:
    /// Noon on 1 June 2026.
    double clockSeconds = 1'780'315'200;
    std::vector<std::string> faults;
    std::optional<Application> application;
};

} // namespace Tumbo::Testing
