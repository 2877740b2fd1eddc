/*
 * Checks two singletons of the state: the GameEventManager, which tells listeners what happens in
 * a game, and the BackEndHandler, which asks a back end for content and keeps the answers. The bus
 * test calls the bus as a game would and compares the events that its listener collected. The
 * handler tests first put a mock into the static BackEndHandler::BackEnd, then read through the
 * handler. Answers reach the handler either through the reply passed to the mock or as a
 * BackendEvent raised on the bus.
 */
#include "state/StateFixture.h"
#include "state/content/Friend.h"
#include "state/handler/BackEndHandler.h"

namespace Tumbo::Testing {
namespace {

using testing::_;

// Registers the state but, unlike StateFixture::Start, writes no catalogue and connects no
// adapter, so a test feeds the bus and the handler itself.
class BusTest : public EngineFixture {
protected:
    BusTest() { RegisterState(); }
};

// A mocked call without an action returns and never runs its reply, which is how a test leaves a
// request open.
class MockBackEnd : public IBackEnd {
public:
    MOCK_METHOD(void, GetInventory, (Reply<Inventory>), (override));
    // The macro splits its arguments at bare commas, so a type such as Reply<bool, Item> needs
    // parentheses of its own.
    MOCK_METHOD(void, TryPurchaseItem, (const Item&, (Reply<bool, Item>)), (override));
    MOCK_METHOD(void, SendMoves, (const MovesData&, (Reply<bool, int>)), (override));
    MOCK_METHOD(void, GetValue, (const std::string&, (Reply<bool, std::string>)), (override));
    MOCK_METHOD(void, SetValue, (const std::string&, const std::string&, Reply<bool>), (override));
    MOCK_METHOD(void, GetImage, (const std::string&, Reply<std::string>), (override));
    MOCK_METHOD(void, GetAllFriends, (Reply<std::vector<FriendPtr>>), (override));
    MOCK_METHOD(void, SetScoreForLevel, (const std::string&, int, Reply<bool>), (override));
    MOCK_METHOD(void, GetAllChests, (Reply<std::vector<ChestPtr>>), (override));
    MOCK_METHOD(void, GetAllAreas, (Reply<AreaList>), (override));
    MOCK_METHOD(void, GetAllLevels,
                ((Reply<std::vector<LevelPtr>, std::vector<LevelPtr>, std::vector<ChallengePackPtr>>)), (override));
    MOCK_METHOD(void, GetAllLinks, ((Reply<std::map<std::string, std::string>>)), (override));
    MOCK_METHOD(void, GetWorldMapExtends, (Reply<GPSRect>), (override));
    MOCK_METHOD(void, GetFriendMessages, (Reply<std::vector<FriendMessagePtr>>), (override));
    MOCK_METHOD(void, FriendMessageUsed, (const FriendMessagePtr&), (override));
};

TEST_F(BusTest, InteractionsCarryTheCellsThatWereTouched) {
    using enum InteractionType;
    using Cell = std::optional<GridPosition>;
    GameEventManager& bus = *GameEventManager::Instance();
    std::vector<std::tuple<InteractionType, Cell, Cell>> seen;
    // A tick is 100 ns, so dividing by ten million gives seconds since the start of year 1. The
    // tolerance of 14 hours, 50,400 s, spans the widest UTC offset.
    bus.IngameInteractionEvent.Add([&](auto, const GameEventManager::InteractionEvent& e) {
        seen.emplace_back(e.Interact.Type, e.Interact.MoveFrom, e.Interact.MoveTo);
        // Noon UTC on 1 June 2026, give or take the machine's time zone.
        EXPECT_NEAR(e.Interact.DateTimeTick / 10'000'000, 63'915'912'000, 14 * 3600);
    });
    bus.TilesSwapped(1, 2, 1, 3);
    // An advanced element acts where it stands, so its one cell is expected as both MoveFrom and
    // MoveTo. A powerup fills MoveFrom alone, and only if it was given a cell.
    bus.ExecuteAdvanced(3, 4, ElementType::Advanced_Row);
    bus.UsePowerup(PowerupType::doubleDecker, {});
    bus.UsePowerup(PowerupType::raven, {{5, 6}});
    bus.PauseGame(false);
    EXPECT_EQ(seen, (decltype(seen){{BasicMove, GridPosition{1, 2}, GridPosition{1, 3}},
                                    {Advanced, GridPosition{3, 4}, GridPosition{3, 4}},
                                    {UsePowerup, {}, {}},
                                    {UsePowerup, GridPosition{5, 6}, {}},
                                    {UnPauseGame, {}, {}}}));
}

TEST_F(BusTest, TheHandlerAsksOnceUntilItIsAnswered) {
    const auto backEnd = std::make_shared<testing::NiceMock<MockBackEnd>>();
    BackEndHandler::BackEnd = backEnd;
    // Areas is answered at once, and its four reads over two frames must make just two requests.
    // Friends is never answered, so its request stays open and the second frame must not repeat
    // it.
    EXPECT_CALL(*backEnd, GetAllAreas(_)).Times(2).WillRepeatedly([](auto reply) { reply({}); });
    EXPECT_CALL(*backEnd, GetAllFriends(_)).Times(1);
    for (int frame = 0; frame < 2; ++frame) {
        BackEndHandler::Instance()->Areas();
        BackEndHandler::Instance()->Areas();
        BackEndHandler::Instance()->Friends();
        Step();
    }
}

TEST_F(BusTest, TheHandlerKeepsTheFirstLevelsAndDropsAUsedMessage) {
    const auto backEnd = std::make_shared<testing::NiceMock<MockBackEnd>>();
    BackEndHandler::BackEnd = backEnd;
    BackEndHandler& handler = *BackEndHandler::Instance();
    const LevelPtr first = std::make_shared<Level>();
    GameEventManager::BackendEvent answer;
    answer.Type = GameEventManager::BackendEvent::BackendEventType::AllLevels;
    // Both answers hold one level, but different objects. The pointers are compared below, so the
    // check passes only if the second answer did not replace the first.
    for (const LevelPtr& level : {first, std::make_shared<Level>()}) {
        answer.NormalLevels = {level};
        GameEventManager::Instance()->BackendCommunicationRecieved(nullptr, answer);
    }
    EXPECT_THAT(handler.NormalLevels(), ElementsAre(first));

    const auto message = std::make_shared<FriendMessage>();
    // The handler gets a copy, so the message used below is another object with the same fields,
    // and it must be found by content rather than by address.
    handler.SetFriendMessages({std::make_shared<FriendMessage>(*message)});
    EXPECT_CALL(*backEnd, FriendMessageUsed(message));
    handler.UseFriendMessage(message);
    EXPECT_THAT(handler.FriendMessages(), IsEmpty());
}

} // namespace
} // namespace Tumbo::Testing
