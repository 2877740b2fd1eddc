#include "state/State.h"

#include "state/GameEventManager.h"
#include "state/LevelManager.h"
#include "state/handler/BackEndHandler.h"

namespace Tumbo {

void RegisterState() {
    GameEventManager::RegisterTemplate();
    LevelManager::RegisterTemplate();
    BackEndHandler::RegisterTemplate();
}

} // namespace Tumbo
