#pragma once

#include "engine/core/Component.h"
#include "engine/core/PerRun.h"

namespace Tumbo::inline Framekeep {

/// The component of scene 0, whose creation starts the game. The steps themselves are handed in, because they belong
/// to rooms that the framework cannot see.
class PreloaderScene : public Component {
public:
    explicit PreloaderScene(Action startUp) : startUp(std::move(startUp)) {}

    /// A scene manager that finds this false knows that the game was started in its scene, and goes through scene 0.
    static inline PerRun<bool> isInitialized;

protected:
    void OnCreate() override {
        isInitialized = true;
        startUp();
    }

private:
    Action startUp;
};

} // namespace Tumbo::inline Framekeep
