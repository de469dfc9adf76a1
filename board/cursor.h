#pragma once

namespace kr {

class Game;

// The board cursor, the keyboard's and a gamepad's way onto the board, is hidden until an arrow asks for it.
// An arrow shows a hidden cursor where it last stood (the top-left playable cell at first) without moving it;
// while it shows, each arrow moves it one cell, stopping at the edge of the field.
void MoveBoardCursor(Game& g, int columns, int rows);

// Enter or Space: the very press a mouse makes on the cell under the cursor; a hidden cursor is only shown.
void PressBoardCursor(Game& g);

}  // namespace kr
