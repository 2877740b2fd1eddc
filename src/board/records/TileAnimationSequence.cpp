/*
 * Builds sequences of a single track and lists a sequence's records as debug text.
 */
#include "board/records/TileAnimationSequence.h"

namespace Tumbo {

TileAnimationSequence TileAnimationSequence::Of(Pos2D startPos, TileAnimationTrack track) {
    TileAnimationSequence result{startPos, {}};
    // Moved in, because a braced list would copy the records.
    result.sequence.push_back(std::move(track));
    return result;
}

std::string TileAnimationSequence::ToString() const {
    std::string text = "Sequence: " + startPos.ToString() + "\n";
    for (const TileAnimationTrack& track : sequence) {
        for (const TileAnimation& animation : track)
            text += Tumbo::ToString(animation) + "\n";
        // Closes each track, the last one included.
        text += "\n---\n";
    }
    return text;
}

} // namespace Tumbo
