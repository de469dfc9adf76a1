/*
 * Moves and presses a gamepad cursor over the skill frames that show, keeping its place in
 * ChosenSkill between calls. MoveSkillCursor rebuilds the list of shown frames on each call, so a
 * frame that has gone is skipped. PressSkillCursor and the number keys both end in
 * PressSkillFrame, which uses a skill only if its frame shows.
 */
#include "hero/skill_cursor.h"

#include <algorithm>
#include <vector>

#include "game/game.h"
#include "hero/skills.h"

namespace kr {
namespace {

bool FrameShown(const Game& g, int skill)
{
    return skill >= 0 && skill < kSkillCount && g.form.Shown(*g.screen.SkillFrames[static_cast<size_t>(skill)]);
}

}  // namespace

void PressSkillFrame(Game& g, int skill)
{
    if (FrameShown(g, skill)) UseSkill(g, kSkills[static_cast<size_t>(skill)]);
}

void MoveSkillCursor(Game& g, int step)
{
    std::vector<int> shown;
    for (int skill = 0; skill < kSkillCount; ++skill)
        if (FrameShown(g, skill)) shown.push_back(skill);
    if (shown.empty()) return;
    ui::Control& cursor = *g.screen.SkillCursor;
    const auto at = std::find(shown.begin(), shown.end(), g.ChosenSkill);
    const auto count = static_cast<int>(shown.size());
    int place = at == shown.end() ? 0 : static_cast<int>(at - shown.begin());
    // The double modulo keeps a negative step in range: with four shown frames, place 0 and step
    // -1 give (-1 % 4 + 4) % 4 = 3, the last frame.
    if (cursor.visible && at != shown.end()) place = ((place + step) % count + count) % count;
    g.ChosenSkill = static_cast<int16_t>(shown[static_cast<size_t>(place)]);
    // Round the frame's green border, clear of it, in the gap between two frames.
    const size_t chosen = static_cast<size_t>(g.ChosenSkill);
    const ui::Control& frame = *g.screen.SkillFrames[chosen];
    const ui::Control& border = *g.screen.SkillHighlight[chosen];
    // The border's position is relative to its frame, and the cursor is centred on it: a 70-wide
    // cursor round a 60-wide border at left 2 sits at frame.left - 3.
    cursor.left = frame.left + border.left - (cursor.width - border.width) / 2;
    cursor.top = frame.top + border.top - (cursor.height - border.height) / 2;
    cursor.visible = true;
}

void PressSkillCursor(Game& g)
{
    if (g.screen.SkillCursor->visible) PressSkillFrame(g, g.ChosenSkill);
    else MoveSkillCursor(g, 0);
}

}  // namespace kr
