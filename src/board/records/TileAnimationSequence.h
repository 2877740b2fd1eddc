#pragma once

#include <string>
#include <vector>

#include "board/records/TileAnimation.h"

namespace Tumbo {

/// Everything that one match, explosion, spreading blocker or shuffle shows: tracks that start together and play
/// side by side. A Check_For_Sequence reaction at `startPos` starts it early, which is how a line sets off the
/// advanced element that it reaches while it is still running.
struct TileAnimationSequence {
    static constexpr Pos2D kNoStartPos{-1, -1};

    Pos2D startPos = kNoStartPos;
    std::vector<TileAnimationTrack> sequence;

    /// A sequence of one track.
    static TileAnimationSequence Of(Pos2D startPos, TileAnimationTrack track);

    std::string ToString() const;
};

} // namespace Tumbo
