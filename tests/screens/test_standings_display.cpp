// The standings displays of the main league screen on small hand-built leagues: where rows, cells
// and header words stand, that no display writes, the bracket and its winner box, the status
// panel, the display selector, and leagues whose records hold values out of range.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MainScreenTestSupport.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueCheck.h"
#include "league/LeagueStep.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "screens/LeagueMainScreen.h"
#include "screens/StandingsDisplay.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/drawing.h"

namespace {

// A text record as the tests compare it.
struct CTextAt {
    std::string text;
    // x is the point the text is aligned on, not always its left edge: "American" is centred at
    // 260, the middle of a panel from 15 to 505.
    int x, y, font, color, align;
    // The defaulted comparison takes in every field, so one EXPECT_EQ checks wording, place, font,
    // colour and alignment together.
    bool operator==(const CTextAt&) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints both records in full when
// a comparison fails.
std::ostream& operator<<(std::ostream& out, const CTextAt& t) {
    return out << '"' << t.text << "\" at (" << t.x << ", " << t.y << ") font " << t.font << " colour "
               << t.color << " align " << t.align;
}

// The last drawn record of the text (a shadowed text's own, not its shadow).
CTextAt TextAt(const std::string& text) {
    const std::vector<CDrawRecord> found = DrawnTexts(text);
    // A text that was not drawn gives a record whose wording cannot match the expected one, so the
    // failure message names the missing text and back() is not called on an empty vector.
    if (found.empty())
        return {"(not drawn) " + text, 0, 0, 0, 0, 0};
    const CDrawRecord& r = found.back();
    return {r.text, r.left, r.top, r.font, r.color, r.align};
}

// The match is exact on all four edges, and any quad since the last ClearDrawLog counts, so a test
// that draws more than once must clear the log in between.
bool QuadDrawn(int left, int top, int width, int height) {
    for (const CDrawRecord& r : headless::DrawLog())
        if (r.kind == EDrawKind::Quad && r.left == left && r.top == top && r.right == left + width &&
            r.bottom == top + height)
            return true;
    return false;
}

constexpr int R = TEXT_ALIGN_RIGHT;
constexpr int L = TEXT_ALIGN_LEFT;
constexpr int C = TEXT_ALIGN_CENTER;

// The fixture puts four teams on file and starts each test with an empty draw log. Tests change
// the league or save a team again, then draw and look through the log.
class StandingsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test draws on a
        // display that did not open.
        ASSERT_EQ(m_display.Open(), 0);
        // A month before September, so the standard display ends with "Last 10" instead of "Magic
        // #".
        m_league->m_month = 5;
        // With 20 games in the season, a team that has played 15 has five left, which the magic
        // number tests rely on.
        m_league->m_seasonGames = 20;
        // One league: East with three teams, West with one.
        SetTestConference(0, "American", "AL", {{"East", {1, 2, 3}}, {"West", {4}}}, 1, 4);
        SaveTestTeam(1, "Anchor Bay", 10, 5, [](CTeam& t) {
            // A 2 is a win and a 1 a loss: seven 2s and three 1s give the "7-3" of the standard
            // display and the cells 7 and 3 of the expanded one.
            const uint8_t lastTen[10] = {2, 2, 1, 2, 2, 2, 1, 2, 2, 1};
            std::copy(std::begin(lastTen), std::end(lastTen), t.m_lastTenResults);
            // The sign of the streak tells wins from losses: 3 is shown as "W3", and Mill City's
            // -2 as "L2".
            t.m_streak = 3;
            t.m_battingTotals.m_avg = 0.275;
            t.m_pitchingTotals.m_era = 3.456;
            t.m_pitchingTotals.m_innings = 180; // the ERA's innings
            t.m_homeWins = 6;
            t.m_awayLosses = 4;
            t.m_winsVsLhp = 2;
            t.m_lossesVsLhp = 1;
        });
        SaveTestTeam(2, "Mill City", 7, 7, [](CTeam& t) { t.m_streak = -2; });
        SaveTestTeam(3, "Fifteen Letters", 7, 8, [](CTeam& t) { t.m_isHumanManaged = 1; });
        SaveTestTeam(4, "West Only", 3, 9, [](CTeam& t) { t.m_magicNumber = 55; });
        headless::ClearDrawLog();
    }
    // The menu bar is a global and would outlive the test. It is released here, while the league
    // and display members still exist, as they are destroyed only after TearDown.
    void TearDown() override { g_menuBar.reset(); }

    // Loads the team into a new object, so a check does not depend on a CTeam that was filled
    // earlier.
    static std::unique_ptr<CTeam> Saved(int number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        return team;
    }

    // Declared before the league, so it is constructed first and destroyed last.
    CHeadlessDisplay m_display;
    CTestLeague m_league{4};
};

TEST_F(StandingsDisplayTest, StandardDisplayBeforeSeptember) {
    const std::string before = m_display.Folder().ReadFile("test.lg/Teams.dat");
    // In the height below, each division takes 30 and each team 21. West's first row is 47 below
    // its name but East's only 32, because the 15 of the header line is spent once.
    DrawStandingsDisplay(STANDINGS_STANDARD);
    // The panel holds 2 divisions and 4 teams: 40 + 60 + 84, and 15 once for the league.
    EXPECT_TRUE(QuadDrawn(15, 115, 490, 199));
    const CTextAt expected[] = {
        {"American", 260, 120, 2, 6, C},
        // Divisions last to first; the header only under the first one drawn.
        {"West", 260, 150, 2, 6, C},
        {"Team", 30, 179, 11, 6, L},
        {"W", 205, 179, 11, 6, R},
        {"L", 245, 179, 11, 6, R},
        {"PCT.", 315, 179, 11, 6, R},
        {"GB", 375, 179, 11, 6, R},
        {"Streak", 430, 179, 11, 6, R},
        {"Last 10", 480, 179, 11, 6, R},
        {"West Only", 35, 197, 6, 1, L},
        {"East", 260, 216, 2, 6, C},
        {"Anchor Bay", 35, 248, 6, 1, L},
        {".667", 315, 248, 6, 1, R},
        {"W3", 430, 248, 6, 1, R},
        {"7-3", 480, 248, 6, 1, R},
        {"Mill City", 35, 269, 6, 1, L},
        {"2.5", 375, 269, 6, 1, R},
        {"L2", 430, 269, 6, 1, R},
        // More than 14 characters: the smaller font; a human team's name in red.
        {"Fifteen Letters", 35, 290, 8, 2, L},
        {"3", 375, 290, 6, 1, R},
    };
    // TextAt takes the last record, which matters for "3": West Only's three wins are drawn
    // earlier, so the match is Fifteen Letters' games behind, ((10 - 7) + (8 - 5)) / 2 = 3. Mill
    // City's 2.5 is ((10 - 7) + (7 - 5)) / 2.
    for (const CTextAt& e : expected)
        EXPECT_EQ(TextAt(e.text), e);
    EXPECT_TRUE(DrawnTexts("Magic #").empty());
    // The leader's games behind; West Only leads its own division.
    const std::vector<CDrawRecord> dashes = DrawnTexts("-");
    // Fatal, because the next lines index both records. West's dash comes first since the
    // divisions are drawn last to first.
    ASSERT_EQ(dashes.size(), 2u);
    EXPECT_EQ(dashes[0].top, 197);
    EXPECT_EQ(dashes[1].top, 248);

    // The files hold the standings the last day stored (none here): a look writes nothing.
    EXPECT_EQ(m_display.Folder().ReadFile("test.lg/Teams.dat"), before);
}

// Every display and every click on it only looks: no write, no step, whatever the files hold
// (here standings no day has stored).
TEST_F(StandingsDisplayTest, LookingAtTheStandingsWritesNothing) {
    const std::string before = m_display.Folder().ReadFile("test.lg/Teams.dat");
    CRecordingLeagueUi ui;
    // The journal starts after the fixture has saved its teams, so those writes are not counted.
    filetest::StartJournal();
    for (const int mode : {STANDINGS_STANDARD, STANDINGS_FIRST_LEAGUE, STANDINGS_WILD_CARD}) {
        DrawStandingsDisplay(mode);
        // Only side effects matter here, so the result is dropped. The point is on Mill City's row
        // in the standard display and left of the rows in the expanded one.
        TeamAtStandingsPoint(mode, 30, 268);
    }
    // An empty journal also rules out a write that puts the same bytes back, which the comparison
    // of the file's contents below could not notice.
    EXPECT_TRUE(filetest::TakeJournal().empty());
    filetest::StopJournal();
    EXPECT_EQ(m_display.Folder().ReadFile("test.lg/Teams.dat"), before);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(StandingsDisplayTest, FromSeptemberTheLastColumnIsTheMagicNumber) {
    // From month 9 on the standard display swaps its last column, whose right edge moves from 480
    // to 475.
    m_league->m_month = 9;
    // Nine games ahead with five to play: clinched.
    SaveTestTeam(1, "Anchor Bay", 14, 1);
    // The lead over Mill City is ((14 - 5) + (10 - 1)) / 2 = 9 games, and Anchor Bay has played 15
    // of 20.
    SaveTestTeam(2, "Mill City", 5, 10);
    SaveTestTeam(3, "Fifteen Letters", 4, 10);
    DrawStandingsDisplay(STANDINGS_STANDARD);
    EXPECT_EQ(TextAt("Magic #"), (CTextAt{"Magic #", 475, 179, 11, 6, R}));
    EXPECT_TRUE(DrawnTexts("Last 10").empty());
    std::vector<std::pair<int, std::string>> magic;
    // Position 475 picks the column and font 6 its cells; the heading stands at the same x but in
    // font 11. The pairs keep the drawing order, so West's row comes first.
    for (const CDrawRecord& r : headless::DrawLog())
        if (r.kind == EDrawKind::Text && r.left == 475 && r.font == 6)
            magic.emplace_back(r.top, r.text);
    // A clinched leader shows a star and the teams behind it a dash. West Only, alone in its
    // division, shows the 55 that SetUp gave it.
    const std::vector<std::pair<int, std::string>> expected = {
        {197, "55"}, {248, "*"}, {269, "-"}, {290, "-"}};
    EXPECT_EQ(magic, expected);
}

TEST_F(StandingsDisplayTest, ExpandedDisplayShowsTheSplitsAndTheMagicNumberInAnyMonth) {
    // May is still set, yet this display has a magic number column. Its names are centred at 505,
    // the middle of the rows (130 to 880), not of the panel (120 to 900).
    DrawStandingsDisplay(STANDINGS_FIRST_LEAGUE);
    EXPECT_TRUE(QuadDrawn(120, 115, 780, 55 + 60 + 84));
    // The league's name is not shadowed here.
    EXPECT_EQ(DrawnTexts("American").size(), 1u);
    const CTextAt expected[] = {
        {"American", 505, 120, 2, 6, C}, {"West", 505, 150, 2, 6, C},  {"Team", 135, 175, 11, 6, L},
        {"Total", 327, 175, 11, 6, R},   {"Pct.", 377, 175, 11, 6, R}, {"Last10", 720, 175, 11, 6, R},
        {"Magic", 806, 175, 11, 6, L}, // right-aligned at 837 it would touch "ERA": 6 pixels after it
                                       // {"East", 505, 216, 2, 6, C},  {"Anchor Bay", 140, 248, 6, 1, L},
        {".275", 760, 249, 1, 1, R},     {"3.46", 800, 249, 1, 1, R},  {"Fifteen Letters", 140, 290, 8, 1, L},
    };
    // Fifteen Letters gets the smaller font here too, but colour 1: the human team's colour 2
    // belongs to the standard display.
    for (const CTextAt& e : expected)
        EXPECT_EQ(TextAt(e.text), e);
    // Anchor Bay's row: W, L, home, away, against left-handers, last ten, magic number.
    std::vector<std::pair<int, std::string>> cells;
    // The numbers stand one pixel below the team name, at 249 instead of 248. Subtracting 130, the
    // row's left edge, gives offsets inside the row: the ERA at 800 becomes 670.
    for (const CDrawRecord& r : headless::DrawLog())
        if (r.kind == EDrawKind::Text && r.top == 249 && r.font == 1)
            cells.emplace_back(r.left - 130, r.text);
    // From offset 274 on, each split is a win and loss pair 22 apart, and the pairs follow every
    // 49: home 274 and 296, away 323 and 345, up to the last ten at 568 and 590. Splits without
    // games show 0, not a blank.
    const std::vector<std::pair<int, std::string>> row = {
        {170, "10"}, {197, "5"}, {247, ".667"}, {274, "6"},    {296, "0"},    {323, "0"}, {345, "4"},
        {372, "0"},  {394, "0"}, {421, "0"},    {443, "0"},    {470, "0"},    {492, "0"}, {519, "2"},
        {541, "1"},  {568, "7"}, {590, "3"},    {630, ".275"}, {670, "3.46"}, {707, "3"}};
    EXPECT_EQ(cells, row);
}

TEST_F(StandingsDisplayTest, TheSecondLeagueOfALeagueWithOneShowsTheStandardDisplay) {
    EXPECT_EQ(EffectiveDisplayMode(STANDINGS_SECOND_LEAGUE), STANDINGS_STANDARD);
    DrawStandingsDisplay(STANDINGS_SECOND_LEAGUE);
    EXPECT_EQ(TextAt("Streak"), (CTextAt{"Streak", 430, 179, 11, 6, R}));
    // The mode is worked out from the league count at the time of the call, so the same request
    // now gives the second league.
    m_league->m_leagueCount = 2;
    EXPECT_EQ(EffectiveDisplayMode(STANDINGS_SECOND_LEAGUE), STANDINGS_SECOND_LEAGUE);
}

TEST_F(StandingsDisplayTest, WildCardLeavesOutTheLeadersAndSavesNothing) {
    m_league->m_leagueCount = 2;
    SetTestConference(0, "First", "FL", {{"A", {1}}, {"B", {2}}}, 1, 2);
    SetTestConference(1, "Second", "SL", {{"C", {3, 4}}}, 3, 4);
    // The place in the division decides who is left out: teams with place 1 do not appear, so of
    // these four only Four is listed.
    SaveTestTeam(1, "One", 5, 5, [](CTeam& t) { t.m_divisionPlace = 1; });
    SaveTestTeam(2, "Two", 5, 5, [](CTeam& t) { t.m_divisionPlace = 1; });
    SaveTestTeam(3, "Three", 8, 2, [](CTeam& t) { t.m_divisionPlace = 1; });
    SaveTestTeam(4, "Four", 4, 6, [](CTeam& t) {
        t.m_divisionPlace = 2;
        t.m_gamesBehind = 4;
    });
    const std::string before = m_display.Folder().ReadFile("test.lg/Teams.dat");
    DrawStandingsDisplay(STANDINGS_WILD_CARD);
    // Every team of the first league leads its division: an empty panel.
    EXPECT_TRUE(QuadDrawn(90, 115, 410, 70));
    // One listed team makes this panel 21 higher than the empty one: 70 + 21 = 91.
    EXPECT_TRUE(QuadDrawn(530, 115, 410, 91));
    EXPECT_EQ(TextAt("Second Wildcard"), (CTextAt{"Second Wildcard", 715, 120, 2, 6, C}));
    EXPECT_EQ(TextAt("Four"), (CTextAt{"Four", 550, 172, 6, 1, L}));
    // Four is four games behind in its division, ((8 - 4) + (6 - 2)) / 2, but shows a dash here
    // because it heads the wild card list.
    EXPECT_EQ(TextAt("-"), (CTextAt{"-", 860, 172, 6, 1, R}));
    EXPECT_TRUE(DrawnTexts("One").empty());
    EXPECT_EQ(TeamAtStandingsPoint(STANDINGS_WILD_CARD, 540, 171), 4);
    // This point is still inside the panel, which reaches to 940 and 206, but not on a row.
    EXPECT_EQ(TeamAtStandingsPoint(STANDINGS_WILD_CARD, 930, 190), 0);
    EXPECT_EQ(m_display.Folder().ReadFile("test.lg/Teams.dat"), before);
}

TEST_F(StandingsDisplayTest, RowsAreHitWithTheirLeftAndTopEdgesAndWriteNothing) {
    const std::string before = m_display.Folder().ReadFile("test.lg/Teams.dat");
    // Anchor Bay's row of the standard display is (25, 247) to (495, 267).
    const std::pair<std::pair<int, int>, int> points[] = {{{25, 247}, 1}, {{494, 266}, 1}, {{495, 250}, 0},
                                                          {{30, 267}, 0}, {{30, 268}, 2},  {{24, 250}, 0},
                                                          {{30, 197}, 4}, {{600, 250}, 0}};
    for (const auto& [point, team] : points)
        EXPECT_EQ(TeamAtStandingsPoint(STANDINGS_STANDARD, point.first, point.second), team)
            << point.first << ", " << point.second;
    // Finding a team neither draws nor needs an earlier drawing: the rows are worked out from the
    // league at each call.
    EXPECT_TRUE(headless::DrawLog().empty());
    EXPECT_EQ(m_display.Folder().ReadFile("test.lg/Teams.dat"), before);
    EXPECT_EQ(TeamAtStandingsPoint(STANDINGS_FIRST_LEAGUE, 130, 268), 2);
    EXPECT_EQ(TeamAtStandingsPoint(STANDINGS_FIRST_LEAGUE, 879, 268), 2);
    EXPECT_EQ(TeamAtStandingsPoint(STANDINGS_FIRST_LEAGUE, 880, 268), 0);
}

// Adds a finished two-round postseason to the four teams. Each test picks the current round
// itself, so the same data serves a bracket still in its first round and one with a champion.
class BracketTest : public StandingsDisplayTest {
protected:
    void SetUp() override {
        // The base goes first: it opens the display and saves the teams that the series below
        // refer to.
        StandingsDisplayTest::SetUp();
        m_league->m_isPostseason = 1;
        m_league->m_postseasonRoundCount = 2;
        // The counts include the terminating zero: five letters and one for "Semis", six and one
        // for "Finals".
        std::copy_n("Semis", 6, m_league->m_roundNames[0].m_name);
        std::copy_n("Finals", 7, m_league->m_roundNames[1].m_name);
        // Names and lengths are indexed from 0, while the series calls count rounds from 1. Their
        // arguments are series, side, round and then the team or its wins.
        m_league->m_postseasonBestOf[0] = 5;
        m_league->m_postseasonBestOf[1] = 7;
        m_league->SetSeriesTeam(0, 0, 1, 1);
        m_league->SetSeriesTeam(0, 1, 1, 2);
        // Three wins take a best of 5, so team 1 goes through here and team 4 from the second
        // series.
        m_league->SetSeriesWins(0, 0, 1, 3);
        m_league->SetSeriesWins(0, 1, 1, 1);
        m_league->SetSeriesTeam(1, 0, 1, 3);
        m_league->SetSeriesTeam(1, 1, 1, 4);
        m_league->SetSeriesWins(1, 0, 1, 0);
        m_league->SetSeriesWins(1, 1, 1, 3);
        // The final lists the winner of the second series first.
        m_league->SetSeriesTeam(0, 0, 2, 4);
        // Team 1 is on the second side of the final although it won the first series, so a display
        // that kept the stored order would put the boxes the wrong way round.
        m_league->SetSeriesTeam(0, 1, 2, 1);
        m_league->SetSeriesWins(0, 0, 2, 4);
        m_league->SetSeriesWins(0, 1, 2, 2);
    }
};

TEST_F(BracketTest, TheFirstRoundShowsOneColumn) {
    m_league->m_postseasonRound = 1;
    DrawStandingsDisplay(STANDINGS_STANDARD);
    EXPECT_TRUE(QuadDrawn(20, 120, 250, 500));
    EXPECT_EQ(TextAt("Semis"), (CTextAt{"Semis", 145, 130, 5, 0, C}));
    EXPECT_EQ(TextAt("(Best of 5)"), (CTextAt{"(Best of 5)", 145, 150, 1, 1, C}));
    // The final is already filled in, but a round after the current one is not drawn.
    EXPECT_TRUE(DrawnTexts("Finals").empty());
    EXPECT_EQ(TextAt("Anchor Bay"), (CTextAt{"Anchor Bay", 40, 218, 5, 100, L}));
    EXPECT_EQ(TextAt("Mill City"), (CTextAt{"Mill City", 40, 260, 5, 100, L}));
    EXPECT_EQ(TextAt("Fifteen Letters"), (CTextAt{"Fifteen Letters", 40, 315, 5, 100, L}));
    EXPECT_EQ(TextAt("West Only"), (CTextAt{"West Only", 40, 357, 5, 100, L}));
    // Mill City's single win is the only "1" in this column, so the text alone identifies the
    // cell.
    EXPECT_EQ(TextAt("1"), (CTextAt{"1", 170, 260, 5, 6, L}));
    EXPECT_TRUE(DrawnTexts("WINNER").empty());
    // In the postseason the bracket takes the place of the divisions in the standard display.
    EXPECT_TRUE(DrawnTexts("East").empty());
}

TEST_F(BracketTest, AfterTheFinalTheWinnerBoxShowsTheChampionAndOpensIt) {
    m_league->m_postseasonRound = 2;
    m_league->m_isSeasonOver = 1;
    m_league->m_champion = 4;
    DrawStandingsDisplay(STANDINGS_STANDARD);
    EXPECT_EQ(TextAt("Finals"), (CTextAt{"Finals", 405, 130, 5, 0, C}));
    EXPECT_EQ(TextAt("(Best of 7)"), (CTextAt{"(Best of 7)", 405, 150, 1, 1, C}));
    // Anchor Bay came from the first series: its box comes first, with its own 2 wins.
    const std::vector<CDrawRecord> anchor = DrawnTexts("Anchor Bay");
    // One record for each round: index 0 is the first column and index 1 the final, 260 pixels
    // further right (40 + 260 = 300).
    ASSERT_EQ(anchor.size(), 2u);
    EXPECT_EQ(std::make_pair(anchor[1].left, anchor[1].top), std::make_pair(300, 241));
    EXPECT_EQ(TextAt("2"), (CTextAt{"2", 430, 241, 5, 6, L}));
    EXPECT_EQ(TextAt("4"), (CTextAt{"4", 430, 336, 5, 6, L}));
    EXPECT_TRUE(QuadDrawn(535, 245, 220, 60));
    EXPECT_EQ(TextAt("WINNER"), (CTextAt{"WINNER", 645, 255, 5, 100, C}));
    EXPECT_EQ(DrawnTexts("WINNER").size(), 2u); // with its shadow
    EXPECT_EQ(TextAt("West Only"), (CTextAt{"West Only", 645, 272, 2, 6, C}));

    EXPECT_EQ(TeamAtStandingsPoint(STANDINGS_STANDARD, 535, 245), 4);
    // The last pixel inside the box: 535 + 220 - 1 = 754 and 245 + 60 - 1 = 304.
    EXPECT_EQ(TeamAtStandingsPoint(STANDINGS_STANDARD, 754, 304), 4);
    EXPECT_EQ(TeamAtStandingsPoint(STANDINGS_STANDARD, 300, 240), 1);
    // Inside the first column, but between its two series.
    EXPECT_EQ(TeamAtStandingsPoint(STANDINGS_STANDARD, 30, 300), 0);

    // A click on the box opens the champion's overview, with no write-back.
    CRecordingTargets targets;
    const std::string before = m_display.Folder().ReadFile("test.lg/Teams.dat");
    {
        // The inner block destroys the screen before the file is read again, so a write made on
        // closing would be noticed too.
        CLeagueMainScreen screen(targets.m_targets);
        // All input is queued before Run, which then works through it: first the click inside the
        // box, then the two keys that leave the screen.
        headless::Click(600, 280);
        headless::Key(VK_ESCAPE);
        headless::Key(VK_RETURN);
        screen.Run();
    }
    EXPECT_EQ(targets.Names(), (std::vector<std::string>{"tradeOffers 4", "teamOverview 4"}));
    EXPECT_EQ(m_display.Folder().ReadFile("test.lg/Teams.dat"), before);
}

TEST_F(StandingsDisplayTest, TheScreenTitleDateAndSelector) {
    CopyToFixedField("Test League", m_league->m_name, sizeof(m_league->m_name));
    // The weekday is shown as stored, not worked out from the date: 12 April 2001 was a Thursday,
    // yet 1 gives "Monday".
    m_league->m_weekday = 1;
    m_league->m_month = 4;
    m_league->m_day = 12;
    m_league->m_year = 2001;
    CRecordingTargets targets;
    // The constructor already draws the screen, so the league's fields must be set before this
    // line and the texts can be checked without Run.
    CLeagueMainScreen screen(targets.m_targets);
    EXPECT_EQ(TextAt("Test League STANDINGS"), (CTextAt{"Test League STANDINGS", 35, 62, 2, 6, L}));
    EXPECT_EQ(TextAt("DATE: Monday, 4/12/2001"), (CTextAt{"DATE: Monday, 4/12/2001", 540, 70, 5, 10, L}));
    EXPECT_EQ(TextAt("DISPLAY:"), (CTextAt{"DISPLAY:", 850, 71, 5, 7, R}));
    EXPECT_TRUE(QuadDrawn(15, 50, 990, 55));

    // One league: three entries; the caption names the mode shown.
    const auto entries = [&screen] {
        // Asks the screen for its selector at each call, so it also reads the list rebuilt at the
        // end of the test.
        std::vector<std::pair<std::string, int>> found;
        for (const auto& item : screen.DisplaySelector()->m_menus[0]->m_items)
            found.emplace_back(item->m_text, item->m_command);
        return found;
    };
    ASSERT_EQ(screen.DisplaySelector()->m_menus.size(), 1u);
    EXPECT_EQ(screen.DisplaySelector()->m_menus[0]->m_title, "Standard");
    // The "AL" comes from the league's abbreviation. Command 102 stays free for the second league,
    // so Wildcard keeps 103 however many leagues there are.
    EXPECT_EQ(entries(), (std::vector<std::pair<std::string, int>>{
                             {"Standard", 100}, {"AL expanded", 101}, {"Wildcard", 103}}));
    const CScreenMenuBar& bar = *screen.DisplaySelector();
    EXPECT_EQ(std::vector<int>({bar.m_left, bar.m_top, bar.m_right, bar.m_bottom, bar.m_menus[0]->m_width}),
              std::vector<int>({855, 69, 950, 87, 95}));

    // Choosing an entry changes the display and the caption, and keeps it over a redraw.
    ScriptMenuChoice(bar, "Standard", "AL expanded");
    ScriptMainMenuChoice("League", "Standings");
    headless::Key(VK_ESCAPE);
    headless::Key(VK_RETURN);
    screen.Run();
    EXPECT_EQ(screen.DisplayMode(), STANDINGS_FIRST_LEAGUE);
    EXPECT_EQ(screen.DisplaySelector()->m_menus[0]->m_title, "AL expanded");
    EXPECT_FALSE(DrawnTexts("Total").empty());

    m_league->m_leagueCount = 2;
    SetTestConference(1, "National", "NL", {{"Central", {}}}, 0, 0);
    // The entries follow the league count only when the selector is built, so it has to be built
    // again after the change.
    screen.BuildDisplaySelector();
    EXPECT_EQ(entries(),
              (std::vector<std::pair<std::string, int>>{
                  {"Standard", 100}, {"AL expanded", 101}, {"NL expanded", 102}, {"Wildcard", 103}}));
}

TEST_F(StandingsDisplayTest, TheStatusPanelFollowsThePhase) {
    // One phase of the year and what the panel should show for it. A null text means no panel at
    // all, and then no button either.
    struct CCase {
        std::function<void(CLeague&)> phase;
        const char* text;
        const char* caption; // null: no button
        int command;
    };
    // Several cases set two flags at once to fix which one wins.
    const CCase cases[] = {
        {[](CLeague&) {}, nullptr, nullptr, 0},
        {[](CLeague& l) {
             // Coach hiring goes before free agency, but only with the coach system on: the next
             // case sets the hiring period alone and gets no panel.
             l.m_isCoachHiringPeriod = 1;
             l.m_isCoachSystemOn = 1;
             l.m_isFreeAgencyPeriod = 1;
         },
         "The preseason is underway!", "Coaches/Scouts Hiring", CMD_OFFSEASON_EVENT},
        {[](CLeague& l) { l.m_isCoachHiringPeriod = 1; }, nullptr, nullptr, 0},
        {[](CLeague& l) { l.m_isSeasonOver = 1; }, "The season is over!", "Proceed to Next Year",
         CMD_NEXT_YEAR},
        {[](CLeague& l) {
             l.m_isSeasonOver = 1;
             // Replay mode keeps the text and changes only the button and its command.
             l.m_isReplayMode = 1;
         },
         "The season is over!", "RESET SEASON", CMD_RESET_SEASON},
        {[](CLeague& l) {
             // The initial draft goes before free agency, with a text of its own.
             l.m_isInitialDraftPending = 1;
             l.m_isFreeAgencyPeriod = 1;
         },
         "Fill your rosters!", "Continue Fantasy Draft", CMD_INITIAL_DRAFT},
        {[](CLeague& l) { l.m_isFreeAgencyPeriod = 1; }, "The preseason is underway!", "Free Agent Draft",
         CMD_OFFSEASON_EVENT},
        {[](CLeague& l) {
             // The amateur draft goes before spring training.
             l.m_isAmateurDraftPending = 1;
             l.m_isSpringTraining = 1;
         },
         "The preseason is underway!", "Amateur Draft", CMD_OFFSEASON_EVENT},
        {[](CLeague& l) { l.m_isSpringTraining = 1; }, "The preseason is underway!", "Spring Training",
         CMD_SPRING_TRAINING},
    };
    for (const CCase& c : cases) {
        // The cases share one league, so every flag that any of them sets is cleared first. A flag
        // used in a new case must be added here.
        CLeagueRecord& record = m_league->GetRecord();
        record.m_isCoachHiringPeriod = record.m_isCoachSystemOn = record.m_isFreeAgencyPeriod = 0;
        record.m_isSeasonOver = record.m_isReplayMode = record.m_isInitialDraftPending = 0;
        record.m_isAmateurDraftPending = record.m_isSpringTraining = 0;
        c.phase(*m_league);
        // Cleared before the screen is built, because the constructor draws; otherwise the panel
        // of the case before would be found.
        headless::ClearDrawLog();
        CLeagueMainScreen screen;
        SCOPED_TRACE(c.caption ? c.caption : "no status");
        EXPECT_EQ(QuadDrawn(360, 650, 300, 80), c.text != nullptr);
        if (c.text == nullptr) {
            EXPECT_EQ(screen.Buttons().Count(), 0);
            // Leaves before the null text and caption are used.
            continue;
        }
        EXPECT_EQ(TextAt(c.text), (CTextAt{c.text, 510, 658, 14, 100, C}));
        ASSERT_EQ(screen.Buttons().Count(), 1);
        const CScreenButton& button = *screen.Buttons().At(0);
        EXPECT_EQ(button.m_caption, c.caption);
        EXPECT_EQ(button.m_command, c.command);
        // The button is centred in the panel: 370 to 650 and 360 to 660 both have their middle at
        // 510, where the text is centred too.
        EXPECT_EQ(std::vector<int>(
                      {button.m_left, button.m_top, button.m_right, button.m_bottom, button.m_bigFont}),
                  std::vector<int>({370, 685, 650, 720, 0}));
    }
}

TEST_F(StandingsDisplayTest, ValuesOutOfRangeAreSkipped) {
    CLeagueRecord& record = m_league->GetRecord();
    // Teams 9 and 50 are not teams of this league; record 2 holds another team's number.
    SetTestConference(0, "American", "AL", {{"East", {1, 9, 2, 50, 3}}, {"West", {4}}}, 0, 60);
    // The record's own number no longer agrees with its place in the file, so the team is left out
    // instead of being shown under the wrong number.
    SaveTestTeam(2, "Mill City", 7, 7, [](CTeam& t) { t.m_number = 7; });
    record.m_leagues[0].m_divisionCount = 7;
    SetTestConference(1, "National", "NL", {{"Central", {}}}, 0, 0);
    record.m_leagueCount = 9;
    DrawStandingsDisplay(STANDINGS_STANDARD);
    EXPECT_FALSE(DrawnTexts("Anchor Bay").empty());
    EXPECT_TRUE(DrawnTexts("Mill City").empty());
    // Two leagues at most, three divisions each.
    EXPECT_EQ(DrawnTexts("Team").size(), 2u);
    headless::ClearDrawLog();
    // These two calls only have to return: mode 7 is none of the known displays.
    DrawStandingsDisplay(STANDINGS_WILD_CARD);
    DrawStandingsDisplay(7);
    // The wrong number is still on file, so drawing did not correct it.
    EXPECT_EQ(Saved(2)->m_number, 7);

    record.m_isPostseason = 1;
    record.m_isSeasonOver = 1;
    // Round and round count both lie far beyond the two rounds that hold data.
    record.m_postseasonRound = 200;
    record.m_postseasonRoundCount = 250;
    record.m_champion = 99;
    m_league->SetSeriesTeam(0, 0, 1, 1);
    m_league->SetSeriesTeam(0, 1, 1, 30);
    // Anchor Bay was drawn by the displays above, so the count below needs an empty log.
    headless::ClearDrawLog();
    DrawStandingsDisplay(STANDINGS_STANDARD);
    // Team 1 is drawn once although its opponent, 30, is no team of the league, and the huge round
    // numbers do not repeat it. Champion 99 gives no winner box.
    EXPECT_EQ(DrawnTexts("Anchor Bay").size(), 1u);
    EXPECT_TRUE(DrawnTexts("WINNER").empty());
}

} // namespace
