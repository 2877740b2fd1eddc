/*
 * Fetches content from an IBackEnd and caches it. Begin records a request, the backend's callback
 * stores the answer in it, and a later Update passes the answer to GameEventManager. The event
 * comes back through OnBackendCommunication, which fills the caches. The getters return what is
 * cached now and also ask again, so a first call can give an empty list while the answer is on its
 * way.
 */
#include "state/handler/BackEndHandler.h"

#include <algorithm>

#include "state/content/Friend.h"

namespace Tumbo {

using AnswerType = GameEventManager::BackendEvent::BackendEventType;

GameEventManager::BackendEvent& BackEndHandler::Communication::Answer(AnswerType answerType) {
    CommunicationEvent.emplace().Type = answerType;
    return *CommunicationEvent;
}

// Needs an answered request, as value() throws without one. The backend may be gone by now, and
// the pointer passed is then null.
void BackEndHandler::Communication::Execute() const {
    GameEventManager::Instance()->Communicate(backEnd.lock().get(), CommunicationEvent.value());
}

void BackEndHandler::Initialize() {
    if (std::exchange(initialized, true))
        return;
    GameEventManager::Instance()->BackendCommunicationRecieved.Add(this, &BackEndHandler::OnBackendCommunication);
    GetFriendMessages();
    GetFriends();
    GetAreas();
    GetLevels();
}

const AreaList& BackEndHandler::Areas() {
    GetAreas();
    return areasCache;
}

const std::vector<FriendPtr>& BackEndHandler::Friends() {
    GetFriends();
    return friendsCache;
}

const std::vector<FriendMessagePtr>& BackEndHandler::FriendMessages() {
    GetFriendMessages();
    return friendMessages;
}

const std::vector<LevelPtr>& BackEndHandler::NormalLevels() {
    GetLevels();
    return normalLevelsCache;
}

const std::vector<LevelPtr>& BackEndHandler::GoldenLevels() {
    GetLevels();
    return goldenLevelsCache;
}

std::shared_ptr<BackEndHandler::Communication> BackEndHandler::Begin(CommunicationType type) {
    // A request counts as under way until Update has announced it, even when its answer is already
    // stored.
    if (!*BackEnd || std::ranges::count(communications, type, &Communication::type) > 0)
        return nullptr;
    return communications.emplace_back(std::make_shared<Communication>(Communication{type, *BackEnd, std::nullopt}));
}

void BackEndHandler::GetAreas() {
    // The lambda holds the request and not the handler, and only stores the answer, so it may run
    // at once or after the handler is gone.
    if (const auto request = Begin(CommunicationType::GetAreas))
        (*BackEnd)->GetAllAreas(
            [request](auto areas) { request->Answer(AnswerType::AllAreas).Areas = std::move(areas); });
}

void BackEndHandler::GetFriends() {
    if (const auto request = Begin(CommunicationType::GetAllFriends))
        (*BackEnd)->GetAllFriends(
            [request](auto friends) { request->Answer(AnswerType::AllFriends).Friends = std::move(friends); });
}

void BackEndHandler::GetFriendMessages() {
    if (const auto request = Begin(CommunicationType::GetFriendMessages))
        (*BackEnd)->GetFriendMessages(
            [request](auto messages) { request->Answer(AnswerType::FriendMessages).Messages = std::move(messages); });
}

void BackEndHandler::GetLevels() {
    if (const auto request = Begin(CommunicationType::GetLevels))
        (*BackEnd)->GetAllLevels([request](auto normal, auto golden, auto challenge) {
            BackendEvent& answer = request->Answer(AnswerType::AllLevels);
            answer.NormalLevels = std::move(normal);
            answer.GoldenLevels = std::move(golden);
            answer.ChallengeLevels = std::move(challenge);
        });
}

// Taken by value, so the message survives its removal from the cache and can still be reported.
void BackEndHandler::UseFriendMessage(FriendMessagePtr message) {
    const auto cached =
        std::ranges::find_if(friendMessages, [&](const FriendMessagePtr& other) { return *other == *message; });
    if (cached != friendMessages.end())
        friendMessages.erase(cached);
    if (*BackEnd)
        (*BackEnd)->FriendMessageUsed(message);
}

void BackEndHandler::SetMessagesRead() {
    // This also asks for new messages, but an answer only reaches the cache through Update, so the
    // list doesn't change during the loop.
    for (const FriendMessagePtr& message : FriendMessages())
        message->IsRead = true;
}

void BackEndHandler::Update() {
    // A copy, because a listener may make another request.
    auto answered = communications;
    std::erase_if(answered, [](const auto& request) { return !request->GottenReply(); });
    for (const auto& request : answered) {
        // The request stays listed while it is announced. OnBackendCommunication calls
        // NormalLevels, which asks for levels again, and Begin refuses because this request is
        // still there; if it were erased first, each answer would start the next request.
        request->Execute();
        std::erase(communications, request);
    }
}

void BackEndHandler::OnBackendCommunication(GameEventManager::Sender, const BackendEvent& e) {
    switch (e.Type) {
    case AnswerType::FriendMessages: return SetFriendMessages(e.Messages);
    case AnswerType::AllFriends: return SetFriends(e.Friends);
    case AnswerType::AllAreas: return SetAreas(e.Areas);
    case AnswerType::AllLevels:
        // Levels carry the player's results, so the first ones are never replaced.
        if (NormalLevels().empty())
            SetNormalLevels(e.NormalLevels);
        if (GoldenLevels().empty())
            SetGoldenLevels(e.GoldenLevels);
    }
}

} // namespace Tumbo
