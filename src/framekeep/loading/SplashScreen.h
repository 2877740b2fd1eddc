#pragma once

#include "engine/ui/Image.h"

#include <string>
#include <vector>

// The pieces of the loading screen. They are part of the loading controller's template.

namespace Tumbo::inline Framekeep {

/// Chooses the pictures for each change of scene, and lets go of them afterwards.
class SplashScreenSelector : public Component {
public:
    /// A background with its foreground, and any character. Lists that are empty, or that do not pair up, show nothing.
    void SelectSplashScreen();
    void RemoveSplash();
    /// False while the pictures are being drawn on another thread.
    bool IsReady() const { return splashBG->texture.IsReady() && splashFG->texture.IsReady(); }

    /// Picture names within `resourcePath`.
    std::vector<std::string> tumbos, backgrounds, foregrounds;
    std::string resourcePath;
    Ref<RawImage> splashBG, splashFG;
    Ref<Image> tumboImg;

protected:
    void OnStart() override;

private:
    Texture Load(const std::string& name) const { return Texture::Load(resourcePath + "/" + name); }

    Texture blank;
};

/// Fills and empties the ring on its own object, a turn each second, for as long as it is enabled.
class Loader : public Component {
public:
    Ref<Image> image;

protected:
    void OnEnable() override;

private:
    Routine Spin();
};

/// Shows the logo in the image on its own object, at that object's width and in the logo's own proportions. The logo is
/// drawn on another thread and shown once it is made: at the game's start it is first wanted behind a curtain, and
/// made there and then, it held up the first picture.
class LoadingLogoSelector : public Component {
public:
    bool IsReady() const { return logo.IsReady(); }

protected:
    void OnCreate() override { placeholder = GetObject().Get<Image>(); }
    void OnEnable() override;
    void Update() override;

private:
    Ref<Image> placeholder;
    Sprite logo;
};

} // namespace Tumbo::inline Framekeep
