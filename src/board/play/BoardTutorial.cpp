#include "board/play/BoardTutorial.h"

#include <algorithm>

#include "board/play/SavedLevels.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"

namespace Tumbo {

struct BoardTutorial::Lesson {
    enum class Kind {
        Swipe,       // dims the board and allows only the finger's cells
        TapLine,     // the same for the row or column element that the last lesson made
        GoalsLeft,   // a bubble that points at the goal counter
        TurnsLeft,   // a bubble that points at the turn counter
        Explanation, // just a bubble
    };

    std::string_view level;
    int turn;
    TutorialOverlayType type;
    Kind kind;
    CharAnimType reaction = CharAnimType::None;
    bool marksPlayed = false;

    static const std::array<Lesson, 7> script;
};

const std::array<BoardTutorial::Lesson, 7> BoardTutorial::Lesson::script{{
    {"Basic_0001", 0, TutorialOverlayType::Match_3, Kind::Swipe},
    {"Basic_0001", 1, TutorialOverlayType::Make_Row, Kind::Swipe},
    {"Basic_0001", 2, TutorialOverlayType::Use_Row, Kind::TapLine},
    {"Basic_0001", 3, TutorialOverlayType::Last_5_Icons, Kind::GoalsLeft, CharAnimType::Point, true},
    {"Basic_0001", 4, TutorialOverlayType::Moves_Remaining, Kind::TurnsLeft, CharAnimType::InfoIdle2},
    {"Basic_0002", 0, TutorialOverlayType::HyperReaction_Intro, Kind::Swipe, CharAnimType::Point},
    {"Basic_0002", 1, TutorialOverlayType::HyperReaction_Swipe, Kind::Explanation, CharAnimType::Point, true},
}};

namespace {

constexpr int kPointAtGoals = 1;
constexpr int kPointAtTurns = 2;

std::string PlayedKey(const std::string& level) {
    return "Game.Tutorial." + level;
}

bool IsLineElement(const TileElement& tile) {
    return tile.elementType == ElementType::Advanced_Row || tile.elementType == ElementType::Advanced_Column;
}

} // namespace

void BoardTutorial::SetTutorials(std::string_view loadIdentifier) {
    tutOverlayAllowedPositions.reset();
    for (const Lesson& lesson : Lesson::script)
        if (lesson.level == loadIdentifier)
            QueueTutorialOverlay(lesson.type);
}

void BoardTutorial::QueueTutorialOverlay(TutorialOverlayType type) {
    // The stored title tells a tutorial level from an editor level that was opened in its place.
    const std::string level = SavedLevels::StoredLevelTitle();
    if (std::ranges::count(Lesson::script, level, &Lesson::level) == 0 || HasPlayedTutorialOverlay(level))
        return;

    const TutorialOverlayDefenition* definition = player.FindTutorialOverlay(type);
    if (!definition) {
        Log::Info("No tutorial of type: {}", EnumName(type));
        return;
    }
    for (const Lesson& lesson : Lesson::script)
        if (lesson.type == type && lesson.level == level && lesson.turn == board.turnsUsed)
            Show(lesson, *definition);
}

void BoardTutorial::Show(const Lesson& lesson, const TutorialOverlayDefenition& definition) {
    if (lesson.marksPlayed)
        SetHasPlayedOverlayTutorial(std::string(lesson.level));
    if (lesson.reaction != CharAnimType::None)
        player.ReactionMove(Pos2D::zero, TileAnimationCharacter{lesson.reaction});

    TutorialData overlay{definition.msg, definition.tiles, definition.finger};
    switch (lesson.kind) {
    case Lesson::Kind::Swipe:
        overlay.addFadeAndFinger = true;
        tutOverlayAllowedPositions = definition.finger;
        break;
    case Lesson::Kind::TapLine: {
        // A cascade may have fired the element already. A limit would then leave the player without a move.
        const auto lines = board.Tiles().FindAll(IsLineElement);
        const Pos2D cell = lines.empty() ? Pos2D::zero : lines.back();
        overlay = {definition.msg, {cell}, {cell, cell}, /*addFadeAndFinger=*/true};
        if (!lines.empty())
            tutOverlayAllowedPositions = overlay.tiles;
        break;
    }
    case Lesson::Kind::GoalsLeft:
        overlay.amount = TutorialAmount::LeftOfFirstObjective(board.level->questObjective);
        overlay.fingerMode = kPointAtGoals;
        break;
    case Lesson::Kind::TurnsLeft:
        overlay.amount = board.GetTurnsRemaining();
        overlay.fingerMode = kPointAtTurns;
        break;
    case Lesson::Kind::Explanation: break;
    }
    player.ShowTutorial(std::move(overlay));
}

bool BoardTutorial::IsAllowedTutOverlayPosition(Pos2D p) const {
    return !tutOverlayAllowedPositions || std::ranges::count(*tutOverlayAllowedPositions, p) > 0;
}

// Only the key store is ever written, so the lessons show each time that their level is played.
bool BoardTutorial::HasPlayedTutorialOverlay(const std::string& level) const {
    return host.HasStoredKey(PlayedKey(level)) && Preferences::GetInt(PlayedKey(level)) == 1;
}

void BoardTutorial::SetHasPlayedOverlayTutorial(const std::string& level) {
    host.StoreInt(PlayedKey(level), 1);
}

} // namespace Tumbo
