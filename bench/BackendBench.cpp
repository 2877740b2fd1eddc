#include "backend/EventNames.h"
#include "backend/VTStorage.h"
#include "support/standin/OfflineClient.h"

#include <benchmark/benchmark.h>

namespace Tumbo::Testing {
namespace {

constexpr int kCompletedLevels = 180;
constexpr int kPendingEvents = 100'000;

/// What an event costs a player who has finished the game without ever being online. The budget is 1 ms. A move leaves
/// the player as it is, and a spin changes it, but both save it, with its place in the log and the level's state.
void EventLoggedAppliedAndSaved(benchmark::State& state, const char* name) {
    Json content = SampleContent();
    for (int i = 1; i <= kCompletedLevels; ++i) {
        const std::string id = fmt::format("Basic_{:04}", i);
        content["player"]["progression"][id] = {
            {"id", id}, {"score", 12'000 + i}, {"stars", 3}, {"isGolden", false}, {"hub", "kensington_palace"}};
    }
    content["player"]["level"] = "moves";
    const Json move = {
        {"evt", Backend::Evt::kMakeMove}, {"time", 1'780'000'000}, {"x", 3}, {"y", 4}, {"direction", "up"}};

    OfflineClient game(content);
    std::string log = "[";
    for (int i = 0; i < kPendingEvents; ++i)
        log += ToText(move) + ",";
    Backend::VTStorage::SetString("VTPlugin.events.log.1", log);
    game.Start();

    Json event = move;
    event["evt"] = name;
    for ([[maybe_unused]] auto iteration : state) {
        game.AdvanceClock(1);
        event["time"] = Clock::UnixSeconds();
        if (!game.client->SendEvent(event))
            state.SkipWithError("The event was rejected");
    }
}
BENCHMARK_CAPTURE(EventLoggedAppliedAndSaved, Move, Backend::Evt::kMakeMove)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EventLoggedAppliedAndSaved, Spin, Backend::Evt::kLastSpinAdWatched)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tumbo::Testing
