#pragma once

namespace Tumbo::Testing {

class Driver;

/// Keeps the board as the bot's last move left it, the level decided, for the play signature.
void NoteDecidedBoard(Driver& driver);

} // namespace Tumbo::Testing
