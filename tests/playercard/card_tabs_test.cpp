// The card's General tab, ratings tabs and contract panel, read back from the draw log.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "CardTestSupport.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "teamops/scouting.h"

namespace {

// Each test starts from a fresh league of two teams in 2005 with two healthy players, a batter
// under id 1 and a pitcher under id 2. The tests set further fields, draw, and read texts, panels
// and gauges back by pixel position, so a layout change breaks them as surely as a wrong value.
class CardTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        // The contract test depends on this year: one contract year must read "2005" and three
        // must read "2007", so the last season is year + years - 1.
        m_league->m_year = 2005;
        CPlayer& batter = m_players.Add(1, "Gwynn", 0, 8);
        batter.SetFirstName("Tony");
        batter.m_bats = 'L';
        batter.m_throws = 'L';
        batter.m_birthMonth = 5;
        batter.m_birthDay = 9;
        batter.m_birthYear = 1960;
        // Status 1 alone brings up no injury panel; the tests that want one change the status or
        // the days on the DL.
        batter.m_healthStatus = 1;
        CPlayer& pitcher = m_players.Add(2, "Maddux", 0, 1, 1);
        pitcher.SetFirstName("Greg");
        pitcher.m_healthStatus = 1;
    }

    // Looks the player up by id on each call, so it is valid only after SetUp has added ids 1 and
    // 2.
    CPlayer& Batter() { return *PlayerById(1); }
    CPlayer& Pitcher() { return *PlayerById(2); }

    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
    CTestPlayers m_players;
};

// Matches a whole text, never a part of one: "C" does not match "C ". An empty list gives false.
bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The wording does not follow the days evenly: 10 and 11 read "1-2 weeks" while 13 still reads
// "one week". 254 and 255 are markers rather than day counts, and a negative count reads as 0
// days.
TEST(InjuryDuration, RecoveryTimes) {
    const struct {
        int days;
        const char* text;
    } cases[] = {
        {0, "0 days"},          {1, "1 days"},           {6, "6 days"},   {7, "one week"}, {13, "one week"},
        {10, "1-2 weeks"},      {11, "1-2 weeks"},       {14, "2 weeks"}, {15, "2 weeks"}, {17, "2-3 weeks"},
        {254, "Career over !"}, {255, "Out for season"}, {-3, "0 days"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPlayerCardInjuryDuration(c.days), c.text) << c.days;
}

TEST_F(CardTabsTest, GeneralTabIdentityAndDefence) {
    CPlayer& p = Batter();
    // The defence arrays are indexed by position number, 2 being the catcher. Grades come out as
    // letters: 3 must show as "C" and 5 as "A".
    p.m_defense[2] = 3;
    p.m_fieldingPct[2] = .987;
    // Index 10 is no position of its own: its 7 is expected as an extra figure at the end of the
    // catcher's row.
    p.m_defense[10] = 7;
    p.m_defense[8] = 5;
    p.m_fieldingPct[8] = .991;
    p.m_defense[3] = 0;
    // A percentage is stored on purpose, so that its absence from the first base row can only come
    // from the rating of 0.
    p.m_fieldingPct[3] = .95;
    DrawCardTab(p, nullptr, CARD_TAB_GENERAL);

    EXPECT_EQ(DrawnText("Tony Gwynn")->left, 185);
    EXPECT_TRUE(Contains(TextsAt(150, 140), "Tony"));
    EXPECT_TRUE(Contains(TextsAt(150, 165), "Gwynn"));
    EXPECT_TRUE(Contains(TextsAt(150, 265), "5/9/1960"));
    EXPECT_TRUE(Contains(TextsAt(150, 340), "Left"));
    EXPECT_TRUE(Contains(TextsAt(150, 365), "Left"));
    EXPECT_TRUE(Contains(TextsAt(150, 390), "Centerfield"));
    EXPECT_FALSE(WasDrawn("Role"));

    // Rows of positions 1..9 from y 205; the primary position in colour 10.
    const int catcherY = 230, firstBaseY = 255, centerY = 380;
    // Row y is 205 + 25 * (position - 1), so position 8 gives 380. The batter was added with
    // position 8, hence the highlight here and the ordinary colour 6 for the catcher.
    EXPECT_EQ(DrawnText("CF")->color, 10);
    EXPECT_EQ(DrawnText("C ")->color, 6);
    EXPECT_TRUE(Contains(TextsAt(490, catcherY), "C"));
    EXPECT_TRUE(Contains(TextsAt(535, catcherY), ".987"));
    EXPECT_TRUE(Contains(TextsAt(630, catcherY), "7"));
    EXPECT_TRUE(Contains(TextsAt(490, centerY), "A"));
    // The gauge sits one pixel above its row's text. The top grade of 5 fills all 80 pixels.
    EXPECT_EQ(GaugeFill(400, centerY - 1, 80), 80);
    // A rating of 0: empty gauge, "*", no fielding percentage.
    EXPECT_TRUE(Contains(TextsAt(490, firstBaseY), "*"));
    EXPECT_TRUE(TextsAt(535, firstBaseY).empty());
    EXPECT_EQ(GaugeFill(400, firstBaseY - 1, 80), 0);

    // A healthy batter off the disabled list: neither pitch-count nor injury panel.
    EXPECT_FALSE(WasDrawn("Pitches thrown last 5 days : "));
    EXPECT_FALSE(WasDrawn("Status"));
    // A batter's last two right panels.
    EXPECT_TRUE(PanelAt(670, 295));
    EXPECT_TRUE(PanelAt(670, 353));
}

TEST_F(CardTabsTest, PitcherPanelsAndPitchCounts) {
    CPlayer& p = Pitcher();
    // Both counts are set and differ, so the "35 today" below shows that the stored count wins
    // over that of the current game.
    p.m_todaysPitches = 35;
    p.m_gamePitches = 80;
    // Oldest day first: the 10 of five days ago lands at x 90 and yesterday's 15 at x 330, columns
    // 60 pixels apart.
    const uint8_t recent[5] = {10, 0, 22, 0, 15};
    std::copy(std::begin(recent), std::end(recent), p.m_recentPitches);
    p.m_groundballPct = 55;
    DrawCardTab(p, nullptr, CARD_TAB_GENERAL);

    EXPECT_EQ(DrawnText("P ")->color, 10);
    EXPECT_TRUE(Contains(TextsAt(150, 415), "Starter"));
    EXPECT_TRUE(WasDrawn("Pitches thrown last 5 days : "));
    EXPECT_TRUE(WasDrawn("  (35 today)"));
    // Days ago 5 .. 1 under their heads, 20 pixels lower.
    EXPECT_TRUE(Contains(TextsAt(90, 510), "10"));
    EXPECT_TRUE(Contains(TextsAt(330, 510), "15"));
    EXPECT_TRUE(WasDrawn("55 %"));
    EXPECT_TRUE(PanelAt(670, 460));
    EXPECT_TRUE(PanelAt(670, 518));

    // Nothing stored for today: the count of the game being played.
    p.m_todaysPitches = 0;
    DrawCardTab(p, nullptr, CARD_TAB_GENERAL);
    EXPECT_TRUE(WasDrawn("  (80 today)"));
    // Today's stored count is still 0 here, so neither source has pitches and the "today" text
    // must vanish rather than show a zero.
    p.m_gamePitches = 0;
    DrawCardTab(p, nullptr, CARD_TAB_GENERAL);
    EXPECT_FALSE(WasDrawn("  (0 today)"));

    // On the disabled list while healthy: the injury panel goes under the middle column.
    p.m_dlDaysLeft = 12;
    DrawCardTab(p, nullptr, CARD_TAB_GENERAL);
    // The status is still 1, so the days on the DL are enough to open the panel. Its first text
    // stands 10 pixels in and down from the corner.
    EXPECT_TRUE(PanelAt(380, 530));
    EXPECT_TRUE(Contains(TextsAt(390, 540), "Status"));
    EXPECT_TRUE(WasDrawn("12 days"));
}

TEST_F(CardTabsTest, InjuryPanelRows) {
    CInjuryType sprain;
    std::snprintf(sprain.m_name, sizeof sprain.m_name, "%s", "Sprained ankle");
    // The injury table is global, so it is emptied before use and again at the end. With one
    // entry, type 1 names the sprain: types count from 1, and 0 means none.
    g_injuryTypes.clear();
    g_injuryTypes.push_back(std::make_unique<CInjuryType>(sprain));

    const struct {
        int status;
        int type;
        const char* statusWord;
        const char* diagnosis; // "" for an empty row
        // Expected for the day-to-day status 6 alone, as 100 less the penalty of 25, that is "75
        // %".
        bool effectiveness;
    } cases[] = {
        {6, 1, "Day-to-Day", "Sprained ankle", true},
        {5, 1, "Injured", "Sprained ankle", false},
        {5, 0, "Injured", "", false},
        {5, 9, "Injured", "", false}, // past the injury table
        {7, 1, "OK", "Sprained ankle", false},
    };
    CPlayer& p = Batter();
    for (const auto& c : cases) {
        // Packs both inputs into one number for the failure message: status 6 with type 1 reads
        // 601.
        SCOPED_TRACE(c.status * 100 + c.type);
        p.m_healthStatus = static_cast<uint8_t>(c.status);
        p.m_injuryType = static_cast<int16_t>(c.type);
        p.m_injuryDays = 10;
        p.m_injuryPenaltyPct = 25;
        // Only the case whose status reads "OK" gets days on the DL. In the others the panel has
        // to come from the status.
        p.m_dlDaysLeft = c.status == 7 ? 3 : 0;
        // Each pass must start with an empty draw log, or "Effectiveness" from the first case
        // would still be found in the later ones.
        DrawCardTab(p, nullptr, CARD_TAB_GENERAL);
        // A batter's injury panel follows the handedness panel at (20, 430).
        ASSERT_TRUE(PanelAt(20, 430));
        EXPECT_TRUE(Contains(TextsAt(170, 440), c.statusWord));
        const std::vector<std::string> diagnosis = TextsAt(170, 468);
        // An empty diagnosis row draws nothing at all, so it is read as "" here; front() on an
        // empty vector would be undefined.
        EXPECT_EQ(diagnosis.empty() ? "" : diagnosis.front(), c.diagnosis);
        EXPECT_TRUE(Contains(TextsAt(170, 490), "1-2 weeks"));
        EXPECT_EQ(WasDrawn("Effectiveness"), c.effectiveness);
        EXPECT_EQ(WasDrawn("75 %"), c.effectiveness);
        // The caption is expected even when no days on the DL are left.
        EXPECT_TRUE(Contains(TextsAt(30, 540), "Days on DL left"));
    }
    g_injuryTypes.clear();
}

// The value 9 lies past the word tables, and the fallbacks differ: proneness goes back to its
// first word, while desire and loyalty take their last.
TEST_F(CardTabsTest, WordTablesAndOtherValues) {
    const struct {
        int value;
        const char* proneness;
        const char* desire;
        const char* loyalty;
    } cases[] = {
        {0, "Durable", "Minimal", "Minimal"},
        {1, "Normal", "Average", "Average"},
        {2, "Prone", "Strong", "Loyal"},
        {9, "Durable", "Strong", "Loyal"},
    };
    CPlayer& p = Batter();
    for (const auto& c : cases) {
        p.m_injuryProneness = static_cast<int16_t>(c.value);
        p.m_desireForWinner = static_cast<uint8_t>(c.value);
        p.m_loyalty = static_cast<uint8_t>(c.value);
        DrawCardTab(p, nullptr, CARD_TAB_GENERAL);
        EXPECT_TRUE(Contains(TextsAt(800, 305), c.proneness)) << c.value;
        EXPECT_TRUE(Contains(TextsAt(860, 363), c.desire)) << c.value;
        EXPECT_TRUE(Contains(TextsAt(860, 388), c.loyalty)) << c.value;
    }
}

TEST_F(CardTabsTest, BattingRatingsShowStoredGrades) {
    CPlayer& p = Batter();
    // vs right, overall, vs left; six kinds each (AVG, 2B, 3B, HR, K, BB).
    const uint8_t grades[18] = {7, 1, 1, 1, 6, 1, 8, 2, 2, 2, 12, 4, 9, 3, 3, 3, 5, 3};
    std::copy(std::begin(grades), std::end(grades), p.m_battingDisplayGrades);
    // Talents use the same order of kinds as the grades: entry 0 (4, "Good") belongs to the
    // average and entry 4 (5, "Brilliant") to strikeouts.
    const uint8_t talents[6] = {4, 1, 2, 3, 5, 1};
    std::copy(std::begin(talents), std::end(talents), p.m_battingTalent);
    DrawCardTab(p, nullptr, CARD_TAB_BATTING_RATINGS);

    EXPECT_TRUE(Contains(TextsAt(30, 170), "BATTING AVG:"));
    // Average row: overall 8, vs left 9, vs right 7.
    EXPECT_TRUE(Contains(TextsAt(420, 183), "8"));
    // The screen order differs from storage: overall is grades[6], vs left grades[12] and vs right
    // grades[0], drawn from left to right.
    EXPECT_TRUE(Contains(TextsAt(680, 183), "9"));
    EXPECT_TRUE(Contains(TextsAt(940, 183), "7"));
    // Gauges run on a scale of 10 over 200 pixels, so a grade of 8 fills 8 * 20 = 160.
    EXPECT_EQ(GaugeFill(210, 175, 200), 160);
    EXPECT_TRUE(Contains(TextsAt(30, 204), "Good Talent"));
    // Row 4 is walks, row 5 strikeouts; a grade of 12 fills the gauge and shows 12.
    EXPECT_TRUE(Contains(TextsAt(30, 450), "DRAWING BB's:"));
    // Rows are 70 pixels apart, so row 4 is at 183 + 280 = 463. Walks are stored after strikeouts
    // but drawn before them: 4 is grades[11] and 12 is grades[10].
    EXPECT_TRUE(Contains(TextsAt(420, 463), "4"));
    EXPECT_TRUE(Contains(TextsAt(420, 533), "12"));
    EXPECT_EQ(GaugeFill(210, 525, 200), 200);
    EXPECT_TRUE(Contains(TextsAt(30, 554), "Brilliant Talent"));
}

TEST_F(CardTabsTest, PitchingRatingsHaveNoTriplesRow) {
    CPlayer& p = Pitcher();
    // Runs, overall, vs right, spare, vs left; six kinds each (H, 2B, 3B, HR, K, BB).
    uint8_t grades[20] = {};
    // Groups start at 1 for overall, 7 for vs right and 14 for vs left, with 13 unused. Overall
    // home runs are therefore 1 + 3 = 4.
    grades[0] = 6;
    grades[1] = 5;  // overall hits
    grades[7] = 4;  // vs right hits
    grades[14] = 3; // vs left hits
    grades[4] = 9;  // overall home runs
    std::copy(std::begin(grades), std::end(grades), p.m_pitchingDisplayGrades);
    // The talents have no entry for runs: entry 0 belongs to hits, so "Average Talent" is expected
    // in the second row and none in the first.
    p.m_pitchingTalent[0] = 3;
    DrawCardTab(p, nullptr, CARD_TAB_PITCHING_RATINGS);

    EXPECT_TRUE(Contains(TextsAt(30, 185), "AVOIDING RUNS:"));
    EXPECT_TRUE(Contains(TextsAt(420, 183), "6"));
    // Runs have an overall grade only, with no split by batting side.
    EXPECT_TRUE(TextsAt(680, 183).empty());
    EXPECT_TRUE(TextsAt(30, 204).empty());
    EXPECT_TRUE(Contains(TextsAt(420, 253), "5"));
    EXPECT_TRUE(Contains(TextsAt(680, 253), "3"));
    EXPECT_TRUE(Contains(TextsAt(940, 253), "4"));
    EXPECT_TRUE(Contains(TextsAt(30, 274), "Average Talent"));
    EXPECT_TRUE(Contains(TextsAt(30, 380), "AVOIDING HR's:"));
    // With triples left out, home runs move up to row 3, at 183 + 3 * 70 = 393, although their
    // stored index still counts triples.
    EXPECT_TRUE(Contains(TextsAt(420, 393), "9"));
    for (const char* label : {"TRIPLES:", "AVOIDING 3B's:"})
        EXPECT_FALSE(WasDrawn(label));
}

TEST_F(CardTabsTest, NothingKnownViewShowsEmptyRatings) {
    g_league->m_isCoachSystemOn = 1;
    CPlayer& p = Batter();
    // A real grade is set so that the zeros below show the scouted view, not a player without
    // ratings.
    p.m_battingGrades[0] = 5;
    // Has to run before the draw, as the tab shows the display grades and not the real ones. No
    // team is given, so nobody has scouted him.
    ComputeScoutedRatings(p, nullptr);
    DrawCardTab(p, nullptr, CARD_TAB_BATTING_RATINGS);
    for (int k = 0; k < 6; ++k) {
        const int y = 183 + 70 * k;
        for (int x : {420, 680, 940})
            EXPECT_TRUE(Contains(TextsAt(x, y), "0")) << x << "," << y;
        for (int x : {210, 470, 730})
            EXPECT_EQ(GaugeFill(x, y - 8, 200), 0) << x << "," << y;
        // The talent word is blank when nothing is known, which leaves just the spaces before
        // "Talent".
        EXPECT_TRUE(Contains(TextsAt(30, 204 + 70 * k), "  Talent"));
    }
}

// A free agent shows no terms unless the initial draft is pending. The extension button needs a
// big league contract, a team, no extension yet and no free agency period.
TEST_F(CardTabsTest, ContractPanel) {
    CTeam team;
    team.m_number = 3;
    const struct {
        const char* name;
        bool freeAgent, initialDraft, bigLeague, freeAgency, withTeam;
        int salary, years;
        int extensionSalary, extensionYears;
        bool extensionMinor;
        std::vector<std::string> drawn;
        std::vector<std::string> absent;
        bool button;
    } cases[] = {
        {"free agent",
         true,
         false,
         true,
         false,
         true,
         900000,
         2,
         0,
         0,
         false,
         {"Contract Type:"},
         {"Big League Contract", "Yearly Salary:"},
         false},
        {"initial draft",
         true,
         true,
         true,
         false,
         true,
         900000,
         2,
         0,
         0,
         false,
         {"Big League Contract", "$ 900.000"},
         {},
         true},
        {"minor league",
         false,
         false,
         false,
         false,
         true,
         0,
         1,
         0,
         0,
         false,
         {"Minor League Contract"},
         {"Yearly Salary:", "Signed Through:"},
         false},
        {"big league",
         false,
         false,
         true,
         false,
         true,
         1500000,
         1,
         0,
         0,
         false,
         {"Big League Contract", "$ 1.500.000", "2005"},
         {"EXTENTION"},
         true},
        {"big extension",
         false,
         false,
         true,
         false,
         true,
         1500000,
         1,
         2000000,
         3,
         false,
         {"EXTENTION", "$ 2.000.000", "Number of Years:", "3"},
         {},
         false},
        {"minor extension",
         false,
         false,
         true,
         false,
         true,
         1500000,
         1,
         0,
         2,
         true,
         {"EXTENTION"},
         {"Number of Years:"},
         false},
        {"free agency", false, false, true, true, true, 1500000, 3, 0, 0, false, {"2007"}, {}, false},
        {"no team", false, false, true, false, false, 1500000, 3, 0, 0, false, {"2007"}, {}, false},
    };
    CPlayer& p = Batter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The free agent column of the table sets this flag; the league flags below decide how the
        // card treats it.
        p.m_isDraftEligible = c.freeAgent;
        g_league->m_isInitialDraftPending = c.initialDraft;
        g_league->m_isFreeAgencyPeriod = c.freeAgency;
        // All cases share one player, so contract and extension are reset to keep terms of the
        // previous case out of this one.
        p.m_contract = {};
        p.m_contract.m_isBigLeague = c.bigLeague;
        p.m_contract.m_isMinorLeague = !c.bigLeague;
        p.m_contract.m_salary = c.salary;
        p.m_contract.m_years = c.years;
        p.m_extension = {};
        p.m_extension.m_salary = c.extensionSalary;
        p.m_extension.m_years = c.extensionYears;
        p.m_extension.m_isMinorLeague = c.extensionMinor;

        // The card is built here rather than through DrawCardTab because its button list is
        // inspected after drawing.
        CPlayerViewer card(p, c.withTeam ? &team : nullptr);
        // Without this, texts of earlier cases would satisfy the drawn list and break the absent
        // one.
        headless::ClearDrawLog();
        card.Draw();
        for (const std::string& text : c.drawn)
            EXPECT_TRUE(WasDrawn(text)) << text;
        for (const std::string& text : c.absent)
            EXPECT_FALSE(WasDrawn(text)) << text;
        bool button = false;
        for (int i = 0; i < card.m_buttons.Count(); ++i)
            button = button || card.m_buttons.At(i)->m_command == CMD_CARD_OFFER_EXTENSION;
        EXPECT_EQ(button, c.button);
        // A minor extension names its kind on the row below "EXTENTION".
        if (c.extensionMinor) {
            // His current contract is a big league one in this case, so these words can only
            // describe the extension.
            EXPECT_TRUE(Contains(TextsAt(180, 705), "Minor League Contract"));
        }
    }
}

} // namespace
