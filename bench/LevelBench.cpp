#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "board/TileMap.h"
#include "board_view/TileAnimator.h"
#include "engine/core/Scenes.h"
#include "framekeep/loading/LoadingController.h"
#include "platform/OpenAlDevice.h"
#include "platform/display/Display.h"
#include "platform/display/Window.h"
#include "platform/video/LibavVideo.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "support/TestApplication.h"
#include "support/board/RandomLevel.h"
#include "support/board/TextGrid.h"

namespace Tumbo::Testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr Pos2D kBoardSize{9, 9}, kFirst{4, 4}, kSecond{5, 4};
constexpr int kColors = 5;
constexpr int kMostLoadingFrames = 20'000;
/// The swap and the first tiles that it sets off.
constexpr int kFirstExplosionFrames = 60;

/// The real game, drawn frame by frame, in a level whose two middle cells hold a pair of advanced elements.
class LevelOnScreen {
public:
    LevelOnScreen(ElementType first, ElementType second) {
        game.config.devices.Set<AudioDevice>(Platform::MakeOpenAlDevice(Platform::AudioOutput::Silent));
        game.config.devices.Set<VideoDevice>(std::make_shared<Platform::LibavVideo>());
        game.Restart();
        display.DrawFrame();
        StartGame();
        AwaitScene(SceneName::WorldMapScene);
        GameData::UnknownGameMechanics->SetValue({});

        RandomGenerator random(1);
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

    /// In milliseconds.
    double TimeFrame(const Action& input = {}) {
        const auto began = std::chrono::steady_clock::now();
        if (input)
            input();
        game.Step();
        display.DrawFrame();
        display.GetWindow().Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    }

private:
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

    Platform::Display display{kWidth, kHeight, Graphics::Pace::Live};
    TestApplication game;
};

// The combination is the first move of the run, so whatever an explosion has to load shows in its opening frames.
void Combination(benchmark::State& state, ElementType first, ElementType second) {
    LevelOnScreen level(first, second);
    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(level.TimeFrame([] { TileMap::Instance()->SwapTiles(kFirst, kSecond); }));
        while (TileAnimator::isAnimating() || std::ssize(frames) < kFirstExplosionFrames)
            frames.push_back(level.TimeFrame());
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["opening_worst_ms"] = *std::max_element(frames.begin(), frames.begin() + kFirstExplosionFrames);
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
}

void OneMove(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

using enum ElementType;
BENCHMARK_CAPTURE(Combination, ColorColor, Advanced_Color, Advanced_Color)->Apply(OneMove);
BENCHMARK_CAPTURE(Combination, AreaColor, Advanced_Area, Advanced_Color)->Apply(OneMove);
BENCHMARK_CAPTURE(Combination, RowVacuum, Advanced_Row, Advanced_Vacuum)->Apply(OneMove);

} // namespace
} // namespace Tumbo::Testing
