// The players without a team (free agents or rookies) and every team's players in the last
// year of their contracts, in the rating rows.
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "reports/LeagueReports.h"
#include "reports/RatingRows.h"
#include "reports/TeamReports.h"
#include "teamops/scouting.h"

namespace {

// A scout of no team and plain skill, made anew for each report; the birth year is what
// varies his errors.
void ScoutAsAverageLeagueScout(const std::vector<CPlayer*>& players) {
    CCoach scout;
    scout.m_age = RandomInt(50);
    scout.m_birthYear = 1900 + RandomInt(20);
    scout.m_scoutHitting = 5;
    scout.m_scoutPitching = 5;
    for (CPlayer* player : players)
        ComputeScoutedRatings(*player, &scout);
}

} // namespace

bool WriteFreeAgentsReport(bool rookies) {
    const bool initialDraft = g_league && g_league->m_isInitialDraftPending != 0;
    std::vector<CPlayer*> players;
    for (const auto& player : g_allPlayers) {
        if (!player || player->m_isEmptySlot != 0 || player->m_isDraftEligible == 0)
            continue;
        if (initialDraft || (rookies ? player->m_experience == 0 : player->m_experience > 0))
            players.push_back(player.get());
    }
    // The order is fixed here, from the values before any scouting below.
    g_sortDescending = 1;
    ShellSortObjects(players, rookies ? ComparePlayersPotentialValue : ComparePlayersOverallValue);

    const std::string what = rookies ? "ROOKIES" : "FREE AGENTS";
    CReportText text;
    if (g_league && g_league->m_isInternetLeague != 0 && g_league->m_isCoachSystemOn != 0) {
        text.Line("2  " + what + " (Scouted by an average league scout)");
        ScoutAsAverageLeagueScout(players);
    } else {
        text.Line("2  " + what + " :");
    }
    text.Blank();
    if (rookies) {
        AddRatingTable(text, "6  BATTERS : ", TALENT_BATTER_HEADERS, players, false,
                       [](const CPlayer& p, int) { return TalentBatterRow(p); });
        AddRatingTable(text, "6  PITCHERS : ", TALENT_PITCHER_HEADERS, players, true,
                       [](const CPlayer& p, int) { return TalentPitcherRow(p); });
    } else {
        AddRatingTable(text, "6  BATTERS : ", RATINGS_BATTER_HEADERS, players, false,
                       [](const CPlayer& p, int) { return RatingsBatterRow(p); });
        AddRatingTable(text, "6  PITCHERS : ", RATINGS_PITCHER_HEADERS, players, true,
                       [](const CPlayer& p, int) { return RatingsPitcherRow(p); });
    }
    return WriteReportFile(text);
}

// Every team's block in team-number order; a team whose record is missing loads empty and
// reads as a team without any.
bool WritePossibleFreeAgentsReport() {
    CReportText text;
    text.Rule();
    text.Blank();
    text.Line("2 POSSIBLE FREE AGENTS");
    text.Blank();
    text.Rule();
    const int count = g_league ? g_league->GetTeamCount() : 0;
    for (int number = 1; number <= count; ++number) {
        CTeam team;
        team.Load(number);
        // Each player is left with his own team's scouted view.
        team.BuildOrganizationList();
        std::vector<CPlayer*> players;
        for (CPlayer* player : team.m_players)
            if (IsPossibleFreeAgent(*player))
                players.push_back(player);
        g_sortDescending = 1;
        ShellSortObjects(players, ComparePlayersOverallValue);

        text.Blank();
        text.Rule();
        text.Blank();
        text.Line("6  " + ToUpperLatin1(SanitizeName(team.GetName())) + " POSSIBLE FREE AGENTS: :");
        text.Blank();
        if (players.empty()) {
            text.Line("6   NONE!");
        } else {
            text.Line("6  BATTERS BY RATINGS: ");
            AddRatingHeaders(text, RATINGS_BATTER_RNG_HEADERS);
            for (const CPlayer* player : players)
                if (player->m_isPitcher == 0)
                    text.Line(RatingsBatterRow(*player, RATINGS_NAME_WIDTH, NAME_PREFIX, RNG_WIDTH));
            text.Blank();
            text.Line("6  PITCHERS BY RATINGS: ");
            AddRatingHeaders(text, RATINGS_PITCHER_HEADERS);
            for (const CPlayer* player : players)
                if (player->m_isPitcher != 0)
                    text.Line(RatingsPitcherRow(*player));
        }
        text.Blank();
    }
    return WriteReportFile(text);
}
