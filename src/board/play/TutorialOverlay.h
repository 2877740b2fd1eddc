#pragma once

#include <string>
#include <vector>

#include "board/model/Pos2D.h"
#include "engine/core/Names.h"

namespace Tumbo {

enum class TutorialOverlayType {
    Empty,
    Match_3,
    Make_Row,
    Use_Row,
    Make_Cluster,
    Use_Cluster,
    Last_5_Icons,
    Moves_Remaining,
    HyperReaction_Intro,
    HyperReaction_Swipe,
    Powerup_Intro,
    Powerup_Police,
    Powerup_TumboMachine,
    Powerup_Pigeon,
    Powerup_ReadMore,
};

constexpr auto EnumMembers(TutorialOverlayType) {
    using enum TutorialOverlayType;
    return NamedMembers<Empty, Match_3, Make_Row, Use_Row, Make_Cluster, Use_Cluster, Last_5_Icons, Moves_Remaining,
                        HyperReaction_Intro, HyperReaction_Swipe, Powerup_Intro, Powerup_Police, Powerup_TumboMachine,
                        Powerup_Pigeon, Powerup_ReadMore>();
}

/// What one overlay shows. These are authored together with the tutorial levels.
struct TutorialOverlayDefenition {
    TutorialOverlayType overlayType = TutorialOverlayType::Empty;
    std::string msg;           ///< The identifier of the bubble's text.
    std::vector<Pos2D> tiles;  ///< Left undimmed.
    std::vector<Pos2D> finger; ///< The cells that the finger moves between.
};

} // namespace Tumbo
