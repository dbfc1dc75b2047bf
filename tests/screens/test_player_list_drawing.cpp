// Drawing the player list panel, read back from the draw log: the columns of every display
// mode for a batter and a pitcher, colours, contract texts, the disabled-list suffix, level
// marks, team abbreviations, the footer and scouting line, background, rows and thumb.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlayerListTestScreen.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/headless.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/ReadabilityCheck.h"
#include "support/UnsteppedChanges.h"
#include "ui/PanelTestSupport.h"
#include "ui/TextBox.h"
#include "ui/drawing.h"

namespace {
// Checks what a player list panel paints by filling players with known values, drawing the panel
// on a headless display and comparing the logged texts, lines, quads and boxes. DrawnPanel()
// clears the log just before it draws; a test that changes a panel and draws it again has to clear
// the log itself, or records of the earlier drawing would still be found. Most expectations are
// offsets from the panel corner given here, so they follow the panel if it moves.
constexpr int LEFT = 20, TOP = 120, RIGHT = 570;
// Rows are 20 pixels apart and their text starts 5 below the row's top, so the first two rows are
// read at y 125 and 145. A row is looked up by this exact y.
constexpr int ROW0 = TOP + 5, ROW1 = TOP + 25;

// The values differ from column to column wherever possible, so that a column fed from the wrong
// field shows up in the comparison. The pitching fields stay untouched, which is what the pitching
// views show for a batter: zeros, and "-.--" for the ERA.
void MakeBatter(CPlayer& p) {
    p.SetFirstName("Tony");
    p.SetLastName("Gwynn");
    p.m_position = 8;
    p.m_bats = 'L';
    p.m_throws = 'L';
    p.m_age = 33;
    CSeasonBattingLine& b = p.m_seasonBatting;
    b.m_avg = .351;
    b.m_obp = .4;
    b.m_slg = .512;
    b.m_ops = .912;
    b.m_atBats = 541;
    b.m_hits = 190;
    b.m_strikeouts = 30;
    b.m_doubles = 35;
    b.m_triples = 7;
    b.m_homeRuns = 12;
    b.m_stolenBases = 20;
    b.m_caughtStealing = 5;
    b.m_rbi = 80;
    b.m_runs = 90;
    b.m_walks = 50;
    p.m_battingVsLeft.m_avg = .3;
    p.m_battingVsLeft.m_slg = .42;
    p.m_battingVsRight.m_avg = .37;
    p.m_battingVsRight.m_slg = .53;
    p.m_previousSeasonBatting.m_avg = .32;
    p.m_previousSeasonBatting.m_slg = .45;
    // Grades are not drawn in array order. Display mode 5 shows the elements 6, 7, 8, 9, 11, 10,
    // 12, 15, 0 and 3 from left to right, hence 7 6 4 2 5 8 3 1 9 10. The elements left at 0 have
    // no column there.
    const uint8_t grades[18] = {9, 0, 0, 10, 0, 0, 7, 6, 4, 2, 8, 5, 3, 0, 0, 1, 0, 0};
    std::copy(std::begin(grades), std::end(grades), p.m_battingDisplayGrades);
    p.m_speed = 5;
    p.m_stealing = 4;
    p.m_sacrificeBunt = 3;
    p.m_buntForHit = 2;
    // Display mode 7 draws elements 1 to 9 as letters: 1 is E, 2 is D, 3 is C, 4 is B, 5 is A, and
    // 0 is "*". The values 1 2 3 4 5 0 1 2 3 therefore read E D C B A * E D C. Element 0 has no
    // column.
    const uint8_t defense[10] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3};
    std::copy(std::begin(defense), std::end(defense), p.m_defense);
    // The last two talents change places on screen: display mode 8 shows element 5 (5,
    // "Brilliant") at 450 and element 4 (3, "Average") at 510.
    const uint8_t talent[6] = {4, 3, 2, 1, 3, 5};
    std::copy(std::begin(talent), std::end(talent), p.m_battingTalent);
    p.m_contract.m_isBigLeague = 1;
    p.m_contract.m_salary = 2500000;
    // One year checks the singular "1 Year"; ContractTexts covers the plural.
    p.m_contract.m_years = 1;
    p.m_extension.m_salary = 3000000;
    p.m_extension.m_years = 1;
}

// The mirror of MakeBatter(): the batting fields stay untouched, so the batting views show zeros
// for this player.
void MakePitcher(CPlayer& p) {
    p.SetFirstName("Greg");
    p.SetLastName("Maddux");
    p.m_position = 1;
    // The pitching views print the role, "SP" for 1, where the batting views print the position,
    // "P " for 1.
    p.m_pitcherRole = 1;
    p.m_isPitcher = 1;
    p.m_bats = 'R';
    p.m_throws = 'R';
    p.m_age = 29;
    CSeasonPitchingLine& s = p.m_seasonPitching;
    s.m_innings = 123;
    // Thirds of an inning follow the point as a digit: 123 innings and 2 thirds read "123.2" in
    // display mode 3. Display mode 12 prints the whole innings alone, "123".
    s.m_thirds = 2;
    s.m_hits = 100;
    s.m_strikeouts = 110;
    s.m_battersFaced = 500;
    s.m_walks = 20;
    s.m_games = 20;
    s.m_gamesStarted = 20;
    s.m_wins = 10;
    s.m_losses = 5;
    s.m_doubles = 20;
    s.m_triples = 2;
    s.m_homeRuns = 8;
    s.m_wildPitches = 3;
    s.m_completeGames = 2;
    s.m_shutouts = 1;
    // The three rates have two decimals so that display mode 4 must round them to one: 10.24 gives
    // 10.2, 7.32 gives 7.3 and 1.46 gives 1.5.
    s.m_runnersPerNine = 10.24;
    s.m_hitsPerNine = 7.32;
    s.m_walksPerNine = 1.46;
    s.m_era = 2.49;
    s.m_earnedRuns = 34;
    p.m_pitchingVsLeft.m_avgAgainst = .25;
    p.m_pitchingVsRight.m_avgAgainst = .23;
    p.m_previousSeasonPitching.m_era = 3.1;
    p.m_previousSeasonPitching.m_innings = 190;
    // Again not in array order: display mode 6 starts with the elements 0, 1, 2, 4, 6, 5, 14, 18
    // and 7, which hold 1 to 9 in that order.
    const uint8_t grades[20] = {1, 2, 3, 0, 4, 6, 5, 9, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 8, 0};
    std::copy(std::begin(grades), std::end(grades), p.m_pitchingDisplayGrades);
    p.m_durationAsReliever = 2;
    p.m_durationAsStarter = 5;
    p.m_defense[1] = 3;
    // Display mode 9 has five columns for these six values: elements 0, 1, 3, 5 and 4, giving 5 4
    // 3 2 1 in words. Element 2 is not drawn.
    const uint8_t talent[6] = {5, 4, 0, 3, 1, 2};
    std::copy(std::begin(talent), std::end(talent), p.m_pitchingTalent);
    // The big league flag stays unset, so display mode 10 replaces this salary with "Minor League
    // Contract", while display mode 13 prints the plain number all the same.
    p.m_contract.m_salary = 50000;
    p.m_extension.m_isMinorLeague = 1;
}

// "x:text" for each text of a row.
std::vector<std::string> Row(int y) {
    std::vector<std::string> texts;
    // The x values are relative to LEFT: the name, drawn at LEFT + 33, comes back as "33:...".
    for (const auto& [x, text] : RowTexts(LEFT, y))
        texts.push_back(std::to_string(x) + ":" + text);
    return texts;
}

// Supplies an open headless display, a small league and two players, number 1 the batter and
// number 2 the pitcher. DrawnPanel() leaves its drawing in the log, which outlives the panel, so a
// test that reads the log alone can drop the returned pointer.
class PlayerListDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal check, because nothing after it can be drawn without an open display.
        ASSERT_EQ(m_display.Open(), 0);
        MakeBatter(m_players.Add(1));
        MakePitcher(m_players.Add(2));
    }

    // A custom panel of both players (batter first) drawn in a display mode.
    std::unique_ptr<CPlayerListPanel> DrawnPanel(int displayMode, uint8_t compact = 0, int rows = 12,
                                                 int listMode = PLAYER_LIST_CUSTOM, CTeam* team = nullptr) {
        // The panel is constructed as a custom list whatever listMode asks for. The requested mode
        // is set once the two players are in place, so a test can get the look of another list,
        // such as the disabled list, without a team behind it.
        auto panel =
            std::make_unique<CPlayerListPanel>(LEFT, TOP, RIGHT, rows, PLAYER_LIST_CUSTOM, team, compact, 0);
        panel->m_players = {PlayerById(1), PlayerById(2)};
        panel->m_listMode = listMode;
        panel->m_displayMode = displayMode;
        headless::ClearDrawLog();
        panel->Draw();
        return panel;
    }

    // Members are built in this order and destroyed in reverse, so the players go before the
    // league and the display closes last.
    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
    CTestPlayers m_players;
};
} // namespace

TEST_F(PlayerListDrawingTest, ColumnsOfEveryDisplayMode) {
    struct CCase {
        int mode;
        std::vector<std::string> batter;
        std::vector<std::string> pitcher;
    };
    // In the pitching views 3, 4, 6 and 9 the batter has no role, so his first text is empty but
    // still drawn. In the other views both players show their position.
    const CCase cases[] = {
        {1,
         {"5:CF", "33:T. Gwynn ", "158:.351", "188:12", "218:80", "248:190", "278:35", "308:7", "338:541",
          "368:90", "398:20", "428:5", "458:50", "488:30", "520:L", "543:L"},
         {"5:P ", "33:G. Maddux ", "158:.000", "188:0", "218:0", "248:0", "278:0", "308:0", "338:0", "368:0",
          "398:0", "428:0", "458:0", "488:0", "520:R", "543:R"}},
        {2,
         {"5:CF", "33:T. Gwynn ", "147:L", "170:L", "200:541", "240:.351", "280:.400", "320:.512", "365:.300",
          "410:.420", "455:.370", "500:.530", "545:.912"},
         {"5:P ", "33:G. Maddux ", "147:R", "170:R", "200:0", "240:.000", "280:.000", "320:.000", "365:.000",
          "410:.000", "455:.000", "500:.000", "545:.000"}},
        {3,
         {"5:", "33:T. Gwynn ", "157:-.--", "187:0", "217:0", "247:0", "277:0", "317:0.0", "347:0", "377:0",
          "407:0", "452:.000", "497:.000", "518:L", "541:L"},
         {"5:SP", "33:G. Maddux ", "157:2.49", "187:10", "217:5", "247:0", "277:20", "317:123.2", "347:100",
          "377:20", "407:110", "452:.250", "497:.230", "518:R", "541:R"}},
        {4,
         {"5:", "33:T. Gwynn ", "147:L", "170:L", "210:0", "240:0", "270:0", "300:0", "330:0", "360:0",
          "390:0", "420:0", "460:.0", "500:.0", "540:.0"},
         {"5:SP", "33:G. Maddux ", "147:R", "170:R", "210:500", "240:20", "270:2", "300:8", "330:3", "360:20",
          "390:2", "420:1", "460:10.2", "500:7.3", "540:1.5"}},
        {5,
         {"5:CF", "33:T. Gwynn ", "147:L", "170:L", "200:7", "230:6", "260:4", "290:2", "320:5", "350:8",
          "395:3", "440:1", "485:9", "530:10"},
         {"5:P ", "33:G. Maddux ", "147:R", "170:R", "200:0", "230:0", "260:0", "290:0", "320:0", "350:0",
          "395:0", "440:0", "485:0", "530:0"}},
        {6,
         {"5:", "33:T. Gwynn ", "147:L", "170:L", "200:0", "230:0", "260:0", "290:0", "320:0", "350:0",
          "395:0", "440:0", "485:0", "530:0"},
         {"5:SP", "33:G. Maddux ", "147:R", "170:R", "200:1", "230:2", "260:3", "290:4", "320:5", "350:6",
          "395:7", "440:8", "485:9", "530:0"}},
        {7,
         {"5:CF",  "33:T. Gwynn ", "147:L", "170:L", "200:33", "230:A", "260:B",
          "290:C", "320:D",        "350:",  "380:*", "407:*",  "428:E", "443:D",
          "458:C", "473:B",        "488:A", "503:*", "518:E",  "533:D", "548:C"},
         {"5:P ",  "33:G. Maddux ", "147:R",  "170:R", "200:29", "230:*", "260:*",
          "290:*", "320:*",         "350:SP", "380:D", "407:A",  "428:C", "443:*",
          "458:*", "473:*",         "488:*",  "503:*", "518:*",  "533:*", "548:*"}},
        {8,
         {"5:CF", "33:T. Gwynn ", "146:L", "170:L", "210:Good", "270:Average", "330:Fair", "390:Poor",
          "450:Brilliant", "510:Average"},
         {"5:P ", "33:G. Maddux ", "146:R", "170:R", "210: ", "270: ", "330: ", "390: ", "450: ", "510: "}},
        {9,
         {"5:", "33:T. Gwynn ", "146:L", "170:L", "210: ", "270: ", "330: ", "390: ", "450: "},
         {"5:SP", "33:G. Maddux ", "146:R", "170:R", "210:Brilliant", "270:Good", "330:Average", "390:Fair",
          "450:Poor"}},
        {10,
         {"5:CF", "33:T. Gwynn ", "155:33", "250:$2.500.000", "345:1 Year", "440:$3.000.000", "540:1 Year"},
         {"5:P ", "33:G. Maddux ", "155:29", "330:Minor League Contract",
          "540:Minor League Contract Extention"}},
        {11,
         {"5:CF", "33:T. Gwynn ", "165:.351", "215:12", "265:80", "315:190", "365:35", "405:7", "455:90",
          "495:20", "523:L"},
         {"5:P ", "33:G. Maddux ", "165:.000", "215:0", "265:0", "315:0", "365:0", "405:0", "455:0", "495:0",
          "523:R"}},
        {12,
         {"5:CF", "33:T. Gwynn ", "167:-.--", "217:0", "267:0", "317:0", "377:0", "427:0", "477:0", "506:L",
          "529:L"},
         {"5:P ", "33:G. Maddux ", "167:2.49", "217:10", "267:5", "317:0", "377:123", "427:20", "477:110",
          "506:R", "529:R"}},
        {13,
         {"5:CF", "33:T. Gwynn ", "180:33", "250:2500000", "295:.351", "340:.320", "385:.512", "430:.450",
          "475:-.--", "520:-.--"},
         {"5:P ", "33:G. Maddux ", "180:29", "250:50000", "295:.000", "340:.000", "385:.000", "430:.000",
          "475:2.49", "520:3.10"}},
    };
    for (const CCase& c : cases) {
        DrawnPanel(c.mode);
        // Whole rows are compared, so a missing, extra or shifted text fails as well as a wrong
        // value.
        EXPECT_EQ(Row(ROW0), c.batter) << "display mode " << c.mode;
        EXPECT_EQ(Row(ROW1), c.pitcher) << "display mode " << c.mode;
    }
}

TEST_F(PlayerListDrawingTest, PriorSeasonLinesAndColours) {
    auto panel = DrawnPanel(LIST_VIEW_BATTING_STATS);
    EXPECT_EQ(RowText(ROW0, "CF")->color, 6);
    EXPECT_EQ(RowText(ROW0, "CF")->font, 10);
    EXPECT_EQ(RowText(ROW0, "T. Gwynn ")->color, 100);
    EXPECT_EQ(RowText(ROW0, ".351")->color, 100);
    EXPECT_EQ(RowText(ROW0, ".351")->align, TEXT_ALIGN_RIGHT);
    EXPECT_EQ(RowText(ROW0, "L")->color, 6);

    // The flag is read while drawing: the same panel, drawn again, takes its figures from the
    // previous season.
    panel->m_showPriorStats = 1;
    headless::ClearDrawLog();
    panel->Draw();
    // Index 2 is the first figure after the position and the name. It changes from .351 to .320,
    // and the next check makes sure that the current average is gone from the row.
    EXPECT_EQ(RowTexts(LEFT, ROW0)[2], (std::pair<int, std::string>{158, ".320"}));
    EXPECT_EQ(RowText(ROW0, ".351"), nullptr);

    // Defence letters alternate colour 9 (P, 1B, 3B, LF, RF) and colour 6; words are centred.
    DrawnPanel(LIST_VIEW_GENERAL_RATINGS);
    const auto texts = RowTexts(LEFT, ROW0);
    std::vector<int> colors;
    // The nine defence columns start at 428 and are 15 pixels apart, so this x limit leaves out
    // the position, the name and the other ratings of the row.
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.top == ROW0 && record.left >= LEFT + 428)
            colors.push_back(record.color);
    EXPECT_EQ(colors, (std::vector<int>{9, 6, 9, 6, 9, 6, 9, 6, 9}));
    DrawnPanel(LIST_VIEW_BATTING_TALENT);
    EXPECT_EQ(RowText(ROW0, "Brilliant")->align, TEXT_ALIGN_CENTER);
    EXPECT_EQ(RowText(ROW0, "Brilliant")->color, 100);
}

TEST_F(PlayerListDrawingTest, RatingDigitColours) {
    // Indexed by the value drawn: 0 and 1 share a colour, then 2 and 3, 4 and 5, 6 to 8, and 9 to
    // 11. A changed limit between two groups fails at the exact value.
    const int colors[] = {2, 2, 12, 12, 6, 6, 9, 9, 9, 10, 10, 10};
    for (int value = 0; value <= 11; ++value) {
        headless::ClearDrawLog();
        DrawRatingDigit(100, 200, value);
        const std::vector<CDrawRecord> texts = DrawnRecords(EDrawKind::Text);
        // Fatal, as the checks below index both records. The order counts too: the shadow has to
        // be drawn first so that the digit lies on top of it.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].color, 0); // the shadow
        EXPECT_EQ(texts[0].left, 102);
        EXPECT_EQ(texts[1].color, colors[value]) << value;
        EXPECT_EQ(texts[1].text, std::to_string(value));
    }
}

TEST_F(PlayerListDrawingTest, NameColourFollowsTheHealthStatus) {
    const int colors[] = {100, 9, 13, 7, 6, 2, 12};
    for (int status = 0; status <= 8; ++status) {
        // Statuses 0 to 6 have a colour of their own. 7 is the first value past them, and the last
        // turn uses 255, the largest the byte can hold.
        PlayerById(1)->m_healthStatus = static_cast<uint8_t>(status == 8 ? 255 : status);
        DrawnPanel(LIST_VIEW_BATTING_STATS);
        // An unknown status keeps the position's yellow.
        EXPECT_EQ(RowText(ROW0, "T. Gwynn ")->color, status < 7 ? colors[status] : 6) << status;
    }
}

TEST_F(PlayerListDrawingTest, ContractTexts) {
    struct CCase {
        uint8_t freeAgent;
        uint8_t bigLeague;
        int years;
        int extensionSalary;
        int extensionYears;
        std::vector<std::pair<std::string, int>> texts; // after the name, with colours
    };
    // Colour 6 marks a single remaining year with no extension pay; two years, or the extension's
    // own "1 Year", stay in colour 100. The last case has a contract and an extension filled in,
    // yet "Free Agent" replaces both.
    const CCase cases[] = {
        {0, 1, 1, 0, 0, {{"33", 100}, {"$2.500.000", 100}, {"1 Year", 6}}},
        {0, 1, 2, 0, 0, {{"33", 100}, {"$2.500.000", 100}, {"2 Years", 100}}},
        {0,
         1,
         3,
         400000,
         1,
         {{"33", 100}, {"$2.500.000", 100}, {"3 Years", 100}, {"$400.000", 100}, {"1 Year", 100}}},
        {0,
         0,
         1,
         400000,
         2,
         {{"33", 100}, {"Minor League Contract", 100}, {"$400.000", 100}, {"2 Years", 100}}},
        {1, 1, 1, 400000, 2, {{"33", 100}, {"Free Agent", 100}}},
    };
    CPlayer& player = *PlayerById(1);
    for (const CCase& c : cases) {
        // Each turn sets every field that differs between the cases, so nothing carries over from
        // the case before. The contract salary keeps the 2500000 from MakeBatter().
        player.m_isDraftEligible = c.freeAgent;
        player.m_contract.m_isBigLeague = c.bigLeague;
        player.m_contract.m_years = c.years;
        player.m_extension.m_salary = c.extensionSalary;
        player.m_extension.m_years = c.extensionYears;
        DrawnPanel(LIST_VIEW_SALARY_INFO);
        std::vector<std::pair<std::string, int>> texts;
        for (const CDrawRecord& record : headless::DrawLog())
            if (record.kind == EDrawKind::Text && record.top == ROW0 && record.left > LEFT + 33)
                texts.emplace_back(record.text, record.color);
        EXPECT_EQ(texts, c.texts) << c.years;
    }
}

TEST_F(PlayerListDrawingTest, NamesSuffixesAndOddBytes) {
    DrawnPanel(LIST_VIEW_BATTING_STATS, 0, 12, PLAYER_LIST_DISABLED);
    // The days stand in brackets after the name, and a count of 0 is shown too rather than left
    // out.
    EXPECT_NE(RowText(ROW0, "T. Gwynn (0)"), nullptr);
    PlayerById(1)->m_dlDaysLeft = 15;
    DrawnPanel(LIST_VIEW_BATTING_STATS, 0, 12, PLAYER_LIST_DISABLED);
    EXPECT_NE(RowText(ROW0, "T. Gwynn (15)"), nullptr);

    // Names that fill their fields, roles and positions outside the tables.
    CPlayer& odd = *PlayerById(2);
    // Every byte is filled, so no terminating zero is left in either field and a reader that looks
    // for one would run into the neighbouring data.
    std::fill(std::begin(odd.m_firstName), std::end(odd.m_firstName), 'F');
    std::fill(std::begin(odd.m_lastName), std::end(odd.m_lastName), 'L');
    odd.m_pitcherRole = 9;
    odd.m_position = 77;
    // The name reads its fields and no byte past them; too long for the row, it is cut.
    EXPECT_EQ(odd.LastName(), std::string(15, 'L'));
    // The pitching view looks up the role and the batting view the position, so both views are
    // drawn to reach both out-of-range values. Each gives an empty text.
    DrawnPanel(LIST_VIEW_PITCHING_STATS);
    EXPECT_EQ(Row(ROW1)[0], "5:");
    EXPECT_TRUE(Row(ROW1)[1].starts_with("33:F. LLLL")) << Row(ROW1)[1];
    EXPECT_TRUE(Row(ROW1)[1].ends_with("L... ")) << Row(ROW1)[1];
    DrawnPanel(LIST_VIEW_BATTING_STATS);
    EXPECT_EQ(Row(ROW1)[0], "5:");
    // A zero first byte makes an empty first name. The initial is then missing, but its point and
    // space remain.
    odd.m_firstName[0] = 0;
    DrawnPanel(LIST_VIEW_BATTING_STATS);
    EXPECT_TRUE(Row(ROW1)[1].starts_with("33:. LLLL")) << Row(ROW1)[1];
}

TEST_F(PlayerListDrawingTest, CompactPanelsShowRolesTeamsAndNoColumns) {
    CTeam team;
    team.SetAbbreviation("KOR");
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(3));
    }
    // Team 3 was saved above with an abbreviation. The other numbers, 0, 41 and -1, must leave the
    // row with just its position and name.
    const int teamNumbers[] = {3, 0, 41, -1};
    for (int i = 0; i < 4; ++i) {
        CPlayer& player = m_players.Add(10 + i, "T" + std::to_string(i));
        player.m_displayTeamNumber = teamNumbers[i];
    }
    auto panel = std::make_unique<CPlayerListPanel>(LEFT, TOP, RIGHT, 12, PLAYER_LIST_CUSTOM, nullptr, 1, 0);
    for (int id = 10; id <= 13; ++id)
        panel->m_players.push_back(PlayerById(id));
    // The pitcher stands in the fifth row, at ROW0 + 80. A compact panel gives him his role, "SP",
    // without a pitching view being chosen.
    panel->m_players.push_back(PlayerById(2));
    panel->Draw();
    EXPECT_EQ(Row(ROW0), (std::vector<std::string>{"5:C ", "33:. T0 ", "130:KOR"}));
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(Row(ROW0 + 20 * row).size(), 2u) << row;
    EXPECT_EQ(Row(ROW0 + 80), (std::vector<std::string>{"5:SP", "33:G. Maddux "}));
    EXPECT_EQ(FindDrawnText("Scouting by: NONE"), nullptr);

    // A full panel of the same list shows no abbreviation.
    panel->m_compact = 0;
    // Without this the "KOR" of the compact drawing would still be in the log and the check below
    // would find it.
    headless::ClearDrawLog();
    panel->Draw();
    EXPECT_EQ(RowText(ROW0, "KOR"), nullptr);
}

TEST_F(PlayerListDrawingTest, LevelMarksOfCompactMinorLeagueLists) {
    // Overall values against the AAA (270) and AA (240) lines for batters.
    const int values[] = {300, 250, 200};
    CTeam team;
    for (int i = 0; i < 3; ++i) {
        m_players.Add(20 + i, "M" + std::to_string(i), values[i]);
        // The same three players go into the slots of each level, so every list is tested with the
        // same values.
        team.SetPlayerSlot(ORGANIZATION_SLOTS.first + i, 20 + i);
        team.SetPlayerSlot(AAA_SLOTS.first + i, 20 + i);
        team.SetPlayerSlot(AA_SLOTS.first + i, 20 + i);
        team.SetPlayerSlot(A_SLOTS.first + i, 20 + i);
    }
    team.BuildOrganizationListUnscouted();
    struct CCase {
        int listMode;
        std::vector<std::string> marks; // by value 300, 250, 200
    };
    const CCase cases[] = {
        {PLAYER_LIST_AAA, {"", ">>", ">>"}},
        {PLAYER_LIST_AA, {"<<", "", ">>"}},
        {PLAYER_LIST_A, {"<<", "<<", ""}},
        {PLAYER_LIST_ACTIVE, {"", "", ""}},
    };
    for (const CCase& c : cases) {
        CPlayerListPanel panel(LEFT, TOP, RIGHT, 12, c.listMode, &team, 1, 0);
        headless::ClearDrawLog();
        panel.Draw();
        for (std::size_t row = 0; row < panel.m_players.size(); ++row) {
            // The player's id leads back to his value, so the check does not depend on the order
            // in which the panel lists the players.
            const int index = panel.m_players[row]->m_id - 20;
            // Stays empty when the row has no text at the mark's column, 145, which is how the
            // cases write "no mark".
            std::string mark;
            for (const auto& [x, text] : RowTexts(LEFT, ROW0 + 20 * static_cast<int>(row)))
                if (x == 145)
                    mark = text;
            EXPECT_EQ(mark, c.marks[static_cast<std::size_t>(index)]) << c.listMode << " " << values[index];
        }
    }
    CPlayerListPanel aaa(LEFT, TOP, RIGHT, 12, PLAYER_LIST_AAA, &team, 1, 0);
    headless::ClearDrawLog();
    aaa.Draw();
    ASSERT_NE(FindDrawnText(">>"), nullptr);
    EXPECT_EQ(FindDrawnText(">>")->color, 2);
    EXPECT_EQ(FindDrawnText(">>")->font, 5);
    EXPECT_EQ(FindDrawnText("<<"), nullptr);
    // A full panel marks nothing.
    CPlayerListPanel full(LEFT, TOP, RIGHT, 12, PLAYER_LIST_AA, &team, 0, 0);
    headless::ClearDrawLog();
    full.Draw();
    EXPECT_EQ(FindDrawnText("<<"), nullptr);
    EXPECT_EQ(FindDrawnText(">>"), nullptr);
}

TEST_F(PlayerListDrawingTest, FooterAndScoutingLine) {
    // Of the 12 rows asked for, 11 hold players; the footer takes the place of the last one. Its
    // text is at 120 + 220 + 9 = 349, just below the line at 344.
    const int footerY = TOP + 20 * 11 + 9;
    DrawnPanel(LIST_VIEW_BATTING_STATS);
    EXPECT_EQ(FindDrawnText("Scouting by: NONE"), nullptr);
    const CLineDrawn white{LEFT - 10, TOP + 224, RIGHT + 10, TOP + 224, 19};
    const std::vector<CLineDrawn> lines = LinesDrawn();
    EXPECT_NE(std::find(lines.begin(), lines.end(), white), lines.end());

    // The scouting text needs the coach system; the white line above it was already there without
    // it.
    m_league->m_isCoachSystemOn = 1;
    auto panel = DrawnPanel(LIST_VIEW_BATTING_STATS);
    const CDrawRecord* line = FindDrawnText("Scouting by: NONE");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->left, LEFT + 280);
    EXPECT_EQ(line->top, footerY);
    EXPECT_EQ(line->align, TEXT_ALIGN_CENTER);
    EXPECT_EQ(line->color, 6);

    CCoach scout;
    scout.SetFirstName("Branch");
    scout.SetLastName("Rickey");
    // The skill numbers come out as words, 9 as "Excellent" and 4 as "Fair". They differ so that
    // swapped hitting and pitching skills would show.
    scout.m_scoutHitting = 9;
    scout.m_scoutPitching = 4;
    panel->SetScout(&scout);
    headless::ClearDrawLog();
    panel->Draw();
    EXPECT_NE(FindDrawnText("Scouting by: Branch Rickey,  Skills: Excellent (Hitters), Fair (Pitchers)"),
              nullptr);

    // No footer on compact panels and in the career and extension views.
    for (const int mode : {11, 12, 13}) {
        DrawnPanel(mode);
        EXPECT_EQ(FindDrawnText("Scouting by: NONE"), nullptr) << mode;
        const std::vector<CLineDrawn> drawn = LinesDrawn();
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), white), drawn.end()) << mode;
    }
    DrawnPanel(LIST_VIEW_BATTING_STATS, 1);
    EXPECT_EQ(FindDrawnText("Scouting by: NONE"), nullptr);
}

TEST_F(PlayerListDrawingTest, BackgroundRowsAndThumb) {
    // Compact and full panels of one row count share the background's height.
    for (const uint8_t compact : {0, 1}) {
        DrawnPanel(LIST_VIEW_BATTING_STATS, compact);
        const std::vector<CDrawRecord> quads = DrawnRecords(EDrawKind::Quad);
        // The background must be the first quad drawn, since anything painted before it would be
        // covered.
        ASSERT_FALSE(quads.empty());
        EXPECT_EQ(quads[0].left, LEFT - 10);
        EXPECT_EQ(quads[0].top, TOP - 10);
        EXPECT_EQ(quads[0].right - quads[0].left, RIGHT - LEFT + 20);
        // All 12 rows count for the height, the footer's included: 20 * 12 + 22 = 262.
        EXPECT_EQ(quads[0].bottom - quads[0].top, 20 * 12 + 22) << int(compact);
        EXPECT_EQ(quads[0].alpha, 255);
    }
    // A list shorter than a page: its rows only, and a thumb filling the track.
    auto panel = DrawnPanel(LIST_VIEW_BATTING_STATS);
    int rowLines = 0;
    // Row lines are told apart by colour 5 and their left end. The limit on y leaves out a line at
    // the panel's top edge, so two players give a count of two although the page has room for 11.
    for (const CLineDrawn& line : LinesDrawn())
        rowLines += line.color == 5 && line.x1 == LEFT - 5 && line.y1 > TOP + 2 ? 1 : 0;
    EXPECT_EQ(rowLines, 2);
    std::vector<CDrawRecord> thumbs;
    for (const CDrawRecord& box : DrawnRecords(EDrawKind::Box))
        if (box.color == 1)
            thumbs.push_back(box);
    ASSERT_EQ(thumbs.size(), 1u);
    EXPECT_EQ(thumbs[0].left, panel->m_scrollLeft);
    EXPECT_EQ(thumbs[0].top, panel->m_trackTop);
    EXPECT_EQ(thumbs[0].right, panel->m_scrollLeft + 11);
    EXPECT_EQ(thumbs[0].bottom, panel->m_trackTop + panel->m_trackLength);

    // No thumb for an empty list or a track of no length; no rows for a page of none.
    panel->m_players.clear();
    headless::ClearDrawLog();
    panel->Draw();
    for (const CDrawRecord& box : DrawnRecords(EDrawKind::Box))
        EXPECT_NE(box.color, 1);
    // These row counts leave pages of two, one and no player rows. The batter, first in the list,
    // must therefore appear for 3 and 2 but not for 1.
    for (const int rows : {3, 2, 1}) {
        DrawnPanel(LIST_VIEW_BATTING_STATS, 0, rows);
        for (const CDrawRecord& box : DrawnRecords(EDrawKind::Box))
            EXPECT_NE(box.color, 1) << rows;
        EXPECT_EQ(RowText(ROW0, "T. Gwynn ") != nullptr, rows >= 2) << rows;
    }
}

// An empty list says so in its first row, as the text boxes do; a list with a player does not.
TEST_F(PlayerListDrawingTest, AnEmptyListSaysSo) {
    // The control case: with two players the sentence must be absent, so finding it later is due
    // to the emptied list.
    auto panel = DrawnPanel(LIST_VIEW_BATTING_STATS);
    EXPECT_EQ(FindDrawnText(EMPTY_LIST_TEXT), nullptr);
    panel->m_players.clear();
    headless::ClearDrawLog();
    panel->Draw();
    const CDrawRecord* sentence = FindDrawnText(EMPTY_LIST_TEXT);
    ASSERT_NE(sentence, nullptr);
    EXPECT_EQ(sentence->left, LEFT + 5);
    EXPECT_EQ(sentence->top, TOP + 5);
    EXPECT_EQ(sentence->color, 100);
}

// A name too long for its column is cut with "..." a gap before the row's next text, in every
// display mode and on compact panels; one that fits, and the days left on the disabled list,
// stay whole.
TEST_F(PlayerListDrawingTest, ALongNameIsCutBeforeTheNextColumn) {
    constexpr int GAP = 3; // pixels at least between the name's ink and the next text's
    CPlayer& pitcher = *PlayerById(2);
    // The surname has 15 letters, as many as the field holds, so this is about the longest name a
    // row can be given.
    pitcher.SetFirstName("Percival");
    pitcher.SetLastName("Underwoodington");
    // An ERA of two digits before the point makes a wider text than 2.49 and so leaves less room
    // between the name and the first figure.
    pitcher.m_seasonPitching.m_era = 14.21;
    pitcher.m_seasonPitching.m_earnedRuns = 195;
    PlayerById(1)->m_displayTeamNumber = 1;
    pitcher.m_displayTeamNumber = 1;
    const std::string full = "P. Underwoodington";
    struct CCase {
        int mode;
        uint8_t compact;
        int listMode;
    };
    std::vector<CCase> cases;
    for (int mode = LIST_VIEW_BATTING_STATS; mode <= LIST_VIEW_EXTENSION; ++mode)
        cases.push_back({mode, 0, PLAYER_LIST_CUSTOM});
    cases.push_back({LIST_VIEW_PITCHING_STATS, 0, PLAYER_LIST_DISABLED});
    cases.push_back({LIST_VIEW_BATTING_STATS, 1, PLAYER_LIST_CUSTOM});
    for (const CCase& c : cases) {
        DrawnPanel(c.mode, c.compact, 12, c.listMode);
        // Points into the draw log, so nothing may be drawn or cleared until this turn of the loop
        // is done with it.
        const CDrawRecord* name = nullptr;
        for (const CDrawRecord& record : headless::DrawLog())
            if (record.kind == EDrawKind::Text && record.top == ROW1 && record.left == LEFT + 33)
                name = &record;
        ASSERT_NE(name, nullptr) << c.mode;
        CInkBox nameInk;
        ASSERT_TRUE(DrawnTextInk(*name, nameInk));
        // Starts at the panel's outer right edge, so a name with no text after it still has to end
        // inside the panel.
        int next = RIGHT + 10;
        for (const CDrawRecord& record : headless::DrawLog()) {
            CInkBox ink;
            if (record.kind == EDrawKind::Text && record.top == ROW1 && record.left > LEFT + 33 &&
                DrawnTextInk(record, ink))
                next = std::min(next, ink.left);
        }
        const std::string where = "mode " + std::to_string(c.mode) + " compact " + std::to_string(c.compact) +
                                  ": \"" + name->text + "\"";
        EXPECT_GE(next - nameInk.right, GAP) << where;
        EXPECT_TRUE(name->text.starts_with("P. U")) << where;
        const std::string days = c.listMode == PLAYER_LIST_DISABLED ? "(0)" : "";
        // Fatal, because the next line cuts this ending off by its length. "P. Under... (0)" loses
        // "(0)" and the space and leaves "P. Under...", which must be the full name or end in
        // dots.
        ASSERT_TRUE(name->text.ends_with(" " + days)) << where;
        const std::string cut = name->text.substr(0, name->text.size() - days.size() - 1);
        EXPECT_TRUE(cut == full || cut.ends_with("...")) << where;
        // The batter's short name fits everywhere.
        EXPECT_NE(RowText(ROW0, "T. Gwynn " + days), nullptr) << where;
    }
    // The pitching staff's cut is the one a reader saw run into the ERA.
    DrawnPanel(LIST_VIEW_PITCHING_STATS);
    // In this view the full name cannot fit, so finding it whole would mean that no cut was made.
    // The ERA beside it must still be drawn complete.
    EXPECT_EQ(RowText(ROW1, full + " "), nullptr);
    EXPECT_NE(RowText(ROW1, "14.21"), nullptr);
}
