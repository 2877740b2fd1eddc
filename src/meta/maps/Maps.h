#pragma once

namespace Tumbo {

class Object;

/// Enters the panels of the world's, the areas' and the hubs' maps, the bars and the scenery.
void RegisterMaps();

void BuildWorldMapScene(Object& scene);
void BuildAreaScene(Object& scene);

} // namespace Tumbo
