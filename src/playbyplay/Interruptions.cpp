// Events that interrupt play: an injury, a pitching change, a defensive substitution, a
// pinch hitter and the bench-clearing fight. A pinch runner says nothing.
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/GameFacts.h"
#include "playbyplay/Phrases.h"

namespace {
// Values of the event digit that NarrateInjury compares against; any other value gets the general
// injury wording.
constexpr int INJURY_COLLISION_AT_HOME = 4;
constexpr int INJURY_PITCHING = 6;

// Spoken from first to last between two exclamations, so the order of the entries is the order of
// the story and the ejection has to stay at the end.
constexpr std::array<const char*, 7> FIGHT_MIDDLE = {"and they really get into each other...",
                                                     "a punch here, a knock there...",
                                                     "two minutes later...",
                                                     "the dust slowly begins to settle...",
                                                     "that's it...",
                                                     "and the ump doesn't hesitate...",
                                                     "he ejects both the batter and the pitcher."};
} // namespace

// The injured player is named by last name only, without ChoosePlayerName, so the coin flips
// decide the wording and not the name. With no injured player the name is empty and the lines are
// still said.
void CAnnouncer::NarrateInjury() {
    const std::string last = phrases::Last(Game().m_injuredPlayer);
    const int situation = Digit(4);
    if (situation == INJURY_PITCHING) {
        SayLine(CoinFlip() ? "Looks like if " + last + " is in pain..."
                           : last + " signals that he is not OK...");
        SayLine("the trainer is talking to him...");
    } else if (situation == INJURY_COLLISION_AT_HOME) {
        SayLine(CoinFlip() ? last + " is still laying on the ground..."
                           : last + " signals that he is not OK...");
        SayLine("the trainer is coming on...");
    } else {
        SayLine(CoinFlip() ? "Looks like if " + last + " is really in pain..."
                           : "It seems like " + last + " has been hurt...");
        SayLine("the trainer is talking to him...");
    }
    // Said after all three branches, so each injury told here ends with the player leaving.
    SayLine("and they have to take him out!");
    if (CoinFlip())
        SayLine("Let`s hope he`s not seriously hurt.");
}

void CAnnouncer::NarratePitchingChange() {
    CGameState& game = Game();
    SayLine("There is a pitching change for " + facts::TeamAt(game, game.m_fieldingTeam).GetName() + ":");
    const CPlayer& pitcher = facts::Or(game.m_pitcher);
    // The std::string wrapper is needed because two plain character pointers cannot be added. Only
    // 'L' gives "LHP"; any other value of m_throws reads as "RHP".
    SayLine(std::string("The new pitcher is ") + (pitcher.m_throws == 'L' ? "LHP" : "RHP") + " " +
            phrases::First(pitcher) + " " + phrases::Last(pitcher) + ".");
    game.m_commentaryShown = false;
}

void CAnnouncer::NarrateDefensiveSubstitution() {
    CGameState& game = Game();
    if (game.m_currentTeam == nullptr)
        return;
    int position = 0;
    // The event digit picks the slot, and the lookup hands back the fielding position through the
    // pointer. Both results are tested before anything is said.
    const CPlayer* player = facts::SlotPlayer(*game.m_currentTeam, Digit(4), &position);
    // A new pitcher has his own event.
    if (player == nullptr || position == POSITION_PITCHER)
        return;
    SayLine("There is a new " + PositionAbbrev(position) + ": " + phrases::First(*player) + " " +
            phrases::Last(*player));
}

void CAnnouncer::NarratePinchHitter() {
    CGameState& game = Game();
    // The line count is set before the player is looked up, so it changes even when nobody is
    // found and the method returns without a line or a pause.
    game.m_pbpLineCount = 1;
    const CPlayer* player =
        game.m_currentTeam != nullptr ? facts::SlotPlayer(*game.m_currentTeam, Digit(4)) : nullptr;
    if (player == nullptr)
        return;
    SayLine("There is a pinch hitter: " + phrases::First(*player) + " " + phrases::Last(*player));
    m_output.SetAlignmentLeft();
    game.PauseForKey();
}

// Tells the fight as text only and changes no game state itself. The pitcher and batter are named
// through ChoosePlayerName, so the form of a name can vary from one telling to the next.
void CAnnouncer::NarrateBenchClearingFight() {
    const CGameState& game = Game();
    SayLine(CoinFlip() ? std::string("Man, he is charging the mound...")
                       : "Wow, now he goes after " + ChoosePlayerName(game.m_pitcher) + "...");
    SayLine(CoinFlip() ? "let's get ready to rumble..." : "here we go...");
    // Only the arm the coin selects is evaluated, so the batter's name is drawn once, after the
    // coin.
    SayLine(CoinFlip() ? ChoosePlayerName(game.m_batter) + " throws a punch at the pitcher..."
                       : ChoosePlayerName(game.m_batter) + " trys to punch the pitcher...");
    SayLine("both benches empty...");
    SayExclamation();
    for (const char* line : FIGHT_MIDDLE)
        SayLine(line);
    SayExclamation();
}
