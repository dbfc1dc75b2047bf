/*
 * Passes the engine's story events on to the free functions of the same names, which write the
 * stories. Creating the object puts it in g_gameStories and keeps the pointer found there;
 * destroying it puts that pointer back, so several such objects must be destroyed in reverse order
 * of creation.
 */
#include "news/NewspaperStories.h"

#include "news/BigGameStory.h"
#include "news/GameRecapStory.h"
#include "news/HonourStories.h"
#include "news/MilestoneStories.h"

CNewspaperStories::CNewspaperStories() : m_previous(g_gameStories) { g_gameStories = this; }

CNewspaperStories::~CNewspaperStories() { g_gameStories = m_previous; }

// The leading :: picks the free function; without it the method would call itself without end.
void CNewspaperStories::WriteMilestoneStory(int kind, CGameState& game, CPlayer* player, CPlayer* pitcher) {
    ::WriteMilestoneStory(kind, game, player, pitcher);
}

void CNewspaperStories::WriteGameStory(int kind, CGameState& game, CPlayer* player) {
    // Kinds other than these two are dropped.
    if (kind == GAME_STORY_KIND_RECAP || kind == GAME_STORY_KIND_THREE_HOMERS)
        ::WriteGameStory(kind, game, player);
}

void CNewspaperStories::WriteBigGameStory(int kind, CGameState& game, CPlayer& player) {
    ::WriteBigGameStory(kind, game, player);
}

void CNewspaperStories::WriteWeeklyMonthlyAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam,
                                                     int secondTeam) {
    ::WriteWeeklyMonthlyAwardStory(kind, first, second, firstTeam, secondTeam);
}

void CNewspaperStories::WriteSeasonAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam,
                                              int secondTeam) {
    ::WriteSeasonAwardStory(kind, first, second, firstTeam, secondTeam);
}

void CNewspaperStories::WriteInjuryStory(int situation, CPlayer& player, CTeam& team, CGameState& game) {
    ::WriteInjuryStory(situation, player, team, game);
}
