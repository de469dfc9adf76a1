#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/fill.h"
#include "combat/stage.h"
#include "game/game.h"
#include "game/texts.h"
#include "hero/levelup.h"
#include "hero/panel.h"
#include "shell/briefing.h"
#include "shell/screens.h"
#include "shell/tutorial.h"
#include "ui/sdl/form_renderer.h"
#include "ui/sdl/screenshot.h"
#include "ui/sdl/tests/offscreen.h"

namespace kr::sdl {
namespace {

using testing::HeadlessGame;
using testing::SourceAssets;

// The side of a check box's square, in 1x pixels, as the player sees it drawn.
constexpr int kSquare = 13;

// Where captions are drawn, found in the pixels of whole frames at one scale: a caption's ink is what changes
// when the caption is taken away.
class InkRuler {
public:
    explicit InkRuler(double scale) : view_(Viewport::AtScale(scale)), camera_(SourceAssets(), view_) {}

    // Every caption among `controls` (all in sight when empty) whose ink leaves the room its control gives it,
    // each with where its ink lies. While the menu layer is up, only what lies on it is in sight.
    std::vector<std::string> Misfits(const ui::Form& form, const ui::Control& menuLayer,
                                     const std::vector<ui::Control*>& controls = {})
    {
        const std::vector<Uint32> frame = Frame(form);
        std::vector<std::string> found;
        for (ui::Control* control : controls.empty() ? InSight(form, menuLayer) : controls) {
            const PixelRect rect = ToPixels(form.Bounds(*control));
            const PixelRect ink = Ink(form, *control, frame);
            if (!testing::Within(ink, Room(*control, rect)))
                found.push_back(control->name + " \"" + control->caption + "\": ink at " + Describe(ink) + ", room " +
                                Describe(Room(*control, rect)) + " at " + std::to_string(view_.Scale()) + "x");
        }
        return found;
    }

    // The device pixels the control's caption paints on the frame as drawn now.
    PixelRect Ink(const ui::Form& form, ui::Control& control)
    {
        const std::vector<Uint32> frame = Frame(form);
        return Ink(form, control, frame);
    }

    const Viewport& View() const { return view_; }

private:
    static std::vector<ui::Control*> InSight(const ui::Form& form, const ui::Control& menuLayer)
    {
        std::vector<ui::Control*> shown;
        for (const auto& owned : form.All()) {
            ui::Control& control = *owned;
            if (control.caption.empty() || !form.Shown(control)) continue;
            if (menuLayer.visible && !Inside(control, menuLayer)) continue;
            if (control.kind == ui::ControlKind::Label || control.kind == ui::ControlKind::Button ||
                control.kind == ui::ControlKind::CheckBox)
                shown.push_back(&control);
        }
        return shown;
    }

    static bool Inside(const ui::Control& control, const ui::Control& panel)
    {
        for (const ui::Control* c = &control; c; c = c->parent)
            if (c == &panel) return true;
        return false;
    }

    // In device pixels: a button's caption stays inside its outline, a check box's right of its square, and
    // a bordered label's inside its border; other labels keep to their bounds.
    PixelRect Room(const ui::Control& control, PixelRect rect) const
    {
        int left = 0, others = 0;
        if (control.kind == ui::ControlKind::Button) left = others = 1;
        if (control.kind == ui::ControlKind::CheckBox) left = kSquare + 1;
        if (control.kind == ui::ControlKind::Label && control.bordered) left = others = 1;
        const SDL_Rect room = view_.ToDevice({rect.x + left, rect.y + others, rect.w - left - others, rect.h - 2 * others});
        return {room.x, room.y, room.w, room.h};
    }

    static std::string Describe(PixelRect r)
    {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
    }

    std::vector<Uint32> Frame(const ui::Form& form) { return testing::Pixels(camera_.Capture(form)); }

    PixelRect Ink(const ui::Form& form, ui::Control& control, const std::vector<Uint32>& with)
    {
        const std::string caption = std::exchange(control.caption, "");
        const std::vector<Uint32> without = Frame(form);
        control.caption = caption;
        const int width = view_.WindowWidth();
        PixelRect ink;
        for (size_t i = 0; i < with.size(); ++i)
            if (with[i] != without[i]) ink = Union(ink, {static_cast<int>(i) % width, static_cast<int>(i) / width, 1, 1});
        return ink;
    }

    Viewport view_;
    ScreenshotCamera camera_;
};

class CaptionFit : public ::testing::TestWithParam<double> {
protected:
    HeadlessGame session;
    Game& game = *session.game;
    InkRuler ruler{GetParam()};

    void ExpectAllFit(const std::string& screen, const std::vector<ui::Control*>& controls = {})
    {
        for (const std::string& misfit : ruler.Misfits(game.form, *game.screen.MenuLayer, controls))
            ADD_FAILURE() << screen << ": " << misfit;
    }

    void ExpectAllFit(const std::string& screen, ui::Control& label, const std::vector<std::string>& captions)
    {
        for (const std::string& caption : captions) {
            label.caption = caption;
            ExpectAllFit(screen + " showing \"" + caption + "\"", {&label});
        }
    }

    // The ink of the label's caption lies between the two columns of 1x pixels, `right` excluded.
    void ExpectInkBetween(ui::Control& label, int left, int right, const std::string& what)
    {
        const Viewport& view = ruler.View();
        const PixelRect ink = ruler.Ink(game.form, label);
        ASSERT_FALSE(ink.Empty()) << what << " draws nothing";
        EXPECT_GE(ink.x, view.X(left)) << what << " crosses the left edge";
        EXPECT_LE(ink.x + ink.w, view.X(right)) << what << " crosses the right edge";
    }
};

TEST_P(CaptionFit, MenuScreens)
{
    ExpectAllFit("main menu");
    game.UnlockedMissions = 10;
    session.Click("Gra");
    ExpectAllFit("mission list");
    for (int16_t mission = 0; mission < 10; ++mission) {
        MissionChosen(game, mission);
        game.timers.Advance(60'000);
        ASSERT_TRUE(game.BriefingText.empty()) << "the briefing is typed out";
        ExpectAllFit("briefing of mission " + std::to_string(mission + 1), {game.screen.BriefingLabel});
        BriefingBackClicked(game);
    }
    MissionMenuBackClicked(game);

    game.Strength = game.Dexterity = game.Accuracy = game.Endurance = game.Intelligence = 2;
    session.Click("Opcje");
    ExpectAllFit("options");
    session.Click("Powrót");

    game.UnlockedMissions = 1;
    game.Strength = game.Dexterity = game.Accuracy = game.Endurance = game.Intelligence = 0;
    game.screen.MainMenuScreen->visible = false;
    ShowMissionComplete(game, 0);
    ExpectAllFit("mission complete");
    session.Click("Wymiatam!");
    ASSERT_TRUE(game.screen.LevelUpScreen->visible);
    ExpectAllFit("level-up");
    ExpectAllFit("level-up", *game.screen.AttributeDescription,
                 {kAttributeDescriptions.begin(), kAttributeDescriptions.end()});
    PlusClicked(game, 0);
    ExpectAllFit("level-up after a choice");
}

TEST_P(CaptionFit, GameScreen)
{
    game.TutorialOn = 1;
    game.UnlockedMissions = 11;  // every skill slot in sight, the last one with its "5x" labels
    session.Click("Gra");
    session.Click("Misja 1");
    session.Click("Rozpocznij misję ->");
    game.timers.Advance(3000);
    ASSERT_FALSE(game.screen.MenuLayer->visible);
    ASSERT_TRUE(game.screen.SkillFrames[6]->visible);
    ExpectAllFit("game screen");
    for (int16_t page = 1; page <= 14; ++page) {
        ShowHint(game, page);
        ExpectAllFit("tutorial page " + std::to_string(page), {game.screen.HintLabel, game.screen.PageLabel});
    }
    game.screen.DamageLabel->visible = true;
    ExpectAllFit("hero panel", *game.screen.DamageLabel, {"18", "99"});

    // The notices lie over the board and must keep a pixel off its border ring, not just inside their labels.
    const PixelRect first = ToPixels(game.form.Bounds(*game.screen.Cells[11]));
    const PixelRect last = ToPixels(game.form.Bounds(*game.screen.Cells[18]));
    for (ui::Control* notice :
         {game.screen.StageDoneLabel, game.screen.NoMovesLabel, game.screen.MissionFailedLabel, game.screen.ReturnPrompt}) {
        notice->visible = true;
        ExpectAllFit("notice " + notice->name, {notice});
        ExpectInkBetween(*notice, first.x + 1, last.x + last.w - 1, notice->caption);
        notice->visible = false;
    }

    // The widest figures the health bar shows, a full bar late in the campaign and a death below zero, stay
    // inside the bar's outline.
    const PixelRect bar = ToPixels(game.form.Bounds(*game.screen.HealthFrame));
    for (const int16_t health : {int16_t{180}, int16_t{-11}, int16_t{-59}}) {
        game.MaxHealth = 180;
        game.Health = health;
        RefreshHeroPanel(game);
        ExpectAllFit("health " + std::to_string(health), {game.screen.HealthLabel});
        ExpectInkBetween(*game.screen.HealthLabel, bar.x + 1, bar.x + bar.w - 1, std::to_string(health));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, CaptionFit, ::testing::Values(1.0, 1.5, 2.0, 2.4),
                         [](const ::testing::TestParamInfo<double>& scale) {
                             const long tenths = std::lround(scale.param * 10);
                             const std::string fraction = tenths % 10 ? "_" + std::to_string(tenths % 10) : "";
                             return std::to_string(tenths / 10) + fraction + "x";
                         });

}  // namespace
}  // namespace kr::sdl
