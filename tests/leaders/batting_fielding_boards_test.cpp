// The boards of the second overall, split and streak batting groups and of the fielding
// mode: their tables, the split loop, the unfiltered streak pool and the position's line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "leaders/LeaderBoards.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"

namespace {

// getline drops each line end, and a final one adds no empty entry: "a\n\nb\n" gives "a", "", "b".
// The line counts and column offsets in these tests rest on that.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Looks the board up by row.number and not by its place in rows. A number that isn't there is
// reported as a failure, and the section's first row is returned only so that the reference has
// something to bind to.
const CBoardRow& Row(int mode, int group, int board) {
    const CBoardSection* section = FindBoardSection(mode, group);
    EXPECT_NE(section, nullptr);
    for (const CBoardRow& row : section->rows)
        if (row.number == board)
            return row;
    ADD_FAILURE() << "no board " << mode << "/" << group << "/" << board;
    return section->rows.front();
}

// The two innings kinds have a fixed printed width, 6 for a figure such as "1203.2" and 5 for the
// split kind, so figure.width counts for the other kinds only.
int FigureWidth(const CBoardFigure& figure) {
    return figure.kind == EFigureKind::DefensiveInnings ? 6
           : figure.kind == EFigureKind::InningsSplit   ? 5
                                                        : figure.width;
}

// Every label of a header ends in the last column of its figure (the labels after "Player").
TEST(BoardTablesTest, HeaderLabelsEndOverTheirFigures) {
    // Counts the rows compared, so that a section or row gone from the tables fails the test
    // instead of passing unchecked.
    int checked = 0;
    for (const CBoardSection& section : LeaderBoardSections()) {
        if (section.mode == LEADERS_MODE_PITCHING ||
            (section.mode == LEADERS_MODE_BATTING && section.group == 0))
            continue;
        for (const CBoardRow& row : section.rows) {
            std::vector<int> labelEnds;
            const std::string header = row.header;
            // The search starts just past the six letters of "Player", as the labels before it
            // have no figure below them.
            for (std::size_t at = header.find("Player") + 6; at < header.size();) {
                at = header.find_first_not_of(' ', at);
                if (at == std::string::npos)
                    break;
                // find gives npos for the last label, the largest size_t, so min turns it into the
                // header's length and the loop ends there.
                const std::size_t end = std::min(header.find(' ', at), header.size());
                labelEnds.push_back(static_cast<int>(end));
                at = end;
            }
            std::vector<int> figureEnds;
            // Figures start right after the padded name, with one blank between them. With a name
            // width of 29 and figures 2 and 3 wide, the first ends at 31, the next starts at 32
            // and ends at 35.
            int column = row.nameWidth;
            for (const CBoardFigure& figure : row.figures) {
                figureEnds.push_back(column + FigureWidth(figure));
                column += FigureWidth(figure) + 1;
            }
            // The two RBI streak boards pad the name to 26 and end two columns short.
            if (section.mode == LEADERS_MODE_BATTING && section.group == 7 &&
                (row.number == 4 || row.number == 5))
                for (int& end : figureEnds)
                    end += 2;
            EXPECT_EQ(labelEnds, figureEnds) << row.header;
            ++checked;
        }
    }
    // 110 rows in all. A board added to or taken from the sections compared here has to change
    // this sum too.
    EXPECT_EQ(checked, 11 + 5 * 15 + 12 + 12);
}

TEST(BoardTablesTest, SecondOverallFigures) {
    CPlayer p;
    p.SetFirstName("Al");
    p.SetLastName("Ott");
    // Copies the five characters with their padding blanks but not the literal's closing zero.
    std::memcpy(p.m_boardTeamAbbreviation, "NYG  ", 5);
    CSeasonBattingLine& line = p.m_seasonBatting;
    // The figures set here all differ, so a column filled from the wrong field shows up in the
    // expected text.
    line.m_isolatedPower = 1.0;
    line.m_runsCreated = 0.1;
    line.m_runsCreatedPer27 = 0.2;
    line.m_catcherInterference = 4;
    line.m_totalAverage = 0.5;
    line.m_ops = 0.75;
    line.m_avg = 0.25;
    line.m_slg = 0.4;
    // An ISO of 1.000 takes five characters and moves the rest of its row right by one.
    const std::string iso = LeaderBoardRow(1, p, Row(LEADERS_MODE_BATTING, 1, 9));
    EXPECT_EQ(iso.substr(29), "1.000    .1  0.20  .250  .400 \n");
    line.m_isolatedPower = 0.25;
    EXPECT_EQ(LeaderBoardRow(1, p, Row(LEADERS_MODE_BATTING, 1, 9)).substr(29),
              ".250    .1  0.20  .250  .400 \n");
    // Catcher's interference: the one figure, a blank and the line end.
    EXPECT_EQ(LeaderBoardRow(1, p, Row(LEADERS_MODE_BATTING, 1, 1)), "3  1.   A. Ott NYG             4 \n");
    // RC with one decimal and RC27 with two, whichever leads.
    EXPECT_EQ(LeaderBoardRow(1, p, Row(LEADERS_MODE_BATTING, 1, 6)).substr(29),
              "   .1  0.20  .500 .250  .750 \n");
    EXPECT_EQ(LeaderBoardRow(1, p, Row(LEADERS_MODE_BATTING, 1, 7)).substr(29),
              " 0.20    .1  .500 .250  .750 \n");
}

// A generated league whose season, split, streak and fielding figures are cleared.
class BoardsLeagueTest : public ::testing::Test {
protected:
    // The generated players come with figures of their own, so the lines the boards read are
    // zeroed and each test sets only what it wants to see listed. Empty slots in g_allPlayers are
    // skipped.
    void SetUp() override {
        CTestLeagueSpec spec;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        for (auto& player : g_allPlayers)
            if (player) {
                CPlayer& p = *player;
                p.m_seasonBatting = {};
                p.m_battingVsLeft = p.m_battingVsRight = p.m_battingThisWeek = p.m_battingLastWeek = {};
                for (CBattingLine& month : p.m_battingByMonth)
                    month = {};
                for (CFieldingLine& line : p.m_fielding)
                    line = {};
                for (uint8_t& streak : p.m_streaks)
                    streak = 0;
                for (uint8_t& high : p.m_careerHighs)
                    high = 0;
            }
        // Team numbers start at 1. The CTeam lives for one turn of the loop only, while the player
        // pointers taken from its list are used by the tests long after, so they must point to
        // players the team doesn't own.
        for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
            CTeam team;
            team.Load(number);
            team.BuildOrganizationListUnscouted();
            for (CPlayer* player : team.m_players) {
                m_organisation.push_back(player);
                // Keeps the first AA player met and, below, the first pitcher. The streak test
                // needs both to show that neither level nor role keeps a player off those boards.
                if (!m_aaPlayer && team.GetPlayerLevel(player->m_id) == ROSTER_LEVEL_AA)
                    m_aaPlayer = player;
                if (!m_pitcher && player->m_isPitcher)
                    m_pitcher = player;
            }
        }
        // Player(i) indexes without a useful message when the list is short, and the boards
        // listing ten rows need at least that many players, so a small league stops here.
        ASSERT_GE(m_organisation.size(), 40u);
        ASSERT_NE(m_aaPlayer, nullptr);
        ASSERT_NE(m_pitcher, nullptr);
        // The sort direction is a global that outlives a test. PercentagesAndInnings leaves it at
        // 0, and this line puts it back for the next one.
        g_sortDescending = 1;
        g_league->m_month = 5;
        g_league->m_day = 10;
        g_league->m_weekday = 3;
    }
    void TearDown() override { g_sortFieldingPosition = 1; }
    CPlayer& Player(int i) { return *m_organisation[static_cast<std::size_t>(i)]; }
    // The work is new for each call, but the pool is the fixture's, so a test can look at who was
    // collected after the text is built. It holds the players of the last split, and m_splitIndex
    // that split's index.
    std::string Build(const CLeaderSelection& selection) {
        CLeaderBoardWork work;
        work.selection = selection;
        std::string text = BuildLeaderBoardText(work, m_pool);
        m_splitIndex = work.splitIndex;
        return text;
    }
    // A qualify mode of 1 applies the board's minimums and 0 lists players without them. The
    // fields not set here keep the defaults of CLeaderSelection.
    static CLeaderSelection Select(int mode, int group, int board, int qualify = 1) {
        CLeaderSelection s;
        s.m_mode = mode;
        s.m_group = group;
        s.m_board = board;
        s.m_qualifyMode = qualify;
        return s;
    }
    // The lines that start a split: "6 ..." title lines.
    static std::vector<std::string> Titles(const std::string& text) {
        std::vector<std::string> titles;
        // "6 Combined League Leaders " is 26 characters long, so cutting there leaves the board
        // and split names, such as "Homeruns in May:".
        for (const std::string& line : Lines(text))
            if (line.rfind("6 Combined", 0) == 0)
                titles.push_back(line.substr(26));
        return titles;
    }

    std::unique_ptr<CTestLeague> m_league;
    std::vector<CPlayer*> m_organisation;
    std::vector<CPlayer*> m_pool;
    CPlayer* m_aaPlayer = nullptr;
    CPlayer* m_pitcher = nullptr;
    int m_splitIndex = -1;
};

TEST_F(BoardsLeagueTest, WeeklyAndMonthlySplitsFollowTheMonth) {
    struct CCase {
        int month;
        std::vector<std::string> titles;
    };
    const std::vector<std::string> all = {"Current Week", "Last Week", "in April",  "in May",
                                          "in June",      "in July",   "in August", "in September/October"};
    // The two weekly splits are there in any month, and each month from April adds one: August
    // gives 2 + 5 = 7. September closes the list, so 12 and even 200 give all eight, while 0
    // counts as before April.
    const CCase cases[] = {
        {1, {all.begin(), all.begin() + 2}},
        {3, {all.begin(), all.begin() + 2}},
        {4, {all.begin(), all.begin() + 3}},
        {8, {all.begin(), all.begin() + 7}},
        {9, all},
        {12, all},
        {0, {all.begin(), all.begin() + 2}},
        {200, all},
    };
    for (const CCase& c : cases) {
        g_league->m_month = c.month;
        const std::string text = Build(Select(LEADERS_MODE_BATTING, 3, 5));
        std::vector<std::string> expected;
        for (const std::string& title : c.titles)
            expected.push_back("Homeruns " + title + ":");
        EXPECT_EQ(Titles(text), expected) << "month " << c.month;
        // A rule before every split but the first.
        const std::vector<std::string> lines = Lines(text);
        EXPECT_NE(lines.front(), "~");
        int rules = 0;
        // Looks one line past each rule, since a rule must be followed at once by the title of the
        // next split.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == "~") {
                ++rules;
                EXPECT_EQ(lines[i + 1].rfind("6 Combined League Leaders Homeruns ", 0), 0u);
            }
        EXPECT_EQ(rules, static_cast<int>(c.titles.size()) - 1) << "month " << c.month;
        // The index is zero-based and stays on the last split built: in August seven titles, six
        // rules and index 6.
        EXPECT_EQ(m_splitIndex, static_cast<int>(c.titles.size()) - 1);
    }
}

// Player 1 has a different count on each side, so a split that read the other's line, or kept the
// pool of the one before, would put the wrong number in its rows.
TEST_F(BoardsLeagueTest, EachSplitCollectsItsOwnPoolFromItsLine) {
    Player(0).m_battingVsLeft.m_homeRuns = 9;
    Player(1).m_battingVsRight.m_homeRuns = 7;
    Player(1).m_battingVsLeft.m_homeRuns = 1;
    CLeaderSelection s = Select(LEADERS_MODE_BATTING, 2, 5);
    s.m_showTop = 2;
    const std::vector<std::string> lines = Lines(Build(s));
    // Each split has a title, an empty line, the header and two rows, which makes five, and one
    // rule stands between the two.
    ASSERT_EQ(lines.size(), 5u + 1u + 5u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Homeruns vs. LHP:");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "6  Pos  Player               HR  AB   H 2B 3B RBI  BB   K   AVG");
    EXPECT_EQ(lines[3].substr(29, 2), " 9");
    EXPECT_EQ(lines[4].substr(29, 2), " 1");
    EXPECT_EQ(lines[5], "~");
    EXPECT_EQ(lines[6], "6 Combined League Leaders Homeruns vs. RHP:");
    EXPECT_EQ(lines[9].substr(29, 2), " 7");
    // The last split's line stays in the players; ranks begin at 1 again.
    EXPECT_EQ(lines[9].substr(0, 5), "3  1.");
    // Each split copies its own line over m_recentBatting before ranking. Player 0 led the first
    // split with 9 but ends with the 0 he has against right-handers.
    EXPECT_EQ(Player(1).m_recentBatting.m_homeRuns, 7);
    EXPECT_EQ(Player(0).m_recentBatting.m_homeRuns, 0);
}

// March gives just the two weekly splits. Weekday 1 is the start of the week, and even then a
// player with no plate appearances must not qualify for a rate board.
TEST_F(BoardsLeagueTest, EmptySplitsKeepTheirLinesAndCurrentWeekNeedsPlateAppearances) {
    g_league->m_month = 3;
    g_league->m_weekday = 1;
    // Nobody has batted this week: "Yes" empties the rate boards, "ALL" lists zeros.
    for (int board : {0, 12, 13}) {
        const std::vector<std::string> lines = Lines(Build(Select(LEADERS_MODE_BATTING, 3, board)));
        // With no rows a split still prints its title, empty line and header, so the text is 3 + 1
        // + 3 lines.
        ASSERT_EQ(lines.size(), 3u + 1u + 3u) << board;
        EXPECT_EQ(lines[3], "~");
        CLeaderSelection all = Select(LEADERS_MODE_BATTING, 3, board, 0);
        all.m_showTop = 10;
        const std::vector<std::string> listed = Lines(Build(all));
        // Ten rows under three heading lines make 13 for each split, and the rule between them
        // brings the total to 27.
        ASSERT_EQ(listed.size(), 2u * 13u + 1u);
        EXPECT_NE(listed[3].find(" .000 "), std::string::npos);
    }
    EXPECT_EQ(Lines(Build(Select(LEADERS_MODE_BATTING, 2, 0)))[0],
              "6 Combined League Leaders Batting Average vs. LHP:");
}

// Calls PlayerQualifies directly with a hand-filled work, so each minimum can be tried on both
// sides of its limit: in the past month 87 plate appearances pass and 86 don't, and on weekday 3
// the limit lies between 9 and 10.
TEST_F(BoardsLeagueTest, SplitMinimumsApplyToTheRateBoardsOnly) {
    struct CCase {
        const char* name;
        int group, board, split, teamGames, pa;
        bool accepted;
    };
    const CCase cases[] = {
        {"past month 87", 3, 0, 2, 100, 87, true},
        {"past month 86", 3, 12, 2, 100, 86, false},
        {"pinch hitter 20", 5, 13, 2, 100, 20, true},
        {"pinch hitter 10", 5, 0, 2, 100, 10, false},
        {"weekday 3 needs 10", 3, 0, 0, 100, 10, true},
        {"weekday 3 refuses 9", 3, 0, 0, 100, 9, false},
        {"minor league 310 of 100", 6, 0, 1, 100, 310, false},
        {"HR board has none", 3, 5, 2, 100, 0, true},
        {"PA board has none", 6, 11, 0, 100, 0, true},
        {"SH board has none", 5, 15, 1, 100, 0, true},
    };
    for (const CCase& c : cases) {
        CPlayer p;
        // The check reads the recent line, which a full build fills from the split. Here nothing
        // is built, so the test fills it itself.
        p.m_recentBatting.m_plateAppearances = static_cast<uint16_t>(c.pa);
        CLeaderBoardWork work;
        // The qualify mode stays at its default of 1, because at 0 the refused cases would be let
        // through.
        work.selection = Select(LEADERS_MODE_BATTING, c.group, c.board);
        work.teamGames = c.teamGames;
        work.splitIndex = c.split;
        EXPECT_EQ(PlayerQualifies(work, p), c.accepted) << c.name;
    }
}

TEST_F(BoardsLeagueTest, StreakBoardsListEveryPlayerWhateverTheFilters) {
    Player(2).m_streaks[STREAK_LONGEST_HITTING] = 12;
    Player(2).m_streaks[STREAK_CURRENT_HITTING] = 12;
    Player(3).m_streaks[STREAK_LONGEST_HITTING] = 8;
    Player(3).m_streaks[STREAK_CURRENT_HITTING] = 2;
    m_pitcher->m_streaks[STREAK_LONGEST_HITTING] = 5;
    m_aaPlayer->m_streaks[STREAK_LONGEST_HITTING] = 4;
    Player(4).m_careerHighs[CAREER_HIGH_HITS] = 5;
    // The values above must belong to five rows in a known order. If one of these players were
    // also the pitcher or the AA player, a streak would be overwritten and the order below would
    // change.
    for (int i = 2; i <= 4; ++i) {
        ASSERT_NE(&Player(i), m_pitcher);
        ASSERT_NE(&Player(i), m_aaPlayer);
    }

    CLeaderSelection plain = Select(LEADERS_MODE_BATTING, 7, 0, 0);
    plain.m_showTop = 100;
    const std::string unfiltered = Build(plain);
    // The pool takes in the whole of every organisation, pitchers and minor leaguers included.
    EXPECT_EQ(m_pool.size(), m_organisation.size());
    CLeaderSelection filtered = plain;
    filtered.m_rookiesOnly = true;
    filtered.m_position = 6;
    filtered.m_qualifyMode = 1;
    // Rookies only, shortstops only and the minimums switched on must give the same text to the
    // last character.
    EXPECT_EQ(Build(filtered), unfiltered);

    const std::vector<std::string> lines = Lines(unfiltered);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Longest Hitting Streak :");
    // The longest streak and the current one: the same number twice when they agree.
    EXPECT_EQ(lines[3].substr(28), " 12  12 ");
    EXPECT_EQ(lines[4].substr(28), "  8   2 ");
    EXPECT_EQ(lines[5].substr(28), "  5   0 ");
    EXPECT_EQ(lines[6].substr(28), "  4   0 ");
    // The pool is left sorted by the leading figure, 12, 8, 5, 4, so the pitcher is third and the
    // AA player fourth.
    EXPECT_EQ(m_pool[2], m_pitcher);
    EXPECT_EQ(m_pool[3], m_aaPlayer);
    // A new season clears the streaks; the single-game highs stay.
    for (CPlayer* player : m_organisation)
        for (uint8_t& streak : player->m_streaks)
            streak = 0;
    EXPECT_EQ(Lines(Build(plain))[3].substr(28), "  0   0 ");
    plain.m_board = 8;
    EXPECT_EQ(Lines(Build(plain))[3].substr(28), "   5 ");
    // The RBI streak boards pad the name to 26.
    plain.m_board = 4;
    EXPECT_EQ(Lines(Build(plain))[3].size(), 26u + 12u);
}

class FieldingBoardsTest : public BoardsLeagueTest {
protected:
    // Moves the catchers the league was generated with to first base, so the only catchers are
    // those a test makes with Catcher() and its row counts are exact. The base SetUp must run
    // first, as it fills m_organisation.
    void SetUp() override {
        BoardsLeagueTest::SetUp();
        for (CPlayer* player : m_organisation)
            if (player->m_position == 2)
                player->m_position = 3;
    }
    // The fielding lines are indexed by position code, so a catcher's is at 2. The ten games let
    // him through when the minimums apply; the caller fills in the rest through the returned
    // reference.
    CFieldingLine& Catcher(int i) {
        Player(i).m_position = 2;
        Player(i).m_fielding[2].m_games = 10;
        return Player(i).m_fielding[2];
    }
    // The position goes into both the global and the selection. Setting one alone would leave the
    // other at the position of an earlier board.
    std::string BuildAt(int position, int board, int qualify = 1) {
        g_sortFieldingPosition = position;
        CLeaderSelection s = Select(LEADERS_MODE_FIELDING, 0, board, qualify);
        s.m_position = position;
        return Build(s);
    }
};

TEST_F(FieldingBoardsTest, TitlesNameThePosition) {
    EXPECT_EQ(Lines(BuildAt(2, 0))[0], "6 Combined League Leaders Games Started (Catcher) :");
    EXPECT_EQ(Lines(BuildAt(2, 5))[0], "6 Combined League Leaders  Double Plays (Catcher) :");
    EXPECT_EQ(Lines(BuildAt(6, 9))[0], "6 Combined League Leaders Runners Thrown Out (Shortstop) :");
    // An unknown code: a blank name and the empty line, never another player's bytes.
    const std::vector<std::string> unknown = Lines(BuildAt(13, 0, 0));
    EXPECT_EQ(unknown[0], "6 Combined League Leaders Games Started ( ) :");
    // No player has position 13, so even without minimums only the title, the empty line and the
    // header remain.
    EXPECT_EQ(unknown.size(), 3u);
}

TEST_F(FieldingBoardsTest, PercentagesAndInnings) {
    CFieldingLine& perfect = Catcher(0);
    perfect.m_fieldingPct = 1.0;
    perfect.m_totalChances = 50;
    perfect.m_putouts = 50;
    perfect.m_thrownOutPct = 1.0;
    perfect.m_runnersThrownOut = 4;
    perfect.m_stealAttempts = 4;
    // The innings are chosen so that whole innings tie and the thirds must decide: 1204.0, then
    // 1203.2, 1203.1 and 57.0. The digit after the point counts thirds and isn't a decimal.
    perfect.m_innings = 1203;
    perfect.m_thirds = 2;
    CFieldingLine& third = Catcher(1);
    third.m_thrownOutPct = 1.0 / 3.0;
    third.m_runnersThrownOut = 1;
    third.m_stealAttempts = 3;
    third.m_innings = 1204;
    Catcher(2).m_innings = 1203;
    Catcher(2).m_thirds = 1;
    Catcher(3).m_innings = 57;

    std::vector<std::string> lines = Lines(BuildAt(2, 7));
    EXPECT_EQ(lines[3].substr(30, 6), "1.000 ");
    lines = Lines(BuildAt(2, 10));
    // Three heading lines and the four catchers made above. The stored percentage is a fraction
    // printed as a percentage with one decimal, so 1/3 becomes 33.3.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3].substr(30), "100.0   4   4 ");
    EXPECT_EQ(lines[4].substr(30), " 33.3   1   3 ");
    lines = Lines(BuildAt(2, 8));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3].substr(30, 7), "1204.0 ");
    EXPECT_EQ(lines[4].substr(30, 7), "1203.2 ");
    EXPECT_EQ(lines[5].substr(30, 7), "1203.1 ");
    EXPECT_EQ(lines[6].substr(30, 7), "  57.0 ");
    // Ascending, as after the pitching mode: the smallest first.
    g_sortDescending = 0;
    EXPECT_EQ(Lines(BuildAt(2, 8))[3].substr(30, 7), "  57.0 ");
}

TEST_F(FieldingBoardsTest, FiguresComeFromTheSelectedPositionsLine) {
    Catcher(0).m_runnersThrownOut = 6;
    Player(0).m_fielding[3].m_runnersThrownOut = 0;
    Player(5).m_position = 3;
    Player(5).m_fielding[3].m_games = 20;
    Player(5).m_fielding[3].m_putouts = 150;
    // A decoy: this first baseman's putouts at catcher are higher than the 150 at his own
    // position, so reading the wrong line would print 999.
    Player(5).m_fielding[2].m_putouts = 999;
    // Runners thrown out chosen at "C", then "1B": the first baseman's zero counts.
    std::vector<std::string> lines = Lines(BuildAt(3, 9));
    EXPECT_EQ(lines[0], "6 Combined League Leaders Runners Thrown Out (First Base) :");
    // One row only, since he alone among the first basemen has games at the position. Player 0
    // leads with 6 as a catcher and must not appear.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].substr(30), "  0   0    .0 ");
    lines = Lines(BuildAt(3, 2));
    EXPECT_EQ(lines[3].substr(30, 5), " 150 ");
    // Qualify 0 lists players of the position without a game there.
    const std::size_t firstBasemen = [&] {
        // Counted from the league and not written as a number, as it depends on the generated
        // rosters and on the catchers SetUp moved to first base.
        std::size_t n = 0;
        for (CPlayer* player : m_organisation)
            n += player->m_position == 3;
        return n;
    }();
    BuildAt(3, 2, 0);
    EXPECT_EQ(m_pool.size(), firstBasemen);
    BuildAt(3, 2);
    EXPECT_EQ(m_pool.size(), 1u);
}

} // namespace
