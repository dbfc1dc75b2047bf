// The stories of a career milestone reached during a game: a batter's 2000th, 3000th ...
// hit, his 500th, 600th ... home run, a pitcher's 300th, 400th ... win.
#pragma once

class CGameState;
class CPlayer;

constexpr int MILESTONE_STORY_HITS = 1;
constexpr int MILESTONE_STORY_HOME_RUNS = 2;
constexpr int MILESTONE_STORY_WINS = 3;

// Writes the story of this kind about the player, told from his team (the home team when
// both lists hold him), with his team's logo. A hit story tells the hit kept for it in the
// player's milestone fields, a home-run story the at-bat log entry of his current at-bat,
// a win story his pitching line of this game; the pitcher is the opposing pitcher of a hit
// or home run (null for a win). A player on neither team, or another kind, gets no story.
void WriteMilestoneStory(int kind, CGameState& game, CPlayer* player, CPlayer* pitcher);
