#include <gtest/gtest.h>

#include "combat/stage.h"
#include "game/game.h"
#include "game/timer_numbers.h"
#include "ui/sdl/game_window.h"
#include "ui/sdl/tests/offscreen.h"

namespace kr::sdl {
namespace {

using testing::CountPixels;
using testing::Key;
using testing::MouseButton;
using testing::Rgb;
using testing::WindowEvent;

class PauseTest : public testing::WindowedGame {
protected:
    // A press and a release at the caption's control, at a moment of SDL's clock.
    void Click(const std::string& caption, Uint32 moment)
    {
        const SDL_Point at = session.Centre(caption);
        SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, at), up = MouseButton(SDL_MOUSEBUTTONUP, at);
        down.button.timestamp = moment;
        up.button.timestamp = moment + 80;
        window.InputArrives(clock);
        window.Handle(down);
        window.Handle(up);
    }

    void Change(SDL_WindowEventID change, Uint32 moment = 0)
    {
        window.InputArrives(clock);
        window.Handle(WindowEvent(change, moment));
    }

    // Yellow pixels where the pause notice shows.
    int NoticePixels()
    {
        const SDL_Surface& surface = *SDL_GetWindowSurface(window.Handle());
        return CountPixels(surface, {208, 195, 160, 56}, [](Rgb c) { return c == Rgb{255, 255, 0}; });
    }
};

// Looking away from a bomb, by the focus going to another window or by minimising, stops its clock and every
// timer and shows "Pauza"; coming back resumes where the game stood, without a burst of the missed ticks.
TEST_F(PauseTest, AwayTheBombStandsStill)
{
    window.Tick(clock);
    session.Click("Gra");
    session.Click("Misja 1");
    session.Click("Rozpocznij misję ->");
    // Mission 3's last stage, a bomb.
    game.ChosenMission = 2;
    game.MissionStage = 2;
    SetUpStage(game, 2, 2);
    Pass(3000);
    ASSERT_TRUE(game.timers[kBombClock].Enabled());
    Change(SDL_WINDOWEVENT_FOCUS_GAINED);
    Pass(500);
    const int noticeBefore = NoticePixels();

    const std::pair<SDL_WindowEventID, SDL_WindowEventID> aways[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
        {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
    };
    for (const auto& [away, back] : aways) {
        const int64_t now = game.timers.Now();
        const uint64_t ticks = game.timers.TicksRun();
        const int16_t bombTicks = game.BombTicks;
        const float bar = game.screen.BombTimeBar->width;
        Change(away);
        Pass(10'000);
        EXPECT_EQ(game.timers.Now(), now) << away;
        EXPECT_EQ(game.timers.TicksRun(), ticks) << away;
        EXPECT_EQ(game.BombTicks, bombTicks) << away;
        EXPECT_EQ(game.screen.BombTimeBar->width, bar) << away;
        EXPECT_GT(NoticePixels(), noticeBefore + 200) << away << ": Pauza shows";
        EXPECT_EQ(window.SleepFor(clock), -1) << away << ": nothing to wake for";

        Change(back);
        Pass(300);
        EXPECT_EQ(game.timers.Now(), now + 300) << back;
        EXPECT_EQ(game.BombTicks, bombTicks - 3) << back << ": three bomb ticks in 300 ms, not a hundred";
        EXPECT_EQ(NoticePixels(), noticeBefore) << back << ": Pauza is gone";
    }
}

// The click that brings the window back only brings it back: it comes with the focus, or before it while the
// game stands still. The next click plays, and keys wait for the focus too.
TEST_F(PauseTest, TheClickThatBringsTheWindowBackIsNotPlayed)
{
    window.Tick(clock);
    Change(SDL_WINDOWEVENT_FOCUS_GAINED, 1'000);
    Change(SDL_WINDOWEVENT_FOCUS_LOST, 2'000);
    Click("Gra", 3'000);
    window.InputArrives(clock);
    window.Handle(Key(SDLK_TAB));
    EXPECT_TRUE(game.screen.MainMenuScreen->visible) << "a click on the paused window";
    EXPECT_EQ(game.form.Focused(), nullptr) << "a key on the paused window";

    Change(SDL_WINDOWEVENT_FOCUS_GAINED, 4'000);
    Click("Gra", 4'002);
    EXPECT_TRUE(game.screen.MainMenuScreen->visible) << "the click that came with the focus";
    Click("Gra", 4'500);
    EXPECT_TRUE(game.screen.MissionMenuScreen->visible) << "the next one";
}

}  // namespace
}  // namespace kr::sdl
