#include "board/cursor.h"

#include <algorithm>

#include "board/grid.h"
#include "board/targets.h"
#include "game/game.h"

namespace kr {

void MoveBoardCursor(Game& g, int columns, int rows)
{
    ui::Control& cursor = *g.screen.BoardCursor;
    int row = RowOf(g.CursorCell), column = ColumnOf(g.CursorCell);
    if (cursor.visible) {
        row += rows;
        column += columns;
    }
    g.CursorCell = static_cast<int16_t>(std::clamp(row, 1, 8) * 10 + std::clamp(column, 1, 8));
    // Centred on the cell and wider than it, so the green selection on the same cell shows inside it.
    const ui::Control& cell = *g.screen.Cells[static_cast<size_t>(g.CursorCell)];
    cursor.left = cell.left - (cursor.width - cell.width) / 2;
    cursor.top = cell.top - (cursor.height - cell.height) / 2;
    cursor.visible = true;
}

void PressBoardCursor(Game& g)
{
    if (g.screen.BoardCursor->visible) BoardPressed(g, g.CursorCell);
    else MoveBoardCursor(g, 0, 0);
}

}  // namespace kr
