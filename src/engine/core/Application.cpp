/*
 * Carries one run of the engine: the constructor sets up the shared services from the config, Step
 * drives a frame in a fixed order, and the destructor takes the run down. Only one application can
 * be current at a time, and the static methods find it through `current`. The phase events let
 * other code join a frame at set points.
 */
#include "engine/core/Application.h"

#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"

namespace Tumbo {
namespace {

Application* current = nullptr;
PerRun<std::map<Phase, Event<>>> phases;
PerRun<Event<>> lowMemory;
PerRun<Event<>> releaseUnusedAssets;

void Run(Phase phase) {
    CatchFaults("A frame phase", Application::On(phase));
    // So that nothing is drawn or updated before its start hook.
    World::Current().RunStartHooks();
}

} // namespace

Application::Application(ApplicationConfig newConfig) : config(std::move(newConfig)) {
    // Thrown before `current` changes, so the application that is already running stays in place.
    if (current)
        throw std::logic_error("An application is already running");
    current = this;
    Random::Seed(config.seed);
    Random::SetStrongSource(config.strongRandom);
    Random::SetIdentifierSource(config.identifierRandom);
    Clock::SetSource(config.clock);
    Clock::SetUtcOffset(config.utcOffset);
    Resources::SetRoots(config.resourceRoots);
    Settings::Load(config.settingsFile);
    if (!Files::CreateFolder(config.dataFolder) || !Files::IsWritable(config.dataFolder))
        Log::Error("Cannot write to the data folder {}. Progress will not be saved.", config.dataFolder.string());
    // After the folder is made, which the lock needs.
    if (!config.folderLock)
        config.folderLock = std::make_shared<FolderLock>(config.dataFolder);
    // Temporaries may belong to a write that the other copy is making, so they are cleared only
    // when no other copy holds the folder. Preferences open read-only in that case too.
    if (config.folderLock->IsHeldElsewhere())
        Log::Warning("Another copy of the game has the data folder {}.", config.dataFolder.string());
    else
        Files::RemoveTemporaries(config.dataFolder);
    Preferences::Open(config.dataFolder / "preferences.json", config.folderLock->IsHeldElsewhere()
                                                                  ? Preferences::Access::ReadOnly
                                                                  : Preferences::Access::ReadWrite);
}

Application::~Application() {
    World& world = World::Current();
    world.Broadcast([](Component& component) { component.OnApplicationQuit(); });
    // Set after the quit hooks and before the objects go, so that code run by their destruction
    // can tell shutdown from an ordinary removal. Saving comes after that, to include what such
    // code changed, and `current` is cleared last because it may still be asked for.
    quitting = true;
    world.DestroyEverything();
    Preferences::Save();
    PerRunBase::ResetAll();
    current = nullptr;
}

Application& Application::Current() {
    if (!current)
        throw std::logic_error("No application is running");
    return *current;
}

bool Application::IsRunning() {
    return current != nullptr;
}

// False again once the destructor has cleared `current`.
bool Application::IsQuitting() {
    return current && current->quitting;
}

// Time moves on first, so that the whole frame shares one delta. Update hooks, due routines and
// late update hooks follow in that order, each seeing what the ones before wrote. Start hooks run
// after each of these because any may create objects; Run does the same for the phases.
void Application::Step(float realSeconds) {
    World& world = World::Current();
    Time::Advance(realSeconds);
    Input::BeginFrame();
    Log::DeliverQueuedMessages();
    Scenes::RunPendingLoad();
    Http::Poll();
    if (auto* audio = Device<AudioDevice>())
        audio->Poll();
    Run(Phase::Poll);
    Run(Phase::Input);
    world.RunUpdateHooks();
    world.RunStartHooks();
    world.Routines().ResumeDue();
    world.RunStartHooks();
    Run(Phase::Animate);
    world.RunLateUpdateHooks();
    world.RunStartHooks();
    Run(Phase::Layout);
    world.Routines().ResumeAtFrameEnd();
    world.FinishFrame();
    Run(Phase::Finish);
    Preferences::Save();
}

void Application::SetPaused(bool paused) {
    // The new state is stored before the comparison, so a repeated call ends here and the hooks
    // already see the new value.
    if (std::exchange(isPaused, paused) == paused)
        return;
    if (auto* audio = Device<AudioDevice>())
        audio->SetPaused(paused);
    World::Current().Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
    // After the hooks, so that what they store on pausing is saved too.
    Preferences::Save();
}

void Application::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) != focused)
        World::Current().Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

Event<>& Application::On(Phase phase) {
    // The first request for a phase creates its event, and a map's references stay valid as others
    // are added.
    return (*phases)[phase];
}

Event<>& Application::LowMemory() {
    return *lowMemory;
}

Event<>& Application::ReleaseUnusedAssets() {
    return *releaseUnusedAssets;
}

} // namespace Tumbo
