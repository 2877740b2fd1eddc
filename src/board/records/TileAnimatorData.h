#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "board/records/TileAnimationSequence.h"
#include "engine/core/Math.h"

/// The items of the animator's queue. They play strictly one after another.
namespace Tumbo {

struct TileSwapMove {
    Pos2D moveFrom;
    Pos2D moveTo;
    bool isValidMove = true;

    std::string ToString() const;
};

/// One step of one tile in one gravity pass. A new tile comes from one step above its spawn cell.
struct TileGravityMove {
    Pos2D moveFrom;
    Pos2D moveTo;
    TileElement movedElement;

    std::string ToString() const;
};

/// Two of these in a row are a swap that made no match, and its undoing.
struct SwapData {
    TileSwapMove swapMove;
};

struct ReactionData {
    std::vector<TileAnimationSequence> sequences;
};

struct GravityData {
    std::vector<std::vector<TileGravityMove>> sequences; ///< one list for each pass
};

struct HintData {
    std::vector<Pos2D> hintLocations;
};

struct GravityChangeData {
    GravityDirection gravDir;
};

/// The number in a tutorial's speech bubble. What is left of a goal can only be read when the bubble shows,
/// because the move before it is counted as it is played.
class TutorialAmount {
public:
    TutorialAmount(int number = 0) : fixed(number) {}
    static TutorialAmount LeftOfFirstObjective(std::shared_ptr<const QuestObjective> quest);

    int Current() const;

private:
    int fixed;
    std::shared_ptr<const QuestObjective> quest;
};

struct TutorialData {
    std::string tutorialId;   ///< also the identifier of the bubble's text
    std::vector<Pos2D> tiles; ///< left undimmed
    std::vector<Pos2D> finger;
    bool addFadeAndFinger = false; ///< without them the queue waits for a tap
    TutorialAmount amount;
    int fingerMode = 0;            ///< 0 moves along `finger`; k shows the overlay's k-th fixed pointer
    std::vector<Vec2> customTiles; ///< world positions left undimmed instead of cells
};

using TileAnimatorData = std::variant<SwapData, ReactionData, GravityData, TutorialData, HintData, GravityChangeData>;

} // namespace Tumbo
