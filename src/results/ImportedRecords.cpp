// The record book after an imported game: every line of both sides is checked against the
// batting and the pitching categories, the entries take new values, and each new holder
// who reaches a category's threshold is announced in the league news and his team's news.
// Season records are decided on the player's season totals (the import stored them with
// the game), single-game records on the game line.
#include <string>

#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "results/ImportedGameLines.h"
#include "results/ImportedGameNews.h"
#include "results/ImportedNewsSides.h"
#include "stats/Records.h"

namespace {

// The kind picks the path in CRecordCheck::Run, and with it which entries are looked up and
// whether the player must be a rookie. Through IsSingleGame it also settles the wording and the
// flag handed to TakeRecord.
enum class EKind {
    SEASON,           // team and league entry; the team entry gates the league entry
    ROOKIE,           // league entry of rookies
    ROOKIE_WITH_TEAM, // rookie home runs: team entry, and the league entry from 5 on
    GAME,             // single-game league entry
    LEAGUE_SEASON,    // season league entry only
    GAME_WITH_TEAM,   // single game, team and league entry, like SEASON
};

// What the game line's counter must be for the category to be checked.
enum class EGate {
    // The gate looks at the game alone, even for season records: a player who added nothing to a
    // total in this game is not measured on it.
    AT_LEAST_ONE,
    EXACTLY_ONE,
    NINE_INNINGS_OR_FEWER, // at least one, in a game of 9 innings or fewer
    EXTRA_INNINGS,         // at least one, in a game of more than 9
};

using CLineCounter = int (*)(const CPlayerGameResult&);
using CCompared = int (*)(const CPlayer&, const CPlayerGameResult&);

// One row of a table. gateCounter reads the game line, while value may read the player's season or
// the game. In the season hits row a man with at least one hit today is measured by his season's
// hits against team entry 4 and league entry 4, and announced from 10 on. The threshold holds back
// the news, not the entry, except for the league entry of ROOKIE_WITH_TEAM.
struct CCategory {
    EKind kind;
    EGate gate;
    CLineCounter gateCounter;
    CCompared value;
    int teamEntry; // -1: none
    int leagueEntry;
    int threshold;
    const char* text;
    // Rows that leave this out get the plain ending; the hitting streak gives its own, with the
    // unit.
    const char* ending = " !!!";
};

// Stands in rows whose kind does not look up a team entry. SEASON, GAME_WITH_TEAM and
// ROOKIE_WITH_TEAM rows need a real one.
constexpr int NO_ENTRY = -1;

// Batters: fewer than 130 at-bats before this season.
bool IsRookieBatter(const CPlayer& player) {
    // The career total includes the current season, so the season is taken off again: 400 career
    // at-bats with 280 this season leave 120, a rookie; with 270 this season they leave 130, no
    // longer one.
    return GetCareerAtBats(player) - player.m_seasonBatting.m_atBats < 130;
}
// Pitchers: at most 25 innings before this season.
bool IsRookiePitcher(const CPlayer& player) {
    // The bound is inclusive, unlike the batters': 180 career innings with 155 this season leave
    // 25 and he still counts, while 26 would not.
    return GetCareerInningsPitched(player) - player.m_seasonPitching.m_innings <= 25;
}

// Each macro makes a lambda without captures, which converts to the plain function pointer a row
// holds. The GAME_ and SEASON_ forms differ in their source, and the _VALUE forms only in taking
// the player too, to fit CCompared.
#define GAME_BAT(field) [](const CPlayerGameResult& l) -> int { return l.m_gameBatting.field; }
#define SEASON_BAT(field)                                                                                    \
    [](const CPlayer& p, const CPlayerGameResult&) -> int { return p.m_seasonBatting.field; }
#define GAME_BAT_VALUE(field)                                                                                \
    [](const CPlayer&, const CPlayerGameResult& l) -> int { return l.m_gameBatting.field; }
#define GAME_PITCH(field) [](const CPlayerGameResult& l) -> int { return l.m_gamePitching.field; }
#define SEASON_PITCH(field)                                                                                  \
    [](const CPlayer& p, const CPlayerGameResult&) -> int { return p.m_seasonPitching.field; }
#define GAME_PITCH_VALUE(field)                                                                              \
    [](const CPlayer&, const CPlayerGameResult& l) -> int { return l.m_gamePitching.field; }

using enum EKind;
using enum EGate;

// Rows run from top to bottom for each player, so their order is the order of his announcements.
// At-bats and hits in one game have two rows with different entries, split at nine innings, so a
// long game does not compete with one of normal length; exactly one of the two gates can hold. The
// last row is measured by the current streak but gated by a hit in this game.
const CCategory BATTING_CATEGORIES[] = {
    {SEASON, AT_LEAST_ONE, GAME_BAT(m_atBats), SEASON_BAT(m_atBats), 2, 2, 30, "-Record for At-Bats with "},
    {SEASON, AT_LEAST_ONE, GAME_BAT(m_hits), SEASON_BAT(m_hits), 4, 4, 10, "-Record for Hits with "},
    {ROOKIE, AT_LEAST_ONE, GAME_BAT(m_hits), SEASON_BAT(m_hits), NO_ENTRY, 5, 10,
     " Rookie-Record for Hits with "},
    {SEASON, AT_LEAST_ONE, GAME_BAT(m_doubles), SEASON_BAT(m_doubles), 8, 8, 5, "-Record for Doubles with "},
    {SEASON, AT_LEAST_ONE, GAME_BAT(m_triples), SEASON_BAT(m_triples), 10, 10, 3,
     "-Record for Triples with "},
    {SEASON, AT_LEAST_ONE, GAME_BAT(m_homeRuns), SEASON_BAT(m_homeRuns), 12, 12, 5,
     "-Record for Homeruns with "},
    {ROOKIE_WITH_TEAM, AT_LEAST_ONE, GAME_BAT(m_homeRuns), SEASON_BAT(m_homeRuns), 13, 13, 5,
     " Rookie-Record for Homeruns with "},
    {SEASON, AT_LEAST_ONE, GAME_BAT(m_walks), SEASON_BAT(m_walks), 18, 18, 10,
     "-Record for Bases on Balls with "},
    {SEASON, AT_LEAST_ONE, GAME_BAT(m_strikeouts), SEASON_BAT(m_strikeouts), 19, 19, 10,
     "-Record for Strikeouts with "},
    {SEASON, AT_LEAST_ONE, GAME_BAT(m_rbi), SEASON_BAT(m_rbi), 16, 16, 10, "-Record for RBI with "},
    {ROOKIE, AT_LEAST_ONE, GAME_BAT(m_rbi), SEASON_BAT(m_rbi), NO_ENTRY, 17, 10,
     " Rookie-Record for RBI with "},
    {GAME, NINE_INNINGS_OR_FEWER, GAME_BAT(m_atBats), GAME_BAT_VALUE(m_atBats), NO_ENTRY, 36, 6,
     "-Record for At-Bats with "},
    {GAME, EXTRA_INNINGS, GAME_BAT(m_atBats), GAME_BAT_VALUE(m_atBats), NO_ENTRY, 35, 6,
     "-Record for At-Bats with "},
    {GAME, NINE_INNINGS_OR_FEWER, GAME_BAT(m_hits), GAME_BAT_VALUE(m_hits), NO_ENTRY, 39, 4,
     "-Record for Hits with "},
    {GAME, EXTRA_INNINGS, GAME_BAT(m_hits), GAME_BAT_VALUE(m_hits), NO_ENTRY, 38, 4,
     "-Record for Hits with "},
    {GAME, AT_LEAST_ONE, GAME_BAT(m_doubles), GAME_BAT_VALUE(m_doubles), NO_ENTRY, 40, 2,
     "-Record for Doubles with "},
    {GAME, AT_LEAST_ONE, GAME_BAT(m_triples), GAME_BAT_VALUE(m_triples), NO_ENTRY, 41, 2,
     "-Record for Triples with "},
    {GAME, AT_LEAST_ONE, GAME_BAT(m_homeRuns), GAME_BAT_VALUE(m_homeRuns), NO_ENTRY, 42, 2,
     "-Record for Homeruns with "},
    {GAME, AT_LEAST_ONE, GAME_BAT(m_walks), GAME_BAT_VALUE(m_walks), NO_ENTRY, 43, 2,
     "-Record for Bases on Balls with "},
    {GAME, AT_LEAST_ONE, GAME_BAT(m_strikeouts), GAME_BAT_VALUE(m_strikeouts), NO_ENTRY, 44, 2,
     "-Record for Strikeouts with "},
    {GAME, AT_LEAST_ONE, GAME_BAT(m_rbi), GAME_BAT_VALUE(m_rbi), NO_ENTRY, 45, 3, "-Record for RBI with "},
    {SEASON, AT_LEAST_ONE, GAME_BAT(m_stolenBases), SEASON_BAT(m_stolenBases), 20, 20, 5,
     "-Record for Stolen Bases with "},
    {SEASON, AT_LEAST_ONE, GAME_BAT(m_runs), SEASON_BAT(m_runs), 3, 3, 3, "-Record for Runs with "},
    {GAME, AT_LEAST_ONE, GAME_BAT(m_stolenBases), GAME_BAT_VALUE(m_stolenBases), NO_ENTRY, 46, 2,
     "-Record for Stolen Bases with "},
    {GAME, AT_LEAST_ONE, GAME_BAT(m_runs), GAME_BAT_VALUE(m_runs), NO_ENTRY, 37, 3, "-Record for Runs with "},
    {SEASON, AT_LEAST_ONE, GAME_BAT(m_hits),
     [](const CPlayer& p, const CPlayerGameResult&) -> int { return p.m_streaks[STREAK_CURRENT_HITTING]; }, 6,
     6, 6, "-Record for Hitting Streak with ", " games !!!"},
};

// Games, starts, wins, losses and saves are gated by EXACTLY_ONE, as one game adds one to the
// season's count; walks and strikeouts need only be present. Strikeouts in one game are the sole
// row with a single-game team entry.
const CCategory PITCHING_CATEGORIES[] = {
    {SEASON, AT_LEAST_ONE, GAME_PITCH(m_walks), SEASON_PITCH(m_walks), 30, 30, 20,
     "-Record for Bases on Balls with "},
    {GAME, AT_LEAST_ONE, GAME_PITCH(m_walks), GAME_PITCH_VALUE(m_walks), NO_ENTRY, 34, 5,
     "-Record for Bases on Balls with "},
    {SEASON, AT_LEAST_ONE, GAME_PITCH(m_strikeouts), SEASON_PITCH(m_strikeouts), 31, 31, 10,
     "-Record for Strikeouts with "},
    {ROOKIE, AT_LEAST_ONE, GAME_PITCH(m_strikeouts), SEASON_PITCH(m_strikeouts), NO_ENTRY, 32, 30,
     " Rookie Record for Strikeouts with "},
    {GAME_WITH_TEAM, AT_LEAST_ONE, GAME_PITCH(m_strikeouts), GAME_PITCH_VALUE(m_strikeouts), 33, 33, 10,
     "-Record for Strikeouts with "},
    {SEASON, EXACTLY_ONE, GAME_PITCH(m_games), SEASON_PITCH(m_games), 22, 22, 11, "-Record for Games with "},
    {LEAGUE_SEASON, EXACTLY_ONE, GAME_PITCH(m_gamesStarted), SEASON_PITCH(m_gamesStarted), NO_ENTRY, 21, 11,
     "-Record for Games Started with "},
    {SEASON, EXACTLY_ONE, GAME_PITCH(m_wins), SEASON_PITCH(m_wins), 23, 23, 6, "-Record for Wins with "},
    {ROOKIE, EXACTLY_ONE, GAME_PITCH(m_wins), SEASON_PITCH(m_wins), NO_ENTRY, 24, 11,
     "Rookie-Record for Wins with "},
    {SEASON, EXACTLY_ONE, GAME_PITCH(m_losses), SEASON_PITCH(m_losses), 27, 27, 11,
     "-Record for Losses with "},
    {SEASON, EXACTLY_ONE, GAME_PITCH(m_saves), SEASON_PITCH(m_saves), 25, 25, 11, "-Record for Saves with "},
    {ROOKIE, EXACTLY_ONE, GAME_PITCH(m_saves), SEASON_PITCH(m_saves), NO_ENTRY, 26, 11,
     " Rookie-Record for Saves with "},
};

#undef GAME_BAT
#undef SEASON_BAT
#undef GAME_BAT_VALUE
#undef GAME_PITCH
#undef SEASON_PITCH
#undef GAME_PITCH_VALUE

bool IsSingleGame(EKind kind) { return kind == GAME || kind == GAME_WITH_TEAM; }

// One line of one side, run through a table of categories.
class CRecordCheck {
public:
    // The rookie test is passed in because batters and pitchers are judged by different totals.
    // The names are built once here and reused for all categories of the table; the line, the
    // player and the team are referenced and must outlive the check.
    CRecordCheck(const CPlayerGameResult& line, const CPlayer& player, CTeam& team, int innings,
                 bool (*isRookie)(const CPlayer&))
        : m_line(line), m_player(player), m_team(team), m_innings(innings), m_isRookie(isRookie),
          m_name(ImportedPlayerName(player)), m_club(SanitizeName(team.GetAbbreviation())),
          m_teamName(SanitizeName(team.GetName())), m_league(SanitizeName(LeagueAbbreviation(team))) {}

    void Run(const CCategory& category);

private:
    bool GateHolds(const CCategory& category) const;
    const char* Phrase(const CCategory& category) const;
    // Sets the entry; true when the value gives news: a new holder at the threshold.
    bool Take(CRecordBookEntry& entry, const CCategory& category, int value) {
        // TakeRecord must stand first in the condition. A value under the threshold still goes
        // into the entry, and only its announcement is held back; with the tests swapped,
        // early-season leaders would not be entered.
        return TakeRecord(entry, value, m_player, m_team, IsSingleGame(category.kind)) &&
               value >= category.threshold;
    }
    void LeaguePair(const CCategory& category, int value);
    void TeamPair(const CCategory& category, int value);
    void LeagueOnly(const CCategory& category, int value);
    void WithTeam(const CCategory& category, int value);
    void RookieWithTeam(const CCategory& category, int value);

    const CPlayerGameResult& m_line;
    const CPlayer& m_player;
    CTeam& m_team;
    int m_innings;
    bool (*m_isRookie)(const CPlayer&);
    std::string m_name;
    std::string m_club;
    std::string m_teamName;
    std::string m_league;
};

// Decides from the game line whether the category is looked at. In a 12-inning game a man with 5
// hits passes the EXTRA_INNINGS row and fails the NINE_INNINGS_OR_FEWER one.
bool CRecordCheck::GateHolds(const CCategory& category) const {
    const int counter = category.gateCounter(m_line);
    switch (category.gate) {
    case AT_LEAST_ONE:
        return counter >= 1;
    case EXACTLY_ONE:
        return counter == 1;
    case NINE_INNINGS_OR_FEWER:
        return counter >= 1 && m_innings <= 9;
    case EXTRA_INNINGS:
        return counter >= 1 && m_innings > 9;
    }
    return false;
}

// Extra innings are tested first because those rows are of kind GAME too and would otherwise get
// the ordinary single-game wording.
const char* CRecordCheck::Phrase(const CCategory& category) const {
    if (category.gate == EXTRA_INNINGS)
        return " sets a new single Extra-Inning Game ";
    return IsSingleGame(category.kind) ? " sets a new single game " : " sets a new season ";
}

// Announces a league record in both logs with one body; only the league's copy names the club in
// front. For 210 hits the body runs: the name, " sets a new season ", the league's abbreviation,
// "-Record for Hits with ", "210" and " !!!".
void CRecordCheck::LeaguePair(const CCategory& category, int value) {
    const std::string body =
        m_name + Phrase(category) + m_league + category.text + IntToString(value) + category.ending;
    g_league->AppendLeagueNews(std::string(RECORD_NEWS_PREFIX) + m_club + ": " + body);
    m_team.AppendTeamNews(std::string(RECORD_NEWS_PREFIX) + body);
}

// Announces a team record in both logs, like LeaguePair, but the two bodies differ in whose record
// it is.
void CRecordCheck::TeamPair(const CCategory& category, int value) {
    const std::string number = IntToString(value) + category.ending;
    g_league->AppendLeagueNews(std::string(RECORD_NEWS_PREFIX) + m_club + ": " + m_name + Phrase(category) +
                               m_teamName + category.text + number);
    // The team's own news says "Team" where the league's names the club.
    m_team.AppendTeamNews(std::string(RECORD_NEWS_PREFIX) + m_name + Phrase(category) + "Team" +
                          category.text + number);
}

// The gate comes before the value is read or an entry is looked up, so a category the player did
// not touch in this game changes nothing.
void CRecordCheck::Run(const CCategory& category) {
    if (!GateHolds(category))
        return;
    const int value = category.value(m_player, m_line);
    switch (category.kind) {
    case SEASON:
    case GAME_WITH_TEAM:
        WithTeam(category, value);
        break;
    case ROOKIE_WITH_TEAM:
        RookieWithTeam(category, value);
        break;
    case ROOKIE:
        // Rookie status is tested here for the league-only rookie rows; ROOKIE_WITH_TEAM tests it
        // in its own method.
        if (m_isRookie(m_player))
            LeagueOnly(category, value);
        break;
    case GAME:
    case LEAGUE_SEASON:
        LeagueOnly(category, value);
        break;
    }
}

// Used directly for league-only kinds and by WithTeam for the league half. A missing entry is
// skipped. An equal value is passed on as well, and TakeRecord decides what a tie does to the
// entry. Take changes the entry, so it has to stay last in the condition.
void CRecordCheck::LeagueOnly(const CCategory& category, int value) {
    CRecordBookEntry* entry = FindLeagueRecord(g_recordBook.get(), m_team, category.leagueEntry);
    if (entry != nullptr && value >= entry->m_count && Take(*entry, category, value))
        LeaguePair(category, value);
}

// A value below the team's record leaves the league's record alone.
void CRecordCheck::WithTeam(const CCategory& category, int value) {
    // The team's entry is the first hurdle. With a team record of 40 and a league record of 50, a
    // value of 39 ends here, 42 goes to the team's entry only, and 50 reaches both.
    CRecordBookEntry* team = FindTeamRecord(g_recordBook.get(), m_team, category.teamEntry);
    if (team == nullptr || value < team->m_count)
        return;
    // The answer is kept and used after the league's entry, so a record that falls in both is
    // announced for the league first. The league is tried even when the team's gives no news, for
    // instance when the same holder adds to his own mark.
    const bool teamNews = Take(*team, category, value);
    LeagueOnly(category, value);
    if (teamNews)
        TeamPair(category, value);
}

// Any rookie may hold his team's record; the league's is open from 5 home runs on, and
// the team's is announced from there too.
void CRecordCheck::RookieWithTeam(const CCategory& category, int value) {
    // The rookie test stands with the other early exits, before Take, so a veteran cannot enter
    // the rookie record by matching its value.
    CRecordBookEntry* team = FindTeamRecord(g_recordBook.get(), m_team, category.teamEntry);
    if (team == nullptr || value < team->m_count || !m_isRookie(m_player))
        return;
    // Done before the threshold is tested: a rookie's 3 home runs can enter the team's record,
    // then the method returns without news and without touching the league's.
    const bool teamNews = Take(*team, category, value);
    if (value < category.threshold)
        return;
    CRecordBookEntry* league = FindLeagueRecord(g_recordBook.get(), m_team, category.leagueEntry);
    // TakeRecord is called directly because the threshold has been passed already; the false marks
    // a season value, not a single game.
    if (league != nullptr && value >= league->m_count && TakeRecord(*league, value, m_player, m_team, false))
        LeaguePair(category, value);
    if (teamNews)
        TeamPair(category, value);
}

// N is taken from the array, so both tables go through the same loop whatever their length, and a
// row added to either is picked up without a count to keep in step.
template <std::size_t N>
void CheckRecords(const CCategory (&categories)[N], bool (*isRookie)(const CPlayer&), int innings,
                  int visitingTeam, int homeTeam) {
    // Loaded anew in each step, after the step before has saved its teams, so this step's saves
    // build on that one's.
    CImportedSides sides(visitingTeam, homeTeam);
    for (int side : {IMPORTED_VISITORS, IMPORTED_HOME}) {
        for (const CPlayerGameResult& line : g_importedGameLines[side]) {
            const CPlayer* player = LinePlayer(line);
            if (player == nullptr)
                continue;
            // All categories of one player are run before the next player. An entry taken by an
            // earlier line is the mark later lines are measured against, so visitors go before the
            // home team and file order matters between equal values.
            CRecordCheck check(line, *player, sides.Team(side), innings, isRookie);
            for (const CCategory& category : categories)
                check.Run(category);
        }
    }
    // Saves the teams and the record book after the last line, also when no record changed hands.
    sides.Finish();
}

} // namespace

// Every line goes through the batting table, pitchers' included; a line without batting fails each
// gate. The lists are kept for the pitching step.
void CheckImportedBattingRecords(CGameResultRecord result, int visitingTeam, int homeTeam) {
    CheckRecords(BATTING_CATEGORIES, IsRookieBatter, result.m_innings, visitingTeam, homeTeam);
}

void CheckImportedPitchingRecords(CGameResultRecord result, int visitingTeam, int homeTeam) {
    CheckRecords(PITCHING_CATEGORIES, IsRookiePitcher, result.m_innings, visitingTeam, homeTeam);
    // The lists are emptied here because this is the last step to read them. Doing it in an
    // earlier step would leave the following ones with no lines and no news.
    ClearImportedGameLines();
}
