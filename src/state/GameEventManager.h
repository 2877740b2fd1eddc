#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardHost.h"
#include "framekeep/singletons/Singletons.h"
#include "state/Interaction.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

/// The bus through which the parts of a level tell each other what happened. It lasts for the run, and keeps the
/// records of the last start and the last end, which a skip and a challenge's next step read back.
class GameEventManager : public SingletonPersistent<GameEventManager> {
public:
    /// A level's start or end: what the board knows of it, and where it was played.
    struct GameStateEvent : LevelResult {
        GameStateEvent() = default;
        explicit GameStateEvent(LevelResult result) : LevelResult(std::move(result)) {}

        std::string Area;
        std::string Hub;
        int HubLevelIndex = 0;
        int GameSeed = 0; ///< At the start only.
        bool IsChallengeLevel = false;
        bool IsGolden = false;
        int LevelIndex = 0;
    };
    /// Shared, so that whoever kept the record of a lost level sees it won after a skip.
    using GameStatePtr = std::shared_ptr<GameStateEvent>;

    struct InteractionEvent {
        Interaction Interact;
    };

    struct BackendEvent {
        enum class BackendEventType { FriendMessages, AllFriends, AllLevels, AllAreas };

        BackendEventType Type{};
        std::vector<FriendMessagePtr> Messages;
        std::vector<FriendPtr> Friends;
        std::vector<LevelPtr> NormalLevels;
        std::vector<LevelPtr> GoldenLevels;
        std::vector<ChallengePackPtr> ChallengeLevels;
        AreaList Areas;
    };

    /// Says who raised an event, and may be null.
    using Sender = const void*;

    void GameStarted(Sender caller, GameStatePtr e);
    void GameCompleted(Sender caller, GameStatePtr e);
    /// These two speak of the level that ended last, and throw when none has.
    void StartNextChallenge(Sender caller);
    void LevelSkipped(Sender caller);
    /// Passes nothing on: the game takes its content from the backend adapter.
    void Communicate(Sender /*caller*/, const BackendEvent& /*e*/) {}

    void TilesSwapped(int tile1_x, int tile1_y, int tile2_x, int tile2_y);
    void ExecuteAdvanced(int pos_x, int pos_y, ElementType elementType);
    void ExecuteHyperAdvanced(int tile1_x, int tile1_y, int tile2_x, int tile2_y, HyperAdvanced type);
    void PauseGame(bool paused);
    void UsePowerup(PowerupType powerupUsed, const std::vector<Pos2D>& powerupClicks);
    void UseBooster(BoosterType boosterUsed);
    void BoosterPowerupAnimationOver();

    Event<Sender, const GameStatePtr&> GameStartedEvent;
    Event<Sender, const GameStatePtr&> GameCompletedEvent;
    Event<Sender, const GameStatePtr&> ChallengeCompletedEvent;
    Event<Sender, const GameStatePtr&> LevelSkippedEvent;
    Event<Sender, const InteractionEvent&> IngameInteractionEvent;
    /// Its record is always null.
    Event<Sender, const InteractionEvent*> InteractionAnimationDoneEvent;
    Event<Sender, const BackendEvent&> BackendCommunicationRecieved;

    GameStatePtr LastGameStartEvent;

private:
    GameStatePtr LastCompleted() const;
    void Raise(const Interaction& interaction) { IngameInteractionEvent(this, InteractionEvent{interaction}); }

    GameStatePtr lastGameCompleteEvent;
};

using GameStateEvent = GameEventManager::GameStateEvent;
using GameStatePtr = GameEventManager::GameStatePtr;

} // namespace Tumbo
