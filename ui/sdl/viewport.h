#pragma once
#include <SDL.h>

#include "ui/sdl/shapes.h"

namespace kr::sdl {

// The game's picture in 1x pixels: the form's 8640 x 6705 twips.
inline constexpr int kPictureWidth = 576;
inline constexpr int kPictureHeight = 447;
inline constexpr PixelRect kWindowPixels{0, 0, kPictureWidth, kPictureHeight};

// Where the picture lies in a window of any size: as large as fits, at a real (not only whole) scale, centred
// between black bars. Everything is placed in 1x pixels and each 1x edge lands on the device pixel nearest its
// true place, so two controls that meet at 1x meet at every scale, without a gap or an overlap.
class Viewport {
public:
    Viewport() : Viewport(kPictureWidth, kPictureHeight) {}
    // The fitting picture for a window of this many device pixels.
    Viewport(int windowWidth, int windowHeight);
    // A window of whole pixels nearest the picture's size at this scale, with no bars.
    static Viewport AtScale(double scale);

    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }
    double Scale() const { return scale_; }

    // The device column of the left edge of a 1x column, and the row of the top edge of a 1x row.
    int X(int column) const;
    int Y(int row) const;
    SDL_Rect ToDevice(PixelRect rect) const;
    // The 1x column or row a device pixel shows; outside the picture on the bars.
    int Column(int x) const;
    int Row(int y) const;
    // The fewest whole 1x pixels that hold every device pixel of the rectangle.
    PixelRect Covering(const SDL_Rect& device) const;

    // A line's thickness or an offset: whole device pixels nearest the 1x length, never less than one.
    int Length(int pixels) const;

    friend bool operator==(const Viewport&, const Viewport&) = default;

private:
    int windowWidth_, windowHeight_;
    double scale_;
    int left_, top_;
};

}  // namespace kr::sdl
