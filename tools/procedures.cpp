/*
 * Builds a name-keyed table of game procedures that the scenario language can call, each wrapped
 * so that it takes a vector of 16-bit arguments and returns an optional printed result. Small
 * adapters turn plain function pointers into Procedure entries with a fixed arity, and Checked
 * attaches per-argument range rules. CallProcedure looks a name up in the table and throws
 * ScriptError for an unknown name, a wrong argument count or any argument a rule refuses. Only
 * after all of these checks pass does it run the procedure against the game. The table is built
 * once, on first use, and is never changed afterwards.
 */
#include "tools/procedures.h"

#include <map>

#include "board/fill.h"
#include "board/grid.h"
#include "board/moves.h"
#include "board/resolve.h"
#include "board/swap.h"
#include "board/targets.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/failure.h"
#include "combat/outcome.h"
#include "combat/stage.h"
#include "game/game.h"
#include "hero/bullet_time.h"
#include "hero/descriptions.h"
#include "hero/levelup.h"
#include "hero/panel.h"
#include "hero/skills.h"
#include "hero/targeting.h"
#include "shell/briefing.h"
#include "shell/progress.h"
#include "shell/screens.h"
#include "shell/tutorial.h"
#include "shell/victory.h"
#include "tools/variables.h"

namespace kr::script {
namespace {

using Args = std::vector<int16_t>;

// kAnyCell admits any index into the 100-entry board array, border included; kPlayableCell leaves
// the decision to IsPlayable.
constexpr ArgumentRule kAnyCell{[](int16_t c) { return c >= 0 && c < 100; }, "a cell 0..99"};
constexpr ArgumentRule kPlayableCell{[](int16_t c) { return IsPlayable(c); }, "a playable cell"};
constexpr ArgumentRule kMission{[](int16_t m) { return m >= 0 && m <= 9; }, "a mission 0..9"};
constexpr ArgumentRule kStage{[](int16_t s) { return s >= 0 && s <= 4; }, "a stage 0..4"};
constexpr ArgumentRule kPage{[](int16_t p) { return p >= 1 && p <= 14; }, "a page 1..14"};
constexpr ArgumentRule kAttribute{[](int16_t a) { return a >= 0 && a <= 10; }, "an attribute 0..10"};
constexpr ArgumentRule kAmount{[](int16_t a) { return a >= -1000 && a <= 1000; }, "an amount -1000..1000"};
// The bound follows kSkillCount, so the cast to SkillIndex in SkillAction only ever sees an index
// below that count.
constexpr ArgumentRule kSkill{[](int16_t s) { return s >= 0 && s < kSkillCount; }, "a skill 0..6"};
constexpr ArgumentRule kGreenTips{[](int16_t n) { return n >= 0 && n <= 8; }, "green tips 0..8"};

// Checked replaces whatever rules the wrapped adapter already set; with Checked(Action1(ShowCell),
// {kAnyCell}), for example, the first argument must lie in 0..99.
Procedure Checked(Procedure procedure, std::vector<ArgumentRule> rules)
{
    procedure.rules = std::move(rules);
    return procedure;
}

// Takes no arguments and always returns nullopt, so the runner prints nothing for the call.
Procedure Action(void (*procedure)(Game&))
{
    return {0, [procedure](Game& g, const Args&) -> std::optional<std::string> {
                procedure(g);
                return std::nullopt;
            },
            {}};
}

// Reads a[0] without a bounds check, which relies on CallProcedure having already verified an
// arity of 1.
Procedure Action1(void (*procedure)(Game&, int16_t))
{
    return {1, [procedure](Game& g, const Args& a) -> std::optional<std::string> {
                procedure(g, a[0]);
                return std::nullopt;
            },
            {}};
}

// Takes the same shape as Action1, but for procedures that take a const reference; the reference
// binds to the argument vector's element for the length of the call.
Procedure Action1Ref(void (*procedure)(Game&, const int16_t&))
{
    return {1, [procedure](Game& g, const Args& a) -> std::optional<std::string> {
                procedure(g, a[0]);
                return std::nullopt;
            },
            {}};
}

// Carries kSkill itself, so every skill procedure gets the range check without needing Checked.
Procedure SkillAction(void (*procedure)(Game&, SkillIndex))
{
    return {1, [procedure](Game& g, const Args& a) -> std::optional<std::string> {
                procedure(g, static_cast<SkillIndex>(a[0]));
                return std::nullopt;
            },
            {kSkill}};
}

// The procedure's bool becomes the printed result through FormatBool.
Procedure Test(bool (*procedure)(Game&))
{
    return {0, [procedure](Game& g, const Args&) -> std::optional<std::string> { return FormatBool(procedure(g)); },
            {}};
}

const std::map<std::string, Procedure, std::less<>>& Procedures()
{
    // This is a function-local static, so it is built on the first lookup. The std::less<>
    // comparator lets find take a string_view without building a std::string.
    static const std::map<std::string, Procedure, std::less<>> procedures{
        {"StartBoardFill", Action(StartBoardFill)},
        {"GenerateCell", Checked(Action1(GenerateCell), {kPlayableCell})},
        {"ShowCell", Checked(Action1(ShowCell), {kAnyCell})},
        {"MarkBorderRing", Action(MarkBorderRing)},
        {"RefreshHeroPanel", Action(RefreshHeroPanel)},
        {"SetUpStage", {2,
                        [](Game& g, const Args& a) -> std::optional<std::string> {
                            // The rule order matches the argument order: first the mission, then
                            // the stage.
                            SetUpStage(g, a[0], a[1]);
                            return std::nullopt;
                        },
                        {kMission, kStage}}},
        {"CheckStageDone", Action(CheckStageDone)},
        {"StartFailure", Action(StartFailure)},
        {"ShowMissionComplete", Checked(Action1Ref(ShowMissionComplete), {kMission})},
        {"PrepareLevelUp", Checked(Action1Ref(PrepareLevelUp), {kMission})},
        {"LoadProgress", Test(LoadProgress)},
        {"SaveProgress", Action(SaveProgress)},
        {"ReturnToMenu", Action(ReturnToMenu)},
        {"EnableMissionButtons", Action(EnableMissionButtons)},
        {"ShowHint", Checked(Action1(ShowHint), {kPage})},
        {"PlaceTutorialPanel", Action(PlaceTutorialPanel)},
        {"sprawdz", Test(sprawdz)},
        {"ResolveBoard", Action(ResolveBoard)},
        {"TurnEnd", Action(TurnEnd)},
        {"RenewBoard", Action(RenewBoard)},
        {"StartSwap", {2,
                       [](Game& g, const Args& a) -> std::optional<std::string> {
                           StartSwap(g, a[0], a[1]);
                           return std::nullopt;
                       },
                       {kPlayableCell, kPlayableCell}}},
        {"ShootEnemy", {2, [](Game& g, const Args& a) -> std::optional<std::string> {
                            ShootEnemy(g, a[0], a[1]);
                            return std::nullopt;
                        }, {kAmount, kGreenTips}}},
        {"DoEngineering", Checked(Action1Ref(DoEngineering), {kAmount})},
        {"HealHero", Checked(Action1Ref(HealHero), {kAmount})},
        {"StartEnemyAttack", Action(StartEnemyAttack)},
        {"UseSkill", SkillAction(UseSkill)},
        {"BoardPressed", Checked(Action1(BoardPressed), {kPlayableCell})},
        {"ThrowGrenade", Checked(Action1(ThrowGrenade), {kPlayableCell})},
        {"BlastKind", Checked(Action1(BlastKind), {kPlayableCell})},
        {"StartBulletTime", Action(StartBulletTime)},
        {"EndBulletTime", Action(EndBulletTime)},
        {"ShowBoardPointer", Action(ShowBoardPointer)},
        {"ShowSkillDescription", SkillAction(ShowSkillDescription)},
        {"ShowHeroAttributes", Action(ShowHeroAttributes)},
        {"ClearDescription", Action(ClearDescription)},
        {"MaxHealthFor", {2,
                          [](Game&, const Args& a) -> std::optional<std::string> {
                              // This entry ignores the game and, together with the two Test
                              // entries, is one of the few procedures in the table that prints a
                              // result.
                              return std::to_string(MaxHealthFor(a[0], a[1]));
                          },
                          {kMission, kAttribute}}},
    };
    return procedures;
}

}  // namespace

// The returned pointer points into the static map, which is never modified, so it stays valid for
// the rest of the program.
const Procedure* FindProcedure(std::string_view name)
{
    const auto it = Procedures().find(name);
    return it == Procedures().end() ? nullptr : &it->second;
}

std::optional<std::string> CallProcedure(Game& g, std::string_view name, const std::vector<int16_t>& args)
{
    const Procedure* procedure = FindProcedure(name);
    if (!procedure) throw ScriptError("unknown procedure: " + std::string(name));
    // The count is checked before any rule or run, because the adapters index the argument vector
    // without a bounds check.
    if (args.size() != procedure->arity) throw ScriptError("wrong number of arguments for " + std::string(name));
    // The loop stops at the shorter of the two lists, so a procedure with no rules accepts any
    // values. For example, "SetUpStage 3 7" passes the count check and kMission, then fails with
    // "argument 2 of SetUpStage must be a stage 0..4".
    for (size_t i = 0; i < args.size() && i < procedure->rules.size(); ++i)
        if (!procedure->rules[i].accepts(args[i]))
            throw ScriptError("argument " + std::to_string(i + 1) + " of " + std::string(name) + " must be " +
                              procedure->rules[i].expected);
    return procedure->run(g, args);
}

}  // namespace kr::script
