#pragma once

#include <memory>

namespace Tumbo {

class BoardHost;
class Object;
class TileMap;

/// Enters the tile resources, the help pages and the tutorial panels. Once, before the first scene.
void RegisterBoardView();

/// The object layer of the board and all that happens on it. The board camera shows no other, and other cameras should
/// leave it out.
int BoardLayer();
/// A backdrop's camera needs a lesser depth.
inline constexpr float kBoardCameraDepth = 10;

/// Puts into a scene the board, its camera (the main camera), the animator, the effects and the tutorial overlay.
TileMap& AddBoard(Object& scene, std::shared_ptr<BoardHost> host);

} // namespace Tumbo
