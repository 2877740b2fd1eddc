/*
 * Checks what is on the screen and takes pictures of it. A Target is found afresh at each try of a
 * wait, so elements may come, go or change while a command waits, and the last obstacle can tell
 * what was seen instead. The "wait" commands differ from their "expect" counterparts in the time
 * limit alone. Screenshot and ScreenshotsIn share a folder through the driver's notes.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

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
                // One fitting text in any element found is enough. Whole asks for the exact text;
                // otherwise a part of it will do. The texts that do not fit are gathered for the
                // message.
                if (Whole ? text == arguments[1] : text.find(arguments[1]) != std::string::npos)
                    return {};
                seen.push_back(text);
            }
        return found.empty() ? target.NotFound() : fmt::format("{} reads {}", target.wanted, seen);
    });
}

void ExpectCount(Driver& driver, const Arguments& arguments) {
    driver.WaitUntilClear([&] {
        // A count of 0 is a valid wish and passes when nothing is found.
        const int count = static_cast<int>(Target::Path(arguments[0]).Find().size());
        return count == arguments.Int(1) ? "" : fmt::format("there are {} of {}", count, arguments[0]);
    });
}

/// Waits for the first T on a path to be in a state.
template <class T>
void ExpectState(Driver& driver, const std::string& path, const std::function<bool(const T&)>& holds) {
    const Target target = Target::Path(path);
    driver.WaitUntilClear([&]() -> std::string {
        // Elements without a T are passed over, but the first T decides: if it is in the wrong
        // state, later ones are not tried at this turn.
        for (const Object* element : target.Find())
            if (const T* control = element->GetInChildren<T>())
                return holds(*control) ? "" : ShortPath(control->GetObject()) + " is not in that state";
        return target.NotFound() + " of that kind";
    });
}

template <bool Enabled>
void ExpectEnabled(Driver& driver, const Arguments& path) {
    ExpectState<Control>(driver, path[0], [](const Control& control) {
        // Enabled needs both conditions. Disabled is met when either fails, so a control that is
        // enabled but not interactable counts as disabled.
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

/// Counter-clockwise from the object's own drawing, whole turns aside.
void ExpectTurned(Driver& driver, const Arguments& arguments) {
    const Target target = Target::Path(arguments[0]);
    const float wanted = arguments.Float(1);
    driver.WaitUntilClear([&]() -> std::string {
        const std::vector<Object*> found = target.Find();
        if (found.empty())
            return target.NotFound();
        const float turned = found.front()->rotation;
        // The remainder is the shortest way round, between -180 and 180. Turned 359.8 with 0
        // wanted gives -0.2 and passes; 270 and -90 are the same turn.
        return std::fabs(std::remainder(turned - wanted, 360.F)) < .5F
                   ? ""
                   : fmt::format("{} is turned {:.1f} degrees", ShortPath(*found.front()), turned);
    });
}

constexpr std::string_view kShotFolderNote = "screenshot folder";

/// A journey that runs in two languages takes the same pictures twice, so each run names its own folder for them.
void Screenshot(Driver& driver, const Arguments& file) {
    // Looked up with find, since indexing the notes would add an empty folder name.
    const auto folder = driver.state.notes.find(std::string(kShotFolderNote));
    if (folder == driver.state.notes.end())
        return driver.Screenshot(file[0]);
    // ScreenshotsIn notes the folder without making it, so it is made here when a picture is due.
    std::filesystem::create_directories(folder->second);
    driver.Screenshot(std::filesystem::path(folder->second) / file[0]);
}

/// The folder is emptied of earlier pictures, so that what it holds after a run is what this run took, and can be held
/// against the pictures that are kept.
void ScreenshotsIn(Driver& driver, const Arguments& folder) {
    driver.state.notes[std::string(kShotFolderNote)] = folder[0];
    std::error_code ignored;
    // With the error code, a folder that does not exist yet gives an empty loop instead of an
    // exception. Subfolders are not entered, and files with another extension stay.
    for (const auto& file : std::filesystem::directory_iterator(folder[0], ignored))
        if (file.path().extension() == ".png")
            std::filesystem::remove(file.path(), ignored);
}

template <Gesture Kind>
void ExpectUnreachable(Driver& driver, const Arguments& path) {
    // The element has to be found first, so that a missing one does not pass as unreachable. Its
    // reach is then judged once, with no further waiting: an empty obstacle means that the gesture
    // would get through.
    Object& element = Await(driver, Target::Path(path[0]));
    if (ReachFor(element, Kind).obstacle.empty())
        throw JourneyFailure(ShortPath(element) + (Kind == Gesture::Tap ? " can be tapped" : " can be dragged"));
}

/// Of two things under one parent, the later branch is drawn over the earlier, unless sorting layers or depth say
/// otherwise.
void ExpectInFront(Driver& driver, const Arguments& arguments) {
    const Target front = Target::Path(arguments[0]), back = Target::Path(arguments[1]);
    driver.WaitUntilClear([&]() -> std::string {
        const std::vector<Object*> fronts = front.Find(), backs = back.Find();
        if (fronts.empty())
            return front.NotFound();
        if (backs.empty())
            return back.NotFound();
        // The front element and its ancestors, from itself up to the root.
        std::vector<const Object*> line;
        for (const Object* above = fronts.front(); above; above = above->Parent())
            line.push_back(above);
        // Climbs from the back element to the nearest parent that is also in the line. For
        // Root/A/X in front of Root/B/Y the line is X, A, Root; Y's parent B is not in it, B's
        // parent Root is, so A and B are compared by their place under Root.
        for (const Object* branch = backs.front(); branch->Parent(); branch = branch->Parent()) {
            const auto shared = std::ranges::find(line, branch->Parent());
            if (shared == line.end())
                continue;
            // At the start of the line the shared parent is the front element itself, which holds
            // the back one. This must be tested before stepping back, as nothing precedes the
            // start. If both sides come up by the same branch, the back element holds the front
            // one or is the same object.
            if (shared == line.begin() || *(shared - 1) == branch)
                return "one holds the other";
            return (*(shared - 1))->SiblingIndex() > branch->SiblingIndex()
                       ? ""
                       : ShortPath(*fronts.front()) + " is behind " + ShortPath(*backs.front());
        }
        // Reached when no parent of the back element is in the line, as with elements under
        // separate roots.
        return "they share no parent";
    });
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
    {"expect turned PATH DEGREES", ExpectTurned},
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
    {"expect PATH in front of PATH", ExpectInFront},
    {"screenshot FILE", Screenshot},
    {"screenshots in FOLDER", ScreenshotsIn},
    {"dump", [](Driver&, const Arguments&) { fmt::print("{}", DescribeScreen()); }},
    {"resize window WIDTH HEIGHT",
     [](Driver& driver, const Arguments& size) { driver.ResizeWindow(size.Int(0), size.Int(1)); }},
};

// A view that is disabled is not counted, even if it still reports movement.
const BusyCheck kScrolling([]() -> std::string {
    for (const ScrollView* view : Object::FindAll<ScrollView>())
        if (view->IsEnabled() && view->IsMoving())
            return ShortPath(view->GetObject()) + " is scrolling";
    return {};
});

} // namespace
} // namespace Tumbo::Testing
