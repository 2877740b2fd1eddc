#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "state/GameEventManager.h"
#include "state/handler/IBackEnd.h"

namespace Tumbo {

enum class CommunicationType { GetInventory, GetLevels, GetAreas, GetFriendMessages, GetAllFriends };

/// Asks an IBackEnd for content, hands each answer to the event bus on a later frame, and caches what the bus
/// announces. It lasts for the run. The game reaches it only to mark a friend's message as used; its content comes from
/// the BackendAdapter.
class BackEndHandler : public SingletonPersistent<BackEndHandler> {
public:
    /// The developer tools put their stub here. Without one, no request is ever answered.
    static inline PerRun<std::shared_ptr<IBackEnd>> BackEnd;

    void Initialize();

    // Reading a cache also asks for its content afresh.

    const AreaList& Areas();
    const std::vector<FriendPtr>& Friends();
    const std::vector<FriendMessagePtr>& FriendMessages();
    const std::vector<LevelPtr>& NormalLevels();
    const std::vector<LevelPtr>& GoldenLevels();

    void SetAreas(AreaList areas) { areasCache = std::move(areas); }
    void SetFriends(std::vector<FriendPtr> friends) { friendsCache = std::move(friends); }
    void SetFriendMessages(std::vector<FriendMessagePtr> messages) { friendMessages = std::move(messages); }
    void SetNormalLevels(std::vector<LevelPtr> levels) { normalLevelsCache = std::move(levels); }
    void SetGoldenLevels(std::vector<LevelPtr> levels) { goldenLevelsCache = std::move(levels); }

    // Each does nothing while a request of its type is under way.

    void GetAreas();
    void GetFriends();
    void GetFriendMessages();
    void GetLevels();

    void UseFriendMessage(FriendMessagePtr message);
    void SetMessagesRead();

protected:
    void OnCreate() override { Initialize(); }
    void Update() override;

private:
    using BackendEvent = GameEventManager::BackendEvent;

    /// One request. The backend's callback shares it, and may outlive the handler.
    struct Communication {
        bool GottenReply() const { return CommunicationEvent.has_value(); }
        BackendEvent& Answer(BackendEvent::BackendEventType answerType);
        void Execute() const;

        CommunicationType type{};
        std::weak_ptr<IBackEnd> backEnd;
        std::optional<BackendEvent> CommunicationEvent;
    };

    /// Null when there is nothing to ask, or nobody.
    std::shared_ptr<Communication> Begin(CommunicationType type);
    void OnBackendCommunication(GameEventManager::Sender sender, const BackendEvent& e);

    std::vector<std::shared_ptr<Communication>> communications;
    bool initialized = false;
    AreaList areasCache;
    std::vector<FriendMessagePtr> friendMessages;
    std::vector<FriendPtr> friendsCache;
    std::vector<LevelPtr> normalLevelsCache;
    std::vector<LevelPtr> goldenLevelsCache;
};

} // namespace Tumbo
