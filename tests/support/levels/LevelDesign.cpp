/*
 * Turns the text of level drawings into LevelDesign records. ReadDesigns passes a folder's files
 * one by one to ParseDesigns, which hands its lines to ReadLine in turn. A heading starts a new
 * design, and the rows and settings below it go to the last design in the list, so the order of
 * the lines matters. Bad input throws LevelFault, and on the way up its message gains the line
 * number and then the file name.
 */
#include "support/levels/LevelDesign.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/io/Files.h"

namespace Tumbo::Testing {
namespace {

template <typename T>
using Vocabulary = std::map<std::string, T>;

const Vocabulary<int> kColors{{"bus", 0}, {"leaf", 1},    {"umbrella", 2}, {"crown", 3},
                              {"key", 4}, {"cupcake", 5}, {"teapot", 6},   {"biscuit", 7}};
const Vocabulary<ElementType> kBlockers{{"brick", ElementType::Blocker_Simple},
                                        {"fog", ElementType::Blocker_Spreading},
                                        {"ivy", ElementType::Blocker_Alt_Spreading},
                                        {"teacup", ElementType::Blocker_Gainer},
                                        {"suitcase", ElementType::Blocker_Movable}};
const Vocabulary<GravityDirection> kDirections{{"down", GravityDirection::Down},
                                               {"left", GravityDirection::Left},
                                               {"up", GravityDirection::Up},
                                               {"right", GravityDirection::Right}};

template <typename T>
T LookUp(const Vocabulary<T>& vocabulary, const std::string& word) {
    const auto entry = vocabulary.find(word);
    if (entry == vocabulary.end())
        throw LevelFault(fmt::format("\"{}\" is unknown", word));
    return entry->second;
}

// A missing word, a word that is not a number, 0 and a negative number all end in the same fault,
// because a failed read is treated like a value below 1.
int ReadNumber(std::istream& words) {
    int number = 0;
    if (!(words >> number) || number < 1)
        throw LevelFault("a number is missing");
    return number;
}

Objective ObjectiveNamed(const std::string& name, int amount) {
    if (kBlockers.contains(name))
        return {kBlockers.at(name), amount, kNoColor};
    if (name.ends_with("-lock"))
        return {ElementType::Blocker_Lock, amount, LookUp(kColors, name.substr(0, name.find('-')))};
    return {ElementType::Basic, amount, LookUp(kColors, name)};
}

/// "down 3 up 2": each direction with the number of moves that it lasts. A direction on its own never changes.
std::vector<TileGravityChange> ReadSchedule(std::istream& words) {
    // "down 3 up 2" gives down at turn 0 and up at turn 3, and leaves turn at 5. As 3 is below 4,
    // a second up is then added at turn 4.
    std::vector<TileGravityChange> schedule;
    int turn = 0;
    for (std::string name; words >> name;) {
        schedule.push_back({turn, LookUp(kDirections, name)});
        // ReadSetting has trimmed the text, so eof() is set as soon as the last word is read. A
        // direction that ends the text without a number counts as one move; anywhere else
        // ReadNumber demands a number.
        turn += words.eof() ? 1 : ReadNumber(words);
    }
    // A schedule starts again right after its last entry, so that entry has to mark the last move.
    if (!schedule.empty() && schedule.back().turn < turn - 1)
        schedule.push_back({turn - 1, schedule.back().direction});
    return schedule;
}

void ReadSetting(LevelDesign& design, std::string_view setting) {
    std::istringstream words{std::string(Trim(setting))};
    std::string key;
    words >> key;
    if (key == "collect") {
        for (std::string name; words >> name;)
            design.objectives.push_back(ObjectiveNamed(name, ReadNumber(words)));
    } else if (key == "clear") {
        // The drawing gives no amounts here, so 0 holds their place. FindBrokenRules later wants
        // the exact count on the board.
        design.questType = QuestObjectiveType::Remove_All_Of_Type;
        for (std::string name; words >> name;)
            design.objectives.push_back(ObjectiveNamed(name, 0));
    } else if (key == "deliver") {
        design.questType = QuestObjectiveType::Move_To_Bottom;
        design.objectives.emplace_back(ElementType::Quest_Tile, ReadNumber(words), kNoColor);
    } else if (key == "jelly") {
        design.questType = QuestObjectiveType::Remove_Jelly;
    } else if (key == "under") {
        design.jellyUnderBlockers = ReadNumber(words);
    } else if (key == "colours") {
        // "colours 4+" gives five colours with the last one rare: reading the number stops at the
        // plus sign, and the flag adds 1 as an integer.
        design.isLastColorRare = Trim(setting).ends_with('+');
        design.colorCount = ReadNumber(words) + design.isLastColorRare;
    } else if (key == "gravity") {
        design.gravityChange = ReadSchedule(words);
    } else if (key == "timed") {
        design.isTimed = true;
    } else if (key == "id") {
        words >> design.id;
    } else {
        throw LevelFault(fmt::format("\"{}\" is no setting", key));
    }
}

/// "level Title: the idea", or the same with "golden".
LevelDesign ReadHeading(std::string_view line) {
    LevelDesign design;
    design.isGolden = line.starts_with("golden");
    line = line.substr(0, line.find(':'));
    design.title = Trim(line.substr(line.find(' ')));
    design.id = ReplaceAll(design.title, " ", "_");
    // "Tea & Cake" has become "Tea_&_Cake" by now and ends as "Tea__Cake". The parameter is an
    // unsigned char because std::isalnum is undefined for negative values.
    std::erase_if(design.id, [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != '-'; });
    return design;
}

void ReadLine(std::vector<LevelDesign>& designs, const std::string& line) {
    if (Trim(line).empty() || line.starts_with('#'))
        return;
    if (line.starts_with("level ") || line.starts_with("golden "))
        return designs.push_back(ReadHeading(line));
    if (designs.empty())
        throw LevelFault("a heading must come first");

    LevelDesign& design = designs.back();
    // The leading space tells a row from a line of settings. Spaces between the signs are dropped,
    // so the widths compared below are counts of signs.
    if (line.starts_with(' ')) {
        design.rows.push_back(ReplaceAll(line, " ", ""));
        if (design.rows.back().size() != design.rows.front().size())
            throw LevelFault("the row is not as wide as the first");
    } else {
        for (const std::string& setting : Split(line, ';'))
            ReadSetting(design, setting);
    }
}

} // namespace

std::vector<LevelDesign> ParseDesigns(std::string_view text) {
    std::vector<LevelDesign> designs;
    int lineNumber = 0;
    try {
        for (const std::string& line : Split(text, '\n')) {
            ++lineNumber;
            ReadLine(designs, line);
        }
    } catch (const LevelFault& fault) {
        throw LevelFault(fmt::format("line {}: {}", lineNumber, fault.what()));
    }
    return designs;
}

std::vector<LevelDesign> ReadDesigns(const std::filesystem::path& folder) {
    std::vector<LevelDesign> designs;
    // A level's index in the joined list later sets its place on the difficulty curve, so the
    // order of the files affects the tuning.
    for (const auto& file : Files::List(folder)) {
        try {
            std::ranges::move(ParseDesigns(Files::Read(file).value()), std::back_inserter(designs));
        } catch (const LevelFault& fault) {
            throw LevelFault(fmt::format("{}, {}", file.filename().string(), fault.what()));
        }
    }
    return designs;
}

} // namespace Tumbo::Testing
