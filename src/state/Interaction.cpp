/*
 * Builds interaction records and stamps them with the local time as a whole number.
 */
#include "state/Interaction.h"

#include "engine/core/Time.h"

namespace Tumbo {

Interaction Interaction::Now(InteractionType type) {
    Interaction interaction;
    interaction.Type = type;
    interaction.DateTimeTick = TicksNow();
    return interaction;
}

std::int64_t Interaction::TicksNow() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr sys_days kFirstDay = year(1) / January / 1;
    // Midnight on 0001-01-01 gives 0, and one second later gives 10,000,000.
    return (time_point_cast<Ticks>(Clock::LocalNow()) - kFirstDay).count();
}

} // namespace Tumbo
