#include <gtest/gtest.h>

#include "combat/stage.h"
#include "game/game.h"
#include "ui/sdl/damage.h"
#include "ui/sdl/form_renderer.h"
#include "ui/sdl/screenshot.h"
#include "ui/sdl/tests/offscreen.h"

namespace kr::sdl {
namespace {

using testing::CountPixels;
using testing::HeadlessGame;
using testing::PixelAt;
using testing::Rgb;
using testing::SourceAssets;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kButtonGrey{192, 192, 192};

// The ring's width at 1x.
constexpr int kRing = 2;

bool Black(Rgb p) { return p == kBlack; }

// The band `inset` pixels inside a control's top edge, `rows` pixels high and as wide as the ring there, in
// device pixels.
SDL_Rect TopBand(PixelRect control, int inset, int rows, int scale)
{
    return {(control.x + inset) * scale, (control.y + inset) * scale, (control.w - 2 * inset) * scale, rows * scale};
}

// The ring lies two pixels inside the focused button, a solid line two pixels wide at 1x and scaled with the
// window; it moves with the focus, and a move alone is worth a new frame.
TEST(FocusRing, SolidTwoPixelsWideInsideTheFocusedButtonAtBothScales)
{
    HeadlessGame session;
    ui::Form& form = session.game->form;
    const PixelRect play = ToPixels(form.Bounds(*session.game->screen.PlayButton));
    const PixelRect options = ToPixels(form.Bounds(*session.game->screen.OptionsButton));
    for (int scale : {1, 2}) {
        ScreenshotCamera camera(SourceAssets(), Viewport::AtScale(scale));
        const int ring = (play.w - 4) * kRing * scale * scale;
        const SDL_Surface& before = camera.Capture(form);
        EXPECT_EQ(CountPixels(before, TopBand(play, 2, kRing, scale), Black), 0)
            << "no ring before a key asks for the focus";

        Damage damage;
        damage.Collect(form, camera.Renderer());
        form.KeyDown(ui::Form::kTabKey);
        ASSERT_EQ(form.Focused(), session.game->screen.PlayButton);
        const std::vector<PixelRect> damaged = damage.Collect(form, camera.Renderer());
        ASSERT_EQ(damaged.size(), 1u) << "the ring alone is worth a new frame";
        EXPECT_EQ(Intersect(damaged[0], play).w, play.w);
        const SDL_Surface& shot = camera.Capture(form);
        EXPECT_EQ(CountPixels(shot, TopBand(play, 2, kRing, scale), Black), ring) << scale << "x";
        EXPECT_EQ(PixelAt(shot, (play.x + 1) * scale, (play.y + 1) * scale), kButtonGrey) << "clear of the edge";
        EXPECT_EQ(PixelAt(shot, (play.x + 4) * scale, (play.y + 4) * scale), kButtonGrey) << "inside the ring";
        const int left = (play.x + 2) * scale, bottom = (play.y + play.h - 3) * scale + scale - 1;
        EXPECT_EQ(PixelAt(shot, left, bottom), kBlack) << "the ring's lower left corner";
        EXPECT_EQ(CountPixels(shot, TopBand(options, 2, kRing, scale), Black), 0);

        form.KeyDown(ui::Form::kTabKey);
        const SDL_Surface& moved = camera.Capture(form);
        EXPECT_EQ(CountPixels(moved, TopBand(play, 2, kRing, scale), Black), 0);
        EXPECT_EQ(CountPixels(moved, TopBand(options, 2, kRing, scale), Black), ring);
        form.MouseDown(0, 0);
        form.MouseUp(0, 0);
        ASSERT_EQ(form.Focused(), nullptr);
    }
}

// A "+" of the level-up screen takes the focus as a button does; being small, it has its ring just inside its
// own border, which leaves its caption room.
TEST(FocusRing, APlusLabelHasItsRingJustInsideItsBorder)
{
    HeadlessGame session;
    Game& g = *session.game;
    ShowMissionComplete(g, 0);
    session.Click("Wymiatam!");
    g.form.KeyDown(ui::Form::kTabKey);
    ASSERT_EQ(g.form.Focused(), g.screen.PlusLabels[0]);
    const PixelRect plus = ToPixels(g.form.Bounds(*g.screen.PlusLabels[0]));
    ScreenshotCamera camera(SourceAssets(), Viewport::AtScale(2));
    const SDL_Surface& shot = camera.Capture(g.form);
    EXPECT_EQ(CountPixels(shot, TopBand(plus, 1, kRing, 2), Black), (plus.w - 2) * kRing * 4);
    EXPECT_EQ(PixelAt(shot, (plus.x + 3) * 2, (plus.y + 3) * 2), (Rgb{255, 255, 192})) << "room inside the ring";
}

}  // namespace
}  // namespace kr::sdl
