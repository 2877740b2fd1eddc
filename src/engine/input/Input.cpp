/*
 * Raw events wait in a queue, and BeginFrame moves some of them into the state that the other
 * methods read. It first clears what belongs to one frame, then applies events in order until one
 * starts or ends a press. Events left over wait for a later call. The held keys, the pointer's
 * position and whether it is down carry over between frames.
 */
#include "engine/input/Input.h"

#include <deque>
#include <set>

#include "engine/core/PerRun.h"

namespace Tumbo {
namespace {

struct InputState {
    void Apply(const PointerMoved& event) { position = event.position; }
    void Apply(const PointerPressed& event) {
        // A finger lands anywhere: the way there is no movement.
        position = previousPosition = event.position;
        // A second press while the pointer is already down gives no new wentDown, so it does not
        // end the frame's share either.
        wentDown = !std::exchange(isDown, true);
    }
    void Apply(const PointerReleased& event) {
        position = event.position;
        wentUp = std::exchange(isDown, false);
    }
    void Apply(const WheelTurned& event) { wheel += event.notches; }
    void Apply(const KeyPressed& event) {
        // An auto-repeat finds the key already held, so only the first press counts as new. A key
        // pressed and released within one frame still shows in newKeys, though no longer in
        // heldKeys.
        if (heldKeys.insert(event.key).second)
            newKeys.insert(event.key);
    }
    void Apply(const KeyReleased& event) { heldKeys.erase(event.key); }
    void Apply(const TextTyped&) {}

    std::deque<InputEvent> queue;
    std::vector<InputEvent> frameEvents;
    // Off the screen until the pointer has shown where it is.
    Vec2 position{-1.f, -1.f}, previousPosition{-1.f, -1.f};
    Vec2 wheel{0.f, 0.f};
    bool isDown = false, wentDown = false, wentUp = false;
    std::set<KeyCode> heldKeys, newKeys;
};

PerRun<InputState> input;

} // namespace

void Input::Queue(InputEvent event) {
    input->queue.push_back(std::move(event));
}

bool Input::HasQueuedEvents() {
    return !input->queue.empty();
}

void Input::BeginFrame() {
    InputState& state = *input;
    state.frameEvents.clear();
    state.newKeys.clear();
    state.previousPosition = state.position;
    state.wheel = {0.f, 0.f};
    state.wentDown = state.wentUp = false;
    // A press or a release ends the frame's share of the queue, so it is seen at the place where it happened.
    while (!state.queue.empty() && !state.wentDown && !state.wentUp) {
        // Applied before it is moved into frameEvents, while its contents are still intact.
        std::visit([&state](const auto& event) { state.Apply(event); }, state.queue.front());
        state.frameEvents.push_back(std::move(state.queue.front()));
        state.queue.pop_front();
    }
}

Vec2 Input::PointerPosition() {
    return input->position;
}

Vec2 Input::PointerDelta() {
    return input->position - input->previousPosition;
}

bool Input::PointerWentDown() {
    return input->wentDown;
}

bool Input::PointerIsDown() {
    return input->isDown;
}

bool Input::PointerWentUp() {
    return input->wentUp;
}

Vec2 Input::Wheel() {
    return input->wheel;
}

bool Input::KeyWentDown(KeyCode key) {
    return input->newKeys.contains(key);
}

bool Input::KeyIsDown(KeyCode key) {
    return input->heldKeys.contains(key);
}

const std::vector<InputEvent>& Input::FrameEvents() {
    return input->frameEvents;
}

} // namespace Tumbo
