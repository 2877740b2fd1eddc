#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

// The pictures behind the maps and the board are chosen at run time, from the current area or hub. A subclass gives
// the path below "Backgrounds/". A missing resource is no fault, and nothing is logged.

namespace Tumbo {

/// Puts a picture into the image on its own object, each time that it is enabled.
class BackgroundImageLoader : public Component {
public:
    virtual std::string GetBackgroundResourcePath() const = 0;

    /// Shown in place of the loader's own object when there is no such picture.
    std::vector<Ref<Object>> enableIfNoTexture;

protected:
    void OnEnable() override;
};

/// Holds a copy of a template as its child while it is enabled. Without such a template it disables itself.
class BackgroundTemplateLoader : public Component {
public:
    virtual void LoadBackground();
    virtual std::string GetBackgroundResourcePath() const = 0;

protected:
    void OnEnable() override { LoadBackground(); }
    void OnDisable() override;

    Ref<Object> instance;
};

} // namespace Tumbo
