/*
 * Finds elements in the running game's object trees, works out where a finger could press them,
 * and puts what is on screen into words. Both Target::Find and the screen description start from
 * VisibleIn, which flattens the trees; Find then filters that list by path or by text. ReachFor
 * tries points on an element against the hit test and gives either a point or the obstacle. Aim
 * repeats Find and ReachFor until the point settles. No result is kept between calls, so an answer
 * holds only for the frame in which it was asked.
 */
#include "support/driver/Elements.h"

#include <array>

#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "engine/graphics/TextRenderer.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Toolkit.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "support/driver/Driver.h"

namespace Tumbo::Testing {
namespace {

/// Buttons that bob or pulse never quite stop.
constexpr float kRestingUnitsPerFrame = 3.f;
/// What still covers an element after this long is no passing animation, and may be a bar above a map.
constexpr int kFramesBeforeScrollingClear = 60;
// Fractions of an element's own rectangle, tried in this order: the center first, then points
// around it for an element that is partly covered.
constexpr std::array<Vec2, 9> kAimPoints{
    {{.5f, .5f}, {.5f, .25f}, {.5f, .75f}, {.25f, .5f}, {.75f, .5f}, {.2f, .2f}, {.8f, .2f}, {.2f, .8f}, {.8f, .8f}}};

// Walks depth first and puts a parent before its children, the order that numbers in paths and
// "first match" count in. An object that is inactive, faded out or scaled to zero ends the walk
// there, so its children are left out whatever their own state.
void CollectVisible(const std::vector<Object*>& trees, std::vector<Object*>& found) {
    for (Object* object : trees)
        if (object->IsActiveInHierarchy() && !IsFadedOut(*object) && object->scale.x * object->scale.y != 0.f) {
            found.push_back(object);
            CollectVisible(object->Children(), found);
        }
}

std::vector<Object*> VisibleIn(const std::vector<Object*>& trees) {
    std::vector<Object*> found;
    CollectVisible(trees, found);
    return found;
}

// Line breaks become spaces, so that a text set over two lines matches one written on a single
// line of a script. A label loses its tags only if it treats them as markup; otherwise they are
// part of what the player reads.
std::string TextOf(const Object& object) {
    std::string text;
    for (const Label* label : LiveComponents<Label>(object))
        text += label->style.rich ? StripRichTags(label->Text()) : label->Text();
    for (const TextRenderer* renderer : LiveComponents<TextRenderer>(object))
        text += StripRichTags(renderer->text);
    return ReplaceAll(std::move(text), "\n", " ");
}

/// Keeps the objects that one part of a path names.
std::vector<Object*> Named(std::vector<Object*> objects, const std::string& part) {
    const std::size_t bracket = part.ends_with(']') ? part.rfind('[') : std::string::npos;
    std::erase_if(objects, [name = part.substr(0, bracket)](const Object* object) { return object->name != name; });
    if (bracket == std::string::npos)
        return objects;
    // In "Row[2]" the bracket is at index 3 and the size is 6, so this reads 1 character from
    // index 4. Anything that is not a number becomes 0, which matches nothing, as does a number
    // beyond the last match.
    const int number = ParseInt(part.substr(bracket + 1, part.size() - bracket - 2)).value_or(0);
    if (number < 1 || number > static_cast<int>(objects.size()))
        return {};
    return {objects[static_cast<std::size_t>(number) - 1]};
}

Object* Receiver(Object* object, Gesture gesture) {
    return gesture == Gesture::Tap ? NearestWith<PressHandler>(object) : NearestWith<DragHandler>(object);
}

/// The element itself if it listens, else the first thing in it that does, else the element for what it is part of.
Object& AimedPart(Object& element, Gesture gesture) {
    for (Object* part : VisibleIn({&element}))
        if (Receiver(part, gesture) == part)
            return *part;
    return element;
}

void ScrollIntoView(const Object& element, bool evenIfInView) {
    // Goes on through all ancestors, since one scroll view may sit inside another. A view is moved
    // only if the element lies in its content, and, unless forced, only if the element's center is
    // outside the view's bounds.
    for (const Object* above = element.Parent(); above; above = above->Parent())
        for (ScrollView* view : LiveComponents<ScrollView>(*above))
            if (view->content && element.IsWithin(*view->content) &&
                (evenIfInView || !above->WorldBounds().Contains(element.WorldBounds().Center())))
                view->CenterOn(element);
}

std::string DescribeElement(Object& object) {
    std::string line;
    if (const std::string text = TextOf(object); !text.empty())
        line += fmt::format("  \"{}\"", text);
    for (const auto& [gesture, name] : {std::pair(Gesture::Tap, "tap"), std::pair(Gesture::Drag, "drag")})
        if (Receiver(&object, gesture) == &object) {
            const Reach reach = ReachFor(object, gesture);
            line += reach.obstacle.empty() ? fmt::format("  [{} at {:.0f} {:.0f}]", name, reach.point.x, reach.point.y)
                                           : fmt::format("  [no {}: {}]", name, reach.obstacle);
        }
    return line.empty() ? line : fmt::format("  {}{}\n", ShortPath(object), line);
}

} // namespace

std::vector<Object*> Target::Find() const {
    std::vector<Object*> candidates = VisibleIn(Object::Roots());
    if (byText) {
        std::erase_if(candidates, [this](const Object* object) { return TextOf(*object) != wanted; });
        return candidates;
    }
    std::vector<Object*> found;
    // Each part is looked up among what lies inside the matches of the part before. For
    // "Shop/Row[2]", the first round leaves only objects below a Shop, at any depth, and the
    // second takes the second Row of those. A part without a match empties the candidates, so the
    // parts after it find nothing either.
    for (const std::string& part : Split(wanted, '/')) {
        found = Named(candidates, part);
        std::erase_if(candidates, [&found](const Object* object) {
            return std::ranges::none_of(found, [&](const Object* o) { return object != o && object->IsWithin(*o); });
        });
    }
    return found;
}

std::string Target::NotFound() const {
    return byText ? fmt::format("no visible label reads \"{}\"", wanted) : fmt::format("no visible {}", wanted);
}

std::vector<std::string> TextsIn(const Object& object) {
    std::vector<std::string> texts;
    for (const Object* part : VisibleIn(object.Children()))
        texts.push_back(TextOf(*part));
    // The object's own text is added apart because VisibleIn takes mutable pointers and this
    // object is const. It is therefore read even if the object itself is hidden.
    texts.insert(texts.begin(), TextOf(object));
    std::erase(texts, "");
    return texts;
}

Reach ReachFor(Object& element, Gesture gesture) {
    Object& part = AimedPart(element, gesture);
    const Object* receiver = Receiver(&part, gesture);
    const Vec2 center = ScreenCenter(part);
    if (!receiver)
        return {center, gesture == Gesture::Tap ? "does not listen for taps" : "does not listen for drags"};
    if (const auto* control = receiver->Get<Control>(); control && !control->IsInteractable())
        return {center, "is not interactable"};
    // A point counts if the press ends up at the same receiver, not at the same object: an icon
    // lying on a button still passes the press on to it.
    for (const Vec2 fraction : kAimPoints)
        if (const Vec2 point = LocalToScreen(part, part.LocalRect().At(fraction));
            Receiver(HitTest(point), gesture) == receiver)
            return {point, {}};
    if (const Object* cover = HitTest(center))
        return {center, fmt::format("is covered or cut off: a press there meets {}", ShortPath(*cover))};
    return {center, fmt::format("is off the screen, masked or without a size, at {:.0f} {:.0f}", center.x, center.y)};
}

std::vector<std::pair<Object*, Vec2>> Reachable(Gesture gesture) {
    std::vector<std::pair<Object*, Vec2>> found;
    for (Object* object : VisibleIn(Object::Roots()))
        if (Receiver(object, gesture) == object)
            if (const Reach reach = ReachFor(*object, gesture); reach.obstacle.empty())
                found.emplace_back(object, reach.point);
    return found;
}

Vec2 Aim(Driver& driver, const Target& target, Gesture gesture) {
    // Starts off the screen, so that the first reachable point is far from it and counts as
    // moving. The target thus has to be found in nearly the same place by two checks before the
    // wait can end.
    Vec2 aim = -kScreenSize;
    int frames = 0;
    driver.WaitUntilClear([&]() -> std::string {
        const std::vector<Object*> found = target.Find();
        std::string obstacles;
        for (Object* element : found) {
            const Reach reach = ReachFor(*element, gesture);
            // The exchange stores the new point and compares it with the one from the check
            // before. Earlier matches that cannot be reached have been passed over by now, so the
            // first reachable one is aimed at.
            if (reach.obstacle.empty())
                return glm::distance(std::exchange(aim, reach.point), reach.point) <= kRestingUnitsPerFrame
                           ? ""
                           : ShortPath(*element) + " keeps moving";
            obstacles += fmt::format("{}{} {}", obstacles.empty() ? "" : "; ", ShortPath(*element), reach.obstacle);
        }
        if (found.empty())
            return target.NotFound();
        // Only checks without a reachable match are counted. For the first 60 of them the element
        // is scrolled only if its center is out of view; after that it is centered regardless, to
        // bring it out from under a cover.
        ScrollIntoView(*found.front(), ++frames > kFramesBeforeScrollingClear);
        return obstacles;
    });
    return aim;
}

Object& Await(Driver& driver, const Target& target) {
    driver.WaitUntilClear([&] { return target.Find().empty() ? target.NotFound() : ""; });
    // Relies on the wait to return only once Find has a match; front() of an empty list would be
    // undefined.
    return *target.Find().front();
}

std::string ShortPath(const Object& object) {
    if (!object.Parent() || object.Get<UI_PanelBase>())
        return object.name;
    int namesakes = 0, number = 0;
    // Numbers the object among active siblings of the same name: with three Rows of which the
    // first is switched off, the last becomes "Row[2]". A name without a double gets no number.
    for (const Object* sibling : object.Parent()->Children()) {
        if (sibling->name == object.name && sibling->IsActiveSelf())
            ++namesakes;
        if (sibling == &object)
            number = namesakes;
    }
    return ShortPath(*object.Parent()) + "/" + object.name + (namesakes > 1 ? fmt::format("[{}]", number) : "");
}

std::string DescribeScreen() {
    std::string text = fmt::format("scene {}\n", Scenes::ActiveName());
    for (Object* object : VisibleIn(Object::Roots())) {
        if (object->Get<UI_PanelBase>())
            text += fmt::format("panel {}\n", object->name);
        text += DescribeElement(*object);
    }
    return text;
}

} // namespace Tumbo::Testing
