#include <fstream>
#include <unistd.h>

#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "framekeep/panels/CanvasController.h"
#include "state/LevelManager.h"
#include "support/driver/Driver.h"
#include "support/driver/Elements.h"
#include "support/driver/commands/PlayerCommands.h"

namespace Tumbo::Testing {
namespace {

/// A life comes back in this many seconds.
constexpr int kSecondsPerLife = 1000;
/// Far more taps than any level and the panels around it take, so that a tour that goes round in circles ends.
constexpr int kMostActionsPerLevel = 200;
constexpr float kLookAgainSeconds = 0.5F;
constexpr int kMostLooks = 40;

int CompletedLevels() {
    const Json player = CurrentPlayer();
    return player.contains("progression") ? static_cast<int>(std::ssize(player.at("progression"))) : 0;
}

std::string TopPanel() {
    if (!CanvasController::HasInstance())
        return "";
    const Ref<UI_PanelBase> top = CanvasController::Instance()->TopActivePanel();
    return top ? top->GetObject().name : "";
}

bool Visible(const std::string& path) {
    return !Target::Path(path).Find().empty();
}

void TapPath(Driver& driver, const std::string& path) {
    driver.hand.Tap(Aim(driver, Target::Path(path), Gesture::Tap));
}

/// Runs another command as a journey line would.
void RunLine(Driver& driver, std::initializer_list<const char*> words) {
    Step step;
    for (const char* word : words)
        step.words.push_back({word, false});
    const Call call = Resolve(step);
    call.command.run(driver, call.arguments);
}

/// What a player taps on each screen between two levels, and after a loss. Out of lives, they come back later.
struct Tour {
    Driver& driver;
    int losses = 0;
    int livesWaitedFor = 0;
    int looksWithNothingToDo = 0;

    /// Acts once, or waits a moment when the screen is still settling.
    void Act() {
        const std::string panel = TopPanel();
        if (!panel.empty() || Scenes::ActiveName() == "GameScene" || Visible("Menu_CharacterHub/Skip"))
            looksWithNothingToDo = 0;
        if (panel == "Menu_LevelStart")
            return TapPath(driver, "Menu_LevelStart/Play");
        if (panel == "Game_GameWinLossOverlay")
            return TapPath(driver, Visible("Game_GameWinLossOverlay/Collect") ? "Game_GameWinLossOverlay/Collect"
                                                                              : "Game_GameWinLossOverlay/Continue");
        if (panel == "Menu_NotLoggedIn")
            return TapPath(driver, "Menu_NotLoggedIn/Next");
        if (panel == "Menu_TutorialComplete")
            return TapPath(driver, "Menu_TutorialComplete/Next");
        if (panel == "Menu_MechanicInfo")
            return TapPath(driver, "Menu_MechanicInfo/Continue");
        if (panel == "Menu_OutOfMoves") {
            ++losses;
            return TapPath(driver, "Menu_OutOfMoves/Close");
        }
        if (panel == "Menu_LevelComplete")
            return TapPath(driver, "Menu_LevelComplete/Retry");
        // The player would rather try again than pay to skip.
        if (panel == "Menu_LevelSkip")
            return TapPath(driver, "Menu_LevelSkip/Retry");
        if (panel == "Alert_GenericAlert" && Visible("Alert_GenericAlert/No")) {
            // Out of lives: no, thanks; the player comes back when one has grown again.
            TapPath(driver, "Alert_GenericAlert/No");
            ++livesWaitedFor;
            driver.Game().AdvanceClock(kSecondsPerLife);
            return driver.RunFor(1);
        }
        if (!panel.empty())
            throw JourneyFailure(panel + " is in the way");
        if (Scenes::ActiveName() == "GameScene") {
            // The bot's swipes; the overlay comes a moment after the level is decided.
            RunLine(driver, {"autoplay"});
            return driver.RunFor(kLookAgainSeconds);
        }
        if (Visible("Menu_CharacterHub/Skip"))
            return TapPath(driver, "Menu_CharacterHub/Skip");
        // A story still coming in, or the hub about to offer its next level.
        if (++looksWithNothingToDo > kMostLooks)
            throw JourneyFailure("there is nothing to tap");
        driver.RunFor(kLookAgainSeconds);
        return;
    }

    void PlayOn(const std::function<bool()>& done) {
        for (int actions = 0, completed = CompletedLevels();; ++actions) {
            driver.WaitUntilIdle();
            if (done())
                break;
            if (const int now = CompletedLevels(); now != completed) {
                completed = now;
                actions = 0;
                // The driver keeps this run's log, which would grow with the tour and count as the game's memory.
                // Faults are kept apart from it, and are still caught.
                std::vector<TestApplication::LogLine>().swap(driver.Game().logLines);
            }
            if (actions > kMostActionsPerLevel)
                throw JourneyFailure(fmt::format("level {} takes too long", completed + 1));
            try {
                Act();
            } catch (const JourneyFailure& failure) {
                const LevelPtr level = LevelManager::CurrentLevel();
                throw JourneyFailure(fmt::format("in {}, level {} of the tour: {}",
                                                 level ? level->LoadIdentifier : "no level", completed + 1,
                                                 failure.what()));
            }
        }
        fmt::print("the tour is at {} levels; {} lost on the way, {} lives waited for\n", CompletedLevels(), losses,
                   livesWaitedFor);
    }
};

/// Plays on as a player would until that many levels are complete and the hub offers the next one.
void PlayToCount(Driver& driver, const Arguments& count) {
    const int wanted = count.Int(0);
    Tour{driver}.PlayOn([&] {
        const int completed = CompletedLevels();
        if (completed > wanted)
            throw JourneyFailure(fmt::format("the tour went past {} levels, to {}", wanted, completed));
        return completed == wanted && TopPanel() == "Menu_LevelStart";
    });
}

void PlayToPanel(Driver& driver, const Arguments& name) {
    Tour{driver}.PlayOn([&] { return TopPanel() == name[0]; });
}

double ResidentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    if (!(statm >> size >> resident))
        throw JourneyFailure("the resident memory cannot be read");
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string MemoryNote(const std::string& name) {
    return "memory." + name;
}

void MarkMemory(Driver& driver, const Arguments& name) {
    const double mebibytes = ResidentMebibytes();
    driver.state.notes[MemoryNote(name[0])] = fmt::format("{}", mebibytes);
    fmt::print("resident memory at {}: {:.1f} MiB\n", name[0], mebibytes);
}

void ExpectMemoryWithin(Driver& driver, const Arguments& arguments) {
    std::string percent = arguments[0];
    if (percent.ends_with('%'))
        percent.pop_back();
    const auto limit = ParseDouble(percent);
    const auto mark = driver.state.notes.find(MemoryNote(arguments[1]));
    if (!limit || *limit < 0)
        throw JourneyFailure(arguments[0] + " is not a share");
    if (mark == driver.state.notes.end())
        throw JourneyFailure("no memory was marked as " + arguments[1]);
    const double then = *ParseDouble(mark->second), now = ResidentMebibytes();
    const double change = (now - then) / then * 100;
    fmt::print("resident memory now: {:.1f} MiB, {:+.1f}% from {}\n", now, change, arguments[1]);
    if (std::abs(change) > *limit)
        throw JourneyFailure(
            fmt::format("{:.1f} MiB is {:+.1f}% from the {:.1f} MiB of {}", now, change, then, arguments[1]));
}

const Commands kCommands{
    {"play on to COUNT levels", PlayToCount},
    {"play on until panel NAME", PlayToPanel},
    {"mark memory NAME", MarkMemory},
    {"expect memory within PERCENT of NAME", ExpectMemoryWithin},
};

} // namespace
} // namespace Tumbo::Testing
