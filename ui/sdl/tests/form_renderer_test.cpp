/*
 * Checks how a ui::Form is drawn, by capturing it through a ScreenshotCamera and reading single
 * pixels or counting pixels that pass a colour test, and how the Damage tracker reports what
 * changed between two looks at the same form. Damage::Collect keeps what it saw on the previous
 * call: its first call reports the whole window, and each later call reports only what has changed
 * since. DamagedWindow redraws just those rectangles onto a surface that keeps its pixels, so it
 * can be compared with a full capture. AddRect merges damage rectangles up to a given count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/game.h"
#include "ui/sdl/damage.h"
#include "ui/sdl/screenshot.h"
#include "ui/sdl/tests/offscreen.h"

namespace kr::sdl {
namespace {

using testing::CountPixels;
using testing::HeadlessGame;
using testing::PixelAt;
using testing::Pixels;
using testing::Rgb;
using testing::SourceAssets;
using testing::Within;

// Exact colours, compared with ==, so they are only sampled where no antialiased text or edge can
// reach.
constexpr Rgb kWindowGrey{128, 128, 128};
constexpr Rgb kMenuGrey{64, 64, 64};
constexpr Rgb kButtonGrey{192, 192, 192};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// Loose tests for CountPixels, so antialiased text counts; Ink checks only red, so black and blue
// text both pass, while Greyed is exactly the disabled-caption grey.
bool Dark(Rgb p) { return p.r < 64 && p.g < 64 && p.b < 64; }
bool Yellow(Rgb p) { return p.r > 200 && p.g > 200 && p.b < 100; }
bool Ink(Rgb p) { return p.r < 100; }
bool Greyed(Rgb p) { return p == Rgb{128, 128, 128}; }

// Main menu as the player first sees it, at both scales: the same layout, the 2x one pixel-doubled.
TEST(FormRenderer, MainMenuAtBothScales)
{
    HeadlessGame session;
    for (int scale : {1, 2}) {
        ScreenshotCamera camera(SourceAssets(), Viewport::AtScale(scale));
        const SDL_Surface& shot = camera.Capture(session.game->form);
        ASSERT_EQ(shot.w, 576 * scale);
        // Takes 1x coordinates and scales them, so one set of checks serves both scales; at 2x it
        // reads the top-left pixel of each doubled pixel.
        const auto at = [&](int x, int y) { return PixelAt(shot, x * scale, y * scale); };
        EXPECT_EQ(at(5, 5), kMenuGrey);
        EXPECT_EQ(at(157, 69), kWindowGrey) << "the main menu panel";
        const SDL_Point play = session.Centre("Gra");
        EXPECT_EQ(at(play.x - 100, play.y - 20), kButtonGrey);
        // The area grows with the square of the scale, so the threshold does too: 40 dark pixels
        // at 1x, 160 at 2x.
        EXPECT_GT(CountPixels(shot, {(play.x - 30) * scale, (play.y - 15) * scale, 60 * scale, 30 * scale}, Dark),
                  40 * scale * scale)
            << "the caption of Gra";
        const SDL_Point version = session.Centre("Kruszarka v.1.0.");
        EXPECT_GT(CountPixels(shot, {(version.x - 45) * scale, (version.y - 8) * scale, 90 * scale, 16 * scale},
                              Yellow),
                  30 * scale * scale);
    }
}

// An unchanged screen damages nothing and rasterises nothing again; what is hidden does not count; a changed
// control damages where it was and where it is, and nothing far from it.
TEST(FormRenderer, DamagesAndRasterisesOnlyWhatChanged)
{
    HeadlessGame session;
    Game& game = *session.game;
    ScreenshotCamera camera(SourceAssets());
    camera.Capture(game.form);
    // Rasterised counts lines of text set so far; a second capture of an unchanged form must leave
    // it as it is.
    const uint64_t rasterised = camera.Renderer().Rasterised();
    ASSERT_GT(rasterised, 0u);
    camera.Capture(game.form);
    EXPECT_EQ(camera.Renderer().Rasterised(), rasterised);

    Damage damage;
    const auto collect = [&] { return damage.Collect(game.form, camera.Renderer()); };
    // Collect has no earlier frame here, so this one rectangle must cover the whole window.
    const std::vector<PixelRect> first = collect();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(Within(kWindowPixels, first[0])) << "the first frame is all new";
    EXPECT_TRUE(collect().empty());
    // The label is hidden on the main menu, so neither its caption nor a 15-twip (one pixel) move
    // may damage anything.
    game.screen.StageDoneLabel->caption = "ukryty";
    game.screen.StageDoneLabel->top += 15;
    EXPECT_TRUE(collect().empty()) << "a hidden label changed";

    // The label sits over the board, under the menu layer: shown, then swapped for another notice.
    game.screen.StageDoneLabel->visible = true;
    const std::vector<PixelRect> shown = collect();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(Within(shown[0], ToPixels(game.form.Bounds(*game.screen.StageDoneLabel)))) << "only its own text";
    game.screen.StageDoneLabel->visible = false;
    game.screen.ReturnPrompt->visible = true;
    const std::vector<PixelRect> swapped = collect();
    // Starts empty and grows to cover every rectangle the swap reported, however they were split.
    PixelRect both;
    for (const PixelRect& r : swapped) both = Union(both, r);
    EXPECT_TRUE(Within(shown[0], both)) << "the hidden label's pixels are drawn over";
    game.screen.ReturnPrompt->visible = false;
    // Settles the frame, so the checks below see only their own change.
    collect();

    // A pointer is no part of the frame.
    game.form.pointer = ui::CursorPicture(ui::EnemyTurnCursor);
    EXPECT_TRUE(collect().empty());

    // Moving the menu layer's panel one pixel damages its old and new place, nothing else.
    const PixelRect before = ToPixels(game.form.Bounds(*game.screen.MainMenuScreen));
    // 15 twips is one pixel at 1x, so the old and new places overlap and merge into one rectangle
    // one pixel wider, starting at the old x.
    game.screen.MainMenuScreen->left += 15;
    const std::vector<PixelRect> moved = collect();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].x, before.x);
    EXPECT_EQ(moved[0].w, before.w + 1);
    EXPECT_EQ(moved[0].h, before.h);

    // Measuring a new caption for its damage rasterises it once, for the drawing as well.
    camera.Capture(game.form);
    const uint64_t beforeHealth = camera.Renderer().Rasterised();
    game.screen.HealthLabel->caption = "123";
    collect();
    camera.Capture(game.form);
    // If measuring the damage and drawing each set the text, the count would rise by 2.
    EXPECT_EQ(camera.Renderer().Rasterised(), beforeHealth + 1) << "one new line of text, nothing else";
}

// A window drawn only where the damage says, keeping its pixels from frame to frame as the real one does.
class DamagedWindow {
public:
    // surface_ is declared before renderer_ because the renderer is built on surface_.get() and
    // members are set up in declaration order; in reverse order of destruction the renderer also
    // goes before its surface.
    explicit DamagedWindow(const Viewport& viewport)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, viewport.WindowWidth(), viewport.WindowHeight(), 32,
                                                  SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()))
    {
        form_ = std::make_unique<FormRenderer>(renderer_.get(), SourceAssets(), viewport);
    }

    const SDL_Surface& Frame(const ui::Form& form)
    {
        // Only the damaged areas are drawn; everything else keeps the previous frame's pixels, as
        // a real window does.
        const std::vector<PixelRect> areas = damage_.Collect(form, *form_);
        damage_.Draw(*form_, areas);
        // Presenting flushes the software renderer's drawing into surface_.
        SDL_RenderPresent(renderer_.get());
        return *surface_;
    }

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<FormRenderer> form_;
    Damage damage_;
};

// Each property a control is drawn with, changed on its own, shows on the screen, and the window drawn only
// where the damage says then matches a full draw.
TEST(FormRenderer, DamageFollowsEveryPropertyAControlIsDrawnWith)
{
    // 1.5 tests a scale where twips land between device pixels, so damage rectangles must be
    // rounded outwards enough to cover every changed pixel.
    for (double scale : {1.0, 2.0, 1.5}) {
        ui::Form form;
        ui::Control& panel = form.Add(nullptr, "Panel", ui::ControlKind::Panel);
        // At 1x a pixel is 15 twips, so 4500 x 3000 twips is 300 x 200 pixels.
        panel.left = 150, panel.top = 150, panel.width = 4500, panel.height = 3000;  // 10,10 300x200 px
        panel.back = {255, 255, 255};
        ui::Control& label = form.Add(&panel, "Label", ui::ControlKind::Label);
        label.left = 150, label.top = 150, label.width = 1500, label.height = 495;
        label.caption = "Zadanie";
        label.back = {224, 224, 224};
        ui::Control& button = form.Add(&panel, "Button", ui::ControlKind::Button);
        button.left = 150, button.top = 900, button.width = 1500, button.height = 450;
        button.caption = "Powrót";
        button.back = {192, 192, 192};
        ui::Control& box = form.Add(&panel, "Box", ui::ControlKind::CheckBox);
        box.left = 150, box.top = 1500, box.width = 1800, box.height = 300;
        box.caption = "Dźwięki";
        ui::Control& picture = form.Add(&panel, "Picture", ui::ControlKind::Picture);
        picture.left = 2400, picture.top = 150, picture.width = 480, picture.height = 480;
        picture.picture = ui::Palette(3);
        ui::Control& shape = form.Add(&panel, "Shape", ui::ControlKind::Shape);
        shape.left = 2400, shape.top = 900, shape.width = 600, shape.height = 600;

        // Applied in order and cumulatively, each starting from the state the previous ones left:
        // wrapping off needs the long caption before it, the button shown needs it hidden first,
        // and the widened label turns its background back on so the extra width shows.
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"the panel's colour", [&] { panel.back = {200, 230, 255}; }},
            {"a caption", [&] { label.caption = "Brak ruchów"; }},
            {"the text colour", [&] { label.fore = {200, 0, 0}; }},
            {"a label's background", [&] { label.back = {160, 255, 160}; }},
            {"the background dropped", [&] { label.transparent = true; }},
            {"a border", [&] { label.bordered = true; }},
            {"the face", [&] { label.font.face = ui::Face::Mono; }},
            {"bold", [&] { label.font.bold = true; }},
            {"the size", [&] { label.font.points = 9.75f; }},
            {"the alignment", [&] { label.align = ui::Align::Right; }},
            {"a caption that wraps", [&] { label.caption = "Zadanie wykonane na czas"; }},
            {"wrapping off", [&] { label.wordWrap = false; }},
            {"a label disabled", [&] { label.enabled = false; }},
            {"a button disabled", [&] { button.enabled = false; }},
            {"a tick", [&] { box.value = 1; }},
            {"a picture", [&] { picture.picture = ui::Palette(5); }},
            {"a circle", [&] { shape.shape = ui::ShapeKind::Circle; }},
            {"an outline's colour", [&] { shape.border = {0, 0, 255}; }},
            {"an outline's width", [&] { shape.borderWidth = 3; }},
            {"a fill", [&] { shape.filled = true; }},
            {"the fill's colour", [&] { shape.fill = {0, 200, 0}; }},
            {"no outline", [&] { shape.outlined = false; }},
            {"a label moved right", [&] { label.left += 150; }},
            {"a label moved down", [&] { label.top += 150; }},
            {"a label widened", [&] { label.transparent = false, label.width += 600; }},
            {"a label made taller", [&] { label.height += 300; }},
            {"a button hidden", [&] { button.visible = false; }},
            {"a button shown", [&] { button.visible = true; }},
            {"the panel moved with what it holds", [&] { panel.left += 300; }},
        };
        const Viewport view = Viewport::AtScale(scale);
        ScreenshotCamera camera(SourceAssets(), view);
        DamagedWindow window(view);
        // The first frame draws everything, so the window starts equal to a full capture.
        window.Frame(form);
        std::vector<Uint32> before = Pixels(camera.Capture(form));
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(std::string(what) + " at " + std::to_string(scale) + "x");
            change();
            std::vector<Uint32> full = Pixels(camera.Capture(form));
            EXPECT_NE(full, before) << "the change shows";
            // Every change must leave the damage-only window pixel for pixel equal to a full draw;
            // a too-small rectangle leaves stale pixels.
            EXPECT_TRUE(Pixels(window.Frame(form)) == full) << "drawn where damaged, it matches a full draw";
            before = std::move(full);
        }
    }
}

// Touching rectangles merge; separate ones stay apart until there are too many.
TEST(FormRenderer, DamageRectanglesMerge)
{
    std::vector<PixelRect> rects;
    // The third argument is the most rectangles kept apart.
    AddRect(rects, {0, 0, 10, 10}, 3);
    AddRect(rects, {20, 0, 10, 10}, 3);
    // An empty rectangle adds nothing, so two remain.
    AddRect(rects, {}, 3);
    EXPECT_EQ(rects.size(), 2u);
    // Spanning x 10 to 20, it touches the first's right edge and the second's left edge, so all
    // three become one box from 0 to 30.
    AddRect(rects, {10, 5, 10, 2}, 3);
    ASSERT_EQ(rects.size(), 1u) << "a bridge joins both";
    EXPECT_EQ(rects[0].x, 0);
    EXPECT_EQ(rects[0].w, 30);
    // A fourth separate rectangle would pass the limit of 3, so everything folds into one bounding
    // box: 0,0 to 301,101.
    AddRect(rects, {100, 100, 1, 1}, 3);
    AddRect(rects, {200, 100, 1, 1}, 3);
    AddRect(rects, {300, 100, 1, 1}, 3);
    ASSERT_EQ(rects.size(), 1u) << "past three, one box holds all";
    EXPECT_EQ(rects[0].w, 301);
    EXPECT_EQ(rects[0].h, 101);
}

// Hand-made controls with known pixels: outlines lie inside their bounds, circles fill theirs, a long line of
// text runs past its label but not past the panel holding it, and a disabled caption is greyed.
TEST(FormRenderer, ShapesTextAndClipping)
{
    ui::Form form;
    ui::Control& panel = form.Add(nullptr, "Panel", ui::ControlKind::Panel);
    // 15 twips per pixel throughout this test.
    panel.left = 150, panel.top = 150, panel.width = 1500, panel.height = 750;  // 10,10 100x50 px
    panel.back = {255, 255, 255};

    ui::Control& box = form.Add(&panel, "Box", ui::ControlKind::Shape);
    box.left = 150, box.top = 150, box.width = 150, box.height = 150;  // 20,20 10x10 px
    box.border = {255, 0, 0};
    box.borderWidth = 2;

    ui::Control& dot = form.Add(&panel, "Dot", ui::ControlKind::Shape);
    dot.left = 600, dot.top = 150, dot.width = 150, dot.height = 150;  // 50,20 10x10 px
    dot.shape = ui::ShapeKind::Circle;
    dot.outlined = false;
    dot.filled = true;
    dot.fill = {0, 0, 255};

    ui::Control& label = form.Add(&panel, "Long", ui::ControlKind::Label);
    label.left = 1200, label.top = 450, label.width = 150, label.height = 255;  // 90,40 10x17 px
    label.caption = "WWWWWWWW";
    label.transparent = true;
    label.wordWrap = false;

    ui::Control& right = form.Add(&panel, "Right", ui::ControlKind::Label);
    right.left = 150, right.top = 450, right.width = 600, right.height = 255;  // 20,40 40x17 px
    right.caption = "5x";
    right.align = ui::Align::Right;
    right.transparent = true;

    ui::Control& button = form.Add(nullptr, "Button", ui::ControlKind::Button);
    button.left = 150, button.top = 1200, button.width = 1500, button.height = 450;  // 10,80 100x30 px
    button.back = {192, 192, 192};
    button.caption = "Powrót";
    button.font = {ui::Face::Mono, true, 11.25f};

    ScreenshotCamera camera(SourceAssets());
    const SDL_Surface& shot = camera.Capture(form);
    // A 2-pixel outline inside 20..29: 20 and 21 are border, 22 is inside, 29 is the last border
    // pixel, 30 and 19 lie outside.
    EXPECT_EQ(PixelAt(shot, 20, 20), kRed);
    EXPECT_EQ(PixelAt(shot, 21, 21), kRed);
    EXPECT_EQ(PixelAt(shot, 22, 22), kWhite);
    EXPECT_EQ(PixelAt(shot, 29, 29), kRed);
    EXPECT_EQ(PixelAt(shot, 30, 30), kWhite);
    EXPECT_EQ(PixelAt(shot, 19, 19), kWhite);

    // The centre of the 50..59 square is filled; its corners fall outside the inscribed circle.
    EXPECT_EQ(PixelAt(shot, 55, 25), kBlue);
    EXPECT_EQ(PixelAt(shot, 50, 20), kWhite);
    EXPECT_EQ(PixelAt(shot, 59, 29), kWhite);

    // The label ends at x 100 and the panel at 110, so eight W's overflow the label but are
    // clipped at the panel.
    EXPECT_GT(CountPixels(shot, {100, 40, 10, 14}, Ink), 10) << "text past the label's own edge";
    EXPECT_EQ(CountPixels(shot, {110, 40, 20, 14}, Ink), 0) << "no text past the panel";
    // The right label spans 20..60, so right-aligned "5x" leaves ink only near 60 and none from 20
    // to 45.
    EXPECT_GT(CountPixels(shot, {50, 40, 10, 14}, Ink), 5) << "right-aligned text ends at the right edge";
    EXPECT_EQ(CountPixels(shot, {20, 40, 25, 14}, Ink), 0);

    // Within the button at 10,80 100x30, around its centred caption.
    const SDL_Rect caption{30, 84, 60, 22};
    EXPECT_GT(CountPixels(shot, caption, Dark), 20);
    // Disabled, the caption turns to exact grey: no dark pixels remain and grey ones appear.
    button.enabled = false;
    const SDL_Surface& greyed = camera.Capture(form);
    EXPECT_EQ(CountPixels(greyed, caption, Dark), 0);
    EXPECT_GT(CountPixels(greyed, caption, Greyed), 10);
}

// Between whole scales a caption is set in a font of the size it is shown at, not drawn at 1x and stretched:
// its pixels are exactly those of the line rendered at that size, laid where the label lies.
TEST(FormRenderer, TextIsSetAtTheRealSize)
{
    ui::Form form;
    ui::Control& panel = form.Add(nullptr, "Panel", ui::ControlKind::Panel);
    // A white panel over the whole form, matching the white surface the expected line is blended
    // onto.
    panel.width = ui::Form::kWidth, panel.height = ui::Form::kHeight;
    panel.back = {255, 255, 255};
    ui::Control& label = form.Add(&panel, "Caption", ui::ControlKind::Label);
    label.left = 1500, label.top = 1515, label.width = 3000, label.height = 450;  // 100,101 200x30 px
    label.caption = "Wyjście";
    label.transparent = true;
    label.font = {ui::Face::Mono, true, 11.25f};
    const Viewport view = Viewport::AtScale(1.5);
    ScreenshotCamera camera(SourceAssets(), view);
    const SDL_Surface& shot = camera.Capture(form);

    // 11.25 pt is 15 px at 1x: 22 px at 1.5x, rounded down so it fits where 15 px does.
    const TtfLibrary ttf;
    // Opens the font file directly, so the test needs this system path; 22 pixels is 15 times 1.5
    // rounded down.
    const FontPtr font{TTF_OpenFont("/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf", 22)};
    ASSERT_TRUE(font);
    // Blended onto white below, as the renderer blends the caption onto the white panel.
    const SurfacePtr line{TTF_RenderUTF8_Blended(font.get(), label.caption.c_str(), {0, 0, 0, 255})};
    ASSERT_TRUE(line);
    const SurfacePtr expected{SDL_CreateRGBSurfaceWithFormat(0, line->w, line->h, 32, SDL_PIXELFORMAT_RGB888)};
    SDL_FillRect(expected.get(), nullptr, SDL_MapRGB(expected->format, 255, 255, 255));
    SDL_BlitSurface(line.get(), nullptr, expected.get(), nullptr);
    // X(100) is exactly 150; Y(101) is 151.5, rounded to 152.
    const int left = view.X(100), top = view.Y(101);
    ASSERT_EQ(left, 150);
    ASSERT_EQ(top, 152) << "101.5 rounds up";
    int differing = 0;
    for (int y = 0; y < line->h; ++y)
        for (int x = 0; x < line->w; ++x)
            if (!(PixelAt(shot, left + x, top + y) == PixelAt(*expected, x, y))) ++differing;
    EXPECT_EQ(differing, 0);
    // Guards against a vacuous match in which both images are blank.
    EXPECT_GT(CountPixels(shot, {left, top, line->w, line->h}, Dark), 100) << "the caption is there to compare";
}

}  // namespace
}  // namespace kr::sdl
