/*
 * Draws opaque rectangles, frames and ellipses in device pixels as batches of filled SDL
 * rectangles. A rectangle with no width or height draws nothing.
 */
#include "ui/sdl/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kr::sdl {
namespace {

void SetColour(SDL_Renderer* renderer, ui::Colour colour)
{
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
}

// Half the chord of an ellipse with half-axes a, b at height y from its centre; negative outside.
double HalfChord(double a, double b, double y)
{
    // -1 for a collapsed axis or a row on or past the top or bottom, which callers read as no
    // chord.
    if (a <= 0 || b <= 0 || std::abs(y) >= b) return -1;
    return a * std::sqrt(1 - (y / b) * (y / b));
}

bool Empty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

}  // namespace

void FillRect(SDL_Renderer* renderer, const SDL_Rect& rect, ui::Colour colour)
{
    if (Empty(rect)) return;
    SetColour(renderer, colour);
    SDL_RenderFillRect(renderer, &rect);
}

void FrameRect(SDL_Renderer* renderer, const SDL_Rect& rect, int thickness, ui::Colour colour)
{
    if (Empty(rect) || thickness <= 0) return;
    // A thickness is cut to half a side rounded up: width 5 with thickness 4 gives 3, so the side
    // strips meet and overlap by one column rather than reaching outside.
    const int tx = std::min(thickness, (rect.w + 1) / 2);
    const int ty = std::min(thickness, (rect.h + 1) / 2);
    SetColour(renderer, colour);
    // Top and bottom strips span the full width; the side strips fill only the height between
    // them.
    const SDL_Rect sides[4] = {
        {rect.x, rect.y, rect.w, ty},
        {rect.x, rect.y + rect.h - ty, rect.w, ty},
        {rect.x, rect.y + ty, tx, rect.h - 2 * ty},
        {rect.x + rect.w - tx, rect.y + ty, tx, rect.h - 2 * ty},
    };
    SDL_RenderFillRects(renderer, sides, 4);
}

void DrawEllipse(SDL_Renderer* renderer, const SDL_Rect& rect, std::optional<ui::Colour> fill,
                 std::optional<ui::Colour> border, int borderWidth)
{
    if (Empty(rect)) return;
    const double a = rect.w / 2.0, b = rect.h / 2.0;
    // A border is at least one pixel wide; without one the inner ellipse is the outer one.
    const double ring = border ? std::max(borderWidth, 1) : 0;
    std::vector<SDL_Rect> inside, edge;
    const auto span = [&](std::vector<SDL_Rect>& into, int row, long from, long to) {
        if (to > from) into.push_back({rect.x + static_cast<int>(from), rect.y + row, static_cast<int>(to - from), 1});
    };
    for (int row = 0; row < rect.h; ++row) {
        // Each row is sampled at its centre: a 10x10 rectangle gives row 0 y = -4.5, chord 2.18,
        // span from 3 to 7.
        const double y = row + 0.5 - b;
        const double outer = HalfChord(a, b, y);
        if (outer < 0) continue;
        const long left = std::lround(a - outer), right = std::lround(a + outer);
        const double inner = HalfChord(a - ring, b - ring, y);
        // Rows inside the ring's top or bottom have no inner chord, so the whole row is border, or
        // fill when there is none.
        if (inner < 0) {
            span(border ? edge : inside, row, left, right);
            continue;
        }
        const long innerLeft = std::lround(a - inner), innerRight = std::lround(a + inner);
        if (border) {
            span(edge, row, left, innerLeft);
            span(edge, row, innerRight, right);
        }
        span(inside, row, border ? innerLeft : left, border ? innerRight : right);
    }
    // Each colour is set once for its whole batch of row spans.
    if (fill && !inside.empty()) {
        SetColour(renderer, *fill);
        SDL_RenderFillRects(renderer, inside.data(), static_cast<int>(inside.size()));
    }
    if (border && !edge.empty()) {
        SetColour(renderer, *border);
        SDL_RenderFillRects(renderer, edge.data(), static_cast<int>(edge.size()));
    }
}

}  // namespace kr::sdl
