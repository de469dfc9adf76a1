// The seven skills as a player meets them: what each costs and from where it is used, what it does at once,
// the targets it waits for on the board, the effects that last for turns or seconds, and what the pointer and
// the description panel show meanwhile.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "board/grid.h"
#include "board/resolve.h"
#include "game/random.h"
#include "game/timer_numbers.h"
#include "hero/skills.h"
#include "tests/fight_helpers.h"
#include "tests/session.h"

namespace kr {
namespace {

using namespace testing;

// Every skill open, sound on, tutorial on, every attribute 0.
const std::string kEverySkill = " 10 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n";

// What each skill costs, by gem kind (grey bullet 0, grenade 2, crosshair 3, wrench 4, red cross 5).
const std::map<int, int> kPrice[7] = {
    {{0, 2}, {3, 1}, {2, 1}},          // "Celny strzał"
    {{3, 1}, {5, 1}, {4, 2}},          // "Teleport"
    {{0, 1}, {5, 1}, {4, 2}, {3, 2}},  // "Bullet Time"
    {{0, 2}, {2, 4}},                  // "Rzut granatem"
    {{4, 2}, {5, 4}},                  // "Leczenie"
    {{0, 1}, {2, 3}, {3, 1}, {4, 1}},  // "Wybuch"
    {{0, 5}, {3, 5}},                  // "Śmiercionośne naboje"
};

// Sets every resource counter and lights the panel as a refresh does.
void GiveResources(Session& s, int each)
{
    for (int kind = 0; kind < 6; ++kind) s.Run("set Resources(" + std::to_string(kind) + ") " + std::to_string(each));
    s.Run("call RefreshHeroPanel");
}

// Exactly the price of `skill`, `times` over, and nothing else.
void Afford(Session& s, int skill, int times = 1)
{
    for (int kind = 0; kind < 6; ++kind) {
        const auto price = kPrice[skill].find(kind);
        const int count = price == kPrice[skill].end() ? 0 : price->second * times;
        s.Run("set Resources(" + std::to_string(kind) + ") " + std::to_string(count));
    }
    s.Run("call RefreshHeroPanel");
}

// A seed whose first draw, times `outOf` and rounded half to even as the skills roll, comes to `roll`.
uint32_t SeedRolling(int roll, int outOf)
{
    for (uint32_t seed = 1;; ++seed) {
        Random random;
        random.Seed(seed);
        if (std::nearbyint(random.Draw() * static_cast<float>(outOf)) == static_cast<float>(roll)) return seed;
    }
}

void Use(Session& s, int skill) { s.Press("Image2(" + std::to_string(skill) + ")"); }

bool Highlighted(Session& s, int skill) { return s.Print("SkillHighlight(" + std::to_string(skill) + ").Visible") == "True"; }

// The cells of the board holding CLEARED right now.
std::set<int> ClearedCells(const Session& s)
{
    std::set<int> cleared;
    for (int cell = 0; cell < 100; ++cell)
        if (s.game.Board[static_cast<size_t>(cell)] == CLEARED) cleared.insert(cell);
    return cleared;
}

void ExpectBorderIntact(Session& s)
{
    for (int cell = 0; cell < 100; ++cell) {
        if (!IsBorderRing(cell)) continue;
        EXPECT_EQ(s.game.Board[static_cast<size_t>(cell)], BORDER) << "cell " << cell;
        EXPECT_EQ(s.Print("Image1(" + std::to_string(cell) + ").Picture"), "palette 14") << "cell " << cell;
    }
}

// --- Prices, entry points, the gate ------------------------------------------------------------------------

TEST(SkillPanel, EverySkillChargesItsPriceFromEveryEntryPointAndOnlyWhenItsBorderShows)
{
    // Each entry point: the frame's background, the icon, a price slot, a "5x" label.
    const std::string entries[7] = {"frame", "Image2(1)", "Image4(12)", "Image4(23)", "Image4(27)", "frame",
                                    "Label13(1)"};
    for (int skill = 0; skill < 7; ++skill) {
        SCOPED_TRACE("skill " + std::to_string(skill));
        Session s(5, kEverySkill);
        Enter(s, 1, 0);  // "Misja 2": an enemy, so every skill can be used
        Set(s, {"EnemyHitChance 0", "Health 10"});
        GiveResources(s, 6);
        ASSERT_TRUE(Highlighted(s, skill));
        if (entries[skill] == "frame")
            s.Click(Corner(s, "Frame7(" + std::to_string(skill) + ")"));
        else if (entries[skill].rfind("Label13", 0) == 0)
            s.Click(entries[skill]);
        else
            s.Press(entries[skill]);
        for (int kind = 0; kind < 6; ++kind) {
            const auto price = kPrice[skill].find(kind);
            const int paid = price == kPrice[skill].end() ? 0 : price->second;
            EXPECT_EQ(s.game.Resources[static_cast<size_t>(kind)], 6 - paid) << "kind " << kind;
        }
    }

    Session s(5, kEverySkill);
    Enter(s, 1, 0);
    // One short of the price: no border, and a press does nothing.
    Afford(s, kBulletTime);
    s.Run("set Resources(3) 1");
    s.Run("call RefreshHeroPanel");
    EXPECT_FALSE(Highlighted(s, kBulletTime));
    Use(s, kBulletTime);
    EXPECT_FALSE(s.game.timers[kBulletTimeDuration].Enabled());
    EXPECT_EQ(s.game.Resources[0], 1);
    // While the board is locked nothing is used either.
    Afford(s, kBulletTime);
    s.game.InputReady = false;
    Use(s, kBulletTime);
    EXPECT_FALSE(s.game.timers[kBulletTimeDuration].Enabled());
    EXPECT_EQ(s.game.Resources[0], 1);
}

TEST(SkillPanel, ThePanelShowsWhatIsOpenWhatIsAffordableAndThePricesDrawn)
{
    Session s(5, ProgressText({3, 0, 0, 0, 0, 0, 0, 0}));
    Enter(s, 0, 0);  // "Misja 1": a door, no enemy

    // Without an enemy the two shooting skills stay dark however rich the hero; the others light up.
    GiveResources(s, 9);
    EXPECT_EQ(s.game.Resources[0], 6) << "counters are capped at six";
    EXPECT_EQ(s.Print("Image6(5).Visible"), "True");
    for (int skill = 0; skill < 7; ++skill)
        EXPECT_EQ(Highlighted(s, skill), skill != kAimedShot && skill != kDeadlyBullets) << "skill " << skill;
    Use(s, kAimedShot);
    EXPECT_EQ(s.game.Resources[0], 6);

    // The price slots, two rows of three, by resource row: grey bullet 0, wrench 1, red cross 2, crosshair 3,
    // grenade 4; -1 an empty slot.
    const int slots[7][6] = {{-1, 0, 0, -1, 3, 4}, {-1, 3, 2, -1, 1, 1}, {3, 3, 2, 1, 1, 0}, {0, 0, 4, 4, 4, 4},
                             {1, 1, 2, 2, 2, 2},   {4, 4, 4, 0, 1, 3},   {3, -1, -1, 0, -1, -1}};
    for (int skill = 0; skill < 7; ++skill)
        for (int j = 0; j < 6; ++j) {
            const std::string picture = s.Print("Image4(" + std::to_string(6 * skill + j) + ").Picture");
            EXPECT_EQ(picture, slots[skill][j] < 0 ? "none" : "resource " + std::to_string(slots[skill][j]))
                << "slot " << 6 * skill + j;
        }
}

// --- Acting at once ----------------------------------------------------------------------------------------

TEST(AimedShot, HitsForItsTierPlusStrengthAndTheEnemySkipsTwoTurns)
{
    // The roll of 0..100 picks the tier: 1 below 34, 2 below 67, 3 from there; Strength 1 adds one, Accuracy 2
    // nothing.
    for (const auto& [roll, damage] : std::map<int, int>{{33, 2}, {34, 3}, {66, 3}, {67, 4}}) {
        SCOPED_TRACE("roll " + std::to_string(roll));
        Session s(5, kEverySkill);
        Enter(s, 1, 0);
        Set(s, {"Strength 1", "Accuracy 2"});
        Afford(s, kAimedShot);
        s.Sounds();
        s.Run("seed " + std::to_string(SeedRolling(roll, 100)));
        Use(s, kAimedShot);
        EXPECT_EQ(40 - s.game.EnemyHealth, damage);
        EXPECT_TRUE(IsShot(s.Sounds()));
        Expect(s, {"InputReady True"});  // the shot is not a move
    }

    Session s(5, kEverySkill);
    Enter(s, 1, 0);
    Set(s, {"EnemyHitChance 0", "DeadlyBulletsTurns 3"});
    Afford(s, kAimedShot);
    Use(s, kAimedShot);
    EXPECT_EQ(s.game.DeadlyBulletsTurns, 3) << "nor does it use up a deadly-bullets move";
    // Two moves without an answer; the third goes through the gate as usual.
    for (int move = 1; move <= 3; ++move) EXPECT_EQ(EnemyAnswers(s), move == 3) << "move " << move;
    EXPECT_EQ(s.game.ImmobilisedTurns, 0);

    // With the last enemy dead the stage is won at once.
    Session last(5, kEverySkill);
    Enter(last, 0, 1);  // "Misja 1": the robot
    Set(last, {"EnemyHealth 1"});
    Afford(last, kAimedShot);
    Use(last, kAimedShot);
    EXPECT_TRUE(last.game.timers[kStageDonePause].Enabled());
    Expect(last, {"StageDoneLabel.Visible True"});
}

TEST(Healing, HealsItsRangeAndCostsATurnInAFight)
{
    // The roll of 0..5 x (Intelligence + 1), the base of 10 + 5 x Intelligence, and the Intelligence the heal
    // adds once more; no enemy, so no turn is lost.
    for (int intelligence : {0, 2}) {
        const int most = (intelligence + 1) * 5;
        for (int roll : {0, most}) {
            SCOPED_TRACE("intelligence " + std::to_string(intelligence) + ", roll " + std::to_string(roll));
            Session s(5, kEverySkill);
            Enter(s, 0, 0);
            Set(s, {"Intelligence " + std::to_string(intelligence), "Health 1", "MaxHealth 100"});
            Afford(s, kHealing);
            s.Run("seed " + std::to_string(SeedRolling(roll, most)));
            Use(s, kHealing);
            EXPECT_EQ(s.game.Health - 1, roll + 10 + 6 * intelligence);
            Expect(s, {"InputReady True"});
            EXPECT_FALSE(s.game.timers[kAttackTimer].Enabled());
        }
    }

    // In a fight the enemy answers, unless it is immobilised; no deadly-bullets move is used up.
    Session fight(5, kEverySkill);
    Enter(fight, 1, 0);
    Set(fight, {"Health 10", "DeadlyBulletsTurns 2", "ImmobilisedTurns 2"});
    Afford(fight, kHealing);
    Use(fight, kHealing);
    EXPECT_FALSE(fight.game.timers[kAttackTimer].Enabled());
    Expect(fight, {"ImmobilisedTurns 1", "InputReady True"});
    Set(fight, {"ImmobilisedTurns 0"});
    Afford(fight, kHealing);
    Use(fight, kHealing);
    EXPECT_TRUE(fight.game.timers[kAttackTimer].Enabled());
    Expect(fight, {"InputReady False", "Pointer EnemyTurnCursor", "DeadlyBulletsTurns 2"});
}

TEST(DeadlyBullets, MultiplyBulletDamageForThreeMovesCascadesIncludedAndAReuseStartsThemAgain)
{
    Session s(5, kEverySkill);
    Enter(s, 1, 0);
    // Strength 1 multiplies by 3; Accuracy 2 is added after the multiplication.
    Set(s, {"EnemyHitChance 0", "EnemyHealth 200", "Health 100", "MaxHealth 100", "Strength 1", "Accuracy 2"});
    Afford(s, kDeadlyBullets);
    s.Sounds();
    s.Click("Label13(0)");
    Expect(s, {"DeadlyBulletsTurns 3"});
    EXPECT_EQ(s.Sounds(), std::vector<int>{4});

    // Move 1: the run of red crosses in row 3 drops two brown bullets onto a third in column 1, a second run
    // in the same move. It is multiplied; the move counts once.
    Lay(s, Board({"1.......", "1.......", "55353...", "1......."}));
    Swap(s, 33, 34);
    Settle(s);
    EXPECT_GE(200 - s.game.EnemyHealth, 3 * 2 + 2) << "the cascading run of at least three bullets, multiplied";
    EXPECT_EQ(s.game.DeadlyBulletsTurns, 2);
    // Bought again after move 2 with one move left: three moves from there, not four.
    for (int move = 2; move <= 6; ++move) {
        if (move == 3) {
            Afford(s, kDeadlyBullets);
            s.Click("Label13(1)");
            EXPECT_EQ(s.game.DeadlyBulletsTurns, 3) << "a second use starts the three moves again";
        }
        const int before = s.game.EnemyHealth;
        PlayRun(s, "111");
        EXPECT_EQ(before - s.game.EnemyHealth, move <= 5 ? 3 * 2 + 2 : 2 + 2) << "move " << move;
        Settle(s);
    }
    EXPECT_EQ(s.game.DeadlyBulletsTurns, 0);
}

// --- Targets on the board ----------------------------------------------------------------------------------

TEST(Grenade, ClearsEveryCellWithinTwoStepsKeepsTheBorderAndHitsOncePerBrownBullet)
{
    // Thrown at every cell of a board of brown bullets (every other one green-tipped) with Strength 1 and
    // Accuracy 2: it clears the playable cells at most two steps away along rows and columns, and the enemy
    // loses 1.5 per bullet cleared, exact halves rounded to the even neighbour; greens and accuracy add nothing.
    const std::string bullets = "1g1g1g1g\ng1g1g1g1\n1g1g1g1g\ng1g1g1g1\n1g1g1g1g\ng1g1g1g1\n1g1g1g1g\ng1g1g1g1\n";
    for (int target = 11; target <= 88; ++target) {
        if (!IsPlayable(target)) continue;
        SCOPED_TRACE("cell " + std::to_string(target));
        Session s(5, kEverySkill);
        Enter(s, 1, 0);
        Set(s, {"Strength 1", "Accuracy 2"});
        s.SetBoard(bullets);
        Afford(s, kGrenade);
        Use(s, kGrenade);
        s.Press(target);
        std::set<int> area;
        for (int cell = 11; cell <= 88; ++cell)
            if (IsPlayable(cell) &&
                std::abs(RowOf(cell) - RowOf(target)) + std::abs(ColumnOf(cell) - ColumnOf(target)) <= 2)
                area.insert(cell);
        EXPECT_EQ(ClearedCells(s), area);
        EXPECT_EQ(40 - s.game.EnemyHealth, std::nearbyint(1.5 * static_cast<double>(area.size())));
        if (RowOf(target) <= 2 || RowOf(target) >= 7 || ColumnOf(target) <= 2 || ColumnOf(target) >= 7)
            ExpectBorderIntact(s);
    }

    // The pointer shows the grenade until the throw, and a selection made before stays. The blast, the fall
    // and one turn end follow as after a swap, with no penalty when the last swap had matched.
    Session s(5, kEverySkill);
    Enter(s, 1, 0);
    Set(s, {"EnemyHitChance 0", "ImmobilisedTurns 3", "SwapUnmatched False"});
    Lay(s, Board({}));
    Afford(s, kGrenade);
    s.Press(45);
    s.Sounds();
    Use(s, kGrenade);
    Expect(s, {"Pointer GrenadeCursor", "InputReady True"});
    EXPECT_FALSE(s.game.timers[kTargetBlinkTimer].Enabled()) << "the grenade does not blink";
    s.Press(34);
    Expect(s, {"Pointer NormalCursor", "InputReady False", "SelectionMarker.Visible True"});
    // No brown bullet in the area: no damage, but the boom and the hit display all the same.
    EXPECT_EQ(s.Sounds(), std::vector<int>{9});
    Expect(s, {"EnemyHealth 40", "HeroShotFrame.Visible True"});
    EXPECT_TRUE(s.game.timers[kBlastTimer].Enabled());
    const int health = s.game.Health;
    Settle(s);
    // Exactly one turn end, and no penalty: the last swap had matched.
    Expect(s, {"ImmobilisedTurns 2", "Health " + std::to_string(health)});
}

TEST(Blast, ClearsEveryIconOfThePressedKindCornersIncludedWithNoEffectOfItsOwn)
{
    Session s(5, kEverySkill);
    Enter(s, 1, 0);
    Set(s, {"EnemyHitChance 0", "ImmobilisedTurns 3"});
    // Brown bullets, red and green tipped, in the first and the last playable cell among others.
    Lay(s, Board({"1g.....1", "......1.", "....g...", "........", "........", "........", "........", ".......1"}));
    std::set<int> bullets;
    for (int cell = 11; cell <= 88; ++cell)
        if (s.game.Board[static_cast<size_t>(cell)] == kBrownBullet) bullets.insert(cell);
    ASSERT_TRUE(bullets.count(11) && bullets.count(88));
    Afford(s, kBlast);
    Use(s, kBlast);
    Expect(s, {"Pointer TargetCursorA"});
    s.Press(12);
    EXPECT_EQ(ClearedCells(s), bullets);
    for (int cell : bullets) EXPECT_FALSE(s.game.GreenFlag[static_cast<size_t>(cell)]);
    // The cleared bullets shoot nobody, and the board is locked until the turn ends.
    Expect(s, {"EnemyHealth 40", "BlastPending False", "Pointer NormalCursor", "InputReady False"});
    EXPECT_FALSE(s.game.timers[kTargetBlinkTimer].Enabled());
    s.Press(45);
    Expect(s, {"SelectionMarker.Visible False"});
    Settle(s);
    Expect(s, {"ImmobilisedTurns 2"});  // exactly one turn end
}

TEST(Teleport, SwapsAnyTwoCellsAndAnUnmatchedOneCostsAThird)
{
    Session s(5, kEverySkill);
    Enter(s, 1, 0);
    Set(s, {"EnemyHitChance 0", "Health 60", "MaxHealth 60"});
    Lay(s, Board({}));
    Afford(s, kTeleport);
    Use(s, kTeleport);
    // The blink alternates the two target frames every 150 ms.
    Expect(s, {"TeleportPending True", "Pointer TargetCursorA"});
    s.Advance(150);
    Expect(s, {"Pointer TargetCursorB"});
    s.Advance(150);
    Expect(s, {"Pointer TargetCursorA"});
    // Selecting and deselecting keeps it armed; then opposite corners swap.
    s.Press(11);
    s.Press(11);
    Expect(s, {"TeleportPending True"});
    const int16_t corner = s.game.Board[11], other = s.game.Board[88];
    Swap(s, 11, 88);
    Expect(s, {"TeleportPending False", "Pointer NormalCursor"});
    EXPECT_FALSE(s.game.timers[kTargetBlinkTimer].Enabled());
    s.Advance(240);
    EXPECT_EQ(s.game.Board[11], other);
    EXPECT_EQ(s.game.Board[88], corner);
    Expect(s, {"Health 40"});  // nothing lined up: a third of 60 is lost
}

TEST(Targeting, AnArmedSkillIsPaidOnceAndLightsAgainAfterItsTurn)
{
    for (int skill : {kTeleport, kGrenade, kBlast}) {
        SCOPED_TRACE("skill " + std::to_string(skill));
        Session s(5, kEverySkill);
        Enter(s, 1, 0);
        Set(s, {"EnemyHitChance 0", "Health 60", "MaxHealth 60"});
        Lay(s, Board({}));
        Afford(s, skill);
        Use(s, skill);
        // A second price, come while the skill is armed, buys nothing.
        Afford(s, skill);
        EXPECT_FALSE(Highlighted(s, skill));
        const auto resources = s.game.Resources;
        Use(s, skill);  // a double click
        EXPECT_EQ(s.game.Resources, resources);
        if (skill == kTeleport) s.Press(11);
        s.Press(45);
        Settle(s);
        EXPECT_TRUE(Highlighted(s, skill)) << "the turn's refresh lights it again";
    }
}

TEST(Targeting, EachPressServesOneArmedSkillAndThePointerAlwaysTellsWhich)
{
    Session s(5, kEverySkill);
    Enter(s, 1, 0);
    Set(s, {"EnemyHitChance 0", "Health 60", "MaxHealth 60"});
    Lay(s, Board({}));
    GiveResources(s, 6);
    Use(s, kBlast);
    Use(s, kTeleport);
    // "Wybuch" takes the press; the teleport waits on, and the pointer keeps blinking for it.
    s.Press(11);
    EXPECT_TRUE(ClearedCells(s).count(11));
    EXPECT_TRUE(s.game.timers[kTargetBlinkTimer].Enabled());
    Expect(s, {"TeleportPending True", "Pointer TargetCursorA"});
    Settle(s);
    Expect(s, {"TeleportPending True"});

    // "Wybuch" again, then a grenade: the grenade goes first, and the pointer shows it, not the blink.
    GiveResources(s, 6);
    Use(s, kBlast);
    GiveResources(s, 6);
    Use(s, kGrenade);
    Expect(s, {"Pointer GrenadeCursor"});
    s.Advance(450);
    Expect(s, {"Pointer GrenadeCursor"});
    // Healing hands the enemy a turn: its cursor shows while it shoots, and the grenade is still there after.
    Use(s, kHealing);
    Expect(s, {"Pointer EnemyTurnCursor"});
    Settle(s);
    Expect(s, {"GrenadePending True", "Pointer GrenadeCursor"});
    s.Press(55);
    EXPECT_EQ(ClearedCells(s).size(), 13u) << "the grenade's area";
    Expect(s, {"GrenadePending False", "BlastPending True", "TeleportPending True", "Pointer TargetCursorA"});
    Settle(s);
    s.Press(44);
    Expect(s, {"BlastPending False", "TeleportPending True"});
}

// --- Bullet Time -------------------------------------------------------------------------------------------

TEST(BulletTime, SlowsTheBombForFifteenSecondsWithTheSoundAtTheStartAndTheHalf)
{
    Session s(5, kEverySkill);
    Enter(s, 2, 2);  // "Misja 3": the bomb of 1500 ticks
    ASSERT_TRUE(s.game.timers[kBombClock].Enabled());
    Afford(s, kBulletTime);
    s.Sounds();
    const int16_t ticks = s.game.BombTicks;
    Use(s, kBulletTime);
    const int64_t start = Now(s);
    EXPECT_EQ(s.Sounds(), std::vector<int>{12});
    EXPECT_EQ(s.game.timers[kBombClock].Interval(), 200);
    Expect(s, {"BulletTimeBar.Visible True", "BulletTimeBar.Left 2400", "BulletTimeBar.Width 3855"});
    s.Advance(1000);
    EXPECT_EQ(s.game.BombTicks, ticks - 5) << "one bomb tick per 200 ms";
    Expect(s, {"BulletTimeBar.Width 3595", "BulletTimeBar.Left 2530"});
    s.Advance(static_cast<int>(start + 7499 - Now(s)));
    EXPECT_TRUE(s.Sounds().empty());
    s.Advance(1);
    EXPECT_EQ(s.Sounds(), std::vector<int>{12});
    s.Advance(static_cast<int>(start + 14999 - Now(s)));
    EXPECT_TRUE(s.game.timers[kBulletTimeDuration].Enabled());
    s.Advance(1);
    EXPECT_FALSE(s.game.timers[kBulletTimeDuration].Enabled());
    EXPECT_FALSE(s.game.timers[kBulletTimeBar].Enabled());
    Expect(s, {"BulletTimeBar.Visible False"});
    EXPECT_EQ(s.game.timers[kBombClock].Interval(), 100);
    EXPECT_TRUE(s.Sounds().empty());

    // Used again right after its half, it lasts two more duration ticks; the bar, restarted on a running
    // clock, runs out before the end and stops at nothing.
    Afford(s, kBulletTime, 2);
    Use(s, kBulletTime);
    const int64_t second = Now(s);
    s.Advance(7500);
    Use(s, kBulletTime);
    Expect(s, {"BulletTimeBar.Width 3855"});
    s.Advance(static_cast<int>(second + 22499 - Now(s)));
    EXPECT_TRUE(s.game.timers[kBulletTimeDuration].Enabled());
    Expect(s, {"BulletTimeBar.Width 0", "BulletTimeBar.Left 4327.5"});
    s.Advance(1);
    EXPECT_FALSE(s.game.timers[kBulletTimeDuration].Enabled());
}

TEST(BulletTime, TheEnemyAnswersEverySecondMoveBeginningWithTheFirst)
{
    Session s(5, kEverySkill);
    Enter(s, 1, 0);
    Set(s, {"EnemyHitChance 0", "EnemyAttackToggle True"});
    Afford(s, kBulletTime);
    Use(s, kBulletTime);
    Expect(s, {"EnemyAttackToggle False"});
    for (int move = 1; move <= 5; ++move) EXPECT_EQ(EnemyAnswers(s), move % 2 == 1) << "move " << move;
    ASSERT_LT(Now(s), 15000) << "all five moves fell within the slow time";
}

// --- Descriptions ------------------------------------------------------------------------------------------

TEST(Descriptions, SkillsAndTheHeroAreDescribedWithTheNumbersOfTheirAttributes)
{
    Session s(5, kEverySkill);
    Enter(s, 1, 0);
    const auto text = [&](int skill) {
        s.Run("move Image2(" + std::to_string(skill) + ")");
        return s.Print("HoverLabel.Caption");
    };
    EXPECT_EQ(text(kTeleport), "\"Teleport\\r\\n\\r\\nZamienia miejscami dwa dowolne pola na planszy (uwzględnia karę "
                               "za niepołączenie ikon).\"");
    Expect(s, {"TutorialPanel.Visible False"});
    EXPECT_EQ(text(kBulletTime), "\"Bullet Time\\r\\n\\r\\nCzas leci wolniej! Masz więcej czasu na rozbrajanie bomb, a "
                                 "przeciwnicy atakują z 2x mniejszą częstotliwością.\"");
    EXPECT_EQ(text(kBlast), "\"Wybuch\\r\\n\\r\\nUsuwa wszystkie elementy wybranego typu z planszy.\"");

    // Over three rounds every attribute takes each value and no two move together, so a text reading the wrong
    // attribute shows a wrong number in some round.
    const int strength[3] = {0, 1, 2}, intelligence[3] = {1, 2, 0}, dexterity[3] = {2, 0, 1};
    const int accuracy[3] = {1, 0, 2}, endurance[3] = {0, 2, 1};
    const std::string grenade = "\"Rzut granatem\\r\\n\\r\\nNiszczy spory obszar na planszy. Każdy zniszczony brązowy "
                                "pocisk zadaje przeciwnikowi ";
    const std::string perBullet[3] = {"1", "1,5", "2"};
    const std::string healed[3] = {"10-15", "15-25", "20-35"};
    for (int round = 0; round < 3; ++round) {
        const std::string strengthText = std::to_string(strength[round]);
        Set(s, {"Strength " + strengthText, "Intelligence " + std::to_string(intelligence[round]),
                "Dexterity " + std::to_string(dexterity[round]), "Accuracy " + std::to_string(accuracy[round]),
                "Endurance " + std::to_string(endurance[round])});
        EXPECT_EQ(text(kAimedShot), "\"Celny strzał\\r\\n\\r\\nZadaje obrażenia " + std::to_string(strength[round] + 1) +
                                        "-" + std::to_string(strength[round] + 3) + " i unieruchamia wroga na 2 tury.\"");
        EXPECT_EQ(text(kGrenade), grenade + perBullet[strength[round]] + " pkt obrażeń.\"");
        EXPECT_EQ(text(kHealing), "\"Leczenie\\r\\n\\r\\nLeczy " + healed[intelligence[round]] + " obrażeń.\"");
        EXPECT_EQ(text(kDeadlyBullets), "\"Śmiercionośne naboje\\r\\n\\r\\nPrzez 3 tury zadajesz " +
                                            std::to_string(strength[round] + 2) + "x więcej obrażeń od naboi.\"");
        // Straight from a skill onto the hero: the attributes in one column, in the order shown everywhere.
        s.Run("move Image3");
        EXPECT_EQ(s.Print("HoverLabel.Caption"),
                  "\"MOC:          " + strengthText + "\\r\\nZRĘCZNOŚĆ:    " + std::to_string(dexterity[round]) +
                      "\\r\\nCELNOŚĆ:      " + std::to_string(accuracy[round]) + "\\r\\nWYTRZYMAŁOŚĆ: " +
                      std::to_string(endurance[round]) + "\\r\\nINTELIGENCJA: " + std::to_string(intelligence[round]) +
                      "\"");
    }

    // Price slots and the "5x" labels describe their skill too.
    s.Run("move Image4(20)");
    EXPECT_EQ(s.Print("HoverLabel.Caption").substr(0, 15), "\"Rzut granatem\\");
    s.Run("move Label13(1)");
    EXPECT_EQ(s.Print("HoverLabel.Caption").rfind("\"Śmiercionośne naboje", 0), 0u);

    // Onto the board: nothing, and the tutorial panel is back; so it is from the hero panel onto the skill
    // panel's background.
    s.Run("move Image1(45)");
    Expect(s, {"HoverLabel.Caption \"\"", "TutorialPanel.Visible True"});
    s.Run("move Frame1");
    Expect(s, {"TutorialPanel.Visible False"});
    s.Run("move " + Corner(s, "Frame2"));
    Expect(s, {"TutorialPanel.Visible True", "HoverLabel.Caption \"\""});
}

TEST(Descriptions, TheLevelUpScreenDescribesTheRowUnderThePointer)
{
    Session s(5, ProgressText({2, 0, 0, 0, 0, 0, 0, 0}));
    s.Run("call PrepareLevelUp 1");
    ASSERT_EQ(s.Print("LevelUpScreen.Visible"), "True");
    // The rows in the order shown: MOC, ZRĘCZNOŚĆ, CELNOŚĆ, WYTRZYMAŁOŚĆ, INTELIGENCJA.
    const char* const descriptions[5] = {
        "MOC zwiększa siłę ataków specjalnych: celnego strzału, rzutu granatem i śmiercionośnych naboi.",
        "ZRĘCZNOŚĆ zwiększa Twoje zdolności inżynieryjne, łączenie kluczy daje teraz lepsze efekty (+50% od wartości "
        "bazowej)",
        "CELNOŚĆ podwyższa skuteczność Twoich strzałów - łączenie naboi zadaje o 50% obrażeń więcej (liczone od "
        "wartości bazowej)",
        "WYTRZYMAŁOŚĆ powiększa Twoje punkty życia o 25%",
        "INTELIGENCJA daje bonus +50% przy łączeniu czerwonych krzyżyków i ulepsza zdolność *Leczenie*.",
    };
    for (int row = 4; row >= 0; --row) {
        s.Run("move Label9(" + std::to_string(row + 1) + ")");
        EXPECT_EQ(s.Print("Label11.Caption"), "\"" + std::string(descriptions[row]) + "\"") << "name of row " << row;
        s.Run("move Label9(0)");
        s.Run("move Label10(" + std::to_string((row + 2) % 5) + ")");
        EXPECT_EQ(s.Print("Label11.Caption"), "\"" + std::string(descriptions[(row + 2) % 5]) + "\"")
            << "\"+\" of row " << (row + 2) % 5;
    }
    s.Run("move Label9(0)");
    EXPECT_EQ(s.Print("Label11.Caption"), "\"" + std::string(descriptions[2]) + "\"") << "the header changes nothing";
}

// --- What carries over -------------------------------------------------------------------------------------

TEST(SkillLifetimes, StagesCarryArmedSkillsButLeavingOrStartingAMissionClearsThem)
{
    Session s(5, kEverySkill);
    Enter(s, 1, 0);
    Set(s, {"EnemyHitChance 0"});
    GiveResources(s, 6);
    Use(s, kDeadlyBullets);
    GiveResources(s, 6);
    Use(s, kBulletTime);
    GiveResources(s, 6);
    Use(s, kTeleport);
    Use(s, kBlast);
    GiveResources(s, 6);
    Use(s, kGrenade);

    // Into the next stage: all of it stays.
    s.Run("set MissionStage 1");
    s.Run("call SetUpStage 1 1");
    s.Advance(64 * 30);
    Expect(s, {"GrenadePending True", "BlastPending True", "TeleportPending True", "Pointer GrenadeCursor",
               "DeadlyBulletsTurns 3"});
    EXPECT_TRUE(s.game.timers[kBulletTimeDuration].Enabled());

    // T: nothing armed is left, the pointer is the ordinary one, slow time is over.
    s.Key(27);
    s.Key(84);
    Expect(s, {"GrenadePending False", "BlastPending False", "TeleportPending False", "Pointer NormalCursor"});
    EXPECT_FALSE(s.game.timers[kTargetBlinkTimer].Enabled());
    EXPECT_FALSE(s.game.timers[kBulletTimeDuration].Enabled());

    // A new mission also starts without deadly bullets, slow time or an armed target left from the last.
    s.Run("set DeadlyBulletsTurns 2");
    s.Run("set BlastPending True");
    s.Run("call StartBulletTime");
    s.Run("call ShowBoardPointer");
    s.Click("\"Gra\"");
    s.Click("Command4(2)");
    s.Click("\"Rozpocznij misję ->\"");
    Expect(s, {"DeadlyBulletsTurns 0", "BlastPending False", "Pointer NormalCursor"});
    EXPECT_FALSE(s.game.timers[kBulletTimeDuration].Enabled());
    EXPECT_EQ(s.game.timers[kBombClock].Interval(), 100);
}

TEST(SkillLifetimes, ALostOrAWonMissionShowsTheOrdinaryPointerWhileWhatIsArmedWaitsForTheNextStart)
{
    // Killed by the enemy's shot with "Wybuch" armed: the shot's end hands the pointer back, to the ordinary one.
    Session lost(5, kEverySkill);
    Enter(lost, 1, 0);
    Set(lost, {"EnemyHitChance 100", "Health 1"});
    GiveResources(lost, 6);
    Use(lost, kBlast);
    lost.Run("call StartEnemyAttack");
    lost.AdvanceUntil([&] { return lost.game.timers[kFailureTimer].Enabled(); });
    Expect(lost, {"Pointer NormalCursor"});
    EXPECT_FALSE(lost.game.timers[kTargetBlinkTimer].Enabled());
    lost.AdvanceUntil([&] { return lost.game.screen.MissionMenuScreen->visible; });
    Expect(lost, {"Pointer NormalCursor", "BlastPending True"});

    // The bomb going off in slow time with "Wybuch" armed: slow time ends, and no shot follows to hand the
    // pointer back.
    Session bombed(5, kEverySkill);
    Enter(bombed, 2, 2);
    GiveResources(bombed, 6);
    Use(bombed, kBlast);
    Use(bombed, kBulletTime);
    Set(bombed, {"BombTicks 1"});
    bombed.Advance(200);
    ASSERT_TRUE(bombed.game.timers[kFailureTimer].Enabled());
    EXPECT_FALSE(bombed.game.timers[kBulletTimeDuration].Enabled());
    Expect(bombed, {"Pointer NormalCursor"});
    EXPECT_FALSE(bombed.game.timers[kTargetBlinkTimer].Enabled());

    // The last stage done with "Teleport" armed: the pause keeps the target, "MISJA UKOŃCZONA!" does not.
    Session won(5, kEverySkill);
    Enter(won, 1, 2);
    GiveResources(won, 6);
    Use(won, kTeleport);
    Set(won, {"EnemyRequired False"});
    won.Run("call CheckStageDone");
    won.Advance(700);
    EXPECT_TRUE(won.game.timers[kTargetBlinkTimer].Enabled());
    won.AdvanceUntil([&] { return won.game.screen.MissionCompleteScreen->visible; });
    Expect(won, {"Pointer NormalCursor"});
    EXPECT_FALSE(won.game.timers[kTargetBlinkTimer].Enabled());
    // Nor the level-up screen, nor the mission list.
    won.Click("MissionCompleteButton");
    won.Advance(450);
    Expect(won, {"Pointer NormalCursor", "TeleportPending True"});
    won.Click("PlusLabels(0)");
    won.Click("LevelUpOk");
    Expect(won, {"Pointer NormalCursor"});
    won.Click("Command4(1)");
    won.Click("\"Rozpocznij misję ->\"");
    Expect(won, {"TeleportPending False", "Pointer NormalCursor"});
}

}  // namespace
}  // namespace kr
