/*
 * Checks how a text key becomes what a label shows. The first tests mostly give the localizer a
 * small sheet and follow its texts through the choice of language, a restart, parameters and
 * labels that change with the language; one goes through the shipped table. The rest take labels
 * that read markup and check shown text, links, underlines and shortening, and end with the
 * growing dots. Sizes can be worked out by hand because a character here has a fixed width.
 */
#include "FrameworkFixture.h"
#include "engine/core/Time.h"
#include "framekeep/text/DynamicText.h"
#include "framekeep/text/Markup.h"
#include "framekeep/text/TextDots.h"
#include "framekeep/text/TextFormatted.h"
#include "framekeep/text/TextShortened.h"

#include <set>

namespace Tumbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Without a text device, each character of this style is 10 units wide.
const TextStyle kStyle{.size = 20, .align = TextAlign::TopLeft};

// Columns are key, English and Danish, split by tabs. The rows hold the cases to tell apart: a
// remark, a line ending in CR LF, a second Lives that must lose to the first, an empty column and
// an escaped line break.
constexpr std::string_view kSheet = "# A remark\n"
                                    "Lives\t{0} has {1} lives\t{0} har {1} liv\r\n"
                                    "Lives\tshadowed\tshadowed\n"
                                    "OK\tOK\t\n"
                                    "HubStory_1_a\tOnce\\nupon\tDer var\n"
                                    "HubStory_12\ta time\tengang\n"
                                    "City_AreaWelcome\tWelcome\tVelkommen\n";

using TextTest = Testing::FrameworkFixture;

TEST_F(TextTest, ATextComesInTheChosenLanguageWithItsParameters) {
    UseTexts(kSheet);
    EXPECT_EQ(Localizer::GetString("Lives"), "{0} has {1} lives");
    EXPECT_EQ(Localizer::GetString("Lives", TextType::None), "Lives");
    for (const auto& [language, text] : {std::pair{Language::English, "Ann has 3 lives"},
                                         {Language::German, "Ann has 3 lives"},
                                         {Language::Danish, "Ann har 3 liv"}}) {
        Localizer::SetCurrentLanguage(language);
        EXPECT_EQ(Localizer::GetString("Lives", TextType::Table, {"Ann", 3}), text);
    }
    EXPECT_EQ(Localizer::GetString("OK"), "") << "an empty column has no fallback";
    // The number matches as the start of a key, so 1 takes in both HubStory_1_a and HubStory_12,
    // in the sheet's order.
    EXPECT_THAT(TextLocalizer::GetHubStory("1"), ElementsAre("Once\nupon", "a time"));
    EXPECT_THAT(TextLocalizer::GetAreaStory("City"), ElementsAre("Welcome"));

    Restart();
    EXPECT_EQ(Localizer::CurrentLanguage(), Language::Danish);
}

TEST_F(TextTest, WithoutAChoiceTheTextComesInTheFirstOfTheSystemsLanguagesThatTheTableHas) {
    // No language is chosen before this loop, since a choice outlives Restart and would outweigh
    // the list. In the third case "de" is passed over for want of a column and "da" comes next.
    const std::pair<std::vector<std::string>, Language> cases[] = {
        {{}, Language::English},
        {{"da"}, Language::Danish},
        {{"de", "da", "en"}, Language::Danish},
        {{"sv", "en", "da"}, Language::English},
        {{"de"}, Language::English},
    };
    for (const auto& [languages, expected] : cases) {
        config.languages = languages;
        Restart();
        EXPECT_EQ(Localizer::CurrentLanguage(), expected) << testing::PrintToString(languages);
    }
    config.languages = {"da"};
    Restart();
    UseTexts(kSheet);
    EXPECT_EQ(Localizer::GetString("Lives"), "{0} har {1} liv");
    Localizer::SetCurrentLanguage(Language::English);
    EXPECT_EQ(Localizer::GetString("Lives"), "{0} has {1} lives") << "a choice outweighs the system";
}

TEST_F(TextTest, TheNextLanguageChangesEveryLabelThatShowsATableText) {
    UseTexts(kSheet);
    const auto counter = AddLabel(AddElement(), "Counter");
    Localize(counter)->SetText("Lives", TextType::Table, {"Ann", 3});
    const auto literal = AddLabel(AddElement(), "Literal");
    Localize(literal)->SetText("Lives", {});
    const auto overwritten = AddLabel(AddElement(), "Overwritten");
    // SetText without a key replaces the localized text, so later language changes leave the 7
    // alone.
    Localize(overwritten, "OK")->SetText("7");
    Object& hidden = AddElement();
    const auto later = AddLabel(hidden, "Later");
    Localize(later)->SetText("HubStory_12", TextType::Table, {});
    // Hidden before the languages change, so that the label has to be up to date although it was
    // inactive.
    hidden.SetActive(false);

    const std::pair<Language, const char*> steps[] = {{Language::Danish, "Ann har 3 liv"},
                                                      {Language::English, "Ann has 3 lives"}};
    for (const auto& [language, text] : steps) {
        ASSERT_EQ(Localizer::NextLanguage(), language);
        Localizer::SetCurrentLanguage(Localizer::NextLanguage());
        EXPECT_EQ(counter->Text(), text);
        EXPECT_EQ(literal->Text(), "Lives");
        EXPECT_EQ(overwritten->Text(), "7");
    }
    Localizer::SetCurrentLanguage(Language::German);
    EXPECT_EQ(Localizer::NextLanguage(), Language::Danish) << "German shows the English column";
    Localizer::SetCurrentLanguage(Language::Danish);
    EXPECT_EQ(later->Text(), "engang");
}

TEST_F(TextTest, AMissingTextOrAMalformedRowIsReportedWithItsPlace) {
    UseTexts("OK\tOK\tOK\nHalf\ta row\n");
    EXPECT_EQ(Localizer::GetString("ok"), "ok");
    Object& panel = Object::Create("Menu_Shop");
    panel.Add<Popup>();
    Localize(AddLabel(panel, "Fine"), "OK");
    EXPECT_EQ(Localize(AddLabel(panel, "Title"), "Half")->TextComponent()->Text(), "Half");
    EXPECT_THAT(TakeFaults(),
                ElementsAre(HasSubstr("test.tsv:2"), HasSubstr("Missing text: ok"),
                            HasSubstr("Object: Menu_Shop couldn't get localized text, using ID instead: Half")));
}

TEST_F(TextTest, EveryShippedTextIsUniqueAndTranslatedWithTheSameParameters) {
    std::set<std::string> seen;
    for (const auto& row : Localizer::Instance()->textTable.dataArray) {
        SCOPED_TRACE(row.localizerid);
        EXPECT_TRUE(seen.insert(row.localizerid).second);
        EXPECT_EQ(row.english.empty(), row.danish.empty());
        // Searched without the closing brace, so that a placeholder with a format after its number
        // is found as well.
        for (const char* placeholder : {"{0", "{1", "{2", "{3"})
            EXPECT_EQ(row.english.find(placeholder) == std::string::npos,
                      row.danish.find(placeholder) == std::string::npos);
    }
    // An empty table would pass the loop without a single check.
    EXPECT_FALSE(seen.empty());
}

TEST_F(TextTest, ALabelKeepsItsTextForNewParametersAndForAnotherLanguage) {
    UseTexts(kSheet);
    const auto label = AddLabel(AddElement(), "Lives");
    const auto text = Localize(label);
    text->SetText("Lives", TextType::Table, {"Ann", 3});
    text->SetTextParams({"Bo", 2});
    EXPECT_EQ(label->Text(), "Bo has 2 lives");
    Localizer::SetCurrentLanguage(Language::Danish);
    text->RefreshText();
    EXPECT_EQ(label->Text(), "{0} har {1} liv");

    DynamicText::onRequested->Add([](dynamicText key, DynamicText& asker) { asker.CallbackSetText(EnumName(key)); });
    // With a DynamicText on the object, RefreshText asks for its text and no longer shows the
    // table's.
    label.GetObject().Add<DynamicText>(dynamicText::GetWelcomeTxt);
    text->RefreshText();
    EXPECT_EQ(label->Text(), "GetWelcomeTxt");
}

TEST_F(TextTest, MarkupIsStrippedAndItsStretchesRemembered) {
    auto& label = AddElement().Add<TextFormatted>("<i>a</i> <a href=\"x\"><b>b</b></a> c</u>");
    EXPECT_EQ(label.Text(), "<i>a</i> <b>b</b> c");
    ASSERT_EQ(label.Links().size(), 1U);
    EXPECT_EQ(label.Links()[0].link, "\"x\"");
    EXPECT_EQ(label.Text().substr(label.Links()[0].start, label.Links()[0].length), "<b>b</b>");
    // A closing u without an opening one underlines from the start of the text up to there, here
    // its whole length.
    EXPECT_EQ(label.Underlines().at(0).length, label.Text().size());

    for (const char* plain : {"see <a href=", "<a href=", "1 < 2", "3 > 2", "<", "<>"}) {
        label.SetText(plain);
        EXPECT_EQ(label.Text(), plain);
    }
    EXPECT_EQ(TextFormatted::RemoveAllFormatting("<b>Tea</b> <a href=x>time</a>"), "Tea time");
}

TEST_F(TextTest, ALinkOverTwoLinesAnswersOnBothAndItsUnderlineFollows) {
    Object& object = AddElement().Sized(100, 200);
    auto& label = object.Add<TextFormatted>("Read <a href=terms><u>our\nterms</u></a> now", kStyle);
    label.onClickedLink.Add([this](const std::string& target) { Note(target)(); });
    Step(3);

    const std::vector<Rect> rects = label.Links().at(0).rects;
    ASSERT_EQ(rects.size(), 2U);
    // The text starts at -50, the left edge of the 100 units. "Read " takes 5 * 10, so the link
    // starts at 0, and "our" makes it 30 wide; the first line is 22 high and runs from 78 to the
    // top at 100.
    EXPECT_EQ(rects[0], (Rect{0, 78, 30, 22}));
    // The third point lies on "Read", beside the link, and must add no note.
    for (const Vec2 point : {rects[0].Center(), rects[1].Center(), Vec2(-40, 90)})
        hand.Tap(object.ToWorld(point));
    EXPECT_THAT(Happened(), ElementsAre("terms", "terms"));
    ASSERT_EQ(object.ChildCount(), 2);
    EXPECT_EQ(object.Child(1).size, Vec2(50, 2));

    label.shortenText = true;
    // A height of 30 holds one line of 22 but not two, so the link's second half is gone.
    object.Sized(100, 30);
    Step(3);
    EXPECT_THAT(label.Links().at(0).rects, IsEmpty()) << "its end is cut off";
    EXPECT_EQ(object.ChildCount(), 0);
}

TEST_F(TextTest, ShorteningKeepsTagsBalancedAndCharactersWhole) {
    // Width 100 has room for 10 characters and the three dots count: "Biscuit..." is exactly 10.
    // The Æ takes two bytes but one place, so "Æble..." fits in 70. Width 20 cannot hold even the
    // dots and shows nothing.
    const struct {
        float width;
        const char *text, *shown;
    } cases[] = {
        {100, "<u>Tea</u> <b></b><i>time</i>", "Tea <i>time</i>"},
        {100, "Tea <b>for two, please</b>", "Tea <b>for</b>..."},
        {100, "Biscuit<b> and tea</b>", "Biscuit..."},
        {70, "Æblegrød med fløde", "Æble..."},
        {100, "a stray</b> tag", "a stray..."},
        {20, "Marmalade", ""},
    };
    for (const bool wrap : {true, false})
        for (const auto& [width, text, shown] : cases) {
            auto& label = AddElement().Sized(width, 30).Add<TextShortened>("", kStyle);
            label.style.wrap = wrap;
            label.SetText(text);
            EXPECT_EQ(label.Text(), shown) << text << " wrap " << wrap;

            // With room again, the full text comes back after a step, so the label must keep more
            // than what it shows.
            label.GetObject().Sized(1000, 30);
            Step();
            EXPECT_EQ(label.Text(), TTList::FromString(text).FullText());
        }
}

TEST_F(TextTest, TheDotsGrowAndStartOver) {
    const auto label = AddLabel(AddElement(), "Dots");
    label.GetObject().Add<TextDots>();
    // The text is checked before the wait, so after the last "." one more wait has moved it on to
    // "..", which the stopped clock then holds.
    for (const char* dots : {".", "..", "...", "", "."}) {
        EXPECT_EQ(label->Text(), dots);
        RunFor(.2f);
    }

    Time::SetScale(0.f);
    RunFor(1.f);
    EXPECT_EQ(label->Text(), "..") << "they wait on game time";
    Time::SetScale(1.f);
    label.GetObject().SetActive(false).SetActive(true);
    EXPECT_EQ(label->Text(), ".");
}

} // namespace
} // namespace Tumbo
