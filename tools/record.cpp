/*
 * Records a live session as a script that the script runner can replay. Started opens the script
 * with the seed, any message-box answers given before start-up, the start command, and set lines
 * for the progress loaded at start-up. Handle then computes each input's line from the form's
 * state before delivering the input, and writes it after waits that cover the time that has
 * passed. AnswerLog sits in front of the real message boxes and queues each answer, and Write
 * places those answers ahead of the line that follows. The destructor flushes the remaining waits
 * and answers, and Snapshot renders the board, timers, pointer and a fixed list of variables as
 * text.
 */
#include "tools/record.h"

#include <algorithm>
#include <utility>

#include "game/game.h"
#include "tools/script.h"
#include "tools/variables.h"

namespace kr::record {
namespace {

// Produces the "@X,Y" form that the runner's Aim parses back as twips.
std::string Point(const Input& input)
{
    return "@" + script::FormatNumber(input.x) + "," + script::FormatNumber(input.y);
}

// Only these controls produce a click or release line; a release over any other control is not
// recorded.
bool Clickable(const ui::Control& control)
{
    return control.onClick || control.kind == ui::ControlKind::CheckBox;
}

// Snapshot tries each name first as a variable and then as a control property.
constexpr const char* kSnapshotNames[] = {
    "Health", "MaxHealth", "Resources(0)", "Resources(1)", "Resources(2)", "Resources(3)", "Resources(4)",
    "Resources(5)", "ChosenMission", "MissionStage", "EnemyHealth", "TerminalWork", "BombWork", "BombTicks",
    "InputReady", "SelectedCell", "CursorCell", "BoardCursor.Visible", "ChosenSkill", "SkillCursor.Visible",
    "UnlockedMissions", "SoundOn", "TutorialOn", "TutorialPage", "Strength",
    "Intelligence", "Dexterity", "Endurance", "Accuracy", "MenuLayer.Visible", "MainMenuScreen.Visible",
    "MissionMenuScreen.Visible", "BriefingScreen.Visible", "OptionsScreen.Visible", "LevelUpScreen.Visible",
    "MissionCompleteScreen.Visible", "ReturnPrompt.Visible"};

}  // namespace

std::string Snapshot(const Game& g)
{
    std::string text = script::DumpBoard(g);
    text += "Now = " + std::to_string(g.timers.Now()) + "\nTicks = " + std::to_string(g.timers.TicksRun()) + "\n";
    text += "Pointer = " + ui::Describe(g.form.pointer) + "\n";
    for (const char* name : kSnapshotNames) {
        std::optional<std::string> value = script::ReadVariable(g, name);
        if (!value) value = script::ReadProperty(g, name);
        // A name that neither lookup knows is shown as "?" instead of stopping the snapshot.
        text += std::string(name) + " = " + value.value_or("?") + "\n";
    }
    return text;
}

void Deliver(ui::Form& form, const Input& input)
{
    switch (input.kind) {
    case InputKind::Press: form.MouseDown(input.x, input.y); break;
    case InputKind::Release: form.MouseUp(input.x, input.y); break;
    case InputKind::Move: form.MouseMove(input.x, input.y); break;
    case InputKind::Key: form.KeyDown(input.key, input.shift); break;
    }
}

// Each answer is recorded in the order its box was closed, which is the order in which a replay's
// queue hands them out.
void AnswerLog::ShowOk(const std::string& text)
{
    boxes_.ShowOk(text);
    answers_.emplace_back("ok");
}

bool AnswerLog::AskYesNo(const std::string& title, const std::string& text)
{
    const bool yes = boxes_.AskYesNo(title, text);
    answers_.emplace_back(yes ? "yes" : "no");
    return yes;
}

// Empties the log, so each answer is written exactly once.
std::vector<std::string> AnswerLog::Take() { return std::exchange(answers_, {}); }

Recorder::Recorder(Game& game, AnswerLog& answers, Sink sink)
    : game_(game), answers_(answers), sink_(std::move(sink))
{
}

// An empty line writes only the pending answers and the waits up to the current time.
Recorder::~Recorder() { Write({}); }

void Recorder::Started(uint32_t seed)
{
    std::string text = "# Recorded by kruszarka --record; replay with kruszarka-script in an empty folder.\n";
    text += "seed " + std::to_string(seed) + "\n";
    for (const std::string& answer : answers_.Take()) text += "answer " + answer + "\n";
    text += "start\n# The progress the game read at start-up.\n";
    const Game& g = game_;
    // These values are written as set lines so that a replay run in an empty folder starts from
    // the same progress.
    const std::pair<const char*, int16_t> progress[] = {
        {"UnlockedMissions", g.UnlockedMissions}, {"SoundOn", g.SoundOn},     {"Strength", g.Strength},
        {"Intelligence", g.Intelligence},         {"Dexterity", g.Dexterity}, {"Endurance", g.Endurance},
        {"Accuracy", g.Accuracy},                 {"TutorialOn", g.TutorialOn}};
    for (const auto& [name, value] : progress) text += "set " + std::string(name) + " " + std::to_string(value) + "\n";
    // Later waits are counted from this moment, so time spent before start-up is never replayed.
    written_ = g.timers.Now();
    sink_(text);
}

void Recorder::Handle(const Input& input)
{
    // The line is computed before delivery because delivery can hide controls or open screens,
    // which would change what the hit test finds.
    const std::optional<std::string> line = LineFor(input);
    Deliver(game_.form, input);
    if (line) Write(*line);
}

std::optional<std::string> Recorder::LineFor(const Input& input)
{
    const ui::Form& form = game_.form;
    if (input.kind == InputKind::Key) return "key " + std::to_string(input.key) + (input.shift ? " shift" : "");
    const ui::Control* hit = form.HitTest(input.x, input.y);
    switch (input.kind) {
    case InputKind::Press:
        // The control under a press is remembered even when nothing is written, so the release can
        // tell whether the press and release landed on one control. A control with only onClick
        // writes "click X" at release; one with onMouseDown writes "press X" and then "release X".
        pressed_ = hit;
        if (hit && hit->onMouseDown) return "press " + Target(*hit, input);
        break;
    case InputKind::Release:
        // A press that ran a handler is already written down; the click then needs only the release.
        if (std::exchange(pressed_, nullptr) == hit && hit && Clickable(*hit))
            return (hit->onMouseDown ? "release " : "click ") + Target(*hit, input);
        break;
    case InputKind::Move: {
        // Any move hides the board and skill cursors: while one shows, a move within a control counts too.
        const bool hidesCursor = game_.screen.BoardCursor->visible || game_.screen.SkillCursor->visible;
        // A move that stays on the same control is left out unless a cursor is showing.
        if (under_ == hit && !hidesCursor) break;
        under_ = hit;
        if (!hit && (hidesCursor || form.onBackgroundMouseMove))
            return "move " + Point(input) + "  # the window's background";
        if (hit && (hidesCursor || hit->onMouseMove)) return "move " + Target(*hit, input);
        break;
    }
    case InputKind::Key: break;
    }
    return std::nullopt;
}

std::string Recorder::Target(const ui::Control& control, const Input& input) const
{
    const ui::Form& form = game_.form;
    const ui::Rect bounds = form.Bounds(control);
    // The replay aims a named control at its centre, so the name is used only when the centre hits
    // this control; otherwise the exact point is written and the name is kept as a comment.
    if (form.HitTest(bounds.left + bounds.width / 2, bounds.top + bounds.height / 2) != &control)
        return Point(input) + "  # " + control.name;
    std::string target = control.name;
    // A caption with a line break would break the one-line script comment, so it is omitted.
    if (!control.caption.empty() && control.caption.find_first_of("\r\n") == std::string::npos)
        target += "  # \"" + control.caption + "\"";
    return target;
}

void Recorder::Write(const std::string& line)
{
    std::string text;
    // Boxes take queued answers in turn, so every answer goes ahead of the wait in which its box showed.
    for (const std::string& answer : answers_.Take()) text += "answer " + answer + "\n";
    const int64_t now = game_.timers.Now();
    // A pause longer than a runner's wait takes becomes several waits, which run the same ticks.
    while (written_ < now) {
        // For example, a gap of twice kLongestWait plus 5 is written as three waits: two of
        // kLongestWait and one of 5.
        const int64_t step = std::min(now - written_, script::kLongestWait);
        text += "wait " + std::to_string(step) + "\n";
        written_ += step;
    }
    if (!line.empty()) text += line + "\n";
    // Nothing is sent to the sink when there is no line, answer or elapsed time.
    if (!text.empty()) sink_(text);
}

}  // namespace kr::record
