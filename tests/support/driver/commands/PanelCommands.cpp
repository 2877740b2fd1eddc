/*
 * Drives the game's scenes and panels by name, for the commands that kCommands pairs with their
 * patterns. An obstacle is a text that says why a wait cannot end yet, and an empty text ends it.
 * WhyInTransition gives the obstacle that the scene, panel and play waits share, so each of them
 * also waits for scene changes and panel animations to finish. The open and close commands wait
 * for a settled state, act, then wait for the result.
 */
#include "engine/core/Scenes.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/panels/CanvasController.h"
#include "support/driver/Driver.h"

namespace Tumbo::Testing {
namespace {

// Gives the first panel of that name in list order, or null when there is none; empty entries in
// the list are skipped.
UI_PanelBase* Named(const CanvasController::PanelList& panels, const std::string& name) {
    for (const Ref<UI_PanelBase>& panel : panels)
        if (panel && panel->GetObject().name == name)
            return panel.Get();
    return nullptr;
}

/// Asking for the canvas would make one, earlier than the game does.
UI_PanelBase* OpenPanelNamed(const std::string& name) {
    return CanvasController::HasInstance() ? Named(CanvasController::Instance()->ActivePanels(), name) : nullptr;
}

std::string WhyInTransition() {
    // The scene is tested before the canvas, so a scene change is the reason given when a panel is
    // moving as well. A negative active index counts as a change.
    if (Scenes::ActiveIndex() < 0 || Scenes::IsLoading() || LoadingController::IsChangingScene())
        return "the scene is changing";
    return CanvasController::HasInstance() && CanvasController::IsAnimating() ? "a panel is showing or hiding" : "";
}

void AwaitScene(Driver& driver, const std::string& name, float limitSeconds) {
    driver.WaitUntilClear(
        [&] { return Scenes::ActiveName() == name ? WhyInTransition() : "the scene is " + Scenes::ActiveName(); },
        limitSeconds);
}

void AwaitPanel(Driver& driver, const std::string& name, float limitSeconds) {
    driver.WaitUntilClear([&] { return OpenPanelNamed(name) ? WhyInTransition() : name + " is not open"; },
                          limitSeconds);
}

void ExpectNoPanel(Driver& driver, const Arguments& name) {
    // WhyInTransition is left out here: the wait ends once the name is gone from the active
    // panels, even if another panel is still moving.
    driver.WaitUntilClear([&] { return OpenPanelNamed(name[0]) ? name[0] + " is open" : ""; });
}

void AwaitPlay(Driver& driver) {
    driver.WaitUntilClear(
        [] {
            const bool playing = IsPlayScene(static_cast<SceneName>(Scenes::ActiveIndex()));
            return playing ? WhyInTransition() : "the game has not started";
        },
        kWaitLimitSeconds);
}

void OpenScene(Driver& driver, const Arguments& name) {
    const auto scene = ParseEnum<SceneName>(name[0]);
    // The name is tested before any waiting, so a misspelt scene fails at once.
    if (!scene)
        throw JourneyFailure("there is no scene " + name[0]);
    AwaitPlay(driver);
    LoadingController::LoadScene(*scene);
    AwaitScene(driver, name[0], kWaitLimitSeconds);
}

void OpenPanel(Driver& driver, const Arguments& name) {
    AwaitPlay(driver);
    // The search covers the inactive panels, so a panel that is already open fails here too, as
    // having no closed panel of that name.
    const UI_PanelBase* panel = Named(CanvasController::Instance()->InactivePanels(), name[0]);
    if (!panel)
        throw JourneyFailure(fmt::format("{} has no closed panel {}", Scenes::ActiveName(), name[0]));
    if (!CanvasController::OpenPanel(panel->PanelData()))
        throw JourneyFailure("the canvas refused to open " + name[0]);
    AwaitPanel(driver, name[0], kPatienceSeconds);
}

void ClosePanel(Driver& driver, const Arguments& name) {
    // This wait must come first: the next line calls through the lookup's result without a null
    // test.
    AwaitPanel(driver, name[0], kPatienceSeconds);
    OpenPanelNamed(name[0])->ClosePanel();
    ExpectNoPanel(driver, name);
}

const Commands kCommands{
    {"wait scene NAME", [](Driver& driver, const Arguments& name) { AwaitScene(driver, name[0], kWaitLimitSeconds); }},
    {"wait panel NAME", [](Driver& driver, const Arguments& name) { AwaitPanel(driver, name[0], kWaitLimitSeconds); }},
    {"expect scene NAME", [](Driver& driver, const Arguments& name) { AwaitScene(driver, name[0], kPatienceSeconds); }},
    {"expect panel NAME", [](Driver& driver, const Arguments& name) { AwaitPanel(driver, name[0], kPatienceSeconds); }},
    {"expect no panel NAME", ExpectNoPanel},
    {"open scene NAME", OpenScene},
    {"open panel NAME", OpenPanel},
    {"close panel NAME", ClosePanel},
};

const BusyCheck kTransitions(WhyInTransition);

} // namespace
} // namespace Tumbo::Testing
