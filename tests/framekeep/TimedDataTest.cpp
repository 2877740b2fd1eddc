/*
 * Checks how timed payments and deadlines count time: amounts that grow with the clock, their form
 * as text, and the tick at which a timer counts as over. A payment remembers what it has paid, so
 * each update yields a difference and the order of the updates matters.
 */
#include "framekeep/time/LockOutTimer.h"
#include "framekeep/time/TimedAmount.h"
#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

using namespace std::chrono_literals;
using TimedDataTest = EngineFixture;

enum class Coin { Gold, Silver };

TEST_F(TimedDataTest, AnAmountIsPaidInStepWithItsPeriodAndHalvesGoToTheEvenNeighbour) {
    const Ticks start = TimerHelper::Now();
    TimedAmount<Coin> amount("gift", TimerHelper::GetSeconds(100), Coin::Gold, 10, "done", 0);
    // At 25s the share is 2.5, rounded to the even 2. At 75s it is 7.5, rounded to 8, so 6 is
    // added; going back to 50s, where 5 is due, takes 3 away.
    for (const auto& [passed, expected] : {std::pair{25s, 2}, {75s, 6}, {50s, -3}, {100s, 5}}) {
        int earned = 0;
        EXPECT_EQ(amount.Update(start + passed, earned), passed == 100s);
        EXPECT_EQ(earned, expected) << passed.count();
    }
}

TEST_F(TimedDataTest, APersistentAmountPaysForEveryPeriodAndRoundTripsAsText) {
    PersistentAmount<Coin> amount("wage", TimerHelper::GetMinutes(1), Coin::Silver, 4);
    AdvanceClock(150);
    int earned = 0;
    EXPECT_FALSE(amount.Update(earned));
    // 150 seconds are two and a half periods of 4, which makes 10; the third period has 30 seconds
    // left.
    EXPECT_EQ(earned, 10);
    EXPECT_FLOAT_EQ(amount.SecondsToExpire(), 30);

    const std::string text = amount.ToString();
    EXPECT_THAT(text, testing::StartsWith(R"({"name":"wage","durationInTicks":600000000,"_expires":639)"));
    EXPECT_THAT(text, testing::EndsWith(R"("amountType":1,"amountTotal":4,"amountAlreadyGiven":2})"));
    EXPECT_EQ(PersistentAmount<Coin>().FromString(text)->ToString(), text);
}

TEST_F(TimedDataTest, ADeadlineHasPassedAtItsLastTickButALockOutHasNot) {
    const TimedEvent event("tea", TimerHelper::GetHours(1), "ready");
    EXPECT_TRUE(event.HasExpired(event.expires));
    EXPECT_FALSE(event.HasExpired(event.expires - Ticks(1)));
    EXPECT_FALSE(LockOutTimer(100).CanUse(100));
    EXPECT_TRUE(LockOutTimer(100).CanUse(101));
}

} // namespace
} // namespace Tumbo::Testing
