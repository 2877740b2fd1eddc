/*
 * Checks the event that a wheel prize turns into, member by member, for a booster, a power-up,
 * both at once and the jackpot.
 */
#include "meta/wheel/SpinPanelHandler.h"

#include <gtest/gtest.h>

namespace Tumbo::Testing {
namespace {

TEST(WheelTest, APrizeAsksForItsBoosterOrPowerUpOrTheJackpot) {
    // With both set, both are named but `isBooster` is false; a jackpot carries nothing besides
    // its own flag.
    const struct {
        WheelElement element;
        const char* members;
    } cases[] = {
        {{.boosterType = BoosterType::corgi}, R"({"boosterType":"corgi","isBooster":true,"jackpot":false,"number":1})"},
        {{.powerups = PowerupType::doubleDecker},
         R"({"isBooster":false,"jackpot":false,"number":1,"powerupType":"doubleDecker"})"},
        {{.boosterType = BoosterType::guard, .powerups = PowerupType::raven},
         R"({"boosterType":"guard","isBooster":false,"jackpot":false,"number":1,"powerupType":"raven"})"},
        {{.isJackpot = true}, R"({"jackpot":true})"},
    };
    for (const auto& [element, members] : cases) {
        Json event = SpinPanelHandler::PrizeEvent(element);
        SCOPED_TRACE(event.dump());
        EXPECT_EQ(event["evt"], "EvtLuckySpin");
        event.erase("evt");
        event.erase("time");
        // A plain `nlohmann::json` sorts its keys, so the expected texts list theirs
        // alphabetically, whatever order the event has.
        EXPECT_EQ(nlohmann::json(event).dump(), members);
    }
}

} // namespace
} // namespace Tumbo::Testing
