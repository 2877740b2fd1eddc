// The real game in a window on the desktop, taken through each of its play scenes in turn, so that
// scripts/check-install can resize, minimise and close it in every one. The game shows the player nothing of this.
//
// Usage: tumbo-window-tour FOLDER [SCENE]. The game keeps its saves in FOLDER/data. It says in the log which scene it
// shows once that scene has settled, and moves on to the next one whenever a file FOLDER/next appears, which it
// removes. Given a scene, it goes from the map straight to that one. It writes how long each frame took to
// FOLDER/frames, as the game's --frame-times does.
//
// So that a script can show that a click on the desktop lands where it was aimed, the guide says what every press
// reaches, and where, and with TUMBO_TOUR_AIMS set in the environment names one button of each settled scene and where
// it is, as shares of the screen from its top left corner. Finding that button takes thousands of hit tests in one
// frame, which would stand out in the frame times, so it is done only when asked for.

#include "app/FrameLog.h"
#include "board/TileMap.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "framekeep/loading/LoadingController.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "support/WindowedGame.h"
#include "support/board/RandomLevel.h"
#include "support/board/TextGrid.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

namespace Tumbo::Testing {
namespace {

constexpr Pos2D kBoardSize{8, 8};
constexpr int kColors = 5;
constexpr int kGoalCount = 25;
constexpr std::uint64_t kSeed = 7;
/// Long enough for a scene's panels to pop in and its pictures to arrive.
constexpr float kSettleSeconds = 1.5F;
/// How often the guide looks for the signal to move on. Each look is a call to the system: made every frame, it showed
/// in the profiles of the scenes at rest, which this program is measured by.
constexpr float kLookSeconds = 0.1F;
/// The spacing, in screen units, of the points at which a scene is searched for a button.
constexpr float kSearchStep = 16;
/// A button that covers fewer search points is too small to aim at by eye.
constexpr int kLeastPoints = 4;

/// What a press at the point reaches, as the event system would send it.
Object* PressedAt(Vec2 point) {
    return NearestWith<PressHandler>(HitTest(point));
}

/// The smallest button that a press can still reach at several points, and the one of them nearest its middle; the
/// small ones show a stray pixel best. None that lies on something that can be dragged, so that the script can let go
/// away from it without moving the scene.
std::optional<std::pair<Object*, Vec2>> SomeButton() {
    std::map<Object*, std::vector<Vec2>> reached;
    for (float y = kSearchStep / 2; y < kScreenSize.y; y += kSearchStep)
        for (float x = kSearchStep / 2; x < kScreenSize.x; x += kSearchStep)
            if (Object* const under = HitTest({x, y}); under && !NearestWith<DragHandler>(under))
                if (Object* button = NearestWith<PressHandler>(under))
                    reached[button].emplace_back(x, y);
    std::erase_if(reached, [](const auto& item) { return std::ssize(item.second) < kLeastPoints; });
    const auto smallest = std::ranges::min_element(reached, {}, [](const auto& item) { return item.second.size(); });
    if (smallest == reached.end())
        return std::nullopt;
    const auto& [button, points] = *smallest;
    Vec2 middle{0.f, 0.f};
    for (const Vec2 point : points)
        middle += point / static_cast<float>(points.size());
    return std::pair(button, *std::ranges::min_element(points, {}, [&](Vec2 p) { return glm::distance(p, middle); }));
}

/// As the desktop measures it: a share of the screen from its top left corner.
Vec2 FromTopLeft(Vec2 point) {
    return {point.x / kScreenSize.x, 1 - point.y / kScreenSize.y};
}

constexpr auto kTour = std::to_array<SceneName>(
    {SceneName::WorldMapScene, SceneName::AreaScene, SceneName::HubScene, SceneName::GameScene, SceneName::TeaTable});

class Guide : public Component {
public:
    Guide(std::filesystem::path signal, std::ptrdiff_t goal) : signal(std::move(signal)), goal(goal) {}

private:
    void Update() override {
        if (LoadingController::IsChangingScene() || Scenes::ActiveIndex() != static_cast<int>(kTour[stop]))
            return;
        if (Input::PointerWentDown()) {
            const Vec2 at = FromTopLeft(Input::PointerPosition());
            const Object* pressed = PressedAt(Input::PointerPosition());
            Log::Info("Pressed {} at {:.4f} {:.4f}", pressed ? pressed->Path() : "nothing", at.x, at.y);
        }
        if (!told && (settled += Time::RealDelta()) > kSettleSeconds) {
            told = true;
            if (const auto button = aims ? SomeButton() : std::nullopt) {
                const Vec2 at = FromTopLeft(button->second);
                Log::Info("Aim at {:.4f} {:.4f} for {}", at.x, at.y, button->first->Path());
            }
            Log::Info("Showing {}", EnumName(kTour[stop]));
        }
        std::error_code error;
        if (told && stop < goal) {
            GoTo(stop = goal);
        } else if (told && stop + 1 < std::ssize(kTour) && (sinceLook += Time::RealDelta()) >= kLookSeconds) {
            sinceLook = 0;
            if (std::filesystem::remove(signal, error))
                GoTo(++stop);
        }
    }

    void OnApplicationPause(bool paused) override { Log::Info(paused ? "Paused by the desktop" : "Resumed"); }

    void GoTo(std::ptrdiff_t next) {
        told = false;
        settled = 0;
        const HubPtr hub = LevelManager::GetAllHubs().front();
        LevelManager::SetCurrentArea(LevelManager::GetAreaFromHubIdentifier(hub->HubIdentifierString));
        if (kTour[next] != SceneName::AreaScene)
            LevelManager::SetCurrentHub(hub);
        if (kTour[next] == SceneName::GameScene) {
            GameData::UnknownGameMechanics->SetValue({});
            RandomGenerator random(kSeed);
            const auto level = PlainLevel(random, kBoardSize, kColors);
            SetQuest(*level, QuestObjectiveType::Match_Elements, {{ElementType::Basic, kGoalCount, 0}});
            LevelManager::SetCurrentLevel(LevelManager::Instance()->GetNormalLevel("Basic_0003"));
            LevelManager::Instance()->CurrentLevelData = level;
        }
        LoadingController::LoadScene(kTour[next], {}, false, true);
    }

    std::filesystem::path signal;
    const bool aims = std::getenv("TUMBO_TOUR_AIMS") != nullptr;
    std::ptrdiff_t goal, stop = 0;
    bool told = false;
    float settled = 0, sinceLook = 0;
};

void Run(const std::filesystem::path& folder, std::ptrdiff_t goal) {
    std::filesystem::create_directories(folder);
    const FrameLog frames(folder / "frames");
    PlayInWindow<Guide>("Tumbo's tour", folder, kSeed, std::cref(frames), folder / "next", goal);
}

} // namespace
} // namespace Tumbo::Testing

int main(int argc, char** argv) {
    using Tumbo::Testing::kTour;
    const auto goal = argc == 3 ? std::ranges::find(kTour, argv[2], [](auto scene) { return Tumbo::EnumName(scene); })
                                : kTour.begin();
    if (argc < 2 || argc > 3 || goal == kTour.end()) {
        std::fprintf(stderr, "Usage: tumbo-window-tour FOLDER [SCENE]\n");
        return EXIT_FAILURE;
    }
    try {
        Tumbo::Testing::Run(argv[1], goal - kTour.begin());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
