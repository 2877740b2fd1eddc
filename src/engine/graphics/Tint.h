#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tumbo {

// Multiplies the colour of all that its object and the objects below it draw. At alpha 0 they are not drawn at all.
class Tint : public Component {
public:
    Color color{1, 1, 1, 1};
};

} // namespace Tumbo
