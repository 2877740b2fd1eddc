#pragma once

// Everything that a panel's layout is made of. docs/screens.md shows how the pieces go together.

#include "engine/ui/Toolkit.h"
#include "theme/Buttons.h"
#include "theme/Clips.h"
#include "theme/Containers.h"
#include "theme/Effects.h"
#include "theme/Inputs.h"
#include "theme/Meters.h"
#include "theme/Style.h"
#include "theme/Text.h"
#include "theme/Window.h"
#include "theme/cast/Character.h"
