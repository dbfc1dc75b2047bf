/*
 * Changes a retired player's hall of fame mark and derives a plaque's texts from his stored
 * record. SetInHallOfFame alters the player in memory and saves him within one league step, while
 * the other functions only read. Inductees collected before such a change must be collected again.
 */
#include "history/HallOfFame.h"

#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/LeagueStep.h"

int g_retiredListSortColumn = 20;

bool SetInHallOfFame(CPlayer& player, bool inducted) {
    const std::string name = player.FullName();
    CLeagueStep step(
        inducted ? "The induction of " + name + " into the Hall of Fame was interrupted and has been undone."
                 : "The removal of " + name + " from the Hall of Fame was interrupted and has been undone.");
    // A step that failed to start changes nothing here; Commit below then decides the result.
    if (!step.Failed()) {
        player.m_inHallOfFame = inducted ? 1 : 0;
        SaveRetired(player.m_id, player);
    }
    if (step.Commit())
        return true;
    LoadRetired(player.m_id, player);
    return false;
}

std::vector<CPlayer*> CollectInductees(const CPlayerList& list) {
    std::vector<CPlayer*> inductees;
    // Empty entries in the list are skipped.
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
        // The last row with a year wins, which relies on rows being stored oldest first. Years
        // 1998, 1999, 0 leave 1999, shown as 2000.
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
