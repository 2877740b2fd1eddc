/*
 * Builds the picture that covers start-up and changes of scene. Splash makes the part that scene 0
 * and the loading controller's canvas have in common, and Curtain hides it until its textures are
 * ready. The controller's template adds a companion, a progress bar, a sponsor and a fade, and
 * hands them to the components that drive them. Mr Tumbo is a template of his own, filmed by his
 * own camera.
 */
#include "app/LoadingScreen.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "framekeep/loading/LoadingController.h"
#include "framekeep/loading/LoadingControllerTumbo.h"
#include "framekeep/loading/SplashScreen.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/panels/UI_Fade.h"
#include "framekeep/utilities/EngineExtensions.h"
#include "meta/sponsors/Sponsors.h"
#include "state/BackendAdapter.h"
#include "theme/Containers.h"
#include "theme/Meters.h"
#include "theme/Text.h"
#include "theme/cast/Character.h"

namespace Tumbo {
namespace {

using namespace Theme;

constexpr int kSortingOrder = 10 * CanvasController::kSortingOrder;
// Serves both as the key that the template is registered under and as the path given to
// LoadingControllerTumbo, so the two cannot drift apart.
constexpr const char* kTumboPath = "LoadingScreen/MrTumbo";
// The position in this list is the number that selects the act: 0 is Sip, 1 is Dance and 2 is
// Wave.
constexpr std::array kTumboActs{Act::Sip, Act::Dance, Act::Wave};
/// Where the character is filmed, out of sight of every scene's camera.
constexpr Vec2 kStudio{-10000.f, 0.f};
/// The paving that the characters stand on, below the middle of the screen.
constexpr float kGroundY = -392.f;

/// Covers the screen while its backdrops and logo are still being drawn on another thread, so that they do not pop in
/// one by one with the old scene showing through.
class Curtain : public Component {
public:
    Ref<Image> cloth;
    std::vector<Ref<RawImage>> backdrops;
    Ref<LoadingLogoSelector> logo;

protected:
    // Sets the cloth at once, without a glide: a screen whose pictures are loaded already is not
    // darkened for a moment each time it is shown.
    void OnEnable() override { cloth->color.a = PicturesAreReady() ? 0.f : 1.f; }
    void Update() override {
        constexpr float kOpeningSeconds = .15f;
        // Closing is immediate and opening gradual. With a real delta of .03 s the alpha falls by
        // .2 an update, so the cloth is gone after about five. Real time keeps it opening while
        // game time is paused.
        cloth->color.a =
            PicturesAreReady() ? MoveTowards(cloth->color.a, 0.f, Time::RealDelta() / kOpeningSeconds) : 1.f;
    }

private:
    bool PicturesAreReady() const {
        // A missing logo counts as ready, or the curtain would never open.
        return (!logo || logo->IsReady()) &&
               std::ranges::all_of(backdrops, [](const auto& backdrop) { return backdrop->texture.IsReady(); });
    }
};

Widget<RawImage> AddBackdrop(Object& screen, std::string name, std::string_view picture) {
    const auto backdrop = AddRawImage(screen, std::move(name)).Stretched();
    backdrop->texture = Texture::Load(picture);
    return backdrop;
}

/// What is on the screen from the first frame of the game, with the start-up's own splash.
struct Splash {
    explicit Splash(Object& screen)
        : background(AddBackdrop(screen, "Background", "splash/sky_morning")),
          foreground(AddBackdrop(screen, "Foreground", "splash/town_wheel")) {
        logo = AddImage(screen, "Logo").At(0, 420).Sized(580, 0).GetObject().Add<LoadingLogoSelector>();
        Object& status = screen.AddChild("Status").At(0, -500);
        AddImage(AddImage(status, "Track", "splash/ring_track").At(-112, 0), "Ring", "splash/ring")
            .GetObject()
            .Add<Loader>();
        AddText(status, "Loading", "Loading_Text", kDisplay.Aligned(TextAlign::Left)).At(62, 0).Sized(260, 60);
    }

    /// Goes on last, in front of whatever else the screen has.
    void AddCurtain(Object& screen) const {
        // Lets clicks pass, since the cloth stays in front even when its alpha is 0.
        const auto cloth = AddImage(screen, "Curtain", kInk).ClickThrough();
        auto& curtain = cloth.GetObject().Add<Curtain>();
        curtain.cloth = cloth;
        curtain.backdrops = {background, foreground};
        curtain.logo = logo;
    }

    Widget<RawImage> background, foreground;
    Ref<LoadingLogoSelector> logo;
};

/// Quicker than the bar's own glide, which would not reach the end of a short load.
void ShowProgress(ProgressBar& bar, float value) {
    // An earlier glide must stop first, or two routines would set the fraction in turn. If the bar
    // is at .3 on its way to .5 when .8 arrives, the new glide starts from .3.
    bar.StopAllRoutines();
    if (!bar.IsActiveAndEnabled()) {
        bar.SetFraction(value);
        return;
    }
    // The starting fraction is captured once, when the routine is made; reading it at each step
    // would bend the glide. The routine runs on the same bar that it holds by reference.
    bar.StartRoutine(Tween(Timing::Real(.3f, Ease::Out),
                           [&bar, value, from = bar.Fraction()](float t) { bar.SetFraction(Lerp(from, value, t)); }));
}

// Gives the controller a slider to write to, though the player sees only the bar: each change of
// the slider's value is passed on to ShowProgress.
Slider& AddLoadBar(Object& screen) {
    const auto bar = AddProgressBar(screen, "Bar", Hue::Gold).At(0, -576).Hidden();
    auto& slider = screen.AddChild("Progress").Add<Slider>();
    slider.SetInteractable(false);
    slider.onValueChanged.Add(&*bar, [bar](float value) { ShowProgress(bar, value); });
    // The start-up reports no progress, so the bar is for the changes of scene after it.
    LoadingController::AddPeristentOnEnteredSceneCallback(&*bar, [bar](SceneName) { bar.GetObject().SetActive(true); });
    return slider;
}

// Hangs from the canvas and not from the loading screen, so it can still be drawn while that
// screen is inactive.
UI_Fade& AddFade(Object& canvas) {
    auto& fade = AddImage(canvas, "Fade", kInk).GetObject().Add<UI_Fade>();
    fade.maxFade = 1.f;
    fade.duration = .15f;
    fade.realTime = true;
    return fade;
}

void BuildLoadingController(Object& root) {
    MakeCanvas(root, kSortingOrder);
    // Only the screen starts inactive. The controllers sit on the root, which stays active and can
    // turn it on.
    Object& screen = root.AddChild("LoadingScreen").Stretched().SetActive(false);
    const Splash splash(screen);

    auto& selector = root.Add<SplashScreenSelector>();
    selector.resourcePath = "splash";
    // The first name in each list is the picture that is put up here to begin with, so a change to
    // one belongs with a change to the other.
    selector.backgrounds = {"sky_morning", "sky_evening", "sky_twilight"};
    selector.foregrounds = {"town_wheel", "town_clock", "town_dome"};
    selector.tumbos = {"guard_attention", "guard_talk"};
    selector.splashBG = splash.background;
    selector.splashFG = splash.foreground;
    selector.tumboImg = AddImage(screen, "Companion", "splash/guard_attention")
                            .Pivoted(Anchor::kBottom)
                            .At(155, kGroundY - 14)
                            .Fitted(270, 370);

    auto& tumbo = root.Add<LoadingControllerTumbo>();
    tumbo.resourcePath = kTumboPath;
    tumbo.tumboRenderTexture = AddRawImage(screen, "MrTumbo").Hidden();

    auto& controller = root.Add<LoadingController>();
    controller.loadingScene = screen;
    controller.splashSceneBG = splash.background;
    controller.splashSceneFG = splash.foreground;
    controller.loadSlider = AddLoadBar(screen);
    auto& sponsor = root.Add<SponsorSelector>();
    sponsor.CommonPoolSponsers = {"pemberpot", "drizzlewick", "crumblesby", "puddleby", "brimfeather", "marmalow"};
    sponsor.MainSponsors = {"pemberpot"};
    sponsor.image =
        AddImage(screen, "Sponsor", "sponsors/placeholder").Docked(Anchor::kTop).At(250, -420).Sized(120, 120);
    controller.sponsor = sponsor;
    // The fade comes after the screen among the root's children, and so lies in front of it,
    // curtain included. The curtain in turn follows the companion, bar and sponsor, which it has
    // to cover.
    controller.fade = AddFade(root);
    splash.AddCurtain(screen);
}

void BuildMrTumbo(Object& root) {
    auto& setup = root.At(kStudio).Add<MrTumboSetup>();
    const auto tumbo = AddTumbo(root, "Figure", Act::Idle, 325).At(-115, kGroundY - 12);
    setup.anim = tumbo->GetAnimator();
    setup.anim->realTime = true;
    setup.numOfAnims = 0;
    for (const Act act : kTumboActs) {
        // The state is named with the count before it is raised, and the transition then uses that
        // same number: Sip gets "Selection0" and the condition 0. After the loop numOfAnims is 3,
        // the number of acts.
        const std::string state = "Selection" + std::to_string(setup.numOfAnims);
        setup.anim->AddState(state, tumbo->ClipOf(act).Loop());
        setup.anim->AddTransition(Animator::kAnyState, state).If("Selection", setup.numOfAnims++);
    }

    // Has to follow the figure, because the layer reaches only children that exist by now, and to
    // precede the mask, which is made from the root's layer. The camera then films this layer
    // alone.
    LayerMaskExtensionsFK::SetLayerRecursively(root, Layers::Define("LoadingTumbo"));
    setup.cam = root.Add<Camera>();
    setup.cam->cullingMask = LayerMaskExtensionsFK::LayerNumbersToMask({root.layer});
}

} // namespace

void RegisterLoadingScreen() {
    LoadingController::RegisterTemplate(BuildLoadingController);
    Templates::Register(kTumboPath, BuildMrTumbo);
}

void BuildStartUpDisplay(Object& root) {
    MakeCanvas(root);
    // The Splash is a temporary that only holds references; the objects it made stay with the
    // root. The error card is added after the curtain, so that it can be read even while the
    // curtain is closed.
    Splash(root).AddCurtain(root);
    Object& error = AddCard(root, "ConnectError", 220).At(0, -500).Hidden(); // Over the word "Loading".
    AddText(error, "Text", "Loading_Failed").Sized(460, 170);
    root.Add<PreloaderDisplay>().ErrorImage = error;
}

} // namespace Tumbo
