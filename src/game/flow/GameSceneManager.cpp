/*
 * Runs the opening of a level in two stages. InitializeScene opens the in-game panel with the
 * mechanics that are new to the player, then seeds the board; ShowBooster, started on entering the
 * scene, waits until the explanations are over, then announces the level and uses up the boosters.
 * Both stages share gameSeed, so the start event reports the very number that the board was seeded
 * with.
 */
#include "game/flow/GameSceneManager.h"

#include "board_view/help/UI_MechanicInfo.h"
#include "engine/core/Random.h"
#include "framekeep/panels/CanvasController.h"
#include "game/scene/InGamePanels.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/LevelManager.h"

namespace Tumbo {

void GameSceneManager::InitializeScene() {
    CanvasController::ForceOpenPanel(
        Panels::Game::InGame, std::make_shared<UI_InGame::PanelSetup>(GetUnknownGameMechanicsForLevel()), {}, true);
    // Drawn from the run's play generator, so that one seed gives the same levels whatever was only shown or heard;
    // and the board deals from a generator of its own, so that it plays the same from the recorded seed.
    gameSeed = Random::global.Range(1, std::numeric_limits<int>::max());
    Random::SeedBoard(static_cast<std::uint64_t>(gameSeed));
}

std::vector<MechanicType> GameSceneManager::GetUnknownGameMechanicsForLevel() {
    const std::shared_ptr<LevelData> level = LevelManager::Instance()->CurrentLevelData;
    if (!level)
        return {};

    std::vector<MechanicType> unknown = GameData::UnknownGameMechanics->Value(), found;
    const auto meet = [&](MechanicType type) {
        // The erase is both the test and the removal, so a mechanic found on ten tiles is listed
        // once, at its first place.
        if (type != MechanicType::ignore && std::erase(unknown, type) > 0)
            found.push_back(type);
    };
    for (int x = 0; x < level->tileMap.Size().x; ++x)
        for (int y = 0; y < level->tileMap.Size().y; ++y)
            if (const TileElement* tile = level->tileMap.GetTile({x, y}))
                meet(UI_MechanicInfo::TranslateElementType(tile->elementType));
    // Jelly and gravity are kept in fields of their own, so the walk over the tiles does not find
    // them.
    if (std::ranges::any_of(level->jellyMap, [](int layers) { return layers > 0; }))
        meet(MechanicType::Jelly);
    // A single entry does not count as this mechanic; it takes two or more.
    if (level->gravityChange.size() > 1)
        meet(MechanicType::Gravity);

    // Saved at once, so a second call for the same level does not return these again.
    GameData::UnknownGameMechanics->SetValue(unknown);
    return found;
}

Routine GameSceneManager::ShowBooster() {
    while (*ShowMechanic::WaitComplete)
        co_yield NextFrame{};
    // The announcement must come first: listeners that record the start still need the choice that
    // SpendBoosters empties.
    AnnounceStart();
    SpendBoosters();
}

void GameSceneManager::AnnounceStart() const {
    const auto start = std::make_shared<GameStateEvent>();
    start->Area = LevelManager::CurrentArea()->AreaIdentifierString;
    start->Hub = LevelManager::CurrentHub()->HubIdentifierString;
    start->GameSeed = gameSeed;
    if (const LevelPtr level = LevelManager::CurrentLevel()) {
        start->LoadIdentifier = level->LoadIdentifier;
        start->HubLevelIndex = level->Index;
        start->IsGolden = level->IsGolden;
    }
    GameEventManager::Instance()->GameStarted(this, start);
}

/// The board has applied them already, from the same choice.
void GameSceneManager::SpendBoosters() {
    // Works on a copy, so a listener that changes the choice cannot disturb the loop.
    const std::vector<BoosterType> boosters = GameData::ActivatedBoosters();
    if (boosters.empty())
        return;
    for (const BoosterType booster : boosters) {
        BackendAdapter::Instance()->Send(Backend::Evt::kUseBooster, {{"boosterType", EnumName(booster)}});
        GameEventManager::Instance()->UseBooster(booster);
    }
    // Without this the same boosters would still be chosen, and spent again, at the next level.
    GameData::SetActivatedBoosters({});
}

} // namespace Tumbo
