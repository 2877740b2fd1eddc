// tumbo-levels: makes the level files of the drawings in assets/levels/design. See docs/levels.md.

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/levels/LevelBuilder.h"
#include "support/levels/LevelReport.h"
#include "support/levels/LevelRules.h"

namespace Tumbo::Testing {
namespace {

struct Options {
    std::filesystem::path folder = "assets/levels";
    std::vector<std::string> ids;
    int seeds = 200;
    int threads = 3;
};

/// One run of the tool. A level that breaks a rule is reported and not written.
class Workshop {
public:
    explicit Workshop(Options chosen)
        : options(std::move(chosen)), designs(ReadDesigns(options.folder / "design")),
          reports(LevelReport::ReadAll(options.folder)) {}

    bool Run() {
        if (designs.empty())
            throw LevelFault(fmt::format("{} holds no designs", options.folder.string()));
        for (const std::string& id : options.ids)
            if (!std::ranges::count(designs, id, &LevelDesign::id))
                throw LevelFault(fmt::format("no design is called {}", id));

        // The workers share this counter. Each next++ hands out a different place, so no level is
        // made twice, and a slow level holds up just its own worker.
        std::atomic<int> next = 0;
        std::vector<std::jthread> workers;
        for (int i = 0; i < options.threads; ++i)
            workers.emplace_back([&] {
                for (int place = next++; place < std::ssize(designs); place = next++)
                    if (options.ids.empty() || std::ranges::count(options.ids, designs[place].id))
                        TryToMake(place);
            });
        // Destroying a jthread joins it. WriteLists uses the reports without the lock, so the
        // workers must be done first.
        workers.clear();

        WriteLists();
        return isSound;
    }

private:
    void TryToMake(int place) {
        // An exception that left a worker thread would end the program. Caught here, it costs one
        // level: the others go on, and isSound makes the run as a whole fail.
        try {
            Make(place);
        } catch (const std::exception& fault) {
            fmt::print(stderr, "{}: {}\n", designs[place].id, fault.what());
            isSound = false;
        }
    }

    // Tuning has to come before the check, as two of the rules read the goal acts that it sets.
    // The item number counts the golden designs up to and including this place, so the second
    // golden level gets "2" in whatever order the workers finish.
    void Make(int place) {
        LevelData level = BuildLevel(designs[place]);
        // The golden levels hand out the tea table's items in order.
        if (designs[place].isGolden)
            level.reward.teaItemID = std::to_string(
                std::count_if(designs.begin(), designs.begin() + place + 1, std::mem_fn(&LevelDesign::isGolden)));

        const int target = TargetWinPercent(place);
        const Measurement measurement = TuneLimits(level, target, options.seeds);
        // Taken after the bot's games, so that the slow part runs in parallel. From here on, one
        // worker at a time prints, writes its file and stores its report.
        const std::scoped_lock lock(mutex);
        fmt::print("{:3} {:26} {} moves, goal acts {}, wins {}% (aim {}%)\n", place + 1, level.id, MoveLimit(level),
                   fmt::join(level.goalActs, "/"), measurement.WinPercent(), target);
        if (const auto breaches = FindBrokenRules(level); !breaches.empty())
            throw LevelFault(fmt::format("{}", fmt::join(breaches, "; ")));

        Write(level.id + ".json", ToText(Json::parse(level.ConvertToJson()), 2) + "\n");
        reports[level.id] = LevelReport::Of(level, measurement);
    }

    // Levels not made in this run still have their reports from the earlier table, so making one
    // level by name keeps the others listed. The lists follow the order of the designs, and a
    // report without a design drops out. The lookup relies on a level having the same identifier
    // as its design.
    void WriteLists() {
        Json catalogue = {{"normal", Json::array()}, {"golden", Json::array()}};
        std::string table = LevelReport::kHeader;
        for (const LevelDesign& design : designs) {
            if (!reports.contains(design.id))
                continue;
            catalogue[design.isGolden ? "golden" : "normal"].push_back(design.id);
            table += reports[design.id].ToLine();
        }
        Write("catalogue.json", ToText(catalogue, 2) + "\n");
        Write(LevelReport::kFileName, table);
    }

    void Write(const std::string& name, const std::string& text) {
        if (!Files::Write(options.folder / name, text))
            isSound = false;
    }

    // Members are initialised in the order of their declaration, and the other two are read from
    // options.folder, so this one must stay first.
    const Options options;
    const std::vector<LevelDesign> designs;
    std::mutex mutex; ///< guards `reports` and the output
    std::map<std::string, LevelReport> reports;
    std::atomic<bool> isSound = true;
};

} // namespace
} // namespace Tumbo::Testing

int main(int argc, char** argv) {
    Tumbo::Testing::Options options;
    CLI::App app("Makes level files of their designs, with limits set by the bot's games.");
    app.add_option("ids", options.ids, "The levels to make; all of them when none is named");
    app.add_option("--folder", options.folder, "Where the levels and their design folder are")->capture_default_str();
    app.add_option("--seeds", options.seeds, "Games for each measurement")
        ->check(CLI::Range(10, 100'000))
        ->capture_default_str();
    app.add_option("--threads", options.threads)->check(CLI::Range(1, 256))->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        // The fault of a single level arrives here as false, and one that stops the whole run,
        // such as an unknown identifier, as an exception. Both give EXIT_FAILURE.
        return Tumbo::Testing::Workshop(options).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return EXIT_FAILURE;
    }
}
