// The batters' streaks after a game: hitting, run, RBI and home-run streaks of this season,
// the career-best hitting streak and the season records for the longest hitting streak of
// the team and the league, with the notes and news that long streaks make. A plate
// appearance without an at-bat neither lengthens nor ends the hitting and home-run streaks;
// a player who did not play keeps all of them.
#include <algorithm>
#include <string>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "stats/Outlets.h"
#include "stats/PlayerStatistics.h"
#include "stats/RateFigures.h"
#include "stats/Records.h"

namespace {
constexpr const char* STREAK_NEWS_PREFIX = "1    ";
// A snapped hitting streak is news from 20 games on.
constexpr int SNAPPED_NEWS_ABOVE = 19;
// A new career best is noted above 5 games, in the team news above 19, in the league news
// above 29; a streak that is no career best makes the note and team news above 15.
constexpr int CAREER_BEST_NOTE_ABOVE = 5;
constexpr int CAREER_BEST_TEAM_NEWS_ABOVE = 19;
constexpr int CAREER_BEST_LEAGUE_NEWS_ABOVE = 29;
constexpr int STREAK_NEWS_ABOVE = 15;
// A new holder of a hitting-streak record makes news above 25 games.
constexpr int RECORD_NEWS_ABOVE = 25;
constexpr int HOMER_STREAK_NEWS_ABOVE = 5;

// A game that lengthens a streak adds one; one that ends it sets it to 0; otherwise it
// stays. The longest streak follows the current one.
void UpdateStreak(CPlayer& player, int current, int longest, bool ends, bool lengthens) {
    uint8_t* const streaks = player.m_streaks;
    if (ends)
        streaks[current] = 0;
    else if (lengthens)
        AddCount(streaks[current], 1);
    streaks[longest] = std::max(streaks[longest], streaks[current]);
}

void CheckHittingStreakRecords(CGameState& game, CTeam& team, CPlayer& batter, int streak) {
    CRecordBookEntry* const teamEntry = FindTeamRecord(game.m_recordBook, team, RECORD_HITTING_STREAK);
    if (teamEntry == nullptr || streak < teamEntry->m_count)
        return;
    const bool newTeamHolder = TakeRecord(*teamEntry, streak, batter, team, false);
    CRecordBookEntry* const leagueEntry = FindLeagueRecord(game.m_recordBook, team, RECORD_HITTING_STREAK);
    if (leagueEntry != nullptr && streak >= leagueEntry->m_count &&
        TakeRecord(*leagueEntry, streak, batter, team, false) && streak > RECORD_NEWS_ABOVE) {
        const std::string body = batter.FullName() + " sets a new season " + LeagueAbbreviation(team) +
                                 "-Record for Hitting Streak with " + IntToString(streak) + " games!!!";
        AnnounceRecord(game, team, true, body, true, body);
    }
    if (newTeamHolder && streak > RECORD_NEWS_ABOVE) {
        const std::string name = batter.FullName();
        const std::string games = IntToString(streak) + " games!!!";
        AnnounceRecord(game, team, true,
                       name + " sets a new season " + team.GetName() + "-Record for Hitting Streak with " +
                           games,
                       true, name + " sets a new season Team-Record for Hitting Streak with " + games);
    }
}

// Text is built only when a note is due.
void NoteHittingStreak(CGameState& game, CTeam& team, CPlayer& batter) {
    const int streak = batter.m_streaks[STREAK_CURRENT_HITTING];
    uint8_t& best = batter.m_careerHighs[CAREER_HIGH_HITTING_STREAK];
    if (streak > best) {
        best = static_cast<uint8_t>(streak);
        if (streak <= CAREER_BEST_NOTE_ABOVE)
            return;
        const std::string name = batter.FullName();
        const std::string body =
            " extends his hitting streak to a career high " + IntToString(streak) + " games!";
        game.AddGameNote(name + body);
        if (streak > CAREER_BEST_TEAM_NEWS_ABOVE)
            WriteTeamNews(team, STREAK_NEWS_PREFIX + name + body);
        if (streak > CAREER_BEST_LEAGUE_NEWS_ABOVE)
            WriteLeagueNews(STREAK_NEWS_PREFIX + team.GetAbbreviation() + ": " + name +
                            " extends his hitting streak to " + IntToString(streak) + " games!");
    } else if (streak > STREAK_NEWS_ABOVE) {
        const std::string body =
            batter.FullName() + " extends his hitting streak to " + IntToString(streak) + " games!";
        game.AddGameNote(body);
        WriteTeamNews(team, STREAK_NEWS_PREFIX + body);
    }
}

void CreditHittingStreak(CGameState& game, CTeam& team, CPlayer& batter) {
    const CBattingLine& line = batter.m_gameBatting;
    uint8_t* const streaks = batter.m_streaks;
    if (line.m_atBats > 0 && line.m_hits == 0) {
        if (streaks[STREAK_CURRENT_HITTING] > SNAPPED_NEWS_ABOVE) {
            const std::string body = batter.FullName() + "'s hitting streak was snapped at " +
                                     IntToString(streaks[STREAK_CURRENT_HITTING]) + " games!";
            game.AddGameNote(body);
            WriteTeamNews(team, STREAK_NEWS_PREFIX + body);
        }
        streaks[STREAK_CURRENT_HITTING] = 0;
        return;
    }
    if (line.m_hits == 0)
        return;
    AddCount(streaks[STREAK_CURRENT_HITTING], 1);
    if (!game.m_nonCounting)
        CheckHittingStreakRecords(game, team, batter, streaks[STREAK_CURRENT_HITTING]);
    streaks[STREAK_LONGEST_HITTING] =
        std::max(streaks[STREAK_LONGEST_HITTING], streaks[STREAK_CURRENT_HITTING]);
    NoteHittingStreak(game, team, batter);
}

void CreditHomeRunStreak(CGameState& game, CTeam& team, CPlayer& batter) {
    const CBattingLine& line = batter.m_gameBatting;
    UpdateStreak(batter, STREAK_CURRENT_HOME_RUN, STREAK_LONGEST_HOME_RUN,
                 line.m_atBats > 0 && line.m_homeRuns == 0, line.m_homeRuns > 0);
    // Only a game that lengthens the streak is news: a day off or a walk is not.
    const int streak = batter.m_streaks[STREAK_CURRENT_HOME_RUN];
    if (line.m_homeRuns == 0 || streak <= HOMER_STREAK_NEWS_ABOVE)
        return;
    const std::string body =
        batter.FullName() + " has homered in " + IntToString(streak) + " straight games!";
    game.AddGameNote(body);
    WriteTeamNews(team, std::string(RECORD_NEWS_PREFIX) + body);
    WriteLeagueNews(std::string(RECORD_NEWS_PREFIX) + team.GetAbbreviation() + ": " + body);
}
} // namespace

void CPlayerStatistics::CreditBattingStreaks(CGameState& game, int side) {
    CTeam& team = *game.m_teams[side];
    for (CPlayer* batter : team.m_players) {
        if (batter == nullptr)
            continue;
        const CBattingLine& line = batter->m_gameBatting;
        CreditHittingStreak(game, team, *batter);
        UpdateStreak(*batter, STREAK_CURRENT_RUNS, STREAK_LONGEST_RUNS,
                     line.m_plateAppearances > 0 && line.m_runs == 0, line.m_runs > 0);
        UpdateStreak(*batter, STREAK_CURRENT_RBI, STREAK_LONGEST_RBI,
                     line.m_plateAppearances > 0 && line.m_rbi == 0, line.m_rbi > 0);
        CreditHomeRunStreak(game, team, *batter);
    }
}
