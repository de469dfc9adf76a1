/*
 * Test helpers that lay boards, make moves and read back what a Session shows. Board overlays the
 * caller's rows on a fixed eight-row base, and Lay checks the result before play. Swap, StartRun
 * and PlayRun then drive input and time. Expect compares printed values, and Settle advances until
 * the player holds the board again.
 */
#include "tests/fight_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/moves.h"
#include "board/resolve.h"
#include "game/timer_numbers.h"

namespace kr::testing {
namespace {

const char* const kQuiet[8] = {"02302302", "23023023", "30230230", "02302302",
                               "23023023", "30230230", "02302302", "55053023"};

}  // namespace

// Only the first eight rows and eight columns of `top` are used, and '.' keeps the base icon:
// Board({"1"}) changes just the top-left cell.
std::string Board(std::vector<std::string> top)
{
    std::string rows;
    for (size_t r = 0; r < 8; ++r) {
        std::string row = kQuiet[r];
        if (r < top.size())
            for (size_t c = 0; c < std::min<size_t>(8, top[r].size()); ++c)
                if (top[r][c] != '.') row[c] = top[r][c];
        rows += row + "\n";
    }
    return rows;
}

// The top row becomes abc[0], abc[1], '3', abc[2], then the base icons; abc must hold at least
// three characters.
std::string RunOfThree(const char* abc) { return Board({std::string{abc[0], abc[1], '3', abc[2], '.', '.', '.', '.'}}); }

int64_t Now(const Session& s) { return s.game.timers.Now(); }

void Lay(Session& s, const std::string& rows, bool needsMove)
{
    s.SetBoard(rows);
    // A failed ASSERT here only returns from Lay, so the calling test carries on.
    ASSERT_TRUE(FindRuns(s.game.Board, s.game.GreenFlag).empty()) << rows;
    ASSERT_EQ(HasPossibleMove(s.game.Board), needsMove) << rows;
}

void Swap(Session& s, int a, int b)
{
    s.Press(a);
    s.Press(b);
}

void StartRun(Session& s, const char* abc)
{
    Lay(s, RunOfThree(abc));
    Swap(s, 13, 14);
}

void PlayRun(Session& s, const char* abc)
{
    StartRun(s, abc);
    // 240 ms after the swap is the moment the tests treat as the run taking effect.
    s.Advance(240);
}

void Set(Session& s, std::initializer_list<std::string> assignments)
{
    for (const std::string& assignment : assignments) ASSERT_EQ(s.Run("set " + assignment), 0) << assignment;
}

void Expect(Session& s, std::initializer_list<std::string> values, std::source_location at)
{
    for (const std::string& value : values) {
        const size_t space = value.find(' ');
        // The split is at the first space, so an expected value such as "\"28\"" may itself
        // contain spaces.
        const std::string name = value.substr(0, space), expected = value.substr(space + 1), shown = s.Print(name);
        if (shown != expected)
            ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
                << name << " = " << shown << ", expected " << expected;
    }
}

void Settle(Session& s)
{
    s.AdvanceUntil([&] { return s.game.InputReady && NothingRunning(s.game.timers); });
}

bool Played(const std::vector<int>& sounds, int channel)
{
    return std::find(sounds.begin(), sounds.end(), channel) != sounds.end();
}

// True only for exactly one sound, on channel 0 or 1.
bool IsShot(const std::vector<int>& sounds) { return sounds == std::vector<int>{0} || sounds == std::vector<int>{1}; }

bool EnemyAnswers(Session& s)
{
    StartRun(s, "000");
    const int64_t start = Now(s);
    s.AdvanceUntil([&] {
        // The 240 ms floor keeps the idle moment before the run takes effect from ending the wait
        // early.
        return s.game.timers[kAttackTimer].Enabled() ||
               (Now(s) > start + 240 && s.game.InputReady && NothingRunning(s.game.timers));
    });
    const bool answered = s.game.timers[kAttackTimer].Enabled();
    Settle(s);
    return answered;
}

std::string Corner(Session& s, const std::string& control)
{
    const ui::Control& shown = s.game.form[control];
    const ui::Rect bounds = s.game.form.Bounds(shown);
    const int x = static_cast<int>(bounds.left) + 20, y = static_cast<int>(bounds.top) + 20;
    const ui::Control* hit = s.game.form.HitTest(static_cast<float>(x), static_cast<float>(y));
    // A hidden control passes whatever the hit test returns.
    EXPECT_TRUE(hit == &shown || !s.game.form.Shown(shown)) << control;
    return "@" + std::to_string(x) + "," + std::to_string(y);
}

void Enter(Session& s, int mission, int stage)
{
    s.StartMission(mission);
    if (stage == 0) return;
    s.Run("set MissionStage " + std::to_string(stage));
    s.Run("call SetUpStage " + std::to_string(mission) + " " + std::to_string(stage));
    // This waits out the board's fill (64 × 30 ms), as the bomb tests do, before input is checked.
    s.Advance(64 * 30);
    ASSERT_TRUE(s.game.InputReady);
}

}  // namespace kr::testing
