#pragma once

#include <optional>

#include "engine/core/Names.h"
#include "services/OutsideService.h"

// The defaults of both write a line to the debug log, and send nothing anywhere.

namespace Tumbo {

enum class ProgressionStatus { Start, Complete, Fail };

constexpr auto EnumMembers(ProgressionStatus) {
    using enum ProgressionStatus;
    return NamedMembers<Start, Complete, Fail>();
}

/// The product-analytics library.
class Analytics : public OutsideService<Analytics> {
public:
    static std::shared_ptr<Analytics> MakeDefault();

    virtual void Progression(ProgressionStatus status, const std::string& name, std::optional<int> score) = 0;
    virtual void Design(const std::string& eventId, std::optional<float> value) = 0;
};

/// The library that tells which campaign brought a player.
class Attribution : public OutsideService<Attribution> {
public:
    static std::shared_ptr<Attribution> MakeDefault();

    virtual void Track(const std::string& eventToken) = 0;
};

} // namespace Tumbo
