#pragma once

#include "engine/core/Curve.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"

#include <optional>
#include <random>
#include <vector>

namespace Tumbo {

// A value that each particle draws from between two ends. One value converts to it.
template <class T>
struct Ranged {
    Ranged(T value) : min(value), max(value) {}
    Ranged(T min, T max) : min(min), max(max) {}

    T min, max;
};

// Emits, moves and draws small sprites, in the world or under a canvas. Lengths are in the object's own units and
// angles in degrees. It has its own random numbers, so that decoration never changes the course of a game.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    // These act on the systems of the objects below as well.
    void Play();  // starts an emission, unless one is under way
    void Stop();  // ends the emission; particles live out their time
    void Clear(); // removes the particles
    void Restart();
    // Whether it, or a system below, is still emitting or has particles.
    bool AnyPlaying() const;

    // Emits at once, whether playing or not.
    void Emit(int count);
    bool IsPlaying() const { return running || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(Painter& painter) override;

    // The emission: `burst` particles at its start, then `rate` a second and `ratePerUnit` for each unit travelled.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool emissionEnabled = true;
    int burst = 0;
    Ranged<float> rate = 0;
    float ratePerUnit = 0;
    int maxParticles = 500;

    // A particle starts in a box of size `area`, then `radius` further along its heading, which lies within `spread`
    // about `direction`. A negative speed with a radius draws particles inwards.
    Vec2 area{0, 0};
    Ranged<float> radius = 0;
    float direction = 90;
    float spread = 360;

    Ranged<float> startLifetime = 1;
    Ranged<float> startSpeed = 0;
    Ranged<float> startSize = 1; // the width; the height follows the sprite's shape
    Ranged<float> startRotation = 0;
    Ranged<Color> startColor = Color{1, 1, 1, 1};
    std::vector<Color> palette;  // one of these, at random, multiplies the start colour
    std::vector<Sprite> sprites; // one of these at random; a soft dot when there are none

    Ranged<float> gravity = 0; // downwards, in units a second squared
    Ranged<float> spin = 0;    // degrees a second
    float drag = 0;            // the speed falls by a factor of e in 1 / drag seconds
    float endSize = 1;         // the size at the end of a life, as a multiple of the start size
    float fadeIn = 0;          // the shares of a life spent fading
    float fadeOut = 0.3F;
    std::optional<Curve> sizeOverLife; // replaces endSize
    bool faceHeading = false;          // turns the sprite's right side to where it is going

    bool worldSpace = false; // particles stay behind when the object moves
    bool additive = false;
    bool realTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin, gravity;
        Color color;
        std::size_t sprite;
    };

    void Begin();
    void Spawn(int count, Vec2 trail);
    void RunEmission(float seconds);
    void AddQuad(const Particle& particle, float aspect);
    std::vector<ParticleSystem*> Family() const;
    float Roll(Ranged<float> range);
    std::size_t RollIndex(std::size_t count);

    std::vector<Particle> particles;
    Sprite dot;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::minstd_rand dice;
    bool running = false, burstOwed = false;
    float elapsed = 0;
    float owed = 0; // the fraction of a particle that the rates have not yet emitted
    Vec2 lastPosition{0, 0};
};

} // namespace Tumbo
