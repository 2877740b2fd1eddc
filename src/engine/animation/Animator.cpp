/*
 * Runs a state machine whose states play clips. In a frame, LateUpdate takes an allowed
 * transition, runs the exit and entry hooks that are owed, then advances the time, poses the
 * object and raises the cues passed. Enter is the one way into a state, and Stop leaves the
 * animator without one. Hooks and cues may call back and change the state midway, so both count up
 * entries, which the running steps compare.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Pose.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tumbo {
namespace {

bool Repeats(const Clip& clip) {
    // A looping clip without length counts as not repeating, which keeps the divisions by the
    // length elsewhere from dividing by zero.
    return clip.Loops() && clip.Length() > 0;
}

// Counts the changes made to any animator's transitions or onward states through their builders, which do not know
// their animator: a search that found no way on holds only while there have been none.
unsigned long builderChanges = 0;

} // namespace

Animator::Transition& Animator::Transition::OnTrigger(std::string name) {
    ++builderChanges;
    trigger = std::move(name);
    return *this;
}

Animator::Transition& Animator::Transition::If(std::string parameter, int value) {
    ++builderChanges;
    // Conditions add up, and Allows wants all of them to hold.
    conditions.push_back({std::move(parameter), value, true});
    return *this;
}

Animator::Transition& Animator::Transition::Unless(std::string parameter, int value) {
    ++builderChanges;
    conditions.push_back({std::move(parameter), value, false});
    return *this;
}

Animator::Transition& Animator::Transition::AtEnd() {
    ++builderChanges;
    atEnd = true;
    return *this;
}

Animator::Transition& Animator::Transition::Blend(float seconds) {
    ++builderChanges;
    blendSeconds = seconds;
    return *this;
}

Animator::State& Animator::State::Then(std::string next, float blendSeconds) {
    ++builderChanges;
    // A second call replaces the first. The transition needs no source state, because
    // TakeTransition looks at it only on the current state.
    onward.emplace(Transition{}).AtEnd().Blend(blendSeconds).to = std::move(next);
    return *this;
}

Animator::State& Animator::State::OnEnter(std::function<void(Animator&)> hook) {
    entered.push_back(std::move(hook));
    return *this;
}

Animator::State& Animator::State::OnExit(std::function<void(Animator&)> hook) {
    left.push_back(std::move(hook));
    return *this;
}

Animator::Animator() : pose(std::make_unique<Pose>()) {}

Animator::~Animator() = default;

Animator::State& Animator::AddState(std::string name, Clip clip) {
    State* known = FindState(name);
    // current and announced point into states, so its elements must keep their addresses when
    // another is added. A known name gets the new clip but keeps its hooks and its onward
    // transition.
    State& state = known ? *known : states.emplace_back();
    state.name = std::move(name);
    state.clip = std::move(clip);
    // ApplyPose binds again only when the counts differ. Without this, a new clip with as many
    // tracks would go on using the old clip's channels.
    state.channels.clear();
    ++revision;
    if (&state == current)
        Enter(state, 0, 0);
    return state;
}

Animator::State& Animator::AddTriggered(std::string name, Clip clip, float blendSeconds) {
    // Were it the first state, it would play without its trigger.
    if (states.empty())
        AddState("Idle");
    // The target is kept by name and looked up when the transition is taken, so it may be added
    // before its state. It must come before the next line, which moves the name away.
    AddTransition(kAnyState, name).OnTrigger(name).Blend(blendSeconds);
    return AddState(std::move(name), std::move(clip));
}

Animator::Transition& Animator::AddTransition(std::string_view from, std::string to) {
    ++revision;
    Transition& transition = transitions.emplace_back();
    transition.from = from;
    transition.to = std::move(to);
    return transition;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    if (State* state = RequireState(name))
        Enter(*state, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view name, float blendSeconds) {
    if (State* state = RequireState(name))
        Enter(*state, 0, blendSeconds);
}

void Animator::Stop() {
    ++revision;
    // With announced cleared too, the exit hooks of the stopped state are not run.
    current = announced = nullptr;
    // Keeps Shown from falling back to the first state, which LateUpdate would otherwise start
    // again.
    stopped = true;
    ++entries;
    pose->Release();
}

void Animator::SetTrigger(std::string_view name) {
    ++revision;
    // Removing the name first keeps it in the list once at most, so setting a trigger twice fires
    // one transition. It waits there until it is taken or reset.
    ResetTrigger(name);
    triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (std::erase(triggers, name) > 0)
        ++revision;
}

void Animator::SetInteger(std::string_view name, int value) {
    // An unchanged value leaves the revision alone, so setting the same value in each frame does
    // not cause new searches.
    if (const auto found = parameters.find(name); found != parameters.end() && found->second == value)
        return;
    ++revision;
    parameters[std::string(name)] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = parameters.find(name);
    // A parameter that was never set reads as 0, so a condition that asks for 0 holds from the
    // start.
    return found == parameters.end() ? 0 : found->second;
}

Event<>& Animator::On(std::string_view event) {
    return events[std::string(event)];
}

bool Animator::HasState(std::string_view name) const {
    return ClipLength(name).has_value();
}

std::string_view Animator::CurrentState() const {
    return Shown() ? std::string_view(Shown()->name) : "";
}

float Animator::CurrentLength() const {
    return Shown() ? Shown()->clip.Length() : 0;
}

float Animator::NormalizedTime() const {
    // Goes past 1 for a looping clip: 2.5 means halfway through the third round. A clip without
    // length counts as complete.
    return !current ? 0 : CurrentLength() > 0 ? static_cast<float>(time / CurrentLength()) : 1;
}

bool Animator::IsPlaying() const {
    // A repeating clip is never reported as playing, so waiting for this to turn false does not
    // hang on a loop.
    return IsActiveAndEnabled() && current && !Repeats(current->clip) && !HasFinished();
}

std::optional<float> Animator::ClipLength(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? std::nullopt : std::optional(found->clip.Length());
}

Animator::State* Animator::FindState(std::string_view name) {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

Animator::State* Animator::RequireState(std::string_view name) {
    State* state = FindState(name);
    if (!state)
        Log::Error("The animator of '{}' has no state '{}'", GetObject().Path(), name);
    return state;
}

const Animator::State* Animator::Shown() const {
    // Before anything has been entered this gives the first state, the one that LateUpdate is
    // about to start.
    return current || stopped || states.empty() ? current : &states.front();
}

bool Animator::HasFinished() const {
    // A state just entered is not finished before its first advance, so even a clip without length
    // gets its pose and its cues.
    return current && !justEntered && !Repeats(current->clip) && time >= current->clip.Length();
}

void Animator::OnEnable() {
    if (current)
        ApplyPose();
    else if (Shown())
        Enter(states.front(), 0, 0);
}

void Animator::OnDisable() {
    // When only the component is switched off, the state is kept and OnEnable resumes it. When the
    // object itself goes inactive, everything is reset and the next showing starts from the first
    // state.
    if (GetObject().IsActiveInHierarchy())
        return;
    Stop();
    stopped = false;
    ++revision;
    parameters.clear();
    triggers.clear();
}

void Animator::LateUpdate() {
    if (!current && Shown())
        Enter(states.front(), 0, 0);
    TakeTransition(HasFinished());
    RunStateHooks();
    // If a hook has entered another state, hooks are owed again. The time then stands still until
    // they have run in the next frame.
    if (current && !hooksOwed)
        Advance(std::max(0.F, speed) * (realTime ? Time::RealDelta() : Time::Delta()));
}

void Animator::Enter(State& state, float normalizedTime, float blendSeconds) {
    ++revision;
    current = &state;
    stopped = settled = false;
    justEntered = hooksOwed = true;
    ++entries;
    // A looping clip may start beyond its first round, but any other is held between 0 and 1.
    time = (Repeats(state.clip) ? std::max(0.F, normalizedTime) : Clamp01(normalizedTime)) * state.clip.Length();
    blendElapsed = 0;
    blendLength = blendSeconds;
    pose->BeginBlend();
    ApplyPose();
}

void Animator::RunStateHooks() {
    if (!current || !std::exchange(hooksOwed, false))
        return;
    // Several changes may come between two runs. If A was announced and B then C were entered,
    // only A's exit hooks and C's entry hooks run.
    const State* previous = std::exchange(announced, current);
    // The hooks are copied because one of them may add hooks or change the state while the loop
    // runs.
    auto hooks = previous ? previous->left : decltype(State::left)();
    hooks.insert(hooks.end(), current->entered.begin(), current->entered.end());
    for (const auto& hook : hooks)
        CatchFaults(GetObject().name, [&] { hook(*this); });
}

void Animator::Advance(float seconds) {
    const unsigned entry = entries;
    const double from = time;
    time += seconds;
    // A finished clip whose blend is over keeps its last pose, so only the time goes on until
    // another state is entered.
    if (settled)
        return;
    blendElapsed += seconds;
    const bool includeStart = std::exchange(justEntered, false);
    // justEntered must be cleared before this, or HasFinished would still say no.
    settled = HasFinished() && blendElapsed >= blendLength;
    ApplyPose();
    if (entry == entries)
        RaiseCues(from, time, includeStart);
    // After a change of state, from belongs to the old clip and must not be measured against the
    // new one.
    if (entry != entries)
        return;

    const double length = current->clip.Length();
    // A loop ends once a round. With a length of 0.5, going from 0.9 to 1.1 passes from round 1 to
    // round 2, so transitions at the end are tried.
    const bool ended = Repeats(current->clip) ? std::floor(time / length) > std::floor(from / length) : HasFinished();
    if (ended && TakeTransition(true))
        RunStateHooks();
}

void Animator::RaiseCues(double from, double to, bool includeStart) {
    const Clip& clip = current->clip;
    const double length = clip.Length();
    const unsigned entry = entries;
    // However long the frame, a looping clip catches up by one round at most.
    const long lastRound = Repeats(clip) ? static_cast<long>(to / length) : 0;
    // With a length of 1 and a time of 3.2, only rounds 2 and 3 are looked at, whatever the frame
    // skipped before them.
    for (long round = std::max(0L, lastRound - 1); round <= lastRound; ++round) {
        for (std::size_t i = 0; entry == entries && i < clip.cues.size(); ++i) {
            // A cue placed after the end of the clip is raised at the end.
            const double due = static_cast<double>(round) * length + std::min<double>(clip.cues[i].time, length);
            // The start of the span is left out because the advance before has raised it, except
            // right after entering, when a cue at the very start is still due.
            if (due > to || due < from || (due == from && !includeStart))
                continue;
            const Clip::Cue cue = clip.cues[i]; // a handler may replace the clip
            CatchFaults(GetObject().name, [&] { cue.call ? cue.call() : On(cue.event)(); });
        }
    }
}

// Asked every frame of every animator, and mostly with the same answer: none. Whether a transition is allowed depends
// only on what bumps the revision, so a search that found none is not made again until something changed.
bool Animator::TakeTransition(bool atEnd) {
    const Searched now{revision, builderChanges, atEnd};
    if (nothingFound == now)
        return false;
    // The first allowed transition in the order of adding wins. The state's own onward transition
    // is the last resort, and only at the end.
    const auto found = std::ranges::find_if(transitions, [&](const Transition& t) { return Allows(t, atEnd); });
    const Transition* taken = found != transitions.end()            ? &*found
                              : atEnd && current && current->onward ? &*current->onward
                                                                    : nullptr;
    if (!taken) {
        nothingFound = now;
        return false;
    }
    // Only the trigger of the transition taken is used up; others stay set for later searches.
    ResetTrigger(taken->trigger);
    if (State* next = RequireState(taken->to))
        Enter(*next, 0, taken->blendSeconds);
    else
        Stop();
    return true;
}

bool Animator::Allows(const Transition& transition, bool atEnd) const {
    const bool triggered = !transition.trigger.empty();
    if ((transition.atEnd && !atEnd) ||
        (triggered && std::ranges::find(triggers, transition.trigger) == triggers.end()))
        return false;
    // From any state, a trigger may restart the state that is already showing. Without a trigger
    // that is refused, or a condition that stays true would enter the same state again in frame
    // after frame.
    const bool leavesHere =
        transition.from == kAnyState ? triggered || transition.to != CurrentState() : transition.from == CurrentState();
    return leavesHere && std::ranges::all_of(transition.conditions, [this](const Transition::Condition& condition) {
               return (GetInteger(condition.parameter) == condition.value) == condition.equal;
           });
}

// Not before the object is active: a template may start a state before it has made what the clip moves.
void Animator::ApplyPose() {
    if (!GetObject().IsActiveInHierarchy())
        return;
    State& state = *current;
    if (state.channels.size() != state.clip.tracks.size())
        state.channels = pose->Bind(state.clip, GetObject());
    // Wraps the running time into one round: 2.3 seconds of a clip of length 1 are shown at 0.3.
    const double clipTime = Repeats(state.clip) ? std::fmod(time, state.clip.Length()) : time;
    pose->Apply(state.clip, state.channels, static_cast<float>(clipTime),
                blendLength > 0 ? Eased(Ease::InOut, blendElapsed / blendLength) : 1);
}

} // namespace Tumbo
