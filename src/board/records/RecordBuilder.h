#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/model/Grid.h"
#include "board/records/ExplodeTileData.h"
#include "board/records/TileAnimationSequence.h"

namespace Tumbo {

/// Seconds that an explosion takes for each cell, ring or step of distance.
inline constexpr float secPrUnitSpeedDefault = 0.05f;

/// One line of a line explosion: the cell it starts from, and the cells hit on either side, nearest first.
struct LineHits {
    ExplodeTileData center;
    std::vector<ExplodeTileData> end1;
    std::vector<ExplodeTileData> end2;
};

/// Turns what the rules did to some cells into the records that show it. It reads the cells as they are at the
/// moment of the call, so build the records right after the change. A hole yields no record of its content.
/// A cheap view of the board: make one where it is needed.
class RecordBuilder {
public:
    using Hits = std::span<const ExplodeTileData>;
    using Rings = std::span<const std::vector<ExplodeTileData>>;

    RecordBuilder(const TileGrid& boardTiles, const JellyGrid& boardJelly) : tiles(boardTiles), jelly(boardJelly) {}

    /// `explodeIncludes` are cells removed just before the explosion, to be shown with it.
    TileAnimationSequence GetMatchSequence(const ExplodeTileData& center, Hits positions, Hits affectedNeighbours,
                                           bool isAdvanced) const;
    TileAnimationSequence GetLineSequence(std::span<const LineHits> lines, float durationPrLayer,
                                          Hits explodeIncludes) const;
    TileAnimationSequence GetAreaSequence(const ExplodeTileData& center, Rings layeredPositions, float areaLayerDelay,
                                          Hits explodeIncludes) const;
    TileAnimationSequence GetClusterSequence(const ExplodeTileData& center, Hits clusterHits, float secPrUnitSpeed,
                                             Hits explodeIncludes, BombType bombType) const;
    TileAnimationSequence GetConvertSequence(Pos2D center) const;
    TileAnimationSequence GetGainerSequence(Pos2D center) const;
    TileAnimationSequence GetSpreadingSequence(Pos2D fromPos, Pos2D toPos) const;
    TileAnimationSequence GetShuffleSequence(std::span<const Pos2D> positions) const;

    TileAnimationTrack GetSingleExplosion(const ExplodeTileData& hit) const;

private:
    std::vector<TileAnimationTrack> GetBaseSequenceList(Hits explodeIncludes) const;

    TileAnimationTrack GetMatch(Hits positions, std::optional<SoundType> sound = SoundType::Game_MatchBasic) const;
    TileAnimationTrack GetAdvancedMatch(Hits positions) const;
    TileAnimationTrack GetLinearHit(const LineHits& line, float durationPrLayer) const;
    TileAnimationTrack GetAreaHit(const ExplodeTileData& center, Rings layeredPositions, float areaLayerDelay) const;
    TileAnimationTrack GetSingleClusterHit(const ExplodeTileData& center, const ExplodeTileData& clusterHit,
                                           float secPrUnitSpeed, BombType bombType) const;

    std::optional<TileAnimationConvert> GetConvertTile(Pos2D p) const;
    std::optional<TileAnimationGain> GetGainTile(Pos2D p) const;
    std::optional<TileAnimationSpread> GetSpreadTile(Pos2D fromPos, Pos2D toPos) const;
    TileAnimationShuffle GetShuffleTile(std::span<const Pos2D> positions) const;

    void AddSingleExplosion(TileAnimationTrack& track, const ExplodeTileData& hit) const;
    void AddChainedExplosion(TileAnimationTrack& track, const ExplodeTileData& hit) const;

    const TileGrid& tiles;
    const JellyGrid& jelly;
};

} // namespace Tumbo
