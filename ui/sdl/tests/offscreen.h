#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/temp_folder.h"
#include "ui/headless.h"
#include "ui/sdl/assets.h"
#include "ui/sdl/game_window.h"
#include "ui/sdl/handles.h"
#include "ui/sdl/shapes.h"

namespace kr::sdl::testing {

using kr::testing::ReadFile;
using kr::testing::TempFolder;
using kr::testing::WriteFile;

// The sources' own assets folder, so tests need no copy of it.
const Assets& SourceAssets();

// SDL video on the offscreen driver, for as long as the fixture lives.
class OffscreenVideo {
public:
    OffscreenVideo();

private:
    std::unique_ptr<Subsystem> video_;
};

// A game with a scripted host, started with a fixed seed and a progress file of its own.
class HeadlessGame {
public:
    explicit HeadlessGame(uint32_t seed = 7);
    // Its boxes go to `boxes` instead, and the caller runs the start-up once they can be shown.
    explicit HeadlessGame(ui::MessageBoxes& boxes);

    // The centre of the shown control with this caption, in 1x window pixels.
    SDL_Point Centre(const std::string& caption) const;
    // A click through the form, the way the scenario runner clicks.
    void Click(const std::string& caption);

    TempFolder folder;
    ui::ScriptedMessages messages;
    ui::RecordedSound sound;
    std::unique_ptr<Game> game;
};

// The centre of the control, in 1x window pixels.
SDL_Point Centre(const ui::Form& form, const ui::Control& control);

// The headless game in a real window at 1x, on a clock the test moves.
class WindowedGame : public ::testing::Test {
protected:
    // Real time passing in small steps, each drawn, the way the loop sees it.
    void Pass(double milliseconds);

    OffscreenVideo video;
    HeadlessGame session;
    Game& game = *session.game;
    GameWindow window{game, SourceAssets(), 1};
    double clock = 0;
};

// SDL's events as the window meets them: a mouse button at a point in window pixels (the `clicks`-th press in a
// row), a key with its modifiers, a change to the window at a moment of SDL's clock.
SDL_Event MouseButton(Uint32 type, SDL_Point at, Uint8 clicks = 1);
SDL_Event Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);
SDL_Event WindowEvent(SDL_WindowEventID change, Uint32 timestamp = 0);

// Whether every pixel of `inner` lies in `outer`; an empty rectangle lies anywhere.
bool Within(PixelRect inner, PixelRect outer);

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
Rgb PixelAt(const SDL_Surface& surface, int x, int y);
// How many pixels of the rectangle satisfy `match`.
int CountPixels(const SDL_Surface& surface, SDL_Rect area, bool (*match)(Rgb));
// A copy of a 32-bit surface's pixels, row after row, to compare frames with.
std::vector<Uint32> Pixels(const SDL_Surface& surface);

}  // namespace kr::sdl::testing
