#include "ui/sdl/game_window.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "ui/sdl/input.h"
#include "ui/sdl/overlay.h"
#include "ui/sdl/pictures.h"

namespace kr::sdl {
namespace {

// Room for the title bar and frame a window manager adds.
constexpr int kDecoration = 64;
// 4x already fills a 4K screen.
constexpr int kLargestScale = 4;
// The most game time one wake-up may run past the tick it woke for. Beyond it (a suspended laptop, a stalled
// desktop) the game resumes where it stopped instead of replaying every missed tick of its animations in one
// burst.
constexpr double kLongestCatchUp = 250;

}  // namespace

int FittingScale(int usableWidth, int usableHeight)
{
    int scale = kLargestScale;
    while (scale > 1 && (scale * kPictureWidth > usableWidth || scale * kPictureHeight + kDecoration > usableHeight))
        --scale;
    return scale;
}

std::optional<int> ForcedScale(const char* text)
{
    if (!text) return std::nullopt;
    const char* const end = text + std::strlen(text);
    int scale = 0;
    // The whole text, or nothing: "2x" and a number past the int's range are no scale at all.
    const auto [last, error] = std::from_chars(text, end, scale);
    if (error != std::errc{} || last != end || scale < 1 || scale > kLargestScale) return std::nullopt;
    return scale;
}

int ChooseScale()
{
    if (const std::optional<int> forced = ForcedScale(SDL_getenv("KRUSZARKA_SCALE"))) return *forced;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return FittingScale(usable.w, usable.h);
}

ui::WindowSettings StartingWindow(const std::optional<ui::WindowSettings>& remembered)
{
    const bool fullscreen = remembered && remembered->fullscreen;
    if (const std::optional<int> forced = ForcedScale(SDL_getenv("KRUSZARKA_SCALE"))) {
        ui::WindowSettings start = ui::WholeScaleWindow(*forced);
        start.fullscreen = fullscreen;
        return start;
    }
    SDL_Rect usable{};
    // A size remembered on a larger screen than this one would open past its edges.
    if (remembered && SDL_GetDisplayUsableBounds(0, &usable) == 0 && remembered->width <= usable.w &&
        remembered->height + kDecoration <= usable.h)
        return *remembered;
    ui::WindowSettings start = ui::WholeScaleWindow(ChooseScale());
    start.fullscreen = fullscreen;
    return start;
}

GameWindow::GameWindow(Game& game, const Assets& assets, const ui::WindowSettings& start)
    : game_(game), assets_(assets), windowed_{start.width, start.height, false}, viewport_(start.width, start.height),
      cursors_(assets, viewport_.Scale()), title_(game.form.caption)
{
    // Without this the software renderer sits on an OpenGL texture: five times the memory, slower start.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Uint32 flags =
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (start.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, start.width,
                                   start.height, flags));
    if (!window_) throw std::runtime_error(std::string("GameWindow: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), kPictureWidth, kPictureHeight);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw std::runtime_error(std::string("GameWindow: ") + SDL_GetError());
    if (SurfacePtr icon = RasterisePicture(assets, game.form.icon, viewport_.Scale()))
        SDL_SetWindowIcon(window_.get(), icon.get());
    form_ = std::make_unique<FormRenderer>(renderer_.get(), assets, viewport_);
    SDL_StopTextInput();
}

GameWindow::GameWindow(Game& game, const Assets& assets, int scale)
    : GameWindow(game, assets, ui::WholeScaleWindow(scale))
{
}

GameWindow::~GameWindow() = default;

void GameWindow::Show()
{
    SDL_ShowWindow(window_.get());
    damage_.Invalidate();
}

ui::WindowSettings GameWindow::Settings() const
{
    ui::WindowSettings settings = windowed_;
    settings.fullscreen = Fullscreen();
    return settings;
}

bool GameWindow::Fullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void GameWindow::ToggleFullscreen()
{
    SDL_SetWindowFullscreen(window_.get(), Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::FitToWindow()
{
    int width = 0, height = 0;
    // A window with no pixels (minimised, say) keeps its picture for when it has some again.
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0 || width <= 0 || height <= 0) return;
    const Viewport fitting(width, height);
    if (fitting == viewport_) return;
    viewport_ = fitting;
    form_ = std::make_unique<FormRenderer>(renderer_.get(), assets_, viewport_);
    cursors_.Rescale(viewport_.Scale());
    damage_.Invalidate();
}

GameWindow::Clock GameWindow::RealClock()
{
    return [] {
        static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / frequency;
    };
}

double GameWindow::GameTime(double clockMs)
{
    const double now = static_cast<double>(game_.timers.Now());
    if (!offset_) offset_ = now - clockMs;
    // Standing still, the game's time falls behind the clock by all the time that passes.
    else if (Halted()) *offset_ -= clockMs - lastClock_;
    lastClock_ = clockMs;
    // Counted from the next tick rather than from the last wake-up: a loop that slept until a tick fell due
    // must run it, however long the sleep.
    if (const std::optional<int64_t> due = game_.timers.NextDue()) {
        const double limit = std::max(now, static_cast<double>(*due)) + kLongestCatchUp;
        const double time = clockMs + *offset_;
        if (time > limit) *offset_ -= time - limit;
    }
    return clockMs + *offset_;
}

int GameWindow::SleepFor(double clockMs)
{
    int timeout = -1;
    const std::optional<int64_t> wake = game_.timers.NextWake();
    if (wake && !Halted()) {
        // Rounded up: waking a fraction early would find nothing due and wait again.
        const double wait = static_cast<double>(*wake) - GameTime(clockMs);
        timeout = wait <= 0 ? 0 : static_cast<int>(std::min(std::ceil(wait), 86'400'000.0));
    }
    const auto wakeFor = [&timeout](std::optional<double> due) {
        if (!due) return;
        const int wait = static_cast<int>(std::clamp(std::ceil(*due), 0.0, 86'400'000.0));
        timeout = timeout < 0 ? wait : std::min(timeout, wait);
    };
    wakeFor(gamepads_.Read(clockMs));
    for (const Chore& chore : chores_) wakeFor(chore());
    return timeout;
}

void GameWindow::Run(const Clock& clock)
{
    const Clock outer = std::exchange(clock_, clock);
    closing_ = false;
    offset_.reset();
    GameTime(clock_());
    Redraw();
    Loop([] { return false; });
    clock_ = outer;
}

size_t GameWindow::Ask(Dialog& dialog)
{
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_SHOWN) == 0) Show();
    dialog_ = &dialog;
    try {
        Redraw();
        Loop([&dialog] { return dialog.Answer().has_value(); });
    } catch (...) {
        dialog_ = nullptr;
        throw;
    }
    dialog_ = nullptr;
    return dialog.Answer().value_or(dialog.CancelButton());
}

void GameWindow::Loop(const std::function<bool()>& done)
{
    while (!done() && !closing_ && !game_.quitRequested) {
        SDL_Event event;
        const bool woken = SDL_WaitEventTimeout(&event, SleepFor(clock_())) != 0;
        if (woken) {
            InputArrives(clock_());
            // Events after a box's answer are left for the loop that called it.
            do {
                if (!Handle(event)) return;
            } while (!done() && SDL_PollEvent(&event));
        }
        const uint64_t ticksBefore = game_.timers.TicksRun();
        Tick(clock_());
        if (game_.quitRequested) return;
        // SDL counts the wait in whole milliseconds and may return a fraction early: such a wake-up ran no tick
        // and brought no event, so it changed nothing worth comparing.
        if (woken || game_.timers.TicksRun() != ticksBefore) Redraw();
    }
}

void GameWindow::InputArrives(double clockMs)
{
    // The ticks that fell due before this moment run first, as they would have had the loop woken for each;
    // the input then comes a millisecond short of its moment, ahead of the ticks the moment itself makes due.
    game_.timers.AdvanceTo(static_cast<int64_t>(std::floor(GameTime(clockMs))) - 1);
}

void GameWindow::Tick(double clockMs)
{
    const double time = GameTime(clockMs);
    // A box's caller waits inside one of the game's handlers: not even a tick due at the moment of the input
    // that opened the box may run before it returns.
    if (!dialog_) game_.timers.AdvanceTo(static_cast<int64_t>(std::floor(time)));
}

bool GameWindow::KeepsBack(const SDL_MouseButtonEvent& press)
{
    const ui::Form& form = dialog_ ? dialog_->form : game_.form;
    // Asked first: it looks at every press.
    const bool allowed = doubleClicks_.Allows(form, PixelToTwips(press.x), PixelToTwips(press.y), press.clicks);
    return !allowed || pause_.BroughtBack(press.timestamp);
}

void GameWindow::Mouse(record::InputKind kind, int x, int y)
{
    // The twip at the centre of the 1x pixel drawn there; the bars lie outside the form and hit nothing.
    Deliver({kind, PixelToTwips(viewport_.Column(x)), PixelToTwips(viewport_.Row(y))});
}

void GameWindow::Deliver(const record::Input& input)
{
    if (dialog_) {
        // The recorder writes down the box's answer, not the keys and clicks that gave it. The pointer's moves
        // change nothing on a box, and a press beside it does not reach it.
        ui::Form& box = dialog_->form;
        if (input.kind == record::InputKind::Move || (input.kind == record::InputKind::Press && !box.HitTest(input.x, input.y)))
            return;
        record::Deliver(box, input);
        damage_.Invalidate();
    } else if (recorder_) {
        recorder_->Handle(input);
    } else {
        record::Deliver(game_.form, input);
    }
}

bool GameWindow::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        closing_ = true;
        return false;
    case SDL_MOUSEBUTTONDOWN:
        // Board cells and skills answer a press of any button; only the left one goes on to a click. A press
        // kept back leaves its release nothing to click.
        if (!KeepsBack(event.button)) Mouse(record::InputKind::Press, event.button.x, event.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) Mouse(record::InputKind::Release, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        Mouse(record::InputKind::Move, event.motion.x, event.motion.y);
        break;
    case SDL_KEYDOWN:
        if (TogglesFullscreen(event.key.keysym)) {
            if (!event.key.repeat) ToggleFullscreen();
            break;
        }
        if (pause_.Active()) break;
        if (const std::optional<int> code = GameKeyCode(event.key.keysym.sym)) {
            // Held down, Enter or Space would go on to press whatever each new screen focuses: only the first
            // press of a key counts. Tab and the arrows repeat as a held key should.
            if (event.key.repeat && (*code == ui::Form::kEnterKey || *code == ui::Form::kSpaceKey)) break;
            Deliver({record::InputKind::Key, 0, 0, *code, ShiftHeld(event.key.keysym.mod)});
        }
        break;
    case SDL_WINDOWEVENT:
        // Remembered out of fullscreen only, so leaving fullscreen and the next start find the window's own size.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !Fullscreen())
            SDL_GetWindowSize(window_.get(), &windowed_.width, &windowed_.height);
        pause_.Follow(event.window);
        // The window's pixels were lost or resized: the next Redraw must draw even an unchanged frame.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN)
            damage_.Invalidate();
        break;
    default:
        // A gamepad speaks in the keyboard's codes: the game and its recordings see only keys.
        if (const std::optional<int> code = gamepads_.KeyFor(event)) Deliver({record::InputKind::Key, 0, 0, *code});
        break;
    }
    return !closing_ && !game_.quitRequested;
}

const ui::Form* GameWindow::Overlay() const
{
    if (dialog_) return &dialog_->form;
    return pause_.Active() ? &pause_.Notice() : nullptr;
}

bool GameWindow::Redraw()
{
    FitToWindow();
    cursors_.Show(game_.form.pointer);
    if (game_.form.caption != title_) {
        title_ = game_.form.caption;
        SDL_SetWindowTitle(window_.get(), title_.c_str());
    }
    const ui::Form* overlay = Overlay();
    if (overlay != overlay_) {
        overlay_ = overlay;
        damage_.Invalidate();
    }
    const std::vector<PixelRect> damaged = damage_.Collect(game_.form, *form_);
    if (damaged.empty()) return false;
    if (gameDrawn_ || !overlay) {
        damage_.Draw(*form_, damaged);
        gameDrawn_ = true;
    } else {
        // A box at start-up comes before the game's first frame, on the bare window.
        form_->BeginArea(kWindowPixels);
        form_->EndFrame();
    }
    // Drawn whole: outside the areas sent its pixels are on the screen already.
    if (overlay) DrawOver(*form_, *overlay);
    Present(damaged);
    ++framesPresented_;
    return true;
}

void GameWindow::Present(const std::vector<PixelRect>& areas)
{
    // The software renderer draws straight into the window's surface, so flushing its queue and sending only
    // the redrawn rectangles presents the frame without copying the untouched rest of the window again.
    SDL_RenderFlush(renderer_.get());
    std::vector<SDL_Rect> device;
    for (const PixelRect& area : areas) {
        // The whole picture was drawn with the bars round it.
        device.push_back(area == kWindowPixels ? SDL_Rect{0, 0, viewport_.WindowWidth(), viewport_.WindowHeight()}
                                               : viewport_.ToDevice(area));
        pixelsPresented_ += static_cast<uint64_t>(area.w) * static_cast<uint64_t>(area.h);
    }
    if (SDL_UpdateWindowSurfaceRects(window_.get(), device.data(), static_cast<int>(device.size())) != 0)
        SDL_RenderPresent(renderer_.get());
}

}  // namespace kr::sdl
