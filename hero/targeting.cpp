/*
 * Keeps the mouse pointer in step with whichever targeting skill is armed, and runs the target
 * pointer's blink through kTargetBlinkTimer, whose ticks call TargetBlinkTick. ShowBoardPointer
 * runs again whenever an armed flag changes, so it must leave a blink that is already running
 * alone.
 */
#include "hero/targeting.h"

#include "game/game.h"
#include "game/timer_numbers.h"

namespace kr {

void ShowBoardPointer(Game& g)
{
    ui::Timer& blink = g.timers[kTargetBlinkTimer];
    // A lost mission or a screen over the board takes no target: what is armed waits, unseen, until the next
    // mission start clears it.
    const bool aiming = !g.timers[kFailureTimer].Enabled() && !g.screen.MenuLayer->visible;
    if (!aiming) {
        blink.SetEnabled(false);
        g.form.pointer = ui::CursorPicture(ui::NormalCursor);
    } else if (g.GrenadePending) {
        blink.SetEnabled(false);
        g.form.pointer = ui::CursorPicture(ui::GrenadeCursor);
    } else if (g.BlastPending || g.TeleportPending) {
        const bool blinking = g.form.pointer == ui::CursorPicture(ui::TargetCursorA) ||
                              g.form.pointer == ui::CursorPicture(ui::TargetCursorB);
        // A pointer that is already blinking keeps its current frame, so calling again does not
        // restart the blink.
        if (!blinking) g.form.pointer = ui::CursorPicture(ui::TargetCursorA);
        blink.SetEnabled(true);
    } else {
        blink.SetEnabled(false);
        g.form.pointer = ui::CursorPicture(ui::NormalCursor);
    }
}

void ClearTargeting(Game& g)
{
    g.TeleportPending = false;
    g.BlastPending = false;
    g.GrenadePending = false;
    ShowBoardPointer(g);
}

void TargetBlinkTick(Game& g)
{
    if (g.form.pointer == ui::CursorPicture(ui::TargetCursorA))
        g.form.pointer = ui::CursorPicture(ui::TargetCursorB);
    else if (g.form.pointer == ui::CursorPicture(ui::TargetCursorB))
        g.form.pointer = ui::CursorPicture(ui::TargetCursorA);
}

}  // namespace kr
