/*
 * Plays short stories through the dialogue panel and checks what is said, which animation runs and
 * when the talk ends. A test opens the panel with one of its two templates, hands pages to the
 * character manager, and then lets time run or taps. The fixture counts the panel's done event in
 * `ends`, so a talk that ends twice shows as a wrong count.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "framekeep/text/TextLocalizer.h"
#include "meta/dialogue/CharacterManager.h"
#include "state/StateFixture.h"

namespace Tumbo::Testing {
namespace {

using enum UI_CharacterHub::SpeakingChar;
using Page = UI_CharacterHub::Story;

class DialogueTest : public StateFixture {
protected:
    void Open(const Template& build) {
        Start();
        Object& canvas = MakeCanvas(Object::Create("Canvas")).GetObject();
        dialogue = canvas.AddChild("Panel", build).GetInChildren<UI_CharacterHub>();
        UI_CharacterHub::eventDone->Add([this] { ++ends; });
    }

    static void Tell(const UI_CharacterHub::Pages& story) { CharacterManager::Instance()->SetStory(story); }

    /// The texts of the bubbles that are open.
    std::string Said() const {
        std::string said;
        for (const auto& text : dialogue->speechBubbleTexts)
            if (text->GetObject().IsActiveInHierarchy())
                said += text->Text();
        return said;
    }

    Ref<UI_CharacterHub> dialogue;
    int ends = 0;
};

TEST_F(DialogueTest, APageLastsAsLongAsItsSpeakerAndGestureNeed) {
    // A text that ends in a digit loses its last two characters, which choose the gesture: "Bus
    // no9" loses "o9" and shows "Bus n". The guard's digits are cut too, but leave Mr Tumbo idle.
    const struct {
        Page page;
        const char* shown;
        const char* tumboState;
        float seconds;
    } cases[] = {
        {{Guard, "Halt!"}, "Halt!", "Idle", 6.5F},         {{Guard, "Halt!14"}, "Halt!", "Idle", 6.5F},
        {{Tumbo, "Tea?"}, "Tea?", "Talk", 6.5F},           {{Tumbo, "Tea?12"}, "Tea?", "Talk", 6.5F},
        {{Tumbo, "Yes!14"}, "Yes!", "TalkSpecial", 1.67F}, {{Tumbo, "Bus no9"}, "Bus n", "TalkSpecial", 1.67F},
    };
    Open(BuildCharacterHub);
    for (const auto& [page, shown, tumboState, seconds] : cases) {
        SCOPED_TRACE(page.text);
        ends = 0;
        Tell({page});
        RunFor(1);
        EXPECT_EQ(Said(), shown);
        EXPECT_EQ(dialogue->mrTumbo->CurrentState(), tumboState);
        // Together with the second above, this stops 0.1 s before the page is due to end, and the
        // next run goes 0.1 s past it: for 6.5 s, the checks fall at 6.4 and 6.6.
        RunFor(seconds - 1.1F);
        EXPECT_EQ(ends, 0);
        RunFor(0.2F);
        EXPECT_EQ(ends, 1);
        RunFor(1);
        EXPECT_EQ(Said(), "");
    }
}

TEST_F(DialogueTest, ATapTurnsThePageAndItsTimersWithIt) {
    Open(BuildCharacterHub);
    Tell({std::nullopt, Page{Guard, "One"}, std::nullopt, Page{Tumbo, "Two"}, std::nullopt});
    RunFor(6);
    EXPECT_EQ(Said(), "One");
    dialogue->OnClickedScreen();
    // Twelve seconds have now passed, but only six on this page. Had the first page's timer
    // outlived the tap, it would have fired at 6.5 s and ended the story.
    RunFor(6);
    EXPECT_EQ(Said(), "Two");
    EXPECT_EQ(ends, 0);

    dialogue->OnClickedScreen();
    // The tap before this one ended the story at its last page, skipping the empty one, so this
    // tap must do nothing.
    dialogue->OnClickedScreen();
    RunFor(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(DialogueTest, ClosingOrAnEmptyStoryEndsTheTalkOnceAndTheGuardLeaves) {
    Open(BuildCharacterGuard);
    Tell({Page{Guard, "One"}, Page{Guard, "Two"}});
    RunFor(2);
    EXPECT_EQ(dialogue->guard->CurrentState(), "Talk");
    dialogue->ClickedClose();
    // A click after closing must neither turn to the second page nor end the talk again.
    dialogue->ClickedNext();
    RunFor(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(dialogue->guard->CurrentState(), "Hidden");

    Tell({std::nullopt});
    // A story of empty pages ends within the call itself, before any frame runs.
    EXPECT_EQ(ends, 2);
    RunFor(2);
    EXPECT_EQ(dialogue->guard->CurrentState(), "Hidden");
    EXPECT_FALSE(dialogue->tapArea->IsActiveSelf());
}

} // namespace
} // namespace Tumbo::Testing
