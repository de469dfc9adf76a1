/*
 * Checks a game against rules that must hold between handlers: the board's values, where the two
 * cursors sit, and, through Invariants::Check, what must hold while the board takes input, the
 * stage-done pause and the failure timer, and how long input stays away. The two free checks look
 * at one moment alone. Check runs them first, then compares against the timer steps and the last
 * responsive moment it kept from its previous call, so one Invariants object must see every moment
 * of a game in order.
 */
#include "tools/soak_invariants.h"

#include <charconv>

#include "board/grid.h"
#include "game/game.h"
#include "game/timer_numbers.h"

namespace kr::soak {
namespace {

std::string Cell(size_t i) { return "cell " + std::to_string(i); }

// A running sequence's step, -1 when it is stopped; its tag counts down from the start.
int Step(const Game& g, int timer)
{
    const ui::Timer& t = g.timers[timer];
    if (!t.Enabled()) return -1;
    int step = 0;
    // from_chars leaves step untouched when the tag is not a number, so such a running timer reads
    // as step 0.
    std::from_chars(t.tag.data(), t.tag.data() + t.tag.size(), step);
    return step;
}

// A sequence that was running and now shows a higher step was started again over itself.
std::optional<std::string> Restarted(const char* what, int before, int now)
{
    // Steps count down, so a later check normally shows the same or a lower step: 3 then 2 is
    // fine, 3 then 5 means a restart, and -1 before (stopped) accepts any start.
    if (before >= 0 && now > before)
        return std::string(what) + " started again while it ran (step " + std::to_string(before) + " -> " +
               std::to_string(now) + ")";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> BoardBroken(const Game& g)
{
    // Scans every index, the border ring included, so a stray value anywhere is reported by its
    // cell number.
    for (size_t i = 0; i < g.Board.size(); ++i) {
        const int16_t value = g.Board[i];
        if (IsBorderRing(static_cast<int>(i))) {
            if (value != BORDER) return Cell(i) + " of the border ring holds " + std::to_string(value);
        } else if (!IsGem(value) && value != CLEARED) {
            return Cell(i) + " holds " + std::to_string(value);
        }
        if (g.GreenFlag[i] && value != kBrownBullet)
            return Cell(i) + " has a green flag on " + std::to_string(value);
    }
    return std::nullopt;
}

std::optional<std::string> CursorsBroken(const Game& g)
{
    const Screen& s = g.screen;
    const auto centred = [](const ui::Control& outline, float left, float top, const ui::Control& on) {
        // Centres are compared with exact float equality. For example, an outline at left 10 with
        // width 20 and a cell at left 15 with width 10 both centre on 20.
        return outline.left + outline.width / 2 == left + on.left + on.width / 2 &&
               outline.top + outline.height / 2 == top + on.top + on.height / 2;
    };
    if (s.BoardCursor->visible &&
        (!IsPlayable(g.CursorCell) || !centred(*s.BoardCursor, 0, 0, *s.Cells[static_cast<size_t>(g.CursorCell)])))
        return "the board cursor is not round cell " + std::to_string(g.CursorCell);
    if (s.SkillCursor->visible) {
        if (g.ChosenSkill < 0 || g.ChosenSkill >= static_cast<int>(s.SkillFrames.size()))
            return "the skill cursor is on skill " + std::to_string(g.ChosenSkill);
        const size_t skill = static_cast<size_t>(g.ChosenSkill);
        const ui::Control& frame = *s.SkillFrames[skill];
        // The highlight's position is relative to its frame, so the frame's left and top are added
        // before comparing.
        if (!frame.visible || !centred(*s.SkillCursor, frame.left, frame.top, *s.SkillHighlight[skill]))
            return "the skill cursor is not round the frame of skill " + std::to_string(g.ChosenSkill);
    }
    return std::nullopt;
}

std::optional<std::string> Invariants::Check(const Game& g)
{
    if (std::optional<std::string> broken = BoardBroken(g)) return broken;
    if (std::optional<std::string> broken = CursorsBroken(g)) return broken;
    const int64_t now = g.timers.Now();
    const bool menu = g.screen.MenuLayer->visible;
    if (g.InputReady) {
        // The board is handed back only at a turn's end or a fill's, both after the panel's refresh.
        for (size_t i = 11; i <= 88; ++i)
            if (g.Board[i] == CLEARED) return Cell(i) + " is still cleared while the board takes input";
        for (size_t kind = 0; kind < g.Resources.size(); ++kind)
            if (g.Resources[kind] < 0 || g.Resources[kind] > 6)
                return "resource " + std::to_string(kind) + " is " + std::to_string(g.Resources[kind]);
    }
    const int stageDone = Step(g, kStageDonePause), failure = Step(g, kFailureTimer);
    if (stageDone >= 0 && failure >= 0) return std::string("the stage-done pause and the failure run together");
    if (auto restarted = Restarted("the stage-done pause", stageDoneStep_, stageDone)) return restarted;
    if (auto restarted = Restarted("the failure sequence", failureStep_, failure)) return restarted;
    // Stored only after both comparisons, so the next call measures against this moment.
    stageDoneStep_ = stageDone;
    failureStep_ = failure;
    // lastResponsive_ starts at 0, so time before the first responsive moment counts as well. With
    // the default limit, responsive at 5000 and now at 35001 is a gap of 30001, which is reported.
    if (menu || g.InputReady) lastResponsive_ = now;
    if (now - lastResponsive_ > softLockLimit_)
        return "no input and no menu for " + std::to_string(now - lastResponsive_) + " ms";
    return std::nullopt;
}

}  // namespace kr::soak
