#pragma once

#include "framekeep/scenes/SceneManagerBase.h"
#include "state/MechanicType.h"

#include <vector>

namespace Tumbo {

/// Starts a level: it seeds it, has its new mechanics explained, announces it and spends the chosen boosters.
/// The game scene owns it.
class GameSceneManager : public SceneManagerBase {
public:
    void InitializeScene() override;
    void EnteredScene() override { StartRoutine(ShowBooster()); }

    /// Those of the current level whose page has not been shown, in the order found. They count as known from now on.
    static std::vector<MechanicType> GetUnknownGameMechanicsForLevel();

private:
    Routine ShowBooster();
    void AnnounceStart() const;
    static void SpendBoosters();

    int gameSeed = 0;
};

} // namespace Tumbo
