/*
 * Handles the game screen's keys and the menu buttons. Screens are switched only through visible
 * flags on g.screen's controls: each handler hides the screen it leaves and shows the next.
 * Leaving a mission through ReturnToMenu stops its clocks and timers; progress is written by
 * SaveProgress on a reset and on leaving the options screen.
 */
#include "shell/screens.h"

#include "board/cursor.h"
#include "combat/enemy.h"
#include "game/game.h"
#include "game/timer_numbers.h"
#include "hero/descriptions.h"
#include "hero/skill_cursor.h"
#include "hero/skills.h"
#include "hero/targeting.h"
#include "shell/briefing.h"
#include "shell/progress.h"

namespace kr {
namespace {

// Any value but 1 shows as unchecked; the handler then copies the box's value back into g, as
// SoundBoxClicked and TutorialBoxClicked do.
void SetCheckBox(ui::Control& box, int16_t value, void (*clicked)(Game&), Game& g)
{
    // Setting a check box runs its click handler when the value changes, as a click would.
    const int16_t state = value == 1 ? int16_t{1} : int16_t{0};
    if (box.value == state) return;
    box.value = state;
    clicked(g);
}

}  // namespace

void KeyDown(Game& g, int keyCode)
{
    // While the menu layer shows, every key is ignored.
    if (g.screen.MenuLayer->visible) return;
    if (keyCode >= kFirstSkillKey && keyCode < kFirstSkillKey + kSkillCount) {
        // Key '1' presses frame 0, '3' frame 2.
        PressSkillFrame(g, keyCode - kFirstSkillKey);
        return;
    }
    ui::Control& prompt = *g.screen.ReturnPrompt;
    switch (keyCode) {
    case kEscapeKey: prompt.visible = !prompt.visible; break;
    case kKeyN: prompt.visible = false; break;
    // T returns at once, whether or not the prompt shows.
    case kKeyT: ReturnToMenu(g); break;
    case ui::Form::kEnterKey:
    case ui::Form::kSpaceKey:
        // A gamepad has no T: its A, Enter, says yes to the question on screen.
        if (prompt.visible) ReturnToMenu(g);
        else PressBoardCursor(g);
        break;
    case ui::Form::kLeftKey: MoveBoardCursor(g, -1, 0); break;
    case ui::Form::kRightKey: MoveBoardCursor(g, 1, 0); break;
    // The cursor moves by column and row: up is -1 row, down +1.
    case ui::Form::kUpKey: MoveBoardCursor(g, 0, -1); break;
    case ui::Form::kDownKey: MoveBoardCursor(g, 0, 1); break;
    case kPreviousSkillKey: MoveSkillCursor(g, -1); break;
    case kNextSkillKey: MoveSkillCursor(g, 1); break;
    case kUseSkillKey: PressSkillCursor(g); break;
    default: break;
    }
}

void PointerMoved(Game& g)
{
    g.screen.BoardCursor->visible = false;
    g.screen.SkillCursor->visible = false;
}

void ReturnToMenu(Game& g)
{
    g.screen.ReturnPrompt->visible = false;
    g.screen.MenuLayer->visible = true;
    g.screen.MainMenuScreen->visible = true;
    StopMissionClocks(g);
    // The stage-done pause, the failure and the enemy's attack belong to the mission being left:
    // left running they would carry on under the menu.
    for (int timer : {kStageDonePause, kFailureTimer, kAttackTimer}) g.timers[timer].SetEnabled(false);
    g.screen.StageDoneLabel->visible = false;
    g.screen.MissionFailedLabel->visible = false;
    ClearTargeting(g);
}

void PlayClicked(Game& g)
{
    EnableMissionButtons(g);
    g.screen.MainMenuScreen->visible = false;
    g.screen.MissionMenuScreen->visible = true;
}

void OptionsClicked(Game& g)
{
    // The summary is rebuilt on every visit, since level-ups and a reset change the attributes.
    g.screen.HeroSummary->caption = HeroAttributesText(g);
    g.screen.HeroSummary->visible = true;
    // The boxes are set from the stored values before the screen shows.
    SetCheckBox(*g.screen.SoundBox, g.SoundOn, SoundBoxClicked, g);
    SetCheckBox(*g.screen.TutorialBox, g.TutorialOn, TutorialBoxClicked, g);
    g.screen.MainMenuScreen->visible = false;
    g.screen.OptionsScreen->visible = true;
}

void ExitClicked(Game& g) { g.quitRequested = true; }

void MissionMenuBackClicked(Game& g)
{
    g.screen.MissionMenuScreen->visible = false;
    g.screen.MainMenuScreen->visible = true;
}

// The box's value is stored as the box holds it.
void SoundBoxClicked(Game& g) { g.SoundOn = g.screen.SoundBox->value; }

void TutorialBoxClicked(Game& g) { g.TutorialOn = g.screen.TutorialBox->value; }

void ResetClicked(Game& g)
{
    // Answering no leaves every value and the saved file as they were.
    if (!g.host.messages.AskYesNo("Resetowanie postaci",
                                  "Czy na pewno chcesz zresetować postępy w grze i zacząć wszystko od nowa?"))
        return;
    // SoundOn and TutorialOn are kept; only mission 1 stays open.
    g.Strength = g.Dexterity = g.Intelligence = g.Accuracy = g.Endurance = 0;
    g.UnlockedMissions = 1;
    SaveProgress(g);
    g.screen.HeroSummary->caption = HeroAttributesText(g);
    g.screen.HeroSummary->visible = true;
}

void OptionsBackClicked(Game& g)
{
    // Leaving options is what saves the sound and tutorial choices.
    SaveProgress(g);
    g.screen.OptionsScreen->visible = false;
    g.screen.MainMenuScreen->visible = true;
}


}  // namespace kr
