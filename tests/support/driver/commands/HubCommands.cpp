#include "state/LevelManager.h"
#include "support/driver/Driver.h"

namespace Tumbo::Testing {
namespace {

/// The game's data has no challenge packs, so a journey makes one of the catalogue's levels.
void AddChallenge(Driver&, const Arguments& arguments) {
    const auto catalogue = LevelManager::Instance();
    const auto added = std::make_shared<ChallengeLevelPack>();
    added->HubIdentifier = arguments[0];
    for (std::size_t i = 1; i < arguments.Count(); ++i) {
        const LevelPtr level = catalogue->GetLevelFromIdentifier(arguments[i]);
        if (!level)
            throw JourneyFailure("there is no level " + arguments[i]);
        added->Levels.push_back(std::make_shared<Level>(*level));
        added->Levels.back()->IsChallenge = true;
    }
    std::vector packs{added};
    for (const HubPtr& hub : LevelManager::GetAllHubs())
        if (const ChallengePackPtr pack = catalogue->GetHubChallenge(hub->HubIdentifierString))
            packs.push_back(pack);
    catalogue->SetChallengePacks(std::move(packs));
}

const Commands kCommands{
    {"add challenge HUB FIRST SECOND THIRD", AddChallenge},
};

} // namespace
} // namespace Tumbo::Testing
