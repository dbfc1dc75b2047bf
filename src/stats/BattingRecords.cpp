// Career highs, season records and single-game records of batters. A value equal to a
// record takes it; a new holder is announced once his value reaches the category's news
// floor, a holder who raises his own record is updated silently. A take-back never gets
// here: each category is checked only for a positive counter of the event.
#include "stats/BattingRecords.h"

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "stats/Records.h"

namespace {
// Career at-bats before this season below this make a rookie.
constexpr int ROOKIE_AT_BATS = 130;

// When a new holder sets CGameState::m_recordSetThisGame.
enum class EFlagRule {
    NEVER,     // at-bats
    ON_CHANGE, // any new holder
    AT_FLOOR   // a new holder whose value reaches the news floor
};

// One season record to check. The counter decides whether an event concerns the category, and the
// value function reads the total to compare from the season line, which already includes that
// event.
struct CSeasonCategory {
    int CBatterCredit::*counter;
    int (*value)(const CSeasonBattingLine&);
    int teamEntry; // -1: a league record only
    int leagueEntry;
    bool rookieOnly;
    // Holds back the text, not the record. A new holder with 12 home runs against a floor of 20
    // still gets the entry, without an announcement.
    int newsFloor;
    bool leagueNews; // at-bats and strikeouts never reach the league news
    EFlagRule teamFlag;
    EFlagRule leagueFlag;
    const char* text; // after the league's or team's name
    const char* end;
};

// Sends CheckSeason down its league-only branch, so the number is not used to look up a team
// entry.
constexpr int NO_TEAM_ENTRY = -1;

// In the order they are checked.
const CSeasonCategory SEASON_CATEGORIES[] = {
    {&CBatterCredit::atBats, [](const CSeasonBattingLine& s) { return int{s.m_atBats}; }, RECORD_AT_BATS,
     RECORD_AT_BATS, false, 300, false, EFlagRule::NEVER, EFlagRule::NEVER, "-Record for At-Bats with ",
     "!!!"},
    {&CBatterCredit::hits, [](const CSeasonBattingLine& s) { return int{s.m_hits}; }, RECORD_HITS,
     RECORD_HITS, false, 100, true, EFlagRule::ON_CHANGE, EFlagRule::AT_FLOOR, "-Record for Hits with ",
     "!!!"},
    {&CBatterCredit::hits, [](const CSeasonBattingLine& s) { return int{s.m_hits}; }, NO_TEAM_ENTRY,
     RECORD_ROOKIE_HITS, true, 100, true, EFlagRule::NEVER, EFlagRule::AT_FLOOR,
     " Rookie-Record for Hits with ", "!!!"},
    {&CBatterCredit::doubles, [](const CSeasonBattingLine& s) { return int{s.m_doubles}; }, RECORD_DOUBLES,
     RECORD_DOUBLES, false, 30, true, EFlagRule::ON_CHANGE, EFlagRule::ON_CHANGE, "-Record for Doubles with ",
     "!!!"},
    {&CBatterCredit::triples, [](const CSeasonBattingLine& s) { return int{s.m_triples}; }, RECORD_TRIPLES,
     RECORD_TRIPLES, false, 10, true, EFlagRule::ON_CHANGE, EFlagRule::ON_CHANGE, "-Record for Triples with ",
     "!!!"},
    {&CBatterCredit::homeRuns, [](const CSeasonBattingLine& s) { return int{s.m_homeRuns}; },
     RECORD_HOME_RUNS, RECORD_HOME_RUNS, false, 20, true, EFlagRule::ON_CHANGE, EFlagRule::ON_CHANGE,
     "-Record for Homeruns with ", "!!!"},
    {&CBatterCredit::homeRuns, [](const CSeasonBattingLine& s) { return int{s.m_homeRuns}; },
     RECORD_ROOKIE_HOME_RUNS, RECORD_ROOKIE_HOME_RUNS, true, 20, true, EFlagRule::ON_CHANGE,
     EFlagRule::ON_CHANGE, " Rookie-Record for Homeruns with ", "!!!"},
    {&CBatterCredit::walks, [](const CSeasonBattingLine& s) { return int{s.m_walks}; }, RECORD_WALKS,
     RECORD_WALKS, false, 100, true, EFlagRule::ON_CHANGE, EFlagRule::ON_CHANGE,
     "-Record for Bases on Balls with ", "!!!"},
    {&CBatterCredit::strikeouts, [](const CSeasonBattingLine& s) { return int{s.m_strikeouts}; },
     RECORD_STRIKEOUTS, RECORD_STRIKEOUTS, false, 100, false, EFlagRule::ON_CHANGE, EFlagRule::ON_CHANGE,
     "-Record for Strikeouts with ", "."},
    {&CBatterCredit::rbi, [](const CSeasonBattingLine& s) { return int{s.m_rbi}; }, RECORD_RBI, RECORD_RBI,
     false, 100, true, EFlagRule::ON_CHANGE, EFlagRule::ON_CHANGE, "-Record for RBI with ", "!!!"},
    {&CBatterCredit::rbi, [](const CSeasonBattingLine& s) { return int{s.m_rbi}; }, NO_TEAM_ENTRY,
     RECORD_ROOKIE_RBI, true, 80, true, EFlagRule::NEVER, EFlagRule::ON_CHANGE,
     " Rookie-Record for RBI with ", "!!!"},
};

// Which innings a single-game record is checked in.
enum class EInnings { ANY, NINE, EXTRA };

// One single-game record to check, read from the batter's game line. It has one entry, looked up
// for the league, and two separate floors because league news and team news can start at different
// values.
struct CGameCategory {
    int CBatterCredit::*counter;
    int (*value)(const CBattingLine&);
    EInnings innings;
    int entry;
    int leagueNewsFloor; // 0: never in the league news
    int teamNewsFloor;   // team news and the game note
    EFlagRule flag;
    const char* text;
    const char* end;
};

// In the order they are checked.
const CGameCategory GAME_CATEGORIES[] = {
    {&CBatterCredit::atBats, [](const CBattingLine& g) { return int{g.m_atBats}; }, EInnings::NINE,
     RECORD_GAME_AT_BATS, 0, 6, EFlagRule::NEVER, "-Record for At-Bats with ", "."},
    {&CBatterCredit::atBats, [](const CBattingLine& g) { return int{g.m_atBats}; }, EInnings::EXTRA,
     RECORD_GAME_AT_BATS_EXTRA_INNINGS, 0, 6, EFlagRule::NEVER, "-Record for At-Bats with ", "."},
    {&CBatterCredit::hits, [](const CBattingLine& g) { return int{g.m_hits}; }, EInnings::NINE,
     RECORD_GAME_HITS, 5, 5, EFlagRule::AT_FLOOR, "-Record for Hits with ", "!!!"},
    {&CBatterCredit::hits, [](const CBattingLine& g) { return int{g.m_hits}; }, EInnings::EXTRA,
     RECORD_GAME_HITS_EXTRA_INNINGS, 6, 5, EFlagRule::AT_FLOOR, "-Record for Hits with ", "!!!"},
    {&CBatterCredit::doubles, [](const CBattingLine& g) { return int{g.m_doubles}; }, EInnings::ANY,
     RECORD_GAME_DOUBLES, 4, 4, EFlagRule::ON_CHANGE, "-Record for Doubles with ", "!!!"},
    {&CBatterCredit::triples, [](const CBattingLine& g) { return int{g.m_triples}; }, EInnings::ANY,
     RECORD_GAME_TRIPLES, 0, 2, EFlagRule::ON_CHANGE, "-Record for Triples with ", "!!!"},
    {&CBatterCredit::homeRuns, [](const CBattingLine& g) { return int{g.m_homeRuns}; }, EInnings::ANY,
     RECORD_GAME_HOME_RUNS, 4, 3, EFlagRule::ON_CHANGE, "-Record for Homeruns with ", "!!!"},
    {&CBatterCredit::walks, [](const CBattingLine& g) { return int{g.m_walks}; }, EInnings::ANY,
     RECORD_GAME_WALKS, 4, 4, EFlagRule::ON_CHANGE, "-Record for Bases on Balls with ", "!!!"},
    {&CBatterCredit::strikeouts, [](const CBattingLine& g) { return int{g.m_strikeouts}; }, EInnings::ANY,
     RECORD_GAME_BATTER_STRIKEOUTS, 0, 5, EFlagRule::ON_CHANGE, "-Record for Strikeouts with ", "."},
    {&CBatterCredit::rbi, [](const CBattingLine& g) { return int{g.m_rbi}; }, EInnings::ANY, RECORD_GAME_RBI,
     7, 7, EFlagRule::ON_CHANGE, "-Record for RBI with ", "!!!"},
};

// The first inning that counts as extra: a hit in the 9th is compared with the nine-inning entry,
// one in the 10th with the extra-inning entry.
constexpr int EXTRA_INNING_FROM = 10;
constexpr const char* SEASON_PIECE = " sets a new season ";

// Sets the flag and leaves it alone otherwise, so a category that does not qualify cannot undo
// what an earlier one marked. With ON_CHANGE the floor is ignored: a new holder is marked even
// when his value is too low for any text.
void MarkRecordSet(CGameState& game, EFlagRule rule, bool reachesFloor) {
    if (rule == EFlagRule::ON_CHANGE || (rule == EFlagRule::AT_FLOOR && reachesFloor))
        game.m_recordSetThisGame = true;
}

// The event's batter and team, and what the checks work out once.
class CBattingRecordCheck {
public:
    // Dereferences the batting team's pointer, so the caller must have ruled out null first, as
    // CheckBattingRecords does.
    CBattingRecordCheck(CGameState& game, CPlayer& batter)
        : m_game(game), m_batter(batter), m_team(*game.m_teams[game.m_battingTeam]) {}

    void CheckSeason(const CSeasonCategory& category, int value);
    void CheckGame(const CGameCategory& category, int value);

private:
    bool IsRookie() {
        // Worked out at the first rookie category that asks and kept for the rest of the event.
        // Taking this season's at-bats off the career total keeps a rookie eligible all season:
        // 600 career with 480 this season leaves 120, below 130, so he is one; 610 with 480 leaves
        // 130, so he is not.
        if (m_rookie < 0)
            m_rookie = GetCareerAtBats(m_batter) - m_batter.m_seasonBatting.m_atBats < ROOKIE_AT_BATS ? 1 : 0;
        return m_rookie == 1;
    }
    // The holder's name, the texts around the value.
    std::string Body(const std::string& middle, const char* text, int value, const char* end) const {
        // The pieces join without separators, so each must bring its own blanks or hyphen. " sets
        // a new season " + "Team", "-Record for Hits with ", 210 and "!!!" give "... sets a new
        // season Team-Record for Hits with 210!!!"; the rookie texts start with a blank instead of
        // the hyphen.
        return m_batter.FullName() + middle + text + IntToString(value) + end;
    }

    CGameState& m_game;
    CPlayer& m_batter;
    CTeam& m_team;
    // -1 not worked out yet, 0 no, 1 yes. The object lives for one event, so the answer cannot go
    // stale.
    int m_rookie = -1;
};

// Compares one season total with the team and league entries, takes those it reaches and announces
// new holders. A league-only category finishes in the first branch; the others must get past the
// team entry first.
void CBattingRecordCheck::CheckSeason(const CSeasonCategory& category, int value) {
    CRecordBook* const book = m_game.m_recordBook;
    CRecordBookEntry* const leagueEntry = FindLeagueRecord(book, m_team, category.leagueEntry);
    const bool reachesFloor = value >= category.newsFloor;

    if (category.teamEntry == NO_TEAM_ENTRY) {
        // A total equal to the record passes this test and goes on to take it.
        if (leagueEntry == nullptr || !IsRookie() || value < leagueEntry->m_count)
            return;
        if (TakeRecord(*leagueEntry, value, m_batter, m_team, false)) {
            if (reachesFloor) {
                const std::string body = Body(std::string(SEASON_PIECE) + LeagueAbbreviation(m_team),
                                              category.text, value, category.end);
                AnnounceRecord(m_game, m_team, category.leagueNews, body, true, body);
            }
            // Outside the floor test on purpose: the category's rule decides whether a holder
            // below the floor still counts.
            MarkRecordSet(m_game, category.leagueFlag, reachesFloor);
        }
        return;
    }

    CRecordBookEntry* const teamEntry = FindTeamRecord(book, m_team, category.teamEntry);
    // The league record is looked at only once the team record is reached.
    if (teamEntry == nullptr || value < teamEntry->m_count)
        return;
    // Comes after the comparison with the team entry, so career at-bats are not needed for a total
    // that falls short.
    if (category.rookieOnly && !IsRookie())
        return;
    // The team entry is updated here, but its news waits until the league record has been dealt
    // with, so the result is kept.
    const bool newTeamHolder = TakeRecord(*teamEntry, value, m_batter, m_team, false);

    // The order of the conditions matters: TakeRecord changes the entry, so it may run only once
    // the entry is known to exist and the total to reach it.
    if (leagueEntry != nullptr && value >= leagueEntry->m_count &&
        TakeRecord(*leagueEntry, value, m_batter, m_team, false)) {
        if (reachesFloor) {
            const std::string body = Body(std::string(SEASON_PIECE) + LeagueAbbreviation(m_team),
                                          category.text, value, category.end);
            AnnounceRecord(m_game, m_team, category.leagueNews, body, true, body);
        }
        MarkRecordSet(m_game, category.leagueFlag, reachesFloor);
    }

    if (newTeamHolder) {
        if (reachesFloor) {
            // Two wordings of the same news: the first names the club, for readers across the
            // league, the second just says "Team".
            const std::string leagueBody =
                Body(std::string(SEASON_PIECE) + m_team.GetName(), category.text, value, category.end);
            const std::string body =
                Body(std::string(SEASON_PIECE) + "Team", category.text, value, category.end);
            AnnounceRecord(m_game, m_team, category.leagueNews, leagueBody, true, body);
        }
        // Uses the team's own rule, which can differ from the league's. For hits, a new team
        // holder with 60 sets the flag, while a new league holder needs 100.
        MarkRecordSet(m_game, category.teamFlag, reachesFloor);
    }
}

// Compares one game total with the league's single-game entry. The value is the whole game's
// total, even for the extra-inning entries.
void CBattingRecordCheck::CheckGame(const CGameCategory& category, int value) {
    CRecordBookEntry* const entry = FindLeagueRecord(m_game.m_recordBook, m_team, category.entry);
    if (entry == nullptr || value < entry->m_count)
        return;
    if (!TakeRecord(*entry, value, m_batter, m_team, true))
        return;
    // The test for 0 is needed because any positive total would otherwise pass a floor of 0. Five
    // hits reach both floors in nine innings, but in extra innings only the team's, as the
    // league's is 6 there.
    const bool leagueNews = category.leagueNewsFloor != 0 && value >= category.leagueNewsFloor;
    const bool teamItems = value >= category.teamNewsFloor;
    if (leagueNews || teamItems) {
        const std::string middle = category.innings == EInnings::EXTRA
                                       ? " sets a new single Extra-Inning Game "
                                       : " sets a new single game ";
        const std::string body =
            Body(middle + LeagueAbbreviation(m_team), category.text, value, category.end);
        AnnounceRecord(m_game, m_team, leagueNews, body, teamItems, body);
    }
    // The team floor, not the league one, is what AT_FLOOR means for single-game records.
    MarkRecordSet(m_game, category.flag, teamItems);
}
} // namespace

// Expects the event to be in the game line already, as CreditBatterEvent arranges; otherwise the
// totals would be one event behind.
void CheckBattingCareerHighs(CGameState& game, CPlayer& batter, const CBatterCredit& credit) {
    struct CHigh {
        int counter;
        int gameValue;
        // References into the player, so that RaiseCareerHigh works on his stored high and mark
        // rather than on copies.
        uint8_t& high;
        uint8_t& mark;
        const char* note;
    };
    const CBattingLine& line = batter.m_gameBatting;
    const CHigh highs[] = {
        {credit.hits, line.m_hits, batter.m_careerHighs[CAREER_HIGH_HITS], batter.m_hitsHighSetThisGame,
         " set a career high for hits in a game!"},
        {credit.rbi, line.m_rbi, batter.m_careerHighs[CAREER_HIGH_RBI], batter.m_rbiHighSetThisGame,
         " set a career high for RBI in a game!"},
        {credit.homeRuns, line.m_homeRuns, batter.m_careerHighs[CAREER_HIGH_HOME_RUNS],
         batter.m_homeRunsHighSetThisGame, " set a career high for homeruns in a game!"},
    };
    constexpr int NOTE_ABOVE = 2;
    // The counter is tested first, so an event that adds nothing to a figure leaves its high and
    // mark untouched.
    for (const CHigh& h : highs)
        if (h.counter > 0 && RaiseCareerHigh(h.high, h.gameValue, h.mark, NOTE_ABOVE))
            game.AddGameNote(batter.FullName() + h.note);
}

// Must run after the event has been added to both the game and the season line, since totals are
// read from them and not from the credit.
void CheckBattingRecords(CGameState& game, CPlayer& batter, const CBatterCredit& credit) {
    if (game.m_teams[game.m_battingTeam] == nullptr)
        return;
    // One object serves all categories, so the rookie question is answered at most once per event.
    CBattingRecordCheck check(game, batter);
    // One event can concern several categories: a home run with one RBI that counts as an at-bat
    // and a hit goes through at-bats, hits, home runs and RBI, with their rookie versions.
    for (const CSeasonCategory& category : SEASON_CATEGORIES)
        if (credit.*category.counter > 0)
            check.CheckSeason(category, category.value(batter.m_seasonBatting));
    const bool extraInnings = game.m_inning >= EXTRA_INNING_FROM;
    for (const CGameCategory& category : GAME_CATEGORIES) {
        if (credit.*category.counter <= 0)
            continue;
        // Exactly one of the paired at-bat and hit categories is checked per event. A sixth hit in
        // the 10th is compared with the extra-inning entry alone; categories marked ANY pass in
        // every inning.
        if ((category.innings == EInnings::NINE && extraInnings) ||
            (category.innings == EInnings::EXTRA && !extraInnings))
            continue;
        check.CheckGame(category, category.value(batter.m_gameBatting));
    }
}
