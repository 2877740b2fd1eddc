/*
 * Translates the outcome of a match, an explosion or another change of the board into tracks of
 * records. Each sequence is put together from tracks that private helpers fill, and cells that go
 * off pass through AddSingleExplosion. The hits carry the points and the solved goal, while the
 * new content of a cell is read from the grids, so both must describe the same change. The builder
 * holds only references: the two grids must outlive it.
 */
#include "board/records/RecordBuilder.h"

#include <algorithm>

namespace Tumbo {
namespace {

constexpr float kPitchStep = 0.1f;
constexpr float kMatchPointsDelaySeconds = 0.25f;
// Enough for most cells, so that a track is allocated once.
constexpr std::size_t kRecordsPerCell = 6;

// The most that one chained cell adds is six records: explosion, solved goal, jelly sound, points,
// conversion and the check for a waiting sequence. Three cells reserve room for 18; a longer track
// merely reallocates.
TileAnimationTrack TrackForCells(std::size_t cellCount) {
    TileAnimationTrack track;
    track.reserve(cellCount * kRecordsPerCell);
    return track;
}

// A missing record gives an empty track, so a sequence made from it still has its one track.
template <typename Record>
TileAnimationTrack TrackOf(std::optional<Record> record) {
    TileAnimationTrack track;
    if (record)
        track.emplace_back(std::move(*record));
    return track;
}

TileAnimationTrack ExplosionSoundTrack() {
    return {TileAnimationSound{SoundType::Game_Explode}};
}

TileAnimationPoints PointsOf(const ExplodeTileData& hit) {
    return {hit.position, hit.pointsEarned, hit.basicColor};
}

TileAnimationReaction GetCheckForNewSequence(Pos2D start) {
    return {TileReactionType::Check_For_Sequence, {start}, {}};
}

TileAnimationReaction GetAreaExplosion(Pos2D p) {
    return {TileReactionType::Area_Explosion, {p}, {}};
}

// ColorBomb has no case of its own and takes the default.
TileReactionType LineTypeOf(BombType bombType) {
    switch (bombType) {
    case BombType::ClusterBomb: return TileReactionType::ClusterLine_To_Reaction;
    case BombType::LinearBomb: return TileReactionType::Linear_Line_To_Reaction;
    case BombType::LineBomb: return TileReactionType::Line_To_Reaction;
    case BombType::VacuumBomb: return TileReactionType::Vacuum_Line_To_Reaction;
    default: return TileReactionType::ColorLine_To_Reaction;
    }
}

TileAnimationReaction GetLineToReaction(Pos2D start, Pos2D end, float duration, BombType bombType) {
    return {LineTypeOf(bombType), {start, end}, {duration}};
}

} // namespace

// The match is the first track. Each neighbour adds tracks of its own, so its records run beside
// the match and do not wait for it.
TileAnimationSequence RecordBuilder::GetMatchSequence(const ExplodeTileData& center, Hits positions,
                                                      Hits affectedNeighbours, bool isAdvanced) const {
    auto result =
        TileAnimationSequence::Of(center.position, isAdvanced ? GetAdvancedMatch(positions) : GetMatch(positions));
    auto& tracks = result.sequence;
    for (const ExplodeTileData& neighbour : affectedNeighbours) {
        // Leaves out the points and the goal as well, not just the conversion.
        if (tiles.IsTileInvalid(neighbour.position))
            continue;
        tracks.push_back(TrackOf(GetConvertTile(neighbour.position)));
        if (neighbour.pointsEarned > 0)
            tracks.push_back({PointsOf(neighbour)});
        // Added without looking at solvedQuest, unlike in AddSingleExplosion; if solvedElement is
        // empty, the record carries no element.
        tracks.push_back(
            {TileAnimationSolveQuest{neighbour.position, QuestObjectiveType::Match_Elements, neighbour.solvedElement}});
    }
    // The delay shares a track with the points, so it holds back nothing else. Without points
    // there is no need for either.
    if (center.pointsEarned > 0)
        tracks.push_back({TileAnimationDelay{kMatchPointsDelaySeconds}, PointsOf(center)});
    return result;
}

// Each line gives two tracks, its hits and a sound, after one track for each included cell: two
// lines and one included cell make five tracks.
TileAnimationSequence RecordBuilder::GetLineSequence(std::span<const LineHits> lines, float durationPrLayer,
                                                     Hits explodeIncludes) const {
    auto tracks = GetBaseSequenceList(explodeIncludes);
    for (const LineHits& line : lines) {
        tracks.push_back(GetLinearHit(line, durationPrLayer));
        tracks.push_back(ExplosionSoundTrack());
    }
    // The first line's centre stands for the whole sequence. With no lines, front() would be
    // undefined, so the marker position is used.
    return {lines.empty() ? TileAnimationSequence::kNoStartPos : lines.front().center.position, std::move(tracks)};
}

// All rings share one track, because each must wait for the ring before it. The sound has its own
// track and so does not wait for them.
TileAnimationSequence RecordBuilder::GetAreaSequence(const ExplodeTileData& center, Rings layeredPositions,
                                                     float areaLayerDelay, Hits explodeIncludes) const {
    auto tracks = GetBaseSequenceList(explodeIncludes);
    tracks.push_back(GetAreaHit(center, layeredPositions, areaLayerDelay));
    tracks.push_back(ExplosionSoundTrack());
    return {center.position, std::move(tracks)};
}

// Each hit gets its own track, so the lines set out together and each cell goes off after its own
// travel time. In a single track the delays would add up.
TileAnimationSequence RecordBuilder::GetClusterSequence(const ExplodeTileData& center, Hits clusterHits,
                                                        float secPrUnitSpeed, Hits explodeIncludes,
                                                        BombType bombType) const {
    auto tracks = GetBaseSequenceList(explodeIncludes);
    tracks.push_back(GetSingleExplosion(center));
    for (const ExplodeTileData& hit : clusterHits) {
        tracks.push_back(GetSingleClusterHit(center, hit, secPrUnitSpeed, bombType));
        tracks.push_back(ExplosionSoundTrack());
    }
    return {center.position, std::move(tracks)};
}

TileAnimationSequence RecordBuilder::GetConvertSequence(Pos2D center) const {
    return TileAnimationSequence::Of(center, TrackOf(GetConvertTile(center)));
}

TileAnimationSequence RecordBuilder::GetGainerSequence(Pos2D center) const {
    return TileAnimationSequence::Of(center, TrackOf(GetGainTile(center)));
}

// The sequence starts at the cell that is spread to, which is also the cell whose content is read;
// the source only goes along in the record.
TileAnimationSequence RecordBuilder::GetSpreadingSequence(Pos2D fromPos, Pos2D toPos) const {
    return TileAnimationSequence::Of(toPos, TrackOf(GetSpreadTile(fromPos, toPos)));
}

TileAnimationSequence RecordBuilder::GetShuffleSequence(std::span<const Pos2D> positions) const {
    return TileAnimationSequence::Of(TileAnimationSequence::kNoStartPos, {GetShuffleTile(positions)});
}

TileAnimationTrack RecordBuilder::GetSingleExplosion(const ExplodeTileData& hit) const {
    auto track = TrackForCells(1);
    AddSingleExplosion(track, hit);
    return track;
}

// One track for each cell makes the included cells go off together, at the start of the explosion.
std::vector<TileAnimationTrack> RecordBuilder::GetBaseSequenceList(Hits explodeIncludes) const {
    std::vector<TileAnimationTrack> tracks;
    for (const ExplodeTileData& included : explodeIncludes)
        tracks.push_back(GetSingleExplosion(included));
    return tracks;
}

// The track holds no delay between cells. Without a sound it consists of the explosions alone.
TileAnimationTrack RecordBuilder::GetMatch(Hits positions, std::optional<SoundType> sound) const {
    auto track = TrackForCells(positions.size());
    if (sound)
        track.emplace_back(TileAnimationSound{*sound, kPitchStep});
    for (const ExplodeTileData& hit : positions)
        AddSingleExplosion(track, hit);
    return track;
}

// Three cells get no sound here, four get Game_Match4, and five or more get Game_Match5. The
// nullopt has to be passed, because leaving the argument out would select the basic match sound.
TileAnimationTrack RecordBuilder::GetAdvancedMatch(Hits positions) const {
    if (positions.size() < 4)
        return GetMatch(positions, std::nullopt);
    return GetMatch(positions, positions.size() == 4 ? SoundType::Game_Match4 : SoundType::Game_Match5);
}

// The two beams run while the cells on both sides go off, one for each delay.
TileAnimationTrack RecordBuilder::GetLinearHit(const LineHits& line, float durationPrLayer) const {
    // Pointers, so that looping over the two arms does not copy their vectors.
    const auto arms = {&line.end1, &line.end2};
    auto track = TrackForCells(1 + line.end1.size() + line.end2.size());
    AddSingleExplosion(track, line.center);
    // A beam lasts as long as its arm needs: with 0.05 seconds a cell, arms of 3 and 1 cells get
    // beams of 0.15 and 0.05 seconds. An empty arm gets none, since back() needs an element.
    for (const auto* arm : arms)
        if (!arm->empty())
            track.emplace_back(GetLineToReaction(line.center.position, arm->back().position,
                                                 static_cast<float>(arm->size()) * durationPrLayer,
                                                 BombType::LinearBomb));

    // Runs to the length of the longer arm. With arms of 3 and 1 cells, the first step hits a cell
    // on both sides and the next two hit only the longer one, so its last cell goes off just as
    // its beam ends.
    for (std::size_t i = 0; i < std::max(line.end1.size(), line.end2.size()); ++i) {
        track.emplace_back(TileAnimationDelay{durationPrLayer});
        for (const auto* arm : arms)
            if (i < arm->size())
                AddChainedExplosion(track, (*arm)[i]);
    }
    return track;
}

TileAnimationTrack RecordBuilder::GetAreaHit(const ExplodeTileData& center, Rings layeredPositions,
                                             float areaLayerDelay) const {
    // Two rings round the centre make a square 5 cells wide, so there is room for 25 cells. This
    // only sizes the reservation; rings with fewer cells leave some unused.
    const std::size_t side = 2 * layeredPositions.size() + 1;
    auto track = TrackForCells(side * side);
    AddSingleExplosion(track, center);
    for (const auto& ring : layeredPositions) {
        // The wait comes before the ring, so the centre goes off at once and, at 0.05 seconds a
        // layer, the second ring after 0.1 seconds.
        track.emplace_back(TileAnimationDelay{areaLayerDelay});
        for (const ExplodeTileData& hit : ring)
            AddChainedExplosion(track, hit);
    }
    track.emplace_back(GetAreaExplosion(center.position));
    return track;
}

TileAnimationTrack RecordBuilder::GetSingleClusterHit(const ExplodeTileData& center, const ExplodeTileData& clusterHit,
                                                      float secPrUnitSpeed, BombType bombType) const {
    // The travel time grows with the distance: 4 cells away in a row, at 0.05 seconds a cell,
    // gives 0.2 seconds.
    const float flightSeconds = (center.position - clusterHit.position).Magnitude() * secPrUnitSpeed;
    auto track = TrackForCells(2);
    track.emplace_back(GetLineToReaction(center.position, clusterHit.position, flightSeconds, bombType));
    // Repeats the line's travel time, so that the cell goes off when the line arrives.
    track.emplace_back(TileAnimationDelay{flightSeconds});
    AddChainedExplosion(track, clusterHit);
    return track;
}

// The jelly is taken together with the element, so the record shows both as they stood at this
// call. Without a tile the jelly is not read.
std::optional<TileAnimationConvert> RecordBuilder::GetConvertTile(Pos2D p) const {
    if (const TileElement* tile = tiles.GetTile(p))
        return TileAnimationConvert{p, tile->Copy(), jelly[p]};
    return std::nullopt;
}

std::optional<TileAnimationGain> RecordBuilder::GetGainTile(Pos2D p) const {
    if (const TileElement* tile = tiles.GetTile(p))
        return TileAnimationGain{p, tile->Copy()};
    return std::nullopt;
}

std::optional<TileAnimationSpread> RecordBuilder::GetSpreadTile(Pos2D fromPos, Pos2D toPos) const {
    if (const TileElement* tile = tiles.GetTile(toPos))
        return TileAnimationSpread{fromPos, toPos, tile->Copy()};
    return std::nullopt;
}

TileAnimationShuffle RecordBuilder::GetShuffleTile(std::span<const Pos2D> positions) const {
    TileAnimationShuffle shuffle;
    // Both lists grow together, so the same index means the same cell in each. Five positions with
    // one hole give four entries in both.
    for (const Pos2D p : positions) {
        if (const TileElement* tile = tiles.GetTile(p)) {
            shuffle.positions.push_back(p);
            shuffle.convertTo.push_back(tile->Copy());
        }
    }
    return shuffle;
}

// The goal carries the element from before the touch, while the conversion at the end carries what
// the cell holds now. A hit that solved nothing and earned nothing still shows its explosion.
void RecordBuilder::AddSingleExplosion(TileAnimationTrack& track, const ExplodeTileData& hit) const {
    track.emplace_back(TileAnimationReaction{TileReactionType::Single_Explosion, {hit.position}, {}});
    if (hit.solvedQuest == SolvedQuestType::Jelly) {
        // The element goes along, because a goal tile counts whether or not it lay on jelly.
        track.emplace_back(TileAnimationSolveQuest{hit.position, QuestObjectiveType::Remove_Jelly, hit.solvedElement});
        track.emplace_back(TileAnimationSound{SoundType::Game_RemoveJelly, kPitchStep});
    } else if (hit.solvedQuest == SolvedQuestType::Element) {
        track.emplace_back(
            TileAnimationSolveQuest{hit.position, QuestObjectiveType::Match_Elements, hit.solvedElement});
    }
    if (hit.pointsEarned > 0)
        track.emplace_back(PointsOf(hit));
    if (auto convert = GetConvertTile(hit.position))
        track.emplace_back(std::move(*convert));
}

// A cell that a blast reaches: if an advanced element lay there, its own sequence starts now.
void RecordBuilder::AddChainedExplosion(TileAnimationTrack& track, const ExplodeTileData& hit) const {
    AddSingleExplosion(track, hit);
    // Goes last, so that the cell's own explosion and new content come before whatever sequence
    // waits there.
    track.emplace_back(GetCheckForNewSequence(hit.position));
}

} // namespace Tumbo
