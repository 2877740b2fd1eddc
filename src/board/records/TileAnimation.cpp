/*
 * Applies a solved goal to a quest, and writes records as debug text. ToString lets the variant
 * choose the Details overload for the record it holds and puts the type's name in front. A new
 * alternative needs an overload here, or the visit does not compile.
 */
#include "board/records/TileAnimation.h"

#include <fmt/format.h>

#include "board/level/QuestObjective.h"

namespace Tumbo {
namespace {

// A template because reactions keep their positions in an InlineList and powerups in a vector.
template <typename Positions>
std::string ListText(const Positions& positions) {
    std::string text;
    for (const Pos2D p : positions)
        text += (text.empty() ? "" : ", ") + p.ToString();
    return "{ " + text + " }";
}

std::string Details(const TileAnimationReaction& record) {
    auto text = fmt::format("{} {}", EnumName(record.reactType), ListText(record.positions));
    // Doubled braces are fmt's way to write a single one: a duration of 0.15 adds " - { 0.15 }".
    if (!record.durations.empty())
        text += fmt::format(" - {{ {} }}", fmt::join(record.durations, ", "));
    return text;
}

std::string Details(const TileAnimationConvert& record) {
    return fmt::format("{}, {}", record.position.ToString(), record.convertTo.ToString());
}

std::string Details(const TileAnimationDelay& record) {
    return fmt::format("{}", record.delay);
}

std::string Details(const TileAnimationGain& record) {
    return fmt::format("{}, {}", record.position.ToString(), record.convertTo.ToString());
}

std::string Details(const TileAnimationSpread& record) {
    return fmt::format("{}, {}, {}", record.fromPos.ToString(), record.toPos.ToString(),
                       record.tileToSpread.ToString());
}

// Gives only the two counts, which agree when each position has its element.
std::string Details(const TileAnimationShuffle& record) {
    return fmt::format("{}, {}", record.positions.size(), record.convertTo.size());
}

// The empty text makes ToString leave out the colon.
std::string Details(const TileAnimationHyper&) {
    return {};
}

std::string Details(const TileAnimationPoints& record) {
    return fmt::format("{}, {}", record.position.ToString(), record.points);
}

std::string Details(const TileAnimationSolveQuest& record) {
    return fmt::format("{}, {}", record.position.ToString(),
                       record.elementSolved ? record.elementSolved->ToString() : "");
}

std::string Details(const TileAnimationPowerup& record) {
    return fmt::format("{}, {}", ListText(record.position), EnumName(record.powerupType));
}

std::string Details(const TileAnimationBooster& record) {
    return fmt::format("{}, {}", ListText(record.position), EnumName(record.boosterType));
}

std::string Details(const TileAnimationCharacter& record) {
    return EnumName(record.characterMove);
}

std::string Details(const TileAnimationSound& record) {
    return fmt::format("{}, pitchChange: {}", EnumName(record.sound), record.pitchChange);
}

} // namespace

void TileAnimationSolveQuest::CountTowards(QuestObjective& quest) const {
    // A jelly record counts towards each type of quest, because a cell that lost jelly gets no
    // separate element record. An element record is dropped only when the quest is about jelly. A
    // missing element is passed on as null.
    if (quest.questType != QuestObjectiveType::Remove_Jelly || questObjectiveType == QuestObjectiveType::Remove_Jelly)
        quest.CollectedTile(elementSolved ? &*elementSolved : nullptr, position);
}

std::string ToString(const TileAnimation& animation) {
    const std::string details = std::visit([](const auto& record) { return Details(record); }, animation);
    return EnumName(AnimType(animation)) + (details.empty() ? "" : ": ") + details;
}

} // namespace Tumbo
