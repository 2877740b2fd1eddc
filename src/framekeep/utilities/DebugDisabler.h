#pragma once

#include "engine/core/BuildInfo.h"
#include "engine/core/Object.h"

namespace Tumbo::inline Framekeep {

/// Marks its object as a developer's aid: any build but a development build destroys it.
class DebugDisabler : public Component {
protected:
    void OnCreate() override {
        if (!kDevelopmentBuild)
            GetObject().Destroy();
    }
};

} // namespace Tumbo::inline Framekeep
