#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/model/BoardEnums.h"
#include "engine/core/Time.h"

namespace Tumbo {

/// What the analytics messenger, which owns one, reports at the end of a level: the helpers used and the time played.
class LevelStatistics {
public:
    /// A count for each type, in the order in which they are reported.
    template <class Type>
    struct Counts : std::vector<std::pair<Type, int>> {
        using std::vector<std::pair<Type, int>>::vector;

        int& operator[](Type type) {
            for (auto& [counted, count] : *this)
                if (counted == type)
                    return count;
            return this->emplace_back(type, 0).second;
        }
    };

    void StartTimer(const std::string& loadIdentifier) { LevelStartTimes[loadIdentifier] = Time::Now(); }

    /// Gives the seconds of game time since the level's last start, or -1 and false. The start is kept.
    bool TryEndTimer(const std::string& loadIdentifier, float& totalTime) const {
        const auto start = LevelStartTimes.find(loadIdentifier);
        const bool started = start != LevelStartTimes.end();
        totalTime = started ? Time::Now() - start->second : -1;
        return started;
    }

    Counts<PowerupType> PowerupsUsed{
        {PowerupType::beefeater, 0}, {PowerupType::doubleDecker, 0}, {PowerupType::raven, 0}};
    Counts<BoosterType> BoostersUsed{{BoosterType::black_cab, 0}, {BoosterType::corgi, 0}, {BoosterType::guard, 0}};
    std::map<std::string, float> LevelStartTimes;
    std::string CurrentLevel = "undefined";
};

} // namespace Tumbo
