#pragma once

#include <string>
#include <vector>

#include "state/content/ContentFwd.h"
#include "state/content/ContentJson.h"

namespace Tumbo {

/// A level's entry in the catalogue, with the player's result. Its board is a LevelData, read when it is played.
struct Level {
    Level() = default;
    explicit Level(const AllLevelInfoJSON& json);

    /// Won or skipped, by the player record. A skipped level has no stars.
    bool Complete() const;
    /// The hub in which it was last won or skipped; empty when it was not.
    std::string CompleteHub() const;
    std::string ToString() const { return "Level - " + LoadIdentifier; }

    int Index = 0; ///< Its place in the normal order, or in the golden one.
    std::string Name;
    std::string LoadIdentifier;
    SponsorPtr LevelSponsor;
    bool IsGolden = false;
    bool IsChallenge = false;
    int CompleteHubLevelIndex = 0; ///< Its place among the levels completed in its hub.
    int Score = 0;
    int Stars = 0;
    bool RewardGiven = false;
};

struct LevelList {
    std::vector<LevelPtr> levels;
};

/// One hub's challenge levels.
struct ChallengeLevelPack {
    std::string HubIdentifier;
    std::vector<LevelPtr> Levels;
    bool Complete = false;
};

/// How far the player is through a challenge pack. The challenge start panel's setup is one of these.
struct ChallengeProgress {
    ChallengePackPtr Pack;
    int LevelNumber = 0;
    bool Replaying = false;
};

} // namespace Tumbo
