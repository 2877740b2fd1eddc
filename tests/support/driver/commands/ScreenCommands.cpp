#include <fmt/ranges.h>

#include "engine/ui/HitTest.h"
#include "engine/ui/Toolkit.h"
#include "support/driver/Driver.h"
#include "support/driver/Elements.h"

namespace Tumbo::Testing {
namespace {

void ExpectVisible(Driver& driver, const Target& target, float limitSeconds = kPatienceSeconds) {
    driver.WaitUntilClear([&] { return target.Find().empty() ? target.NotFound() : ""; }, limitSeconds);
}

void ExpectHidden(Driver& driver, const Target& target) {
    driver.WaitUntilClear([&] {
        const std::vector<Object*> found = target.Find();
        return found.empty() ? "" : ShortPath(*found.front()) + " is visible";
    });
}

template <bool Whole>
void ExpectText(Driver& driver, const Arguments& arguments) {
    const Target target = Target::Path(arguments[0]);
    driver.WaitUntilClear([&]() -> std::string {
        const std::vector<Object*> found = target.Find();
        std::vector<std::string> seen;
        for (const Object* element : found)
            for (const std::string& text : TextsIn(*element)) {
                if (Whole ? text == arguments[1] : text.find(arguments[1]) != std::string::npos)
                    return {};
                seen.push_back(text);
            }
        return found.empty() ? target.NotFound() : fmt::format("{} reads {}", target.wanted, seen);
    });
}

void ExpectCount(Driver& driver, const Arguments& arguments) {
    driver.WaitUntilClear([&] {
        const int count = static_cast<int>(Target::Path(arguments[0]).Find().size());
        return count == arguments.Int(1) ? "" : fmt::format("there are {} of {}", count, arguments[0]);
    });
}

/// Waits for the first T on a path to be in a state.
template <class T>
void ExpectState(Driver& driver, const std::string& path, const std::function<bool(const T&)>& holds) {
    const Target target = Target::Path(path);
    driver.WaitUntilClear([&]() -> std::string {
        for (const Object* element : target.Find())
            if (const T* control = element->GetInChildren<T>())
                return holds(*control) ? "" : ShortPath(control->GetObject()) + " is not in that state";
        return target.NotFound() + " of that kind";
    });
}

template <bool Enabled>
void ExpectEnabled(Driver& driver, const Arguments& path) {
    ExpectState<Control>(driver, path[0], [](const Control& control) {
        return (control.IsEnabled() && control.IsInteractable()) == Enabled;
    });
}

template <bool On>
void ExpectTicked(Driver& driver, const Arguments& path) {
    ExpectState<Toggle>(driver, path[0], [](const Toggle& toggle) { return toggle.IsOn() == On; });
}

void ExpectPicture(Driver& driver, const Arguments& arguments) {
    ExpectState<Image>(driver, arguments[0], [&](const Image& image) { return image.sprite.Name() == arguments[1]; });
}

template <Gesture Kind>
void ExpectUnreachable(Driver& driver, const Arguments& path) {
    Object& element = Await(driver, Target::Path(path[0]));
    if (ReachFor(element, Kind).obstacle.empty())
        throw JourneyFailure(ShortPath(element) + (Kind == Gesture::Tap ? " can be tapped" : " can be dragged"));
}

const Commands kCommands{
    {"wait for PATH",
     [](Driver& driver, const Arguments& path) { ExpectVisible(driver, Target::Path(path[0]), kWaitLimitSeconds); }},
    {"wait text TEXT",
     [](Driver& driver, const Arguments& text) { ExpectVisible(driver, Target::Text(text[0]), kWaitLimitSeconds); }},
    {"expect visible PATH",
     [](Driver& driver, const Arguments& path) { ExpectVisible(driver, Target::Path(path[0])); }},
    {"expect hidden PATH", [](Driver& driver, const Arguments& path) { ExpectHidden(driver, Target::Path(path[0])); }},
    {"expect text TEXT", [](Driver& driver, const Arguments& text) { ExpectVisible(driver, Target::Text(text[0])); }},
    {"expect no text TEXT", [](Driver& driver, const Arguments& text) { ExpectHidden(driver, Target::Text(text[0])); }},
    {"expect text PATH TEXT", ExpectText<true>},
    {"expect text PATH contains TEXT", ExpectText<false>},
    {"expect count PATH NUMBER", ExpectCount},
    {"expect picture PATH NAME", ExpectPicture},
    {"expect enabled PATH", ExpectEnabled<true>},
    {"expect disabled PATH", ExpectEnabled<false>},
    {"expect ticked PATH", ExpectTicked<true>},
    {"expect unticked PATH", ExpectTicked<false>},
    {"expect tappable PATH",
     [](Driver& driver, const Arguments& path) { Aim(driver, Target::Path(path[0]), Gesture::Tap); }},
    {"expect untappable PATH", ExpectUnreachable<Gesture::Tap>},
    {"expect draggable PATH",
     [](Driver& driver, const Arguments& path) { Aim(driver, Target::Path(path[0]), Gesture::Drag); }},
    {"expect undraggable PATH", ExpectUnreachable<Gesture::Drag>},
    {"screenshot FILE", [](Driver& driver, const Arguments& file) { driver.Screenshot(file[0]); }},
    {"dump", [](Driver&, const Arguments&) { fmt::print("{}", DescribeScreen()); }},
};

const BusyCheck kScrolling([]() -> std::string {
    for (const ScrollView* view : Object::FindAll<ScrollView>())
        if (view->IsEnabled() && view->IsMoving())
            return ShortPath(view->GetObject()) + " is scrolling";
    return {};
});

} // namespace
} // namespace Tumbo::Testing
