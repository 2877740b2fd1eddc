/*
 * Works toggles, sliders, text fields and dropdowns with simulated taps, drags and keys, then
 * checks their values, events and child objects. Controls lie at the canvas's middle unless moved,
 * so a tap there reaches them, while a tap at 5, 5 falls outside and takes the focus away or
 * closes a list. Typed text goes to whichever field has the focus, so a tap has to come first.
 */
#include "CanvasFixture.h"

namespace Tumbo::Testing {
namespace {

using testing::ElementsAre;

class ControlsTest : public CanvasFixture {
protected:
    TextField& AddField(float y = 0) { return AddTextField(root, "Field", "").At(0, y).Sized(300, 60); }
};

TEST_F(ControlsTest, AToggleReportsChangesOnly) {
    Toggle& toggle = AddToggle(root, "Toggle", "", "").Sized(50, 50);
    std::vector<bool> heard;
    toggle.onValueChanged.Add([&](bool on) { heard.push_back(on); });
    hand.Tap(kMiddle);
    EXPECT_TRUE(toggle.checkmark->IsActiveSelf());
    // The tap has already turned it on, so this reports nothing; the next call does, and the
    // silent one changes the value unheard.
    toggle.SetOn(true);
    toggle.SetOn(false);
    toggle.SetOnSilently(true);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = root.AddChild("Slider").Sized(200, 40).Add<Slider>();
    slider.maxValue = 10;
    slider.fill = AddImage(slider.GetObject(), "Fill", Color::White());
    // The slider is 200 wide, so 50 right of its middle is 150 / 200 = .75 of the way, or 7.5 out
    // of 10.
    hand.Tap(kMiddle + Vec2(50, 0));
    EXPECT_EQ(slider.Value(), 7.5);
    EXPECT_EQ(slider.fill->fillAmount, .75);
    hand.Drag(kMiddle, {0, 0});
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(ControlsTest, AFieldEditsWholeCharacters) {
    TextField& field = AddField();
    field.password = true;
    field.characterLimit = 4;
    hand.Type("unheard");
    hand.Tap(kMiddle);
    // The line break is dropped and the limit counts characters, not bytes: the four that stay
    // take seven bytes in UTF-8.
    hand.Type("Zo\në€ and more");
    EXPECT_EQ(field.Text(), "Zoë€");
    EXPECT_EQ(field.textLabel->Text(), "••••");
    EXPECT_FALSE(field.placeholder->IsEnabled());

    // Left steps before the €, Backspace removes the ë, Backspace at the start does nothing, and
    // Delete removes the Z. That leaves o€ with the caret in front.
    for (const KeyCode key : {KeyCode::Left, KeyCode::Backspace, KeyCode::Home, KeyCode::Backspace, KeyCode::Delete})
        hand.Strike(key);
    hand.Type("<");
    EXPECT_EQ(field.Text(), "<o€");
}

TEST_F(ControlsTest, AHandlerMayShapeTheTextAsItIsTyped) {
    TextField& field = AddField();
    field.allowedCharacters = "0123456789";
    field.onValueChanged.Add([&](const std::string& text) {
        // The dash takes the length to 5 or 8, so a further event from SetText would stop here.
        // SetText may add a character that typing may not, and the caret must end up behind it;
        // the typed slashes are refused.
        if (text.size() == 4 || text.size() == 7)
            field.SetText(text + "-");
    });
    hand.Tap(kMiddle);
    hand.Type("1985/12/01");
    EXPECT_EQ(field.Text(), "1985-12-01");
}

TEST_F(ControlsTest, TheCaretStaysInSightAndTheKeyboardMovesOn) {
    TextField& first = AddField();
    const TextField& second = AddField(-100);
    std::vector<std::string> ended;
    first.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    hand.Tap(kMiddle);
    hand.Type(std::string(60, 'w'));
    EXPECT_TRUE(first.GetObject().WorldBounds().Contains(ScreenCenter(*first.GetObject().FindDescendant("Caret"))));

    // Tab ends the first edit and moves to the second field. The tap then drops the focus, so the
    // c goes nowhere, and the first field has reported its end just once.
    hand.Strike(KeyCode::Tab);
    hand.Type("b");
    hand.Tap({5, 5});
    hand.Type("c");
    EXPECT_THAT(ended, ElementsAre(std::string(60, 'w')));
    EXPECT_EQ(second.Text(), "b");
}

TEST_F(ControlsTest, ADropdownOpensOnItsChoiceAndClosesOnAnyTap) {
    Dropdown& dropdown = AddDropdown(root, "Dropdown", "").Sized(300, 60);
    std::vector<std::string> options;
    for (int i = 0; i < 40; ++i)
        options.push_back("Item " + std::to_string(i));
    dropdown.SetOptions(options);
    // With 40 options, the list must open scrolled to number 30, or its neighbour 31 could be out
    // of reach of the tap.
    dropdown.SetValue(30);

    hand.Tap(kMiddle);
    hand.Tap(*Object::FindByName("Option31"));
    EXPECT_EQ(dropdown.caption->Text(), "Item 31");
    EXPECT_FALSE(Object::FindByName("DropdownList"));

    hand.Tap(kMiddle);
    hand.Tap({5, 5});
    EXPECT_EQ(dropdown.Value(), 31);
    EXPECT_FALSE(Object::FindByName("DropdownList"));

    hand.Tap(kMiddle);
    // Hiding the canvas must also take down the open list, without a tap to close it.
    root.SetActive(false);
    Step();
    EXPECT_FALSE(Object::FindByName("DropdownList"));
}

} // namespace
} // namespace Tumbo::Testing
