/*
 * Exercises the tools around the game: the build number raiser, the label localizer, the log
 * window, the in-game editor and the stub back end. Most tests prepare a small input, run the tool
 * and compare its exact output, be it file text, identifiers, coloured lines or rectangles. The
 * stub needs no engine, so its test does without the fixture.
 */
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Label.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/text/TextLocalizer.h"
#include "state/content/Area.h"
#include "state/content/Friend.h"
#include "state/content/Level.h"
#include "support/EngineFixture.h"
#include "tools/StubBackEnd.h"
#include "tools/authoring/Authoring.h"
#include "tools/debug/LogTraceWindow.h"
#include "tools/editor/SimpleEditor.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using ToolsTest = EngineFixture;

TEST_F(ToolsTest, TheBuildNumberIsRaisedEverywhereOrTheFileIsLeftAlone) {
    // A null after means that the call must return false and leave the file as it was. The third
    // part of the version is raised and becomes the build number: 1.4.7 gives 1.4.8 and 8,
    // whatever the old codes were. A missing third part counts as 0, so 1.4 gives 1.4.1, and a
    // fourth is dropped. Just the first iOS line is rewritten.
    const struct {
        const char *before, *after;
    } cases[] = {
        {"%YAML\n bundleVersion: 1.4.7 old\n AndroidBundleVersionCode: 3\n buildNumber:\n Standalone: 0\n iOS: 2\n "
         "iOS: 1\n",
         "%YAML\n  bundleVersion: 1.4.8\n  AndroidBundleVersionCode: 8\n buildNumber:\n    Standalone: 8\n    iOS: 8\n "
         "iOS: 1\n"},
        {"%YAML\n  bundleVersion: 1.4\n  buildNumber:", "%YAML\n  bundleVersion: 1.4.1\n  buildNumber:"},
        {"%YAML\n  bundleVersion: 1.4.7.9", "%YAML\n  bundleVersion: 1.4.8"},
        {"%YAML\n  bundleVersion: 7", nullptr},
        {"%YAML\n  other: 1.2", nullptr},
        {"binary\n  bundleVersion: 1.4", nullptr},
    };
    const auto file = folder.Path() / "ProjectSettings/ProjectSettings.asset";
    // Nothing has been written yet, so this covers the missing file.
    EXPECT_FALSE(BuildNumberIncrementer::IncrementBuild(folder.Path()));
    for (const auto& [before, after] : cases) {
        Files::Write(file, before);
        EXPECT_EQ(BuildNumberIncrementer::IncrementBuild(folder.Path()), after != nullptr) << before;
        EXPECT_EQ(Files::Read(file), after ? after : before);
    }
}

TEST_F(ToolsTest, LabelsWithoutALocalizerGetAnIdentifierFromTheirPlace) {
    Object& panel = Object::Create("Menu_Shop");
    panel.Add<UI_PanelBase>();
    AddLabel(panel.AddChild("Buy Button"), "Caption", "Buy now");
    // This label and the next must be passed over, one for being hidden, the other for having a
    // localizer already.
    AddLabel(panel, "Hidden", "Never").Hidden();
    AddLabel(panel, "Done").GetObject().Add<TextLocalizer>("Already", TextType::None);

    auto& tool = Spawn<EditorCreateTextLocalizerOpen>();
    // The null entry stands for an empty slot in the list, which the search has to skip.
    tool.ObjectsToSearch = {nullptr, panel};
    tool.FindObjects();
    tool.Localize();
    // The identifier joins the names from the panel down, without spaces, and the label's text
    // follows the @.
    EXPECT_THAT(tool.LocalizerIds, ElementsAre("Menu_ShopBuyButtonCaption@Buy now"));
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("Menu_ShopBuyButtonCaption")));
    // A second search finds nothing, so running the tool again does not add another localizer.
    tool.FindObjects();
    EXPECT_TRUE(tool.UnlocalizedObjects.empty());
}

TEST_F(ToolsTest, TheLogWindowShowsTheNewestFirstByKindAndWithinItsLength) {
    auto& window = *Object::Build("LogWindow", BuildLogTraceWindow).Get<LogTraceWindow>();
    const auto shown = [&] { return window.textField->Text(); };
    // Clearing first drops whatever was logged while the window was being built.
    window.OnClearButton();
    Log::Warning("old");
    LogTraceWindow::AddGameLog("quiet", true);
    Log::Error("new");
    EXPECT_EQ(shown(), "<color=brown>new</color>\n<color=yellow>old</color>\n");

    window.OnToggleLogs(true);
    // Tags and line breaks count towards the length: the lines for new and quiet take 25 and 27
    // characters, 52 together, and the 26 of old would make 78, so the oldest is left out.
    window.maxLength = 60;
    window.OnToggleWarnings(true);
    EXPECT_EQ(shown(), "<color=brown>new</color>\n<color=white>quiet</color>\n");

    window.OnGameLogBuTttonClick();
    EXPECT_THAT(shown(), StartsWith("<color=lightblue>GAME LOG:\nquiet\n</color>\n"));
    // With its tags this line is over 60 characters, and it is left out whole, not cut inside a
    // tag.
    Log::Info(std::string(60, 'x'));
    EXPECT_EQ(shown(), "");
}

TEST_F(ToolsTest, TheEditorsRowsFollowTheScreenAndItsStoredModeOnlyADevelopmentBuild) {
    EditorRows rows;
    rows.gui = Spawn<ImmediateGui>();
    // Before the first pass an element has a default size of 150 by 20.
    EXPECT_EQ(rows.DrawGUIElement(), Rect(0, 0, 150, 20));

    // A fortieth of 1919 rounds up to 48, and a twentieth down to 95; a button is 1100 / 5.5 = 200 wide.
    rows.BeginPass({1100, 1919});
    EXPECT_EQ(rows.gui->fontSize, 48);
    EXPECT_EQ(rows.seButtonSize, Vec2(200, 95));
    // The indent of 15 comes off the width, 200 - 15 = 185, so the right edge stays in line.
    // Passing true keeps to the same row, so the next element starts at x 200; without it the
    // position moves down by 95.
    EXPECT_EQ(rows.DrawGUIElement(EditorRows::kIndented, true), Rect(15, 0, 185, 95));
    EXPECT_EQ(rows.DrawGUIElement(), Rect(200, 0, 200, 95));
    EXPECT_EQ(rows.seScreenPos, Vec2(200, 95));

    // Out of range, as an older game may have left it.
    for (const int stored : {3, 9}) {
        Preferences::SetInt("simpleEditorEnabled", stored);
        // In a development build 3 stays and 9 is cut to 4; any other build ignores the stored
        // number.
        EXPECT_EQ(SimpleEditor::simpleEditorMode(), kDevelopmentBuild ? std::min(stored, 4) : SimpleEditor::kGame);
    }
}

TEST(StubBackEnd, AnswersWithFreshCannedContentAndRefusesTheRest) {
    StubBackEnd stub;
    // The stub calls back before its methods return, so the answers arrive in call order and can
    // be checked without waiting.
    std::vector<std::string> answers;
    stub.GetAllLevels([&](auto normal, auto golden, auto packs) {
        answers.push_back(
            fmt::format("{} {} {} {}", normal.size(), golden.size(), packs.size(), golden.back()->LoadIdentifier));
    });
    stub.GetAllAreas([&](AreaList areas) { answers.push_back(areas.at(3)->Hubs.at(2)->BackgroundResourceFileName); });
    stub.GetAllFriends([&](auto friends) { answers.push_back(std::to_string(friends.size())); });
    stub.GetFriendMessages([&](auto messages) { answers.push_back(messages.at(7)->Friend.lock()->Name); });
    EXPECT_THAT(answers, ElementsAre("84 36 0 30", "Hub_TowerBridge", "7", "Another Friend"));
    // A request without canned content throws instead of staying silent, and its callback must not
    // run.
    EXPECT_THROW(stub.GetAllChests([](auto) { FAIL(); }), std::logic_error);
}

} // namespace
} // namespace Tumbo::Testing
