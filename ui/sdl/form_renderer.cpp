/*
 * Turns a form's controls from twips into whole 1x window pixels and draws them through SDL,
 * clipped to the area being redrawn. Place derives each control's placement from its parent's,
 * carrying positions and visible bounds in twips and rounding only at the end. DrawTree walks the
 * tree with Place, and DrawFace picks the drawing by control kind. Draw or BeginArea sets area_,
 * which Clip intersects with every clip, and EndFrame resets it. PlaceLines lays captions out once
 * for both DrawText and CaptionExtent, so a measured extent matches what is drawn.
 */
#include "ui/sdl/form_renderer.h"

#include <algorithm>
#include <cmath>

#include "ui/sdl/focus_ring.h"

namespace kr::sdl {
namespace {

// Twips per pixel at 1x; the viewport applies the scale later.
constexpr int kTwipsPerPixel = 15;
constexpr ui::Colour kBlack{0, 0, 0};
constexpr ui::Colour kWhite{255, 255, 255};
constexpr ui::Colour kGreyedText{128, 128, 128};

// Rounds to the nearest pixel, halves up: 22 twips gives floor(1.47 + 0.5) = 1, and 23 gives
// floor(1.53 + 0.5) = 2.
int ToPixel(float twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5f)); }

ui::Colour Darker(ui::Colour c)
{
    // Halves each channel, truncating: {255, 200, 101} becomes {127, 100, 50}; used for a button's
    // frame.
    return {static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2), static_cast<uint8_t>(c.b / 2)};
}

// The tick of a check box, seven pixels square, drawn three pixels in from the box's corner.
constexpr const char* kTick[7] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

// Width and height come from the rounded edges, not a rounded size: left 20 and right 50 twips
// give x 1 and w 2, and a neighbour whose left is at 50 starts at pixel 3, with no gap or overlap.
PixelRect EdgesToPixels(float left, float top, float right, float bottom)
{
    const int x = ToPixel(left), y = ToPixel(top);
    return {x, y, ToPixel(right) - x, ToPixel(bottom) - y};
}

}  // namespace

PixelRect ToPixels(const ui::Rect& twips)
{
    return EdgesToPixels(twips.left, twips.top, twips.left + twips.width, twips.top + twips.height);
}

Placement Place(const ui::Control& control, const Placement* parent)
{
    // Positions add up in twips, so rounding error never compounds down a deep tree.
    Placement at;
    at.left = (parent ? parent->left : 0) + control.left;
    at.top = (parent ? parent->top : 0) + control.top;
    const float right = at.left + control.width, bottom = at.top + control.height;
    const float limitLeft = parent ? parent->visibleLeft : 0, limitTop = parent ? parent->visibleTop : 0;
    const float limitRight = parent ? parent->visibleRight : ui::Form::kWidth;
    const float limitBottom = parent ? parent->visibleBottom : ui::Form::kHeight;
    // Visible bounds are the parent's visible bounds cut to this control. The max against the left
    // or top edge keeps them from inverting, so a control wholly outside its parent gets a
    // zero-size own rectangle.
    at.visibleLeft = std::max(at.left, limitLeft);
    at.visibleTop = std::max(at.top, limitTop);
    at.visibleRight = std::max(at.visibleLeft, std::min(right, limitRight));
    at.visibleBottom = std::max(at.visibleTop, std::min(bottom, limitBottom));
    at.rect = EdgesToPixels(at.left, at.top, right, bottom);
    at.own = EdgesToPixels(at.visibleLeft, at.visibleTop, at.visibleRight, at.visibleBottom);
    // Text clipping uses what the parent itself leaves visible; a control in the window gets the
    // whole window.
    at.ancestors = parent ? parent->own : kWindowPixels;
    return at;
}

PixelRect Union(PixelRect a, PixelRect b)
{
    // An empty rectangle adds nothing, so a union can start from a default-constructed rectangle.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

PixelRect Intersect(PixelRect a, PixelRect b)
{
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    // When the rectangles do not meet, the width or height comes out zero or negative.
    return {x, y, std::min(a.x + a.w, b.x + b.w) - x, std::min(a.y + a.h, b.y + b.h) - y};
}

// text_ takes fonts_, which is declared and so constructed before it.
FormRenderer::FormRenderer(SDL_Renderer* renderer, const Assets& assets, const Viewport& viewport)
    : renderer_(renderer), viewport_(viewport), area_(kWindowPixels), fonts_(viewport.Scale()),
      pictures_(renderer, assets, viewport.Scale()), text_(renderer, fonts_)
{
}

bool FormRenderer::Clip(PixelRect rect)
{
    // An empty clip would switch SDL's clipping off rather than hide everything, so nothing is drawn through one.
    const PixelRect visible = Intersect(rect, area_);
    if (visible.Empty()) return false;
    const SDL_Rect r = viewport_.ToDevice(visible);
    SDL_RenderSetClipRect(renderer_, &r);
    return true;
}

// Neither Fill nor Frame sets a clip: callers call Clip first.
void FormRenderer::Fill(PixelRect rect, ui::Colour colour) { FillRect(renderer_, viewport_.ToDevice(rect), colour); }

void FormRenderer::Frame(PixelRect rect, int thickness, ui::Colour colour)
{
    FrameRect(renderer_, viewport_.ToDevice(rect), viewport_.Length(thickness), colour);
}

void FormRenderer::Draw(const ui::Form& form)
{
    BeginArea(kWindowPixels);
    for (const ui::Control* root : form.Roots()) DrawTree(*root, nullptr, form.Focused());
    EndFrame();
}

void FormRenderer::BeginArea(PixelRect area)
{
    area_ = Intersect(area, kWindowPixels);
    // Only a whole-window area clears the renderer, painting the bars round the picture black. A
    // partial area only fills, leaving the rest of the frame as it was.
    if (area_ == kWindowPixels) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // Filled rather than cleared: a clear ignores the clip.
    if (Clip(area_)) Fill(area_, kWindowColour);
}

void FormRenderer::EndFrame()
{
    // Drops the clip so drawing outside a frame is not cut to the last area.
    SDL_RenderSetClipRect(renderer_, nullptr);
    area_ = kWindowPixels;
    text_.EndFrame();
}

void FormRenderer::DrawTree(const ui::Control& control, const Placement* parent, const ui::Control* focus)
{
    // A hidden control hides its whole subtree: its children are never placed.
    if (!control.visible) return;
    const Placement at = Place(control, parent);
    DrawControl(control, at, &control == focus);
    // Children are drawn after their parent, in order, so later siblings land on top.
    for (const ui::Control* child : control.children) DrawTree(*child, &at, focus);
}

void FormRenderer::DrawControl(const ui::Control& control, const Placement& at, bool focused)
{
    DrawFace(control, at);
    // The focus ring goes over the face and is cut to the control's own visible part.
    if (focused && Clip(at.own)) DrawFocusRing(renderer_, viewport_, control, at.rect);
}

void FormRenderer::DrawFace(const ui::Control& control, const Placement& at)
{
    // Text may run past its own control, never past the panels holding it.
    if (Intersect(at.ancestors, area_).Empty()) return;
    // Labels and check boxes set their own clips, because their captions reach out to the
    // ancestors. Every other kind is clipped to its own visible part here.
    switch (control.kind) {
    case ui::ControlKind::Label:
        DrawLabel(control, at);
        break;
    case ui::ControlKind::CheckBox:
        DrawCheckBox(control, at);
        break;
    default:
        if (!Clip(at.own)) break;
        if (control.kind == ui::ControlKind::Panel) Fill(at.rect, control.back);
        else if (control.kind == ui::ControlKind::Picture) DrawPicture(control, at.rect);
        else if (control.kind == ui::ControlKind::Button) DrawButton(control, at.rect);
        else if (control.kind == ui::ControlKind::Shape) DrawShape(control, at.rect);
        break;
    }
}

PixelRect FormRenderer::Extent(const ui::Control& control, const Placement& at)
{
    // With no window left by the ancestors, the control paints nothing.
    if (at.ancestors.Empty()) return {};
    switch (control.kind) {
    case ui::ControlKind::Label:
    case ui::ControlKind::CheckBox: {
        // A label's caption and a check box's whole face are clipped by the ancestors only.
        const bool face = control.kind == ui::ControlKind::CheckBox || !control.transparent || control.bordered;
        const PixelRect box = face ? (control.kind == ui::ControlKind::CheckBox ? at.rect : at.own) : PixelRect{};
        const PixelRect text = CaptionExtent(control, CaptionBox(control, at.rect));
        return Intersect(Union(box, text), at.ancestors);
    }
    default:
        return at.own;
    }
}

// Follows the same two passes as DrawText, so a disabled caption's extent includes its shadow,
// shifted by one scaled pixel.
PixelRect FormRenderer::CaptionExtent(const ui::Control& control, const TextBox& where)
{
    PixelRect extent;
    const auto cover = [&](const TextLine&, const SDL_Rect& device) {
        extent = Union(extent, viewport_.Covering(device));
    };
    if (control.enabled) {
        PlaceLines(control, where, control.fore, 0, cover);
        return extent;
    }
    PlaceLines(control, where, kWhite, viewport_.Length(1), cover);
    PlaceLines(control, where, kGreyedText, 0, cover);
    return extent;
}

void FormRenderer::DrawPicture(const ui::Control& control, PixelRect rect)
{
    const std::optional<ui::PixelSize> size = ui::SizeOf(control.picture);
    // A picture with no known size is not drawn.
    if (!size) return;
    SDL_Texture* texture = pictures_.Get(control.picture);
    if (!texture) return;
    // At its natural size from the top-left corner: a 33-pixel board cell shows a 32-pixel gem.
    SDL_Rect to{viewport_.X(rect.x), viewport_.Y(rect.y), 0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &to.w, &to.h);
    SDL_RenderCopy(renderer_, texture, nullptr, &to);
}

void FormRenderer::DrawLabel(const ui::Control& control, const Placement& at)
{
    if (!control.transparent || control.bordered) {
        if (Clip(at.own)) {
            if (!control.transparent) Fill(at.rect, control.back);
            if (control.bordered) Frame(at.rect, 1, kBlack);
        }
    }
    // The caption is clipped to the ancestors, so it may overflow the label's own bounds.
    if (Clip(at.ancestors)) DrawText(control, CaptionBox(control, at.rect));
}

void FormRenderer::DrawButton(const ui::Control& control, PixelRect rect)
{
    Fill(rect, control.back);
    Frame(rect, 1, Darker(control.back));
    DrawText(control, CaptionBox(control, rect));
}

void FormRenderer::DrawCheckBox(const ui::Control& control, const Placement& at)
{
    if (!Clip(at.ancestors)) return;
    const PixelRect rect = at.rect;
    Fill(rect, control.back);
    // Centred vertically with integer division; an odd leftover pixel falls below the box.
    const PixelRect box{rect.x, rect.y + (rect.h - kCheckBoxSide) / 2, kCheckBoxSide, kCheckBoxSide};
    Fill(box, kWhite);
    Frame(box, 1, kBlack);
    // Only a value of 1 shows the tick.
    if (control.value == 1) {
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 7; ++column)
                if (kTick[row][column] == '#') Fill({box.x + 3 + column, box.y + 3 + row, 1, 1}, kBlack);
    }
    DrawText(control, CaptionBox(control, rect));
}

void FormRenderer::DrawShape(const ui::Control& control, PixelRect rect)
{
    // A border width of zero or less is drawn one pixel wide.
    const int width = std::max(control.borderWidth, 1);
    if (control.shape == ui::ShapeKind::Circle) {
        // A circle is drawn in device pixels by DrawEllipse; every other shape is drawn as its
        // rectangle.
        DrawEllipse(renderer_, viewport_.ToDevice(rect), control.filled ? std::optional(control.fill) : std::nullopt,
                    control.outlined ? std::optional(control.border) : std::nullopt, viewport_.Length(width));
        return;
    }
    if (control.filled) Fill(rect, control.fill);
    if (control.outlined) Frame(rect, width, control.border);
}

void FormRenderer::DrawText(const ui::Control& control, const TextBox& where)
{
    const auto copy = [&](const TextLine& text, const SDL_Rect& device) {
        SDL_RenderCopy(renderer_, text.texture, nullptr, &device);
    };
    if (control.enabled) {
        PlaceLines(control, where, control.fore, 0, copy);
        return;
    }
    // Greyed and embossed, as a disabled control shows its caption.
    PlaceLines(control, where, kWhite, viewport_.Length(1), copy);
    PlaceLines(control, where, kGreyedText, 0, copy);
}

template <typename Each>
void FormRenderer::PlaceLines(const ui::Control& control, const TextBox& where, ui::Colour colour, int offset,
                              Each each)
{
    // An empty caption places no lines, so its extent stays empty.
    if (control.caption.empty()) return;
    // Worked out in device pixels, so centring at 2x lands on the real half pixel.
    const int wrapWidth = where.wrap ? std::max(viewport_.Length(where.room), 1) : 0;
    const std::vector<std::string>& lines = text_.Lines(control.caption, control.font, wrapWidth);
    const int lineHeight = text_.LineHeight(control.font);
    const SDL_Rect box = viewport_.ToDevice(where.box);
    int y = box.y + offset;
    // Box height 40 with two 15-pixel lines moves y down by 5. Text taller than the box gives a
    // negative shift and starts above it.
    if (where.centreVertically) y += (box.h - static_cast<int>(lines.size()) * lineHeight) / 2;
    for (const std::string& line : lines) {
        const TextLine text = text_.Line(line, control.font, colour);
        // A line with no texture still takes its height, so the following lines keep their places.
        if (text.texture) {
            int x = box.x + offset;
            if (where.align == ui::Align::Centre) x += (box.w - text.width) / 2;
            else if (where.align == ui::Align::Right) x += box.w - text.width;
            each(text, SDL_Rect{x, y, text.width, text.height});
        }
        y += lineHeight;
    }
}

}  // namespace kr::sdl
