#pragma once

#include "engine/core/Component.h"

namespace Tumbo::inline Framekeep {

/// Lets Escape do what the player's way out of the screen does, as a desktop player expects: it taps the back or close
/// button of the top window, popup or overlay, and where none is open, the back button of a bar, such as a scene's way
/// back to the scene before. A panel with no such button is not passed by: Escape then does nothing, and neither does
/// it while the keyboard is in a text field or the button cannot be tapped where it stands (behind the blocker of a
/// panel that is still moving, say). It lives on the canvas, beside the controller whose panels it reads.
class CancelKey : public Component {
protected:
    void Update() override;
};

} // namespace Tumbo::inline Framekeep
