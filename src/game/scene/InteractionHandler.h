#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

namespace Tumbo {

/// Turns touches that are not on the interface into points of the board's world. It knows nothing of tiles or swipes.
/// The game scene owns it; its events are static, so that it and the board need not know each other.
class InteractionHandler : public Component {
public:
    using OnInteraction = Event<Vec2>::Callback;

    static void AddEvents(const Trackable& owner, OnInteraction start, OnInteraction hold, OnInteraction end);
    static void RemoveEvents(const Trackable& owner);
    static Vec2 GetWorldPos(Vec2 screenPos);

    static inline PerRun<Event<Vec2>> onInteractionStart;
    /// In every frame of a touch but its last, and so also straight after the start.
    static inline PerRun<Event<Vec2>> onInteractionHold;
    static inline PerRun<Event<Vec2>> onInteractionEnd;

private:
    void Update() override;
};

} // namespace Tumbo
