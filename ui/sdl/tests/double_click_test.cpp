#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "combat/stage.h"
#include "game/game.h"
#include "hero/panel.h"
#include "hero/skills.h"
#include "ui/sdl/double_click_guard.h"
#include "ui/sdl/game_window.h"
#include "ui/sdl/input.h"
#include "ui/sdl/tests/offscreen.h"

namespace kr::sdl {
namespace {

using testing::MouseButton;

class DoubleClickTest : public testing::WindowedGame {
protected:
    // Two clicks at one point in quick succession, as SDL reports a double click.
    void DoubleClick(SDL_Point at)
    {
        for (const Uint8 clicks : {Uint8{1}, Uint8{2}}) {
            window.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, at, clicks));
            window.Handle(MouseButton(SDL_MOUSEBUTTONUP, at, clicks));
        }
    }

    const ui::Control* Under(SDL_Point at) const { return game.form.HitTest(PixelToTwips(at.x), PixelToTwips(at.y)); }
};

// The second click of a double click on a menu button would land on what the first one brought up.
TEST_F(DoubleClickTest, PressesNothingTheFirstClickBroughtUp)
{
    window.Tick(0);
    game.UnlockedMissions = 10;
    const SDL_Point play = session.Centre("Gra");
    DoubleClick(play);
    EXPECT_TRUE(game.screen.MissionMenuScreen->visible);
    EXPECT_FALSE(game.screen.BriefingScreen->visible);
    EXPECT_EQ(Under(play), game.screen.MissionButtons[2]) << "where the second click landed";

    window.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, play, 1));
    window.Handle(MouseButton(SDL_MOUSEBUTTONUP, play, 1));
    EXPECT_TRUE(game.screen.BriefingScreen->visible) << "a click of its own presses it";

    session.Click("<- Wróć do menu misji");
    session.Click("Powrót");
    session.Click("Opcje");
    const SDL_Point back = session.Centre("Powrót");
    DoubleClick(back);
    EXPECT_FALSE(game.quitRequested);
    EXPECT_TRUE(game.screen.MainMenuScreen->visible);
    EXPECT_EQ(Under(back), game.screen.ExitButton) << "where the second click landed";
}

// A skill's frame stays where it was, so a double click on it uses the skill twice.
TEST_F(DoubleClickTest, UsesASkillTwice)
{
    window.Tick(0);
    session.Click("Gra");
    session.Click("Misja 1");
    session.Click("Rozpocznij misję ->");
    // The enemy of mission 1, and resources for two aimed shots.
    SetUpStage(game, 0, 1);
    game.InputReady = true;
    game.Resources.fill(6);
    RefreshHeroPanel(game);
    const auto spent = [this] { return 36 - std::accumulate(game.Resources.begin(), game.Resources.end(), 0); };
    const PixelRect frame = ToPixels(game.form.Bounds(*game.screen.SkillFrames[kAimedShot]));
    DoubleClick({frame.x + frame.w / 2, frame.y + frame.h / 2});
    int perShot = 0;
    for (int row = 0; row < kResourceRows; ++row) perShot += CostOf(game, kAimedShot, row);
    EXPECT_EQ(spent(), 2 * perShot);
}

// The guard's picture of what lay where is the form's own hit test, on every screen.
TEST_F(DoubleClickTest, TargetsAgreeWithTheHitTest)
{
    const auto agree = [this](const char* screen) {
        const std::vector<HitTarget> targets = HitTargets(game.form);
        for (float y = 7; y < ui::Form::kHeight; y += 105)
            for (float x = 7; x < ui::Form::kWidth; x += 105) {
                const auto first = std::find_if(targets.begin(), targets.end(),
                                                [x, y](const HitTarget& t) { return t.visible.Contains(x, y); });
                const ui::Control* found = first == targets.end() ? nullptr : first->control;
                ASSERT_EQ(found, game.form.HitTest(x, y)) << screen << " at " << x << ", " << y;
            }
    };
    agree("main menu");
    session.Click("Opcje");
    agree("options");
    session.Click("Powrót");
    session.Click("Gra");
    agree("missions");
    session.Click("Misja 1");
    session.Click("Rozpocznij misję ->");
    game.form.KeyDown(27);
    agree("the game under its prompt");
}

}  // namespace
}  // namespace kr::sdl
