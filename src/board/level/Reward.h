#pragma once

#include <string>

#include "engine/io/JsonFwd.h"

namespace Tumbo {

/// What finishing a level, or a sponsor's thanks, is said to be worth. Data only: the backend's rules decide what
/// is granted. The two kinds are texts, kept exactly as they were written.
struct Reward {
    std::string boosterType;
    int boosterNumber = 0;
    std::string powerupType;
    int powerupNumber = 0;
    int diamonds = 0;
    std::string teaItemID;

    /// Members that are absent or of the wrong type keep their defaults.
    static Reward FromJson(const Json& json);
    Json ToJson() const;

    /// However it was made, a reward has all of its fields.
    static constexpr bool GetHasData() { return true; }

    friend bool operator==(const Reward&, const Reward&) = default;
};

} // namespace Tumbo
