// The league-leader ranks that a displayed game's commentary quotes ("He leads the ..."):
// for each league and eight categories, the ten best qualified players of the league's
// organisations get their place 1..10. Ties share a place (1, 1, 3); the order among equal
// values is that of the program's Shell sort, so of several players tied for tenth only
// the ones sorted first get a place.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "engine/GameState.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "stats/LeaderRanks.h"
#include "stats/PlayerStatistics.h"

namespace {
constexpr int RANKED_PER_LIST = 10;
constexpr int BATTING_FLOOR_AT_BATS = 20;
constexpr int LEAGUE_TEAM_LIMIT = 40;

// An organisation player and the games his team has played.
struct CCandidate {
    CPlayer* player;
    int teamGames;
};

struct CLeaderCategory {
    int (*compare)(const CPlayer*, const CPlayer*);
    double (*value)(const CPlayer&);
    bool (*qualifies)(const CPlayer&, int teamGames); // null: the caller's batting-average rule
    bool lowestFirst;
};

bool HasBattingFloor(const CPlayer& p) { return p.m_seasonBatting.m_atBats > BATTING_FLOOR_AT_BATS; }

bool QualifiesForAverage(CAverageQualifier rule, const CPlayer& p, int games) {
    const int volume =
        rule == CAverageQualifier::AtBats ? p.m_seasonBatting.m_atBats : p.m_seasonBatting.m_plateAppearances;
    return volume > RoundToInt(games * 3.1) && HasBattingFloor(p);
}

// In the order of the ranks in CGameDayState::m_leaderRanks: AVG, 2B, HR, RBI, ERA, W, L, SV.
const std::array<CLeaderCategory, 8> CATEGORIES = {{
    {ComparePlayersBattingAverage, [](const CPlayer& p) { return p.m_seasonBatting.m_avg; }, nullptr, false},
    {ComparePlayersDoubles, [](const CPlayer& p) { return static_cast<double>(p.m_seasonBatting.m_doubles); },
     [](const CPlayer& p, int) { return HasBattingFloor(p); }, false},
    {ComparePlayersHomeRuns,
     [](const CPlayer& p) { return static_cast<double>(p.m_seasonBatting.m_homeRuns); },
     [](const CPlayer& p, int) { return HasBattingFloor(p); }, false},
    {ComparePlayersRunsBattedIn,
     [](const CPlayer& p) { return static_cast<double>(p.m_seasonBatting.m_rbi); },
     [](const CPlayer& p, int) { return HasBattingFloor(p); }, false},
    {ComparePlayersEra, [](const CPlayer& p) { return p.m_seasonPitching.m_era; },
     [](const CPlayer& p, int games) { return p.m_seasonPitching.m_innings >= games && games > 5; }, true},
    {ComparePlayersWins, [](const CPlayer& p) { return static_cast<double>(p.m_seasonPitching.m_wins); },
     [](const CPlayer& p, int) { return p.m_seasonPitching.m_games > 3; }, false},
    {ComparePlayersLosses, [](const CPlayer& p) { return static_cast<double>(p.m_seasonPitching.m_losses); },
     [](const CPlayer& p, int) { return p.m_seasonPitching.m_games > 3; }, false},
    {ComparePlayersSaves, [](const CPlayer& p) { return static_cast<double>(p.m_seasonPitching.m_saves); },
     [](const CPlayer& p, int) { return p.m_seasonPitching.m_saves >= 5 || p.m_seasonPitching.m_games > 3; },
     false},
}};

// Every organisation player of the league's teams, each once, in team and slot order.
// Each team is read from Teams.dat once; a missing file gives empty teams.
std::vector<CCandidate> ListLeaguePlayers(const CLeagueConference& league) {
    std::vector<CCandidate> candidates;
    const int first = std::clamp<int>(league.m_firstTeam, 1, LEAGUE_TEAM_LIMIT);
    const int last = std::clamp<int>(league.m_lastTeam, 1, LEAGUE_TEAM_LIMIT);
    std::vector<bool> listed(g_allPlayers.size());
    for (int number = first; number <= last; ++number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        team->BuildOrganizationListUnscouted();
        for (CPlayer* player : team->m_players) {
            const std::size_t index = static_cast<std::size_t>(player->m_id - 1);
            if (index < listed.size()) {
                if (listed[index])
                    continue;
                listed[index] = true;
            }
            candidates.push_back({player, team->m_gamesPlayed});
        }
    }
    return candidates;
}

void RankCategory(int category, CAverageQualifier averageRule, const std::vector<CCandidate>& candidates,
                  std::vector<CPlayer*>& list) {
    const CLeaderCategory& rule = CATEGORIES[static_cast<std::size_t>(category)];
    list.clear();
    for (const CCandidate& candidate : candidates) {
        const bool qualifies = rule.qualifies
                                   ? rule.qualifies(*candidate.player, candidate.teamGames)
                                   : QualifiesForAverage(averageRule, *candidate.player, candidate.teamGames);
        if (qualifies)
            list.push_back(candidate.player);
    }
    if (list.empty())
        return;

    g_sortDescending = rule.lowestFirst ? 0 : 1;
    ShellSortObjects(list, rule.compare);
    g_sortDescending = 1;

    const std::size_t ranked = std::min<std::size_t>(list.size(), RANKED_PER_LIST);
    int rank = 1;
    for (std::size_t i = 0; i < ranked; ++i) {
        // Standard competition ranking: equal values share the place of the first of them.
        if (i > 0 && rule.value(*list[i]) != rule.value(*list[i - 1]))
            rank = static_cast<int>(i) + 1;
        list[i]->m_leaderRanks[category] = static_cast<int16_t>(rank);
    }
}
} // namespace

void RankLeagueLeaders(CAverageQualifier averageRule) {
    // No rank of an earlier computation may outlive this one.
    for (const auto& player : g_allPlayers)
        if (player)
            std::fill(std::begin(player->m_leaderRanks), std::end(player->m_leaderRanks), int16_t{0});
    if (!g_league)
        return;

    std::vector<CPlayer*> list;
    const int leagueCount = g_league->GetLeagueCount();
    for (int league = 0; league < leagueCount; ++league) {
        const std::vector<CCandidate> candidates = ListLeaguePlayers(g_league->GetConference(league));
        for (int category = 0; category < static_cast<int>(CATEGORIES.size()); ++category)
            RankCategory(category, averageRule, candidates, list);
    }
}

void CPlayerStatistics::ComputeLeagueLeaderRanks(CGameState&) {
    RankLeagueLeaders(CAverageQualifier::AtBats);
}
