#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace Tumbo {

class Pose;

// A state machine of clips that moves its object and those below it. A template builds it:
//
//     animator.AddState("Idle", breathe);                      // the first state is the default
//     animator.AddTriggered("Hint", wiggle).Then("Idle");      // SetTrigger("Hint") plays it from any state
//     animator.AddState("Talk", talk);
//     animator.AddTransition("Idle", "Talk").If("Talk", true).Blend(0.15F);
//
// A state without a way on holds its last pose. What the current state does not animate is at rest. Deactivating the
// object forgets the state and the parameters; disabling the component only pauses it.
class Animator : public Component {
public:
    // As the source of a transition: every state.
    static constexpr std::string_view kAnyState = "*";

    class Transition {
    public:
        Transition& OnTrigger(std::string trigger);
        // A bool or an integer parameter has this value; one never set is false, or 0.
        Transition& If(std::string parameter, int value);
        Transition& Unless(std::string parameter, int value);
        // Waits until the clip has finished, or for the end of a looping clip's round.
        Transition& AtEnd();
        // Eases from the pose that it leaves, instead of cutting.
        Transition& Blend(float seconds);

    private:
        friend class Animator;
        struct Condition {
            std::string parameter;
            int value;
            bool equal;
        };

        std::string from, to, trigger;
        std::vector<Condition> conditions;
        bool atEnd = false;
        float blendSeconds = 0;
    };

    class State {
    public:
        // Goes on to another state when the clip has finished.
        State& Then(std::string next, float blendSeconds = 0);
        State& OnEnter(std::function<void(Animator&)> hook);
        State& OnExit(std::function<void(Animator&)> hook);

    private:
        friend class Animator;

        std::string name;
        Clip clip;
        std::optional<Transition> onward;
        std::vector<std::function<void(Animator&)>> entered, left;
        std::vector<std::size_t> channels; // the pose's channel for each track, found when first shown
    };

    Animator();
    ~Animator() override;

    // A name that is there already gets the new clip.
    State& AddState(std::string name, Clip clip = Clip());
    // A state that the trigger of the same name starts, or starts again, from any state.
    State& AddTriggered(std::string name, Clip clip, float blendSeconds = 0);
    // Those added first win. One from kAnyState without a trigger does not restart the state that it leads to.
    Transition& AddTransition(std::string_view from, std::string to);

    // The pose changes at once; hooks and events wait for the frame's animation step, even those at the starting time,
    // so an end event is raised also by a state started at 1. An unknown state is logged and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float blendSeconds);
    // Puts everything at rest and leaves no state playing. Play or a transition from kAnyState starts it again.
    void Stop();

    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // The event that Clip::Raise names: subscribe to it as to any other.
    Event<>& On(std::string_view event);

    bool HasState(std::string_view name) const;
    // The default state until another is entered; empty when stopped.
    std::string_view CurrentState() const;
    float CurrentLength() const;
    // Rounds played: it passes 1 when the clip ends, and keeps counting.
    float NormalizedTime() const;
    // Whether a clip that will end is still under way.
    bool IsPlaying() const;
    std::optional<float> ClipLength(std::string_view state) const;

    float speed = 1;
    // Ignores the time scale, as windows must while a timed level is paused.
    bool realTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    State* FindState(std::string_view name);
    State* RequireState(std::string_view name);
    const State* Shown() const;
    void Enter(State& state, float normalizedTime, float blendSeconds);
    void Advance(float seconds);
    void RunStateHooks();
    void RaiseCues(double from, double to, bool includeStart);
    bool HasFinished() const;
    bool TakeTransition(bool atEnd);
    bool Allows(const Transition& transition, bool atEnd) const;
    void ApplyPose();

    std::deque<State> states;
    std::deque<Transition> transitions;
    std::map<std::string, int, std::less<>> parameters;
    std::vector<std::string> triggers;
    std::map<std::string, Event<>, std::less<>> events;
    std::unique_ptr<Pose> pose;

    State* current = nullptr;
    State* announced = nullptr; // the last state whose enter hooks ran
    bool hooksOwed = false;
    bool stopped = false;
    bool justEntered = false; // cues at the starting time are still owed
    bool settled = false;     // the pose can change no more in this state
    unsigned entries = 0;     // tells a loop over hooks that one of them changed the state
    double time = 0;
    float blendElapsed = 0, blendLength = 0;
    // Bumped by whatever changes which transition may be taken: the state, the parameters, the triggers, the table.
    unsigned long revision = 0;
    // The last search for a transition that found none.
    struct Searched {
        unsigned long revision, builderChanges;
        bool atEnd;
        bool operator==(const Searched&) const = default;
    };
    std::optional<Searched> nothingFound;
};

} // namespace Tumbo
