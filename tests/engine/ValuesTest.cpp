/*
 * Checks the small value helpers at their edges: text formatting and parsing, enum names,
 * rounding, curves and random numbers. Most cases are tables of inputs beside exact results. The
 * last test starts an application of its own, because it follows random sources and the time zone
 * from the configuration through restarts and a shutdown.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "support/TestApplication.h"

namespace Tumbo::Testing {
namespace {

// The negative value and the wide gap up to 200 test names for scattered values; 7 falls in the
// gap and is named by its number.
enum class Fruit { None = -1, Apple, black_cherry = 200 };

// The unnamed parameter serves only to pick this overload by type.
constexpr auto EnumMembers(Fruit) {
    using enum Fruit;
    return NamedMembers<None, Apple, black_cherry>();
}

TEST(Text, FormatFillsWhatItCanAndLeavesTheRest) {
    // 2.25 is exact in binary, so F1 giving 2.3 shows a half rounded away from zero, where printf
    // would commonly give 2.2. Placeholders without an argument stay as written, and doubled
    // braces become single ones.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} of {0}", 10, "seven"), "seven of 10"},
        {Format("{0:N0} {1:N0} {2:N0}", 1234567, -1000, 999), "1,234,567 -1,000 999"},
        {Format("{0:00}:{1:D2} {2:F1} {3}", 5, 7, 2.25, .1f), "05:07 2.3 0.1"},
        {Format("{{0}} {0} {1} {x} %s {", Fruit::Apple), "{0} Apple {1} {x} %s {"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Text, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("-0.5"), -.5);
    for (const char* text : {"", "1x", "1,5", "+-1", "99999999999"})
        EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Names, EnumeratorsRoundTrip) {
    EXPECT_EQ(EnumName(Fruit::None), "None");
    EXPECT_EQ(EnumName(static_cast<Fruit>(7)), "7");
    EXPECT_EQ(ParseEnum<Fruit>("black_cherry"), Fruit::black_cherry);
    EXPECT_FALSE(ParseEnum<Fruit>("apple"));
}

TEST(Math, HalvesRoundToTheEvenNeighbour) {
    // 1e30 is held at the largest int and NAN becomes 0, since converting either directly to int
    // is undefined.
    for (const auto& [value, rounded] : {std::pair{.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e30, INT_MAX}, {NAN, 0}})
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, HalvesRoundAwayFromZeroAsTheLibraryRoundsThem) {
    // Adding .5 and taking the floor fails here: the value just below .5 plus .5 rounds to 1. The
    // same happens at 4503599627370497, where the sum lands on the next even number.
    const double justBelowAHalf = std::nextafter(.5, 0.), justAboveAHalf = std::nextafter(.5, 1.);
    for (const double value :
         {0., .5, -.5, 1.5, 2.5, -2.5, justBelowAHalf, -justBelowAHalf, justAboveAHalf, std::nextafter(1.5, 1.),
          65535.49999999999, 4503599627370495.5, 4503599627370497., -9.2e18, -1073741824.5, 1e-300})
        EXPECT_EQ(RoundHalfAway(value), std::llround(value)) << value;
}

TEST(Curve, IsClampedOutsideItsKeys) {
    const Curve falling = Curve::Linear(0, 1, 2, 0);
    EXPECT_EQ(falling(-1), 1);
    EXPECT_FLOAT_EQ(falling(.5f), .75f);
    EXPECT_EQ(falling(2), 0);
    EXPECT_EQ(falling(9), 0);
    EXPECT_LT(Curve::EaseInOut(0, 0, 1, 1)(.25f), .25f);
}

TEST(Random, ARangeCoversItsNumbersButNotItsEnd) {
    RandomGenerator generator(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(generator.Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    // An empty range returns its start.
    EXPECT_EQ(generator.Range(3, 3), 3);
}

// A run is named by its configuration: the strong source and the time zone come from it, and leave with it.
TEST(Random, TheApplicationHandsOutWhatItWasGiven) {
    TestApplication game;
    game.config.strongRandom = [random = RandomGenerator(7)]() mutable { return random.Next(); };
    game.config.utcOffset = std::chrono::hours(-5);
    const auto guids = [&game] {
        game.Restart();
        return std::pair(Random::NewGuid(), Random::NewGuid());
    };
    const auto first = guids();
    // The repeat shows that drawing numbers in one run does not advance the generator kept in the
    // configuration.
    EXPECT_EQ(guids(), first);
    EXPECT_NE(first.first, first.second);
    // Exact equality needs both readings to be of the same instant, so the clock must not move
    // between them.
    EXPECT_EQ(Clock::UtcNow() - Clock::LocalNow(), std::chrono::hours(5));

    // Identifiers may have a source of their own, which leaves the strong source's numbers as they were.
    game.config.identifierRandom = [random = RandomGenerator(8)]() mutable { return random.Next(); };
    const auto separate = guids();
    EXPECT_NE(separate.first, first.first);
    EXPECT_EQ(guids(), separate);
    game.Restart();
    // Seed 7's first number is still unused, so starting the application must not draw from the
    // strong source either.
    EXPECT_EQ(Random::Strong(), RandomGenerator(7).Next());

    game.Shutdown();
    EXPECT_NE(Random::NewGuid(), first.first);
}

} // namespace
} // namespace Tumbo::Testing
