#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Texture.h"
#include "state/content/Chest.h"

namespace Tumbo {

/// Who pays for an area, a chest or a level. Every sponsor shows the same placeholder picture, which the setting
/// "sponsors.placeholderImage" names: a web address, or one of the game's own pictures.
class Sponsor {
public:
    Sponsor() = default;
    /// With a record, starts fetching the picture.
    explicit Sponsor(const std::optional<SponsorJSON>& json);

    /// None until the picture has arrived.
    Tumbo::Sprite Sprite() const;

    std::string Name;
    std::string VisitURL;
    std::optional<ChestReward> Reward;

private:
    std::string ImageURL;
};

} // namespace Tumbo
