#pragma once

namespace kr {

class Game;

// Keys 1 to 7: the press a mouse makes on the skill frame `skill` (0 the top one), when that frame shows.
void PressSkillFrame(Game& g, int skill);

// The skill cursor, a gamepad's way to the skills, is hidden until a shoulder button asks for it. A shoulder
// button shows a hidden cursor round the frame it last stood on (the top one at first, or when that frame is
// gone) without moving it; while it shows, each moves it `step` frames through the shown ones, wrapping round.
void MoveSkillCursor(Game& g, int step);

// A gamepad's Y: the press a mouse makes on the frame under the skill cursor; a hidden cursor is only shown.
void PressSkillCursor(Game& g);

}  // namespace kr
