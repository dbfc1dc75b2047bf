// Filling a new league with players: generation, the deal, the era's rotation, the computer's
// own roster management and the established-player marks.
#include "setup/LeagueAssembly.h"

#include "common/objectlists.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "setup/LeagueOptions.h"
#include "teamops/PlayerGeneration.h"
#include "teamops/RosterLevels.h"

namespace {
constexpr int KEY_COUNT = POSITION_KEY_CLOSER + 1;

int PlayerKey(const CPlayer& player) {
    const int key = GetPlayerPositionKey(player);
    return key >= 0 && key < KEY_COUNT ? key : 0;
}

// Snake order: forwards in even rounds, backwards in odd ones.
int TeamOfPick(int pick, int teamCount) {
    const int round = pick / teamCount;
    const int inRound = pick % teamCount;
    return round % 2 == 0 ? inRound : teamCount - 1 - inRound;
}
} // namespace

void DealPlayersToTeams(const std::vector<std::unique_ptr<CTeam>>& teams) {
    if (teams.empty())
        return;
    std::vector<std::vector<CPlayer*>> byKey(KEY_COUNT);
    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            byKey[static_cast<std::size_t>(PlayerKey(*player))].push_back(player.get());
    const int savedDirection = g_sortDescending;
    const int teamCount = static_cast<int>(teams.size());
    int pick = 0;
    for (std::vector<CPlayer*>& players : byKey) {
        g_sortDescending = 1;
        ShellSortObjects(players, ComparePlayersOverallValue);
        for (const CPlayer* player : players)
            teams[static_cast<std::size_t>(TeamOfPick(pick++, teamCount))]->AddPlayerToOrganization(
                player->m_id);
    }
    g_sortDescending = savedDirection;
}

bool ManageNewTeamRosters(CTeam& team, bool fillMinorClubs) {
    // A new league reports no roster moves.
    const uint8_t savedQuiet = g_league->m_suppressRosterNews;
    g_league->m_suppressRosterNews = 1;
    team.AutoManageRoster();
    const bool filled = !fillMinorClubs || FillMinorLeagueRosters(team);
    if (filled)
        team.AutoManageRoster();
    g_league->m_suppressRosterNews = savedQuiet;
    return filled;
}

bool AssembleLeaguePlayers(bool fillMinorClubs) {
    const int teamCount = g_league->GetTeamCount();
    if (!GenerateLeaguePlayers(teamCount))
        return false;
    g_league->m_freeAgencyRound = 0; // a new league opens outside the free-agency period
    LoadAllPlayers();

    std::vector<std::unique_ptr<CTeam>> teams;
    for (int number = 1; number <= teamCount; ++number) {
        teams.push_back(std::make_unique<CTeam>());
        teams.back()->Load(number);
    }
    DealPlayersToTeams(teams);
    for (int number = 1; number <= teamCount; ++number)
        if (!teams[static_cast<std::size_t>(number) - 1]->Save(number))
            return false;
    teams.clear();
    if (!ApplyEraRotationSize())
        return false;

    for (int number = 1; number <= teamCount; ++number) {
        CTeam team;
        team.Load(number);
        if (!ManageNewTeamRosters(team, fillMinorClubs) || !team.Save(number))
            return false;
    }
    // The management saw every player through a scout's eyes; the records hold the truth.
    LoadAllPlayers();
    MarkEstablishedPlayers();
    return SaveAllPlayers();
}
