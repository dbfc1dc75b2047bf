// Team position averages and the weaknesses they show against the league.
#include "transactions/TeamAverages.h"

#include <algorithm>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"

// Two arrays of the same shape, filled by the same computation. Each call overwrites its whole
// array, so read the result before computing the next team.
CPositionAverages g_freeAgencyPositionAverages{};
CPositionAverages g_teamStarterAverages{};

namespace {
constexpr int KEY_STARTER = 11;
constexpr int KEY_RELIEVER = 12;
constexpr int KEY_CLOSER = 13;
constexpr int ROTATION_COUNT = 5;
// Five middle relievers count 20 less in all.
constexpr int BULLPEN_DEDUCTION = 20;
constexpr int FIELDER_MARGIN = 20;
constexpr int PITCHER_MARGIN = 10;

// Walks the players from best to worst, so the first five of a role and the first at a position
// are the best ones. Without the sort the counts would fill up with whoever comes first.
void ComputeAverages(CTeam& team, CPositionAverages& result) {
    team.BuildOrganizationListUnscouted();
    std::fill(std::begin(result), std::end(result), 0);
    g_sortDescending = 1;
    ShellSortObjects(team.m_players, ComparePlayersOverallValue);

    int sums[POSITION_KEY_COUNT]{};
    int counts[POSITION_KEY_COUNT]{};
    for (const CPlayer* player : team.m_players) {
        const int value = player->m_overallValues[0];
        switch (player->m_pitcherRole) {
        case 1:
            if (counts[KEY_STARTER] < ROTATION_COUNT) {
                sums[KEY_STARTER] += value;
                ++counts[KEY_STARTER];
            }
            break;
        case 2:
            if (counts[KEY_RELIEVER] < ROTATION_COUNT) {
                sums[KEY_RELIEVER] += value;
                // Relievers worth 300, 290, 280, 270 and 260 sum to 1400; less 20 that is 1380, an
                // average of 276. With only four the deduction is not taken.
                if (++counts[KEY_RELIEVER] == ROTATION_COUNT)
                    sums[KEY_RELIEVER] -= BULLPEN_DEDUCTION;
            }
            break;
        case 3:
            if (counts[KEY_CLOSER] == 0) {
                sums[KEY_CLOSER] = value;
                counts[KEY_CLOSER] = 1;
            }
            break;
        default:
            break;
        }
        // Pitchers reach this test too, so a player with both a role and a position in 2..10
        // counts for both.
        const int position = player->m_position;
        if (position >= 2 && position <= 10 && counts[position] == 0) {
            sums[position] = value;
            counts[position] = 1;
        }
    }
    // Fewer than five starters count as none.
    if (counts[KEY_STARTER] < ROTATION_COUNT)
        sums[KEY_STARTER] = 0;
    for (int key = 2; key < POSITION_KEY_COUNT; ++key) {
        if (counts[key] == 0)
            continue;
        // Relievers are divided by five even when fewer were found: four at 300 average 240, so a
        // thin bullpen shows as weaker.
        const int divisor = key == KEY_STARTER || key == KEY_RELIEVER ? ROTATION_COUNT : counts[key];
        result[key] = RoundToInt(static_cast<double>(sums[key]) / divisor);
    }
}
} // namespace

void ComputeTeamPositionAverages(CTeam& team) { ComputeAverages(team, g_freeAgencyPositionAverages); }
void ComputeTeamStarterAverages(CTeam& team) { ComputeAverages(team, g_teamStarterAverages); }

// The comparison is strict: a fielder average of 300 is not listed against a league average of
// 320, but is against 321. A key with no player averages 0 and is listed once the league's average
// exceeds the margin. Key 10 is not compared.
std::vector<std::string> ListTeamWeaknesses(const CPositionAverages& averages) {
    std::vector<std::string> weaknesses;
    if (!g_league)
        return weaknesses;
    const int32_t* league = g_league->m_averageRatingByPosition;
    for (int key = 2; key <= 9; ++key)
        if (averages[key] + FIELDER_MARGIN < league[key])
            weaknesses.push_back(DepthChartSlotName(key));
    for (int key = KEY_STARTER; key <= KEY_CLOSER; ++key)
        if (averages[key] + PITCHER_MARGIN < league[key])
            weaknesses.push_back(DepthChartSlotName(key));
    return weaknesses;
}
