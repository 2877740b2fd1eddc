/*
 * Checks the holders of the player's values: counts, lives that can be unlimited for a time,
 * values saved in the preferences, and the chosen boosters. Listeners note each change as it is
 * told, so the tests pin down both the stored value and the notifications. Restart stands between
 * writing and reading where a value has to come from storage.
 */
#include "engine/io/Preferences.h"
#include "state/StateFixture.h"

namespace Tumbo::Testing {
namespace {

using Containers = EngineFixture;
using Changes = std::vector<std::pair<int, int>>;

void Record(Container& container, Changes& changes) {
    container.OnModified.Add([&changes](int value, int difference) { changes.emplace_back(value, difference); });
}

TEST_F(Containers, ACountTellsOfRealChangesAlsoWhenAReadFindsThem) {
    int source = 0;
    // Value() runs this callback, so a read can itself change the count. From 0, the sources 7, 7
    // and 4 tell of +7, nothing and -3.
    Container gems([&] { gems.SetValue(source); });
    Changes changes;
    Record(gems, changes);
    for (const int next : {7, 7, 4}) {
        source = next;
        EXPECT_EQ(gems.Value(), next);
    }
    EXPECT_EQ(changes, (Changes{{7, 7}, {4, -3}}));
}

TEST_F(Containers, LivesTellOfEveryAssignmentAndStandStillWhileUnlimited) {
    TimedContainer lives;
    Changes changes;
    Record(lives, changes);
    lives.SetValue(5);
    lives.SetValue(5);
    // While lives are unlimited, assigning 3 is still told, as {3, 0}, but the value stays 5. Once
    // the second is over, the same assignment counts and tells {3, -2}.
    lives.SetInfinite(static_cast<int>(Clock::UnixSeconds()) + 1);
    lives.SetValue(3);
    EXPECT_EQ(lives.Value(), 5);

    AdvanceClock(1);
    EXPECT_FALSE(lives.Infinite());
    lives.SetValue(3);
    EXPECT_EQ(changes, (Changes{{5, 5}, {5, 0}, {3, 0}, {3, -2}}));
}

TEST_F(Containers, APersistentValueOutlastsARestartAndStartsAfreshWhenUnreadable) {
    const auto startValue = GameData::UnknownGameMechanics->Value();
    EXPECT_EQ(startValue.size(), 11u);
    // Reading the start value must not save it.
    EXPECT_FALSE(Preferences::HasKey("UnknownMechanics.Value"));
    // Empty values are saved like others: after the restart they must come back empty, not as the
    // 11 entries of the start value.
    GameData::UnknownGameMechanics->SetValue({});
    GameData::TutorialRewardLevel->SetValue("");
    GameData::TutorialPanels->SetValue({{"A", Panels::Alert::OffLine}});

    Restart();
    EXPECT_THAT(GameData::UnknownGameMechanics->Value(), IsEmpty());
    EXPECT_EQ(GameData::TutorialRewardLevel->Value(), "");
    EXPECT_EQ(GameData::TutorialPanels->Value().at("A"), Panels::Alert::OffLine);

    // The first text is not base64 and the second is, so a failure to decode and unfitting content
    // must both lead back to the start value, with one log line each.
    for (const char* rubbish : {"not base64!", "AAAA"}) {
        Preferences::SetString("UnknownMechanics.Value", rubbish);
        EXPECT_EQ(GameData::UnknownGameMechanics->Value(), startValue);
    }
    EXPECT_EQ(CountLogged("UnknownMechanics.Value is unreadable"), 2);
}

TEST_F(Containers, BoostersAreSelectedInTheOrderChosen) {
    using enum BoosterType;
    int told = 0;
    GameData::ActivatedBoostersModified->Add([&](const auto&) { ++told; });
    // The second guard takes the first one back, which leaves black_cab and corgi. Listeners are
    // told of all four toggles, the removal included.
    for (const BoosterType type : {guard, black_cab, corgi, guard})
        GameData::ToggleBooster(type);
    EXPECT_THAT(GameData::ActivatedBoosters(), ElementsAre(black_cab, corgi));
    EXPECT_EQ(told, 4);
}

} // namespace
} // namespace Tumbo::Testing
