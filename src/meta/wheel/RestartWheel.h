#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Tumbo {

/// For development: puts a fresh wheel at the scene's root, whose handler starts again from the player's last spin
/// in the backend document, as a wheel does after a restart. The wheel's panel carries one in a development build;
/// nothing in the game calls it.
class RestartWheel : public Component {
public:
    /// The new wheel, built like the one this tool stands beside.
    Object& ResetWheel() { return Object::Build(_wheelName, _wheel); }

    /// What the wheel is built from, and its name.
    Template _wheel;
    std::string _wheelName = "Wheel";

protected:
    void Update() override;
};

} // namespace Tumbo
