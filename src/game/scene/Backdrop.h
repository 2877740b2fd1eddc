#pragma once

#include "meta/backgrounds/BackgroundLoaders.h"

namespace Tumbo {

/// Shows the current hub's picture behind the board. The game scene owns it.
class IngameBackgroundImageLoader : public BackgroundImageLoader {
public:
    std::string GetBackgroundResourcePath() const override;

    std::string fileNamePrefix;
    /// Shifts the picture by the hub's own offset.
    bool setPosition = true;

private:
    void OnStart() override;
};

/// Replaces that picture with the hub's scenery template, where a hub has one.
class IngameBackgroundTemplateLoader : public BackgroundTemplateLoader {
public:
    void LoadBackground() override;
    std::string GetBackgroundResourcePath() const override;

    std::string prefix;
};

/// The backdrop, with a camera of its own that draws before the board's.
void AddBackdrop(Object& scene);

} // namespace Tumbo
