/*
 * Builds every control of the game window and keeps pointers to them in Screen. BuildScreen runs
 * the section builders in a fixed order: hidden picture stores, hero panel, skills, board, goal
 * panels, tutorial area and overlay messages. It then builds MenuLayer and the screens parented to
 * it, which need MenuLayer to exist first. Builder adds one control per call through the form,
 * sets the properties of that kind and returns a reference for callers to adjust or store.
 * NameRoles runs last, when every Screen member should be set, and aliases each one by its member
 * name.
 */
#include <stdexcept>
#include <string>

#include "game/screen.h"
#include "game/texts.h"

namespace kr {
namespace {

using ui::Align;
using ui::Colour;
using ui::Control;
using ui::ControlKind;
using ui::Face;
using ui::Font;

// These are the named colours; other colours appear inline as literal Colour values.
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kDarkGrey{64, 64, 64};
constexpr Colour kButtonGrey{192, 192, 192};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kGoalYellow{241, 233, 71};
constexpr Colour kWorkOrange{241, 204, 56};
constexpr Colour kBarRed{244, 71, 62};
constexpr Colour kHintGrey{224, 224, 224};

// Mono needs a size; Sans defaults to regular 8.25 points.
constexpr Font Mono(float points, bool bold = false) { return Font{Face::Mono, bold, points}; }
constexpr Font Sans(float points = 8.25f, bool bold = false) { return Font{Face::Sans, bold, points}; }

// Indexed("Image6", 3) gives "Image6(3)"; NameRoles builds array roles the same way, such as
// ResourceIcons(3).
std::string Indexed(const char* name, int index) { return std::string(name) + "(" + std::to_string(index) + ")"; }

// Builder holds only the form. Screen stores the addresses its methods return, so the form must
// keep each control at one address for as long as Screen is used.
class Builder {
public:
    explicit Builder(ui::Form& form) : form_(form) {}

    // Place sets position and size only; each helper below calls it and then sets the fields of
    // its own kind.
    Control& Place(Control* parent, std::string name, ControlKind kind, float left, float top, float width,
                   float height)
    {
        Control& c = form_.Add(parent, std::move(name), kind);
        c.left = left;
        c.top = top;
        c.width = width;
        c.height = height;
        return c;
    }

    // Panels default to kGrey; the briefing, level-up and mission-complete screens pass their own
    // colour.
    Control& Panel(Control* parent, std::string name, float l, float t, float w, float h, Colour back = kGrey)
    {
        Control& c = Place(parent, std::move(name), ControlKind::Panel, l, t, w, h);
        c.back = back;
        return c;
    }

    Control& Picture(Control* parent, std::string name, float l, float t, float w, float h,
                     ui::PictureRef picture = {})
    {
        Control& c = Place(parent, std::move(name), ControlKind::Picture, l, t, w, h);
        c.picture = picture;
        return c;
    }

    // Labels start transparent; the tutorial hints and the level-up plus signs set transparent
    // back to false so a background shows.
    Control& Label(Control* parent, std::string name, float l, float t, float w, float h, std::string caption,
                   Colour fore, Font font, Align align = Align::Left)
    {
        Control& c = Place(parent, std::move(name), ControlKind::Label, l, t, w, h);
        c.caption = std::move(caption);
        c.fore = fore;
        c.font = font;
        c.align = align;
        c.transparent = true;
        return c;
    }

    // A message over the board: big centred text on no background, hidden until needed.
    Control& Message(std::string name, float l, float t, float w, float h, std::string caption, Colour fore,
                     float points)
    {
        Control& c = Label(nullptr, std::move(name), l, t, w, h, std::move(caption), fore, Mono(points, true),
                           Align::Centre);
        c.visible = false;
        c.mouseThrough = true;
        return c;
    }

    Control& Button(Control* parent, std::string name, float l, float t, float w, float h, std::string caption,
                    Colour back, Font font)
    {
        Control& c = Place(parent, std::move(name), ControlKind::Button, l, t, w, h);
        c.caption = std::move(caption);
        c.back = back;
        c.font = font;
        c.align = Align::Centre;
        return c;
    }

    Control& CheckBox(Control* parent, std::string name, float l, float t, float w, float h, std::string caption)
    {
        Control& c = Place(parent, std::move(name), ControlKind::CheckBox, l, t, w, h);
        c.caption = std::move(caption);
        c.back = kGrey;
        c.font = Mono(9.75f, true);
        return c;
    }

    Control& Outline(Control* parent, std::string name, float l, float t, float w, float h, Colour border,
                     int width)
    {
        Control& c = Place(parent, std::move(name), ControlKind::Shape, l, t, w, h);
        c.border = border;
        c.borderWidth = width;
        return c;
    }

    // A filled shape with no outline; the bars, the health fill, the pips and the hit marker are
    // made this way.
    Control& Solid(Control* parent, std::string name, float l, float t, float w, float h, Colour fill)
    {
        Control& c = Place(parent, std::move(name), ControlKind::Shape, l, t, w, h);
        c.outlined = false;
        c.filled = true;
        c.fill = fill;
        return c;
    }

private:
    ui::Form& form_;
};

// The cost pictures of each skill's six slots, by resource row; -1 is an empty slot.
constexpr int kCostSlots[7][6] = {
    {-1, 0, 0, -1, 3, 4},  // "Celny strzał": bullets, crosshair, grenade
    {-1, 3, 2, -1, 1, 1},  // "Teleport"
    {3, 3, 2, 1, 1, 0},    // "Bullet Time"
    {0, 0, 4, 4, 4, 4},    // "Rzut granatem"
    {1, 1, 2, 2, 2, 2},    // "Leczenie"
    {4, 4, 4, 0, 1, 3},    // "Wybuch"
    {3, -1, -1, 0, -1, -1},  // "Śmiercionośne naboje": 5x crosshair, 5x bullet
};

void BuildHeroPanel(Builder& b, Screen& s)
{
    // The health fill and the health frame share one rectangle: the fill is built first and the
    // black outline after it.
    s.HeroPanel = &b.Panel(nullptr, "Frame1", 120, 0, 1695, 2175);
    s.HeroPortrait = &b.Picture(s.HeroPanel, "Image3", 600, 240, 735, 495, {ui::PictureSet::Hero, 0});
    s.HealthFill = &b.Solid(s.HeroPanel, "Shape7(0)", 240, 240, 255, 495, kBarRed);
    s.HealthFrame = &b.Outline(s.HeroPanel, "Shape7(1)", 240, 240, 255, 495, kBlack, 1);
    s.HealthLabel = &b.Label(s.HeroPanel, "Label6", 240, 385, 255, 255, "90", kWhite,
                             Font{Face::Narrow, true, 8.25f}, Align::Centre);
    s.HealthLabel->wordWrap = false;
    // There are thirty icons in five rows of six, and each row shows one resource's picture. For
    // example, i = 13 is row 2, column 1, at left 360 and top 1320.
    for (int i = 0; i < 30; ++i) {
        const int row = i / 6, column = i % 6;
        s.ResourceIcons[static_cast<size_t>(i)] =
            &b.Picture(s.HeroPanel, Indexed("Image6", i), static_cast<float>(120 + 240 * column),
                       static_cast<float>(840 + 240 * row), 240, 240, {ui::PictureSet::Resource, int16_t(row)});
    }
    // This frame has the same rectangle as the portrait; DamageEnemy shows it and DamageRiseTick
    // hides it.
    s.HeroShotFrame = &b.Outline(s.HeroPanel, "Shape8", 600, 240, 735, 495, Colour{128, 255, 128}, 2);
    s.HeroShotFrame->visible = false;
    // The label is hidden at first; DamageEnemy and the enemy's shot move its top to the health
    // label's top before the rise.
    s.DamageLabel = &b.Label(s.HeroPanel, "Label4", 240, 240, 255, 255, "90", kYellow, Mono(8.25f),
                             Align::Centre);
    s.DamageLabel->wordWrap = false;
    s.DamageLabel->visible = false;
}

void BuildSkillPanel(Builder& b, Screen& s)
{
    s.SkillPanel = &b.Panel(nullptr, "Frame2", 120, 2160, 1695, 4455);
    // There are seven frames, 600 apart; only frame 0 shows until SetUpStage shows one frame per
    // unlocked mission.
    for (int k = 0; k < 7; ++k) {
        const size_t sk = static_cast<size_t>(k);
        Control& frame = b.Panel(s.SkillPanel, Indexed("Frame7", k), 120, static_cast<float>(120 + 600 * k), 1455,
                                 615);
        frame.visible = k == 0;
        s.SkillFrames[sk] = &frame;
        const ui::PictureRef icon{ui::PictureSet::Skill, static_cast<int16_t>(k)};
        const float side = static_cast<float>(ui::SizeOf(icon)->width * 15);
        s.SkillIcons[sk] = &b.Picture(&frame, Indexed("Image2", k), 120, 120, side, side, icon);
        for (int j = 0; j < 6; ++j) {
            // Cost icons are numbered 6k + j, three to a row. For example, k = 2, j = 4 is slot
            // 16, at left 840 and top 340, with resource row 1's picture.
            const int slot = 6 * k + j;
            const int row = kCostSlots[k][j];
            const ui::PictureRef picture =
                row < 0 ? ui::PictureRef{} : ui::PictureRef{ui::PictureSet::Resource, static_cast<int16_t>(row)};
            s.CostIcons[static_cast<size_t>(slot)] =
                &b.Picture(&frame, Indexed("Image4", slot), static_cast<float>(600 + 240 * (j % 3)),
                           j < 3 ? 120.0f : 340.0f, 240, 240, picture);
        }
        // Only the last skill gets the two "5x" labels, one beside each of its two rows of cost
        // slots.
        if (k == 6)
            for (int n = 0; n < 2; ++n) {
                Control& label = b.Label(&frame, Indexed("Label13", n), 720, n == 0 ? 120.0f : 360.0f, 375, 255,
                                         "5x", kWhite, Sans(8.25f, true), Align::Right);
                label.wordWrap = false;
                s.FiveTimesLabels[static_cast<size_t>(n)] = &label;
            }
        // The highlight spans the frame's full width and starts hidden.
        s.SkillHighlight[sk] = &b.Outline(&frame, Indexed("Shape2", k), 0, 120, 1455, 495, kGreen, 2);
        s.SkillHighlight[sk]->visible = false;
    }
    // Round a frame's green border with a pixel to spare, in the gaps between the frames.
    s.SkillCursor = &b.Outline(s.SkillPanel, "Shape13", 60, 180, 1575, 615, kWhite, 3);
    s.SkillCursor->visible = false;
}

void BuildBoard(Builder& b, Screen& s)
{
    // Cell i sits at row i / 10 and column i % 10. Cells are 480 apart but 495 wide, so neighbours
    // overlap by 15; for example, cell 37 is at left 5280 and top 1560.
    for (int i = 0; i < 100; ++i) {
        Control& cell = b.Picture(nullptr, Indexed("Image1", i), static_cast<float>(1920 + 480 * (i % 10)),
                                  static_cast<float>(120 + 480 * (i / 10)), 495, 495);
        s.Cells[static_cast<size_t>(i)] = &cell;
    }
    // Cell 0 carries the border tile from the design; start-up copies it round the ring.
    s.Cells[0]->picture = ui::Palette(14);
    s.SelectionMarker = &b.Outline(nullptr, "Shape1", 1680, 0, 495, 495, kGreen, 2);
    s.SelectionMarker->visible = false;
    // White and three pixels wide round the green marker's place, so both show on one cell.
    s.BoardCursor = &b.Outline(nullptr, "Shape12", 2355, 555, 585, 585, kWhite, 3);
    s.BoardCursor->visible = false;
}

void BuildGoalPanels(Builder& b, Screen& s)
{
    constexpr const char* kPictures[3] = {"Image8", "Image9", "Image10"};
    for (int i = 0; i < 3; ++i) {
        const size_t si = static_cast<size_t>(i);
        // Panels 0, 1 and 2 hold the bomb, the enemy and the terminal. They are stacked 2220
        // apart, like the slots PlacePanels assigns later.
        Control& panel = b.Panel(nullptr, Indexed("Frame4", i), 6840, static_cast<float>(2220 * i), 1695, 2175);
        s.GoalPanel[si] = &panel;
        s.GoalPicture[si] = &b.Picture(&panel, kPictures[i], 480, 240, 735, 735);
        // The required frame (width 3) and the done frame (width 5) lie over the goal picture;
        // both stay hidden until a stage shows them.
        s.RequiredFrame[si] = &b.Outline(&panel, Indexed("Shape4", i), 480, 240, 735, 735, kGoalYellow, 3);
        s.DoneFrame[si] = &b.Outline(&panel, Indexed("Shape5", i), 480, 240, 735, 735, Colour{65, 79, 252}, 5);
        s.RequiredFrame[si]->visible = false;
        s.DoneFrame[si]->visible = false;
    }
    // These are the default pictures until SetGoals replaces them: object 0 for the bomb, portrait
    // 0 for the enemy and object 1 for the terminal.
    s.GoalPicture[0]->picture = {ui::PictureSet::Object, 0};
    s.GoalPicture[1]->picture = {ui::PictureSet::Portrait, 0};
    s.GoalPicture[2]->picture = {ui::PictureSet::Object, 1};

    struct IconPlace {
        int panel;
        float left;
        int16_t icon;
    };
    // The bomb panel gets two icons, one above its work bar and one above its time bar; the enemy
    // and terminal panels get one each.
    constexpr IconPlace kIcons[4] = {{0, 240, 0}, {0, 960, 1}, {1, 600, 2}, {2, 600, 0}};
    for (int k = 0; k < 4; ++k) {
        const IconPlace& place = kIcons[k];
        s.GoalIcons[static_cast<size_t>(k)] = &b.Picture(s.GoalPanel[static_cast<size_t>(place.panel)],
                                                         Indexed("Image7", k), place.left, 1080, 480, 480,
                                                         {ui::PictureSet::GoalIcon, place.icon});
    }

    struct BarPlace {
        int panel;
        float left;
        float width;
        Colour fill;
        // A pointer to member lets the loop store each fill in its own named Screen field.
        Control* Screen::*member;
    };
    const BarPlace kBars[4] = {
        {0, 120, 735, kWorkOrange, &Screen::BombWorkBar},
        {0, 840, 735, Colour{9, 116, 234}, &Screen::BombTimeBar},
        {1, 120, 1455, kBarRed, &Screen::EnemyHealthBar},
        {2, 120, 1455, kWorkOrange, &Screen::TerminalWorkBar},
    };
    for (int k = 0; k < 4; ++k) {
        const BarPlace& bar = kBars[k];
        Control* panel = s.GoalPanel[static_cast<size_t>(bar.panel)];
        // Fills take the even names Shape3(0), (2), (4) and (6), and outlines take the odd ones.
        // BarOutlines keeps the outlines in kBars order, which SetUpStage and DamageEnemy rely on.
        Control& fill = b.Solid(panel, Indexed("Shape3", 2 * k), bar.left, 1680, bar.width, 255, bar.fill);
        Control& outline = b.Outline(panel, Indexed("Shape3", 2 * k + 1), bar.left, 1680, bar.width, 255, kBlack, 1);
        s.*(bar.member) = &fill;
        s.BarOutlines[static_cast<size_t>(k)] = &outline;
    }
    // The hit marker is a thin mark within the enemy bar's height; DamageEnemy sets its left edge
    // to the bar's end when it first shows it.
    s.HitMarker = &b.Solid(s.GoalPanel[1], "Shape6", 120, 1710, 15, 200, Colour{192, 192, 192});
    s.HitMarker->visible = false;
}

void BuildTutorialArea(Builder& b, Screen& s)
{
    s.TutorialArea = &b.Panel(nullptr, "Frame3", 1920, 5040, 4815, 1575);
    s.HoverLabel = &b.Label(s.TutorialArea, "Label1", 120, 240, 4575, 1215, "", kGreen, Mono(8.25f));
    s.TutorialPanel = &b.Panel(s.TutorialArea, "Frame15", 120, 120, 4575, 1335);
    Control* panel = s.TutorialPanel;
    s.HintLabel = &b.Label(panel, "Label16", 120, 280, 4335, 735, "", kBlack, Sans(8.25f));
    s.PageLabel = &b.Label(panel, "Label17", 3840, 120, 375, 255, "", kBlack, Sans(8.25f, true), Align::Right);
    // This is a fixed "/14" after the page number; it is not kept in Screen.
    b.Label(panel, "Label18", 4200, 120, 375, 255, "/14", kBlack, Sans(8.25f, true));
    s.PreviousHint = &b.Label(panel, "Label19", 600, 960, 1095, 255, "<---poprzednia", kBlack,
                              Font{Face::Narrow, false, 8.25f});
    s.NextHint = &b.Label(panel, "Label20", 2640, 960, 1095, 255, "następna--->", kBlack,
                          Font{Face::Narrow, false, 8.25f}, Align::Right);
    s.CloseHints = &b.Label(panel, "Label21", 4200, 960, 255, 255, "X", kBlack, Sans(8.25f, true), Align::Centre);
    // These three hint labels are opaque, on a light grey background, and do not wrap.
    for (Control* hint : {s.PreviousHint, s.NextHint, s.CloseHints}) {
        hint->transparent = false;
        hint->back = kHintGrey;
        hint->wordWrap = false;
    }
    s.CloseHints->bordered = true;
    // Outlines are drawn round the previous and next hints, at their rectangles; the close hint
    // uses its own border instead.
    b.Outline(panel, "Shape9(0)", 600, 960, 1095, 255, kBlack, 2);
    b.Outline(panel, "Shape9(1)", 2640, 960, 1095, 255, kBlack, 2);
}

void BuildMessages(Builder& b, Screen& s)
{
    s.BulletTimeBar = &b.Solid(nullptr, "Shape11", 2400, 0, 3855, 135, kGoalYellow);
    s.BulletTimeBar->visible = false;
    // The stage-done and mission-failed messages share a top-left corner. All four messages start
    // hidden, are centred and have mouseThrough set.
    s.StageDoneLabel = &b.Message("Label2", 2040, 1680, 4815, 1695, "Zadanie wykonane!", kGreen, 30);
    s.NoMovesLabel = &b.Message("Label5", 2160, 1440, 4815, 2775, "Brak możliwych ruchów", Colour{255, 128, 0}, 30);
    s.MissionFailedLabel = &b.Message("Label7", 2040, 1680, 4815, 2775, "Misja nieudana!", Colour{247, 40, 102}, 30);
    s.ReturnPrompt = &b.Message("Label3", 2040, 1920, 4815, 975, "Wrócić do menu? (t/n)", kYellow, 19.5f);
}

void BuildMainAndMissionMenus(Builder& b, Screen& s)
{
    // This runs after BuildScreen has made MenuLayer, because these screens are its children.
    s.MainMenuScreen = &b.Panel(s.MenuLayer, "Frame6", 0, 0, 4095, 4815);
    const Font big = Mono(18, true);
    s.PlayButton = &b.Button(s.MainMenuScreen, "Command1", 360, 720, 3375, 855, "Gra", kButtonGrey, big);
    s.OptionsButton = &b.Button(s.MainMenuScreen, "Command2", 360, 1800, 3375, 855, "Opcje", kButtonGrey, big);
    s.ExitButton = &b.Button(s.MainMenuScreen, "Command3", 360, 3000, 3375, 855, "Wyjście", kButtonGrey, big);
    // The version and contact labels are not kept in Screen, so wordWrap is set on the returned
    // reference.
    b.Label(s.MainMenuScreen, "Label8(0)", 360, 4440, 1335, 255, "Kruszarka v.1.0.", kYellow, Sans()).wordWrap = false;
    b.Label(s.MainMenuScreen, "Label8(1)", 2520, 4440, 1335, 255, kContactLine, kYellow, Sans()).wordWrap = false;

    s.MissionMenuScreen = &b.Panel(s.MenuLayer, "Frame9", 2520, 600, 3615, 5655);
    s.MissionMenuScreen->visible = false;
    // There are ten buttons, 480 apart, and button i shows the number i + 1.
    for (int i = 0; i < 10; ++i)
        s.MissionButtons[static_cast<size_t>(i)] =
            &b.Button(s.MissionMenuScreen, Indexed("Command4", i), 1080, static_cast<float>(240 + 480 * i), 1455,
                      375, "Misja " + std::to_string(i + 1), kButtonGrey, Mono(9));
    s.MissionMenuBack = &b.Button(s.MissionMenuScreen, "Command5", 1080, 5160, 1455, 375, "Powrót", kButtonGrey,
                                  Mono(11.25f, true));
    // Both back buttons here, and OptionsBack later, are marked cancel.
    s.MissionMenuBack->cancel = true;

    s.BriefingScreen = &b.Panel(s.MenuLayer, "Frame10", 0, 0, 5775, 4095, kBlack);
    s.BriefingScreen->visible = false;
    s.BriefingLabel = &b.Label(s.BriefingScreen, "Label12", 240, 240, 5295, 3375, "", kGreen, Mono(9));
    s.StartMission = &b.Button(s.BriefingScreen, "Command6", 3120, 3600, 2415, 375, "Rozpocznij misję ->", kGrey,
                               Mono(8.25f));
    s.BriefingBack = &b.Button(s.BriefingScreen, "Command8", 240, 3615, 2415, 350, "<- Wróć do menu misji", kGrey,
                               Mono(8.25f));
    s.BriefingBack->cancel = true;
}

void BuildOptions(Builder& b, Screen& s)
{
    s.OptionsScreen = &b.Panel(s.MenuLayer, "Frame14", 1920, 2280, 4815, 2295);
    s.OptionsScreen->visible = false;
    s.SoundBox = &b.CheckBox(s.OptionsScreen, "Check1", 2640, 240, 1695, 375, "Dźwięki");
    s.TutorialBox = &b.CheckBox(s.OptionsScreen, "Check2", 2640, 600, 1695, 375, "Samouczek");
    s.ResetButton = &b.Button(s.OptionsScreen, "Command10", 2400, 1080, 2055, 375, "Resetuj postać",
                              Colour{128, 128, 255}, Mono(11.25f, true));
    s.OptionsBack = &b.Button(s.OptionsScreen, "Command11", 2640, 1800, 1575, 375, "Powrót", kButtonGrey,
                              Mono(11.25f, true));
    s.OptionsBack->cancel = true;
    s.HeroSummary = &b.Label(s.OptionsScreen, "Label14", 360, 960, 1935, 1215, "", kYellow, Mono(8.25f));
    s.HeroSummary->wordWrap = false;
    // The hero picture here is not kept in Screen.
    b.Picture(s.OptionsScreen, "Image13", 720, 360, 735, 495, {ui::PictureSet::Hero, 0});
}

void BuildLevelUp(Builder& b, Screen& s)
{
    s.LevelUpScreen = &b.Panel(s.MenuLayer, "Frame12", 2520, 1800, 3615, 3255, Colour{192, 139, 50});
    s.LevelUpScreen->visible = false;
    // Entry 0 is the heading; rows r = 0 to 4 take entries r + 1.
    s.LevelUpLabels[0] = &b.Label(s.LevelUpScreen, "Label9(0)", 120, 240, 3375, 735,
                                  "Zyskujesz poziom! Możesz ulepszyć jedną ze swoich cech:", kBlack,
                                  Mono(8.25f, true), Align::Centre);
    for (int r = 0; r < 5; ++r) {
        const size_t sr = static_cast<size_t>(r);
        const float top = static_cast<float>(840 + 240 * r);
        s.LevelUpLabels[sr + 1] = &b.Label(s.LevelUpScreen, Indexed("Label9", r + 1), 240, top, 1575, 255,
                                           kAttributeNames[sr], kWhite, Mono(8.25f, true));
        Control& plus = b.Label(s.LevelUpScreen, Indexed("Label10", r), 3000, top, 255, 255, "+", kBlack,
                                Mono(9.75f, true), Align::Centre);
        // Unlike the other labels here, the plus sign is opaque, bordered and able to take focus.
        plus.transparent = false;
        plus.back = Colour{255, 255, 192};
        plus.bordered = true;
        plus.takesFocus = true;
        s.PlusLabels[sr] = &plus;
        for (int column = 0; column < 2; ++column) {
            // Each row has two pips, numbered 2r + column; for example, row 3 sits at top 1560
            // with pips 6 and 7.
            const int k = 2 * r + column;
            Control& pip = b.Solid(s.LevelUpScreen, Indexed("Shape10", k), column == 0 ? 2160.0f : 2400.0f, top, 255,
                                   255, Colour{0, 192, 0});
            pip.shape = ui::ShapeKind::Circle;
            s.AttributePips[static_cast<size_t>(k)] = &pip;
        }
    }
    // The description starts on the fifth entry of kAttributeDescriptions.
    s.AttributeDescription = &b.Label(s.LevelUpScreen, "Label11", 120, 2160, 3375, 975, kAttributeDescriptions[4],
                                      kBlack, Mono(8.25f), Align::Centre);
    s.LevelUpOk = &b.Button(s.LevelUpScreen, "Command7", 1080, 2520, 1575, 375, "OK", kWorkOrange, Mono(9, true));
    s.LevelUpOk->visible = false;
}

void BuildMissionComplete(Builder& b, Screen& s)
{
    s.MissionCompleteScreen = &b.Panel(s.MenuLayer, "Frame13", 1680, 2280, 5415, 2295, kBlack);
    s.MissionCompleteScreen->visible = false;
    b.Label(s.MissionCompleteScreen, "Label15", 240, 480, 4935, 615, "MISJA UKOŃCZONA!", kGreen, Mono(24, true),
            Align::Centre);
    // ShowMissionComplete fills in this button's tag.
    s.MissionCompleteButton = &b.Button(s.MissionCompleteScreen, "Command9", 1560, 1440, 2295, 495, "Wymiatam!",
                                        kGoalYellow, Mono(12, true));
}

void BuildPictureStores(Builder& b, Screen& s)
{
    // These are fifteen hidden palette pictures at 0, 0, kept only as picture sources.
    for (int i = 0; i < 15; ++i) {
        s.GemPalette[static_cast<size_t>(i)] = &b.Picture(nullptr, Indexed("Image5", i), 0, 0, 480, 480, ui::Palette(i));
        s.GemPalette[static_cast<size_t>(i)]->visible = false;
    }
    for (int i = 0; i < 8; ++i) {
        // SetGoals copies pictures from these stores; only portraits 0 to 7 and object pictures 0
        // and 1 exist for it to copy.
        Control& c = b.Picture(nullptr, Indexed("Image11", i), 0, 0, 735, 735, {ui::PictureSet::Portrait, int16_t(i)});
        c.visible = false;
        s.EnemyPortraits[static_cast<size_t>(i)] = &c;
    }
    for (int i = 0; i < 2; ++i) {
        Control& c = b.Picture(nullptr, Indexed("Image12", i), 0, 0, 735, 735, {ui::PictureSet::Object, int16_t(i)});
        c.visible = false;
        s.ObjectPictures[static_cast<size_t>(i)] = &c;
    }
}

// Gives every member of the screen its own name as a role, and refuses a screen with a member left unset.
void NameRoles(ui::Form& form, const Screen& s)
{
    const auto name = [&form](const std::string& role, Control* control) {
        if (!control) throw std::logic_error("BuildScreen: " + role + " was never built");
        form.Alias(role, *control);
    };
// For a single member X this expands to name("X", s.X); for an array it makes one role per entry:
// X(0), X(1) and so on.
#define KRUSZARKA_ONE(member) name(#member, s.member);
#define KRUSZARKA_MANY(member, count) \
    for (size_t i = 0; i < (count); ++i) name(Indexed(#member, static_cast<int>(i)), s.member[i]);
    KRUSZARKA_SCREEN_CONTROLS(KRUSZARKA_ONE, KRUSZARKA_MANY)
#undef KRUSZARKA_ONE
#undef KRUSZARKA_MANY
}

}  // namespace

void BuildScreen(ui::Form& form, Screen& s)
{
    Builder b(form);
    form.caption = "Kruszarka";
    form.icon = {ui::PictureSet::WindowIcon, 0};
    form.pointer = ui::CursorPicture(ui::NormalCursor);

    BuildPictureStores(b, s);
    BuildHeroPanel(b, s);
    BuildSkillPanel(b, s);
    BuildBoard(b, s);
    BuildGoalPanels(b, s);
    BuildTutorialArea(b, s);
    BuildMessages(b, s);

    // MenuLayer is made at 0, 0, 8655 by 6735, large enough to cover every control built before
    // it, and before the screens parented to it.
    s.MenuLayer = &b.Panel(nullptr, "Frame5", 0, 0, 8655, 6735, kDarkGrey);
    BuildMainAndMissionMenus(b, s);
    BuildOptions(b, s);
    BuildLevelUp(b, s);
    BuildMissionComplete(b, s);
    // NameRoles runs last, so every section has filled its Screen members before they are checked.
    NameRoles(form, s);
}

}  // namespace kr
