/*
 * Plants an assets folder of its own and checks that RasterisePicture draws only regular files and
 * refuses any picture too large or too complex before rasterising it. Each refusal comes back as a
 * null surface and one line on stderr naming the file and the reason. Reported captures that
 * output while a drawing runs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/sdl/pictures.h"
#include "ui/sdl/tests/offscreen.h"

namespace kr::sdl {
namespace {

namespace fs = std::filesystem;
using testing::OffscreenVideo;
using testing::SourceAssets;

// An assets folder of our own, where the test plants what it likes in place of the pictures.
struct PlantedAssets {
    // Creates assets/pictures up front, so Picture paths can be written into directly.
    PlantedAssets() { fs::create_directories(folder.File("assets/pictures")); }
    fs::path Picture(const char* stem) const { return folder.File("assets/pictures/" + std::string(stem) + ".svg"); }
    Assets assets() const { return Assets(folder.path()); }
    testing::TempFolder folder;
};

// What the pictures report on stderr while `draw` runs.
template <typename Draw>
std::string Reported(Draw draw)
{
    std::ostringstream captured;
    // Redirects cerr to a string for the duration of draw and restores the old buffer afterwards.
    std::streambuf* const previous = std::cerr.rdbuf(captured.rdbuf());
    draw();
    std::cerr.rdbuf(previous);
    return captured.str();
}

TEST(Pictures, OnlyRegularFilesAreDrawnAndAnythingElseIsReportedOnceLikeAMissingFile)
{
    const OffscreenVideo video;
    const PlantedAssets planted;
    fs::create_directory(planted.Picture("hero"));
    ASSERT_EQ(::mkfifo(planted.Picture("icon").c_str(), 0644), 0);
    // A symbolic link to a real picture counts as a regular file, because the link is followed.
    fs::create_symlink(fs::absolute(SourceAssets().Picture("object-0")), planted.Picture("object-0"));
    std::ofstream(planted.Picture("object-1")) << "not a picture at all";
    const Assets assets = planted.assets();

    const std::string first = Reported([&] {
        EXPECT_EQ(RasterisePicture(assets, {ui::PictureSet::Hero, 0}, 1), nullptr);
        EXPECT_EQ(RasterisePicture(assets, {ui::PictureSet::WindowIcon, 0}, 2), nullptr);
        EXPECT_NE(RasterisePicture(assets, {ui::PictureSet::Object, 0}, 1), nullptr) << "a link to a picture is drawn";
        EXPECT_EQ(RasterisePicture(assets, {ui::PictureSet::Object, 1}, 1), nullptr);
    });
    // The first two reasons are fixed text and are matched exactly; for object-1 only the prefix
    // up to the reason is checked.
    const std::string refused = "Kruszarka: cannot draw " + planted.Picture("hero").string() + ": to nie jest zwykły plik\n" +
                                "Kruszarka: cannot draw " + planted.Picture("icon").string() + ": to nie jest zwykły plik\n";
    EXPECT_EQ(first.substr(0, refused.size()), refused);
    EXPECT_EQ(first.substr(refused.size()).rfind("Kruszarka: cannot draw " + planted.Picture("object-1").string() + ": ", 0), 0u)
        << first;
    // Asking again for a file that was already refused prints nothing: each one is reported only
    // once.
    const std::string again = Reported([&] { EXPECT_EQ(RasterisePicture(assets, {ui::PictureSet::Hero, 0}, 1), nullptr); });
    EXPECT_EQ(again, "");
}

// The rasteriser's work is bounded before it starts: a picture larger or busier than ours need be, or one
// with a dash pattern, is refused by name and blanks only itself.
TEST(Pictures, APictureBeyondWhatOursNeedIsRefusedBeforeTheRasteriserSeesIt)
{
    const OffscreenVideo video;
    const PlantedAssets planted;
    // Two tags and eight numbers ("3" and "2000" in the name space, the size and the view box) round the body.
    const auto svg = [](const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)" + body +
               "</svg>";
    };
    const auto circles = [](int count) {
        std::string body;
        // Each circle is one tag, so 255 circles plus the two svg tags make 257, one over the
        // limit, and 254 circles sit exactly at 256.
        for (int i = 0; i < count; ++i) body += R"(<circle cx="9" cy="9" r="9" fill="red"/>)";
        return body;
    };
    // Numbers with no digit before the point count as well.
    const auto numbers = [](int count) {
        std::string d = "M0 0";
        // "M0 0" holds two numbers and each "H.5" adds one, so the path holds count numbers; with
        // the wrapper's eight, 4089 gives 4097, over the limit, and 4088 gives exactly 4096.
        for (int i = 2; i < count; ++i) d += "H.5";
        return R"(<path fill="red" d=")" + d + R"("/>)";
    };
    const std::string filled = R"(<path fill="red" d="M0 0 H64 V64 Z"/>)";
    // 64 KiB of padding plus the markup goes over the size limit; palette-5 has 200 fewer spaces
    // and is still drawn.
    std::ofstream(planted.Picture("portrait-0")) << svg(filled + std::string(64 * 1024, ' '));
    std::ofstream(planted.Picture("palette-0")) << svg(circles(255));
    std::ofstream(planted.Picture("palette-1")) << svg(numbers(4089));
    // Any dash pattern is refused, however small the picture is.
    std::ofstream(planted.Picture("palette-2")) << svg(R"(<path d="M0 0 H64" stroke="red" stroke-dasharray="0.1"/>)");
    std::ofstream(planted.Picture("palette-3")) << svg(circles(254));
    std::ofstream(planted.Picture("palette-4")) << svg(numbers(4088));
    std::ofstream(planted.Picture("palette-5")) << svg(filled + std::string(64 * 1024 - 200, ' '));
    const Assets assets = planted.assets();

    const std::string told = Reported([&] {
        EXPECT_EQ(RasterisePicture(assets, {ui::PictureSet::Portrait, 0}, 1), nullptr);
        for (int refused : {0, 1, 2}) EXPECT_EQ(RasterisePicture(assets, ui::Palette(refused), 1), nullptr);
        // The pictures at the limit are still drawn at a larger scale, so the limits refuse only
        // what lies beyond them.
        for (int drawn : {3, 4, 5}) EXPECT_NE(RasterisePicture(assets, ui::Palette(drawn), 4), nullptr) << drawn;
    });
    const auto line = [&](const char* stem, const std::string& why) {
        return "Kruszarka: cannot draw " + planted.Picture(stem).string() + ": " + why + "\n";
    };
    // Compares the whole output, so the refusals must come in this order, with exactly this
    // wording, and nothing is printed for the pictures that were drawn.
    EXPECT_EQ(told, line("portrait-0", "plik jest za duży") + line("palette-0", "za dużo znaczników: 257 (najwyżej 256)") +
                        line("palette-1", "za dużo liczb: 4097 (najwyżej 4096)") +
                        line("palette-2", "kreskowana linia (stroke-dasharray)"));
}

}  // namespace
}  // namespace kr::sdl
