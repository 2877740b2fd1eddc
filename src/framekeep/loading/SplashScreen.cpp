/*
 * Runs the moving and changing pictures of the loading screen. SplashScreenSelector puts up a
 * random splash and character, and takes them down again so that their assets can be released.
 * Loader animates a fill without end, and LoadingLogoSelector shows the logo once it is ready.
 */
#include "framekeep/loading/SplashScreen.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Tumbo::inline Framekeep {

void SplashScreenSelector::OnStart() {
    if (foregrounds.size() != backgrounds.size())
        Log::Error("{} MUST have an equal number of backgrounds and foregrounds!", GetObject().name);
    else
        blank = Texture::Solid(Color::Black());
}

void SplashScreenSelector::SelectSplashScreen() {
    // One index serves both lists, so a background appears with the foreground at the same
    // position.
    if (!backgrounds.empty() && backgrounds.size() == foregrounds.size()) {
        const auto index = static_cast<std::size_t>(Random::cosmetic.Range(0, static_cast<int>(backgrounds.size())));
        splashBG->texture = Load(backgrounds[index]);
        splashFG->texture = Load(foregrounds[index]);
    }
    if (!tumbos.empty())
        tumboImg->sprite = Load(Random::cosmetic.Pick(tumbos));
}

void SplashScreenSelector::RemoveSplash() {
    splashBG->texture = blank;
    splashFG->texture = blank;
    tumboImg->sprite = nullptr;
    Application::ReleaseUnusedAssets()();
}

void Loader::OnEnable() {
    if (!image)
        image = GetObject().Get<Image>();
    // A spin left from an earlier enabling would otherwise run beside the new one.
    StopAllRoutines();
    StartRoutine(Spin());
}

Routine Loader::Spin() {
    bool clockwise = false;
    // The fill swings between 0 and 1, taking about a second of real time each way. The first step
    // goes below 0 and turns it clockwise at once; the clamp hides such overshoots.
    for (float fill = 0.f;;) {
        fill += clockwise ? Time::RealDelta() : -Time::RealDelta();
        if (clockwise ? fill > 1.f : fill < 0.f)
            clockwise = !clockwise;
        image->fill = clockwise ? Image::Fill::Clockwise : Image::Fill::CounterClockwise;
        image->fillAmount = Clamp01(fill);
        co_yield NextFrame{};
    }
}

void LoadingLogoSelector::OnEnable() {
    logo = Sprite::Load("LoadingScreen/vtLogo");
    // Keeps the logo's proportions at the object's width: a 400 by 100 logo in a width of 200 gets
    // a height of 50.
    GetObject().size.y = logo.Size().y * GetObject().RectSize().x / logo.Size().x;
    Update();
}

void LoadingLogoSelector::Update() {
    // Asked on each update until the logo is ready; a sprite already in place is kept.
    if (!placeholder->sprite && logo.IsReady())
        placeholder->sprite = logo;
}

} // namespace Tumbo::inline Framekeep
