/*
 * Swaps two board icons chosen by presses. CellPressed keeps the selection in the marker and
 * SelectedCell, StartSwap arms the swap timer with eight steps and blocks input, and SwapTick
 * sparkles both cells before exchanging them and handing the board to ResolveBoard.
 */
#include "board/swap.h"

#include <string>
#include <utility>

#include "board/fill.h"
#include "board/grid.h"
#include "board/resolve.h"
#include "game/arithmetic.h"
#include "game/game.h"
#include "game/timer_numbers.h"
#include "hero/targeting.h"

namespace kr {
namespace {

// Pictures both cells show at swap steps 8..2: a sparkle shrinking to nothing and growing back.
int SparkleFor(int step)
{
    // Indexed by step; SwapTick only asks for steps 8..2, so the two leading zeros are never
    // shown.
    constexpr int kFrames[9] = {0, 0, 7, 8, 9, 10, 9, 8, 7};
    return kFrames[step];
}

void ShowSelection(Game& g, int16_t cell)
{
    ui::Control& marker = *g.screen.SelectionMarker;
    const ui::Control& image = *g.screen.Cells[static_cast<size_t>(cell)];
    marker.left = image.left;
    marker.top = image.top;
    marker.visible = true;
    g.SelectedCell = cell;
}

}  // namespace

void CellPressed(Game& g, int16_t cell)
{
    ui::Control& marker = *g.screen.SelectionMarker;
    // Pressing the selected cell again drops the selection.
    if (marker.visible && cell == g.SelectedCell) {
        marker.visible = false;
        g.SelectedCell = -1;
        return;
    }
    if (!marker.visible) {
        ShowSelection(g, cell);
        return;
    }
    const int distance = cell - g.SelectedCell;
    const bool neighbour = distance == 1 || distance == -1 || distance == 10 || distance == -10;
    // Any other press is ignored and the selection stays: with 34 selected, pressing 45 gives a
    // distance of 11.
    if (!neighbour && !g.TeleportPending) return;
    StartSwap(g, g.SelectedCell, cell);
    marker.visible = false;
    if (g.TeleportPending) {
        g.TeleportPending = false;
        ShowBoardPointer(g);
    }
}

void StartSwap(Game& g, int16_t from, int16_t to)
{
    g.InputReady = false;
    // ResolveBoard clears this when it finds a run; if it stays set, TurnEnd takes a third of the
    // hero's maximum health.
    g.SwapUnmatched = true;
    StartCountdown(g.timers[kSwapTimer], 8);
    g.SwapFrom = from;
    g.SwapTo = to;
}

void SwapTick(Game& g)
{
    ui::Timer& timer = g.timers[kSwapTimer];
    const int step = TakeStep(timer);
    const size_t from = static_cast<size_t>(g.SwapFrom);
    const size_t to = static_cast<size_t>(g.SwapTo);
    if (step > 1) {
        const ui::PictureRef sparkle = ui::Palette(SparkleFor(step));
        g.screen.Cells[from]->picture = sparkle;
        g.screen.Cells[to]->picture = sparkle;
        return;
    }
    // Only at step 1 do the board and green flags change, so runs are sought on the swapped board.
    std::swap(g.Board[from], g.Board[to]);
    std::swap(g.GreenFlag[from], g.GreenFlag[to]);
    ShowCell(g, g.SwapFrom);
    ShowCell(g, g.SwapTo);
    timer.SetEnabled(false);
    ResolveBoard(g);
}

}  // namespace kr
