#include <algorithm>
#include <ctime>

#include <benchmark/benchmark.h>

#include "support/board/Bot.h"
#include "support/board/RandomLevel.h"

namespace Tumbo::Testing {
namespace {

// Processor time, so that being made to wait by a busy machine is not taken for a slow move.
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// A whole move on a 9 x 9 board of five colours: choosing a legal one, its cascades, its records (built, credited and
// freed) and the end of the turn. `slowest_in_1000_us` is the 99.9th percentile.
void WholeMove(benchmark::State& state, Bot::Style style) {
    RandomGenerator random(1);
    HeadlessGame game(PlainLevel(random, {9, 9}, 5));
    Bot bot(style);

    std::vector<double> microseconds;
    microseconds.reserve(state.max_iterations);
    for ([[maybe_unused]] auto _ : state) {
        const double start = ThreadMicroseconds();
        game.Play(bot.ChooseMove(game.board).value());
        microseconds.push_back(ThreadMicroseconds() - start);

        // Two vacuum elements take a colour away for good, which would leave a board of four.
        game.board.dontSpawnBasicElementforTurns = std::min(game.board.dontSpawnBasicElementforTurns, 1);
    }

    std::ranges::sort(microseconds);
    state.counters["slowest_in_1000_us"] = microseconds[microseconds.size() * 999 / 1000];
    state.counters["moves_per_second"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

BENCHMARK_CAPTURE(WholeMove, random, Bot::Style::Random)->Unit(benchmark::kMicrosecond)->Iterations(100'000);
BENCHMARK_CAPTURE(WholeMove, greedy, Bot::Style::Greedy)->Unit(benchmark::kMicrosecond)->Iterations(5'000);

} // namespace
} // namespace Tumbo::Testing
