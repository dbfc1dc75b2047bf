// The game recap: the story of the winning pitcher's dominant complete game (a one- or
// two-hit shutout, a no-hitter or a perfect game), asked for by the end-of-game booking.
#pragma once

#include <string>

class CGameState;
class CPlayer;

constexpr int GAME_STORY_KIND_RECAP = 0;
constexpr int GAME_STORY_KIND_THREE_HOMERS = 1;

// Kind 0 writes the recap of the finished game around its winning pitcher, kind 1 the
// three-homer story of the player (ThreeHomerStory.h); other kinds are ignored. A winner
// whose line fits no branch (no hit, nobody on, fewer than 27 batters) gets no recap.
void WriteGameStory(int kind, CGameState& game, CPlayer* player);

// One of 10 quotes for a no-hit game; one of 20 for a game with hits.
std::string StoryPitcherQuoteLong();
std::string StoryPitcherQuote();
// The verb phrase of the player's batting line in this game, ending with ".". The
// three-homer story tells of the home runs itself and leaves out their phrase.
std::string StoryHitterGameLine(const CPlayer& player, bool withHomeRuns = true);
// "(" season wins "-" season losses ")".
std::string StoryPitcherRecord(const CPlayer& player);
// "one hit" below 2 hits allowed in this game, else "<n> hits".
std::string StoryHitsAllowedText(const CPlayer& player);

// The phrase tables of StoryHitterGameLine, shared with the other game stories. Openings
// take {H}, {AB} and {hit word}; the other rows are plain text, three forms each.
extern const char* const STORY_GAME_OPENINGS[6];
extern const char* const STORY_HOME_RUN_PHRASES[4][3]; // 1..4 home runs
extern const char* const STORY_DOUBLES_PHRASES[5][3];  // 1..5 doubles
extern const char* const STORY_RUNS_PHRASES[4][3];     // 2..5 runs
extern const char* const STORY_RBI_PHRASES[3];         // takes {RBI}
