#pragma once

#include "engine/core/Object.h"

#include <array>

// What moves on the maps. Each component works by itself, and its object owns it.

namespace Tumbo {

class Animator;

/// Releases a flock, bird by bird. It removes its object if its lists do not fit its number.
class BirdSpawner : public Component {
public:
    Template spawnObject;
    int numberOfSpawns = 3;
    /// From the spawner, one for each bird.
    std::vector<Vec2> spawnPositions;
    /// Seconds between one bird and the next.
    std::vector<float> spawnDelays;

protected:
    void OnStart() override;

private:
    Routine SpawnObjects();
};

/// Keeps clouds drifting through a band of the sky. A cloud's own animation carries it across and ends it.
class CloudSpawner : public Component {
public:
    static constexpr std::array _triggers{"Cloud1", "Cloud2", "Cloud3", "Cloud4", "Cloud5"};

    /// None for a type that is not in use.
    Ref<Animator> SpawnCloud(int cloudType);

    Template CloudTemplate;
    /// The layer for each type of cloud.
    std::array<Ref<Object>, _triggers.size()> Parents;
    /// The bounds of the pause between two clouds, in seconds.
    float MinSpawnRate = 2, MaxSpawnRate = 4;
    float MinYPos = 3, MaxYPos = 6;
    int StartCount = 15;
    /// The number of types in use.
    int CloudCount = 0;

protected:
    void OnCreate() override;
    void OnStart() override { SpawnInitialClouds(); }
    void Update() override;

private:
    void SpawnInitialClouds();
    Routine PlaceClouds();
    Object& GetParent(std::size_t cloudType) const { return *Parents.at(cloudType); }

    float _delay = 0;
    std::vector<Ref<Animator>> _initialClouds;
};

/// Makes a fish jump now and then.
class FishController : public Component {
public:
    void Animate();
    /// Puts the next jump off by a random pause, and `delay` seconds more.
    void RandomizeDelay(float delay);

    float minDelay = 2, maxDelay = 10;
    float startDelay = 0;
    bool jumpBridge = false;

protected:
    void OnStart() override;
    void Update() override;

private:
    Ref<Animator> anim;
    float animTimer = 0;
};

/// A toy plane, which takes off on one area's map only.
class ToyPlaneController : public Component {
public:
    static constexpr std::string_view SCENE_NAME = "areamapGreenwich";

protected:
    void OnStart() override;
};

} // namespace Tumbo
