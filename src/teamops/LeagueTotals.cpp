// The league batting totals rebuilt from the players' last seasons, or set from the ratings
// of a generated league's big-league players.
#include "teamops/LeagueTotals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "teamops/contracts.h"

void CLeague::RecomputeLeagueTotals() {
    int64_t atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0,
            hitByPitch = 0;
    for (const auto& player : g_allPlayers) {
        if (!player || player->m_isEmptySlot != 0)
            continue;
        const CSeasonBattingLine& line = player->m_previousSeasonBatting;
        atBats += line.m_atBats;
        hits += line.m_hits;
        doubles += line.m_doubles;
        triples += line.m_triples;
        homeRuns += line.m_homeRuns;
        walks += line.m_walks;
        strikeouts += line.m_strikeouts;
        hitByPitch += line.m_hitByPitch;
    }
    // Sums in 64 bits, stored saturated: a long-running league can pass what an int32 holds.
    // The players' own plate-appearance counts are not used: sacrifices would count twice.
    m_totalPlateAppearances =
        ClampToInt32(int64_t{m_totalAtBats} + int64_t{m_totalHitByPitch} + int64_t{m_totalWalks});
    if (atBats <= 0)
        return;
    // A league without strikeouts (an old statistics source) still needs a strikeout rate.
    if (strikeouts == 0)
        strikeouts = (atBats + 5) / 10;
    m_totalAvg = static_cast<double>(hits) / static_cast<double>(atBats);
    m_totalAtBats = ClampToInt32(atBats);
    m_totalPlateAppearances = ClampToInt32(atBats + hitByPitch + walks);
    m_totalHits = ClampToInt32(hits);
    m_totalDoubles = ClampToInt32(doubles);
    m_totalTriples = ClampToInt32(triples);
    m_totalHomeRuns = ClampToInt32(homeRuns);
    m_totalWalks = ClampToInt32(walks);
    m_totalStrikeouts = ClampToInt32(strikeouts);
    m_totalHitByPitch = ClampToInt32(hitByPitch);
    std::fill(std::begin(m_unused916), std::end(m_unused916), uint8_t{0});
}

namespace {
// A season of one team: the at-bats the totals of one team stand for.
constexpr double TEAM_SEASON_AT_BATS = 5550;
// Of a team's plate appearances: what its bench takes (pinch hitters, rest days, injuries),
// what its pitchers take in the ninth place without the designated hitter (some two and a
// half of a game's 38 before a pinch hitter bats for them: the rest of the place goes to the
// bench), and what the starting pitchers face; the bullpen faces the rest.
constexpr double BENCH_SHARE = 0.05;
constexpr double PITCHERS_BATTING_SHARE = 0.066;
constexpr double STARTERS_SHARE = 0.68;

// Sums of rating lines, each scaled by the at-bats it stands for.
struct CTotalSums {
    double atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0,
           hitByPitch = 0;

    void AddBatting(const CBattingLine& line, double atBats) {
        Add(atBats, line.m_avg,
            {line.m_doubles, line.m_triples, line.m_homeRuns, line.m_walks, line.m_strikeouts,
             line.m_hitByPitch});
    }
    void AddPitching(const CPitchingLine& line, double atBats) {
        Add(atBats, line.m_avgAgainst,
            {line.m_doubles, line.m_triples, line.m_homeRuns, line.m_walks, line.m_strikeouts,
             line.m_hitBatsmen});
    }

private:
    // Counts per RATING_AT_BATS: doubles, triples, home runs, walks, strikeouts, hit batsmen.
    void Add(double atBats, double average, const std::array<int, 6>& counts) {
        const double per = atBats / RATING_AT_BATS;
        this->atBats += atBats;
        hits += average * atBats;
        double* sums[6] = {&doubles, &triples, &homeRuns, &walks, &strikeouts, &hitByPitch};
        for (std::size_t i = 0; i < counts.size(); ++i)
            *sums[i] += counts[i] * per;
    }
};

// The team's batting regulars with their share of the batting orders (each order a ninth of
// the plate appearances, against right-handers twice as often as against left-handers).
std::vector<std::pair<int, double>> RegularShares(const CTeam& team) {
    const bool designatedHitter = team.m_usesDesignatedHitter != 0;
    const int orders[2] = {designatedHitter ? 1 : 0, designatedHitter ? 3 : 2};
    const double weights[2] = {2.0 / 3.0, 1.0 / 3.0};
    std::vector<std::pair<int, double>> shares;
    for (int i = 0; i < 2; ++i)
        for (int batter = 0; batter < TEAM_LINEUP_SIZE; ++batter) {
            const CLineupEntry* entry = team.LineupEntry(orders[i], batter);
            if (entry == nullptr || entry->m_position == 0 || entry->m_playerId == 0)
                continue;
            const double share = weights[i] / TEAM_LINEUP_SIZE;
            const auto found = std::find_if(shares.begin(), shares.end(),
                                            [&](const auto& s) { return s.first == entry->m_playerId; });
            if (found != shares.end())
                found->second += share;
            else
                shares.emplace_back(entry->m_playerId, share);
        }
    return shares;
}

// One team's active roster into the two sides' sums; false when it has none.
bool AddTeamSeason(const CTeam& team, CTotalSums& batting, CTotalSums& pitching) {
    std::vector<CPlayer*> batters, starters, relievers;
    for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < ACTIVE_ROSTER_SLOTS.end(); ++slot) {
        CPlayer* player = PlayerById(team.GetPlayerSlot(slot));
        if (player == nullptr || player->m_isEmptySlot != 0)
            continue;
        DeriveStoredRatingLines(*player);
        if (player->m_isPitcher == 0)
            batters.push_back(player);
        else if (std::find(team.m_rotation, team.m_rotation + team.GetRotationSize(), player->m_id) !=
                 team.m_rotation + team.GetRotationSize())
            starters.push_back(player);
        else
            relievers.push_back(player);
    }
    if (batters.empty() && starters.empty() && relievers.empty())
        return false;

    // The batting side: the orders' regulars (every active batter alike when the team has no
    // orders yet), the bench, and without the designated hitter the starting pitchers in the
    // ninth place.
    std::vector<std::pair<int, double>> regulars = RegularShares(team);
    if (regulars.empty())
        for (const CPlayer* player : batters)
            regulars.emplace_back(player->m_id, 1.0);
    double regularShare = 0;
    for (const auto& [id, share] : regulars)
        regularShare += share;
    std::vector<CPlayer*> bench;
    for (CPlayer* player : batters)
        if (std::none_of(regulars.begin(), regulars.end(),
                         [&](const auto& s) { return s.first == player->m_id; }))
            bench.push_back(player);
    const bool pitchersBat = team.m_usesDesignatedHitter == 0 && !starters.empty();
    const double pitchersShare = pitchersBat ? PITCHERS_BATTING_SHARE : 0.0;
    const double pinchShare = pitchersBat ? 1.0 / TEAM_LINEUP_SIZE - PITCHERS_BATTING_SHARE : 0.0;
    const double benchShare = bench.empty() ? 0.0 : BENCH_SHARE + pinchShare;
    const double scale = regularShare > 0 ? (1.0 - benchShare - pitchersShare) / regularShare : 0.0;
    for (const auto& [id, share] : regulars)
        if (const CPlayer* player = PlayerById(id))
            batting.AddBatting(player->m_battingRatings[RATING_LINE_OVERALL],
                               TEAM_SEASON_AT_BATS * share * scale);
    for (const CPlayer* player : bench)
        batting.AddBatting(player->m_battingRatings[RATING_LINE_OVERALL],
                           TEAM_SEASON_AT_BATS * benchShare / static_cast<double>(bench.size()));
    for (const CPlayer* player : starters)
        batting.AddBatting(player->m_battingRatings[RATING_LINE_OVERALL],
                           TEAM_SEASON_AT_BATS * pitchersShare / static_cast<double>(starters.size()));

    // The pitching side: the rotation and the bullpen.
    const double starterShare = relievers.empty() ? 1.0 : starters.empty() ? 0.0 : STARTERS_SHARE;
    for (const CPlayer* player : starters)
        pitching.AddPitching(player->m_pitchingRatings[RATING_LINE_OVERALL],
                             TEAM_SEASON_AT_BATS * starterShare / static_cast<double>(starters.size()));
    for (const CPlayer* player : relievers)
        pitching.AddPitching(player->m_pitchingRatings[RATING_LINE_OVERALL],
                             TEAM_SEASON_AT_BATS * (1 - starterShare) /
                                 static_cast<double>(relievers.size()));
    return true;
}

int32_t Rounded(double value) { return ClampToInt32(std::llround(value)); }
} // namespace

void SetLeagueTotalsFromRatings(CLeague& league) {
    CTotalSums batting, pitching;
    bool any = false;
    for (int number = 1; number <= league.GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        any = AddTeamSeason(team, batting, pitching) || any;
    }
    if (!any || batting.atBats <= 0 || pitching.atBats <= 0)
        return;
    // Both sides of every plate appearance: their mean is the league's season. Each side is
    // first scaled to the same at-bats so neither outweighs the other.
    const double atBats = batting.atBats;
    const double toBatting = atBats / pitching.atBats;
    auto mean = [&](double b, double p) { return Rounded((b + p * toBatting) / 2); };
    league.m_totalAtBats = Rounded(atBats);
    league.m_totalHits = mean(batting.hits, pitching.hits);
    league.m_totalDoubles = mean(batting.doubles, pitching.doubles);
    league.m_totalTriples = mean(batting.triples, pitching.triples);
    league.m_totalHomeRuns = mean(batting.homeRuns, pitching.homeRuns);
    league.m_totalWalks = mean(batting.walks, pitching.walks);
    league.m_totalStrikeouts = mean(batting.strikeouts, pitching.strikeouts);
    league.m_totalHitByPitch = mean(batting.hitByPitch, pitching.hitByPitch);
    league.m_totalPlateAppearances =
        ClampToInt32(int64_t{league.m_totalAtBats} + league.m_totalWalks + league.m_totalHitByPitch);
    league.m_totalAvg =
        league.m_totalAtBats > 0 ? static_cast<double>(league.m_totalHits) / league.m_totalAtBats : 0.0;
    std::fill(std::begin(league.m_unused916), std::end(league.m_unused916), uint8_t{0});
}

bool PlayersHaveLastSeasons() {
    return std::any_of(g_allPlayers.begin(), g_allPlayers.end(), [](const auto& player) {
        return player && player->m_isEmptySlot == 0 && player->m_previousSeasonBatting.m_atBats > 0;
    });
}
