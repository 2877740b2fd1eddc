/*
 * Builds the themed switch, tick box, text field, dropdown and row of tabs. The switch and the
 * tick box share one toggle class, and the field and the dropdown one text style. For tabs, each
 * button calls `Tabs::Select` with its index, which stores the choice, restyles all buttons and
 * then raises the event.
 */
#include "theme/Inputs.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framekeep/audio/AudioDataType.h"
#include "framekeep/audio/SoundManager.h"
#include "theme/Containers.h"

namespace Tumbo::Theme {
namespace {

constexpr float kFieldHeight = 80, kTabHeight = 72;
// The knob rests 27 to either side of the middle, so a full slide of 54 at 480 per second takes
// about 0.11 seconds.
constexpr float kKnobTravel = 27, kKnobSpeed = 480;
constexpr Font kFieldFont = kBody.Aligned(TextAlign::Left), kTabFont = kBody.Sized(28);

/// A toggle that sounds when tapped, and slides its knob if it has one.
class ThemedToggle : public Toggle {
public:
    using Toggle::Toggle;

    // A toggle that is not interactable stays silent, but the click still reaches the base class,
    // which decides what becomes of it.
    void OnPointerClick(const PointerEvent& event) override {
        if (IsInteractable())
            SoundManager::PlaySingleFire(AudioDataType::Menu::Menu_Toggle);
        Toggle::OnPointerClick(event);
    }

    // Set by `AddSwitch` only. A tick box leaves it empty, and `LateUpdate` then has nothing to
    // move.
    Ref<Object> knob;

protected:
    // The knob follows the state in each frame rather than the tap, so a change made by code
    // slides it too.
    void LateUpdate() override {
        if (knob)
            knob->position.x =
                MoveTowards(knob->position.x, IsOn() ? kKnobTravel : -kKnobTravel, kKnobSpeed * Time::RealDelta());
    }
};

// `Font::Style` turns on shrinking to fit; here it is turned off, so that the letters keep their
// size as the text grows.
TextStyle FieldStyle() {
    TextStyle style = kFieldFont.Style();
    style.bestFit = false;
    return style;
}

// The colour is set apart from the style because `Font::Style` does not carry it. Both fonts have
// the size of `kTabFont`, so choosing a tab changes its look but not the size of its text.
void ShowTab(UI_Button& tab, bool chosen) {
    tab.SetBG(Sprite::Load(chosen ? "ui/tab_selected" : "ui/tab"));
    const Font font = chosen ? kCaption.Sized(kTabFont.size) : kTabFont.Colored(kCocoa);
    tab.textObject->style = font.Style();
    tab.textObject->color = font.color;
}

} // namespace

Widget<Toggle> AddSwitch(Object& parent, std::string name, bool on) {
    Object& track = AddImage(parent, std::move(name), "ui/switch_off");
    auto& toggle = track.Add<ThemedToggle>(on);
    // The picture for "on" and the knob both get their starting state by hand, since they are
    // attached after the toggle was built. The knob starts at its resting place, so a new switch
    // does not slide.
    toggle.checkmark = AddImage(track, "On", "ui/switch_on").GetObject().SetActive(on);
    toggle.knob = AddImage(track, "Knob", "ui/knob").At(on ? kKnobTravel : -kKnobTravel, -2);
    return toggle;
}

Widget<Toggle> AddCheckBox(Object& parent, std::string name, const Caption& caption) {
    Object& row = AddSpace(parent, std::move(name), 72);
    // Makes the gaps between box and caption respond as well; the toggle sits on the row, not on
    // the box.
    row.Add<HitArea>();
    const auto box = AddImage(row, "Box", "ui/check_box").Docked(Anchor::kLeft);
    AddText(row, "Text", caption, kFieldFont.Sized(25)).Stretched(76, 0, 0, 0);
    auto& toggle = row.Add<ThemedToggle>();
    toggle.targetGraphic = box;
    toggle.checkmark = AddImage(box, "Tick", "ui/check_mark").At(4, 4).Hidden();
    return toggle;
}

Widget<TextField> AddField(Object& parent, std::string name, const Caption& placeholder) {
    const auto field =
        AddTextField(parent, std::move(name), "ui/field", FieldStyle(), kInk).Sized(kContentWidth, kFieldHeight);
    // The placeholder goes through a localizer like other captions, so an identifier is looked up
    // and a `Plain` text shows as written.
    field->placeholder->GetObject().Add<TextLocalizer>(placeholder.text, placeholder.type);
    return field;
}

Widget<Dropdown> AddChoice(Object& parent, std::string name) {
    const auto choice =
        AddDropdown(parent, std::move(name), "ui/field", FieldStyle(), kInk).Sized(kContentWidth, kFieldHeight);
    AddIcon(choice, "Arrow", "icons/chevron_down", 36).Docked(Anchor::kRight).At(-14, -2);
    return choice;
}

void Tabs::Select(int index) {
    if (index == selected || index < 0 || index >= std::ssize(buttons))
        return;
    // Stored before the event is raised, so that a handler which asks `Selected()` gets the new
    // index.
    selected = index;
    for (int i = 0; const Ref<UI_Button>& tab : buttons)
        ShowTab(*tab, i++ == index);
    onSelected(index);
}

// Without captions no button is made and `Select(0)` is ignored, so `Selected()` stays at -1.
Widget<Tabs> AddTabs(Object& parent, std::string name, const std::vector<Caption>& captions) {
    auto& tabs = AddSpace(parent, std::move(name), kTabHeight).Add<Tabs>();
    const float share = 1.F / float(captions.size());
    for (int i = 0; i < std::ssize(captions); ++i) {
        // With four tabs each share is 0.25, so tab 1 spans 0.25 to 0.5 of the width, less 4 for
        // the gap. The index is captured by value, as the loop variable is gone when the tap
        // comes.
        const auto tab =
            AddPictureButton(tabs.GetObject(), Format("Tab{0}", i), "ui/tab", [&tabs, i] { tabs.Select(i); })
                .Anchored({share * float(i), 0}, {share * float(i + 1), 1})
                .Sized(-4, 0);
        AddCaption(tab, captions[std::size_t(i)], kTabFont).Stretched(12, 8, 12, 12);
        tabs.buttons.push_back(tab);
    }
    // Has to follow the loop, as it needs the buttons. The event is raised before the caller holds
    // the tabs, so a handler added afterwards does not hear of this first choice.
    tabs.Select(0);
    return tabs;
}

} // namespace Tumbo::Theme
