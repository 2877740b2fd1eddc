#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/model/InlineList.h"
#include "board/model/Pos2D.h"
#include "board/model/TileElement.h"
#include "framekeep/audio/SoundType.h"

/// The rules compute a whole move at once and describe what the player must see in these small commands. Each
/// holds a copy of the cell as it was at that point of the computation, so the view can replay the move step by
/// step long after the board has reached its final state.
namespace Tumbo {

class QuestObjective;

enum class TileReactionType {
    Single_Explosion,
    ClusterLine_To_Reaction,
    Line_To_Reaction,
    ColorLine_To_Reaction,
    Check_For_Sequence, ///< starts, ahead of its turn, a waiting sequence that begins at this cell
    Area_Explosion,
    Linear_Line_To_Reaction,
    Vacuum_Line_To_Reaction,
};

struct TileAnimationReaction {
    TileReactionType reactType;
    InlineList<Pos2D, 2> positions; ///< the cell; for a line, its start and its end
    InlineList<float, 1> durations; ///< a line's travel time
};

struct TileAnimationConvert {
    Pos2D position;
    TileElement convertTo;
    int jelly;
};

struct TileAnimationDelay {
    float delay;
};

struct TileAnimationGain {
    Pos2D position;
    TileElement convertTo;
};

struct TileAnimationSpread {
    Pos2D fromPos;
    Pos2D toPos;
    TileElement tileToSpread;
};

struct TileAnimationShuffle {
    std::vector<Pos2D> positions;
    std::vector<TileElement> convertTo; ///< one for each position
};

struct TileAnimationHyper {};

struct TileAnimationPoints {
    Pos2D position;
    int points;
    int basicColor = kNoColor;
};

struct TileAnimationSolveQuest {
    Pos2D position;
    QuestObjectiveType questObjectiveType; ///< Remove_Jelly for a layer of jelly, otherwise Match_Elements
    std::optional<TileElement> elementSolved;

    /// What playing the record does to the goals. A jelly quest counts nothing but jelly.
    void CountTowards(QuestObjective& quest) const;
};

struct TileAnimationPowerup {
    std::vector<Pos2D> position; ///< never empty
    PowerupType powerupType;
};

struct TileAnimationBooster {
    std::vector<Pos2D> position; ///< never empty
    BoosterType boosterType;
};

struct TileAnimationCharacter {
    CharAnimType characterMove;
};

struct TileAnimationSound {
    SoundType sound;
    float pitchChange = 0; ///< how much a match sound raises the pitch of those that follow
};

/// In the order of TileAnimation's alternatives.
enum class TileAnimationType {
    Reaction,
    Convert,
    Delay,
    Gain,
    Spread,
    Shuffle,
    HyperReaction,
    Points,
    SolveQuest,
    Powerup,
    Booster,
    CharReaction,
    Sound,
};

using TileAnimation = std::variant<TileAnimationReaction, TileAnimationConvert, TileAnimationDelay, TileAnimationGain,
                                   TileAnimationSpread, TileAnimationShuffle, TileAnimationHyper, TileAnimationPoints,
                                   TileAnimationSolveQuest, TileAnimationPowerup, TileAnimationBooster,
                                   TileAnimationCharacter, TileAnimationSound>;

/// Records that play one after another.
using TileAnimationTrack = std::vector<TileAnimation>;

inline TileAnimationType AnimType(const TileAnimation& animation) {
    return static_cast<TileAnimationType>(animation.index());
}

constexpr auto EnumMembers(TileReactionType) {
    using enum TileReactionType;
    return NamedMembers<Single_Explosion, ClusterLine_To_Reaction, Line_To_Reaction, ColorLine_To_Reaction,
                        Check_For_Sequence, Area_Explosion, Linear_Line_To_Reaction, Vacuum_Line_To_Reaction>();
}

constexpr auto EnumMembers(TileAnimationType) {
    using enum TileAnimationType;
    return NamedMembers<Reaction, Convert, Delay, Gain, Spread, Shuffle, HyperReaction, Points, SolveQuest, Powerup,
                        Booster, CharReaction, Sound>();
}

/// For debugging.
std::string ToString(const TileAnimation& animation);

} // namespace Tumbo
