// The big hitting game and cycle stories: a batter's five- or six-hit game told hit by hit,
// and the cycle with the season's count of cycles and the one before.
#pragma once

class CGameState;
class CPlayer;

constexpr int GAME_STORY_KIND_BIG_GAME = 2;
constexpr int GAME_STORY_KIND_CYCLE = 3;

// Writes the story of this kind about the batter into the league's news folder. A big
// hitting game is told only when his team won; a cycle also after a loss.
void WriteBigGameStory(int kind, CGameState& game, const CPlayer& batter);
