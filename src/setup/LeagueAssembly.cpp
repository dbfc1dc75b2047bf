// Filling a new league with players: generation, the deal, the era's rotation, the computer's
// own roster management and the established-player marks.
#include "setup/LeagueAssembly.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/helpers.h"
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
int PlaceOfPick(int pick, int teamCount) {
    const int round = pick / teamCount;
    const int inRound = pick % teamCount;
    return round % 2 == 0 ? inRound : teamCount - 1 - inRound;
}

// The teams 0..count - 1 in a drawn order.
std::vector<int> DrawnTeamOrder(int count) {
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = i;
    for (int i = count - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(RandomInt(i + 1) - 1)]);
    return order;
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
    std::vector<int> dealt(static_cast<std::size_t>(teamCount), 0);
    const auto deal = [&](const CPlayer& player, int team) {
        teams[static_cast<std::size_t>(team)]->AddPlayerToOrganization(player.m_id);
        ++dealt[static_cast<std::size_t>(team)];
    };
    for (std::vector<CPlayer*>& players : byKey) {
        if (players.empty())
            continue;
        g_sortDescending = 1;
        ShellSortObjects(players, ComparePlayersOverallValue);
        // Each key snakes over its own drawn order of the teams: which team holds the best
        // player at one position says nothing of the next position, nor of its number.
        std::vector<int> order = DrawnTeamOrder(teamCount);
        const int whole = static_cast<int>(players.size()) / teamCount * teamCount;
        for (int pick = 0; pick < whole; ++pick)
            deal(*players[static_cast<std::size_t>(pick)],
                 order[static_cast<std::size_t>(PlaceOfPick(pick, teamCount))]);
        // The last players of the key go to the teams that hold the fewest so far, so every
        // organisation ends up the same size give or take one.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return dealt[static_cast<std::size_t>(a)] < dealt[static_cast<std::size_t>(b)];
        });
        for (std::size_t i = static_cast<std::size_t>(whole); i < players.size(); ++i)
            deal(*players[i], order[i - static_cast<std::size_t>(whole)]);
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
    // The management saw every player through a scout's eyes; the records hold the truth. The
    // terms it gave the players it called up are kept, not read back.
    std::vector<std::pair<int, CContractTerms>> terms;
    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            terms.emplace_back(player->m_id, player->m_contract);
    LoadAllPlayers();
    for (const auto& [id, contract] : terms)
        if (CPlayer* player = PlayerById(id))
            player->m_contract = contract;
    MarkEstablishedPlayers();
    return SaveAllPlayers();
}
