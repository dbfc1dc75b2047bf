// The league batting totals rebuilt from the players' last seasons.
#include <algorithm>
#include <cstdint>

#include "league/League.h"
#include "league/Player.h"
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
