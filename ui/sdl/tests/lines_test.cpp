/*
 * Checks SplitLines against Mono, a width of one unit per byte, so wrap widths read as character
 * counts, and checks that keys and pointer positions come out in the game's units.
 */
#include <gtest/gtest.h>

#include "ui/sdl/input.h"
#include "ui/sdl/lines.h"

namespace kr::sdl {
namespace {

using Lines = std::vector<std::string>;

// A monospace face one unit wide per byte.
int Mono(std::string_view text) { return static_cast<int>(text.size()); }

TEST(SplitLines, BreaksAtLineEndsAndWrapsAtSpaces)
{
    // Empty text still gives one empty line, and a width of 0 turns wrapping off, as the long line
    // below shows.
    EXPECT_EQ(SplitLines("", 0, Mono), Lines{""});
    EXPECT_EQ(SplitLines("ab\r\ncd\nef\rgh", 0, Mono), (Lines{"ab", "cd", "ef", "gh"}));
    // Each line end closes a line, so a blank line between two ends and a trailing line end each
    // leave an empty line.
    EXPECT_EQ(SplitLines("ab\r\n\r\ncd\r\n", 0, Mono), (Lines{"ab", "", "cd", ""}));
    EXPECT_EQ(SplitLines("a long line stays whole", 0, Mono), Lines{"a long line stays whole"});

    EXPECT_EQ(SplitLines("a b c", 3, Mono), (Lines{"a b", "c"}));
    EXPECT_EQ(SplitLines("abc", 3, Mono), Lines{"abc"}) << "exactly the width fits";
    // The spaces at a break belong to neither line, so centred lines sit true.
    EXPECT_EQ(SplitLines("ab   cd", 3, Mono), (Lines{"ab", "cd"}));
    // A word wider than the width is not cut; it takes a line of its own and is allowed to
    // overflow.
    EXPECT_EQ(SplitLines("abcdefgh ij", 4, Mono), (Lines{"abcdefgh", "ij"})) << "a long word keeps its own line";
    EXPECT_EQ(SplitLines("ij abcdefgh kl", 4, Mono), (Lines{"ij", "abcdefgh", "kl"}));
    EXPECT_EQ(SplitLines("aa bb\r\ncc dd", 5, Mono), (Lines{"aa bb", "cc dd"}));
    // Wrapping starts afresh after each line end, so "cc" wraps alone and "dd" still gets its own
    // line.
    EXPECT_EQ(SplitLines("aa bb cc\r\ndd", 5, Mono), (Lines{"aa bb", "cc", "dd"}));
}

TEST(Input, KeysAndPointerInTheGamesUnits)
{
    for (int letter = 0; letter < 26; ++letter) EXPECT_EQ(GameKeyCode(SDLK_a + letter), 'A' + letter);
    for (int digit = 0; digit < 10; ++digit) EXPECT_EQ(GameKeyCode(SDLK_0 + digit), '0' + digit);
    EXPECT_EQ(GameKeyCode(SDLK_ESCAPE), 27);
    EXPECT_EQ(GameKeyCode(SDLK_RETURN), 13);
    EXPECT_EQ(GameKeyCode(SDLK_LSHIFT), std::nullopt);

    // A pixel maps to 15 twips plus 7, the middle of the pixel: 0 gives 7 and 128 gives 128 * 15 +
    // 7 = 1927.
    EXPECT_EQ(PixelToTwips(0), 7.0f);
    EXPECT_EQ(PixelToTwips(128), 1927.0f) << "inside the first board column, which starts at 1920";
}

}  // namespace
}  // namespace kr::sdl
