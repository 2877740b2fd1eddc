#pragma once

namespace Tumbo {

class Object;

/// Enters the interaction collector, and the panels that go with the board. Once, before the first scene.
void RegisterGameScene();

/// The scene in which a level is played: the level manager's current one, whose board data must be loaded.
void BuildGameScene(Object& scene);

} // namespace Tumbo
