// Crediting base runners and fielding plays: the lines they reach, the steal charged to the
// pitcher, the runs career high, the runs and stolen-base records, the line score's errors
// and the team's fielding totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreditingCalls.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"

namespace {
// A single run, steal or caught stealing adds 1 to the sum, so 1 means credited once, 0 not at all
// and 2 twice. The sum does not tell which of the three counters moved.
int Credited(const CBattingLine& line) { return line.m_runs + line.m_stolenBases + line.m_caughtStealing; }

// League 1 and team 7 are those of the visitors, whose runners are used throughout the record
// tests below.
CRecordBookEntry* League(CStatsFixture& f, int entry) { return f.Book().LeagueEntry(1, entry); }
CRecordBookEntry* Team(CStatsFixture& f, int entry) { return f.Book().TeamEntry(7, entry); }

// A player id of 0 marks an entry nobody holds. This is of use only when the book started empty;
// one filled beforehand has holders already.
bool BookUntouched(const CRecordBook& book) {
    for (const auto& section : book.m_leagueSections)
        for (const CRecordBookEntry& entry : section)
            if (entry.m_playerId != 0)
                return false;
    for (const auto& section : book.m_teamSections)
        for (const CRecordBookEntry& entry : section)
            if (entry.m_playerId != 0)
                return false;
    return true;
}

using Lines = std::vector<std::string>;
} // namespace

TEST(RunnerCrediting, TheSituationAndThePitcherOnTheMoundPickTheLines) {
    struct CCase {
        const char* name;
        int runs, stolenBases, caughtStealing;
        bool postseason;
        int month;
        bool closeAndLate;
        bool pinchHitter;
        bool leftyOnMound;
        // Index of the one month line that gets the credit; -1 means that none does.
        int monthIndex;
    };
    // The last row switches on close and late, pinch hitter and lefty together, to show that the
    // postseason overrides them all: only the game, week and postseason lines may move.
    const CCase cases[] = {
        {"October steal", 0, 1, 0, false, 10, false, false, false, 5},
        {"March caught stealing", 0, 0, 1, false, 3, false, false, false, 0},
        {"switch hitter's run against a lefty", 1, 0, 0, false, 6, false, false, true, 2},
        {"pinch hitter's run, close and late", 1, 0, 0, false, 7, true, true, false, 3},
        {"postseason steal", 0, 1, 0, true, 10, true, true, true, -1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CStatsFixture f;
        FillBook(f.Book());
        f.SetPostseason(c.postseason);
        f.League().m_month = c.month;
        f.Game().m_closeAndLate = c.closeAndLate ? 1 : 0;
        CPlayer& runner = f.Fielder(VISITORS, 4); // a switch hitter
        if (c.pinchHitter)
            runner.m_gamePosition = POSITION_PINCH_HITTER;
        if (c.leftyOnMound)
            f.PutOnMound(HOME, f.Reliever(HOME));
        // Read after the pitching change; taken earlier, this would be the starter and the steal
        // checks would look at the wrong man.
        CPlayer& mound = *f.Game().m_pitcher;

        RunBases(f, runner, c.runs, c.stolenBases, c.caughtStealing);

        const bool season = !c.postseason;
        // The game and week lines get the credit in the postseason as well as in the season.
        EXPECT_EQ(Credited(runner.m_gameBatting), 1);
        EXPECT_EQ(Credited(runner.m_battingThisWeek), 1);
        EXPECT_EQ(Credited(runner.m_battingPostseason), c.postseason ? 1 : 0);
        EXPECT_EQ(runner.m_seasonBatting.m_runs + runner.m_seasonBatting.m_stolenBases +
                      runner.m_seasonBatting.m_caughtStealing,
                  season ? 1 : 0);
        // All six months are checked, so a credit in the wrong month or in two of them fails.
        for (int m = 0; m < 6; ++m)
            EXPECT_EQ(Credited(runner.m_battingByMonth[m]), m == c.monthIndex ? 1 : 0);
        EXPECT_EQ(Credited(runner.m_battingCloseAndLate), season && c.closeAndLate ? 1 : 0);
        EXPECT_EQ(Credited(runner.m_battingAsPinchHitter), season && c.pinchHitter ? 1 : 0);
        // The side follows the pitcher now on the mound, not the one who started the game.
        EXPECT_EQ(Credited(runner.m_battingVsLeft), season && c.leftyOnMound ? 1 : 0);
        EXPECT_EQ(Credited(runner.m_battingVsRight), season && !c.leftyOnMound ? 1 : 0);
        // The runner plays for the visitors, so a season credit goes to his away line.
        EXPECT_EQ(Credited(runner.m_battingAway), season ? 1 : 0);
        EXPECT_EQ(Credited(runner.m_battingHome), 0);
        // A run leaves both counters at 0, since it is not charged to the pitcher as a steal or a
        // caught stealing. In the postseason nothing reaches the pitcher's season line.
        EXPECT_EQ(mound.m_seasonPitching.m_stolenBasesAllowed, season ? c.stolenBases : 0);
        EXPECT_EQ(mound.m_seasonPitching.m_caughtStealing, season ? c.caughtStealing : 0);
    }
}

TEST(RunnerCrediting, ThirdRunOfTheGameAboveHisBestIsNoted) {
    CStatsFixture f;
    FillBook(f.Book());
    CPlayer& smith = f.Fielder(VISITORS, 2);
    smith.m_careerHighs[CAREER_HIGH_RUNS] = 2;

    // The steal in between must not count towards the runs. After these three calls he has 2 runs,
    // which only equals his best, and equalling it is not noted.
    RunBases(f, smith, 1, 0, 0);
    RunBases(f, smith, 0, 1, 0);
    RunBases(f, smith, 1, 0, 0);
    EXPECT_EQ(smith.m_careerHighs[CAREER_HIGH_RUNS], 2);
    EXPECT_EQ(f.Notes(), "");

    // The third run passes the old best of 2 and the fourth raises it to 4, yet the sentence
    // appears only once in the notes.
    RunBases(f, smith, 1, 0, 0);
    RunBases(f, smith, 1, 0, 0);
    EXPECT_EQ(smith.m_careerHighs[CAREER_HIGH_RUNS], 4);
    EXPECT_EQ(f.Notes(), "John Smith set a career high for runs in a game! ");
}

TEST(RunnerRecords, NewHoldersAreAnnouncedFromTheirFloors) {
    struct CCase {
        const char* name;
        bool steal;
        int entry;
        bool teamEntry;
        int prior; // season or game count before the call
        Lines leagueNews;
        Lines teamNews;
    };
    // The count after the call decides: 100 season runs are announced and 99 are not. The other
    // rows reach 30 season steals, 3 steals in a game and 5 runs in a game, all of them announced.
    // Season records name the league and the team, game records only the league.
    const CCase cases[] = {
        {"season stolen bases",
         true,
         RECORD_STOLEN_BASES,
         true,
         29,
         {"1     HBC: John Smith sets a new season NAT-Record for Stolen Bases with 30!!!",
          "1     HBC: John Smith sets a new season Harbor City Gulls-Record for Stolen Bases with 30!!!"},
         {"1     John Smith sets a new season NAT-Record for Stolen Bases with 30!!!",
          "1     John Smith sets a new season Team-Record for Stolen Bases with 30!!!"}},
        {"season runs",
         false,
         RECORD_RUNS,
         true,
         99,
         {"1     HBC: John Smith sets a new season NAT-Record for Runs with 100!!!",
          "1     HBC: John Smith sets a new season Harbor City Gulls-Record for Runs with 100!!!"},
         {"1     John Smith sets a new season NAT-Record for Runs with 100!!!",
          "1     John Smith sets a new season Team-Record for Runs with 100!!!"}},
        {"season runs below the floor", false, RECORD_RUNS, true, 98, {}, {}},
        {"game stolen bases",
         true,
         RECORD_GAME_STOLEN_BASES,
         false,
         2,
         {"1     HBC: John Smith sets a new single game NAT-Record for Stolen Bases with 3!!!"},
         {"1     John Smith sets a new single game NAT-Record for Stolen Bases with 3!!!"}},
        {"game runs",
         false,
         RECORD_GAME_RUNS,
         false,
         4,
         {"1     HBC: John Smith sets a new single game NAT-Record for Runs with 5!!!"},
         {"1     John Smith sets a new single game NAT-Record for Runs with 5!!!"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CStatsFixture f;
        FillBook(f.Book());
        CPlayer& smith = f.Fielder(VISITORS, 2);
        // A best of 9 runs keeps the career-high sentence out of the notes, which are compared in
        // full below.
        smith.m_careerHighs[CAREER_HIGH_RUNS] = 9;
        const int value = c.prior + 1;
        // The record stands at exactly the value the runner is about to reach, so every row also
        // shows that tying a record is enough to take it.
        Hold(League(f, c.entry), value);
        if (c.teamEntry)
            Hold(Team(f, c.entry), value);
        // A reference to the one counter the row is about, in the season or the game line. It is
        // set to one below the record, and the call then adds the last one: 29 becomes 30.
        uint8_t& count = c.teamEntry
                             ? (c.steal ? smith.m_seasonBatting.m_stolenBases : smith.m_seasonBatting.m_runs)
                             : (c.steal ? smith.m_gameBatting.m_stolenBases : smith.m_gameBatting.m_runs);
        count = static_cast<uint8_t>(c.prior);

        RunBases(f, smith, c.steal ? 0 : 1, c.steal ? 1 : 0, 0);

        // This holds for the row below the floor too: at 99 runs the record changes hands, only
        // without news.
        EXPECT_EQ(League(f, c.entry)->m_playerId, smith.m_id);
        EXPECT_EQ(League(f, c.entry)->GetTeamName(), "Harbor City Gulls");
        // A game record keeps the day it was set, here the 15th; a season record has none and
        // stores 0.
        EXPECT_EQ(League(f, c.entry)->m_day, c.teamEntry ? 0 : 15);
        EXPECT_EQ(f.LeagueNews(), c.leagueNews);
        EXPECT_EQ(f.TeamNews(VISITORS), c.teamNews);
        std::string notes;
        // The notes carry the same sentences as the team news without the leading day column,
        // which is six characters wide, and with a space after each.
        for (const std::string& line : c.teamNews)
            notes += line.substr(6) + " ";
        EXPECT_EQ(f.Notes(), notes);
        EXPECT_FALSE(f.Game().m_recordSetThisGame);

        // The next one only raises his own record.
        RunBases(f, smith, c.steal ? 0 : 1, c.steal ? 1 : 0, 0);
        // The news depends on the holder changing, not on the number: going from 30 to 31 updates
        // the entry and adds no line.
        EXPECT_EQ(League(f, c.entry)->m_count, value + 1);
        EXPECT_EQ(f.LeagueNews().size(), c.leagueNews.size());
    }
}

TEST(RunnerRecords, NoRecordOutsideCountingRegularSeasonGames) {
    for (const bool postseason : {false, true}) {
        CStatsFixture f; // an empty book: every record is within reach
        f.SetPostseason(postseason);
        // Each pass has only one of the two reasons, so each must be enough on its own to keep the
        // book closed.
        f.Game().m_nonCounting = !postseason;
        RunBases(f, f.Fielder(VISITORS, 2), 1, 0, 0);
        RunBases(f, f.Fielder(VISITORS, 2), 0, 1, 0);
        EXPECT_TRUE(BookUntouched(f.Book()));
        // Shows that the steal was credited at all; otherwise the book would be untouched for the
        // wrong reason.
        EXPECT_EQ(f.Fielder(VISITORS, 2).m_gameBatting.m_stolenBases, 1);
    }
}

TEST(FielderCrediting, APlayGoesToTheFieldersLineAndHisTeamsTotals) {
    CStatsFixture f; // the home team is in the field
    f.SetInning(3);
    // The numbers after the position are assists, putouts, errors and double plays, in that order.
    Field(f, 6, 1, 0, 0, 0);
    Field(f, 3, 0, 1, 0, 0);
    Field(f, 6, 0, 0, 1, 0);

    const CFieldingLine& shortstop = f.Fielder(HOME, 6).m_fielding[6];
    EXPECT_EQ(shortstop.m_assists, 1);
    EXPECT_EQ(shortstop.m_errors, 1);
    // Chances are putouts, assists and errors together: 0 + 1 + 1 = 2. The percentage is the part
    // without errors, 1 / 2.
    EXPECT_EQ(shortstop.m_totalChances, 2);
    EXPECT_DOUBLE_EQ(shortstop.m_fieldingPct, 0.5);
    EXPECT_EQ(f.Fielder(HOME, 6).m_gameErrors, 1);
    const CFieldingLine& first = f.Fielder(HOME, 3).m_fielding[3];
    EXPECT_EQ(first.m_putouts, 1);
    EXPECT_DOUBLE_EQ(first.m_fieldingPct, 1.0);
    const CTeamFieldingLine& totals = f.Team(HOME).m_fieldingTotals;
    EXPECT_EQ(totals.m_totalChances, 3);
    EXPECT_EQ(totals.m_putouts, 1);
    EXPECT_EQ(totals.m_assists, 1);
    EXPECT_EQ(totals.m_errors, 1);
    // The team adds up the plays of both fielders: (1 putout + 1 assist) / 3 chances.
    EXPECT_DOUBLE_EQ(totals.m_fieldingPct, 2.0 / 3);
    // The table counts innings from 0, so the third inning is row 2. The error stands in the
    // column of the fielding team.
    EXPECT_EQ(f.Game().m_errorsByInning[2][HOME], 1);
    EXPECT_EQ(f.Team(VISITORS).m_fieldingTotals.m_totalChances, 0);
}

TEST(FielderCrediting, PostseasonAndGamesThatDoNotCountKeepTheTeamTotals) {
    // A game that does not count still credits the fielder (his record is reloaded after
    // it), but the team record would keep its plays for good.
    for (const bool postseason : {true, false}) {
        SCOPED_TRACE(postseason ? "postseason" : "exhibition");
        CStatsFixture f;
        f.SetPostseason(postseason);
        f.Game().m_nonCounting = !postseason;
        Field(f, 4, 0, 0, 1, 0);
        // One assist and one putout on top of the error above make 3 chances; the double play is
        // counted apart from them.
        Field(f, 4, 1, 1, 0, 1);

        CPlayer& second = f.Fielder(HOME, 4);
        // The line score and the fielder's errors of the game are kept in both passes, whatever
        // happens to the season lines.
        EXPECT_EQ(f.Game().m_errorsByInning[0][HOME], 1);
        EXPECT_EQ(second.m_gameErrors, 1);
        EXPECT_EQ(second.m_fielding[4].m_totalChances, postseason ? 0 : 3);
        EXPECT_EQ(second.m_fielding[4].m_doublePlays, postseason ? 0 : 1);
        EXPECT_EQ(f.Team(HOME).m_fieldingTotals.m_totalChances, 0);
        EXPECT_EQ(f.Team(HOME).m_fieldingTotals.m_errors, 0);
    }
}

TEST(FielderCrediting, ADoublePlayAloneLeavesAPercentageWithoutChancesAlone) {
    struct CCase {
        int totalChances;
        int putouts;
        double pct;
        double expectedPct;
    };
    // A double play is no chance. With 0 chances the percentage cannot be divided and stays at
    // 0.25; with 9 good plays in 10 it is computed anew, and the outdated 0.5 becomes 0.9.
    const CCase cases[] = {{0, 0, 0.25, 0.25}, {10, 9, 0.5, 0.9}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.totalChances);
        CStatsFixture f;
        CFieldingLine& line = f.Fielder(HOME, 4).m_fielding[4];
        line.m_totalChances = static_cast<uint16_t>(c.totalChances);
        line.m_putouts = static_cast<uint16_t>(c.putouts);
        line.m_fieldingPct = c.pct;

        Field(f, 4, 0, 0, 0, 1);

        EXPECT_EQ(line.m_doublePlays, 1);
        EXPECT_EQ(line.m_totalChances, c.totalChances);
        EXPECT_DOUBLE_EQ(line.m_fieldingPct, c.expectedPct);
        EXPECT_EQ(f.Team(HOME).m_fieldingTotals.m_doublePlays, 1);
    }
}

TEST(FielderCrediting, NoFielderAtThePositionStillCountsTheErrorInTheLineScore) {
    // Three numbers that are no fielding position and one valid position left empty must all end
    // the same way.
    for (const int position : {0, 10, -3, 6}) {
        SCOPED_TRACE(position);
        CStatsFixture f;
        // The fielders are stored at position - 1, so shortstop, position 6, is slot 5.
        f.Team(HOME).m_fielders[5] = nullptr; // nobody at short
        f.SetInning(95);                      // past the table: its last row

        Field(f, position, 1, 1, 1, 1);

        EXPECT_EQ(f.Game().m_errorsByInning[79][HOME], 1);
        EXPECT_EQ(f.Team(HOME).m_fieldingTotals.m_totalChances, 0);
        // The error must not be charged to another player of the team instead.
        for (int p = 2; p <= 9; ++p)
            EXPECT_EQ(f.Team(HOME).m_players[static_cast<std::size_t>(p)]->m_gameErrors, 0);
    }
}

TEST(PitcherCrediting, NobodyAtAPositionGetsNoDefensiveInnings) {
    CStatsFixture f;
    f.Team(HOME).m_fielders[5] = nullptr;
    // Three outs make one full inning, which each fielder present gets at his own position.
    Pitch(f, PITCH_OUT, f.Starter(HOME), 3);
    EXPECT_EQ(f.Fielder(HOME, 4).m_fielding[4].m_innings, 1);
    // The shortstop's record is still there to be read, but he is not in the field, so his innings
    // stay 0.
    EXPECT_EQ(f.Fielder(HOME, 6).m_fielding[6].m_innings, 0);
}
