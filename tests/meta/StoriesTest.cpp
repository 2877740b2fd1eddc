/*
 * Checks the written stories in the game's texts, and then when a hub's story is due. The first
 * test walks through every area and hub and holds each line to the form that the dialogue can
 * show. The second puts a small table of its own in place of the texts, and follows one hub as its
 * story is told and levels are completed.
 */
#include "framekeep/text/TextLocalizer.h"
#include "meta/dialogue/Gestures.h"
#include "meta/hub/HubsceneStoryMaker.h"
#include "state/StateFixture.h"

namespace Tumbo::Testing {
namespace {

using testing::Each;
using testing::MatchesRegex;
using testing::Not;

using StoriesTest = StateFixture;

/// What fits a bubble at full size, and can be read in the second that a gesture lasts.
constexpr std::size_t kLongestPage = 110, kLongestGesturePage = 24;

// A guard's line stands without a speaker digit, so it may neither begin nor end with a digit.
void ExpectGuardStory(const std::vector<std::string>& lines) {
    EXPECT_THAT(lines, Not(IsEmpty()));
    EXPECT_THAT(lines, Each(MatchesRegex("[^0-9].*[^0-9]")));
    EXPECT_THAT(lines, Each(testing::SizeIs(testing::Le(kLongestPage))));
}

// A hub's line begins with its speaker, 0 for the guard or 1 for Mr Tumbo, and his may end in a
// two-digit gesture.
void ExpectHubStory(const std::string& id) {
    const std::vector<std::string> lines = TextLocalizer::GetHubStory(id);
    EXPECT_THAT(lines, Not(IsEmpty())) << id;
    for (const std::string& line : lines) {
        // A digit at the end would be cut off, so only Mr Tumbo's gestures may stand there.
        ASSERT_THAT(line, MatchesRegex("[01][^0-9].*[^0-9]|1[^0-9].*[^0-9][0-9][0-9]"));
        // The assertion above has made sure that a last digit has another before it; without that,
        // `stoi` could throw. "1Oh04" gives gesture 4.
        const int gesture = std::isdigit(line.back()) ? std::stoi(line.substr(line.size() - 2)) : kNoGesture;
        EXPECT_TRUE(gesture == kNoGesture || IsListedGesture(gesture)) << line;
        // The size is that of the whole line in bytes, its digits included, so a gesture's 24
        // leave 21 for the words.
        EXPECT_LE(line.size(), IsPlainTalk(gesture) ? kLongestPage : kLongestGesturePage) << line;
    }
}

// Without its last story, a hub would never move the player on.
TEST_F(StoriesTest, EveryPlaceHasItsStoriesAndEveryLineIsWellFormed) {
    Start();
    // With no hubs, the innermost loop below would check nothing and still pass.
    ASSERT_THAT(LevelManager::GetAllHubs(), Not(IsEmpty()));
    ExpectGuardStory(TextLocalizer::GetWorldStory("WorldWelcome"));
    ExpectHubStory(HubsceneStoryMaker::TUTORIAL_ID_STRING);
    for (const AreaPtr& area : GameData::Areas->Value()) {
        SCOPED_TRACE(area->AreaIdentifierString);
        ExpectGuardStory(TextLocalizer::GetAreaStory(area->AreaIdentifierString));
        for (const HubPtr& hub : area->Hubs)
            for (const int completed : HubsceneStoryMaker::showStoriesAtCompletedLevels)
                ExpectHubStory(fmt::format("{}_level_{}", hub->HubIdentifierString, completed));
    }
}

TEST_F(StoriesTest, AHubStoryIsDueAtItsCountUntilItHasBeenTold) {
    using enum UI_CharacterHub::SpeakingChar;
    Start();
    LevelManager::SetCurrentHub(LevelManager::GetHubFromIdentifier("big_ben"));
    // Pages are numbered from 1 after the story's name. The blank second one must be passed over
    // without ending the story, so that the third is still read.
    Localizer::Instance()->textTable.dataArray = {{"HubStory_big_ben_level_0_1", "", "0Halt", ""},
                                                  {"HubStory_big_ben_level_0_2", "", "", ""},
                                                  {"HubStory_big_ben_level_0_3", "", "1Oh04", ""},
                                                  {"HubStory_big_ben_level_10_1", "", "0Done", ""}};
    UI_CharacterHub::Pages story;
    std::string id;
    const auto isDue = [&] { return HubsceneStoryMaker::GetStoryForCurrentHub(story, id, false); };

    ASSERT_TRUE(isDue());
    EXPECT_EQ(id, "big_ben_level_0");
    // The speaker's digit is taken off here, while the gesture's digits stay in the text for the
    // dialogue to cut.
    EXPECT_THAT(story, ElementsAre(testing::Optional(testing::FieldsAre(Guard, "Halt")),
                                   testing::Optional(testing::FieldsAre(Tumbo, "Oh04"))));

    GameData::ShownStories = {id};
    EXPECT_FALSE(isDue());
    GameData::ShownStories->clear();
    // Setting the flag must have the same effect as the list entry that was just cleared.
    HubsceneStoryMaker::SetStoryShownFlag(id);
    EXPECT_FALSE(isDue());

    Play("A", true);
    EXPECT_FALSE(isDue()) << "one completed level has no story, though its name begins that of ten";
    Play("B", true);
    EXPECT_FALSE(isDue());
    EXPECT_TRUE(Logged("Skipping story for hub: big_ben_level_2"));
}

} // namespace
} // namespace Tumbo::Testing
