#pragma once
#include <optional>

#include <SDL.h>

#include "ui/control.h"

namespace kr::sdl {

// A rectangle in whole window pixels at 1x; the viewport turns it into device pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// These draw in device pixels.
void FillRect(SDL_Renderer* renderer, const SDL_Rect& rect, ui::Colour colour);
// A frame `thickness` pixels wide lying inside the rectangle.
void FrameRect(SDL_Renderer* renderer, const SDL_Rect& rect, int thickness, ui::Colour colour);
// An ellipse filling the rectangle, worked out row by row so it stays round at any scale; the border ring,
// `borderWidth` pixels wide, lies inside the rectangle, as a rectangle's does.
void DrawEllipse(SDL_Renderer* renderer, const SDL_Rect& rect, std::optional<ui::Colour> fill,
                 std::optional<ui::Colour> border, int borderWidth);

}  // namespace kr::sdl
