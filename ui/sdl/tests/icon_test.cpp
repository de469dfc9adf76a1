#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "ui/sdl/pictures.h"
#include "ui/sdl/tests/offscreen.h"

namespace kr::sdl {
namespace {

using testing::OffscreenVideo;
using testing::PixelAt;
using testing::Rgb;
using testing::SourceAssets;

Uint8 Alpha(const SDL_Surface& surface, int x, int y)
{
    const Uint32 pixel = static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface.format, &r, &g, &b, &a);
    return a;
}

// The window shows the grenade on the game's black ground; the desktop's menu icon, at every size, is the same
// grenade on a clear ground, so that it sits on any panel or theme.
TEST(Icons, TheMenuIconIsClearAroundTheGrenadeWhereTheWindowIconIsBlack)
{
    const OffscreenVideo video;
    const SurfacePtr window = RasterisePicture(SourceAssets(), {ui::PictureSet::WindowIcon, 0}, 1);
    ASSERT_TRUE(window);
    EXPECT_EQ(PixelAt(*window, 0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(PixelAt(*window, 31, 31), (Rgb{0, 0, 0}));

    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string side = std::to_string(size);
        const std::filesystem::path file =
            std::filesystem::path(KRUSZARKA_MENU_ICONS) / (side + "x" + side) / KRUSZARKA_ID ".png";
        const SurfacePtr loaded{IMG_Load(file.c_str())};
        ASSERT_TRUE(loaded) << file << ": " << IMG_GetError();
        const SurfacePtr icon{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
        ASSERT_EQ(icon->w, size);
        const int last = size - 1;
        EXPECT_EQ(Alpha(*icon, 0, 0), 0) << file;
        EXPECT_EQ(Alpha(*icon, last, 0), 0) << file;
        EXPECT_EQ(Alpha(*icon, 0, last), 0) << file;
        EXPECT_EQ(Alpha(*icon, last, last), 0) << file;
        // The grenade's body.
        EXPECT_EQ(Alpha(*icon, size / 2, size * 2 / 3), 255) << file;
    }
}

}  // namespace
}  // namespace kr::sdl
