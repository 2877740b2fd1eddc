#pragma once

#include "engine/core/Object.h"
#include "framekeep/panels/Panels.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tumbo {
class Animator;
}

namespace Tumbo::inline Framekeep {

/// The base of every screen, popup, bar and overlay. The canvas makes each panel once for a scene, owns it, and moves
/// it between its layer and a hidden holder; so a panel's create hook has run before it is first opened, and
/// SetupPanel and OnShowStarted run while it is still inactive, when it cannot start a routine.
///
/// With an Animator on its own object a panel shows and hides by the states named in its settings, in real time, and
/// each of those must end by raising kAnimationComplete. Without one it does so at once, and silently.
class UI_PanelBase : public Component {
public:
    static constexpr const char* kAnimationComplete = "AnimationComplete";

    struct PanelSettings {
        std::string showAnimationName = "Show";
        std::string hideAnimationName = "Hide";
        /// An empty name plays nothing.
        std::string showSoundName = "Menu_Open";
        std::string hideSoundName = "Menu_Hide";
    };

    /// A panel that takes arguments derives its own record from this.
    struct PanelSetupBase {
        virtual ~PanelSetupBase() = default;
    };
    using SetupPtr = std::shared_ptr<PanelSetupBase>;

    virtual void OnShowStarted() {}
    virtual void OnShowComplete() {}
    virtual void OnHideStarted() {}
    virtual void OnHideComplete() {}
    /// Throws, unless overridden.
    virtual void SetupPanel(const SetupPtr& setup);
    virtual void OpenPanel(Action onOpened = {}, bool forceOn = false, bool addCurrentPanelToStack = false);
    /// Going back and closing all panels come through here, so an override runs for those too.
    virtual void ClosePanel(Action onClosed = {}, bool forceOff = false, bool addPanelToStack = false);

    Panels::PanelData PanelData() const { return {panelType, GetObject().name}; }

    // For the canvas, and for scenes that put a bar away without closing it.

    void Initialize(Object& newActiveParent, Object& newInactiveParent);
    /// After an animation the callback comes before OnShowComplete; without one it comes after.
    void ShowPanel(Action onShowComplete = {}, bool skipAnimation = false);
    void HidePanel(Action onHideComplete = {}, bool skipAnimation = false);
    void AnimationComplete() { animationComplete = true; }
    bool IsPutAway() const { return inactiveParent == GetObject().Parent(); }

    PanelType panelType = PanelType::Window;
    PanelSettings panelSettings;

protected:
    /// The record that SetupPanel was given, as the panel's own kind. Throws when it is of another.
    template <std::derived_from<PanelSetupBase> T>
    static std::shared_ptr<T> SetupAs(const SetupPtr& setup) {
        auto own = std::dynamic_pointer_cast<T>(setup);
        if (!own)
            throw std::invalid_argument("A panel was opened with another panel's setup");
        return own;
    }

private:
    struct Pending {
        bool hides;
        Action onComplete;
    };

    void Animate(const std::string& state, const std::string& sound, bool skipAnimation);
    void FinishAfterAnimation(Pending step);
    static Routine WaitForAnimation(Ref<UI_PanelBase> panel);
    void FinishPending();
    void PutAway();
    void RunPanelHook(void (UI_PanelBase::*hook)());

    Ref<Object> activeParent;
    Ref<Object> inactiveParent;
    Ref<Animator> panelAnimator;
    bool animationComplete = false;
    /// The shows and hides that the next end of an animation completes, oldest first.
    std::vector<Pending> pendingSteps;
    RoutineHandle animationWait;
};

/// A panel with no behaviour of its own, which takes any setup and ignores it.
class Popup : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        std::string setupData;
    };

    void SetupPanel(const SetupPtr& /*setup*/) override {}
};

namespace ComponentExtensions {

/// The name of the nearest panel above the object; empty when there is none.
std::string GetParentPanelName(const Object& object);

} // namespace ComponentExtensions
} // namespace Tumbo::inline Framekeep
