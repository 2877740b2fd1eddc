#include "framekeep/panels/UI_PanelBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/utilities/NotImplemented.h"

namespace Tumbo::inline Framekeep {
namespace {

// Runs the waits of a layer's panels. On the panel itself a wait would die whenever the panel stopped its routines or
// was deactivated, and the input blocker would then stay up for good.
class AnimationWaiter : public Component {};

} // namespace

void UI_PanelBase::SetupPanel(const SetupPtr& /*setup*/) {
    throw NotImplemented("SetupPanel");
}

void UI_PanelBase::OpenPanel(Action onOpened, bool forceOn, bool addCurrentPanelToStack) {
    if (forceOn)
        CanvasController::ForceOpenPanel(PanelData(), std::move(onOpened), addCurrentPanelToStack);
    else
        CanvasController::OpenPanel(PanelData(), std::move(onOpened), addCurrentPanelToStack);
}

void UI_PanelBase::ClosePanel(Action onClosed, bool forceOff, bool addPanelToStack) {
    if (forceOff)
        CanvasController::ForceClosePanel(PanelData(), std::move(onClosed), addPanelToStack);
    else
        CanvasController::ClosePanel(PanelData(), std::move(onClosed), addPanelToStack);
}

void UI_PanelBase::Initialize(Object& newActiveParent, Object& newInactiveParent) {
    GetObject().SetParent(&newInactiveParent);
    activeParent = newActiveParent;
    inactiveParent = newInactiveParent;
    panelAnimator = GetObject().Get<Animator>();
    if (panelAnimator) {
        panelAnimator->realTime = true;
        panelAnimator->On(kAnimationComplete).Add(this, &UI_PanelBase::AnimationComplete);
    }
}

void UI_PanelBase::ShowPanel(Action onShowComplete, bool skipAnimation) {
    RunPanelHook(&UI_PanelBase::OnShowStarted);
    GetObject().SetParent(&*activeParent);
    if (panelAnimator) {
        Animate(panelSettings.showAnimationName, panelSettings.showSoundName, skipAnimation);
        if (!skipAnimation) {
            FinishAfterAnimation({false, std::move(onShowComplete)});
            return;
        }
    }
    RunPanelHook(&UI_PanelBase::OnShowComplete);
    if (onShowComplete)
        onShowComplete();
}

void UI_PanelBase::HidePanel(Action onHideComplete, bool skipAnimation) {
    RunPanelHook(&UI_PanelBase::OnHideStarted);
    if (panelAnimator) {
        Animate(panelSettings.hideAnimationName, panelSettings.hideSoundName, skipAnimation);
        FinishAfterAnimation({true, std::move(onHideComplete)});
        return;
    }
    PutAway();
    if (onHideComplete)
        onHideComplete();
}

void UI_PanelBase::Animate(const std::string& state, const std::string& sound, bool skipAnimation) {
    if (!sound.empty())
        SoundManager::PlaySingleFire(sound);
    panelAnimator->Play(state, skipAnimation ? 1.f : 0.f);
}

void UI_PanelBase::FinishAfterAnimation(Pending step) {
    animationComplete = false;
    pendingSteps.push_back(std::move(step));
    if (!animationWait.IsRunning())
        animationWait = activeParent->GetOrAdd<AnimationWaiter>().StartRoutine(WaitForAnimation(this));
}

Routine UI_PanelBase::WaitForAnimation(Ref<UI_PanelBase> panel) {
    // An inactive panel is not animated, so it has no end to wait for.
    do
        co_yield NextFrame{};
    while (panel && !panel->animationComplete && panel->GetObject().IsActiveInHierarchy());
    if (panel)
        panel->FinishPending();
}

void UI_PanelBase::FinishPending() {
    animationWait = {};
    bool hidden = false;
    for (const Pending& step : std::exchange(pendingSteps, {})) {
        // A panel that was closed twice over is put away once: the first callback may have opened it again.
        if (step.hides && !std::exchange(hidden, true))
            PutAway();
        if (step.onComplete)
            CatchFaults(GetObject().name, step.onComplete);
        if (!step.hides)
            RunPanelHook(&UI_PanelBase::OnShowComplete);
    }
}

void UI_PanelBase::PutAway() {
    GetObject().SetParent(&*inactiveParent);
    RunPanelHook(&UI_PanelBase::OnHideComplete);
}

void UI_PanelBase::RunPanelHook(void (UI_PanelBase::*hook)()) {
    // A hook that fails must not leave the show or hide half done, with the screen blocked.
    CatchFaults(GetObject().name, [this, hook] { (this->*hook)(); });
}

std::string ComponentExtensions::GetParentPanelName(const Object& object) {
    const auto* panel = object.Parent() ? object.Parent()->GetInParents<UI_PanelBase>() : nullptr;
    return panel ? panel->GetObject().name : std::string();
}

} // namespace Tumbo::inline Framekeep
