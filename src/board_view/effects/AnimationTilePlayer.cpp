#include "board_view/effects/AnimationTilePlayer.h"

#include "board_view/effects/EffectTemplates.h"

namespace Tumbo {

using namespace EffectTemplates;

// The pools start empty, because a component has no object yet while it is constructed.
AnimationTilePlayer::AnimationTilePlayer()
    : singleExplosions(TilePop, 0, nullptr), jellyExplosions(JellySplash, 0, nullptr),
      linesTo(FireworkLine, 0, nullptr), linearLinesTo(RocketLine, 0, nullptr), floatingText(Points, 0, nullptr),
      vacuumLineEffect(WhirlHead, 0, nullptr), testLineEffect(SparkHead, 0, nullptr),
      testColorLineEffect(RainbowHead, 0, nullptr), areaExplosion(BombBlast, 0, nullptr),
      simpleBlockerLayer(BrickChips, 0, nullptr), gainerBlockerLayer(ChinaChips, 0, nullptr),
      spreaderBlockerLayer(FogPuffs, 0, nullptr), altSpreaderBlockerLayer(IvyLeaves, 0, nullptr),
      moveableBlockerLayer(LuggageLabels, 0, nullptr), colorLockLayer(ChainLinks, 0, nullptr) {}

// The counts hold what the heaviest combinations on a full board of 9 by 9 have busy at once (two colour bombs, a bomb
// with a colour bomb, a rocket with a vacuum), so that such a move builds nothing while it plays. Building them here
// happens behind the loading screen, and an idle effect costs nothing a frame.
void AnimationTilePlayer::OnCreate() {
    const auto fill = [this](auto& pool, int count) {
        pool.parent = GetObject();
        pool.poolCount = count;
        pool.FillPool();
    };
    fill(singleExplosions, 200);
    fill(jellyExplosions, 10);
    fill(linesTo, 8);
    fill(linearLinesTo, 36);
    fill(floatingText, 90);
    fill(vacuumLineEffect, 20);
    fill(testLineEffect, 1);
    fill(testColorLineEffect, 81);
    fill(areaExplosion, 20);
    fill(simpleBlockerLayer, 6);
    fill(gainerBlockerLayer, 3);
    fill(spreaderBlockerLayer, 3);
    fill(altSpreaderBlockerLayer, 3);
    fill(moveableBlockerLayer, 2);
    fill(colorLockLayer, 3);
}

int AnimationTilePlayer::EffectCount() const {
    const auto size = [](const auto&... pools) { return (static_cast<int>(pools.pool.size()) + ...); };
    return size(singleExplosions, jellyExplosions, linesTo, linearLinesTo, floatingText, vacuumLineEffect,
                testLineEffect, testColorLineEffect, areaExplosion, simpleBlockerLayer, gainerBlockerLayer,
                spreaderBlockerLayer, altSpreaderBlockerLayer, moveableBlockerLayer, colorLockLayer);
}

} // namespace Tumbo
