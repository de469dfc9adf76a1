#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/timer_numbers.h"
#include "hero/skills.h"
#include "tests/fight_helpers.h"
#include "tests/session.h"
#include "tools/record.h"
#include "tools/soak.h"

namespace kr {
namespace {

using testing::Session;

constexpr int kTab = 9, kEnter = 13, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kEscape = 27, kKeyN = 78, kKeyT = 84;
constexpr int kPreviousSkill = 200, kNextSkill = 199, kUseSkill = 198;

std::string Focus(const Game& g)
{
    const ui::Control* focused = g.form.Focused();
    return focused ? focused->caption : "(none)";
}

std::vector<std::string> Order(const Game& g)
{
    std::vector<std::string> captions;
    for (const ui::Control* control : g.form.FocusOrder()) captions.push_back(control->caption);
    return captions;
}

using Captions = std::vector<std::string>;

// Every resource counter full, and the skill panel lit for them.
const std::string kRich = "set Resources(0) 6\nset Resources(2) 6\nset Resources(3) 6\nset Resources(4) 6\n"
                          "set Resources(5) 6\ncall RefreshHeroPanel";

// The main menu and the options from the keyboard alone: the focus walks the buttons in reading order and
// wraps round, Shift+Tab walks back, Enter and Space press as a click does and the new screen gets the focus.
TEST(Keyboard, MainMenuAndOptions)
{
    Session s;
    Game& g = s.game;
    EXPECT_EQ(Order(g), (Captions{"Gra", "Opcje", "Wyjście"}));
    EXPECT_EQ(Focus(g), "(none)") << "no focus until a key asks for one";
    ASSERT_EQ(s.Run("key 9 shift"), 0);
    EXPECT_EQ(Focus(g), "Wyjście");
    s.Key(kTab);
    EXPECT_EQ(Focus(g), "Gra");
    s.Key(kDown);
    EXPECT_EQ(Focus(g), "Opcje");
    s.Key(kRight);
    EXPECT_EQ(Focus(g), "Wyjście");
    s.Key(kUp);
    s.Key(kLeft);
    EXPECT_EQ(Focus(g), "Gra");
    s.Key(kTab);
    s.Key(kEnter);
    ASSERT_TRUE(g.screen.OptionsScreen->visible);

    EXPECT_EQ(Order(g), (Captions{"Dźwięki", "Samouczek", "Resetuj postać", "Powrót"}));
    EXPECT_EQ(Focus(g), "Dźwięki");
    ASSERT_EQ(g.SoundOn, 0);
    s.Key(kSpace);
    EXPECT_EQ(g.screen.SoundBox->value, 1);
    EXPECT_EQ(g.SoundOn, 1) << "the check box's own click handler ran";
    s.Key(kEnter);
    EXPECT_EQ(g.SoundOn, 0);
    s.Key(kTab);
    s.Key(kSpace);
    EXPECT_EQ(g.TutorialOn, 1);
    ASSERT_EQ(s.Run("key 9 shift\nkey 9 shift"), 0);
    EXPECT_EQ(Focus(g), "Powrót");
    s.Key(kEscape);  // back as Powrót goes
    testing::Expect(s, {"MainMenuScreen.Visible True", "OptionsScreen.Visible False"});
    EXPECT_EQ(Focus(g), "Gra");
    EXPECT_EQ(testing::ReadFile(s.folder().File("config.cfg")), " 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n")
        << "options saved on leaving";
    s.Key(kEscape);
    EXPECT_TRUE(g.screen.MainMenuScreen->visible) << "the main menu has no way back";
    EXPECT_EQ(Focus(g), "Gra");

    // A mouse press puts the keyboard focus away; the next Tab starts again from the top.
    s.Press("Label8(0)");
    EXPECT_EQ(Focus(g), "(none)");
    s.Key(kTab);
    EXPECT_EQ(Focus(g), "Gra");
    s.Key(kTab);
    s.Key(kTab);
    s.Key(kSpace);
    EXPECT_TRUE(g.quitRequested) << "Wyjście pressed from the keyboard";
}

// Into a mission and out again by keyboard: locked missions are passed over, the briefing offers the start
// first, Escape goes back as each screen's back button does, and on the game screen, with nothing to focus,
// the keys are the game's own: Escape asks "Wrócić do menu? (t/n)" or takes it back, N says no, and Enter, as T,
// says yes.
TEST(Keyboard, MissionListBriefingAndTheGameScreen)
{
    Session s;
    Game& g = s.game;
    s.Key(kTab);
    s.Key(kEnter);
    ASSERT_TRUE(g.screen.MissionMenuScreen->visible);
    EXPECT_EQ(Order(g), (Captions{"Misja 1", "Powrót"})) << "nine locked missions are disabled";
    EXPECT_EQ(Focus(g), "Misja 1");
    s.Key(kUp);
    EXPECT_EQ(Focus(g), "Powrót");
    s.Key(kDown);
    s.Key(kEnter);
    ASSERT_TRUE(g.screen.BriefingScreen->visible);

    EXPECT_EQ(Order(g), (Captions{"Rozpocznij misję ->", "<- Wróć do menu misji"}));
    EXPECT_EQ(Focus(g), "Rozpocznij misję ->");
    s.Key(kTab);
    s.Key(kSpace);
    testing::Expect(s, {"MissionMenuScreen.Visible True", "BriefingScreen.Visible False"});
    EXPECT_EQ(Focus(g), "Misja 1");
    s.Key(kEnter);
    s.Key(kEscape);  // on the briefing: back to the list
    testing::Expect(s, {"MissionMenuScreen.Visible True", "BriefingScreen.Visible False"});
    EXPECT_EQ(Focus(g), "Misja 1");
    s.Key(kEscape);  // on the list: back to the main menu
    testing::Expect(s, {"MainMenuScreen.Visible True", "MissionMenuScreen.Visible False"});
    EXPECT_EQ(Focus(g), "Gra");
    s.Key(kEnter);
    s.Key(kEnter);
    s.Key(kEnter);
    ASSERT_FALSE(g.screen.MenuLayer->visible) << "the mission started";
    EXPECT_EQ(Focus(g), "(none)");
    s.Advance(3000);

    s.Key(kTab);
    EXPECT_EQ(Focus(g), "(none)") << "nothing on the game screen takes the focus";
    s.Key(kEscape);
    testing::Expect(s, {"ReturnPrompt.Visible True"});
    s.Key(kEscape);  // again: the question taken back
    testing::Expect(s, {"ReturnPrompt.Visible False"});
    s.Key(kEscape);
    s.Key('A');  // no answer: the question stays
    testing::Expect(s, {"ReturnPrompt.Visible True"});
    s.Key(kKeyN);
    testing::Expect(s, {"ReturnPrompt.Visible False"});
    s.Key(kEscape);
    s.Key(kEnter);  // yes, and no cell pressed
    testing::Expect(s, {"MainMenuScreen.Visible True", "ReturnPrompt.Visible False", "BoardCursor.Visible False"});
    EXPECT_EQ(Focus(g), "(none)");
    s.Key(kTab);
    EXPECT_EQ(Focus(g), "Gra");
}

// The first arrow shows the board cursor on the top-left cell without moving it, whichever arrow it is; later
// ones move it a cell at a time and stop at the edges of the field. A mouse move hides it, over a control or
// the bare window, and the next arrow, or Enter, shows it again where it stood.
TEST(BoardCursor, ArrowsShowItMoveItAndStopAtTheEdges)
{
    Session s;
    Game& g = s.game;
    s.StartMission(0);
    const ui::Control& cursor = *g.screen.BoardCursor;
    EXPECT_FALSE(cursor.visible);
    for (int arrow : {kLeft, kUp, kRight, kDown}) {
        s.Key(arrow);
        EXPECT_TRUE(cursor.visible) << arrow;
        EXPECT_EQ(g.CursorCell, 11) << arrow;
        s.Run("move Image3");
        EXPECT_FALSE(cursor.visible) << "hidden by a move over the hero";
    }
    s.Key(kRight);
    const auto walk = [&s](int arrow) {
        for (int step = 0; step < 9; ++step) s.Key(arrow);
    };
    walk(kRight);
    EXPECT_EQ(g.CursorCell, 18);
    walk(kDown);
    EXPECT_EQ(g.CursorCell, 88);
    // Round the cell and a little wider, so a green selection on it shows inside.
    const ui::Control& corner = *g.screen.Cells[88];
    EXPECT_EQ(cursor.left + cursor.width / 2, corner.left + corner.width / 2);
    EXPECT_EQ(cursor.top + cursor.height / 2, corner.top + corner.height / 2);
    EXPECT_GT(cursor.width, g.screen.SelectionMarker->width);
    walk(kLeft);
    EXPECT_EQ(g.CursorCell, 81);
    s.Key(kUp);
    EXPECT_EQ(g.CursorCell, 71);

    s.Run("move @10,6690");
    ASSERT_EQ(g.form.HitTest(10, 6690), nullptr) << "a point of the bare window";
    EXPECT_FALSE(cursor.visible);
    s.Key(kEnter);
    EXPECT_TRUE(cursor.visible) << "Enter only shows a hidden cursor";
    EXPECT_EQ(g.CursorCell, 71);
    EXPECT_FALSE(g.screen.SelectionMarker->visible);
    s.Run("move Image1(45)");
    s.Key(kUp);
    EXPECT_EQ(g.CursorCell, 71) << "shown where it stood";
    walk(kUp);
    EXPECT_EQ(g.CursorCell, 11);
}

// A twin of a game from the same seed: whatever one of them does with the mouse, the other does with keys,
// and both must end every step in the same state, to the last tick and sound.
class Twins {
public:
    explicit Twins(const std::string& progress) : mouse(7, progress), keys(7, progress) {}

    void Both(const std::string& lines)
    {
        ASSERT_EQ(mouse.Run(lines), 0) << mouse.TakeOutput();
        ASSERT_EQ(keys.Run(lines), 0) << keys.TakeOutput();
    }
    // The board cursor taken to `cell` with arrows, and Enter; the mouse presses the cell.
    void Press(int cell)
    {
        const ui::Control& cursor = *keys.game.screen.BoardCursor;
        if (!cursor.visible) keys.Key(kRight);
        ASSERT_TRUE(cursor.visible);
        for (int16_t& at = keys.game.CursorCell; at != cell;) {
            const int before = at;
            keys.Key(at % 10 < cell % 10 ? kRight : at % 10 > cell % 10 ? kLeft : at < cell ? kDown : kUp);
            ASSERT_NE(at, before) << "stuck on the way to " << cell;
        }
        keys.Key(kEnter);
        mouse.Press(cell);
    }
    // Skill key 1..7 against a press on the frame itself, at its bare top-left corner.
    void Skill(int skill)
    {
        keys.Key('1' + skill);
        mouse.Press(testing::Corner(mouse, mouse.game.screen.SkillFrames[static_cast<size_t>(skill)]->name));
    }
    ::testing::AssertionResult Same()
    {
        const std::string a = WithoutCursors(record::Snapshot(mouse.game));
        const std::string b = WithoutCursors(record::Snapshot(keys.game));
        const std::vector<int> heard = mouse.Sounds(), keyed = keys.Sounds();
        if (a == b && heard == keyed) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "mouse:\n" << a << "keys:\n" << b;
    }

    Session mouse, keys;

private:
    // Only the keys' twin has shown its cursors.
    static std::string WithoutCursors(const std::string& snapshot)
    {
        std::istringstream lines(snapshot);
        std::string kept;
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with("CursorCell") && !line.starts_with("BoardCursor") &&
                !line.starts_with("ChosenSkill") && !line.starts_with("SkillCursor"))
                kept += line + "\n";
        return kept;
    }
};

// Enter on the board cursor is the mouse's press on that cell: it selects, lets go, ignores a cell too far,
// swaps with a neighbour, and completes a waiting grenade, "Wybuch" or "Teleport"; keys 1 to 7 are presses on
// the skill frames from the top.
TEST(BoardCursor, EnterAndTheSkillKeysDoWhatTheMouseDoes)
{
    Twins twins(" 7 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n");
    twins.Both("click \"Gra\"\nclick \"Misja 2\"\nclick \"Rozpocznij misję ->\"\nwait 2000");
    Game& g = twins.keys.game;
    ASSERT_TRUE(g.InputReady);
    const auto swaps = soak::MatchingSwaps(g.Board);
    ASSERT_FALSE(swaps.empty());
    const auto [from, to] = swaps.front();

    twins.Press(from);
    EXPECT_TRUE(g.screen.SelectionMarker->visible);
    EXPECT_TRUE(twins.Same());
    twins.Press(from);
    EXPECT_FALSE(g.screen.SelectionMarker->visible) << "let go";
    twins.Press(from);
    twins.Press(from % 10 < 5 ? from + 3 : from - 3);
    EXPECT_TRUE(g.InputReady) << "too far for a swap";
    EXPECT_TRUE(twins.Same());
    twins.Press(to);
    EXPECT_FALSE(g.InputReady) << "swapped";
    twins.Both("wait 5000");
    EXPECT_TRUE(twins.Same());

    twins.Both(kRich);
    twins.Skill(kGrenade);
    EXPECT_TRUE(g.GrenadePending);
    twins.Press(45);
    EXPECT_FALSE(g.GrenadePending) << "thrown";
    twins.Both("wait 5000");
    EXPECT_TRUE(twins.Same());
    twins.Skill(kBlast);
    twins.Skill(kTeleport);
    twins.Press(88);
    EXPECT_FALSE(g.BlastPending) << "Wybuch went off";
    twins.Both("wait 5000");
    twins.Press(11);
    twins.Press(88);
    EXPECT_FALSE(g.TeleportPending) << "teleported";
    twins.Both("wait 5000");
    EXPECT_TRUE(twins.Same());
    for (int skill = 0; skill < 7; ++skill) {
        twins.Both(kRich);
        twins.Skill(skill);
        twins.Both("wait 5000");
        EXPECT_TRUE(twins.Same()) << "skill " << skill;
    }
}

// A gamepad's shoulders move the skill cursor through the frames shown, round from either end, and its Y is
// a press on the frame under it; the keys of frames not shown do nothing. A mouse move hides both cursors.
TEST(SkillCursor, ShouldersChooseAndYUses)
{
    Twins twins(" 3 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    twins.Both("click \"Gra\"\nclick \"Misja 1\"\nclick \"Rozpocznij misję ->\"\nwait 2000\n" + kRich);
    Session& s = twins.keys;
    Game& g = s.game;
    const ui::Control& cursor = *g.screen.SkillCursor;
    s.Key(kUseSkill);
    EXPECT_TRUE(cursor.visible) << "Y only shows a hidden cursor";
    EXPECT_EQ(g.ChosenSkill, 0);
    EXPECT_TRUE(twins.Same());
    s.Key(kPreviousSkill);
    EXPECT_EQ(g.ChosenSkill, 2) << "three frames shown: round to the lowest";
    s.Key(kNextSkill);
    EXPECT_EQ(g.ChosenSkill, 0);
    s.Key(kNextSkill);
    s.Key(kNextSkill);
    EXPECT_EQ(g.ChosenSkill, 2);
    // Round the chosen frame's green border.
    const ui::Control& frame = *g.screen.SkillFrames[2];
    const ui::Control& border = *g.screen.SkillHighlight[2];
    EXPECT_EQ(cursor.left + cursor.width / 2, frame.left + border.left + border.width / 2);
    EXPECT_EQ(cursor.top + cursor.height / 2, frame.top + border.top + border.height / 2);
    s.Key(kUseSkill);
    twins.mouse.Press("SkillIcons(2)");
    EXPECT_TRUE(g.timers[kBulletTimeDuration].Enabled()) << "Y used Bullet Time";
    EXPECT_TRUE(twins.Same());
    for (int skill = 3; skill < 7; ++skill) twins.Skill(skill);
    EXPECT_TRUE(twins.Same()) << "the keys of hidden frames do nothing, as presses where they would be";

    s.Key(kDown);
    ASSERT_TRUE(g.screen.BoardCursor->visible);
    s.Run("move Image3");
    EXPECT_FALSE(cursor.visible);
    EXPECT_FALSE(g.screen.BoardCursor->visible);
    s.Key(kNextSkill);
    EXPECT_EQ(g.ChosenSkill, 2) << "shown again where it stood";

    // A character reset leaves one skill: the cursor does not stay round a frame that is gone.
    s.Key(kKeyT);
    ASSERT_EQ(s.Run("click \"Opcje\"\nanswer yes\nclick \"Resetuj postać\"\nclick \"Powrót\"\nclick \"Gra\"\n"
                    "click \"Misja 1\"\nclick \"Rozpocznij misję ->\""),
              0);
    EXPECT_FALSE(cursor.visible);
    s.Key(kNextSkill);
    EXPECT_EQ(g.ChosenSkill, 0);
}

// The focus never rests on a control the player cannot press: hidden, disabled, or lying under another panel.
TEST(Keyboard, FocusLeavesWhatCannotBePressed)
{
    ui::Form form;
    const auto button = [&form](ui::Control* parent, const char* name, float left, float top) -> ui::Control& {
        ui::Control& c = form.Add(parent, name, ui::ControlKind::Button);
        c.caption = name;
        c.left = left, c.top = top, c.width = 600, c.height = 300;
        return c;
    };
    ui::Control& panel = form.Add(nullptr, "Panel", ui::ControlKind::Panel);
    panel.width = 3000, panel.height = 3000;
    ui::Control& lower = button(&panel, "lower", 0, 1000);
    ui::Control& right = button(&panel, "right", 1000, 0);
    ui::Control& left = button(&panel, "left", 0, 0);
    int clicks = 0;
    right.onClick = [&clicks] { ++clicks; };
    int passedOn = 0;
    form.onKeyDown = [&passedOn](int) { ++passedOn; };

    ASSERT_EQ(form.FocusOrder(), (std::vector<ui::Control*>{&left, &right, &lower}));
    form.KeyDown(kTab);
    form.KeyDown(kTab);
    ASSERT_EQ(form.Focused(), &right);
    form.KeyDown(kEnter);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(passedOn, 0) << "keys the focus used are not passed on";

    right.visible = false;
    EXPECT_EQ(form.Focused(), nullptr);
    form.KeyDown(kEnter);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(passedOn, 1) << "Enter with nothing focused is the game's";
    right.visible = true;
    form.KeyDown(kTab);
    form.KeyDown(kTab);
    ASSERT_EQ(form.Focused(), &right);

    panel.enabled = false;
    EXPECT_EQ(form.Focused(), nullptr) << "disabled with its panel";
    EXPECT_FALSE(form.MoveFocus(1));
    panel.enabled = true;
    lower.enabled = false;
    EXPECT_EQ(form.FocusOrder(), (std::vector<ui::Control*>{&left, &right}));

    ui::Control& cover = form.Add(nullptr, "Cover", ui::ControlKind::Panel);
    cover.left = 900, cover.width = 1000, cover.height = 1000;
    EXPECT_EQ(form.FocusOrder(), (std::vector<ui::Control*>{&left})) << "right lies under the cover";
    cover.visible = false;
    EXPECT_EQ(form.FocusOrder(), (std::vector<ui::Control*>{&left, &right}));
    EXPECT_EQ(form.Focused(), nullptr);
    form.KeyDown(kTab, true);
    EXPECT_EQ(form.Focused(), &right);
}

}  // namespace
}  // namespace kr
