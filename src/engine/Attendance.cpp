// The crowd of a game: computed once at the end of the set-up from the park's capacity and
// the home team's fans, record and ticket price. The commentary announces it, the box score
// prints it and the standings add it to the home team's season attendance.
#include <algorithm>
#include <cstdint>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/League.h"

namespace {
constexpr int ALL_STAR_GAME = 5000;
// A damaged park record never gives a negative crowd or one beyond int.
constexpr int CAPACITY_MAX = 10000000;

// The filled share of the park (percent, before the draw) by fan loyalty 1..7.
constexpr int LOYALTY_BASE[7] = {20, 30, 45, 60, 70, 80, 90};

struct CPriceFactor {
    int price;
    double factor;
};
constexpr CPriceFactor PRICE_FACTORS[] = {{4, 1.39}, {5, 1.28}, {6, 1.15}, {7, 1.0},
                                          {8, 0.86}, {9, 0.70}, {10, 0.54}};

// A winning team draws more once the season is old enough; the fans of a loyal team are
// harder to impress, and also slower to stay away.
bool EarnsWinningBonus(int loyalty, int gamesPlayed, double winPct) {
    if (loyalty <= 2)
        return gamesPlayed > 40 && winPct > 0.52;
    if (loyalty <= 5)
        return gamesPlayed > 40 && winPct > 0.55;
    return gamesPlayed > 50 && winPct > 0.65;
}

bool PaysLosingPenalty(int loyalty, int gamesPlayed, double winPct) {
    if (gamesPlayed <= 50)
        return false;
    if (loyalty <= 3)
        return winPct < 0.45;
    if (loyalty <= 6)
        return winPct < 0.40;
    return winPct < 0.35;
}
} // namespace

void CGameState::ComputeAttendance() {
    const int64_t capacity = m_park ? std::clamp<int64_t>(m_park->m_capacity, 0, CAPACITY_MAX) : 0;
    const bool postseason = g_league && g_league->m_isPostseason != 0;
    if (postseason || m_gameNumber == ALL_STAR_GAME) {
        m_attendance = static_cast<int>(std::max<int64_t>(capacity - RandomInt(100) + 1, 0));
        return;
    }

    const CTeam& home = *m_teams[HOME];
    // The table has no base outside 1..7: a damaged loyalty counts as the nearest one.
    const int loyalty = std::clamp<int>(home.m_fanLoyalty, 1, 7);
    const int gamesPlayed = home.m_gamesPlayed;
    const double winPct = home.m_winPct;

    int fill = RandomInt(10) + LOYALTY_BASE[loyalty - 1];
    if (EarnsWinningBonus(loyalty, gamesPlayed, winPct))
        fill += RandomInt(20);
    if (PaysLosingPenalty(loyalty, gamesPlayed, winPct))
        fill -= RandomInt(10);
    if (home.m_homeWins == 0 && home.m_homeLosses == 0)
        fill += 30; // the home opener
    for (const CPriceFactor& price : PRICE_FACTORS)
        if (home.m_ticketPrice == price.price)
            fill = RoundToInt(fill * price.factor);

    fill = std::clamp(fill, 5, 100);
    m_sellout = fill >= 98;
    // The crowd may top the capacity by a few standing-room tickets; a tiny park (a damaged
    // capacity) never draws a negative crowd.
    m_attendance = std::max(RoundToInt(static_cast<double>(capacity * fill) / 100.0) + 25 - RandomInt(50), 0);
}
