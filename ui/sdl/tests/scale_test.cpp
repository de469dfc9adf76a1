#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "ui/sdl/game_window.h"
#include "ui/sdl/tests/offscreen.h"

namespace kr::sdl {
namespace {

// The window is 576 x 447 pixels at 1x, and the window manager's frame needs 64 more in height.
TEST(Scale, LargestWholeScaleThatFitsTheUsableArea)
{
    // A 1440-line screen less a panel gets 3x; none more than 4x; one too small for 1x still 1x; and at the edges
    // exactly enough fits, one pixel less does not.
    for (const auto& [width, height, scale] :
         {std::tuple{1024, 700, 1}, {1366, 768, 1}, {1920, 1040, 2}, {2560, 1408, 3}, {3840, 2100, 4}, {7680, 4300, 4},
          {800, 500, 1}, {1728, 3 * 447 + 64, 3}, {1727, 3 * 447 + 64, 2}, {1728, 3 * 447 + 63, 2}})
        EXPECT_EQ(FittingScale(width, height), scale) << width << " x " << height;
}

// At any window size the picture is as large as fits and centred; its 1x columns and rows tile it, every
// device pixel in exactly one, which is the one a click there reads back.
TEST(Scale, PictureFitsCentredAndItsPixelsTileIt)
{
    struct Case {
        int width, height;
        int left, top, right, bottom;  // where the picture lies, worked out by hand
    };
    for (const Case& c : {Case{576, 447, 0, 0, 576, 447}, Case{864, 671, 0, 0, 864, 671},
                          Case{1001, 700, 49, 0, 951, 700}, Case{1920, 1080, 264, 0, 1656, 1080},
                          Case{1383, 1200, 0, 63, 1383, 1136}, Case{1152, 894, 0, 0, 1152, 894}}) {
        const Viewport view(c.width, c.height);
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(view.X(0), c.left) << size;
        EXPECT_EQ(view.Y(0), c.top) << size;
        EXPECT_EQ(view.X(kPictureWidth), c.right) << size;
        EXPECT_EQ(view.Y(kPictureHeight), c.bottom) << size;
        for (int x = 0; x < c.width; ++x) {
            const int column = view.Column(x);
            ASSERT_TRUE(view.X(column) <= x && x < view.X(column + 1)) << size << " x " << x;
        }
        for (int y = 0; y < c.height; ++y) {
            const int row = view.Row(y);
            ASSERT_TRUE(view.Y(row) <= y && y < view.Y(row + 1)) << size << " y " << y;
        }
        EXPECT_LT(view.Column(c.left - 1), 0) << "the left bar lies outside the picture";
        EXPECT_GE(view.Column(c.right), kPictureWidth) << "and the right one";
    }
}

// Exactly a whole number from 1 to 4; anything else, a number that would wrap round included, is ignored.
TEST(Scale, ForcedByTheEnvironmentWhenInRange)
{
    ::unsetenv("KRUSZARKA_SCALE");
    const int fitting = ChooseScale();
    for (const char* forced : {"1", "2", "3", "4"}) {
        ASSERT_EQ(::setenv("KRUSZARKA_SCALE", forced, 1), 0);
        EXPECT_EQ(ChooseScale(), forced[0] - '0');
    }
    for (const char* ignored : {"0", "5", "x", "", "2x", " 2", "+2", "-1", "1.5", "4294967297", "4294967298"}) {
        ASSERT_EQ(::setenv("KRUSZARKA_SCALE", ignored, 1), 0);
        EXPECT_EQ(ChooseScale(), fitting) << ignored;
    }
    ::unsetenv("KRUSZARKA_SCALE");
}

// The remembered window opens again when the desktop has room for it; KRUSZARKA_SCALE, set for one start,
// wins over it. Fullscreen is kept either way.
TEST(Scale, StartingWindowIsTheRememberedOneWhenItFits)
{
    const testing::OffscreenVideo video;  // a 1024 x 768 desktop
    ::unsetenv("KRUSZARKA_SCALE");
    EXPECT_EQ(StartingWindow(std::nullopt), ui::WholeScaleWindow(1));
    EXPECT_EQ(StartingWindow(ui::WindowSettings{900, 700, false}), (ui::WindowSettings{900, 700, false}))
        << "the desktop's 768 lines hold 700 and a frame";
    EXPECT_EQ(StartingWindow(ui::WindowSettings{900, 705, true}), (ui::WindowSettings{576, 447, true}))
        << "too tall with its frame: the fitting scale, still fullscreen";
    ASSERT_EQ(::setenv("KRUSZARKA_SCALE", "2", 1), 0);
    EXPECT_EQ(StartingWindow(ui::WindowSettings{900, 700, true}), (ui::WindowSettings{1152, 894, true}));
    ::unsetenv("KRUSZARKA_SCALE");
}

}  // namespace
}  // namespace kr::sdl
