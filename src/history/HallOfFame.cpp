#include "history/HallOfFame.h"

#include "common/helpers.h"
#include "league/CareerTotals.h"

int g_retiredListSortColumn = 20;

std::vector<CPlayer*> CollectInductees(const CPlayerList& list) {
    std::vector<CPlayer*> inductees;
    for (const auto& player : list)
        if (player && player->m_inHallOfFame != 0)
            inductees.push_back(player.get());
    return inductees;
}

int InductionYear(const CPlayerRecord& player) {
    int year = 0;
    for (int row = 0; row < CPlayerRecord::HISTORY_ROWS; ++row) {
        const int rowYear = player.m_isPitcher != 0 ? player.m_pitchingHistory[row].m_year
                                                    : player.m_battingHistory[row].m_year;
        if (rowYear > 0)
            year = rowYear;
    }
    return year > 0 ? year + 1 : 0;
}

std::string InductionText(const CPlayerRecord& player) {
    const int year = InductionYear(player);
    return year > 0 ? "Inducted : " + IntToString(year) : "Inducted : ";
}

std::string PlaqueCareerLine(const CPlayerRecord& player) {
    if (player.m_isPitcher != 0)
        return "W : " + IntToString(GetCareerWins(player)) + ", L : " + IntToString(GetCareerLosses(player)) +
               ", SV : " + IntToString(GetCareerSaves(player)) +
               ", ERA : " + FormatCareerEra(player);
    return "AVG : " + FormatDecimal(GetCareerBattingAverage(player), 3) +
           ", Hits : " + IntToString(GetCareerHits(player)) +
           ", HR : " + IntToString(GetCareerHomeRuns(player));
}
