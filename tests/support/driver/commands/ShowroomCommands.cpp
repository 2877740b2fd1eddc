/*
 * Gives journeys a command that starts the driver with StartShowroom.
 */
#include "support/driver/Driver.h"
#include "support/showroom/Showroom.h"

namespace Tumbo::Testing {
namespace {

const Commands kCommands{
    {"start showroom", [](Driver& driver, const Arguments&) { driver.StartWith(StartShowroom); }},
};

} // namespace
} // namespace Tumbo::Testing
