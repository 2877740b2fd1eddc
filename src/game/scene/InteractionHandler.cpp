/*
 * Polls the pointer in each frame and raises start, hold and end events with the position in the
 * board's world. A listener registers its three callbacks under one owner, and they are removed
 * together by that owner.
 */
#include "game/scene/InteractionHandler.h"

#include "board_view/TileAnimator.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Tumbo {

void InteractionHandler::AddEvents(const Trackable& owner, OnInteraction start, OnInteraction hold, OnInteraction end) {
    onInteractionStart->Add(&owner, std::move(start));
    onInteractionHold->Add(&owner, std::move(hold));
    onInteractionEnd->Add(&owner, std::move(end));
}

void InteractionHandler::RemoveEvents(const Trackable& owner) {
    onInteractionStart->RemoveAll(&owner);
    onInteractionHold->RemoveAll(&owner);
    onInteractionEnd->RemoveAll(&owner);
}

Vec2 InteractionHandler::GetWorldPos(Vec2 screenPos) {
    // This needs a living TileAnimator with a camera, for it is that camera's view that is undone.
    return TileAnimator::Instance()->cam->ScreenToWorld(screenPos);
}

void InteractionHandler::Update() {
    // The question costs a hit test, which a frame in which the pointer does nothing need not pay for.
    if (!Input::PointerWentDown() && !Input::PointerIsDown() && !Input::PointerWentUp())
        return;
    if (EventSystem::IsPointerOverInterface())
        return;
    const auto raise = [](bool happened, const Event<Vec2>& event) {
        // The position is converted only when someone listens, so without listeners the camera is
        // not needed.
        if (happened && event.HasHandlers())
            event(GetWorldPos(Input::PointerPosition()));
    };
    // In the frame of a press both of the first two conditions can be true; this order lets a
    // listener see the start before the first hold.
    raise(Input::PointerWentDown(), *onInteractionStart);
    raise(Input::PointerIsDown(), *onInteractionHold);
    raise(Input::PointerWentUp(), *onInteractionEnd);
}

} // namespace Tumbo
