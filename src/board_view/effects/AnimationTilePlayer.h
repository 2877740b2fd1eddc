#pragma once

#include "board_view/effects/BoardEffects.h"
#include "framekeep/pools/ObjectPool.h"
#include "framekeep/singletons/Singletons.h"

namespace Tumbo {

/// The pools of the board's effects, filled when the game scene is built so that a move seldom has to make one. The
/// scene owns it, and the effects are the children of its object.
class AnimationTilePlayer : public Singleton<AnimationTilePlayer> {
public:
    static void BuildTemplate(Object& object) { object.Add<AnimationTilePlayer>(); }

    AnimationTilePlayer();

    /// The effects in all the pools, busy or free.
    int EffectCount() const;

    ObjectPool<SingleExplosionAnimation> singleExplosions;
    ObjectPool<JellyExplosion> jellyExplosions;
    ObjectPool<LineToAnimation> linesTo, linearLinesTo;
    ObjectPool<FloatingText> floatingText;
    ObjectPool<TestLineEffect> vacuumLineEffect, testLineEffect, testColorLineEffect;
    ObjectPool<AreaExplosion> areaExplosion;
    ObjectPool<SimpleParticle> simpleBlockerLayer;
    ObjectPool<ParticleColorizer> gainerBlockerLayer;
    ObjectPool<SimpleParticle> spreaderBlockerLayer, altSpreaderBlockerLayer, moveableBlockerLayer, colorLockLayer;

private:
    void OnCreate() override;
};

} // namespace Tumbo
