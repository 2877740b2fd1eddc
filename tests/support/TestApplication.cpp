/*
 * Runs the engine inside a test, in a temporary folder and on a clock held in one field. Each
 * frame adds a sixtieth of a second to that clock and then steps the application by the same
 * amount, so game time does not depend on how fast the machine is. A log listener keeps the lines
 * and gathers the serious ones as faults until the test takes them.
 */
#include "support/TestApplication.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/core/Math.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"

namespace Tumbo::Testing {

int RunReportingErrors(void (*run)()) {
    try {
        run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tumbo-XXXXXX";
    // `mkdtemp` fills in the six X in place, so `pattern` holds the real path only after this
    // call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

TestApplication::TestApplication() {
    config.dataFolder = folder.Path() / "data";
    config.cacheFolder = folder.Path() / "cache";
    config.settingsFile = folder.Path() / "settings.json";
    config.seed = 1;
    // Reads the field at every call, so moving the clock takes effect without a restart.
    config.clock = [this] {
        return Clock::TimePoint(
            std::chrono::duration_cast<Clock::TimePoint::duration>(std::chrono::duration<double>(clockSeconds)));
    };
    // Local time is UTC whatever the machine's zone, as the virtual clock's date is.
    config.utcOffset = std::chrono::seconds(0);
    Log::SetTerminalLevel(LogLevel::Warning);
    Restart();
}

void TestApplication::Restart() {
    Shutdown();
    Log::Messages().Add([this](LogLevel level, const std::string& text) {
        logLines.push_back({level, text});
        if (level >= LogLevel::Missing)
            faults.push_back(text);
    });
    application.emplace(config);
}

void TestApplication::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        AdvanceClock(kFrameSeconds);
        App().Step(kFrameSeconds);
    }
}

void TestApplication::RunFor(float seconds) {
    Step(RoundToInt(seconds / kFrameSeconds));
}

bool TestApplication::RunUntil(const std::function<bool()>& done, float limitSeconds) {
    // The limit is counted in frames: 30 seconds are 1800. `done` is asked before each one, so a
    // condition that already holds costs no frame.
    for (int frames = RoundToInt(limitSeconds / kFrameSeconds); frames > 0 && !done(); --frames) {
        if (Http::PendingCount() > 0)
            std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
        Step();
    }
    // Asked again because the last frame allowed may have made it true.
    return done();
}

int TestApplication::CountLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        logLines, [text](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> TestApplication::TakeFaults() {
    return std::exchange(faults, {});
}

void TestApplication::RemoveSetAsideFiles() const {
    for (const std::filesystem::path& file : Files::List(config.dataFolder))
        if (file.filename().string().find(".unreadable") != std::string::npos)
            Files::Remove(file);
}

} // namespace Tumbo::Testing
