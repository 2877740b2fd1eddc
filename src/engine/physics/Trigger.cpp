/*
 * Finds which live triggers touch and turns the differences between frames into enter and exit
 * events. Enabling a trigger puts it on a shared list, and the first one in a run also hooks
 * `UpdateAll` into the poll phase. `UpdateAll` builds all outlines, tests the pairs, then lets
 * each active trigger compare its new contacts with its previous ones. `IsTouching` bypasses those
 * contacts and measures afresh.
 */
#include "engine/physics/Trigger.h"

#include <glm/common.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Tumbo {
namespace {

PerRun<std::vector<Trigger*>> liveTriggers;
PerRun<bool> scheduled;

// The cross product: its sign tells on which side of the line the point lies. From (0,0) to (2,0),
// the point (1,1) gives 2 and (1,-1) gives -2.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// A trigger's outline in world space.
class Shape {
public:
    explicit Shape(const Trigger& trigger) : points(trigger.outline) {
        const Object& object = trigger.GetObject();
        // The corners go round the rectangle, so neighbours in the list form its edges. From here
        // on there are at least three points, which `front` and `back` rely on.
        if (const Rect rect = object.LocalRect(); points.size() < 3)
            points = {rect.Min(), rect.At(Anchor::kBottomRight), rect.Max(), rect.At(Anchor::kTopLeft)};
        const Affine toWorld = object.WorldTransform();
        Vec2 min = toWorld.Apply(points.front()), max = min;
        for (Vec2& point : points) {
            point = toWorld.Apply(point);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        bounds = Rect::FromCorners(min, max);
    }

    bool Touches(const Shape& other) const {
        // The boxes rule out distant pairs cheaply. If no edges cross, the shapes are either apart
        // or one lies wholly within the other, so testing a single point of each is enough.
        return bounds.Overlaps(other.bounds) &&
               (Contains(other.points.front()) || other.Contains(points.front()) || Crosses(other));
    }

private:
    bool Contains(Vec2 point) const {
        bool inside = false;
        for (Vec2 from = points.back(); const Vec2 to : points) {
            // Counts the edges crossed by a ray towards greater x; an odd count means inside. In
            // the square from (0,0) to (2,2), the point (1,1) meets the right edge alone. The
            // strict comparison of heights makes a corner shared by two edges count once when the
            // outline passes through it.
            if ((from.y > point.y) != (to.y > point.y) && (Side(from, to, point) > 0.f) == (to.y > from.y))
                inside = !inside;
            from = to;
        }
        return inside;
    }

    bool Crosses(const Shape& other) const {
        for (Vec2 a = points.back(); const Vec2 b : points) {
            for (Vec2 c = other.points.back(); const Vec2 d : other.points) {
                // Two edges cross when each has its ends on opposite sides of the other's line.
                // Edges on one common line do not count.
                if ((Side(a, b, c) > 0.f) != (Side(a, b, d) > 0.f) && (Side(c, d, a) > 0.f) != (Side(c, d, b) > 0.f))
                    return true;
                c = d;
            }
            a = b;
        }
        return false;
    }

    std::vector<Vec2> points;
    Rect bounds;
};

} // namespace

void Trigger::OnEnable() {
    if (!std::exchange(*scheduled, true))
        Application::On(Phase::Poll).Add(&Trigger::UpdateAll);
    liveTriggers->push_back(this);
}

void Trigger::OnDisable() {
    std::erase(*liveTriggers, this);
}

bool Trigger::IsTouching(std::string_view tag) const {
    const Shape own(*this);
    return std::ranges::any_of(*liveTriggers, [&](const Trigger* other) {
        return other != this && other->GetObject().tag == tag && own.Touches(Shape(*other));
    });
}

void Trigger::UpdateAll() {
    // A copy, because event handlers may enable or disable triggers and so alter the live list
    // during the loop.
    const std::vector<Trigger*> triggers = *liveTriggers;
    std::vector<Shape> shapes;
    for (const Trigger* trigger : triggers)
        shapes.emplace_back(*trigger);

    std::vector<std::vector<Contact>> found(triggers.size());
    for (std::size_t i = 0; i < triggers.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (shapes[i].Touches(shapes[j])) {
                found[i].push_back({triggers[j], triggers[j]->GetObject().tag});
                found[j].push_back({triggers[i], triggers[i]->GetObject().tag});
            }
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i]->IsActiveAndEnabled())
            CatchFaults(triggers[i]->GetObject().name, [&] { triggers[i]->Report(found[i]); });
}

void Trigger::Report(const std::vector<Contact>& current) {
    const auto lacks = [](const std::vector<Contact>& list, const Contact& contact) {
        // An emptied reference counts as absent, so a vanished trigger still causes an exit, with
        // the tag stored earlier. Contacts match by trigger, so a tag that changes meanwhile
        // causes no event.
        return !contact.other || std::ranges::find(list, contact.other, &Contact::other) == list.end();
    };
    // With A and B before and B and C now, A exits first, then C enters.
    const std::vector<Contact> before = std::exchange(contacts, current);
    for (const Contact& contact : before)
        if (lacks(current, contact))
            onExit(contact.tag);
    for (const Contact& contact : current)
        if (lacks(before, contact))
            onEnter(contact.tag);
}

} // namespace Tumbo
