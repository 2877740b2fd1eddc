/*
 * Drives the moving things on the maps by sending triggers to animators or adding objects from
 * templates; the animations themselves are defined elsewhere. Birds come once, from a routine,
 * while clouds and fish count time in Update and draw a new random pause after each turn.
 */
#include "meta/scenery/Scenery.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framekeep/utilities/ListExtension.h"
#include "state/LevelManager.h"
#include "state/content/Area.h"

namespace Tumbo {

void BirdSpawner::OnStart() {
    // Three birds need three positions and two delays, since the first leaves without a wait.
    // SpawnObjects indexes both lists without checks of its own and relies on this.
    if (numberOfSpawns != std::ssize(spawnPositions)) {
        Log::Error("The Spawn Positions list must be as long as the number of spawns!");
        GetObject().Destroy();
    } else if (numberOfSpawns != std::ssize(spawnDelays) + 1) {
        Log::Error("There must be exactly one less delays than there are number of spawns! Delays: {}",
                   spawnDelays.size());
        GetObject().Destroy();
    } else {
        StartRoutine(SpawnObjects());
    }
}

Routine BirdSpawner::SpawnObjects() {
    for (std::size_t i = 0; i < spawnPositions.size(); ++i) {
        if (i > 0)
            co_yield Seconds{spawnDelays[i - 1]};
        GetObject().AddChild("Bird", spawnObject).At(spawnPositions[i]);
    }
}

void CloudSpawner::OnCreate() {
    _delay = Random::cosmetic.Range(MinSpawnRate, MaxSpawnRate);
}

void CloudSpawner::SpawnInitialClouds() {
    ListExtension::DestroyObjectsAndClear(_initialClouds);
    for (int i = 0; i < StartCount; ++i)
        if (const auto cloud = SpawnCloud(Random::cosmetic.Range(0, CloudCount)))
            _initialClouds.push_back(cloud);
    StartRoutine(PlaceClouds());
}

Routine CloudSpawner::PlaceClouds() {
    co_yield NextFrame{}; // for the triggers to take effect
    // A random starting point in each cloud's drift spreads the first clouds over the sky, where
    // they would otherwise enter together.
    for (const Ref<Animator>& cloud : _initialClouds)
        if (cloud)
            cloud->Play(cloud->CurrentState(), Random::cosmetic.Range(0.F, 0.99F));
}

void CloudSpawner::Update() {
    _delay -= Time::Delta();
    if (_delay >= 0)
        return;
    _delay = Random::cosmetic.Range(MinSpawnRate, MaxSpawnRate);
    SpawnCloud(Random::cosmetic.Range(0, CloudCount));
}

Ref<Animator> CloudSpawner::SpawnCloud(int cloudType) {
    // With CloudCount still at 0, type 0 is already turned away here, before a layer or a trigger
    // is looked up.
    if (cloudType >= CloudCount)
        return nullptr;
    const auto type = static_cast<std::size_t>(cloudType);
    const Ref cloud = GetParent(type)
                          .AddChild("Cloud", CloudTemplate)
                          .At(0, Random::cosmetic.Range(MinYPos, MaxYPos))
                          .Get<Animator>();
    cloud->SetTrigger(_triggers.at(type));
    return cloud;
}

void FishController::OnStart() {
    // Puts the bounds in order for the random range, whichever way round they were set.
    if (minDelay > maxDelay)
        std::swap(minDelay, maxDelay);
    anim = GetObject().Get<Animator>();
    // The extra delay counts for the first jump only: with pauses of 2 to 10 seconds and a
    // startDelay of 5, it comes after 7 to 15 seconds.
    RandomizeDelay(startDelay);
}

void FishController::Update() {
    if (Time::Now() <= animTimer)
        return;
    RandomizeDelay(0);
    Animate();
}

void FishController::Animate() {
    anim->SetTrigger(jumpBridge ? "JumpBridge" : "Jump");
}

void FishController::RandomizeDelay(float delay) {
    animTimer = Time::Now() + Random::cosmetic.Range(minDelay, maxDelay) + delay;
}

void ToyPlaneController::OnStart() {
    if (LevelManager::CurrentArea()->BackgroundResourceFileName == SCENE_NAME)
        Ref(GetObject().Get<Animator>())->SetTrigger("TakeOff");
}

} // namespace Tumbo
