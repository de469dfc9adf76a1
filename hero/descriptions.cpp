/*
 * Builds the Polish texts shown while hovering over a skill or the hero portrait and places them
 * in the hover label, hiding the tutorial panel meanwhile; ClearDescription shows the panel again
 * and empties the label. Skill texts take their numbers from the hero's current attributes, so any
 * attribute change appears the next time a text is shown.
 */
#include "hero/descriptions.h"

#include <array>
#include <charconv>

#include "game/game.h"
#include "game/texts.h"
#include "hero/skill_catalogue.h"

namespace kr {
namespace {

// Indexed by SkillIndex, so this order must follow the skill catalogue's order.
constexpr std::array<const char*, kSkillCount> kSkillNames{
    "Celny strzał", "Teleport", "Bullet Time", "Rzut granatem", "Leczenie", "Wybuch", "Śmiercionośne naboje"};

std::string Number(int value) { return std::to_string(value); }

}  // namespace

std::string DecimalComma(double value)
{
    // Shortest round-trip digits, whatever the machine's locale; the game always writes a comma.
    std::array<char, 32> digits{};
    // Without a precision argument, to_chars writes the shortest form, so 2.0 gives "2" and 2.5
    // gives "2,5"; 32 characters hold any double.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    std::string text(digits.data(), written.ptr);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

std::string SkillDescription(const Game& g, SkillIndex skill)
{
    const int strength = g.Strength;
    const int intelligence = g.Intelligence;
    std::string text;
    switch (skill) {
    case kAimedShot:
        // With strength 2 this reads "3-5".
        text = "Zadaje obrażenia " + Number(strength + 1) + "-" + Number(strength + 3) +
               " i unieruchamia wroga na 2 tury.";
        break;
    case kTeleport:
        text = "Zamienia miejscami dwa dowolne pola na planszy (uwzględnia karę za niepołączenie ikon).";
        break;
    case kBulletTime:
        text = "Czas leci wolniej! Masz więcej czasu na rozbrajanie bomb, a przeciwnicy atakują z 2x mniejszą "
               "częstotliwością.";
        break;
    case kGrenade:
        text = "Niszczy spory obszar na planszy. Każdy zniszczony brązowy pocisk zadaje przeciwnikowi " +
               DecimalComma(strength * 0.5 + 1) + " pkt obrażeń.";
        break;
    case kHealing:
        // Intelligence 1 gives "15-25".
        text = "Leczy " + Number(intelligence * 5 + 10) + "-" + Number(intelligence * 10 + 15) + " obrażeń.";
        break;
    case kBlast: text = "Usuwa wszystkie elementy wybranego typu z planszy."; break;
    case kDeadlyBullets: text = "Przez 3 tury zadajesz " + Number(strength + 2) + "x więcej obrażeń od naboi."; break;
    }
    // The name and the text are separated by a blank line written with CRLF pairs.
    return std::string(kSkillNames[static_cast<size_t>(skill)]) + "\r\n\r\n" + text;
}

std::string HeroAttributesText(const Game& g)
{
    return "MOC:          " + Number(g.Strength) + "\r\n" +
           "ZRĘCZNOŚĆ:    " + Number(g.Dexterity) + "\r\n" +
           "CELNOŚĆ:      " + Number(g.Accuracy) + "\r\n" +
           "WYTRZYMAŁOŚĆ: " + Number(g.Endurance) + "\r\n" +
           "INTELIGENCJA: " + Number(g.Intelligence);
}

void ShowSkillDescription(Game& g, SkillIndex skill)
{
    g.screen.TutorialPanel->visible = false;
    g.screen.HoverLabel->caption = SkillDescription(g, skill);
}

void ShowHeroAttributes(Game& g)
{
    g.screen.TutorialPanel->visible = false;
    g.screen.HoverLabel->caption = HeroAttributesText(g);
}

void ClearDescription(Game& g)
{
    g.screen.TutorialPanel->visible = true;
    g.screen.HoverLabel->caption.clear();
}

void ShowAttributeDescription(Game& g, int row)
{
    // A row outside 0..4 leaves the previous description in place.
    if (row < 0 || row >= static_cast<int>(kAttributeDescriptions.size())) return;
    g.screen.AttributeDescription->caption = kAttributeDescriptions[static_cast<size_t>(row)];
}

}  // namespace kr
