#include "game/GameScene.h"

#include "game/flow/GameInteractionCollector.h"

namespace Tumbo {

void RegisterGameScene() {
    GameInteractionCollector::RegisterTemplate();
}

} // namespace Tumbo
