// The season's honours: the Player of the Week every regular-season Monday, the Pitcher and
// Batter of the Month on the first of May..October for the month just ended, and at the
// season's end the rookie award and the two year awards. Each league chooses on its own;
// the winners of all leagues share one story per honour.
#include "season/Honours.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "engine/GameSeams.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"

namespace {
// Body lines of the news begin with this prefix, heading lines with "6 " instead. It is a plain
// char pointer, so it must become a std::string, or be added to one, before a literal can follow
// it.
const char* const kIndent = "1    ";

// A damaged double must neither lead nor win: it counts as 0.
double Sound(double score) { return std::isnan(score) ? 0.0 : score; }

// An ERA of 0 would divide by zero in the monthly and yearly formulas.
double EraForScore(double era) { return era == 0.0 ? 0.1 : era; }

// The innings, then "." and the outs beyond them when there are any.
template <class Line> std::string InningsText(const Line& line) {
    // 15 innings and 1 out give "15.1", 7 innings and no outs give "7". It is a template because
    // the weekly and monthly lines and the season line are different types with the same two
    // fields.
    std::string text = IntToString(line.m_innings);
    if (line.m_thirds != 0)
        text += std::string(".") + IntToString(line.m_thirds);
    return text;
}

// A count of 1 returns the singular text as it stands, so that text carries its own number word: 1
// gives "one game", while 0 gives "0 games" and 3 gives "3 games".
std::string Plural(int count, const std::string& one, const std::string& many) {
    return count == 1 ? one : IntToString(count) + " " + many;
}

// The first qualifier leads; a later one only with a strictly higher score.
struct CLeader {
    // A null player means that nobody has qualified yet. The score cannot tell this, because a
    // real candidate may score 0 or less.
    CPlayer* player = nullptr;
    int team = 0;
    double score = 0.0;

    // Equal scores keep the earlier candidate, so a tie goes to the lower team number and, within
    // a team, to the earlier place in the list. Scores must pass through Sound first: no
    // comparison with a NaN is true, so a NaN leader could never be displaced.
    void Offer(CPlayer* candidate, int candidateTeam, double candidateScore) {
        if (player == nullptr || candidateScore > score) {
            player = candidate;
            team = candidateTeam;
            score = candidateScore;
        }
    }
};

// Calls visit(player, team number) for the organisation of every team of league 0..1, teams
// in number order. A reversed or empty range visits nothing.
template <typename Visit> void ForEachLeagueCandidate(int league, Visit visit) {
    // League indexes count from 0 here and in the choosers, while the announcements take 1 or 2.
    const CLeagueConference& conference = g_league->GetConference(league);
    const int first = conference.GetFirstTeam();
    const int last = conference.GetLastTeam();
    if (first < 1)
        return;
    for (int number = first; number <= last; ++number) {
        // The team lives for one pass of the loop, but the leaders keep the player pointers until
        // the stories are written. This relies on the listed players not belonging to the CTeam.
        CTeam team;
        team.Load(number);
        team.BuildOrganizationList();
        for (CPlayer* player : team.m_players)
            visit(player, number);
    }
}

// Takes the announcements' league number 1..2 and turns it into the conference index 0..1.
std::string LeagueName(int league) { return g_league->GetConference(league - 1).GetName(); }

// The winner's team loaded for its news log and its abbreviation; saved afterwards so that
// the log's day header is remembered.
class CWinnerTeam {
public:
    // The constructor loads and the destructor saves, so the length of the enclosing block decides
    // when the team is written back. Team news has to be appended while the object is alive.
    explicit CWinnerTeam(int number) : m_number(number) { m_team.Load(number); }
    ~CWinnerTeam() { m_team.Save(m_number); }
    // A copy would save the same team a second time, and the later save could put old data over
    // newer.
    CWinnerTeam(const CWinnerTeam&) = delete;
    CWinnerTeam& operator=(const CWinnerTeam&) = delete;
    CTeam& operator*() { return m_team; }
    CTeam* operator->() { return &m_team; }

private:
    int m_number;
    CTeam m_team;
};

// For the detail lines that read the same in both logs. The headlines differ, since the league's
// names the club and the team's does not, so they are written separately.
void BothLogs(CTeam& team, const std::string& text) {
    g_league->AppendLeagueNews(text);
    team.AppendTeamNews(text);
}

// The sum is computed as int and cast back to 16 bits, so 65535 would wrap to 0. A season reset
// that is not a new year copies the start-of-season counts back over these counters, which takes
// the season's honours away again.
void Bump(uint16_t& counter) { counter = static_cast<uint16_t>(counter + 1); }
} // namespace

// Two wins, 3 earned runs and one shutout give 44 - 3 + 15 = 56. The result competes directly with
// WeeklyBatterScore, so changing a weight in one formula shifts the balance between pitchers and
// batters.
double WeeklyPitcherScore(const CPitchingLine& line) {
    return Sound(22.0 * line.m_wins - line.m_earnedRuns + 15.0 * line.m_shutouts);
}

// Ten hits, 2 home runs and 8 RBI at .400 with .700 slugging give (20 + 2 + 8) * 1.1 * 1.3 = 42.9,
// which loses to a pitcher's 56.
double WeeklyBatterScore(const CBattingLine& line) {
    return Sound((2.0 * line.m_hits + line.m_homeRuns + line.m_rbi) * (line.m_avg + line.m_slg) * 1.3);
}

// An ERA of 2.00 with a 4-1 record and one shutout gives 80 + 80 - 5 + 5 = 160. The ERA term grows
// steeply near zero: an ERA of 0 is taken as 0.1 and is worth 1600 by itself, more than any
// ordinary number of wins can make up.
double MonthlyPitcherScore(const CPitchingLine& line) {
    return Sound(4.0 / EraForScore(line.m_era) * 40.0 + 20.0 * line.m_wins - 5.0 * line.m_losses +
                 5.0 * line.m_shutouts);
}

double MonthlyBatterScore(const CBattingLine& line) {
    return Sound((static_cast<double>(line.m_hits) + line.m_homeRuns + line.m_rbi) *
                 (line.m_avg + line.m_slg) * 1.3);
}

void AnnouncePlayerOfTheWeek(CPlayer* player, int team, int league) {
    if (player == nullptr || team == 0)
        return;
    // Loaded only after the check above, so a week without a winner neither loads nor saves a
    // team.
    CWinnerTeam winnerTeam(team);
    g_league->AppendLeagueNews(" ");
    g_league->AppendLeagueNews("6 " + LeagueName(league) + "-Player of the Week : ");
    g_league->AppendLeagueNews(kIndent + PositionAbbrev(player->m_position) + " " + player->FullName() +
                               " (" + winnerTeam->GetAbbreviation() + ") !!");
    winnerTeam->AppendTeamNews(kIndent + player->FullName() + " was named Player of the Week !!");
    // The same flag chose the scoring formula, so the printed line is the one that won him the
    // honour, even when he qualified through the other one.
    if (player->m_isPitcher != 0) {
        Bump(player->m_awardCounts[AWARD_PITCHER_OF_WEEK]);
        const CPitchingLine& line = player->m_pitchingLastWeek;
        // The sentence is spread over two log entries. Two wins without a shutout in 15 innings
        // and 1 out read "He won 2 games, pitched 15.1 innings", and the next entry goes on with
        // the ERA.
        std::string won = std::string(kIndent) + "He won " + Plural(line.m_wins, "one game", "games");
        if (line.m_shutouts != 0)
            won += ", with " + Plural(line.m_shutouts, "one shutout", "shutouts");
        won += ", pitched " + InningsText(line) + " innings";
        BothLogs(*winnerTeam, won);
        BothLogs(*winnerTeam, std::string(kIndent) + "with an ERA of " + FormatEra(line) +
                                  ", fanning " + IntToString(line.m_strikeouts) + ".");
    } else {
        Bump(player->m_awardCounts[AWARD_PLAYER_OF_WEEK]);
        const CBattingLine& line = player->m_battingLastWeek;
        std::string batted = std::string(kIndent) + "He batted " + FormatDecimal(line.m_avg, 3) + " in " +
                             IntToString(line.m_atBats) + " AB, ";
        if (line.m_homeRuns != 0)
            batted += "with " + IntToString(line.m_homeRuns) + " HR and " + IntToString(line.m_rbi) + " RBI.";
        else
            batted += " with " + IntToString(line.m_rbi) + " RBI.";
        BothLogs(*winnerTeam, batted);
    }
    MarkPlayerChanged(*player); // his award count
    g_league->AppendLeagueNews(" ");
}

void AnnounceMonthlyAward(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int league,
                          int monthLine) {
    // Everything is checked before the first line is written, so one honour never appears without
    // the other. The month check also keeps the index inside the six monthly lines.
    if (pitcher == nullptr || batter == nullptr || pitcherTeam == 0 || batterTeam == 0 || monthLine < 0 ||
        monthLine > 5)
        return;
    const std::string name = LeagueName(league);
    {
        // The block ends before the batter's team is loaded, which saves this team first. When
        // both winners play for one club, the second load then sees the header day the first one
        // stored; with overlapping lifetimes the older copy would be saved last and undo it.
        CWinnerTeam team(pitcherTeam);
        const CPitchingLine& line = pitcher->m_pitchingByMonth[monthLine];
        g_league->AppendLeagueNews(" ");
        g_league->AppendLeagueNews("6 " + name + "-Pitcher of the Month : ");
        g_league->AppendLeagueNews(kIndent + pitcher->FullName() + " (" + team->GetAbbreviation() + ") !!");
        team->AppendTeamNews(kIndent + pitcher->FullName() + " was named " + name +
                             "-Pitcher of the Month !");
        Bump(pitcher->m_awardCounts[AWARD_PITCHER_OF_MONTH]);
        MarkPlayerChanged(*pitcher); // his award count
        std::string record = std::string(kIndent) + "He had a record of " + IntToString(line.m_wins) + "-" +
                             IntToString(line.m_losses) + " in " + IntToString(line.m_gamesStarted) +
                             " games started, with an ERA of " + FormatEra(line);
        // The sentence needs its full stop either way: 2 shutouts end it with " and 2 shutouts.",
        // none with just ".".
        record += line.m_shutouts != 0 ? " and " + IntToString(line.m_shutouts) + " shutouts." : ".";
        BothLogs(*team, record);
    }
    {
        CWinnerTeam team(batterTeam);
        const CBattingLine& line = batter->m_battingByMonth[monthLine];
        g_league->AppendLeagueNews("6 " + name + "-Batter of the Month : ");
        g_league->AppendLeagueNews(kIndent + batter->FullName() + " (" + team->GetAbbreviation() + ") !!");
        team->AppendTeamNews(kIndent + batter->FullName() + " was named " + name + "-Batter of the Month !!");
        Bump(batter->m_awardCounts[AWARD_BATTER_OF_MONTH]);
        MarkPlayerChanged(*batter);
        BothLogs(*team, std::string(kIndent) + "He batted " + FormatDecimal(line.m_avg, 3) + " in " +
                            IntToString(line.m_atBats) + " AB, with " + IntToString(line.m_homeRuns) +
                            " homers and " + IntToString(line.m_rbi) + " RBI.");
    }
    g_league->AppendLeagueNews("");
}

void CLeague::ChoosePlayerOfTheWeek() {
    const int leagues = GetLeagueCount();
    // There is room for two leagues, so GetLeagueCount must not exceed 2. With a single league the
    // second entry stays empty, and the story receives a null player and team 0 for it.
    CLeader winners[2];
    for (int league = 0; league < leagues; ++league) {
        CLeader& leader = winners[league];
        ForEachLeagueCandidate(league, [&](CPlayer* player, int team) {
            // Either 16 at-bats or 2 starts are enough, whatever his position. The score still
            // follows m_isPitcher, so a pitcher who got in through his at-bats is judged on his
            // pitching line.
            const bool hitter = player->m_battingLastWeek.m_atBats > 15;
            const bool starter = player->m_pitchingLastWeek.m_gamesStarted > 1;
            if (!hitter && !starter)
                return;
            leader.Offer(player, team,
                         player->m_isPitcher != 0 ? WeeklyPitcherScore(player->m_pitchingLastWeek)
                                                  : WeeklyBatterScore(player->m_battingLastWeek));
        });
        // If nobody qualified, the leader holds a null player and team 0, and the announcement
        // returns without writing.
        AnnouncePlayerOfTheWeek(leader.player, leader.team, league + 1);
    }
    // Written once after the loop because one story covers both leagues. Kind 1 is the week's
    // honour; the monthly chooser uses 2 for the batters and 3 for the pitchers.
    g_gameStories->WriteWeeklyMonthlyAwardStory(1, winners[0].player, winners[1].player, winners[0].team,
                                                winners[1].team);
}

void CLeague::ChooseMonthlyAwards() {
    // Line 0 is April, read on May 1; a damaged date chooses nothing.
    const int monthLine = m_month - 5;
    if (monthLine < 0 || monthLine > 5)
        return;
    const int leagues = GetLeagueCount();
    // Pitchers and batters have separate leaders, so the two monthly formulas are never compared
    // and need not share a scale.
    CLeader pitchers[2];
    CLeader batters[2];
    for (int league = 0; league < leagues; ++league) {
        ForEachLeagueCandidate(league, [&](CPlayer* player, int team) {
            if (player->m_isPitcher != 0) {
                const CPitchingLine& line = player->m_pitchingByMonth[monthLine];
                // The minimum of three starts keeps out a pitcher whose tiny ERA over one or two
                // games would swamp the formula.
                if (line.m_gamesStarted >= 3)
                    pitchers[league].Offer(player, team, MonthlyPitcherScore(line));
            } else {
                const CBattingLine& line = player->m_battingByMonth[monthLine];
                if (line.m_plateAppearances >= 65)
                    batters[league].Offer(player, team, MonthlyBatterScore(line));
            }
        });
        // Both honours or neither: a missing leader, or one scoring 0, leaves his league
        // without them, and the stories do not name a player who was not announced.
        if (pitchers[league].player == nullptr || batters[league].player == nullptr ||
            pitchers[league].score == 0.0 || batters[league].score == 0.0) {
            pitchers[league] = {};
            batters[league] = {};
            continue;
        }
        AnnounceMonthlyAward(pitchers[league].player, pitchers[league].team, batters[league].player,
                             batters[league].team, league + 1, monthLine);
    }
    g_gameStories->WriteWeeklyMonthlyAwardStory(2, batters[0].player, batters[1].player, batters[0].team,
                                                batters[1].team);
    g_gameStories->WriteWeeklyMonthlyAwardStory(3, pitchers[0].player, pitchers[1].player, pitchers[0].team,
                                                pitchers[1].team);
}

namespace {
// Shared by the year award and the rookie award. An 18-9 season with 3 shutouts reads "He had a
// record of 18-9 with an ERA of ... and 3 shutouts."
std::string RecordLine(const CSeasonPitchingLine& line) {
    std::string text = std::string(kIndent) + "He had a record of " + IntToString(line.m_wins) + "-" +
                       IntToString(line.m_losses) + " with an ERA of " + FormatEra(line);
    text += line.m_shutouts != 0 ? " and " + IntToString(line.m_shutouts) + " shutouts." : ".";
    return text;
}

std::string WorkLine(const CSeasonPitchingLine& line) {
    return std::string(kIndent) + "In " + IntToString(line.m_gamesStarted) + " games started, he pitched " +
           InningsText(line) + " innings, fanning " + IntToString(line.m_strikeouts) + " and walking " +
           IntToString(line.m_walks) + " batters.";
}

std::string SeasonBattingLine(const CSeasonBattingLine& line) {
    return std::string(kIndent) + "He batted " + FormatDecimal(line.m_avg, 3) + " in " +
           IntToString(line.m_atBats) + " AB, with " + IntToString(line.m_homeRuns) + " homers and " +
           IntToString(line.m_rbi) + " RBI.";
}

// Season awards are also kept in the league history, which the weekly and monthly honours never
// write to.
void NewsAndHistory(const std::string& text) {
    g_league->AppendLeagueNews(text);
    g_league->AppendLeagueHistory(text);
}

void AllThreeLogs(CTeam& team, const std::string& text) {
    NewsAndHistory(text);
    team.AppendTeamNews(text);
}

// The award mark of the season the year change will store; none when every row is used.
void MarkAwardSeason(CPlayer& player, bool pitching) {
    // Batting and pitching histories are searched separately, so the flag has to choose both the
    // search and the array that is marked; a row found in one means nothing in the other.
    const int row = FindFreeSeasonRow(player, pitching, false);
    if (row < 0)
        return;
    if (pitching)
        player.m_pitchingHistory[row].m_awardMark = 1;
    else
        player.m_battingHistory[row].m_awardMark = 1;
}

// A league's qualifiers, scored in m_sortScore and sorted highest first; each remembers the
// team whose organisation listed him first.
struct CSeasonCandidates {
    // A player listed by two teams of the league appears here twice. That does no harm, because
    // only the first match is taken and both entries share one score.
    std::vector<CPlayer*> players;
    // Filled with emplace, which leaves an existing entry alone, so the lowest team number that
    // listed him stays.
    std::unordered_map<const CPlayer*, int> teams;
};

// Qualifies gets the player and the games his team has played, so the thresholds follow the
// schedule. The score is stored in the player himself and the next call may overwrite it, which is
// why FirstCandidate copies it into the leader.
template <typename Qualifies, typename Score>
CSeasonCandidates ScoreSeasonCandidates(int league, bool scouted, Qualifies qualifies, Score score) {
    CSeasonCandidates candidates;
    const CLeagueConference& conference = g_league->GetConference(league);
    const int first = conference.GetFirstTeam();
    const int last = conference.GetLastTeam();
    // A first team below 1 makes the condition false at once, so the league yields an empty list.
    for (int number = std::max(first, 1); first >= 1 && number <= last; ++number) {
        CTeam team;
        team.Load(number);
        if (scouted)
            team.BuildOrganizationList();
        else
            team.BuildOrganizationListUnscouted();
        for (CPlayer* player : team.m_players) {
            if (!qualifies(*player, team.m_gamesPlayed))
                continue;
            player->m_sortScore = Sound(score(*player));
            candidates.players.push_back(player);
            candidates.teams.emplace(player, number);
        }
    }
    // The comparison takes its direction from this global. It is restored after the sort so that
    // other lists keep the order their callers set.
    const int savedDirection = g_sortDescending;
    g_sortDescending = 1;
    ShellSortObjects(candidates.players, ComparePlayersSortScore);
    g_sortDescending = savedDirection;
    return candidates;
}

// The first candidate of the sorted list that passes the test, or an empty leader.
template <typename Test> CLeader FirstCandidate(const CSeasonCandidates& candidates, Test test) {
    // The list runs from the highest score down, so the first player who passes is also the best
    // one, and a single sorted list can serve several awards. The team lookup always succeeds,
    // because each listed player was entered in the map as well.
    CLeader leader;
    for (CPlayer* player : candidates.players) {
        if (test(*player)) {
            leader.player = player;
            leader.team = candidates.teams.at(player);
            leader.score = player->m_sortScore;
            break;
        }
    }
    return leader;
}
} // namespace

// An ERA of 3.00 with an 18-9 record gives 120 + 234 - 9 = 345. A win is worth thirteen times what
// a loss costs.
double YearPitcherScore(const CSeasonPitchingLine& line) {
    return Sound(4.0 / EraForScore(line.m_era) * 90.0 + 13.0 * line.m_wins - line.m_losses);
}

// 180 hits, 30 home runs and 100 RBI at .300 with .550 slugging give (120 + 30 + 130) * 0.85 =
// 238.
double YearBatterScore(const CSeasonBattingLine& line) {
    return Sound((line.m_hits / 1.5 + line.m_homeRuns + 1.3 * line.m_rbi) * (line.m_avg + line.m_slg));
}

// A 12-8 record without saves and an ERA of 4.00 give 120 - 24 + 25 = 121. An ERA of 0 makes the
// last term infinite; Sound replaces only NaN, so the infinity stays and sorts to the top.
double RookiePitcherScore(const CSeasonPitchingLine& line) {
    return Sound(10.0 * line.m_wins - 3.0 * line.m_losses + 2.5 * line.m_saves + 100.0 / line.m_era);
}

// The hits are halved as whole numbers: 151 count as 75. With 20 home runs, 80 RBI, 15 steals and
// an OPS of .800 that makes 190 * 0.8 = 152.
double RookieBatterScore(const CSeasonBattingLine& line) {
    return Sound((static_cast<double>(line.m_hits / 2) + line.m_homeRuns + line.m_rbi + line.m_stolenBases) *
                 line.m_ops);
}

// After 162 games the limits are 502.2 and 20.25, so 503 plate appearances or 21 starts are
// needed. Position plays no part here; the chooser separates pitchers from batters afterwards.
bool QualifiesForYearAward(const CPlayer& player, int teamGames) {
    return player.m_seasonBatting.m_plateAppearances > 3.1 * teamGames ||
           player.m_seasonPitching.m_gamesStarted > teamGames / 8.0;
}

bool QualifiesAsRookie(const CPlayer& player, int teamGames) {
    if (player.m_experience >= 3)
        return false;
    if (player.m_isPitcher == 0) {
        // The career total has to include the current season for this to leave only the earlier
        // years: 560 career at-bats less 450 this season are 110, within the limit of 130. After
        // 162 games he also needs 406 plate appearances.
        const int earlierAtBats = GetCareerAtBats(player) - player.m_seasonBatting.m_atBats;
        return player.m_seasonBatting.m_plateAppearances > 2.5 * teamGames && earlierAtBats <= 130;
    }
    const int earlierInnings = GetCareerInningsPitched(player) - player.m_seasonPitching.m_innings;
    // One inning per team game, so 162 after 162 games. Only whole innings are compared; the odd
    // outs are ignored on both sides.
    return player.m_seasonPitching.m_innings >= teamGames && earlierInnings <= 25;
}

void AnnounceYearAwards(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int league) {
    if (pitcher == nullptr || batter == nullptr || pitcherTeam == 0 || batterTeam == 0)
        return;
    const std::string name = LeagueName(league);
    {
        CWinnerTeam team(pitcherTeam);
        const CSeasonPitchingLine& line = pitcher->m_seasonPitching;
        const std::string heading = "6 " + name + " " + g_league->GetPitcherAwardName() + " : ";
        const std::string winner = kIndent + pitcher->FullName() + " (" + team->GetAbbreviation() + ") !!";
        g_league->AppendLeagueNews(" ");
        g_league->AppendLeagueNews(heading);
        g_league->AppendLeagueNews(winner);
        g_league->AppendLeagueHistory(" ");
        g_league->AppendLeagueHistory(heading);
        g_league->AppendLeagueHistory(winner);
        team->AppendTeamNews(kIndent + pitcher->FullName() + " was named " + name + "-Pitcher of the year !");
        // Both year awards raise the same counter, so it does not tell which one was won. The
        // marked history row does, since it lies in either the pitching or the batting history.
        Bump(pitcher->m_awardCounts[AWARD_SEASON_AWARDS]);
        MarkAwardSeason(*pitcher, true);
        NewsAndHistory(RecordLine(line));
        AllThreeLogs(*team, WorkLine(line));
    }
    {
        CWinnerTeam team(batterTeam);
        const std::string heading = "6 " + name + " " + g_league->GetBatterAwardName() + " : ";
        const std::string winner = kIndent + batter->FullName() + " (" + team->GetAbbreviation() + ") !!";
        NewsAndHistory(heading);
        NewsAndHistory(winner);
        team->AppendTeamNews(kIndent + batter->FullName() + " was named " + name + "-Batter of the Year !!");
        Bump(batter->m_awardCounts[AWARD_SEASON_AWARDS]);
        MarkAwardSeason(*batter, false);
        AllThreeLogs(*team, SeasonBattingLine(batter->m_seasonBatting));
    }
    NewsAndHistory("");
}

void AnnounceRookieAward(CPlayer* player, int team, int league) {
    if (player == nullptr || team == 0)
        return;
    const std::string name = LeagueName(league);
    const std::string award = g_league->GetRookieAwardName();
    CWinnerTeam winnerTeam(team);
    // Built once and written as a block to each log, so the three lines stay together in both.
    // Unlike the year awards, this one raises no counter and marks no history row.
    const std::vector<std::string> heading = {" ", "6 " + name + " " + award + " : ",
                                              kIndent + player->FullName() + " (" +
                                                  winnerTeam->GetAbbreviation() + ") !!"};
    for (const std::string& text : heading)
        g_league->AppendLeagueNews(text);
    for (const std::string& text : heading)
        g_league->AppendLeagueHistory(text);
    winnerTeam->AppendTeamNews(kIndent + player->FullName() + " was named " + name + " " + award + " !");
    if (player->m_isPitcher != 0) {
        NewsAndHistory(RecordLine(player->m_seasonPitching));
        AllThreeLogs(*winnerTeam, WorkLine(player->m_seasonPitching));
    } else {
        AllThreeLogs(*winnerTeam, SeasonBattingLine(player->m_seasonBatting));
    }
    NewsAndHistory("");
}

// Must run before StartNewSeason, which clears the season lines and the teams' games played that
// the qualification and the scores read. The history mark likewise has to be set before the change
// of year stores the season.
void CLeague::ChooseYearAwards() {
    const int leagues = GetLeagueCount();
    CLeader pitchers[2];
    CLeader batters[2];
    for (int league = 0; league < leagues; ++league) {
        const CSeasonCandidates candidates =
            ScoreSeasonCandidates(league, true, QualifiesForYearAward, [](const CPlayer& player) {
                return player.m_isPitcher != 0 ? YearPitcherScore(player.m_seasonPitching)
                                               : YearBatterScore(player.m_seasonBatting);
            });
        // One scored list serves both awards. The pitching and batting scores are mixed in it, but
        // each search looks at one kind of player only, so their scales never meet.
        pitchers[league] = FirstCandidate(candidates, [](const CPlayer& p) { return p.m_isPitcher != 0; });
        batters[league] = FirstCandidate(candidates, [](const CPlayer& p) { return p.m_isPitcher == 0; });
        // Both awards or neither; the stories name only announced winners.
        if (pitchers[league].player == nullptr || batters[league].player == nullptr ||
            pitchers[league].score == 0.0 || batters[league].score == 0.0) {
            pitchers[league] = {};
            batters[league] = {};
            continue;
        }
        AnnounceYearAwards(pitchers[league].player, pitchers[league].team, batters[league].player,
                           batters[league].team, league + 1);
    }
    // The kinds differ from those of the weekly and monthly story: here 1 is the batters, 2 the
    // pitchers and 3 the rookies.
    g_gameStories->WriteSeasonAwardStory(1, batters[0].player, batters[1].player, batters[0].team,
                                         batters[1].team);
    g_gameStories->WriteSeasonAwardStory(2, pitchers[0].player, pitchers[1].player, pitchers[0].team,
                                         pitchers[1].team);
}

void CLeague::ChooseRookieAwards() {
    const int leagues = GetLeagueCount();
    CLeader winners[2];
    for (int league = 0; league < leagues; ++league) {
        const CSeasonCandidates candidates =
            ScoreSeasonCandidates(league, false, QualifiesAsRookie, [](const CPlayer& player) {
                return player.m_isPitcher != 0 ? RookiePitcherScore(player.m_seasonPitching)
                                               : RookieBatterScore(player.m_seasonBatting);
            });
        // The test accepts everyone, so rookie pitchers and batters compete for one award and
        // their two formulas are compared directly: the 152 of the batter's example beats the
        // pitcher's 121.
        winners[league] = FirstCandidate(candidates, [](const CPlayer&) { return true; });
        // An empty leader also has score 0, so this covers a league without any candidate as well
        // as one whose best rookie scored nothing.
        if (winners[league].score == 0.0) {
            winners[league] = {};
            continue;
        }
        AnnounceRookieAward(winners[league].player, winners[league].team, league + 1);
    }
    g_gameStories->WriteSeasonAwardStory(3, winners[0].player, winners[1].player, winners[0].team,
                                         winners[1].team);
}
