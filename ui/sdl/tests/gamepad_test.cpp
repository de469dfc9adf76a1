#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ui/sdl/game_window.h"
#include "ui/sdl/tests/recorded_window.h"

namespace kr::sdl {
namespace {

namespace fs = std::filesystem;

// An offscreen window never has the keyboard focus, and SDL hears pads only in a focused window unless told.
struct PadsHeardUnfocused {
    PadsHeardUnfocused() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }
};

// A pad with every button and axis of a game controller, plugged in through SDL's virtual joystick.
class VirtualPad {
public:
    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = "Kruszarka test pad";
        desc.userdata = &reads_;
        desc.Update = [](void* reads) { ++*static_cast<int*>(reads); };
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return joystick_ != nullptr; }
    // How many times SDL has read the pad.
    int Reads() const { return reads_; }
    void Set(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void Stick(int x, int y)
    {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
    }
    void Unplug()
    {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(index_);
        joystick_ = nullptr;
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    int reads_ = 0;
};

// The real window with its input written down, played with a pad.
class PadGame : public testing::RecordedWindow {
protected:
    PadGame()
    {
        // Three missions open, so three skills show.
        testing::WriteFile(home.File("config.cfg"), " 3 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
        Start(31);
    }

    // One turn of the loop, 5 ms long: the pads read as it goes to sleep, and everything they did handed to the
    // window.
    void Pump()
    {
        window->SleepFor(clock);
        clock += 5;
        window->InputArrives(clock);
        // Peeked rather than polled: a poll stops at the end marker a wait elsewhere may have left queued.
        SDL_PumpEvents();
        for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;)
            ASSERT_TRUE(window->Handle(event));
        window->Tick(clock);
    }
    // The loop turning for this long, reading the pads on every turn.
    void PumpFor(double milliseconds)
    {
        for (const double end = clock + milliseconds; clock < end;) Pump();
    }
    void Push(SDL_GameControllerButton button)
    {
        pad->Set(button, true);
        Pump();
        pad->Set(button, false);
        Pump();
    }
    void Stick(int x, int y)
    {
        pad->Stick(x, y);
        Pump();
    }
    // Into "Misja 1" with the board filled.
    void StartMission()
    {
        Push(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        ASSERT_EQ(game->form.Focused(), game->screen.PlayButton) << "the first arrow focuses the first button";
        Push(SDL_CONTROLLER_BUTTON_A);
        Push(SDL_CONTROLLER_BUTTON_A);
        Push(SDL_CONTROLLER_BUTTON_A);
        ASSERT_FALSE(game->screen.MenuLayer->visible) << "A pressed Gra, Misja 1 and Rozpocznij misję ->";
        Pass(2000);
        ASSERT_TRUE(game->InputReady);
    }

    PadsHeardUnfocused hint;
    std::optional<VirtualPad> pad;
};

// Plugged in while the game runs, the pad plays as the keyboard does: the D-pad is the arrows, A is Enter,
// B and Start are Escape, the shoulders move the skill cursor and Y uses its skill. Its game is written down as
// keys and replays to the same state; pulled out and plugged in again, it plays on.
TEST_F(PadGame, PlaysAsTheKeyboardAndRecordsAsKeys)
{
    const Screen& s = game->screen;
    pad.emplace();
    ASSERT_TRUE(pad->Plugged()) << SDL_GetError();
    Pump();
    Push(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Push(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Push(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(s.OptionsScreen->visible);
    fs::remove(home.File("config.cfg"));
    Push(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(s.MainMenuScreen->visible) << "B goes back as Powrót does";
    EXPECT_TRUE(fs::exists(home.File("config.cfg"))) << "and saves as Powrót does";
    Push(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(s.MainMenuScreen->visible) << "Escape has no way back from the main menu";
    Push(SDL_CONTROLLER_BUTTON_DPAD_UP);
    StartMission();

    Push(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_TRUE(s.BoardCursor->visible);
    EXPECT_EQ(game->CursorCell, 11) << "the first arrow only shows the cursor";
    Push(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Push(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(game->CursorCell, 22);
    Push(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(s.SelectionMarker->visible);
    EXPECT_EQ(game->SelectedCell, 22);

    Push(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(s.ReturnPrompt->visible);
    Push(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(s.ReturnPrompt->visible);

    Push(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_TRUE(s.SkillCursor->visible);
    EXPECT_EQ(game->ChosenSkill, 0);
    Push(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(game->ChosenSkill, 2) << "round from the top to the lowest skill open";
    Push(SDL_CONTROLLER_BUTTON_Y);

    pad->Unplug();
    Pump();
    pad.emplace();
    Pump();
    Push(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(game->CursorCell, 21) << "a pad plugged in again plays on";
    Pass(300);

    EXPECT_TRUE(ReplaysToTheSameState());
    for (const char* key : {"key 40\n", "key 13\n", "key 27\n", "key 199\n", "key 200\n", "key 198\n"})
        EXPECT_NE(script.find(key), std::string::npos) << key << " in\n" << script;
}

// The stick steps once a push: nothing inside its dead zone, one arrow past the push line, none more until it
// comes back inside the dead zone, and the axis pushed further decides the direction.
TEST_F(PadGame, StickStepsOncePerPush)
{
    pad.emplace();
    Pump();
    StartMission();
    const int16_t& cell = game->CursorCell;
    Stick(Gamepads::kDeadZone - 1, 0);
    Stick(Gamepads::kPush - 1, 0);
    EXPECT_FALSE(game->screen.BoardCursor->visible) << "short of a push";
    Stick(Gamepads::kPush, 0);
    EXPECT_TRUE(game->screen.BoardCursor->visible);
    Stick(Gamepads::kDeadZone, 0);
    Stick(32767, 0);
    EXPECT_EQ(cell, 11) << "not back inside the dead zone: still the same push";
    Stick(0, 0);
    Stick(32767, 0);
    EXPECT_EQ(cell, 12);
    Stick(20000, 25000);
    EXPECT_EQ(cell, 22) << "rolled round to down without letting go";
    Stick(-20000, 19000);
    EXPECT_EQ(cell, 21);
    Stick(0, -32768);
    Stick(0, 0);
    Stick(0, -32768);
    EXPECT_EQ(cell, 11) << "stopped at the top row";
}

// A direction held down repeats as a held key does, the stick's as the D-pad's, until it is let go. The loop
// reads the pads only now and then, so a let-go may still be unread when a repeat falls due: it is read first,
// and the cursor stops where the player let go.
TEST_F(PadGame, AHeldDirectionRepeats)
{
    pad.emplace();
    Pump();
    StartMission();
    for (const bool stick : {false, true}) {
        SCOPED_TRACE(stick ? "stick" : "D-pad");
        if (stick) pad->Stick(0, 32767);
        else pad->Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        Pump();
        const int16_t before = game->CursorCell;
        PumpFor(Gamepads::kRepeatDelay - 10);
        EXPECT_EQ(game->CursorCell, before) << "not yet";
        PumpFor(20);
        EXPECT_EQ(game->CursorCell, before + 10);
        PumpFor(Gamepads::kRepeatInterval);
        EXPECT_EQ(game->CursorCell, before + 20);
        PumpFor(Gamepads::kRepeatInterval - 20);
        if (stick) pad->Stick(0, 0);
        else pad->Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
        Pass(15);
        Pump();
        PumpFor(Gamepads::kRepeatDelay);
        EXPECT_EQ(game->CursorCell, before + 20) << "let go just before the next repeat";
    }
}

Uint32 PressDown(Uint32, void* pad)
{
    static_cast<VirtualPad*>(pad)->Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    return 0;
}

Uint32 PushQuit(Uint32 = 0, void* = nullptr)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

// With a pad plugged in, the idle loop reads it only every so often rather than on every millisecond's turn of
// SDL's wait, and a press made meanwhile still arrives. With none, nothing wakes the loop, and SDL itself reads a
// pad as it comes, as it looks for new ones by itself.
TEST_F(PadGame, AnIdleLoopReadsAPadOnlyNowAndThen)
{
    for (int timer = 1; timer <= ui::TimerBank::kCount; ++timer) game->timers[timer].SetEnabled(false);
    EXPECT_EQ(window->SleepFor(clock), -1) << "nothing to wake for";
    pad.emplace();
    Pump();
    EXPECT_EQ(window->SleepFor(clock), static_cast<int>(Gamepads::kReadInterval));
    pad->Unplug();
    Pump();
    EXPECT_EQ(window->SleepFor(clock), -1) << "pulled out: no pad to read";
    pad.emplace();
    pad->Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    SDL_PumpEvents();
    EXPECT_TRUE(SDL_HasEvent(SDL_JOYBUTTONDOWN)) << "plugged in again: read by SDL's own pump";
    pad->Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    Pump();
    ASSERT_EQ(game->form.Focused(), nullptr) << "pressed before the game knew the pad";

    // Pressed from SDL's timer thread, as a player does while the loop sleeps; the run ends once the game has
    // heard it, or after five seconds if it never does.
    SDL_AddTimer(50, PressDown, &*pad);
    const SDL_TimerID giveUp = SDL_AddTimer(5000, PushQuit, nullptr);
    window->AddChore([this]() -> std::optional<double> {
        if (game->form.Focused() == game->screen.PlayButton) PushQuit();
        return std::nullopt;
    });
    const int readsBefore = pad->Reads();
    const Uint64 start = SDL_GetTicks64();
    window->Run();
    SDL_RemoveTimer(giveUp);
    const auto reads = static_cast<Uint64>(pad->Reads() - readsBefore);
    EXPECT_EQ(game->form.Focused(), game->screen.PlayButton) << "the press arrived";
    EXPECT_LT(reads, (SDL_GetTicks64() - start) / 4) << "read not every millisecond";
}

}  // namespace
}  // namespace kr::sdl
