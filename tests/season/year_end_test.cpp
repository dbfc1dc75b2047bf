// A player's year end: ageing, the retirement rules and their reprieve, the previous-season
// copies and the history rows; and the late retirement of old minor leaguers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "season/YearEnd.h"
#include "support/LeagueFixtures.h"

namespace {
// The finished season of 2005: opening day April 1 (day 91), now October 5.
class YearEnd : public ::testing::Test {
protected:
    // The finished season every test starts from. ApplyPlayerYearEnd is given only the player, so
    // the date set here has to reach it through the league: it bounds the birthdays that leave an
    // age alone, and its year heads the new history rows.
    YearEnd() {
        m_league->m_openingDay = 91;
        m_league->m_month = 10;
        m_league->m_day = 5;
        m_league->m_year = 2005;
    }
    // The scripted draws are not held by the fixture, so they are reset here to keep one test's
    // script out of the next.
    ~YearEnd() override { randomtest::Reset(); }

    // A regular of the given age who played this season and has a career behind him;
    // his birthday (April 2) does not age him.
    static CPlayer Regular(int age) {
        CPlayer p;
        p.m_id = 1;
        p.m_age = static_cast<int16_t>(age);
        p.m_birthDay = 2;
        p.m_birthMonth = 4;
        p.m_seasonBatting.m_games = 150;
        p.m_seasonBatting.m_plateAppearances = 600;
        p.m_seasonBatting.m_atBats = 550;
        p.m_seasonBatting.m_hits = 150;
        // About .273 over 550 at-bats, enough for a reprieve at the year end, so a test of the
        // bare retirement rules has to lower it.
        p.m_seasonBatting.m_avg = 150.0 / 550;
        // Batting row 0 is taken, so the year end writes 2005 into row 1. The pitching rows stay
        // empty, and a pitcher's season goes into row 0. The 500 at-bats also give him the career
        // that a player of 30 needs to stay.
        p.m_battingHistory[0].m_year = 2004;
        p.m_battingHistory[0].m_atBats = 500;
        return p;
    }

    CTestLeague m_league{0};
};
} // namespace

// A birthday after the opening day and up to today, both April 2 and October 5, leaves him at 25;
// one outside that window, April 1 or October 6, makes him 26. February 30 is not refused: it
// falls outside the window like any other date and ages him.
TEST_F(YearEnd, AgeingByTheBirthday) {
    struct CCase {
        const char* name;
        int day, month, age;
    };
    for (const CCase& c : std::vector<CCase>{{"on the opening day", 1, 4, 26},
                                             {"the day after the opening day", 2, 4, 25},
                                             {"today", 5, 10, 25},
                                             {"tomorrow", 6, 10, 26},
                                             {"in December", 1, 12, 26},
                                             {"in January", 10, 1, 26},
                                             {"a date that does not exist", 30, 2, 26}}) {
        CPlayer p = Regular(25);
        p.m_birthDay = static_cast<int16_t>(c.day);
        p.m_birthMonth = static_cast<int16_t>(c.month);
        ApplyPlayerYearEnd(p);
        EXPECT_EQ(p.m_age, c.age) << c.name;
        EXPECT_EQ(p.m_isRetiring, 0) << c.name;
    }
}

// Checks the draws as well as the outcome. A draw of 1 retires him, whether from the coin (range
// 2) or the one in five (range 5). A draw is made even where its result cannot matter: the fourth
// unsigned year retires him on a 2, and at 43 the one in five is still asked after the coin has
// said yes.
TEST_F(YearEnd, RetirementRulesDrawOnlyWhenTheRestHolds) {
    struct CCase {
        const char* name;
        int age;
        int unsignedYears; // before the year end's count
        bool freeAgent;
        int injuryDays;
        std::vector<int> script; // the draws' results
        std::vector<int> ranges; // the draws asked for
        int retired;
    };
    const std::vector<CCase> cases = {
        {"third unsigned year, heads", 25, 2, true, 0, {1}, {2}, 1},
        {"third unsigned year, tails", 25, 2, true, 0, {2}, {2}, 0},
        {"fourth unsigned year", 25, 3, true, 0, {2}, {2}, 1},
        {"career over", 25, 0, false, 254, {}, {}, 1},
        {"two unsigned years at 40", 40, 1, true, 0, {2, 2}, {2, 5}, 1},
        {"43: no forced retirement", 43, 0, false, 0, {2, 2}, {2, 5}, 0},
        {"43: the coin", 43, 0, false, 0, {1, 2}, {2, 5}, 1},
        {"43: one in five", 43, 0, false, 0, {2, 1}, {2, 5}, 1},
        {"44: forced", 44, 0, false, 0, {2, 2}, {2, 5}, 1},
        {"37: no draw", 37, 0, false, 0, {}, {}, 0},
    };
    for (const CCase& c : cases) {
        CPlayer p = Regular(c.age);
        // The year end adds its own year before the rule looks: 2 here is the third unsigned year,
        // which takes the coin, and 3 is the fourth, which retires him whatever the coin says.
        p.m_draftPoolYears = static_cast<int16_t>(c.unsignedYears);
        p.m_isDraftEligible = c.freeAgent ? 1 : 0;
        p.m_injuryDays = static_cast<int16_t>(c.injuryDays);
        p.m_seasonBatting.m_avg = 0.25; // no reprieve
        // The reset comes before the script, so that each case starts with its own results and an
        // empty record of ranges.
        randomtest::Reset();
        randomtest::ScriptResults(c.script);
        randomtest::SetStrict(true);
        ApplyPlayerYearEnd(p);
        EXPECT_EQ(p.m_isRetiring, c.retired) << c.name;
        // The outcome alone would not show a draw too many or too few: at 44 he retires either
        // way, yet the ranges 2 and 5 must both have been asked, in that order.
        EXPECT_EQ(randomtest::TakeRequestedRanges(), c.ranges) << c.name;
    }
}

// The cases stand in pairs on either side of a limit: 35 and 33 without a plate appearance, 30 and
// 29 without a career, 20 and 21 homers for the fading veteran. The last one shows that an injury
// of 254 days outweighs a season of .300 with 30 homers.
TEST_F(YearEnd, AppearancesCareersAndReprieves) {
    struct CCase {
        const char* name;
        int age;
        int plateAppearances, atBats, homeRuns;
        double avg;
        int careerAtBats; // in the history rows
        int injuryDays;
        int retired;
    };
    const std::vector<CCase> cases = {
        {"35 without a plate appearance", 35, 0, 0, 0, 0, 500, 0, 1},
        {"33 without a plate appearance", 33, 0, 0, 0, 0, 500, 0, 0},
        {"30 without a career", 30, 0, 0, 0, 0, 0, 0, 1},
        {"29 without a career", 29, 0, 0, 0, 0, 0, 0, 0},
        {"37, a fading veteran", 37, 450, 400, 20, 0.215, 6600, 0, 1},
        {"37, a fading veteran with 21 homers", 37, 450, 400, 21, 0.215, 6600, 0, 0},
        {"37, few at-bats but .270 over 301", 37, 40, 301, 0, 0.27, 6600, 0, 0},
        {"career over: no reprieve", 25, 450, 400, 30, 0.3, 500, 254, 1},
    };
    for (const CCase& c : cases) {
        CPlayer p = Regular(c.age);
        p.m_seasonBatting.m_plateAppearances = static_cast<uint16_t>(c.plateAppearances);
        p.m_seasonBatting.m_atBats = static_cast<uint16_t>(c.atBats);
        p.m_seasonBatting.m_homeRuns = static_cast<uint8_t>(c.homeRuns);
        // Set apart from the hits, which stay at 150: over 400 at-bats they would make .375, so
        // the .215 case retires him only because the rule reads the stored average.
        p.m_seasonBatting.m_avg = c.avg;
        p.m_battingHistory[0].m_atBats = static_cast<uint16_t>(c.careerAtBats);
        p.m_injuryDays = static_cast<int16_t>(c.injuryDays);
        ApplyPlayerYearEnd(p);
        EXPECT_EQ(p.m_isRetiring, c.retired) << c.name;
    }
}

// Follows one season into batting row 1 and into the copies kept for the next year. The row's
// rates are worked out from the counts: the season line still holds 150 / 550 as its average,
// while the row must show 150 / 500.
TEST_F(YearEnd, TheSeasonGoesIntoTheHistoryRowsAndThePreviousLines) {
    CPlayer p = Regular(28);
    p.m_experience = 3;
    CSeasonBattingLine& line = p.m_seasonBatting;
    line.m_atBats = 500;
    line.m_hits = 150;
    line.m_doubles = 30;
    line.m_triples = 5;
    line.m_homeRuns = 20;
    line.m_walks = 50;
    line.m_rbi = 80;
    p.m_fielding[0].m_assists = 2;
    p.m_fielding[6].m_putouts = 99;
    p.m_awardCounts[AWARD_PLAYER_OF_WEEK] = 3;
    p.m_careerHighs[CAREER_HIGH_HITS] = 5;
    p.m_longestHomeRuns[1] = 455;
    // The teams are put in the row before the year end fills it; filling it must leave them there.
    p.m_battingHistory[1].SetTeams("BOS");
    ApplyPlayerYearEnd(p);

    EXPECT_EQ(p.m_experience, 4);
    const CBattingSeason& row = p.m_battingHistory[1];
    EXPECT_EQ(row.m_year, 2005);
    EXPECT_EQ(row.m_games, 150);
    EXPECT_EQ(row.m_atBats, 500);
    // Hits count once, then one more base for each double (30), two for each triple (2 x 5 = 10)
    // and three for each homer (3 x 20 = 60), 250 in all.
    EXPECT_EQ(row.m_totalBases, 150 + 30 + 10 + 60);
    EXPECT_DOUBLE_EQ(row.m_avg, 0.3);
    EXPECT_DOUBLE_EQ(row.m_slg, 250.0 / 500);
    // Hits and walks over at-bats and walks: (150 + 50) / (500 + 50).
    EXPECT_DOUBLE_EQ(row.m_obp, 200.0 / 550);
    EXPECT_EQ(row.Teams(), "BOS");
    EXPECT_EQ(p.m_pitchingHistory[0].m_year, 0); // no pitching row for a hitter
    EXPECT_EQ(p.m_previousSeasonBatting.m_hits, 150);
    EXPECT_EQ(p.m_previousFielding[6].m_putouts, 99);
    // Entry 0 of the fielding lines is not carried over, though it held 2 assists; entry 6 is.
    EXPECT_EQ(p.m_previousFielding[0].m_assists, 0);
    EXPECT_EQ(p.m_awardCountsAtSeasonStart[AWARD_PLAYER_OF_WEEK], 3);
    EXPECT_EQ(p.m_careerHighsAtSeasonStart[CAREER_HIGH_HITS], 5);
    // The longest home runs are kept behind the career highs, one byte each: 455 does not fit and
    // leaves its low byte, 199.
    EXPECT_EQ(p.m_careerHighsAtSeasonStart[CAREER_HIGH_COUNT + 2], 455 & 0xff);
}

// Each block takes a fresh player through one year end, so the blocks do not depend on each
// other's order.
TEST_F(YearEnd, RowEdgeCases) {
    // A pitcher with only a pinch appearance: his batting row counts his pitching games.
    CPlayer pitcher = Regular(28);
    pitcher.m_isPitcher = 1;
    pitcher.m_seasonBatting.m_games = 1;
    pitcher.m_seasonPitching.m_games = 0;
    pitcher.m_pitchingHistory[0].m_year = 2004;
    pitcher.m_pitchingHistory[0].m_innings = 100;
    ApplyPlayerYearEnd(pitcher);
    EXPECT_EQ(pitcher.m_battingHistory[1].m_year, 2005);
    EXPECT_EQ(pitcher.m_battingHistory[1].m_games, 0);

    // No at-bat, one walk: on base every time, no average.
    CPlayer walker = Regular(28);
    // Clears the 550 at-bats that Regular gave him. With none left, average and slugging must come
    // out as 0 and not as a division by zero, while one walk in one chance makes 1 / 1 on base.
    walker.m_seasonBatting = {};
    walker.m_seasonBatting.m_games = 1;
    walker.m_seasonBatting.m_plateAppearances = 1;
    walker.m_seasonBatting.m_walks = 1;
    ApplyPlayerYearEnd(walker);
    EXPECT_DOUBLE_EQ(walker.m_battingHistory[1].m_obp, 1.0);
    EXPECT_DOUBLE_EQ(walker.m_battingHistory[1].m_avg, 0.0);
    EXPECT_DOUBLE_EQ(walker.m_battingHistory[1].m_slg, 0.0);

    // Two thirds of an inning: the row's ERA keeps what it held; walks saturate.
    CPlayer reliever = Regular(28);
    reliever.m_isPitcher = 1;
    reliever.m_seasonPitching.m_games = 1;
    reliever.m_seasonPitching.m_battersFaced = 3;
    reliever.m_seasonPitching.m_thirds = 2;
    reliever.m_seasonPitching.m_earnedRuns = 1;
    // More than the row's field can hold: it must stop at 255, where a plain cut to a byte would
    // leave 44.
    reliever.m_seasonPitching.m_walks = 300;
    // A value no calculation here would give, so that finding it afterwards shows the ERA was left
    // alone without a whole inning. The row's year is still 0, so it counts as free all the same.
    reliever.m_pitchingHistory[0].m_era = 1.5;
    ApplyPlayerYearEnd(reliever);
    EXPECT_EQ(reliever.m_pitchingHistory[0].m_year, 2005);
    EXPECT_DOUBLE_EQ(reliever.m_pitchingHistory[0].m_era, 1.5);
    EXPECT_EQ(reliever.m_pitchingHistory[0].m_inningThirds, 2);
    EXPECT_EQ(reliever.m_pitchingHistory[0].m_walks, 255);

    // Innings: ERA from the thirds at 0.33333.
    CPlayer starter = Regular(28);
    starter.m_isPitcher = 1;
    starter.m_seasonPitching.m_games = 30;
    starter.m_seasonPitching.m_battersFaced = 800;
    starter.m_seasonPitching.m_innings = 200;
    starter.m_seasonPitching.m_thirds = 1;
    starter.m_seasonPitching.m_earnedRuns = 70;
    ApplyPlayerYearEnd(starter);
    // 630 / 200.33333, about 3.145. The comparison is tight enough that an exact third in place of
    // 0.33333 would fail it.
    EXPECT_DOUBLE_EQ(starter.m_pitchingHistory[0].m_era, 9.0 * 70 / (200 + 0.33333));

    // Nobody played: no row, no experience.
    CPlayer idle = Regular(28);
    // With the batting line cleared and no pitching set, neither kind of appearance is left.
    idle.m_seasonBatting = {};
    idle.m_experience = 2;
    ApplyPlayerYearEnd(idle);
    EXPECT_EQ(idle.m_battingHistory[1].m_year, 0);
    EXPECT_EQ(idle.m_experience, 2);
}

// With every row used, 1980 to 2004, the two oldest become one under the later year: row 0 turns
// into 1981 with 100 + 101 at-bats. The others move down by one, 1982 to row 1, which frees row 24
// for 2005.
TEST_F(YearEnd, TwentyFiveUsedRowsCombineTheTwoOldest) {
    CPlayer p = Regular(30);
    for (int row = 0; row < CPlayerRecord::HISTORY_ROWS; ++row) {
        p.m_battingHistory[row].m_year = static_cast<int16_t>(1980 + row);
        p.m_battingHistory[row].m_atBats = static_cast<uint16_t>(100 + row);
        p.m_battingHistory[row].m_hits = 30;
    }
    // Taken before the year end, since the combining changes the rows; the totals show that it
    // loses no at-bat or hit.
    const int careerAtBats = GetCareerAtBats(p);
    const int careerHits = GetCareerHits(p);
    ApplyPlayerYearEnd(p);
    EXPECT_EQ(p.m_battingHistory[0].m_year, 1981);
    EXPECT_EQ(p.m_battingHistory[0].m_atBats, 100 + 101);
    EXPECT_EQ(p.m_battingHistory[1].m_year, 1982);
    EXPECT_EQ(p.m_battingHistory[24].m_year, 2005);
    // The season now stands in a row as well as in the season line, until the new season
    // clears the line.
    EXPECT_EQ(GetCareerAtBats(p), careerAtBats + p.m_seasonBatting.m_atBats);
    EXPECT_EQ(GetCareerHits(p), careerHits + p.m_seasonBatting.m_hits);
}

// In A and AA a player of 37 retires with a value below 300: 299 goes, 300 stays, and at 36 even
// 100 stays. The same 37 and 299 in AAA, or 40 and 10 on the active roster, leave him playing.
TEST_F(YearEnd, LateRetirementOfOldMinorLeaguers) {
    struct CCase {
        const char* name;
        CSlotRange level;
        int age, value, retired;
    };
    for (const CCase& c : std::vector<CCase>{{"A, 37, 299", A_SLOTS, 37, 299, 1},
                                             {"A, 37, 300", A_SLOTS, 37, 300, 0},
                                             {"AA, 37, 0", AA_SLOTS, 37, 0, 1},
                                             {"AA, 36, 100", AA_SLOTS, 36, 100, 0},
                                             {"AAA, 37, 299", AAA_SLOTS, 37, 299, 0},
                                             {"active, 40, 10", ACTIVE_ROSTER_SLOTS, 40, 10, 0}}) {
        CTeam team;
        team.SetPlayerSlot(0, 7);
        // The level is given by this slot alone, the fourth of its range, and the id in it has to
        // be the player's own.
        team.SetPlayerSlot(c.level.first + 3, 7);
        CPlayer p;
        p.m_id = 7;
        p.m_age = static_cast<int16_t>(c.age);
        p.m_overallValues[0] = static_cast<int16_t>(c.value);
        ApplyLateMinorLeagueRetirement(p, team);
        EXPECT_EQ(p.m_isRetiring, c.retired) << c.name;
    }
}
