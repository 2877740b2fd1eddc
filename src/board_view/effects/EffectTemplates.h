#pragma once

namespace Tumbo {

class Object;

/// The looks of the board's effects. Lengths are in cells. Each leaves its effect switched off, and so free.
namespace EffectTemplates {

void TilePop(Object& object);
void JellySplash(Object& object);
void FireworkLine(Object& object);
void RocketLine(Object& object);
void Points(Object& object);
void WhirlHead(Object& object);
void SparkHead(Object& object);
void RainbowHead(Object& object);
void BombBlast(Object& object);
void BrickChips(Object& object);
void ChinaChips(Object& object);
void FogPuffs(Object& object);
void IvyLeaves(Object& object);
void LuggageLabels(Object& object);
void ChainLinks(Object& object);

} // namespace EffectTemplates
} // namespace Tumbo
