/*
 * Simulates particles and draws them as textured quads. LateUpdate ages and moves the living
 * particles, erases the expired ones, then lets RunEmission work out how many are due and hand
 * that count to Spawn, which fixes each particle's random traits at birth. Draw only reads the
 * particles and rebuilds the quads from them. The playback calls reach the whole family of systems
 * below the object, while Emit and the per-frame work concern one system.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/graphics/PictureFiles.h"

namespace Tumbo {
namespace {

PerRun<std::mt19937> seeds;

// White, so that a particle's colour tints it unchanged; opaque to 45% of its radius, then fading
// out to the rim.
PerRun<Sprite> softDot{[] {
    return Sprite(PictureFromSvg(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
        <radialGradient id="g"><stop offset=".45" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient><circle cx="16" cy="16" r="16" fill="url(#g)"/></svg>)svg"));
}};

} // namespace

ParticleSystem::ParticleSystem() : dot(*softDot), dice((*seeds)()) {}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return GetObject().GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family())
        if (!system->running)
            system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family())
        system->running = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family())
        system->particles.clear();
}

// Stop has to come first, since Play passes over systems that are still running.
void ParticleSystem::Restart() {
    Stop();
    Clear();
    Play();
}

bool ParticleSystem::AnyPlaying() const {
    return std::ranges::any_of(Family(),
                               [](const ParticleSystem* s) { return s->IsActiveAndEnabled() && s->IsPlaying(); });
}

void ParticleSystem::Emit(int count) {
    Spawn(count, {0, 0});
}

void ParticleSystem::Begin() {
    running = burstOwed = true;
    elapsed = owed = 0;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable)
        Begin();
}

void ParticleSystem::OnDisable() {
    running = false;
    particles.clear();
}

void ParticleSystem::LateUpdate() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (!particles.empty()) {
        // Exponential decay makes drag independent of the frame rate: two steps of 0.1 s slow a
        // particle as much as one of 0.2 s.
        const float kept = std::exp(-drag * seconds);
        for (Particle& particle : particles) {
            particle.age += seconds;
            particle.velocity.x *= kept;
            particle.velocity.y = particle.velocity.y * kept - particle.gravity * seconds;
            particle.position.x += particle.velocity.x * seconds;
            particle.position.y += particle.velocity.y * seconds;
            particle.rotation += particle.spin * seconds;
        }
        // Erasing before emission frees places under maxParticles for this frame's newcomers,
        // which are first aged in the next.
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    if (running)
        RunEmission(seconds);
}

// The burst waits for this step, so that it comes from wherever the caller has put the object by then.
void ParticleSystem::RunEmission(float seconds) {
    const Vec2 here = GetObject().WorldPosition();
    // Resetting lastPosition makes the trail below zero on this step, so nothing is strewn from
    // where the object was before.
    if (std::exchange(burstOwed, false)) {
        lastPosition = here;
        Spawn(emissionEnabled ? burst : 0, {0, 0});
    }
    const Vec2 trail = std::exchange(lastPosition, here) - here;
    if (emissionEnabled) {
        // The fraction carries over: 0.75 owed plus 0.5 spawns one and leaves 0.25. Without loop,
        // the last step counts only the time left of the duration.
        owed +=
            Roll(rate) * (loop ? seconds : std::min(seconds, duration - elapsed)) + ratePerUnit * glm::length(trail);
        Spawn(FloorToInt(owed), trail);
        owed -= std::floor(owed);
    }
    elapsed += seconds;
    if (elapsed >= duration) {
        running = burstOwed = loop;
        elapsed = 0;
    }
}

// In world space the new particles are strewn along `trail`, the way back to where the object was a frame ago.
void ParticleSystem::Spawn(int count, Vec2 trail) {
    // Asking for 5 with 498 of 500 alive gives 2. The count turns negative if maxParticles was
    // lowered below the number alive, and the loop then does nothing.
    count = std::min(count, maxParticles - ParticleCount());
    const Affine place = worldSpace && count > 0 ? GetObject().WorldTransform() : Affine();
    const float unit = glm::length(place.yAxis);
    for (int i = 0; i < count; ++i) {
        // With direction 90 and spread 60, headings fall between 60 and 120 degrees.
        const Vec2 heading = Rotated({1, 0}, direction + spread * Roll({-0.5F, 0.5F}));
        const Vec2 start = area * Vec2{Roll({-0.5F, 0.5F}), Roll({-0.5F, 0.5F})} + heading * Roll(radius);
        const Color color = Lerp(startColor.min, startColor.max, Roll({0, 1}));
        particles.push_back({
            .position = place.Apply(start) + (worldSpace ? trail * Roll({0, 1}) : Vec2(0, 0)),
            .velocity = place.ApplyToVector(heading * Roll(startSpeed)),
            .age = 0,
            .lifetime = Roll(startLifetime),
            .size = Roll(startSize) * unit,
            .rotation = Roll(startRotation),
            .spin = Roll(spin),
            .gravity = Roll(gravity) * unit,
            .color = palette.empty() ? color : color * palette[RollIndex(palette.size())],
            .sprite = RollIndex(sprites.size()),
        });
    }
}

float ParticleSystem::Roll(Ranged<float> range) {
    return Lerp(range.min, range.max, static_cast<float>(dice()) / static_cast<float>(std::minstd_rand::max()));
}

std::size_t ParticleSystem::RollIndex(std::size_t count) {
    // Zero must be caught here, as the remainder would divide by it.
    return count > 0 ? dice() % count : 0;
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles.empty())
        return;
    const Painter::Scope scope(painter);
    if (worldSpace)
        painter.SetTransform({});
    Paint paint;
    paint.additive = additive;

    // At least one pass, so that the dot is drawn when there are no sprites. Taking the stored
    // index modulo kinds keeps it valid if the list has shrunk since the particle's birth.
    const std::size_t kinds = std::max<std::size_t>(sprites.size(), 1);
    for (std::size_t kind = 0; kind < kinds; ++kind) {
        const Sprite& sprite = sprites.empty() || !sprites[kind] ? dot : sprites[kind];
        const float aspect = sprite.Size().y / sprite.Size().x;
        vertices.clear();
        for (const Particle& particle : particles)
            if (particle.sprite % kinds == kind)
                AddQuad(particle, aspect);
        // The index list never shrinks, so only the part for this sprite's quads is passed: 3
        // quads are 12 vertices and 18 indices.
        painter.DrawMesh(sprite, vertices, std::span(indices).first(vertices.size() / 4 * 6), paint);
    }
}

void ParticleSystem::AddQuad(const Particle& particle, float aspect) {
    const float life = Clamp01(particle.age / particle.lifetime);
    const float half = particle.size / 2 * (sizeOverLife ? sizeOverLife->Evaluate(life) : Lerp(1.F, endSize, life));
    Color color = particle.color;
    // With fadeOut 0.3, a life of 0.85 gives half the alpha. A fade of 0 never meets its
    // condition, so it never divides by zero.
    color.a *= (life < fadeIn ? life / fadeIn : 1) * (1 - life < fadeOut ? (1 - life) / fadeOut : 1);

    const float angle =
        Radians(particle.rotation) + (faceHeading ? std::atan2(particle.velocity.y, particle.velocity.x) : 0);
    const Vec2 across(std::cos(angle) * half, std::sin(angle) * half);
    // The second axis is the first turned a quarter to the left and scaled by the aspect, so
    // corners from -1 to 1 span the full width and height.
    const Affine place{across, {-across.y * aspect, across.x * aspect}, particle.position};

    const int first = static_cast<int>(vertices.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        vertices.push_back({place.Apply({uv.x * 2 - 1, uv.y * 2 - 1}), uv, color});
    // Indices depend only on a quad's place in the list, so they serve every sprite and frame; six
    // are added only when the list outgrows its longest so far.
    if (indices.size() < vertices.size() / 4 * 6)
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

} // namespace Tumbo
