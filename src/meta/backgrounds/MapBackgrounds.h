#pragma once

#include "meta/backgrounds/BackgroundLoaders.h"

namespace Tumbo {

/// One of the current area's pictures. Its object owns it.
class AreaBackgroundImageLoader : public BackgroundImageLoader {
public:
    int Id = 0;
    std::string Suffix;
    /// The same picture in every area.
    bool globalGraphic = false;

    std::string GetBackgroundResourcePath() const override;
};

/// One of the current area's pieces of scenery. Its object owns it.
class AreaBackgroundTemplateLoader : public BackgroundTemplateLoader {
public:
    int Id = 0;
    std::string Suffix;

    std::string GetBackgroundResourcePath() const override;
};

/// The current hub's picture. Its object owns it.
class HubBackgroundImageLoader : public BackgroundImageLoader {
public:
    std::string GetBackgroundResourcePath() const override;
};

/// An endless background that follows something at a share of its speed. The first three children of its object, which
/// owns it, are the middle tile and its two neighbours.
class BackgroundMovement : public Component {
public:
    Ref<Object> toFollow, ownRecttransform;
    float paralaxStrength = 0;

protected:
    void OnCreate() override;
    void Update() override;

private:
    float tileWidth = 0;
};

} // namespace Tumbo
