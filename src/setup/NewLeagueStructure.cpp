// Leagues, divisions and postseason rounds of a new league.
#include "setup/NewLeagueStructure.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Team.h"

namespace {
// Turns a league, division and team structure into league record fields, then carries it over to
// the team files. The three setters change only the record in memory, while SaveTeamLeagues walks
// the first-to-last team ranges that ApplyNewLeagueStructure wrote, so it has to come after it.
// Counts out of range are clamped rather than refused.
int Clamp(int value, int low, int high) { return std::clamp(value, low, high); }
} // namespace

int CNewLeagueStructure::TeamCount() const {
    const int leagues = Clamp(m_leagueCount, 0, 2);
    const int divisions = Clamp(m_divisionsPerLeague, 0, LEAGUE_DIVISION_MAX);
    int total = 0;
    for (int l = 0; l < leagues; ++l)
        for (int d = 0; d < divisions; ++d)
            total += Clamp(m_teamsPerDivision[l][d], 0, LEAGUE_DIVISION_SLOTS);
    return total;
}

void ApplyNewLeagueStructure(CLeagueRecord& record, const CNewLeagueStructure& structure) {
    const int leagues = Clamp(structure.m_leagueCount, 1, 2);
    const int divisions = Clamp(structure.m_divisionsPerLeague, 1, LEAGUE_DIVISION_MAX);
    // Both leagues are cleared even when one is used, so no team number of an earlier structure
    // survives in an unused slot.
    for (CLeagueConference& league : record.m_leagues)
        std::memset(league.m_divisionTeams, 0, sizeof(league.m_divisionTeams));
    record.m_leagueCount = static_cast<int16_t>(leagues);
    // Runs on across divisions and leagues: with 2 leagues of 2 divisions of 5 teams, the first
    // league gets 1..10, the second 11..20, and the team count becomes 20.
    int team = 1;
    for (int l = 0; l < leagues; ++l) {
        CLeagueConference& league = record.m_leagues[l];
        league.SetName("League " + std::to_string(l + 1));
        league.SetAbbreviation(structure.m_abbreviations[l].empty() ? "L" + std::to_string(l + 1)
                                                                    : structure.m_abbreviations[l]);
        for (int d = 0; d < LEAGUE_DIVISION_MAX; ++d)
            league.SetDivisionName(d, "Division " + std::to_string(d + 1));
        league.m_firstTeam = static_cast<uint8_t>(team);
        for (int d = 0; d < divisions; ++d) {
            const int teams = Clamp(structure.m_teamsPerDivision[l][d], 0, LEAGUE_DIVISION_SLOTS);
            for (int k = 0; k < teams; ++k)
                league.m_divisionTeams[d][k] = static_cast<uint8_t>(team++);
        }
        // A league without teams ends up with its last team one below its first, an empty range.
        league.m_lastTeam = static_cast<uint8_t>(team - 1);
        league.m_divisionCount = static_cast<uint8_t>(divisions);
    }
    record.m_teamCount = static_cast<int16_t>(team - 1);
}

void SetNewLeaguePostseason(CLeagueRecord& record, int leagueCount, int divisionsPerLeague) {
    // Zeroes everything from the best-of lengths up to the round names, so it relies on the order
    // of these fields in CLeagueRecord.
    std::memset(record.m_postseasonBestOf, 0,
                offsetof(CLeagueRecord, m_roundNames) - offsetof(CLeagueRecord, m_postseasonBestOf));
    for (CPostseasonRoundName& round : record.m_roundNames)
        std::memset(round.m_name, 0, sizeof(round.m_name));
    // Two leagues of d divisions play d rounds; one league plays one round fewer.
    const int rounds = Clamp(divisionsPerLeague, 1, 3) - (leagueCount >= 2 ? 0 : 1);
    const char* const names[] = {"Divisional Series", "League Series", "World Championship"};
    // Skips the early rounds that are not played: 2 rounds give 1, so "League Series" and "World
    // Championship", both best of 7. With 0 rounds the loop does not run.
    const int first = 3 - rounds;
    for (int r = 0; r < rounds; ++r) {
        record.m_postseasonBestOf[r] = first + r == 0 ? 5 : 7;
        CopyToFixedField(names[first + r], record.m_roundNames[r].m_name,
                         sizeof(record.m_roundNames[r].m_name));
    }
    record.m_postseasonRoundCount = static_cast<uint8_t>(rounds);
}

void StartNewLeagueRecord(CLeagueRecord& record, const std::string& name, int year) {
    record.m_isFinancialSystemOn = 0;
    record.m_allStarDay = 0;
    CopyToFixedField(name, record.m_name, sizeof(record.m_name));
    record.m_rosterLimit = 25;
    record.m_dayNumber = 91;
    record.m_openingDay = 91;
    record.m_nextGameId = 1;
    record.m_month = 4;
    record.m_day = 1;
    // Clamped before the cast, so that the year fits 16 bits.
    record.m_year = static_cast<int16_t>(std::clamp(year, 1, 9999));
    record.m_weekday = 4;
    record.m_isReplayMode = 0;
}

bool SaveTeamLeagues(const CLeague& league) {
    for (int l = 0; l < league.GetLeagueCount(); ++l) {
        const CLeagueConference& conference = league.m_leagues[l];
        for (int number = conference.GetFirstTeam(); number <= conference.GetLastTeam(); ++number) {
            // Each team is loaded first so that saving changes just these two fields. A failed
            // save stops the loop, and teams saved before it stay written.
            CTeam team;
            team.Load(number);
            team.m_conference = static_cast<uint8_t>(l);
            team.m_usesDesignatedHitter = conference.m_designatedHitter;
            if (!team.Save(number))
                return false;
        }
    }
    return true;
}
