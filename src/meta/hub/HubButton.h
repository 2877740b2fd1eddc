#pragma once

#include "engine/core/Component.h"
#include "engine/core/PerRun.h"

namespace Tumbo {

/// A level's button on the hub's path. Its object owns it.
class HubButton : public Component {
public:
    /// Of the button that was selected last. The record of a level's end carries it.
    static inline PerRun<int> CurrentSelectedLevelIndex;
};

} // namespace Tumbo
