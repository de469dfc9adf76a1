/*
 * Shared fixtures for the SDL tests: the source tree's assets, SDL video on the offscreen driver,
 * a game with a scripted host and its own temporary config, builders for SDL events, and ways to
 * read pixels back from surfaces. WindowedGame builds on OffscreenVideo and HeadlessGame, and Pass
 * drives time through GameWindow.
 */
#include "ui/sdl/tests/offscreen.h"

#include <stdexcept>

#include "shell/startup.h"
#include "ui/sdl/form_renderer.h"

namespace kr::sdl::testing {

const Assets& SourceAssets()
{
    // A function-local static, built on first use and shared by every test after that.
    static const Assets assets{KRUSZARKA_SOURCE_DIR};
    return assets;
}

OffscreenVideo::OffscreenVideo()
{
    // The hint is read when the video subsystem starts, so it has to be set before the Subsystem
    // is created.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    video_ = std::make_unique<Subsystem>(SDL_INIT_VIDEO);
}

// Delegates so the game's boxes go to this object's own ScriptedMessages, then runs the start-up
// with the seed.
HeadlessGame::HeadlessGame(uint32_t seed) : HeadlessGame(messages)
{
    StartUp(*game, seed);
}

// Game is declared after folder, messages and sound, so all three exist by the time the game is
// built from them.
HeadlessGame::HeadlessGame(ui::MessageBoxes& boxes)
    : game(std::make_unique<Game>(Host{boxes, sound}, folder.File("config.cfg")))
{
}

SDL_Point HeadlessGame::Centre(const std::string& caption) const
{
    const ui::Control* control = game->form.FindByCaption(caption);
    // Throws instead of returning a point, so a test that asks for a hidden or unknown caption
    // fails at once.
    if (!control) throw std::runtime_error("no shown control " + caption);
    return testing::Centre(game->form, *control);
}

void HeadlessGame::Click(const std::string& caption)
{
    const SDL_Point at = Centre(caption);
    // Converts pixels to twips the same way PixelToTwips does, 15 per pixel plus 7; for example,
    // pixel 10 becomes 157.
    const float x = static_cast<float>(at.x * 15 + 7), y = static_cast<float>(at.y * 15 + 7);
    game->form.MouseDown(x, y);
    game->form.MouseUp(x, y);
}

void WindowedGame::Pass(double milliseconds)
{
    // Advances in steps of at most 20 ms and shortens the last step to land exactly on the end; 50
    // ms ticks and redraws at +20, +40 and +50.
    for (const double end = clock + milliseconds; clock < end;) {
        clock = std::min(clock + 20, end);
        window.Tick(clock);
        window.Redraw();
    }
}

SDL_Point Centre(const ui::Form& form, const ui::Control& control)
{
    const PixelRect rect = ToPixels(form.Bounds(control));
    // Integer halving rounds down, so an even width gives the right-hand one of the two middle
    // pixels.
    return {rect.x + rect.w / 2, rect.y + rect.h / 2};
}

SDL_Event MouseButton(Uint32 type, SDL_Point at, Uint8 clicks)
{
    // Value-initialised, so every field that is not set below is zero.
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.clicks = clicks;
    event.button.x = at.x;
    event.button.y = at.y;
    return event;
}

SDL_Event Key(SDL_Keycode key, Uint16 modifiers)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID change, Uint32 timestamp)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.timestamp = timestamp;
    event.window.event = change;
    return event;
}

bool Within(PixelRect inner, PixelRect outer)
{
    const PixelRect common = Intersect(inner, outer);
    // An empty inner rectangle always counts as inside; otherwise its overlap with outer must be
    // as large as inner itself.
    return inner.Empty() || (common.w == inner.w && common.h == inner.h);
}

Rgb PixelAt(const SDL_Surface& surface, int x, int y)
{
    // Rows are stepped by pitch because a row can be longer than w times the pixel size.
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Uint32 pixel = 0;
    // Copies exactly BytesPerPixel bytes into a zeroed word, so formats narrower than 32 bits are
    // read without taking bytes from the next pixel.
    SDL_memcpy(&pixel, row + x * surface.format->BytesPerPixel, surface.format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface.format, &r, &g, &b);
    return {r, g, b};
}

int CountPixels(const SDL_Surface& surface, SDL_Rect area, bool (*match)(Rgb))
{
    int count = 0;
    // Does no clipping: the area must lie inside the surface.
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) count += match(PixelAt(surface, x, y)) ? 1 : 0;
    return count;
}

std::vector<Uint32> Pixels(const SDL_Surface& surface)
{
    std::vector<Uint32> pixels;
    for (int y = 0; y < surface.h; ++y) {
        // Reads each row as 32-bit words and skips any padding at the end of the row, so frames of
        // equal size compare word for word.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        pixels.insert(pixels.end(), row, row + surface.w);
    }
    return pixels;
}

}  // namespace kr::sdl::testing
