#include "support/driver/commands/SignatureCommands.h"

#include <cstdlib>

#include "board/TileMap.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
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

void ExpectSignature(Driver& driver, const Arguments& file) {
    driver.WaitUntilIdle();
    const Json events = LoggedEvents(driver);
    if (events.empty())
        throw JourneyFailure("the event log is empty");
    const std::string played = events.dump() + "\n" + WithoutWhen(CurrentPlayer()).dump() + "\n" +
                               driver.state.notes[std::string(kBoardsNote)];
    const std::string signature = fmt::format("{:016x}", Hash(played));
    const std::filesystem::path kept = driver.JourneyFolder() / file[0];
    const std::string keptText = Files::Read(kept).value_or("");
    const std::string expected(Trim(keptText));
    fmt::print("play signature {} over {} events and {} boards\n", signature, events.size(),
               std::ranges::count(driver.state.notes[std::string(kBoardsNote)], '\n'));
    if (signature == expected)
        return;
    if (std::getenv(kKeepVariable)) {
        if (!Files::Write(kept, signature + "\n"))
            throw JourneyFailure("cannot write " + kept.string());
        fmt::print("kept in {}\n", kept.string());
        return;
    }
    throw JourneyFailure(fmt::format(
        "the play signature is {}, and {} holds {}. If the change alters play on purpose, keep the new one with "
        "scripts/update-play-signature and say so in the commit's message.",
        signature, kept.string(), expected.empty() ? "none" : expected));
}

const Commands kCommands{
    {"expect signature FILE", ExpectSignature},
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
