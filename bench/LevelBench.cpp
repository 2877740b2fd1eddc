#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "board/TileMap.h"
#include "board_view/TileAnimator.h"
#include "board_view/effects/AnimationTilePlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/PictureStore.h"
#include "framekeep/loading/LoadingController.h"
#include "platform/OpenAlDevice.h"
#include "platform/display/Display.h"
#include "platform/display/DrawingDevice.h"
#include "platform/video/LibavVideo.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "support/TestApplication.h"
#include "support/board/RandomLevel.h"
#include "support/board/TextGrid.h"

#include <ctime>
#include <numeric>

namespace Tumbo::Testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr Pos2D kBoardSize{9, 9}, kFirst{4, 4}, kSecond{5, 4};
constexpr int kColors = 5;
constexpr std::uint64_t kSeed = 1;
constexpr int kMostLoadingFrames = 20'000;
/// The swap and the first tiles that it sets off.
constexpr int kFirstExplosionFrames = 60;
/// Long enough for the level's opening animations to end and its pictures to load.
constexpr int kSettleFrames = 600;
/// One frame at 60 a second.
constexpr double kBudgetMs = 16.7;

double MillisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct FrameTimes {
    double wall = 0;
    /// The main thread's own work, which includes the GL driver's side of the calls but not the drawing threads.
    double mainThread = 0;
    /// Every thread of the process: the drawing threads' filling of pixels and the picture workers as well.
    double allThreads = 0;
};

/// The real game, drawn frame by frame, in a level whose two middle cells hold a pair of advanced elements. Sound goes
/// to a device that mixes in memory, so that its clips are opened and decoded as they would be for a player.
class LevelOnScreen {
public:
    LevelOnScreen(ElementType first, ElementType second) {
        game.config.devices.Set<AudioDevice>(speakers);
        game.config.devices.Set<VideoDevice>(std::make_shared<Platform::LibavVideo>());
        game.Restart();
        display.DrawFrame();
        StartGame();
        AwaitScene(SceneName::WorldMapScene);
        GameData::UnknownGameMechanics->SetValue({});
        Load(first, second);
    }

    /// Loads the level anew, as playing it again does.
    void Load(ElementType first, ElementType second) {
        RandomGenerator random(kSeed);
        const auto level = PlainLevel(random, kBoardSize, kColors);
        level->tileMap[kFirst] = TileElement(first);
        level->tileMap[kSecond] = TileElement(second);
        SetQuest(*level, QuestObjectiveType::Match_Elements,
                 {{ElementType::Basic, 999, 0}, {ElementType::Basic, 999, 1}});
        LevelManager::SetCurrentLevel(LevelManager::Instance()->GetNormalLevel("Basic_0003"));
        LevelManager::Instance()->CurrentLevelData = level;
        LoadingController::LoadScene(SceneName::GameScene, {}, false, true);
        AwaitScene(SceneName::GameScene);
        for (int frame = 0; frame < 120; ++frame)
            TimeFrame();
    }

    FrameTimes TimeFrame(const Action& input = {}) {
        const FrameTimes before = Now();
        if (input)
            input();
        game.Step();
        display.DrawFrame();
        display.GetDevice().Finish();
        const FrameTimes after = Now();
        // The card mixes on a thread of its own, so the mix is not the frame's work.
        speakers->Render(kFrameSeconds);
        return {after.wall - before.wall, after.mainThread - before.mainThread, after.allThreads - before.allThreads};
    }

    // A frame in two halves, for a benchmark that times them apart.
    void Step() { game.Step(); }
    float Draw() {
        const float share = display.DrawFrame();
        display.GetDevice().Finish();
        speakers->Render(kFrameSeconds);
        return share;
    }

    static long PicturesMadeOnTheSpot() { return Graphics::Current()->Store()->MadeOnTheSpot(); }

private:
    static FrameTimes Now() {
        return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(),
                MillisecondsOf(CLOCK_THREAD_CPUTIME_ID), MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID)};
    }

    void AwaitScene(SceneName scene) {
        const auto entered = [scene] {
            return Scenes::ActiveIndex() == static_cast<int>(scene) && !LoadingController::IsChangingScene();
        };
        for (int frame = 0; !entered(); ++frame) {
            if (frame == kMostLoadingFrames)
                throw std::runtime_error("The game did not reach " + EnumName(scene));
            TimeFrame();
        }
    }

    std::shared_ptr<Platform::LoopbackAudioDevice> speakers = Platform::MakeLoopbackAudioDevice();
    Platform::Display display{kWidth, kHeight, Graphics::Pace::Live};
    TestApplication game;
};

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

double Worst(std::span<const double> values) {
    return *std::ranges::max_element(values);
}

/// The same seed before each swap brings the same tiles down after it, so a combination played again is the same.
void Swap() {
    Random::Seed(kSeed);
    TileMap::Instance()->SwapTiles(kFirst, kSecond);
}

/// Plays the combination once, untimed.
void PlayUntimed(LevelOnScreen& level) {
    level.TimeFrame(Swap);
    while (TileAnimator::isAnimating())
        level.TimeFrame();
}

// The combination is the first move of the level, so whatever an explosion has to load or build shows in its opening
// frames; the level's own loading is done before the clock starts. Its first frame is the swap, which works out the
// whole combination. It reports, of the frames from the swap until the board is still:
//   under_16_7ms         the share that fit a frame at 60 a second
//   median_ms, p99_ms, worst_ms
//   first_ms             the swap's frame; opening_worst_ms the worst of the first explosion's, later_worst_ms after
//   main_thread_*        the main thread's own time, which other programs on the machine hardly change
//   all_threads_ms       the time of every thread, for each frame; main_thread_share is the main thread's part of it
//   effects_built        effects that the pools had to build during the move
//   pictures_made        pictures made on the spot during the move, mostly lettering, each holding up its frame
void Combination(benchmark::State& state, ElementType first, ElementType second, bool playedBefore) {
    LevelOnScreen level(first, second);
    if (playedBefore) {
        PlayUntimed(level);
        level.Load(first, second);
    }
    const int effectsBefore = AnimationTilePlayer::Instance()->EffectCount();
    const long picturesBefore = LevelOnScreen::PicturesMadeOnTheSpot();
    std::vector<FrameTimes> frames;
    for (auto _ : state) {
        frames.push_back(level.TimeFrame(Swap));
        while (TileAnimator::isAnimating() || std::ssize(frames) < kFirstExplosionFrames)
            frames.push_back(level.TimeFrame());
    }

    std::vector<double> wall, mainThread;
    double allThreads = 0;
    for (const FrameTimes& frame : frames) {
        wall.push_back(frame.wall);
        mainThread.push_back(frame.mainThread);
        allThreads += frame.allThreads;
    }
    const auto count = static_cast<double>(frames.size());
    const std::span<const double> opening = std::span(wall).first(kFirstExplosionFrames);
    state.counters["frames"] = count;
    state.counters["under_16_7ms"] =
        static_cast<double>(std::ranges::count_if(wall, [](double ms) { return ms < kBudgetMs; })) / count;
    state.counters["median_ms"] = Percentile(wall, 50);
    state.counters["p99_ms"] = Percentile(wall, 99);
    state.counters["worst_ms"] = Worst(wall);
    state.counters["first_ms"] = wall.front();
    state.counters["opening_worst_ms"] = Worst(opening);
    state.counters["later_worst_ms"] = Worst(std::span(wall).subspan(kFirstExplosionFrames));
    state.counters["main_thread_p99_ms"] = Percentile(mainThread, 99);
    state.counters["main_thread_first_ms"] = mainThread.front();
    state.counters["all_threads_ms"] = allThreads / count;
    state.counters["main_thread_share"] = std::accumulate(mainThread.begin(), mainThread.end(), 0.0) / allThreads;
    state.counters["effects_built"] = AnimationTilePlayer::Instance()->EffectCount() - effectsBefore;
    state.counters["pictures_made"] = static_cast<double>(LevelOnScreen::PicturesMadeOnTheSpot() - picturesBefore);
}

// A level that nobody touches, drawn as the window's loop draws it. At rest the GL has little or nothing to do, so the
// main thread's own time is what the engine costs per frame: stepping every component, collecting and sorting what
// shows, and comparing the frame with the last one. It reports, per frame:
//   main_thread_ms       the main thread's time, the GL driver's side of its calls included
//   step_ms              of that, the step alone: hooks, routines, animators
//   drawn_share          the average share of the window drawn again
void LevelAtRest(benchmark::State& state) {
    LevelOnScreen level(ElementType::Basic, ElementType::Basic);
    for (int frame = 0; frame < kSettleFrames; ++frame)
        level.TimeFrame();
    double mainThread = 0, step = 0, drawn = 0;
    long frames = 0;
    for (auto _ : state) {
        const double before = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
        level.Step();
        const double stepped = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
        drawn += level.Draw();
        const double after = MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
        mainThread += after - before;
        step += stepped - before;
        ++frames;
    }
    const auto count = static_cast<double>(std::max(1L, frames));
    state.counters["main_thread_ms"] = mainThread / count;
    state.counters["step_ms"] = step / count;
    state.counters["drawn_share"] = drawn / count;
}
BENCHMARK(LevelAtRest)->Iterations(2000)->Unit(benchmark::kMillisecond);

void OneMove(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

using enum ElementType;
BENCHMARK_CAPTURE(Combination, ColorColor, Advanced_Color, Advanced_Color, false)->Apply(OneMove);
BENCHMARK_CAPTURE(Combination, AreaColor, Advanced_Area, Advanced_Color, false)->Apply(OneMove);
BENCHMARK_CAPTURE(Combination, RowVacuum, Advanced_Row, Advanced_Vacuum, false)->Apply(OneMove);
// The same level played a second time, when all that an explosion needs has been loaded before: set beside the first
// time, it shows whether a first explosion pays for loading.
BENCHMARK_CAPTURE(Combination, ColorColorAgain, Advanced_Color, Advanced_Color, true)->Apply(OneMove);
BENCHMARK_CAPTURE(Combination, AreaColorAgain, Advanced_Area, Advanced_Color, true)->Apply(OneMove);

} // namespace
} // namespace Tumbo::Testing
