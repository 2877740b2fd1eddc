#include <csignal>
#include <cstring>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/driver/Driver.h"
#include "support/driver/Elements.h"

#if TUMBO_COVERAGE
extern "C" void __gcov_dump();
#endif

namespace Tumbo::Testing {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JourneyState, nextStep, clockSeconds, networkOn, allowedErrors, settings, notes)

namespace {

namespace fs = std::filesystem;

/// Tells a restarted process the scratch folder, where the journey's state waits for it.
constexpr const char* kResumeVariable = "TUMBO_DRIVE_RESUME";
constexpr const char* kStateFile = "journey.json";

enum class Outcome { Passed, Failed, Restart };

/// Prepared before each step, since a signal handler may do little more than write.
std::string crashNote;
struct sigaction earlierActions[NSIG];

void NoteCrash(int signal) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, crashNote.data(), crashNote.size());
    sigaction(signal, &earlierActions[signal], nullptr);
    // A bad access happens again on return, and then reaches a sanitizer's handler with its details intact.
    if (signal == SIGABRT)
        raise(signal);
}

void WatchForCrashes() {
    struct sigaction action {};
    action.sa_handler = NoteCrash;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(signal, &action, &earlierActions[signal]);
}

void ShowScreen(Driver& driver, const fs::path& script) {
    if (!Application::IsRunning())
        return;
    fmt::print(stderr, "\n{}", DescribeScreen());
    const fs::path picture = fs::path(TUMBO_FAILURES_DIR) / script.filename().replace_extension(".png");
    fmt::print(stderr, "\nscreenshot: {}\n", picture.string());
    driver.Screenshot(picture);
}

Outcome Play(const fs::path& script, const DriverOptions& options, JourneyState& state) {
    const std::vector<Step> steps = LoadScript(script);
    std::vector<Call> calls;
    std::ranges::transform(steps, std::back_inserter(calls), Resolve);

    Driver driver(options, state);
    std::string place = script.string();
    try {
        while (driver.state.nextStep < steps.size() && !driver.RestartRequested()) {
            const std::size_t index = driver.state.nextStep++;
            place = steps[index].Place() + ": " + steps[index].Text();
            crashNote = place + "\n  the game crashed\n";
            if (options.verbose)
                fmt::print(stderr, "{}\n", place);
            calls[index].command.run(driver, calls[index].arguments);
        }
        driver.Quit();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n  failed: {}\n", place, failure.what());
        ShowScreen(driver, script);
        return Outcome::Failed;
    }
    state = driver.state;
    return driver.RestartRequested() ? Outcome::Restart : Outcome::Passed;
}

/// Kills the process just before the change to a file of the data folder with this number, counted from 1 in each
/// process, as a power cut or the system would; with 0 it only counts them. A change is any write, rename, append,
/// truncation, removal or new folder, so a write that replaces a file is two: before the new text, before the rename.
class Killer {
public:
    explicit Killer(const fs::path& folder) : folder(OneSpelling(folder)) {}

    void KillAt(int change) {
        Files::InjectFaults([this, change](Files::Operation operation, const Files::Path& path) {
            if (operation != Files::Operation::Read && OneSpelling(path.parent_path()) == folder && ++changes == change)
                raise(SIGKILL);
            return false;
        });
    }

    int Changes() const { return changes; }

private:
    /// The game is handed the folder as it was given, so its paths may be relative, hold dots or pass through a link.
    static fs::path OneSpelling(const fs::path& folder) {
        // The folder of a relative name such as the data folder's own is empty, which is the working folder.
        const fs::path absolute = fs::current_path() / folder;
        std::error_code error;
        fs::path whole = fs::weakly_canonical(absolute, error);
        if (error)
            whole = absolute.lexically_normal();
        return whole.has_filename() ? whole : whole.parent_path();
    }

    fs::path folder;
    int changes = 0;
};

fs::path NewScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "tumbo-drive-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw JourneyFailure("cannot make a temporary folder");
    return pattern;
}

/// Nothing but files and the journey's state reaches the next run, just as when a player starts the game again.
[[noreturn]] void ReplaceProcess(char** argv, const fs::path& scratchFolder, const JourneyState& state) {
    Files::Write(scratchFolder / kStateFile, nlohmann::json(state).dump());
    setenv(kResumeVariable, scratchFolder.c_str(), 1);
    std::fflush(nullptr);
#if TUMBO_COVERAGE
    // The counters are written when a process exits, and a process that is replaced never exits.
    __gcov_dump();
#endif
    execv("/proc/self/exe", argv);
    throw JourneyFailure(fmt::format("cannot restart: {}", std::strerror(errno)));
}

int Run(int argc, char** argv) {
    DriverOptions options;
    fs::path script;
    CLI::App arguments("Plays a journey through the game, without a window. See docs/journeys.md.");
    arguments.add_option("script", script, "The journey")->required()->check(CLI::ExistingFile);
    arguments.add_option("--data-dir", options.dataFolder, "Keep the saves here, not in a new temporary folder");
    arguments.add_option("--settings", options.settingsFile, "Overrides the shipped settings");
    arguments.add_option("--seed", options.seed, "Of the random generator");
    arguments.add_flag("-v,--verbose", options.verbose, "Print each command, and the whole log");
    arguments.add_flag("--real-browser", options.realBrowser, "Show pages in the real browser, on the display");
    std::optional<int> killAt;
    arguments
        .add_option("--kill-at-change", killAt,
                    "Die by SIGKILL just before the Nth change to a file of the data folder in this process; with 0, "
                    "print how many changes there were")
        ->needs("--data-dir");
    CLI::Option* inParts = arguments.add_flag("--compare-drawing", options.compareDrawing,
                                              "Draw every frame both in parts and whole, and fail where the pictures "
                                              "differ");
    arguments
        .add_flag("--compare-drawers", options.compareDrawers,
                  "Draw every frame both with the processor's drawer and with OpenGL, and fail where the pictures "
                  "differ")
        ->excludes(inParts);
    arguments.footer(fmt::format("Commands:\n  {}", fmt::join(AllPatterns(), "\n  ")));
    CLI11_PARSE(arguments, argc, argv)

    // Screenshots draw with the system's OpenGL, whose shader cache is written by a thread of its own. A journey that
    // ends on a picture would leave that thread writing as the program ends, which is where the leak checker of a
    // sanitized build stops every thread and, now and then, crashes; and a journey should leave nothing in the
    // player's home anyway.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    // So that a dump and the log stay in order when both go to one pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    WatchForCrashes();
    JourneyState state;
    const char* resumed = std::getenv(kResumeVariable);
    options.scratchFolder = resumed ? resumed : NewScratchFolder();
    options.journeyFolder = fs::absolute(script).parent_path();
    Outcome outcome = Outcome::Failed;
    try {
        if (resumed)
            state = nlohmann::json::parse(Files::Read(options.scratchFolder / kStateFile).value());
        std::optional<Killer> killer;
        if (killAt)
            killer.emplace(options.dataFolder).KillAt(*killAt);
        outcome = Play(script, options, state);
        if (killer)
            fmt::print("file changes: {}\n", killer->Changes());
        if (outcome == Outcome::Restart)
            ReplaceProcess(argv, options.scratchFolder, state);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    if (!resumed || Files::Exists(options.scratchFolder / kStateFile))
        fs::remove_all(options.scratchFolder);
    return outcome == Outcome::Passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Tumbo::Testing

int main(int argc, char** argv) {
    return Tumbo::Testing::Run(argc, argv);
}
