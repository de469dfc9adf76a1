#include "ui/sdl/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "ui/file_io.h"

namespace kr::sdl {
namespace {

// Far more than any of our pictures needs (the largest has 4 KiB, 50 tags and 1,500 numbers), far less than
// keeps the rasteriser busy: the costliest picture within these bounds we could make takes about a second
// at 4x, where one path of a million points took minutes.
constexpr size_t kLargestPicture = 64 * 1024;
constexpr long kMostTags = 256;
constexpr long kMostNumbers = 4096;

// A broken install should say once which file it lacks, not once a frame.
void ReportOnce(const std::string& file, const std::string& why)
{
    static std::mutex guard;
    static std::set<std::string> reported;
    const std::lock_guard lock(guard);
    if (reported.insert(file).second) std::cerr << "Kruszarka: cannot draw " << file << ": " << why << '\n';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Why the rasteriser must not be handed this picture, or nothing: it is counted before it is drawn.
std::optional<std::string> TooCostly(std::string_view text)
{
    const long tags = std::count(text.begin(), text.end(), '<');
    if (tags > kMostTags)
        return "za dużo znaczników: " + std::to_string(tags) + " (najwyżej " + std::to_string(kMostTags) + ")";
    // Every number holds a run of digits of its own ("1.5" counts twice, ".5.5" as the two it is).
    long numbers = 0;
    for (size_t i = 0; i < text.size(); ++i) numbers += IsDigit(text[i]) && (i == 0 || !IsDigit(text[i - 1])) ? 1 : 0;
    if (numbers > kMostNumbers)
        return "za dużo liczb: " + std::to_string(numbers) + " (najwyżej " + std::to_string(kMostNumbers) + ")";
    // A dash pattern cuts a path into its length over the dash: tiny dashes cost seconds a path.
    if (text.find("dasharray") != std::string_view::npos) return "kreskowana linia (stroke-dasharray)";
    return std::nullopt;
}

SurfacePtr Rasterise(const std::string& file, int width, int height)
{
    const ui::FileRead read = ui::ReadRegularFile(file, kLargestPicture);
    if (read.status != ui::FileRead::Status::Read) {
        ReportOnce(file, read.status == ui::FileRead::Status::Missing ? "brak pliku" : read.reason);
        return nullptr;
    }
    if (const std::optional<std::string> costly = TooCostly(read.bytes)) {
        ReportOnce(file, *costly);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size()));
    // The loader leaves the stream open.
    SurfacePtr surface{IMG_LoadSizedSVG_RW(stream, width, height)};
    SDL_RWclose(stream);
    if (!surface) ReportOnce(file, IMG_GetError());
    return surface;
}

// Rounded up, so a picture that fills its control leaves no gap at any scale; the control clips it.
// A hair below the product, so a whole side is not pushed up by the product's rounding.
int ScaledSide(int pixels, double scale) { return static_cast<int>(std::ceil(pixels * scale - 1e-6)); }

}  // namespace

SurfacePtr RasterisePicture(const Assets& assets, ui::PictureRef picture, double scale)
{
    const std::optional<ui::PixelSize> size = ui::SizeOf(picture);
    if (!size) return nullptr;
    const std::string file = assets.Picture(ui::FileStem(picture)).string();
    // A picture the memory cannot hold blanks only itself.
    try {
        return Rasterise(file, ScaledSide(size->width, scale), ScaledSide(size->height, scale));
    } catch (const std::bad_alloc&) {
        ReportOnce(file, "za mało pamięci");
        return nullptr;
    }
}

PictureCache::PictureCache(SDL_Renderer* renderer, const Assets& assets, double scale)
    : renderer_(renderer), assets_(assets), scale_(scale)
{
}

SDL_Texture* PictureCache::Get(ui::PictureRef picture)
{
    const auto key = std::make_pair(picture.set, picture.index);
    const auto found = textures_.find(key);
    if (found != textures_.end()) return found->second.get();

    TexturePtr texture;
    if (SurfacePtr surface = RasterisePicture(assets_, picture, scale_)) {
        ++rasterised_;
        texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    // A failed picture is remembered as nullptr, so a missing file costs one attempt.
    return textures_.emplace(key, std::move(texture)).first->second.get();
}

}  // namespace kr::sdl
