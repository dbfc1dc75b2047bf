/*
 * Loads a game's two teams into scratch objects for one news step, and saves them, with any open
 * record book, only when the step calls Finish.
 */
#include "results/ImportedNewsSides.h"

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"

CImportedSides::CImportedSides(int visitingTeam, int homeTeam) {
    const int numbers[2] = {visitingTeam, homeTeam};
    for (int side = 0; side < 2; ++side) {
        m_teams[side] = std::make_unique<CTeam>();
        m_teams[side]->Load(numbers[side]);
        m_teams[side]->m_tnewsHeaderDay = g_league->m_dayNumber - 1;
        m_teams[side]->m_tinjHeaderDay = g_league->m_dayNumber - 1;
    }
}

// Defined here because destroying the unique_ptr members needs CTeam complete, and the header only
// declares it.
CImportedSides::~CImportedSides() = default;

void CImportedSides::Finish() {
    for (const auto& team : m_teams)
        team->Save(team->m_number);
    if (g_recordBook)
        g_recordBook->Save();
}

CPlayer* LinePlayer(const CPlayerGameResult& line) { return PlayerById(line.m_playerId); }

std::string ImportedPlayerName(const CPlayer& player) { return SanitizeName(player.FullName()); }
