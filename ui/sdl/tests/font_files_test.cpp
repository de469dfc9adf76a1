#include <gtest/gtest.h>

#include "ui/sdl/font_files.h"

namespace kr::sdl {
namespace {

// The exact face or nothing: neither the Narrow family for the plain one, nor the italic, nor a stand-in.
TEST(FontFiles, FindsTheExactFaceOrNothing)
{
    EXPECT_EQ(FindFontFile(GameFace(ui::Face::Sans, false)).filename(), "LiberationSans-Regular.ttf");
    EXPECT_EQ(FindFontFile(GameFace(ui::Face::Sans, true)).filename(), "LiberationSans-Bold.ttf");
    EXPECT_EQ(FindFontFile(GameFace(ui::Face::Narrow, true)).filename(), "LiberationSansNarrow-Bold.ttf");
    EXPECT_EQ(FindFontFile(GameFace(ui::Face::Mono, false)).filename(), "LiberationMono-Regular.ttf");
    EXPECT_EQ(FindFontFile({"Liberation", false}), "");
    EXPECT_EQ(FindFontFile({"No Such Face", true}), "");
    EXPECT_EQ(GameFace(ui::Face::Narrow, true).Text(), "Liberation Sans Narrow Bold");
}

}  // namespace
}  // namespace kr::sdl
