#include <gtest/gtest.h>

#include "tools/soak.h"
#include "ui/sdl/form_renderer.h"
#include "ui/sdl/input.h"
#include "ui/sdl/tests/recorded_window.h"

namespace kr::sdl {
namespace {

// Played in the real window with the mouse and keys, and replayed.
class RecordedGame : public testing::RecordedWindow {
protected:
    // Time passes until the board takes input again or a menu shows.
    void Settle()
    {
        for (int step = 0; step < 2000 && !(game->InputReady || game->screen.MenuLayer->visible); ++step) Pass(16.7);
        ASSERT_TRUE(game->InputReady || game->screen.MenuLayer->visible);
    }

    // An event wakes the loop a little after the last tick, as the real loop meets it.
    void Arrive()
    {
        clock += 3.3;
        window->InputArrives(clock);
    }

    // A mouse event at the point, as SDL reports it when it comes.
    void Mouse(Uint32 type, SDL_Point at, Uint8 button = SDL_BUTTON_LEFT, Uint8 clicks = 1)
    {
        Arrive();
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION) {
            event.type = type;
            event.motion.x = at.x;
            event.motion.y = at.y;
        } else {
            event = testing::MouseButton(type, at, clicks);
            event.button.timestamp = static_cast<Uint32>(clock);
            event.button.button = button;
        }
        ASSERT_TRUE(window->Handle(event));
    }

    // The window gains or loses the focus, or is minimised or restored.
    void Window(SDL_WindowEventID change)
    {
        Arrive();
        ASSERT_TRUE(window->Handle(testing::WindowEvent(change, static_cast<Uint32>(clock))));
    }

    // A press and a release over the control, a few milliseconds apart.
    void Click(const ui::Control& control, Uint8 button = SDL_BUTTON_LEFT)
    {
        const SDL_Point at = testing::Centre(game->form, control);
        Mouse(SDL_MOUSEMOTION, at);
        Mouse(SDL_MOUSEBUTTONDOWN, at, button);
        Pass(40);
        Mouse(SDL_MOUSEBUTTONUP, at, button);
    }

    void Key(SDL_Keycode key)
    {
        Arrive();
        ASSERT_TRUE(window->Handle(testing::Key(key)));
    }

    void Swap(int16_t from, int16_t to)
    {
        Click(*game->screen.Cells[static_cast<size_t>(from)]);
        Pass(90);
        Click(*game->screen.Cells[static_cast<size_t>(to)]);
    }
};

TEST_F(RecordedGame, AFailedMissionReplaysToTheSameState)
{
    Start(2024);
    Pass(500);
    const Screen& s = game->screen;
    Click(*s.OptionsButton);
    Click(*s.SoundBox);
    messages.Queue(ui::ScriptedMessages::Answer::No);
    Click(*s.ResetButton);
    Click(*s.OptionsBack);
    Click(*s.PlayButton);
    Click(*s.MissionButtons[0]);
    Pass(800);
    Click(*s.StartMission);
    Settle();
    Key(SDLK_ESCAPE);
    Pass(300);
    Key(SDLK_n);
    Mouse(SDL_MOUSEMOTION, {5, 440});
    Click(*s.Cells[0]);
    // Any button selects a cell; pressing it again lets go of it.
    Click(*s.Cells[45], SDL_BUTTON_RIGHT);
    Pass(1000);
    Click(*s.Cells[45]);
    // Swaps that line up nothing: each costs a third of the health, the third one the mission.
    for (int lost = 0; lost < 3; ++lost) {
        Settle();
        const auto matching = soak::MatchingSwaps(game->Board);
        int16_t from = 11;
        while (std::find(matching.begin(), matching.end(), std::pair<int16_t, int16_t>{from, int16_t(from + 1)}) !=
               matching.end())
            ++from;
        Swap(from, static_cast<int16_t>(from + 1));
        Pass(700);
    }
    Pass(8000);
    ASSERT_TRUE(s.MissionMenuScreen->visible) << "the mission was lost\n" << script;
    EXPECT_EQ(game->SoundOn, 1);

    EXPECT_TRUE(ReplaysToTheSameState());
    // The answer goes ahead of the click that raised its box; an empty folder's replay answers its own box.
    EXPECT_NE(script.find("answer ok\nstart\n"), std::string::npos) << script;
    EXPECT_NE(script.find("answer no\nwait 50\nclick Command10"), std::string::npos) << script;
    EXPECT_NE(script.find("key 27\nwait 303\nkey 78\n"), std::string::npos) << script;
}

// Time away from the window is no game time, and the second click of a double click on "Gra", which found
// "Misja 3" under it, is no input: the recording holds neither, and replays to the same state.
TEST_F(RecordedGame, APauseAndAKeptBackClickAreNotRecorded)
{
    testing::WriteFile(home.File("config.cfg"), " 10 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    Start(31);
    const Screen& s = game->screen;
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Pass(500);
    const SDL_Point play = testing::Centre(game->form, *s.PlayButton);
    Click(*s.PlayButton);
    ASSERT_EQ(game->form.HitTest(PixelToTwips(play.x), PixelToTwips(play.y)), s.MissionButtons[2]);
    Mouse(SDL_MOUSEBUTTONDOWN, play, SDL_BUTTON_LEFT, 2);
    Mouse(SDL_MOUSEBUTTONUP, play, SDL_BUTTON_LEFT, 2);
    ASSERT_FALSE(s.BriefingScreen->visible);
    Click(*s.MissionButtons[0]);
    Click(*s.StartMission);
    Settle();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Pass(10'000);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Pass(400);
    const auto matching = soak::MatchingSwaps(game->Board);
    ASSERT_FALSE(matching.empty());
    Swap(matching.front().first, matching.front().second);
    Settle();

    EXPECT_TRUE(ReplaysToTheSameState());
    EXPECT_LT(game->timers.Now(), clock - 9'000) << "the pause is no game time";
    EXPECT_EQ(script.find("Command4(2)"), std::string::npos) << script;
}

}  // namespace
}  // namespace kr::sdl
