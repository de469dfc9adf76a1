#pragma once

namespace kr {

class Game;

inline constexpr int kEscapeKey = 27;
inline constexpr int kKeyN = 78;
inline constexpr int kKeyT = 84;
// Keys 1 to 7 press the skill frames from the top.
inline constexpr int kFirstSkillKey = '1';
// A gamepad's left and right shoulder buttons and its Y, by their own virtual-key numbers: no key of a
// keyboard chooses a skill and uses it.
inline constexpr int kPreviousSkillKey = 200;
inline constexpr int kNextSkillKey = 199;
inline constexpr int kUseSkillKey = 198;

// The game screen's keys, honoured only while it shows: Escape, N and T for the return prompt (Enter and Space
// answer it as T does), the arrows, Enter and Space for the board cursor, 1 to 7 and a gamepad's skill keys for
// the skills.
void KeyDown(Game& g, int keyCode);
// The pointer in use again: the board and skill cursors give way to it.
void PointerMoved(Game& g);
// Key T: back to the main menu; the mission's animations and countdowns stop, nothing is saved.
void ReturnToMenu(Game& g);

void PlayClicked(Game& g);
void OptionsClicked(Game& g);
void ExitClicked(Game& g);
void MissionMenuBackClicked(Game& g);

// Options screen
void SoundBoxClicked(Game& g);
void TutorialBoxClicked(Game& g);
void ResetClicked(Game& g);
void OptionsBackClicked(Game& g);

}  // namespace kr
