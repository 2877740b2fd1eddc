#pragma once

namespace Tumbo {

class Object;

/// Enters the interaction collector and the panels of the scene in which a level is played. Once, before any scene.
void RegisterGameScene();

} // namespace Tumbo
