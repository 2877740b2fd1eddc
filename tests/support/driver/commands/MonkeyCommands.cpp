#include <array>
#include <deque>
#include <random>

#include "board/TileMap.h"
#include "board_view/TileResources.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "state/BackendAdapter.h"
#include "support/driver/Driver.h"
#include "support/driver/Elements.h"
#include "support/driver/commands/PlayerCommands.h"

// A monkey: seeded random taps, drags, swipes, clock jumps, network changes and restarts. After every input it checks
// that no balance of the player's record has gone below zero and that the rules have not refused a level's event for
// coming after the level; the driver itself fails on a fault or a crash. When it
// has done its count, it finds its way to a level as a player would, by taps alone.

namespace Tumbo::Testing {
namespace {

/// The last inputs, as journey lines, go with a failure so that it can be played again.
constexpr std::size_t kRecalled = 24;
/// The log of one process would otherwise grow with every input.
constexpr int kInputsPerLogClear = 500;
constexpr int kStepsToALevel = 400;
constexpr std::string_view kOutsideLevel = "outside level";
/// A player who has run out of lives waits for them.
constexpr double kWaitForLivesSeconds = 6 * 3600;

struct Progress {
    long done = 0;
    int restarts = 0;
    std::deque<std::string> recent;
};

std::string Key(const Driver& driver, const char* what) {
    return fmt::format("monkey.{}.{}", driver.state.nextStep, what);
}

Progress LoadProgress(const Driver& driver) {
    Progress progress;
    const auto& notes = driver.state.notes;
    if (const auto found = notes.find(Key(driver, "done")); found != notes.end())
        progress.done = ParseInt(found->second).value_or(0);
    if (const auto found = notes.find(Key(driver, "restarts")); found != notes.end())
        progress.restarts = ParseInt(found->second).value_or(0);
    if (const auto found = notes.find(Key(driver, "recent")); found != notes.end())
        for (const std::string& line : Split(found->second, '\n'))
            if (!line.empty())
                progress.recent.push_back(line);
    return progress;
}

void SaveProgress(Driver& driver, const Progress& progress) {
    auto& notes = driver.state.notes;
    notes[Key(driver, "done")] = std::to_string(progress.done);
    notes[Key(driver, "restarts")] = std::to_string(progress.restarts);
    notes[Key(driver, "recent")] = fmt::format("{}", fmt::join(progress.recent, "\n"));
}

void ForgetProgress(Driver& driver) {
    for (const char* what : {"done", "restarts", "recent"})
        driver.state.notes.erase(Key(driver, what));
}

void Recall(Progress& progress, std::string line) {
    progress.recent.push_back(std::move(line));
    if (progress.recent.size() > kRecalled)
        progress.recent.pop_front();
}

/// Each input has a generator of its own, so that a run goes on after a restart as it would have without one.
std::mt19937_64 GeneratorFor(std::uint64_t seed, long input) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(input), static_cast<std::uint32_t>(input >> 32)};
    return std::mt19937_64(sequence);
}

bool HasBoard() {
    return TileMap::HasInstance() && TileMap::Instance()->HasLevel();
}

Vec2 CellOnScreen(Pos2D cell) {
    return TileResources::ConvertTilePosToUIPos(TileMap::TileToWorldPos(cell));
}

std::string Negative(const Json& value, const std::string& pointer) {
    return value.is_number() && value.get<double>() < 0 ? fmt::format("{} is {}", pointer, ToText(value)) : "";
}

/// What the player holds may never be less than nothing.
std::string NegativeBalance() {
    if (!*BackendAdapter::Connected)
        return "";
    const Json player = CurrentPlayer();
    for (const char* member : {"lives", "diamonds", "vp"})
        if (player.contains(member))
            if (std::string found = Negative(player.at(member), std::string("/") + member); !found.empty())
                return found;
    for (const char* group : {"boosters", "powerups"})
        if (player.contains(group) && player.at(group).is_object())
            for (const auto& [name, count] : player.at(group).items())
                if (std::string found = Negative(count, fmt::format("/{}/{}", group, name)); !found.empty())
                    return found;
    return "";
}

template <typename T>
const T& Pick(std::mt19937_64& random, const std::vector<T>& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

float Between(std::mt19937_64& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

Vec2 AnyPoint(std::mt19937_64& random) {
    return {Between(random, 0.f, kScreenSize.x), Between(random, 0.f, kScreenSize.y)};
}

Pos2D AnyCell(std::mt19937_64& random) {
    const Pos2D size = TileMap::Instance()->MapSize();
    return {std::uniform_int_distribution<int>(0, std::max(size.x - 1, 0))(random),
            std::uniform_int_distribution<int>(0, std::max(size.y - 1, 0))(random)};
}

enum class Input {
    TapElement,
    DragElement,
    TapCell,
    SwipeCells,
    TapAnywhere,
    Key,
    Type,
    Wait,
    Clock,
    Network,
    Minimise,
    Restart
};

/// How often each comes, out of the sum. Restarts are rare, as they take the longest.
constexpr std::array<std::pair<Input, int>, 12> kWeights{{{Input::TapElement, 400},
                                                          {Input::DragElement, 60},
                                                          {Input::TapCell, 150},
                                                          {Input::SwipeCells, 150},
                                                          {Input::TapAnywhere, 50},
                                                          {Input::Key, 30},
                                                          {Input::Type, 15},
                                                          {Input::Wait, 50},
                                                          {Input::Clock, 40},
                                                          {Input::Network, 30},
                                                          {Input::Minimise, 10},
                                                          {Input::Restart, 2}}};

Input ChooseInput(std::mt19937_64& random) {
    int total = 0;
    for (const auto& [input, weight] : kWeights)
        total += weight;
    int roll = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (const auto& [input, weight] : kWeights)
        if ((roll -= weight) < 0)
            return input;
    return Input::Wait;
}

std::string At(Vec2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

/// Does one input and says it as a journey would, or says nothing when there was nothing to do it to.
std::string DoInput(Driver& driver, std::mt19937_64& random) {
    const Input input = ChooseInput(random);
    switch (input) {
    case Input::TapElement:
    case Input::DragElement: {
        const Gesture gesture = input == Input::TapElement ? Gesture::Tap : Gesture::Drag;
        const auto reachable = Reachable(gesture);
        if (reachable.empty())
            return "";
        const auto& [element, point] = Pick(random, reachable);
        const std::string path = ShortPath(*element);
        if (gesture == Gesture::Tap) {
            driver.hand.Tap(point);
            return fmt::format("tap at {}  # {}", At(point), path);
        }
        const Vec2 by{Between(random, -400.f, 400.f), Between(random, -600.f, 600.f)};
        if (std::bernoulli_distribution(0.5)(random)) {
            driver.hand.Flick(point, point + by);
            return fmt::format("flick {} by {}", path, At(by));
        }
        driver.hand.Drag(point, point + by);
        return fmt::format("drag {} by {}", path, At(by));
    }
    case Input::TapCell:
    case Input::SwipeCells: {
        if (!HasBoard())
            return "";
        const Pos2D from = AnyCell(random);
        if (input == Input::TapCell) {
            driver.hand.Tap(CellOnScreen(from));
            return fmt::format("tap cell {} {}", from.x, from.y);
        }
        // Mostly to a neighbour, as a player means to, and now and then anywhere.
        constexpr std::array<Pos2D, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        const Pos2D to = std::bernoulli_distribution(0.85)(random)
                             ? from + kSides[std::uniform_int_distribution<std::size_t>(0, 3)(random)]
                             : AnyCell(random);
        // Both ends before the press, as the board may be gone by the time the finger moves.
        const Vec2 start = CellOnScreen(from), end = CellOnScreen(to);
        driver.hand.Press(start);
        driver.hand.MoveTo(end, std::uniform_int_distribution<int>(1, 6)(random));
        driver.hand.Release();
        return fmt::format("swipe {} {} {} {}", from.x, from.y, to.x, to.y);
    }
    case Input::TapAnywhere: {
        const Vec2 point = AnyPoint(random);
        driver.hand.Tap(point);
        return "tap at " + At(point);
    }
    case Input::Key: {
        const bool back = std::bernoulli_distribution(0.7)(random);
        driver.hand.Strike(back ? KeyCode::Escape : KeyCode::Return);
        return back ? "key Escape" : "key Return";
    }
    case Input::Type: {
        static const std::vector<std::string> kTexts{"a", "Ada", "ada@example.com", "12345678", " ", "æøå", "x@y"};
        const std::string& text = Pick(random, kTexts);
        driver.hand.Type(text);
        return fmt::format("type \"{}\"", text);
    }
    case Input::Wait: {
        const float seconds =
            std::bernoulli_distribution(0.8)(random) ? Between(random, 0.05f, 1.f) : Between(random, 1.f, 8.f);
        driver.RunFor(seconds);
        return fmt::format("wait {:.2f}", seconds);
    }
    case Input::Clock: {
        static const std::vector<int> kJumps{5, 60, 600, 1000, 3600, 4 * 3600, 86400, 8 * 86400, -60, -3600};
        const int seconds = Pick(random, kJumps);
        driver.Game().AdvanceClock(seconds);
        driver.RunFrame();
        return fmt::format("clock {:+}", seconds);
    }
    case Input::Network: {
        const bool on = !driver.state.networkOn;
        driver.SetNetwork(on);
        driver.RunFrame();
        return on ? "network on" : "network off";
    }
    case Input::Minimise: {
        driver.Game().App().SetFocused(false);
        driver.Game().App().SetPaused(true);
        driver.RunFor(Between(random, 0.1f, 2.f));
        driver.Game().App().SetFocused(true);
        driver.Game().App().SetPaused(false);
        driver.RunFrame();
        return "minimise\nrestore";
    }
    case Input::Restart: driver.RequestRestart(); return "restart";
    }
    return "";
}

/// Lower is tried first: what starts a level, then the maps, then what leads out of a panel.
int Rank(const Object& element) {
    static const std::vector<std::string> kWaysOut{"Close", "Back",  "Ok",  "OK",   "Skip", "Continue",
                                                   "Next",  "GotIt", "Yes", "Exit", "Later"};
    if (element.name == "Play")
        return 0;
    const std::string path = ShortPath(element);
    if (std::ranges::find(kWaysOut, element.name) != kWaysOut.end())
        return 2;
    for (const char* map : {"Menu_Hub/", "Menu_Area/", "Menu_Worldmap/"})
        if (path.starts_with(map))
            return 1;
    return 3;
}

/// As a player who wants to play would: starts a level by taps, waiting for lives if need be.
void GetToALevel(Driver& driver, std::uint64_t seed, const Progress& progress) {
    std::mt19937_64 random = GeneratorFor(seed ^ 0x9e3779b97f4a7c15ULL, progress.done);
    driver.Game().AdvanceClock(kWaitForLivesSeconds);
    std::deque<std::string> taken;
    for (int step = 0; step < kStepsToALevel; ++step) {
        driver.RunFor(0.5f);
        if (HasBoard() && Scenes::ActiveName() == "GameScene")
            return;
        auto reachable = Reachable(Gesture::Tap);
        if (reachable.empty())
            continue;
        if (std::bernoulli_distribution(0.85)(random)) {
            const auto best = std::ranges::min_element(reachable, {}, [](const auto& e) { return Rank(*e.first); });
            const int rank = Rank(*best->first);
            std::erase_if(reachable, [rank](const auto& e) { return Rank(*e.first) != rank; });
        }
        const auto& [element, point] = Pick(random, reachable);
        taken.push_back(ShortPath(*element));
        if (taken.size() > kRecalled)
            taken.pop_front();
        driver.hand.Tap(point);
    }
    throw JourneyFailure(fmt::format("after {} inputs no level could be reached; the last taps: {}\n{}", progress.done,
                                     fmt::join(taken, ", "), DescribeScreen()));
}

[[noreturn]] void Report(const Progress& progress, std::uint64_t seed, const std::string& what) {
    throw JourneyFailure(fmt::format("monkey {} found at input {}: {}\n  the inputs before it:\n    {}", seed,
                                     progress.done, what, fmt::join(progress.recent, "\n    ")));
}

void Monkey(Driver& driver, const Arguments& arguments) {
    const auto seed = static_cast<std::uint64_t>(arguments.Int(0));
    const long count = arguments.Int(1);
    // So that a restart comes back to this step.
    --driver.state.nextStep;
    Progress progress = LoadProgress(driver);
    while (progress.done < count) {
        std::mt19937_64 random = GeneratorFor(seed, progress.done);
        std::string line;
        try {
            line = DoInput(driver, random);
            // Where there is nothing of the kind to press, the player presses somewhere all the same.
            if (line.empty()) {
                const Vec2 point = AnyPoint(random);
                driver.hand.Tap(point);
                line = "tap at " + At(point);
            }
        } catch (const std::exception& failure) {
            // Quitting from a menu is an input like any other: the player starts the game again.
            if (!driver.Game().App().QuitRequested())
                Report(progress, seed, failure.what());
            line = "# the game quit\nrestart";
            driver.RequestRestart();
        }
        // In a verbose run the log shows what each input led to.
        Log::Debug("monkey {} input {}: {}", seed, progress.done, line);
        ++progress.done;
        if (!line.empty())
            Recall(progress, line);
        if (const std::string negative = NegativeBalance(); !negative.empty())
            Report(progress, seed, negative);
        // The game's own rules refusing the game's own event means that the screens and the rules disagree.
        if (driver.Game().Logged(kOutsideLevel))
            Report(progress, seed, "the rules refused an event as \"" + std::string(kOutsideLevel) + "\"");
        if (progress.done % kInputsPerLogClear == 0)
            driver.Game().logLines.clear();
        if (driver.RestartRequested()) {
            ++progress.restarts;
            SaveProgress(driver, progress);
            return;
        }
    }
    try {
        GetToALevel(driver, seed, progress);
    } catch (const JourneyFailure& failure) {
        Report(progress, seed, failure.what());
    }
    if (const std::string negative = NegativeBalance(); !negative.empty())
        Report(progress, seed, negative);
    fmt::print(stderr, "monkey {}: {} inputs, {} restarts, then a level\n", seed, progress.done, progress.restarts);
    ForgetProgress(driver);
    ++driver.state.nextStep;
}

const Commands kCommands{
    {"monkey SEED COUNT", Monkey},
};

} // namespace
} // namespace Tumbo::Testing
