#include "news/NewspaperStories.h"

#include "news/BigGameStory.h"
#include "news/GameRecapStory.h"

CNewspaperStories::CNewspaperStories() : m_previous(g_gameStories) { g_gameStories = this; }

CNewspaperStories::~CNewspaperStories() { g_gameStories = m_previous; }

void CNewspaperStories::WriteGameStory(int kind, CGameState& game, CPlayer* player) {
    if (kind == GAME_STORY_KIND_RECAP || kind == GAME_STORY_KIND_THREE_HOMERS)
        ::WriteGameStory(kind, game, player);
}

void CNewspaperStories::WriteBigGameStory(int kind, CGameState& game, CPlayer& player) {
    ::WriteBigGameStory(kind, game, player);
}
