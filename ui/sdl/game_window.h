#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/game.h"
#include "tools/record.h"
#include "ui/window_settings.h"
#include "ui/sdl/assets.h"
#include "ui/sdl/cursors.h"
#include "ui/sdl/damage.h"
#include "ui/sdl/dialog.h"
#include "ui/sdl/double_click_guard.h"
#include "ui/sdl/form_renderer.h"
#include "ui/sdl/gamepads.h"
#include "ui/sdl/handles.h"
#include "ui/sdl/pause.h"
#include "ui/sdl/viewport.h"

namespace kr::sdl {

// The largest whole scale, 1 to 4, whose window and its frame fit a usable area of this many pixels.
int FittingScale(int usableWidth, int usableHeight);
// The scale KRUSZARKA_SCALE asks for: exactly a whole number from 1 to 4, or nothing.
std::optional<int> ForcedScale(const char* text);
// The fitting scale of the desktop's usable area; KRUSZARKA_SCALE forces one.
int ChooseScale();
// The window to open: KRUSZARKA_SCALE's size when it asks for one, else the remembered size when it fits the
// desktop, else the fitting scale's; fullscreen as remembered.
ui::WindowSettings StartingWindow(const std::optional<ui::WindowSettings>& remembered);

// The game's one window: it draws the form, turns SDL's events into the form's input and drives the
// game's timers from the real clock. Needs SDL's video subsystem. The player may resize it, maximise it and
// make it fullscreen: the picture is drawn at whatever scale fits, centred between black bars.
class GameWindow {
public:
    // Milliseconds on some steady clock; the loop only takes differences.
    using Clock = std::function<double()>;

    // Created hidden: shown once the start-up is done, or by its box.
    GameWindow(Game& game, const Assets& assets, const ui::WindowSettings& start);
    // A window of a whole scale, not fullscreen.
    GameWindow(Game& game, const Assets& assets, int scale);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    void Show();
    SDL_Window* Handle() const { return window_.get(); }
    // The scale the picture is drawn at now.
    double Scale() const { return viewport_.Scale(); }
    // The size out of fullscreen and whether it is fullscreen, to open the same next time.
    ui::WindowSettings Settings() const;

    // Waits for events and timer ticks until the game asks to quit or the window is closed (SDL turns SIGINT
    // and SIGTERM into the same close).
    void Run(const Clock& clock = RealClock());

    // Shows the box over the game (showing the window first if need be) and handles events until it is
    // answered, while the game's clock stands still and no input reaches the game. Returns the button pressed;
    // the cancel button when the window is closed meanwhile, and the game then ends as soon as the box's
    // caller returns.
    size_t Ask(Dialog& dialog);
    // The window was closed while a box was open.
    bool Closing() const { return closing_; }

    // The pieces of the loop. How long it may sleep at this clock reading before a timer, the gamepads or a
    // chore want it, reading the gamepads and asking the chores on the way: whole milliseconds, -1 for as long
    // as no event comes.
    int SleepFor(double clockMs);
    // Events woke the loop at this clock reading: the game's clock is brought up to their moment, so they
    // are handled at the time they came rather than at the time of the last tick.
    void InputArrives(double clockMs);
    // Handle returns false when the program must end.
    bool Handle(const SDL_Event& event);
    // Runs the timers up to the moment `clockMs` (the loop's clock); the first call ties that clock to the
    // game's present time.
    void Tick(double clockMs);
    // Draws and sends to the screen only what changed since the last frame (all of it after the window was
    // shown, exposed, restored or resized); true if anything was.
    bool Redraw();

    // From now on every input reaches the game through `recorder`, which writes it down; nullptr stops that.
    void Record(record::Recorder* recorder) { recorder_ = recorder; }

    uint64_t FramesPresented() const { return framesPresented_; }
    // Window pixels sent to the screen so far, counted at 1x.
    uint64_t PixelsPresented() const { return pixelsPresented_; }
    uint64_t Rasterised() const { return form_->Rasterised(); }

    static Clock RealClock();

    // Host work outside the game's timers, such as closing an idle sound device: each is asked after every turn
    // of the loop and returns the milliseconds until it wants asking again, or nothing, and the loop sleeps no
    // longer than the soonest.
    using Chore = std::function<std::optional<double>()>;
    void AddChore(Chore chore) { chores_.push_back(std::move(chore)); }

private:
    // Handles events and runs the timers until `done` holds, the game asks to quit or the window closes.
    void Loop(const std::function<bool()>& done);
    // Whether a press is kept from the game and from an open box.
    bool KeepsBack(const SDL_MouseButtonEvent& press);
    void Mouse(record::InputKind kind, int x, int y);
    void Deliver(const record::Input& input);
    void Present(const std::vector<PixelRect>& areas);
    // The game's time at this clock reading, less what the game did not see: stalls, pauses and open boxes.
    double GameTime(double clockMs);
    // The game's clock stands still while a box is open or the player is away.
    bool Halted() const { return dialog_ || pause_.Active(); }
    // What the host lays over the game: the open box, or the pause notice.
    const ui::Form* Overlay() const;
    // Follows the window's size: a new one places the picture afresh and draws it all at its new scale.
    void FitToWindow();
    bool Fullscreen() const;
    // F11 and Alt+Enter: desktop fullscreen, or back to the window.
    void ToggleFullscreen();

    Game& game_;
    const Assets& assets_;
    ui::WindowSettings windowed_;  // the last size out of fullscreen
    Viewport viewport_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<FormRenderer> form_;
    PointerCursors cursors_;
    Damage damage_;
    uint64_t framesPresented_ = 0;
    uint64_t pixelsPresented_ = 0;
    std::optional<double> offset_;  // game time minus clock time
    double lastClock_ = 0;          // the clock reading the game's time was last worked out at
    Clock clock_ = RealClock();     // the running loop's
    bool closing_ = false;
    Pause pause_;
    DoubleClickGuard doubleClicks_;
    Dialog* dialog_ = nullptr;            // the open box
    const ui::Form* overlay_ = nullptr;   // what lay over the game at the last frame
    bool gameDrawn_ = false;              // the game's own frame has been drawn once
    std::string title_;
    std::vector<Chore> chores_;
    record::Recorder* recorder_ = nullptr;
    Gamepads gamepads_;
};

}  // namespace kr::sdl
