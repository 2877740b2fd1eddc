#pragma once

#include "board/model/Pos2D.h"
#include "engine/core/Object.h"

#include <optional>

namespace Tumbo {

class Animator;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;

/// A short decoration of the board, pooled by the AnimationTilePlayer. It is busy while its component is enabled; when
/// it has finished it switches itself and its object off, and so costs nothing until it is wanted again.
class BoardEffect : public Component {
public:
    void Release();

protected:
    void Begin(Pos2D cell, float z);
};

/// An effect that is a burst from the particle systems on its object and below, and lasts as long as they do.
class ParticleEffect : public BoardEffect {
protected:
    void Burst(Pos2D cell, float z);
    void Update() override;
    ParticleSystem* MainPS() const;
};

class JellyExplosion : public ParticleEffect {
public:
    void Explode(Pos2D cell, float z) { Burst(cell, z); }
};

class AreaExplosion : public ParticleEffect {
public:
    /// `othersBusy` is how many blasts still billow elsewhere on the board.
    void AnimateTo(Pos2D cell, float z, int othersBusy = 0);

private:
    int fullSmoke = -1;
};

/// What flies off a blocker that loses a layer.
class SimpleParticle : public ParticleEffect {
public:
    void Play(Pos2D cell, float z) { Burst(cell, z); }
};

class ParticleColorizer : public ParticleEffect {
public:
    /// The particles range from their own colour to this one.
    void PlayColor(Pos2D cell, float z, Color color);
};

/// The pop of one tile. It lasts as long as its animator's state "SingleExplosion".
class SingleExplosionAnimation : public BoardEffect {
public:
    static constexpr const char* kState = "SingleExplosion";

    /// The splinters take the tile's colour, if it has one.
    void Explode(Pos2D cell, float z, std::optional<Color> color = {});
    void AnimationDone();

    Ref<ParticleSystem> ps;
    Ref<Animator> animator;
};

/// A line that grows from one cell to another behind a head of particles, stays a moment and fades.
class LineToAnimation : public BoardEffect {
public:
    void AnimateTo(Pos2D from, Pos2D to, float seconds, float stayAfter, float z);

    /// With three points it is a comet's tail, which fades towards the head.
    Ref<LineRenderer> lr;
    Ref<ParticleSystem> particles;
    /// Travels with the particles, turned to the way it goes; there need be none.
    Ref<Object> head;
    bool rotateParticleToDestination = false;

private:
    void Update() override;
    /// True once the line has its full length.
    bool Draw();

    std::array<Vec2, 2> positions{{{0, 0}, {1, 1}}};
    float duration = 0, stayAfterDuration = 0, startTime = 0;
};

/// A head of particles that races from one cell to another at its own speed.
class TestLineEffect : public ParticleEffect {
public:
    void AnimateTo(Pos2D from, Pos2D to, float z, bool rotateToDirection);

    /// Seconds for each world unit.
    float speed = 0.05F;
    /// The particles that may be turned to the direction.
    Ref<ParticleSystem> ps;

private:
    Routine MoveHead(Vec2 start, Vec2 end);
};

/// Points that rise from a cell and fade.
class FloatingText : public BoardEffect {
public:
    void FloatText(Pos2D cell, std::string words, Color tint);

    Ref<TextRenderer> text;
    float duration = 1;

private:
    Routine Float();
};

/// Lets a clip or a control emit particles.
class ParticleSystemEmitter : public Component {
public:
    void Emit(int count);

    Ref<ParticleSystem> particles;
};

/// Destroys its object once the particle system on it has stopped, or at once if there is none.
class DestroyOnParticlesEnd : public Component {
    void Update() override;
};

} // namespace Tumbo
