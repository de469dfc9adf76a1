#include "ui/sdl/viewport.h"

#include <algorithm>
#include <cmath>

namespace kr::sdl {
namespace {

// A window the window manager squeezed below 1x still shows all of the picture, however small; never a
// scale of nothing.
constexpr double kSmallestScale = 0.1;

int Edge(int offset, int pixels, double scale)
{
    return offset + static_cast<int>(std::floor(static_cast<double>(pixels) * scale + 0.5));
}

// The 1x pixel whose edges hold the device pixel: a first guess, corrected against the edges themselves so
// it agrees with the drawing however the division rounds.
int PixelAt(int device, int offset, double scale)
{
    int pixel = static_cast<int>(std::floor(static_cast<double>(device - offset) / scale));
    while (Edge(offset, pixel, scale) > device) --pixel;
    while (Edge(offset, pixel + 1, scale) <= device) ++pixel;
    return pixel;
}

}  // namespace

Viewport::Viewport(int windowWidth, int windowHeight)
    : windowWidth_(windowWidth), windowHeight_(windowHeight),
      scale_(std::max(kSmallestScale, std::min(static_cast<double>(windowWidth) / kPictureWidth,
                                               static_cast<double>(windowHeight) / kPictureHeight))),
      left_((windowWidth - Edge(0, kPictureWidth, scale_)) / 2),
      top_((windowHeight - Edge(0, kPictureHeight, scale_)) / 2)
{
}

Viewport Viewport::AtScale(double scale) { return {Edge(0, kPictureWidth, scale), Edge(0, kPictureHeight, scale)}; }

int Viewport::X(int column) const { return Edge(left_, column, scale_); }

int Viewport::Y(int row) const { return Edge(top_, row, scale_); }

SDL_Rect Viewport::ToDevice(PixelRect rect) const
{
    const int x = X(rect.x), y = Y(rect.y);
    return {x, y, X(rect.x + rect.w) - x, Y(rect.y + rect.h) - y};
}

int Viewport::Column(int x) const { return PixelAt(x, left_, scale_); }

int Viewport::Row(int y) const { return PixelAt(y, top_, scale_); }

PixelRect Viewport::Covering(const SDL_Rect& device) const
{
    if (device.w <= 0 || device.h <= 0) return {};
    const int left = Column(device.x), top = Row(device.y);
    return {left, top, Column(device.x + device.w - 1) + 1 - left, Row(device.y + device.h - 1) + 1 - top};
}

int Viewport::Length(int pixels) const
{
    if (pixels <= 0) return 0;
    return std::max(1, static_cast<int>(std::lround(pixels * scale_)));
}

}  // namespace kr::sdl
