/*
 * Sorts touches by a flag that TouchStart arms, TouchHold spends on a swipe and TouchEnd spends on
 * a tap, so one touch does at most one of the two. While a power-up waits for cells, IsBusy shuts
 * out the first two steps and the lifted finger picks the cell. Editing happens on the first
 * contact.
 */
#include "board/play/BoardInput.h"

#include "board/TileMap.h"
#include "board/rules/Move.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Tumbo {
namespace {

constexpr float kDoubleTapSeconds = 1.f;
constexpr int kExplosionSounds = 5;

} // namespace

void BoardInput::TouchStart(Pos2D cell) {
    if (IsBusy() || player.IsShowingTutorial())
        return;
    startInteractionTile = cell;
    if (!tutorial.IsAllowedTutOverlayPosition(cell))
        return;

    isInteracting = !IsEditing() && !board.blockInteractions;
    if (IsEditing())
        Edit(cell);
}

void BoardInput::TouchHold(Pos2D cell) {
    if (IsBusy())
        return;
    if (IsEditing() || board.blockInteractions)
        isInteracting = false;
    if (!isInteracting || cell == startInteractionTile)
        return;

    // A touch that has left its cell makes one attempt, towards the first neighbour, and is no longer a tap.
    isInteracting = false;
    // Dragging from (2,3) to (4,3) gives the swipe (2,0) and the target (3,3), however far the
    // finger jumped between frames. A diagonal swaps nothing, yet the touch is spent.
    const Pos2D swipe = cell - startInteractionTile;
    const Pos2D target = startInteractionTile + swipe.Normalized();
    if (swipe.OnlyOneAxis() && tutorial.IsAllowedTutOverlayPosition(target))
        Rules::SwapTiles(board, startInteractionTile, target);
}

void BoardInput::TouchEnd(Pos2D cell) {
    if (referee.IsGameOver() || board.blockInteractions || IsEditing())
        isInteracting = false;
    else if (powerups.IsUsingAPowerup())
        powerups.PowerupClickTile(cell);
    else if (std::exchange(isInteracting, false))
        Tap(cell);
}

bool BoardInput::IsBusy() const {
    return referee.IsGameOver() || powerups.IsUsingAPowerup() || player.IsAnimating();
}

void BoardInput::Edit(Pos2D cell) {
    // Reads `editor` unchecked, so Edit may run only after IsEditing has found one.
    const auto isHeld = [&](KeyCode key) { return editor->Mode() == BoardEditor::kTilesMode && Input::KeyIsDown(key); };
    if (isHeld(KeyCode::LeftControl))
        return editor->PasteIntoCell(cell);

    editor->SelectCell(cell);
    if (isHeld(KeyCode::LeftShift))
        editor->CopySelectedCell();
    else if (isHeld(KeyCode::LeftAlt))
        TileMap::SEClearTile(cell);
}

void BoardInput::Tap(Pos2D cell) {
    if (!tutorial.IsAllowedTutOverlayPosition(cell) || !board.Tiles().Holds<&TileElement::IsAdvancedElement>(cell))
        return;

    // After a tap at 10.0, one on the same cell at 10.6 fires; at 11.0 it counts as a new first
    // tap.
    if (cell == powerupTappedTile && Time::Now() - powerupLastTileTappedTile < kDoubleTapSeconds) {
        Rules::FireTappedElement(board, cell);
        host.PlaySound("BombTap2", 0.f);
        host.PlaySound("Explosion" + std::to_string(1 + Random::cosmetic.Range(0, kExplosionSounds)), 0.f);
    } else {
        powerupLastTileTappedTile = Time::Now();
        powerupTappedTile = cell;
        host.PlaySound("BombTap1", 0.f);
    }
}

} // namespace Tumbo
