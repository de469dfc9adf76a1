/*
 * Handles board presses that aim a pending skill. A press goes to a pending grenade first, then to
 * a pending blast, and otherwise to CellPressed. Both skills clear their pending flag, clear
 * cells, start the blast, sound the boom and lock input. The grenade also repairs the border ring
 * it may have cleared.
 */
#include "board/targets.h"

#include <vector>

#include "board/grid.h"
#include "board/resolve.h"
#include "board/swap.h"
#include "combat/effects.h"
#include "game/arithmetic.h"
#include "game/game.h"
#include "game/sound.h"
#include "hero/targeting.h"

namespace kr {
namespace {

// The ring is never part of the field: a grenade near the edge hits it, and it is put back.
void RepairBorder(Game& g)
{
    // Each ring cell is rewritten whether or not it was hit, so there is no need to know which
    // cells the grenade reached.
    for (int16_t cell = 0; cell < 100; ++cell) {
        if (!IsBorderRing(cell)) continue;
        g.Board[static_cast<size_t>(cell)] = BORDER;
        g.screen.Cells[static_cast<size_t>(cell)]->picture = ui::Palette(kBorderPicture);
    }
}

}  // namespace

// The area is the 3x3 block round c, plus c ± 2 when ColumnOf(c) is not 1 or 8, plus c ± 20 when
// that stays inside 0..99, so at most 13 cells.
std::vector<int> GrenadeArea(int c)
{
    std::vector<int> area{c, c - 1, c + 1, c - 10, c - 11, c - 9, c + 9, c + 10, c + 11};
    if (ColumnOf(c) != 1) area.push_back(c - 2);
    if (ColumnOf(c) != 8) area.push_back(c + 2);
    if (c >= 20) area.push_back(c - 20);
    if (c < 80) area.push_back(c + 20);
    return area;
}

void BoardPressed(Game& g, int16_t cell)
{
    if (!g.InputReady || !IsPlayable(cell)) return;
    if (g.GrenadePending) {
        ThrowGrenade(g, cell);
        return;
    }
    if (g.BlastPending) {
        BlastKind(g, cell);
        return;
    }
    CellPressed(g, cell);
}

void ThrowGrenade(Game& g, int16_t cell)
{
    g.GrenadePending = false;
    ShowBoardPointer(g);
    int bullets = 0;
    for (int hit : GrenadeArea(cell)) {
        // The cell is counted before ClearCell, while it still holds its kind.
        if (g.Board[static_cast<size_t>(hit)] == kBrownBullet) ++bullets;
        ClearCell(g, static_cast<int16_t>(hit));
    }
    RepairBorder(g);
    StartBlast(g);
    // The damage is rounded half to even: Strength 3 with one bullet gives 2.5, which becomes 2;
    // Strength 1 with one bullet gives 1.5, which also becomes 2.
    const int16_t damage = Round16((g.Strength * 0.5 + 1) * bullets, "ThrowGrenade");
    g.InputReady = false;
    PlayBoom(g);
    // The grenade's damage is not a shot's: accuracy and green tips add nothing to it.
    DamageEnemy(g, damage);
}

void BlastKind(Game& g, int16_t cell)
{
    const int16_t kind = g.Board[static_cast<size_t>(cell)];
    for (int16_t i = 11; i <= 88; ++i)
        if (i != cell && g.Board[static_cast<size_t>(i)] == kind) ClearCell(g, i);
    ClearCell(g, cell);
    StartBlast(g);
    PlayBoom(g);
    g.InputReady = false;
    g.BlastPending = false;
    ShowBoardPointer(g);
}

}  // namespace kr
