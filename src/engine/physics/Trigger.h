#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Tumbo {

/// An area that tells when it begins and ceases to touch another, by the tag of the other's object. Touches are
/// looked for at the start of each frame, in world space. Every enter is followed by one exit: also when the other is
/// deactivated or destroyed. While its own object is inactive a trigger hears nothing, and it catches up afterwards.
class Trigger : public Component {
public:
    Trigger() = default;
    explicit Trigger(std::vector<Vec2> outline) : outline(std::move(outline)) {}

    /// As things stand at this moment, whatever the events have told so far.
    bool IsTouching(std::string_view tag) const;

    /// A polygon in the object's own space; it may be concave. With fewer than three points, the object's rectangle.
    std::vector<Vec2> outline;
    Event<const std::string&> onEnter, onExit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Contact {
        Ref<Trigger> other;
        std::string tag;
    };

    static void UpdateAll();
    void Report(const std::vector<Contact>& current);

    std::vector<Contact> contacts;
};

} // namespace Tumbo
