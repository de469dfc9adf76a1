/*
 * Tests the board fill: its timing and order cell by cell, and, over 60 seeds, that the 36 border
 * cells hold and the fill leaves no run of three.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/grid.h"
#include "board/moves.h"
#include "game/timer_numbers.h"
#include "tests/session.h"

namespace kr {
namespace {

using testing::Session;

bool HasRunOfThree(const BoardCells& board)
{
    // The vertical check is guarded by cell + 20 < 100; the horizontal one reaches at most cell
    // 90, inside the 100 cells.
    for (int cell = 11; cell <= 88; ++cell) {
        const int16_t kind = board[static_cast<size_t>(cell)];
        if (!IsGem(kind)) continue;
        if (board[static_cast<size_t>(cell + 1)] == kind && board[static_cast<size_t>(cell + 2)] == kind) return true;
        if (cell + 20 < 100 && board[static_cast<size_t>(cell + 10)] == kind &&
            board[static_cast<size_t>(cell + 20)] == kind)
            return true;
    }
    return false;
}

TEST(BoardFill, OneCellPerTickBottomRightFirstThenInput)
{
    Session s;
    s.StartMission(0);  // let a first fill run so every cell holds a gem
    // A first fill has run; clearing the board and InputReady gives the second fill empty cells to
    // track.
    s.game.Board.fill(0);
    s.Run("call MarkBorderRing");
    s.game.InputReady = false;
    s.Run("call StartBoardFill");
    EXPECT_EQ(s.Print("Image1(88).Picture"), "palette 10");
    // One tick is 30 ms: after 29 ms cell 88 still shows the unfilled picture, and one more fills
    // it.
    s.Advance(29);
    EXPECT_EQ(s.Print("Image1(88).Picture"), "palette 10");
    s.Advance(1);
    EXPECT_NE(s.Print("Image1(88).Picture"), "palette 10");
    EXPECT_EQ(s.Print("Image1(87).Picture"), "palette 10");
    EXPECT_EQ(s.game.FillCounter, 87);
    // Ticks 2..8 finish the bottom row; the ninth skips the border and takes cell 78.
    s.Advance(8 * 30);
    EXPECT_NE(s.Print("Image1(78).Picture"), "palette 10");
    EXPECT_EQ(s.Print("Image1(77).Picture"), "palette 10");
    // Nine ticks have filled nine cells; 54 more leave cell 11, the last of 64, unfilled until the
    // 64th tick.
    s.Advance(54 * 30);
    EXPECT_EQ(s.Print("Image1(11).Picture"), "palette 10");
    EXPECT_FALSE(s.game.InputReady);
    EXPECT_TRUE(s.game.timers[kFillTimer].Enabled());
    s.Advance(30);
    EXPECT_NE(s.Print("Image1(11).Picture"), "palette 10");
    // The counter has stepped past cell 11 to 10.
    EXPECT_EQ(s.game.FillCounter, 10);
    EXPECT_FALSE(s.game.timers[kFillTimer].Enabled());
    EXPECT_TRUE(s.game.InputReady);
    EXPECT_FALSE(s.game.timers[kBombClock].Enabled()) << "no bomb in the stage: the bomb clock stays off";
}

TEST(BoardFill, NoReadyMadeRunsAndTheBorderHoldsOverManySeeds)
{
    std::set<int> borders;
    for (int cell = 0; cell < 100; ++cell)
        if (IsBorderRing(cell)) borders.insert(cell);
    // 36 border cells of 100 leave the 64 playable ones.
    ASSERT_EQ(borders.size(), 36u);
    int greens = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Session s(seed);
        s.StartMission(0);
        for (int cell : borders) {
            ASSERT_EQ(s.game.Board[static_cast<size_t>(cell)], BORDER) << cell;
            ASSERT_EQ(s.Print("Image1(" + std::to_string(cell) + ").Picture"), "palette 14");
            ASSERT_FALSE(s.game.screen.Cells[static_cast<size_t>(cell)]->enabled);
        }
        for (int cell = 11; cell <= 88; ++cell)
            if (IsPlayable(cell)) {
                ASSERT_TRUE(IsGem(s.game.Board[static_cast<size_t>(cell)]));
                greens += s.game.GreenFlag[static_cast<size_t>(cell)];
            }
        // Green and red bullets are one kind for runs.
        ASSERT_FALSE(HasRunOfThree(s.game.Board)) << "seed " << seed;
    }
    // 60 seeds times 64 cells makes the 3840 of the message.
    EXPECT_GT(greens, 0) << "0.5 % of 3840 cells should give some green-tipped bullets";
}

}  // namespace
}  // namespace kr
