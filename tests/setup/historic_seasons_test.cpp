// Seasons of the statistics rows into a player's record: history rows, the previous-season
// lines and their splits, innings, positions, pitchers, and bad counts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "common/randomscript.h"
#include "league/Player.h"
#include "setup/HistoricPlayer.h"
#include "setup/StatsDatabase.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"

namespace {
// LoadStatsDatabase is given the folder with its closing slash, whereas the league tests set
// m_databasePath without one.
std::string FixtureFolder(const char* name) {
    return std::string(KORVANE_TEST_DATA_DIR) + name + "/";
}

// Replaces the whole list, because the rows are global and would otherwise add up. Each text is
// taken as a copy, since NormalizeStatsRow changes it in place and the elements of an initializer
// list are const.
void SetRows(CCsvRowList& list, std::initializer_list<std::string> rows) {
    DeleteAllObjects(list);
    for (std::string text : rows) {
        NormalizeStatsRow(text);
        list.Add(text);
    }
}

// A 4.x batting row: games, at-bats, hits, doubles and walks as given, the rest small.
std::string Bat(const std::string& id, int year, const std::string& team, int atBats, int hits,
                const std::string& position = "O") {
    // Games are fixed at 10 and runs at 5. The last column is the position text, "O" unless a test
    // gives another.
    return id + "," + std::to_string(year) + "," + team + ",AL,10," + std::to_string(atBats) + ",5," +
           std::to_string(hits) + ",2,1,1,4,0,0,1,0,3,1,0,6," + position;
}

// A 4.x pitching row.
std::string Pitch(const std::string& id, int year, const std::string& team, const std::string& innings,
                  int games = 10, int starts = 5, int saves = 0) {
    // Innings are passed as text and go into the row unchanged, because the digits after the point
    // stand for thirds of an inning and tests need malformed values too.
    return id + "," + std::to_string(year) + "," + team + ",AL,3,2," + std::to_string(games) + "," +
           std::to_string(starts) + ",1,0," + std::to_string(saves) + "," + innings + ",40,15,3,12,20";
}

// Rows loaded by one test stay in global lists, so the destructor empties them along with the
// scripted random numbers. Every test gets a league and an untouched player.
struct CSeasonsTest : ::testing::Test {
    CSeasonsTest() { randomtest::Seed(7); }
    ~CSeasonsTest() override {
        ClearStatsDatabase();
        randomtest::Reset();
    }
    CTestLeague m_league;
    CPlayer m_player;
};

// Year 0 marks an unused row. The years come in the order they are stored, not sorted, so the
// tests can check that order as well.
std::vector<int> HistoryYears(const CPlayer& player) {
    std::vector<int> years;
    for (const CBattingSeason& row : player.m_battingHistory)
        if (row.m_year != 0)
            years.push_back(row.m_year);
    return years;
}
} // namespace

TEST_F(CSeasonsTest, SinglePlayerBattingFromTheFixture) {
    // The import reads the global rows, so the database has to be loaded first. With 1956 as the
    // import year, the seasons before it go to the history and 1956 itself to the previous-season
    // line.
    LoadStatsDatabase(FixtureFolder("stats4x"), 1956);
    ImportPlayerBattingSeasons(1956, "DOEJO01", m_player);

    EXPECT_EQ(HistoryYears(m_player), (std::vector<int>{1953, 1954, 1955}));
    // Two stints in 1955 share one history row: the counts are added up and both teams are listed.
    const CBattingSeason& twoTeams = m_player.m_battingHistory[2];
    EXPECT_EQ(twoTeams.Teams(), " BOS NYA");
    EXPECT_EQ(twoTeams.m_games, 130);
    EXPECT_EQ(twoTeams.m_atBats, 480);
    EXPECT_EQ(twoTeams.m_hits, 146);
    EXPECT_EQ(twoTeams.m_homeRuns, 18);
    EXPECT_DOUBLE_EQ(twoTeams.m_avg, 146.0 / 480);
    EXPECT_DOUBLE_EQ(twoTeams.m_obp, (146.0 + 55) / (480 + 55));
    // No total-bases column in 4.x: the history row keeps none...
    EXPECT_EQ(twoTeams.m_totalBases, 0);
    EXPECT_EQ(twoTeams.m_slg, 0.0);

    // ...while the previous-season line's figures are recomputed from its counts.
    const CSeasonBattingLine& last = m_player.m_previousSeasonBatting;
    EXPECT_EQ(last.m_atBats, 560);
    EXPECT_EQ(last.m_intentionalWalks, 5);
    EXPECT_EQ(last.m_hitByPitch, 3);
    // Hits, plus one for each double, two for each triple and three for each home run: 170 + 30 +
    // 12 + 75 = 287.
    EXPECT_EQ(last.m_totalBases, 170 + 30 + 2 * 6 + 3 * 25);
    EXPECT_GT(last.m_slg, 0.0);
    EXPECT_EQ(m_player.m_position, 8);
    // One for each earlier season in the history; the import year is not counted.
    EXPECT_EQ(m_player.m_experience, 3);

    // Splits: a third against left-handers, two thirds against right-handers.
    EXPECT_EQ(m_player.m_previousBattingVsLeft.m_atBats, 187);
    EXPECT_EQ(m_player.m_previousBattingVsRight.m_atBats, 373);
    EXPECT_EQ(m_player.m_previousBattingVsRight.m_homeRuns, 17); // 25 / 560 x 373 = 16.65
    EXPECT_EQ(m_player.m_previousBattingVsLeft.m_plateAppearances, 187 + 20);
    // 170 / 560 x 187 = 56.8, rounded to 57 hits, and the average is then taken from the rounded
    // number.
    EXPECT_DOUBLE_EQ(m_player.m_previousBattingVsLeft.m_avg, 57.0 / 187);
}

TEST_F(CSeasonsTest, HistoryRowsFollowTheDatabaseOrder) {
    SetRows(g_statsBattingRows,
            {Bat("a", 1950, "BOS", 100, 30), Bat("a", 1950, "NYA", 100, 30), Bat("b", 1950, "BOS", 100, 30),
             Bat("a", 1951, "NYA", 100, 30), Bat("a", 1950, "CHA", 100, 30), Bat("a", 1949, "CHA", 100, 30)});
    // The id is given as "A" while the rows say "a": case makes no difference. This variant also
    // puts the import year itself into the history.
    ImportBattingSeasons(1951, "A", m_player);
    // A new row on every change of year, the scattered 1950 row too; nothing ends the scan.
    EXPECT_EQ(HistoryYears(m_player), (std::vector<int>{1950, 1951, 1950, 1949}));
    // The stints in Boston and New York stand next to each other and are added up. The later
    // Chicago stint of the same year is not merged in here.
    EXPECT_EQ(m_player.m_battingHistory[0].m_atBats, 200);
    EXPECT_EQ(m_player.m_previousSeasonBatting.m_atBats, 100);
    // The league variant leaves the experience alone; the single-player one sets it.
    EXPECT_EQ(m_player.m_experience, 0);

    // The single-player variant stops at the first later year.
    CPlayer single;
    ImportPlayerBattingSeasons(1950, "a", single);
    EXPECT_TRUE(HistoryYears(single).empty());
    // 200 and not 300: the Chicago stint comes after the 1951 row, where the scan has already
    // ended.
    EXPECT_EQ(single.m_previousSeasonBatting.m_atBats, 200);
    SetRows(g_statsBattingRows,
            {Bat("a", 1949, "BOS", 10, 3), Bat("a", 1951, "BOS", 10, 3), Bat("a", 1950, "BOS", 10, 3)});
    CPlayer stopped;
    ImportPlayerBattingSeasons(1950, "a", stopped);
    EXPECT_EQ(HistoryYears(stopped), std::vector<int>{1949});
    // The 1950 row exists but follows a later year, so it is never reached.
    EXPECT_EQ(stopped.m_previousSeasonBatting.m_atBats, 0);
}

TEST_F(CSeasonsTest, TwentySixthSeason) {
    CCsvRowList& rows = g_statsBattingRows;
    // The rows go in without NormalizeStatsRow and therefore carry the leading "0," field
    // themselves.
    DeleteAllObjects(rows);
    for (int year = 1935; year <= 1962; ++year) // 27 earlier seasons and the import year
        rows.Add("0," + Bat("long", year, "BOS", 100, 25));

    ImportPlayerBattingSeasons(1962, "long", m_player);
    EXPECT_EQ(HistoryYears(m_player).size(), 25u);
    // The 25 history rows hold 1935 to 1959. The seasons of 1960 and 1961 find no room, but the
    // scan goes on and still reaches 1962 for the previous-season line.
    EXPECT_EQ(m_player.m_battingHistory[24].m_year, 1959);
    EXPECT_EQ(m_player.m_previousSeasonBatting.m_atBats, 100);
    // Counts the rows kept, not the 27 seasons played before.
    EXPECT_EQ(m_player.m_experience, 25);

    // The league variant ends its scan when a 26th season starts.
    CPlayer league;
    ImportBattingSeasons(1962, "long", league);
    EXPECT_EQ(HistoryYears(league).size(), 25u);
    // The scan ended at 1960, the 26th season, and never came to the import year.
    EXPECT_EQ(league.m_previousSeasonBatting.m_atBats, 0);
}

TEST_F(CSeasonsTest, SinglePlayerImportKeepsToTheLoaderWindowAndTheImportYear) {
    CTempFolder folder;
    folder.WriteFile("master.csv", "x\n");
    std::string batting;
    // Three years too early, 1929 to 1931, and two after the import year, 1963 and 1964. None of
    // the five may reach the player.
    for (int year = 1929; year <= 1964; ++year)
        batting += Bat("p", year, "BOS", 10, 3) + "\n";
    folder.WriteFile("batting.csv", batting);
    LoadStatsDatabase(folder.Path(), 1962);
    ImportPlayerBattingSeasons(1962, "p", m_player);
    const std::vector<int> years = HistoryYears(m_player);
    ASSERT_EQ(years.size(), 25u);
    // The loader goes back 30 years from 1962. From 1932 on, 25 rows last until 1956.
    EXPECT_EQ(years.front(), 1932);
    EXPECT_EQ(years.back(), 1956);
    EXPECT_EQ(m_player.m_previousSeasonBatting.m_atBats, 10);
}

TEST_F(CSeasonsTest, PositionText) {
    // Slashes and stars are passed over and the next character decides. Alone they leave the
    // position as it was, whereas an empty text sets 10 and an unknown letter sets 0, whatever
    // stood there before.
    struct {
        const char* text;
        int before, after;
    } cases[] = {{"/*2", 0, 4}, {"*", 6, 6}, {"", 6, 10}, {"/", 3, 3}, {"*S", 0, 6}, {"x", 5, 0}};
    for (const auto& c : cases) {
        SetRows(g_statsBattingRows, {Bat("a", 1960, "BOS", 10, 3, c.text)});
        CPlayer player;
        // Set before the import, since several cases turn on whether this value is kept or
        // replaced.
        player.m_position = static_cast<int16_t>(c.before);
        ImportPlayerBattingSeasons(1960, "a", player);
        EXPECT_EQ(player.m_position, c.after) << '"' << c.text << '"';
    }
}

TEST_F(CSeasonsTest, InningsText) {
    // The last digit gives the thirds: 3 is one and 6 is two. Stints are added with a carry, so
    // 100.33 and 50.66 make 151 innings and no thirds, while 100.33 and 50.33 make 150 and two.
    struct {
        std::vector<std::string> stints;
        int innings, thirds;
    } cases[] = {
        {{"201.66"}, 201, 2},
        {{"100.33", "50.66"}, 151, 0},
        {{"100.33", "50.33"}, 150, 2},
        {{"7.0"}, 0, 0}, // shorter than three characters after the digits: no innings
        {{"93"}, 0, 1},  // no whole innings, but its last digit still counts
        {{"abc"}, 0, 0},
        {{""}, 0, 0},
    };
    for (const auto& c : cases) {
        DeleteAllObjects(g_statsPitchingRows);
        for (const std::string& stint : c.stints)
            g_statsPitchingRows.Add("0," + Pitch("a", 1960, "BOS", stint));
        CPlayer player;
        ImportPlayerPitchingSeasons(1960, "a", player);
        EXPECT_EQ(player.m_previousSeasonPitching.m_innings, c.innings) << c.stints.front();
        EXPECT_EQ(player.m_previousSeasonPitching.m_thirds, c.thirds) << c.stints.front();
    }
}

TEST_F(CSeasonsTest, PitchingSeasonsAndThePitcherTest) {
    LoadStatsDatabase(FixtureFolder("stats4x"), 1955);
    m_player.m_position = 6; // his batting rows might have said so
    // The pitching import runs last, so its finding that he is a pitcher replaces the position set
    // before it.
    ImportFieldingForYear(1955, "smithbo01", m_player);
    ImportPlayerBattingSeasons(1955, "smithbo01", m_player);
    ImportPlayerPitchingSeasons(1955, "smithbo01", m_player);

    EXPECT_EQ(m_player.m_isPitcher, 1);
    EXPECT_EQ(m_player.m_position, 1);
    EXPECT_EQ(m_player.m_pitcherRole, 1); // 30 starts of 38 games
    EXPECT_EQ(m_player.m_experience, 1);
    const CPitchingSeason& row = m_player.m_pitchingHistory[0];
    EXPECT_EQ(row.m_year, 1954);
    EXPECT_EQ(row.m_innings, 201);
    EXPECT_EQ(row.m_inningThirds, 2);
    EXPECT_EQ(row.m_homeRunsAllowed, 15);
    EXPECT_EQ(row.Teams(), " NYA");
    // 9 x 80 / 201.67 is about 3.57. A third is written as 0.333333 here, so the comparison allows
    // a small difference.
    EXPECT_NEAR(row.m_era, 9.0 * 80 / (201 + 2 * 0.333333), 1e-9);

    const CSeasonPitchingLine& last = m_player.m_previousSeasonPitching;
    EXPECT_EQ(last.m_innings, 220);
    EXPECT_EQ(last.m_thirds, 1);
    // Three outs for each inning, one for the extra third and the 205 hits: 866. A third of that,
    // 288.67, becomes 289 for the left side, and the remaining 577 go to the right.
    EXPECT_EQ(last.m_atBats, 3 * 220 + 1 + 205);
    EXPECT_EQ(last.m_battersFaced, last.m_atBats + 75);
    EXPECT_EQ(m_player.m_previousPitchingVsLeft.m_atBats, 289);
    EXPECT_EQ(m_player.m_previousPitchingVsRight.m_atBats, 577);
    EXPECT_EQ(m_player.m_previousPitchingVsRight.m_strikeouts, 80); // 120 / 866 x 577 = 79.95
    EXPECT_GT(last.m_era, 0.0);
    EXPECT_DOUBLE_EQ(m_player.m_previousPitchingVsRight.m_avgAgainst,
                     m_player.m_previousPitchingVsRight.m_hits / 577.0);

    // Splits already filled are kept.
    CPlayer kept;
    // A single count on the left marks both splits as filled, so the right side stays empty too.
    kept.m_previousPitchingVsLeft.m_battersFaced = 5;
    ImportPlayerPitchingSeasons(1955, "smithbo01", kept);
    EXPECT_EQ(kept.m_previousPitchingVsRight.m_atBats, 0);
}

TEST_F(CSeasonsTest, PitcherRoleAfterTheScan) {
    // Role 1 takes more than half of the games as starts: 16 of 30 is enough, 15 is not. Saves go
    // first, so 15 of them make role 3 even with 20 starts, while 14 do not.
    struct {
        int games, starts, saves, role;
    } cases[] = {{30, 16, 0, 1}, {30, 15, 0, 2}, {30, 20, 15, 3}, {60, 0, 14, 2}};
    for (const auto& c : cases) {
        SetRows(g_statsPitchingRows, {Pitch("a", 1960, "BOS", "90.00", c.games, c.starts, c.saves)});
        CPlayer player;
        ImportPitchingSeasons(1960, "a", player);
        EXPECT_EQ(player.m_pitcherRole, c.role) << c.games << " " << c.starts << " " << c.saves;
    }
}

TEST_F(CSeasonsTest, CountsSaturateAndBadFieldsReadZero) {
    SetRows(g_statsBattingRows, {"a,1960,BOS,AL,300,70000,-5,abc,,,,,,,,,,,,,O",
                                 "a,1960,BOS,AL,300,70000,1,1,1,1,1,1,1,1,1,1,1,1,1,1,O",
                                 "a,1959,BOS,AL,200,40000,1,1", "a,1959,BOS,AL,200,40000,1,1"});
    ImportBattingSeasons(1960, "a", m_player);
    const CSeasonBattingLine& last = m_player.m_previousSeasonBatting;
    // 300 games don't fit the field and stop at 255 instead of wrapping round to 44.
    EXPECT_EQ(last.m_games, 255);
    EXPECT_EQ(last.m_atBats, 65535);
    // The -5 and the "abc" of the first row count as 0, so only the 1 of the second row is left in
    // runs and hits.
    EXPECT_EQ(last.m_runs, 1);
    EXPECT_EQ(last.m_hits, 1);
    EXPECT_EQ(m_player.m_battingHistory[1].m_games, 255);
    // The limit holds for sums as well: 40000 + 40000 stays at 65535. Index 1 is 1959, because the
    // league variant stores 1960 first.
    EXPECT_EQ(m_player.m_battingHistory[1].m_atBats, 65535);
    // A row cut short reads 0 for what it lacks, and the splits stay finite.
    EXPECT_EQ(m_player.m_battingHistory[1].m_strikeouts, 0);
    EXPECT_TRUE(std::isfinite(m_player.m_previousBattingVsLeft.m_avg));
}

TEST_F(CSeasonsTest, Fielding) {
    LoadStatsDatabase(FixtureFolder("stats4x"), 1955);
    ImportFieldingForYear(1955, "doejo01", m_player);
    // "OF" and "CF" are both centre field; "DH" goes to line 0.
    const CFieldingLine& centre = m_player.m_previousFielding[8];
    EXPECT_EQ(centre.m_games, 130);
    EXPECT_EQ(centre.m_putouts, 290);
    EXPECT_EQ(centre.m_totalChances, 304);
    // Three errors in 304 chances leave 301. The same value goes to the previous-season line and
    // to the rating.
    EXPECT_DOUBLE_EQ(centre.m_fieldingPct, 301.0 / 304);
    EXPECT_DOUBLE_EQ(m_player.m_fieldingPct[8], 301.0 / 304);
    EXPECT_EQ(m_player.m_previousFielding[0].m_games, 5);
    // The import fills last season's fielding only; the current season's lines stay empty.
    EXPECT_EQ(m_player.m_fielding[0].m_games, 0);

    // A percentage below .900 is stored as .950 on the rating side only.
    SetRows(g_statsFieldingRows,
            {"x,1955,BOS,AL,SS,10,10,7,3,1", "x,1956,BOS,AL,C,1,1,1,1,1", "x,1955,BOS,AL,C,1,1,1,1,1"});
    CPlayer poor;
    ImportFieldingForYear(1955, "x", poor);
    // 10 putouts and 7 assists in 20 chances: 17 / 20 = .85.
    EXPECT_DOUBLE_EQ(poor.m_previousFielding[6].m_fieldingPct, 0.85);
    EXPECT_DOUBLE_EQ(poor.m_fieldingPct[6], 0.95);
    EXPECT_EQ(poor.m_previousFielding[2].m_games, 0); // a later year ended the scan
    CPlayer everyYear;
    // Year 0 takes every year, so no later year ends the scan, and the games of 1956 and 1955 add
    // up to 2.
    ImportFieldingForYear(0, "x", everyYear);
    EXPECT_EQ(everyYear.m_previousFielding[2].m_games, 2);
}

TEST_F(CSeasonsTest, Version3Layout) {
    // Cleared before loading. The other tests here leave the flag as CTestLeague sets it and read
    // 4.x rows.
    m_league->m_isHistoricImport = 0;
    LoadStatsDatabase(FixtureFolder("stats3x"), 1955);
    ImportFieldingForYear(1955, "doejo01", m_player);
    ImportPlayerBattingSeasons(1955, "doejo01", m_player);
    // The 3.x rows do have total bases, so the history keeps them and a slugging average, 177 /
    // 380, where a 4.x history row shows 0.
    EXPECT_EQ(m_player.m_battingHistory[0].m_totalBases, 177);
    EXPECT_DOUBLE_EQ(m_player.m_battingHistory[0].m_slg, 177.0 / 380);
    EXPECT_EQ(m_player.m_battingHistory[0].m_doubles, 21);
    EXPECT_EQ(m_player.m_previousSeasonBatting.m_doubles, 27);
    EXPECT_EQ(m_player.m_previousSeasonBatting.m_strikeouts, 65);
    EXPECT_EQ(m_player.m_position, 8);
    EXPECT_EQ(m_player.m_previousFielding[8].m_putouts, 290);
}

TEST_F(CSeasonsTest, EmptyIdReadsNothing) {
    // The row has an empty id as well and would match by plain comparison. An empty id must still
    // find nothing, and the player must not become a pitcher.
    SetRows(g_statsBattingRows, {",1960,BOS,AL,10,100,5,30"});
    SetRows(g_statsPitchingRows, {",1960,BOS,AL,1,1,10,5,1,0,0,90.00,40,15,3,12,20"});
    ImportPlayerBattingSeasons(1960, "", m_player);
    ImportPlayerPitchingSeasons(1960, "", m_player);
    EXPECT_EQ(m_player.m_previousSeasonBatting.m_atBats, 0);
    EXPECT_EQ(m_player.m_previousSeasonPitching.m_innings, 0);
    EXPECT_EQ(m_player.m_isPitcher, 0);
}
