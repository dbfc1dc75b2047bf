// lead<j>.htm: the top ten of one league in nine batting and eight pitching categories.
#include "reports/LeadersPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "reports/WebPages.h"

namespace {

constexpr int LEADERS_SHOWN = 10;

using CCandidates = std::vector<CPlayer*>;
using CPredicate = int (*)(const CPlayer*, const CPlayer*);

// Which players of the league's organisations a list takes.
enum class ESet { AVERAGE, BATTING, ERA, PITCHING };

// One list of the page. Neighbouring entries with the same set share one gathering of players, so
// the entries are kept together by set.
struct CLeaderList {
    const char* title;
    ESet set;
    // Must compare the same statistic that value prints, or the printed numbers will not run in
    // order.
    CPredicate predicate;
    // Copied to g_sortDescending before the sort: 1 puts the highest first. Only the ERA list has
    // 0, as the lowest ERA leads.
    int descending;
    std::string (*value)(const CPlayer&);
};

std::string Count(int value) { return IntToString(value); }

// The sets follow each other as AVERAGE, BATTING, ERA and PITCHING, so the 17 lists need four
// gatherings. The one ERA entry must stay first among the pitching lists, because reaching it is
// what writes the "PITCHING LEADERS" heading.
const CLeaderList LISTS[] = {
    {"6  TOP 10 in BATTING AVG :", ESet::AVERAGE, ComparePlayersBattingAverage, 1,
     [](const CPlayer& p) { return FormatDecimal(p.m_seasonBatting.m_avg, 3); }},
    {"6  TOP 10 in HOMERUNS :", ESet::BATTING, ComparePlayersHomeRuns, 1,
     [](const CPlayer& p) { return Count(p.m_seasonBatting.m_homeRuns); }},
    {"6  TOP 10 in RBI :", ESet::BATTING, ComparePlayersRunsBattedIn, 1,
     [](const CPlayer& p) { return Count(p.m_seasonBatting.m_rbi); }},
    {"6  TOP 10 in Doubles :", ESet::BATTING, ComparePlayersDoubles, 1,
     [](const CPlayer& p) { return Count(p.m_seasonBatting.m_doubles); }},
    {"6  TOP 10 in Triples :", ESet::BATTING, ComparePlayersTriples, 1,
     [](const CPlayer& p) { return Count(p.m_seasonBatting.m_triples); }},
    {"6  TOP 10 in Runs :", ESet::BATTING, ComparePlayersRuns, 1,
     [](const CPlayer& p) { return Count(p.m_seasonBatting.m_runs); }},
    {"6  TOP 10 in Stolen Bases :", ESet::BATTING, ComparePlayersStolenBases, 1,
     [](const CPlayer& p) { return Count(p.m_seasonBatting.m_stolenBases); }},
    {"6  TOP 10 in BB's :", ESet::BATTING, ComparePlayersWalks, 1,
     [](const CPlayer& p) { return Count(p.m_seasonBatting.m_walks); }},
    {"6  TOP 10 in Strikeouts :", ESet::BATTING, ComparePlayersStrikeouts, 1,
     [](const CPlayer& p) { return Count(p.m_seasonBatting.m_strikeouts); }},
    {"6  TOP 10 in ERA :", ESet::ERA, ComparePlayersEra, 0,
     [](const CPlayer& p) { return FormatEra(p.m_seasonPitching); }},
    {"6  TOP 10 in WINS :", ESet::PITCHING, ComparePlayersWins, 1,
     [](const CPlayer& p) { return Count(p.m_seasonPitching.m_wins); }},
    {"6  TOP 10 in LOSSES :", ESet::PITCHING, ComparePlayersLosses, 1,
     [](const CPlayer& p) { return Count(p.m_seasonPitching.m_losses); }},
    {"6  TOP 10 in SAVES :", ESet::PITCHING, ComparePlayersSaves, 1,
     [](const CPlayer& p) { return Count(p.m_seasonPitching.m_saves); }},
    {"6  TOP 10 in COMPLETE GAMES :", ESet::PITCHING, ComparePlayersCompleteGames, 1,
     [](const CPlayer& p) { return Count(p.m_seasonPitching.m_completeGames); }},
    {"6  TOP 10 in SHUTOUTS :", ESet::PITCHING, ComparePlayersShutouts, 1,
     [](const CPlayer& p) { return Count(p.m_seasonPitching.m_shutouts); }},
    {"6  TOP 10 in K's :", ESet::PITCHING, ComparePlayersStrikeoutsPitched, 1,
     [](const CPlayer& p) { return Count(p.m_seasonPitching.m_strikeouts); }},
    {"6  TOP 10 in BB's :", ESet::PITCHING, ComparePlayersWalksAllowed, 1,
     [](const CPlayer& p) { return Count(p.m_seasonPitching.m_walks); }},
};

bool IsPitchingSet(ESet set) { return set == ESet::ERA || set == ESet::PITCHING; }

// Only the two rate lists have a threshold, measured against the games of the team the player was
// found under. After 20 games a batter needs 62 at-bats and a pitcher 20 whole innings. The
// counting lists take everybody, players with a count of 0 included.
bool Qualifies(ESet set, const CPlayer& player, const CTeam& team) {
    switch (set) {
    case ESet::AVERAGE:
        return player.m_seasonBatting.m_atBats >= TeamBattingQualifier(team);
    case ESet::ERA:
        return player.m_seasonPitching.m_innings >= TeamGamesPlayed(team);
    default:
        return true;
    }
}

// Each team of the league afresh, its organisation in slot order; a team number outside
// the league's teams names no team and adds nobody.
CCandidates Gather(const CLeagueConference& league, ESet set) {
    CCandidates candidates;
    const int teamCount = g_league->GetTeamCount();
    // The range is cut to valid team numbers at both ends: a league with teams 0 to 14 in a game
    // of 12 teams is read from 1 to 12.
    for (int t = std::max(1, league.GetFirstTeam()); t <= std::min(league.GetLastTeam(), teamCount); ++t) {
        CTeam team;
        team.Load(t);
        team.BuildOrganizationList();
        for (CPlayer* player : team.m_players)
            if (Qualifies(set, *player, team))
                candidates.push_back(player);
    }
    return candidates;
}

// The season's abbreviations: the first free history row of the list's kind collects them.
template <class Row, std::size_t N> std::string SeasonTeams(const Row (&history)[N]) {
    // The array comes in by reference, so N is its real length and the loop cannot run past it. A
    // year of 0 marks a row as free, and the search stops at the first one.
    for (const Row& row : history)
        if (row.m_year == 0)
            return SanitizeName(row.Teams());
    // With no free row the text is empty, and the player's line ends in "()".
    return std::string();
}

std::string Row(const CLeaderList& list, const CPlayer& player) {
    const std::string name = SanitizeName(player.FirstName()) + " " + SanitizeName(player.LastName());
    // The value comes first, then the name and the teams in brackets. For 12 wins this gives "3
    // 12  First Last (ABC)"; a batting line has no space before the bracket.
    const std::string prefix = "3   " + list.value(player) + "  " + name;
    if (IsPitchingSet(list.set))
        return prefix + " (" + SeasonTeams(player.m_pitchingHistory) + ")";
    return prefix + "(" + SeasonTeams(player.m_battingHistory) + ")";
}

} // namespace

int TeamGamesPlayed(const CTeam& team) { return team.m_gamesPlayed; }

// After 162 games 162 x 3.1 = 502.2, so 502 at-bats are needed; before the first game it is 0 and
// every batter qualifies.
int TeamBattingQualifier(const CTeam& team) { return RoundToInt(team.m_gamesPlayed * 3.1); }

// The league's index counts from 0, as in GetConference. g_league is used without a test, so the
// caller must make sure a league is loaded.
bool WriteLeagueLeadersPage(int league) {
    const CLeagueConference& conference = g_league->GetConference(league);
    CReportText text;
    text.Line("2  LEAGUE LEADERS");
    text.Blank();
    text.Rule();
    text.Line("6  BATTING LEADERS");
    CCandidates candidates;
    // The set below starts with the same value as the first list's, so comparing sets alone would
    // skip the first gathering and leave that list empty.
    bool gathered = false;
    ESet set = ESet::AVERAGE;
    for (const CLeaderList& list : LISTS) {
        // A new set is gathered afresh; lists of one set sort on from the order the last left.
        if (!gathered || list.set != set) {
            if (list.set == ESet::ERA) {
                text.Blank();
                text.Rule();
                text.Line("6  PITCHING LEADERS");
            }
            set = list.set;
            candidates = Gather(conference, set);
            gathered = true;
        }
        // The direction is a global and not an argument of the sort, so it has to be set before
        // each ShellSortObjects call.
        g_sortDescending = list.descending;
        ShellSortObjects(candidates, list.predicate);
        text.Blank();
        text.Line(list.title);
        // A league with fewer than ten candidates gets a shorter list, and one with none gets just
        // the title.
        for (std::size_t i = 0; i < candidates.size() && i < LEADERS_SHOWN; ++i)
            text.Line(Row(list, *candidates[i]));
    }
    // Puts the shared direction back to descending, so that no later sort depends on which list
    // came last here.
    g_sortDescending = 1;
    return WriteReportFile(text);
}
