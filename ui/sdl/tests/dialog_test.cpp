#include <gtest/gtest.h>

#include <array>
#include <csignal>

#include "game/game.h"
#include "game/timer_numbers.h"
#include "shell/startup.h"
#include "ui/sdl/dialog.h"
#include "ui/sdl/game_window.h"
#include "ui/sdl/message_boxes.h"
#include "ui/sdl/tests/offscreen.h"

namespace kr::sdl {
namespace {

using testing::Centre;
using testing::HeadlessGame;
using testing::Key;
using testing::MouseButton;
using testing::OffscreenVideo;
using testing::PixelAt;
using testing::ReadFile;
using testing::Rgb;
using testing::SourceAssets;
using testing::WriteFile;

const std::string kSavedProgress = " 4 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n";

TEST(BoxLines, BreakAtSpacesInsideLongWordsAndStopWithDots)
{
    EXPECT_EQ(BoxLines("Czy na pewno chcesz zresetować postępy?", 20, 5),
              (std::vector<std::string>{"Czy na pewno chcesz", "zresetować postępy?"}))
        << "a Polish letter is one character";
    EXPECT_EQ(BoxLines("plik /home/gracz/.local/share/kruszarka/config.cfg", 16, 5),
              (std::vector<std::string>{"plik", "/home/gracz/.loc", "al/share/kruszar", "ka/config.cfg"}));
    EXPECT_EQ(BoxLines("jeden\ndwa", 16, 5), (std::vector<std::string>{"jeden", "dwa"}));
    EXPECT_EQ(BoxLines("aaaa bbbb cccc dddd", 4, 3), (std::vector<std::string>{"aaaa", "bbbb", "c..."}));
    EXPECT_EQ(BoxLines("łłłł ęęęę óóóó", 4, 2), (std::vector<std::string>{"łłłł", "ę..."}));
}

// The game with its boxes drawn in its own window, as main sets it up.
class BoxInTheWindow : public ::testing::Test {
protected:
    // A box nobody answers fails its test instead of waiting for ever.
    BoxInTheWindow() : safety_(SDL_AddTimer(10'000, PushQuit, nullptr)) { boxes.SetWindow(&window); }
    ~BoxInTheWindow() override { SDL_RemoveTimer(safety_); }

    static Uint32 PushQuit(Uint32, void*)
    {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return 0;
    }

    // As the loop hands it on: at the moment of SDL's clock.
    void Click(SDL_Point at)
    {
        window.InputArrives(GameWindow::RealClock()());
        ASSERT_TRUE(window.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, at)));
        ASSERT_TRUE(window.Handle(MouseButton(SDL_MOUSEBUTTONUP, at)));
    }

    void StartWithProgress()
    {
        WriteFile(session.folder.File("config.cfg"), kSavedProgress);
        StartUp(game, 7);
        window.Tick(0);
        window.Redraw();
    }

    std::string SavedProgress() const { return ReadFile(session.folder.File("config.cfg")); }

    OffscreenVideo video;
    SdlMessageBoxes boxes;
    HeadlessGame session{boxes};
    Game& game = *session.game;
    GameWindow window{game, SourceAssets(), 1};

private:
    SDL_TimerID safety_;
};

// Without a progress file the start-up's box shows the window and comes before the main menu, on the bare window
// rather than over a screen half set up.
TEST_F(BoxInTheWindow, StartUpBoxComesFirst)
{
    bool shown = false;
    Rgb corner;
    window.AddChore([&] {
        shown = (SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_SHOWN) != 0;
        corner = PixelAt(*SDL_GetWindowSurface(window.Handle()), 570, 440);
        SDL_Event enter = Key(SDLK_RETURN);
        SDL_PushEvent(&enter);
        return std::optional<double>();
    });
    StartUp(game, 7);
    EXPECT_TRUE(shown);
    EXPECT_EQ(corner, (Rgb{128, 128, 128})) << "the window's own grey, not yet the menu";
    EXPECT_EQ(game.UnlockedMissions, 1);
    EXPECT_FALSE(window.Closing());
    window.Redraw();
    EXPECT_EQ(PixelAt(*SDL_GetWindowSurface(window.Handle()), 570, 440), (Rgb{64, 64, 64})) << "then the menu";
}

// Enter presses the focused button, the default one until Tab or an arrow moves on; Escape the cancel one;
// the mouse the one it clicks.
TEST_F(BoxInTheWindow, AnswersFromKeysAndMouse)
{
    const auto answer = [this](const std::vector<std::string>& buttons, std::vector<SDL_Event> events) {
        Dialog box("Resetowanie postaci", "Czy na pewno?", buttons);
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        return window.Ask(box);
    };
    const std::vector<std::string> yesNo{"Tak", "Nie"};
    EXPECT_EQ(answer(yesNo, {Key(SDLK_RETURN)}), 0u);
    EXPECT_EQ(answer(yesNo, {Key(SDLK_KP_ENTER)}), 0u);
    EXPECT_EQ(answer(yesNo, {Key(SDLK_SPACE)}), 0u);
    EXPECT_EQ(answer(yesNo, {Key(SDLK_ESCAPE)}), 1u);
    EXPECT_EQ(answer(yesNo, {Key(SDLK_TAB), Key(SDLK_RETURN)}), 1u);
    EXPECT_EQ(answer(yesNo, {Key(SDLK_RIGHT), Key(SDLK_SPACE)}), 1u);
    EXPECT_EQ(answer(yesNo, {Key(SDLK_TAB), Key(SDLK_TAB), Key(SDLK_RETURN)}), 0u) << "round to the first";
    EXPECT_EQ(answer(yesNo, {Key(SDLK_TAB, KMOD_LSHIFT), Key(SDLK_RETURN)}), 1u) << "backwards from the first";
    EXPECT_EQ(answer({"OK"}, {Key(SDLK_ESCAPE)}), 0u);

    Dialog twin("Resetowanie postaci", "Czy na pewno?", yesNo);
    const SDL_Point yes = Centre(twin.form, twin.form["Button(0)"]);
    const SDL_Point no = Centre(twin.form, twin.form["Button(1)"]);
    const SDL_Point text = Centre(twin.form, twin.form["Text"]);
    EXPECT_EQ(answer(yesNo, {MouseButton(SDL_MOUSEBUTTONDOWN, no), MouseButton(SDL_MOUSEBUTTONUP, no)}), 1u);
    // Pressed on one button and let go on the other: no click; a press beside the buttons takes the focus away,
    // so Enter falls back to the default.
    EXPECT_EQ(answer(yesNo, {Key(SDLK_TAB), MouseButton(SDL_MOUSEBUTTONDOWN, no), MouseButton(SDL_MOUSEBUTTONUP, yes),
                             MouseButton(SDL_MOUSEBUTTONDOWN, text), MouseButton(SDL_MOUSEBUTTONUP, text),
                             Key(SDLK_RETURN)}),
              0u);
}

// The reset question over the options: a click on the game's "Powrót" beside the box reaches nothing, the game's
// clock stands still (a timer of 1 ms ticks not once in the box's third of a second, not even at the moment of
// the click that opened it), and the answer changes nothing.
TEST_F(BoxInTheWindow, HoldsTheGameWhileOpen)
{
    StartWithProgress();
    Click(session.Centre("Opcje"));
    ASSERT_TRUE(game.screen.OptionsScreen->visible);
    int ticks = 0;
    game.timers[kHintTimer].SetInterval(1);
    game.timers[kHintTimer].onTick = [&ticks] { ++ticks; };
    const int64_t before = game.timers.Now();
    std::optional<int> ticksAtOpen;
    int ticksInBox = 0;

    // The lower edge of "Powrót" shows below the box.
    const PixelRect back = ToPixels(game.form.Bounds(*game.screen.OptionsBack));
    const SDL_Point beside{back.x + back.w / 2, back.y + back.h - 3};
    Rgb underPointer;
    const Uint64 opened = SDL_GetTicks64();
    bool answered = false;
    window.AddChore([&]() -> std::optional<double> {
        if (!ticksAtOpen) ticksAtOpen = ticks;
        ticksInBox = ticks - *ticksAtOpen;
        underPointer = PixelAt(*SDL_GetWindowSurface(window.Handle()), beside.x, beside.y);
        if (!answered && SDL_GetTicks64() - opened >= 300) {
            answered = true;
            for (SDL_Event event : {MouseButton(SDL_MOUSEBUTTONDOWN, beside), MouseButton(SDL_MOUSEBUTTONUP, beside),
                                    Key(SDLK_t), Key(SDLK_TAB), Key(SDLK_RETURN)})
                SDL_PushEvent(&event);
        }
        return 10.0;
    });
    Click(session.Centre("Resetuj postać"));
    window.Tick(GameWindow::RealClock()());
    EXPECT_EQ(underPointer, (Rgb{192, 192, 192})) << "the click went beside the box, onto the button's face";
    EXPECT_GE(SDL_GetTicks64() - opened, 300u);
    EXPECT_EQ(ticksInBox, 0);
    EXPECT_LT(game.timers.Now() - before, 100) << "the box's third of a second passed the game by";
    EXPECT_TRUE(game.screen.OptionsScreen->visible) << "Powrót was not pressed";
    EXPECT_EQ(game.UnlockedMissions, 4) << "Nie keeps the hero";
    EXPECT_EQ(SavedProgress(), kSavedProgress);
}

// The pixels of a part of the box as the window shows it.
std::vector<Rgb> Shown(const SDL_Surface& surface, const ui::Form& box, const char* control, int scale)
{
    const PixelRect r = ToPixels(box.Bounds(box[control]));
    std::vector<Rgb> pixels;
    for (int y = r.y * scale; y < (r.y + r.h) * scale; ++y)
        for (int x = r.x * scale; x < (r.x + r.w) * scale; ++x) pixels.push_back(PixelAt(surface, x, y));
    return pixels;
}

// Drawn by the window's own renderer over the game, so at 2x the title bar covers four times the pixels; Tab moves
// the focus ring from the default button to the next on the screen too.
TEST_F(BoxInTheWindow, DrawnOverTheGameAtTheWindowsScale)
{
    StartWithProgress();
    for (int scale : {1, 2}) {
        GameWindow scaled(game, SourceAssets(), scale);
        scaled.Show();
        for (SDL_Event shown; SDL_PollEvent(&shown);) scaled.Handle(shown);
        scaled.Redraw();
        Dialog box("Resetowanie postaci", "Czy na pewno?", {"Tak", "Nie"});
        // Each turn of the box's loop: the title bar's navy, the corner, and the two buttons.
        std::vector<int> navy;
        std::vector<Rgb> corner;
        std::vector<std::array<std::vector<Rgb>, 2>> buttons;
        scaled.AddChore([&] {
            const SDL_Surface& surface = *SDL_GetWindowSurface(scaled.Handle());
            const std::vector<Rgb> bar = Shown(surface, box.form, "TitleBar", scale);
            navy.push_back(static_cast<int>(std::count(bar.begin(), bar.end(), Rgb{0, 0, 128})));
            corner.push_back(PixelAt(surface, 5, 5));
            buttons.push_back({Shown(surface, box.form, "Button(0)", scale), Shown(surface, box.form, "Button(1)", scale)});
            SDL_Event key = Key(buttons.size() == 1 ? SDLK_TAB : SDLK_ESCAPE);
            SDL_PushEvent(&key);
            return std::optional<double>();
        });
        EXPECT_EQ(scaled.Ask(box), 1u);
        ASSERT_EQ(buttons.size(), 2u);
        const PixelRect title = ToPixels(box.form.Bounds(box.form["TitleBar"]));
        EXPECT_GT(navy[0], title.w * title.h * scale * scale * 3 / 4) << scale << "x: the title bar, less its text";
        EXPECT_EQ(corner[0], (Rgb{64, 64, 64})) << scale << "x: the menu shows round the box";
        EXPECT_NE(buttons[0][0], buttons[1][0]) << scale << "x: the ring left Tak";
        EXPECT_NE(buttons[0][1], buttons[1][1]) << scale << "x: and went to Nie";
    }
}

// SIGTERM with the reset question open ends the game at once and keeps the hero; SIGINT ends the plain loop.
TEST_F(BoxInTheWindow, SignalsEndTheGameAtOnce)
{
    StartWithProgress();
    Click(session.Centre("Opcje"));
    int raised = SIGTERM;
    window.AddChore([&raised] {
        std::raise(raised);
        return std::optional<double>();
    });
    const SDL_Point reset = session.Centre("Resetuj postać");
    ASSERT_TRUE(window.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, reset)));
    EXPECT_FALSE(window.Handle(MouseButton(SDL_MOUSEBUTTONUP, reset))) << "the game must end";
    EXPECT_TRUE(window.Closing());
    EXPECT_EQ(game.UnlockedMissions, 4);
    EXPECT_EQ(SavedProgress(), kSavedProgress);

    raised = SIGINT;
    window.Run();
    EXPECT_TRUE(window.Closing());
    EXPECT_FALSE(game.quitRequested);
}

}  // namespace
}  // namespace kr::sdl
