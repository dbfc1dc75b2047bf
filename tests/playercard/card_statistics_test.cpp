// The card's statistics tabs read back from the draw log: formats, row labels, the
// situational, minors and records blocks, the fielding blocks, the career tables with
// their Total, and the game logs as the file receives them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"

namespace {

// Each test fills fields of m_player, draws one tab through DrawStats and reads the result back by
// pixel position with At and RowAt, so a moved column or row fails as surely as a wrong value.
// GoogleTest builds a new fixture object per test, so player and league settings do not carry over
// from one test to the next.
class CardStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        // The row labels and the game log dates come from this year: current rows read "2005",
        // previous ones "2004" while replay mode is off.
        m_league->m_year = 2005;
        m_league->m_isReplayMode = 0;
        // The records sub-tabs print these names with " :" after them, as in "MVP Award :", so the
        // expected texts further down depend on both.
        CopyToFixedField("MVP Award", m_league->m_batterAwardName, 50);
        CopyToFixedField("Cy Young", m_league->m_pitcherAwardName, 50);
        // Added with position 6, shortstop, which matters to the fielding test: the thrown-out
        // line appears only once m_position is changed to 2.
        m_player = &m_players.Add(1, "Gwynn", 0, 6);
        m_player->SetFirstName("Tony");
    }

    // Draws the card once on a tab and sub-tab with the draw log cleared first.
    void DrawStats(int tab, int subTab = 1) {
        // A new card for every draw, so no tab, sub-tab or button state is left from an earlier
        // one. The null team means these tabs have to draw without a club.
        CPlayerViewer card(*m_player, nullptr);
        card.m_tab = tab;
        card.m_subTab = subTab;
        // Without this a second DrawStats in the same test would leave two texts at each position,
        // and At would answer "<2 texts>".
        headless::ClearDrawLog();
        card.Draw();
        // The card dies with this function, so the commands are copied out, in button order, for
        // the test to check afterwards. They describe the latest draw only.
        m_buttonCommands.clear();
        for (int i = 0; i < card.m_buttons.Count(); ++i)
            m_buttonCommands.push_back(card.m_buttons.At(i)->m_command);
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
    CTempProgramFolder m_folder;
    CTestPlayers m_players;
    // Set in SetUp from the reference that Add returns; the tests only borrow the player.
    CPlayer* m_player = nullptr;
    std::vector<int> m_buttonCommands;
};

// The one text drawn at (x, y); "" for none, "<n texts>" for several.
std::string At(int x, int y) {
    // An empty string that was really drawn also gives "", so an expected "" proves that nothing
    // readable stands there, not that no text call was made.
    const std::vector<std::string> texts = TextsAt(x, y);
    if (texts.empty())
        return "";
    // Text drawn twice at one place comes back as a count, so the comparison fails and the message
    // shows why, instead of one of the texts being picked silently.
    return texts.size() == 1 ? texts[0] : "<" + std::to_string(texts.size()) + " texts>";
}

// The result has one entry per x, with "" where nothing was drawn, so a missing column shows up at
// its own index and does not shift the later ones.
std::vector<std::string> RowAt(const std::vector<int>& xs, int y) {
    std::vector<std::string> row;
    for (int x : xs)
        row.push_back(At(x, y));
    return row;
}

TEST_F(CardStatisticsTest, BattingOverallFormatsAndLabels) {
    CSeasonBattingLine& line = m_player->m_seasonBatting;
    line.m_ops = 1.05;
    // The batting line holds this rate already in percent: 100 is drawn as "100.0". The pitching
    // line's m_savePct is a fraction instead.
    line.m_stolenBasePct = 100;
    // Values below one lose their leading zero in this format: 0.4 becomes ".4", and the average
    // .3 below becomes ".300".
    line.m_runsCreated = 0.4;
    line.m_avg = .3;
    line.m_games = 12;
    m_player->m_previousBattingVsRight.m_hits = 9;
    DrawStats(CARD_TAB_BATTING_STATS);

    EXPECT_TRUE(WasDrawn("Overall Batting Stats :"));
    EXPECT_EQ(At(365, 270), "1.050");
    EXPECT_EQ(At(690, 270), "100.0");
    EXPECT_EQ(At(430, 270), ".4");
    EXPECT_EQ(At(860, 200), ".300");
    EXPECT_EQ(At(120, 200), "12");
    EXPECT_EQ(At(220, 510), "9"); // previous season against right-handers, "H"
    // The previous season was never credited: Table 2 column by column.
    const std::vector<std::string> empty = {"0",    "0", ".000", ".000", ".000", ".0",
                                            "0.00", "0", "0",    "0",    ".0"};
    EXPECT_EQ(RowAt({120, 170, 235, 300, 365, 430, 495, 540, 590, 625, 690}, 290), empty);
    // Each of the four tables has its current-season row here and the previous season 20 pixels
    // lower, which the next loop checks.
    for (int y : {200, 270, 380, 490})
        EXPECT_EQ(At(40, y), "2005") << y;
    for (int y : {220, 290, 400, 510})
        EXPECT_EQ(At(40, y), "2004") << y;
    // The eight sub-tab buttons follow the six tab buttons in their left-to-right order.
    const std::vector<int> subTabs(m_buttonCommands.begin() + 6, m_buttonCommands.end());
    // 28 stands fifth, between 24 and 25, so the commands do not rise from left to right and a
    // button's index cannot be worked out from its command.
    EXPECT_EQ(subTabs, (std::vector<int>{21, 22, 23, 24, 28, 25, 26, 27}));

    // Replay mode changes only the label of the previous season, from "2004" to "Real"; the
    // current row still shows the league year.
    m_league->m_isReplayMode = 1;
    DrawStats(CARD_TAB_PITCHING_STATS);
    EXPECT_EQ(At(40, 200), "2005");
    for (int y : {215, 275, 335, 420, 505})
        EXPECT_EQ(At(40, y), "Real") << y;
    DrawStats(CARD_TAB_FIELDING_STATS);
    EXPECT_EQ(At(250, 225), "Real");
    EXPECT_EQ(m_buttonCommands.size(), 6u); // no sub-tabs on the fielding tab
}

TEST_F(CardStatisticsTest, BattingSituationalPostseasonAndMinors) {
    m_player->m_battingCloseAndLate.m_runs = 3;
    // These four runs must not appear on the screen: the block at y 475 to 495 draws this line's
    // sacrifice flies but has no runs column.
    m_player->m_battingRisp.m_runs = 4;
    // Index 5 is the last month row, labelled "Sep/Oct", so the 8 is expected at y 335.
    m_player->m_battingByMonth[5].m_hits = 8;
    m_player->m_battingRisp.m_sacFlies = 2;
    DrawStats(CARD_TAB_BATTING_STATS, 2);
    EXPECT_EQ(At(515, 430), "R");
    EXPECT_EQ(At(515, 450), "3");
    // Runs are no column of the last two situations: neither heading nor value.
    for (int y : {475, 495, 520, 540})
        EXPECT_EQ(At(515, y), "") << y;
    EXPECT_EQ(At(670, 495), "2");
    EXPECT_EQ(At(170, 335), "Sep/Oct");
    EXPECT_EQ(At(360, 335), "8");
    EXPECT_EQ(At(170, 540), "Pinch hitting");
    EXPECT_EQ(At(820, 540), ".000"); // an empty line is drawn all the same

    DrawStats(CARD_TAB_BATTING_STATS, 8);
    EXPECT_EQ((std::vector<std::string>{At(180, 195), At(180, 210), At(180, 225)}),
              (std::vector<std::string>{"AAA", "AA", "A"}));
    EXPECT_EQ(At(280, 225), "0");

    // The batting postseason row carries the year as its label, unlike the pitching one, and draws
    // its zero rates even when the line is empty.
    DrawStats(CARD_TAB_BATTING_STATS, 4);
    EXPECT_EQ(At(170, 195), "2005");
    EXPECT_EQ(At(720, 195), ".000");
}

TEST_F(CardStatisticsTest, PitchingOverallFormats) {
    CSeasonPitchingLine& line = m_player->m_seasonPitching;
    // Innings are kept as whole innings plus thirds, and the digit after the point is the number
    // of thirds, not tenths: 45 and 1 give "45.1", and 0 and 2 give "0.2".
    line.m_innings = 45;
    line.m_thirds = 1;
    // A fraction here, multiplied by 100 for display: .9 is drawn as "90.0".
    line.m_savePct = .9;
    // Earned run averages keep the zero before the point, "0.50", while batting averages against
    // drop it, ".250".
    line.m_era = .5;
    line.m_avgAgainst = .25;
    line.m_componentEra = -.5;
    m_player->m_previousSeasonPitching.m_thirds = 2;
    m_player->m_pitchingVsLeft.m_sacHitsAllowed = 4;
    DrawStats(CARD_TAB_PITCHING_STATS);

    EXPECT_TRUE(WasDrawn("Overall Pitching Stats :"));
    EXPECT_EQ(At(340, 200), "45.1");
    EXPECT_EQ(At(340, 215), "0.2");
    EXPECT_EQ(At(535, 320), "90.0");
    EXPECT_EQ(At(535, 335), ".0");
    EXPECT_EQ(At(550, 200), "0.50");
    EXPECT_EQ(At(815, 200), ".250");
    EXPECT_EQ(At(855, 260), "-0.50"); // the sign stays
    EXPECT_EQ(At(565, 405), "4");
    // Never credited: ERA, AVG, rates per nine, percentages, CERA.
    EXPECT_EQ(RowAt({550, 815}, 215), (std::vector<std::string>{"0.00", ".000"}));
    EXPECT_EQ(RowAt({555, 735, 855, 915}, 275), (std::vector<std::string>{".0", ".0", "0.00", ".0"}));
    EXPECT_EQ(At(245, 335), ".0");

    m_player->m_pitchingPostseason.m_games = 2;
    DrawStats(CARD_TAB_PITCHING_STATS, 4);
    EXPECT_EQ(At(200, 195), "2");
    EXPECT_EQ(At(170, 195), ""); // no row label
    EXPECT_EQ(At(700, 175), "SHO");

    DrawStats(CARD_TAB_PITCHING_STATS, 8);
    EXPECT_EQ((std::vector<std::string>{At(170, 195), At(170, 210), At(170, 225)}),
              (std::vector<std::string>{"AAA", "AA", "A"}));
    // An empty minors line still draws its innings, as "0.0".
    EXPECT_EQ(At(430, 225), "0.0");
}

TEST_F(CardStatisticsTest, StreaksAndRecords) {
    // Each counter holds 10 plus its index, so the text drawn tells which element was read: "15"
    // can only be index 5. The career highs below do the same from 40.
    for (int i = 0; i < STREAK_COUNT; ++i)
        m_player->m_streaks[i] = static_cast<uint8_t>(10 + i);
    m_player->m_consecutiveSavesConverted = 5;
    for (int i = 0; i < CAREER_HIGH_COUNT; ++i)
        m_player->m_careerHighs[i] = static_cast<uint8_t>(40 + i);
    m_player->m_awardCounts[AWARD_PLAYER_OF_GAME] = 7;
    m_player->m_awardCounts[AWARD_PLAYER_OF_WEEK] = 2;
    m_player->m_awardCounts[AWARD_PITCHER_OF_WEEK] = 3;
    // Stored out of order on purpose of the check: 447, 452, 440 have to come out longest first.
    m_player->m_longestHomeRuns[0] = 447;
    m_player->m_longestHomeRuns[1] = 452;
    m_player->m_longestHomeRuns[2] = 440;
    for (int i = 0; i < 4; ++i)
        m_player->m_battingHistory[i].m_year = static_cast<int16_t>(1998 + i);
    // Marks on rows 0 and 3, whose years are 1998 and 2001. The award line lists the marked years,
    // each followed by a space, which is why the expected text ends in one.
    m_player->m_battingHistory[0].m_awardMark = 1;
    m_player->m_battingHistory[3].m_awardMark = 1;

    DrawStats(CARD_TAB_BATTING_STATS, 6);
    const std::vector<int> hittingYs = {175, 195, 220, 240, 265, 285, 310, 330};
    std::vector<std::string> hitting;
    for (int y : hittingYs)
        hitting.push_back(At(420, y));
    // Screen order is not storage order: top to bottom the rows read indexes 0, 1, 5, 4, 3, 2, 7,
    // 6. Reordering the streak array or the rows breaks this match.
    EXPECT_EQ(hitting, (std::vector<std::string>{"10", "11", "15", "14", "13", "12", "17", "16"}));

    DrawStats(CARD_TAB_BATTING_STATS, 7);
    EXPECT_EQ(At(380, 175), "46 Games");
    EXPECT_EQ(At(380, 195), "452 feet,447 feet,440 feet.");
    EXPECT_EQ(At(380, 215), "40 Runs");
    EXPECT_EQ(At(380, 275), "7");
    EXPECT_EQ(At(380, 295), "2");
    EXPECT_EQ(At(170, 340), "MVP Award :");
    EXPECT_EQ(At(380, 340), "1998 2001 ");

    DrawStats(CARD_TAB_PITCHING_STATS, 6);
    // The left column takes the higher index of each pair: 9 at x 420 and 8 at x 720, then 19 and
    // 18 in the row at y 275.
    EXPECT_EQ(RowAt({420, 720}, 175), (std::vector<std::string>{"19", "18"}));
    EXPECT_EQ(RowAt({420, 720}, 275), (std::vector<std::string>{"29", "28"}));
    EXPECT_EQ(At(520, 300), "5");

    DrawStats(CARD_TAB_PITCHING_STATS, 7);
    EXPECT_TRUE(WasDrawn("Pitching Recods:"));
    EXPECT_EQ(At(420, 175), "49 consecutive decisions");
    EXPECT_EQ(At(420, 215), "45 K`s");
    EXPECT_EQ(At(420, 235), "44 BB`s");
    EXPECT_EQ(At(420, 275), "7"); // the same counter as on the batting tab
    EXPECT_EQ(At(420, 295), "3");
    EXPECT_EQ(At(170, 335), "Cy Young :");
    // The marks set above are in the batting history, and the pitching tab does not count them;
    // with no marked pitching season it prints "NONE".
    EXPECT_EQ(At(420, 335), "NONE");
}

TEST_F(CardStatisticsTest, FieldingBlocks) {
    // The fielding lines are indexed by position number, 1 to 9, so 6 is the shortstop and 2 the
    // catcher.
    m_player->m_fielding[6].m_fieldingPct = .985;
    m_player->m_fielding[6].m_innings = 154;
    m_player->m_fielding[6].m_thirds = 2;
    m_player->m_previousFielding[6].m_fieldingPct = 1.0;
    m_player->m_fielding[2].m_stealAttempts = 40;
    m_player->m_fielding[2].m_runnersThrownOut = 12;
    m_player->m_fielding[2].m_thrownOutPct = .3;
    m_player->m_fielding[2].m_passedBalls = 3;
    m_player->m_fielding[0].m_games = 99; // the line of no position
    DrawStats(CARD_TAB_FIELDING_STATS);

    // Position p has its current row at 210 + 35 * (p - 1) and the previous season 15 lower; for
    // the shortstop that is 385 and 400.
    const int shortstopY = 210 + 35 * 5;
    EXPECT_EQ(At(640, shortstopY), ".985");
    EXPECT_EQ(At(640, shortstopY + 15), "1.000");
    EXPECT_EQ(At(740, shortstopY), "154.2");
    EXPECT_EQ(At(740, 210), "0.0");
    EXPECT_EQ(At(780, 245), "3");
    // The passed balls column belongs to the catcher alone: the other positions show nothing
    // there, not even "0".
    for (int position : {1, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(At(780, 210 + 35 * (position - 1)), "") << position;
    for (int position = 1; position <= 9; ++position)
        EXPECT_EQ(At(330, 210 + 35 * (position - 1)), PositionAbbrev(position)) << position;
    EXPECT_EQ(At(330, 210 + 35 * 9), ""); // no designated hitter
    // Index 0 is given 99 games, a number used nowhere else in this test, so that drawing that
    // line by mistake would be noticed.
    EXPECT_FALSE(WasDrawn("99"));
    // A shortstop who caught has no thrown-out line.
    EXPECT_FALSE(WasDrawn("Runners thrown out as catcher :"));

    m_player->m_position = 2;
    DrawStats(CARD_TAB_FIELDING_STATS);
    // The count comes from m_runnersThrownOut and m_stealAttempts, and the fraction .3 is shown as
    // 30.0 percent.
    EXPECT_EQ(At(580, 530), "12 of 40, 30.0 pct.");
    m_player->m_fielding[2] = {};
    DrawStats(CARD_TAB_FIELDING_STATS);
    EXPECT_EQ(At(580, 530), "0 of 0, .0 pct."); // a primary catcher who never caught
}

// Writes one history row directly. It leaves m_avg and the other rates untouched, so a test that
// checks a row's rate sets it itself. The casts narrow without a check: walks must stay within
// 255, and row must be below HISTORY_ROWS.
void AddBattingSeason(CPlayer& p, int row, int year, int atBats, int hits, int walks, int totalBases,
                      const std::string& teams) {
    CBattingSeason& s = p.m_battingHistory[row];
    s.m_year = static_cast<int16_t>(year);
    s.m_atBats = static_cast<uint16_t>(atBats);
    s.m_hits = static_cast<uint16_t>(hits);
    s.m_walks = static_cast<uint8_t>(walks);
    s.m_totalBases = static_cast<uint16_t>(totalBases);
    s.m_games = 100;
    // Each abbreviation is preceded by a space in the stored text; the card draws " BOS NYA" as
    // "BOS,NYA".
    s.SetTeams(teams);
}

TEST_F(CardStatisticsTest, CareerBattingRowsAndTotal) {
    AddBattingSeason(*m_player, 0, 2003, 400, 120, 50, 200, " BOS NYA");
    m_player->m_battingHistory[0].m_avg = .3;
    AddBattingSeason(*m_player, 1, 2004, 100, 20, 10, 30, " NYA");
    m_player->m_battingHistory[2].SetTeams(" SEA"); // this season's teams
    // The running season has no history row of its own counts: its numbers come from
    // m_seasonBatting, while its teams come from the first row after the finished seasons. It is
    // drawn last and counted in the Total.
    m_player->m_seasonBatting.m_atBats = 100;
    m_player->m_seasonBatting.m_hits = 30;
    m_player->m_seasonBatting.m_totalBases = 50;
    m_player->m_seasonBatting.m_games = 20;
    DrawStats(CARD_TAB_BATTING_STATS, 5);

    EXPECT_TRUE(WasDrawn("Career Batting Stats:"));
    EXPECT_EQ(At(885, 175), "Team(s)");
    EXPECT_EQ(RowAt({180, 840, 745}, 195), (std::vector<std::string>{"2003", "BOS,NYA", ".300"}));
    EXPECT_EQ(RowAt({180, 840}, 210), (std::vector<std::string>{"2004", "NYA"}));
    EXPECT_EQ(RowAt({180, 840, 320}, 225), (std::vector<std::string>{"2005", "SEA", "100"}));
    // Rates of the summed counts: 170 / 600, (170 + 60) / (600 + 60), 280 / 600.
    EXPECT_EQ(RowAt({180, 280, 320, 360, 625, 745, 785, 825}, 245),
              (std::vector<std::string>{"Total", "220", "600", "170", "60", ".283", ".348", ".467"}));
    EXPECT_EQ(At(840, 245), "");

    // Retired: no current season, the Total keeps its place 35 below the last row.
    m_player->m_isRetiring = 1;
    DrawStats(CARD_TAB_BATTING_STATS, 5);
    EXPECT_EQ(At(180, 225), "");
    // Only the two finished seasons remain in the sum: 400 + 100 = 500 at-bats.
    EXPECT_EQ(RowAt({180, 320}, 245), (std::vector<std::string>{"Total", "500"}));

    // No at-bats at all: the Total's rates stay empty.
    m_player->m_battingHistory[0].m_atBats = 0;
    // The rows keep their 60 walks, so an on-base figure could still be formed; the test fixes
    // that zero at-bats blanks all three rates together.
    m_player->m_battingHistory[1].m_atBats = 0;
    DrawStats(CARD_TAB_BATTING_STATS, 5);
    EXPECT_EQ(RowAt({745, 785, 825}, 245), (std::vector<std::string>{"", "", ""}));
    // Six tab buttons plus the eight sub-tab buttons.
    EXPECT_EQ(m_buttonCommands.size(), 14u); // the sub-tab buttons on the Career sub-tab too
}

TEST_F(CardStatisticsTest, CareerPitchingCarriesThirds) {
    // Whole innings and thirds: 200 innings and 5 thirds, where 5 thirds carry over as 1 inning
    // and 2 thirds, giving "201.2".
    const int innings[][2] = {{100, 1}, {80, 2}, {20, 2}};
    for (int i = 0; i < 3; ++i) {
        CPitchingSeason& s = m_player->m_pitchingHistory[i];
        s.m_year = static_cast<int16_t>(2002 + i);
        s.m_innings = static_cast<uint16_t>(innings[i][0]);
        s.m_inningThirds = static_cast<uint8_t>(innings[i][1]);
        s.m_earnedRuns = 30;
        // Rows show this stored value rather than a computed one: 30 earned runs over 100 1/3
        // innings would give 2.69, yet "2.70" is expected. The Total is computed: 90 * 9 / 201.67
        // = 4.02.
        s.m_era = 2.7;
    }
    // Keeps the current season out, so the three rows end at y 225 and the Total stands at 260.
    m_player->m_isRetiring = 1;
    DrawStats(CARD_TAB_PITCHING_STATS, 5);
    EXPECT_EQ(RowAt({180, 530, 730}, 195), (std::vector<std::string>{"2002", "100.1", "2.70"}));
    // 90 earned runs over 201 2/3 innings.
    EXPECT_EQ(RowAt({180, 530, 610, 730}, 260), (std::vector<std::string>{"Total", "201.2", "90", "4.02"}));

    // A stored row's thirds above 2 are carried as well; no innings leave the ERA empty.
    m_player->m_pitchingHistory[0] = {};
    m_player->m_pitchingHistory[0].m_year = 2002;
    m_player->m_pitchingHistory[0].m_inningThirds = 5;
    // A year of 0 ends the list. Row 2 still holds 2004 with 20.2 innings but is no longer
    // reached, so the Total moves up to y 230 and counts row 0 alone.
    m_player->m_pitchingHistory[1].m_year = 0;
    DrawStats(CARD_TAB_PITCHING_STATS, 5);
    EXPECT_EQ(RowAt({180, 530, 730}, 230), (std::vector<std::string>{"Total", "1.2", "0.00"}));
    // Two thirds carry into no whole inning. The ERA then stays empty even though the innings read
    // "0.2", whereas 1.2 innings without earned runs gave "0.00".
    m_player->m_pitchingHistory[0].m_inningThirds = 2;
    DrawStats(CARD_TAB_PITCHING_STATS, 5);
    EXPECT_EQ(RowAt({180, 530, 730}, 230), (std::vector<std::string>{"Total", "0.2", ""}));
}

TEST_F(CardStatisticsTest, CareerWithEveryHistoryRowInUse) {
    for (int i = 0; i < CPlayerRecord::HISTORY_ROWS; ++i)
        AddBattingSeason(*m_player, i, 1980 + i, 10, 1, 0, 1, " BOS");
    // These ten at-bats must not reach the Total: 26 rows of 10 make 260, not 270.
    m_player->m_seasonBatting.m_atBats = 10;
    DrawStats(CARD_TAB_BATTING_STATS, 5);
    // Rows up to y 540 (24 of 26), then the Total at 555 summing all 26.
    EXPECT_EQ(At(180, 540), "2003");
    EXPECT_EQ(At(180, 555), "Total");
    EXPECT_EQ(At(320, 555), "260");
}

// Team 1 is "BOS" in the league folder.
void SaveTeamAbbreviation() {
    // The helper returns void because ASSERT_TRUE can only be used in such functions; a failure
    // leaves this helper but not the test that called it. The game logs look up team 1 for the
    // opponent column.
    CTeam team;
    team.SetAbbreviation("BOS");
    ASSERT_TRUE(team.Save(1));
}

// "<missing>" keeps an absent file apart from one that exists but is empty.
std::string GameLogFile() { return ReadWholeFile(CPlayerViewer::GameLogPath()).value_or("<missing>"); }

TEST_F(CardStatisticsTest, BattingGameLogFile) {
    EXPECT_TRUE(CPlayerViewer::WriteBattingGameLog(*m_player));
    const std::string header = "6  Game-by-Game batting of Tony Gwynn :\n\n"
                               "6  DATE       OPP  # AB  R  H BI BB  K HR  PoG\n";
    const std::string footer = "\n  * = Player of the Game\n\n";
    // A player without entries still gets a complete file, header directly followed by footer.
    EXPECT_EQ(GameLogFile(), header + footer);

    SaveTeamAbbreviation();
    CBattingLogEntry& first = m_player->AppendBattingLogEntry();
    // The first eight values fill the columns from "#" to "HR" in order; the twelfth and
    // thirteenth are day and month, so 5 and 4 become 04/05.
    first = {3, 4, 1, 2, 3, 1, 0, 1, 1, 9, 9, 5, 4, 1};
    CBattingLogEntry& second = m_player->AppendBattingLogEntry();
    // Counts of two digits are not padded to a column: 12 and 10 each push the rest of the line
    // one place right.
    second = {1, 12, 0, 10, 0, 0, 2, 0, 41, 0, 0, 17, 10, 0};
    EXPECT_TRUE(CPlayerViewer::WriteBattingGameLog(*m_player));
    // The header is expected once, so the second write replaces the earlier file instead of adding
    // to it.
    EXPECT_EQ(GameLogFile(), header +
                                 "3  04/05/2005 BOS  3  4  1  2  3  1  0  1   *\n"
                                 "3  10/17/2005      1  12  0  10  0  0  2  0  \n" +
                                 footer);
}

TEST_F(CardStatisticsTest, PitchingGameLogFile) {
    SaveTeamAbbreviation();
    // After innings, thirds and five counts comes the decision (0 none, 1 win, 2 loss, 3 save),
    // then day, month and team. Team 0 leaves the opponent blank.
    const CPitchingLogEntry entries[] = {
        {7, 0, 5, 2, 2, 1, 8, 1, 3, 6, 1, 1, 1},     // a starter's win
        {6, 2, 10, 11, 9, 0, 12, 2, 30, 9, 0, 0, 0}, // a loss, team 0
        {10, 1, 0, 0, 0, 0, 0, 0, 1, 10, 1, 0, 0},   // no decision
        {1, 0, 0, 0, 0, 0, 1, 3, 2, 10, 1, 0, 0},    // a save
    };
    for (const CPitchingLogEntry& entry : entries)
        m_player->AppendPitchingLogEntry() = entry;
    EXPECT_TRUE(CPlayerViewer::WritePitchingGameLog(*m_player));
    // Whole innings are written without a fraction here, "7" and not "7.0". The innings field is
    // three wide, so "10.1" shifts the rest of its line by one.
    EXPECT_EQ(GameLogFile(), "6  Game-by-Game pitching of Tony Gwynn :\n\n"
                             "6  DATE       OPP Start  IP HA  R ER BB  K  Dec. PoG\n"
                             "3  06/03/2005 BOS  YES    7  5  2  2  1  8   WIN  *\n"
                             "3  09/30/2005       NO  6.2 10 11  9  0 12  LOSS  \n"
                             "3  10/01/2005 BOS   NO  10.1  0  0  0  0  0        \n"
                             "3  10/02/2005 BOS   NO    1  0  0  0  0  1  SAVE  \n"
                             "\n  * = Player of the Game\n\n");
}

TEST_F(CardStatisticsTest, FailedGameLogWriteEmptiesTheBox) {
    m_player->AppendPitchingLogEntry() = {7, 0, 5, 2, 2, 1, 8, 1, 3, 6, 1, 1, 1};
    CPlayerViewer card(*m_player, nullptr);
    // The test supplies the box itself, since it calls ShowGameLog directly without running the
    // card.
    card.m_gameLogBox = std::make_unique<CTextBox>(28, 150, 130, 720);
    card.m_tab = CARD_TAB_PITCHING_STATS;
    card.ShowGameLog();
    ASSERT_GT(card.m_gameLogBox->LineCount(), 2);
    EXPECT_EQ(card.m_gameLogBox->Lines()[0], "6  Game-by-Game pitching of Tony Gwynn :\n");
    {
        CWriteFailure failure;
        // The other tab is chosen so that leftover pitching lines would be recognisable: after the
        // failed write the box must not go on showing the previous log under the batting tab.
        card.m_tab = CARD_TAB_BATTING_STATS;
        card.ShowGameLog();
    }
    EXPECT_EQ(card.m_gameLogBox->LineCount(), 2); // the filler lines only
}

} // namespace
