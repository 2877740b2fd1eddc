/*
 * Ties the state layer to the code beneath it: one call registers the singleton templates, then
 * installs the callbacks through which lower code reaches the backend adapter and the level
 * manager.
 */
#include "state/State.h"

#include "backend/identity/VTIdentityBackend.h"
#include "framekeep/effects/RenderTargets.h"
#include "state/BackendAdapter.h"
#include "state/GameEventManager.h"
#include "state/LevelManager.h"
#include "state/handler/BackEndHandler.h"

namespace Tumbo {

void RegisterState() {
    GameEventManager::RegisterTemplate();
    LevelManager::RegisterTemplate();
    BackEndHandler::RegisterTemplate();

    DynamicText::onRequested->Add([](dynamicText identifier, DynamicText& text) {
        BackendAdapter::Instance()->GetDynamicText(identifier, text);
    });
    // Evaluated at each call, so the name follows the current area.
    RenderTargetLoader::currentAreaResource = [] { return LevelManager::CurrentArea()->BackgroundResourceFileName; };
    Backend::VTIdentityBackend::socialSignInSucceeded->Add(
        [](bool isSignup) { BackendAdapter::Instance()->Authenticate(isSignup); });
}

} // namespace Tumbo
