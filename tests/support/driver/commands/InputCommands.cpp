/*
 * Turns journey lines about taps, drags, keys and typing into gestures of the driver's hand. A row
 * of kCommands pairs a line's pattern with its handler, which reads the values of that line by
 * position from Arguments. Most handlers that name an element first turn it into a screen point
 * through Aim, while bare coordinates go straight to the hand. A name or number that fits nothing
 * ends the step with a JourneyFailure.
 */
#include "engine/core/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toolkit.h"
#include "support/driver/Driver.h"
#include "support/driver/Elements.h"

namespace Tumbo::Testing {
namespace {

// Reads two neighbouring arguments as x and y. After a PATH the pair starts at 1, as in "drag PATH
// X Y"; without one it starts at 0.
Vec2 PointAt(const Arguments& arguments, std::size_t first) {
    return {arguments.Float(first), arguments.Float(first + 1)};
}

KeyCode KeyNamed(const std::string& name) {
    using enum KeyCode;
    constexpr auto kKeys = NamedMembers<Space, Return, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End,
                                        LeftControl, LeftShift, LeftAlt>();
    const std::string wanted = ToLower(name);
    // Letters are worked out and not listed: "c" gives A + 2, which needs A to Z to stay
    // consecutive in KeyCode.
    if (wanted.size() == 1 && wanted[0] >= 'a' && wanted[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(A) + wanted[0] - 'a');
    // Both sides are lowered, so "leftshift" and "LeftShift" find the same key. A key missing from
    // the list above cannot be named in a journey.
    for (const auto& [key, keyName] : kKeys)
        if (ToLower(std::string(keyName)) == wanted)
            return key;
    throw JourneyFailure("there is no key " + name);
}

void Tap(Driver& driver, const Target& target) {
    driver.hand.Tap(Aim(driver, target, Gesture::Tap));
}

void TapLink(Driver& driver, const Arguments& arguments) {
    driver.WaitUntilIdle();
    auto* label = Await(driver, Target::Path(arguments[0])).GetInChildren<Label>();
    // A negative number wraps to a huge one in this cast, so the upper bound below refuses it; 0
    // is refused by the lower bound.
    const auto number = static_cast<std::size_t>(arguments.Int(1));
    if (!label || number < 1 || number > label->Layout().links.size())
        throw JourneyFailure(fmt::format("{} has no link {}", arguments[0], arguments[1]));
    const TextLayout& layout = label->Layout();
    // Journeys count links from 1, the layout from 0.
    std::size_t index = layout.links[number - 1].begin;
    // A character without width offers nothing to tap, so the first one with width is taken. If
    // there is none up to the end of the text, at() throws.
    while (layout.characters.at(index).width == 0.f)
        ++index;
    const CharacterBox& box = layout.characters[index];
    // Half a width along and half a height towards lower y from the cursor: a box of 10 by 20 is
    // tapped at cursor + (5, -10).
    const Vec2 middle = label->TextOrigin() + box.cursor + Vec2(box.width, -box.height) / 2.f;
    driver.hand.Tap(LocalToScreen(label->GetObject(), middle));
}

// The gesture is a template argument so that each use is a plain function that fits the table. The
// distance is added to the start: from (100, 200), "by 0 -50" ends at (100, 150).
template <void (Gestures::*Move)(Vec2, Vec2) const>
void MoveBy(Driver& driver, const Arguments& arguments) {
    const Vec2 from = Aim(driver, Target::Path(arguments[0]), Gesture::Drag);
    (driver.hand.*Move)(from, from + PointAt(arguments, 1));
}

// Only the start is aimed at as a drag; the other element has merely to be found, and its centre
// is used.
void DragOnto(Driver& driver, const Arguments& arguments) {
    const Vec2 from = Aim(driver, Target::Path(arguments[0]), Gesture::Drag);
    driver.hand.Drag(from, ScreenCenter(Await(driver, Target::Path(arguments[1]))));
}

void Type(Driver& driver, const Arguments& arguments) {
    driver.hand.Type(arguments[0]);
}

void Fill(Driver& driver, const Arguments& arguments) {
    Tap(driver, Target::Path(arguments[0]));
    // Read after the tap, which is what should have moved the focus. It is null both when nothing
    // has focus and when the focused object has no TextField.
    const auto* field = EventSystem::Focused() ? EventSystem::Focused()->Get<TextField>() : nullptr;
    if (!field)
        throw JourneyFailure(arguments[0] + " is not a text field");
    // Backspace deletes what stands before the caret, so the caret has to be at the end first.
    driver.hand.Strike(KeyCode::End);
    // The size is taken once, before the text starts to shrink: "abc" gets three strikes.
    for (std::size_t left = field->Text().size(); left > 0; --left)
        driver.hand.Strike(KeyCode::Backspace);
    driver.hand.Type(arguments[1]);
}

// Only the words in capitals count as arguments, from 0: in "drag PATH by DX DY", DX is 1.
// Brackets mark an optional one, so "move X Y" without FRAMES takes 1 frame.
const Commands kCommands{
    {"tap PATH", [](Driver& driver, const Arguments& path) { Tap(driver, Target::Path(path[0])); }},
    // For a window that may open at any moment, as the warning of a full disk does.
    {"tap PATH whenever it shows",
     [](Driver& driver, const Arguments& path) {
         // The step itself taps nothing and returns at once; the hook does the work on later
         // frames. It holds its own copy of the target, as it outlives this call, and it stays in
         // place after a tap, so it can tap again. An obstructed element is passed over until a
         // later frame.
         driver.afterEveryFrame.push_back([&driver, target = Target::Path(path[0])] {
             for (Object* element : target.Find())
                 if (const Reach reach = ReachFor(*element, Gesture::Tap); reach.obstacle.empty())
                     return driver.hand.Tap(reach.point);
         });
     }},
    {"tap text TEXT", [](Driver& driver, const Arguments& text) { Tap(driver, Target::Text(text[0])); }},
    {"tap link PATH NUMBER", TapLink},
    {"tap at X Y", [](Driver& driver, const Arguments& point) { driver.hand.Tap(PointAt(point, 0)); }},
    {"drag PATH X Y",
     [](Driver& driver, const Arguments& arguments) {
         // X and Y are the end point on the screen here, not a distance as in the "by" form.
         driver.hand.Drag(Aim(driver, Target::Path(arguments[0]), Gesture::Drag), PointAt(arguments, 1));
     }},
    {"drag PATH by DX DY", MoveBy<&Gestures::Drag>},
    {"drag PATH onto PATH", DragOnto},
    {"flick PATH by DX DY", MoveBy<&Gestures::Flick>},
    {"press X Y", [](Driver& driver, const Arguments& point) { driver.hand.Press(PointAt(point, 0)); }},
    {"move X Y [FRAMES]",
     [](Driver& driver, const Arguments& to) { driver.hand.MoveTo(PointAt(to, 0), to.Count() > 2 ? to.Int(2) : 1); }},
    {"release", [](Driver& driver, const Arguments&) { driver.hand.Release(); }},
    {"wheel PATH NOTCHES",
     [](Driver& driver, const Arguments& arguments) {
         driver.hand.TurnWheel(Aim(driver, Target::Path(arguments[0]), Gesture::Drag), arguments.Float(1));
     }},
    {"type TEXT", Type},
    {"fill PATH TEXT", Fill},
    {"key KEY", [](Driver& driver, const Arguments& key) { driver.hand.Strike(KeyNamed(key[0])); }},
    {"key down KEY", [](Driver& driver, const Arguments& key) { driver.hand.Send(KeyPressed{KeyNamed(key[0])}); }},
    {"key up KEY", [](Driver& driver, const Arguments& key) { driver.hand.Send(KeyReleased{KeyNamed(key[0])}); }},
};

} // namespace
} // namespace Tumbo::Testing
