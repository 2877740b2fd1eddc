#include "support/driver/commands/SignatureCommands.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <set>

#include "board/TileMap.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "platform/display/DrawingDevice.h"
#include "state/LevelManager.h"
#include "support/board/TextGrid.h"
#include "support/driver/Driver.h"
#include "support/driver/commands/PlayerCommands.h"

// The play signature: one number for what a fixed journey played, kept beside the journey. A change that alters play
// changes it, and says so; any other change leaves it alone. It hashes what the game decided (the events' members, the
// player's record, the boards as each level was decided) and nothing of when: no time stamp, no identifier, no voucher
// points, which the rules pay by the second. So drawing, the machine's speed and the build leave it as it is.

namespace Tumbo::Testing {
namespace {

constexpr std::string_view kBoardsNote = "signature.boards";
constexpr const char* kKeepVariable = "TUMBO_KEEP_SIGNATURE";
constexpr std::array kEventLogs = {"VTPlugin.events.log.1", "VTPlugin.events.log.2"};

/// Members that say when, or which copy, rather than what: the rest of a record is play.
bool SaysWhen(const std::string& name) {
    static const std::set<std::string, std::less<>> kNames = {"time",
                                                              "id",
                                                              "idempotencyKey",
                                                              "playerID",
                                                              "firstLifeLost",
                                                              "livesUnlimTill",
                                                              "lastSpin",
                                                              "lastSpinAdWatched",
                                                              "vp",
                                                              "vpLimitStartTime",
                                                              "vpLimitStartCount"};
    return kNames.contains(name) || name.ends_with("Time") || name.ends_with("Till");
}

Json WithoutWhen(const Json& value) {
    if (value.is_array()) {
        Json list = Json::array();
        for (const Json& item : value)
            list.push_back(WithoutWhen(item));
        return list;
    }
    if (!value.is_object())
        return value;
    Json kept = Json::object();
    for (const auto& [name, member] : value.items())
        if (!SaysWhen(name))
            kept[name] = WithoutWhen(member);
    return kept;
}

/// A log file reads `[E1,E2,`; with no service nothing is uploaded, so the two files hold every event in order.
Json LoggedEvents(Driver& driver) {
    Json events = Json::array();
    for (const char* name : kEventLogs) {
        std::string text = Files::Read(driver.Game().config.dataFolder / name).value_or("");
        if (text.ends_with(','))
            text.back() = ']';
        if (text.empty())
            continue;
        const auto parsed = ParseJson(text);
        if (!parsed || !parsed->is_array())
            throw JourneyFailure(std::string(name) + " cannot be read");
        for (const Json& event : *parsed)
            events.push_back(WithoutWhen(event));
    }
    return events;
}

/// FNV-1a, 64 bits: the same number on every machine and in every build.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char letter : text)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    return hash;
}

/// The lines of two tables that differ, one under the other, for the message of a failure.
std::string LinesThatDiffer(const std::string& kept, const std::string& found) {
    const std::vector<std::string> was = Split(Trim(kept), '\n'), is = Split(Trim(found), '\n');
    std::string lines;
    for (std::size_t i = 0; i < std::max(was.size(), is.size()); ++i) {
        const std::string& before = i < was.size() ? was[i] : "";
        const std::string& now = i < is.size() ? is[i] : "";
        if (before != now)
            lines += fmt::format("  kept  {}\n  found {}\n", before, now);
    }
    return lines;
}

/// Holds what a journey came to against what is kept in the file beside it; with TUMBO_KEEP_SIGNATURE set, keeps it
/// there instead. `differs` says how the two differ, and how a change that means it keeps the new one.
void MatchKept(Driver& driver, const std::string& name, const std::string& found,
               const std::function<std::string(const std::string& kept, const std::string& path)>& differs) {
    const std::filesystem::path kept = driver.JourneyFolder() / name;
    const std::string keptText = Files::Read(kept).value_or("");
    if (Trim(found) == Trim(keptText))
        return;
    if (std::getenv(kKeepVariable)) {
        if (!Files::Write(kept, std::string(Trim(found)) + "\n"))
            throw JourneyFailure("cannot write " + kept.string());
        fmt::print("kept in {}\n", kept.string());
        return;
    }
    throw JourneyFailure(differs(std::string(Trim(keptText)), kept.string()));
}

void ExpectSignature(Driver& driver, const Arguments& file) {
    driver.WaitUntilIdle();
    const Json events = LoggedEvents(driver);
    if (events.empty())
        throw JourneyFailure("the event log is empty");
    const std::string played = events.dump() + "\n" + WithoutWhen(CurrentPlayer()).dump() + "\n" +
                               driver.state.notes[std::string(kBoardsNote)];
    const std::string signature = fmt::format("{:016x}", Hash(played));
    fmt::print("play signature {} over {} events and {} boards\n", signature, events.size(),
               std::ranges::count(driver.state.notes[std::string(kBoardsNote)], '\n'));
    MatchKept(driver, file[0], signature, [&](const std::string& expected, const std::string& path) {
        return fmt::format(
            "the play signature is {}, and {} holds {}. If the change alters play on purpose, keep the new one with "
            "scripts/update-play-signature and say so in the commit's message.",
            signature, path, expected.empty() ? "none" : expected);
    });
}

// The work signature: what the drawing did in each part of a fixed journey, in counts that hang on what is drawn and
// not on the time it took, as a play signature hangs on what is played. Every frame is drawn, at the window's size, as
// the window would be; the driver's virtual clock and its pictures loaded whole make each frame's work the same at
// every run, on a fast machine or a busy one. A change that makes the game draw more shows in its commit, without a
// timing.
struct DrawnPart {
    std::string name;
    long frames = 0, drawn = 0;
    Platform::DrawCounts counts;
};

struct Counting {
    std::vector<DrawnPart> parts;
    bool drawing = false;
};

Counting& TheCounting() {
    static Counting counting;
    return counting;
}

void DrawAndCount(Driver& driver) {
    Counting& counting = TheCounting();
    Platform::DrawingDevice& device = driver.GetDisplay().GetDevice();
    const Platform::DrawCounts before = device.Counts();
    const bool drew = driver.GetDisplay().DrawFrame() > 0;
    const Platform::DrawCounts after = device.Counts();
    DrawnPart& part = counting.parts.back();
    ++part.frames;
    part.drawn += drew ? 1 : 0;
    part.counts.passes += after.passes - before.passes;
    part.counts.regions += after.regions - before.regions;
    part.counts.triangles += after.triangles - before.triangles;
    part.counts.pixels += after.pixels - before.pixels;
}

/// From the next frame on, every frame is drawn and counted in the part of that name, until the next part begins.
void CountDrawing(Driver& driver, const Arguments& part) {
    Counting& counting = TheCounting();
    counting.parts.push_back({part[0]});
    if (std::exchange(counting.drawing, true))
        return;
    // A frame that the game draws while it starts counts too; the first draws the window whole.
    driver.afterEveryFrame.emplace_back([&driver] { DrawAndCount(driver); });
}

std::string DrawnTable(const std::vector<DrawnPart>& parts) {
    std::string table = fmt::format("{:<40}{:>8}{:>8}{:>8}{:>9}{:>11}{:>12}\n", "# part", "frames", "drawn", "passes",
                                    "regions", "triangles", "pixels");
    for (const DrawnPart& part : parts)
        table += fmt::format("{:<40}{:>8}{:>8}{:>8}{:>9}{:>11}{:>12}\n", part.name, part.frames, part.drawn,
                             part.counts.passes, part.counts.regions, part.counts.triangles, part.counts.pixels);
    return table;
}

void ExpectDrawing(Driver& driver, const Arguments& file) {
    const Counting& counting = TheCounting();
    if (counting.parts.empty())
        throw JourneyFailure("nothing was counted: `count drawing PART` begins a part");
    const std::string table = DrawnTable(counting.parts);
    fmt::print("{}", table);
    MatchKept(driver, file[0], table, [&](const std::string& kept, const std::string& path) {
        return fmt::format("the drawing's work differs from what {} holds:\n{}\nIf the change means to draw more or "
                           "less, keep the new counts with scripts/update-work-signature and say so in the commit's "
                           "message.",
                           path, LinesThatDiffer(kept, table));
    });
}

const Commands kCommands{
    {"expect signature FILE", ExpectSignature},
    {"count drawing PART", CountDrawing},
    {"expect drawing FILE", ExpectDrawing},
};

} // namespace

void NoteDecidedBoard(Driver& driver) {
    const TileMap& board = *TileMap::Instance();
    const LevelPtr level = LevelManager::CurrentLevel();
    driver.state.notes[std::string(kBoardsNote)] += fmt::format(
        "{} {} {} {} {} jelly {}\n", level ? level->LoadIdentifier : "", TileMap::DidWinGame(), TileMap::Score(),
        board.State().turnsUsed, GridText(board.State().level->tileMap), fmt::join(board.State().level->jellyMap, ""));
}

} // namespace Tumbo::Testing
