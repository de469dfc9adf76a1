#include <gtest/gtest.h>

#include "ui/sdl/assets.h"
#include "ui/sdl/tests/offscreen.h"

namespace kr::sdl {
namespace {

using Path = std::filesystem::path;

// A build folder holds the pictures beside the game; an installed game finds them from its games/ folder, and
// knows itself installed by that, so nothing lying beside it or in the folder it was started from decides.
TEST(Assets, AGameBesideItsPicturesIsABuildAnyOtherFindsItsInstall)
{
    const testing::TempFolder temp;
    const Path& root = temp.path();
    std::filesystem::create_directories(root / "build/assets/pictures");
    std::filesystem::create_directories(root / "games");
    std::filesystem::create_directories(root / "lone/assets");

    const Assets build = Assets::ForExecutableIn(root / "build");
    EXPECT_FALSE(build.Installed());
    EXPECT_EQ(build.Picture("hero"), root / "build/assets/pictures/hero.svg");
    EXPECT_EQ(build.Resolve("dzwieki/bum.wav"), root / "build/dzwieki/bum.wav");

    const Assets installed = Assets::ForExecutableIn(root / "games");
    EXPECT_TRUE(installed.Installed());
    EXPECT_EQ(installed.StartingProgress(), root / "share/games/kruszarka/assets/starting-progress.cfg");
    EXPECT_TRUE(Assets::ForExecutableIn(root / "lone").Installed()) << "a folder of assets without pictures";
}

}  // namespace
}  // namespace kr::sdl
