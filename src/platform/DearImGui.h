#pragma once

#include <memory>

#include "engine/ui/ImmediateGui.h"

namespace Tumbo::Platform {

/// Dear ImGui, fed from the engine's input and drawn by the engine's painter.
std::shared_ptr<ImmediateGuiDevice> MakeDearImGui();

} // namespace Tumbo::Platform
