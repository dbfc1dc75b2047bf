// The pitching boards: every board's columns, the figures as printed, and the pools and
// splits of a generated league.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "leaders/LeaderBoards.h"
#include "leaders/LeagueLeadersScreen.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "support/UnsteppedChanges.h"

namespace {

// Blank lines survive as empty strings, so the fixed positions the tests use for titles and rows
// in a board of several lists stay right.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The columns just past the end of each blank-separated word from column `from` on.
std::vector<std::size_t> WordEnds(const std::string& text, std::size_t from) {
    // Each entry is the column after a word's last character: "ab  c" read from 0 gives 2 and 5.
    // The figures are right-aligned, so these ends are what has to line up with the header.
    std::vector<std::size_t> ends;
    for (std::size_t i = from; i < text.size(); ++i)
        if (text[i] != ' ' && text[i] != '\n' &&
            (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n'))
            ends.push_back(i + 1);
    return ends;
}

// Returns a reference into the board tables, so the tests work on the very rows the report uses.
const CBoardRow& RowOf(int group, int board) {
    const CBoardSection* section = FindBoardSection(LEADERS_MODE_PITCHING, group);
    if (section)
        for (const CBoardRow& row : section->rows)
            if (row.number == board)
                return row;
    // A missing board is reported as a failure, but a reference still has to be returned. The
    // static row outlives the call and has no figures, so a caller that checks its figure index
    // stops there.
    static const CBoardRow none{-1, "", "", nullptr, 0, {}};
    ADD_FAILURE() << "no board " << board << " in group " << group;
    return none;
}

// A pitcher with 1 in every count and .500 in every rate, on every line the boards read.
CPlayer OnesEverywhere() {
    // Small values make every figure print as one word that fits its column. The row can then be
    // compared with its header word by word, and a test has to change only the field it is about.
    CPlayer p;
    p.SetFirstName("John");
    p.SetLastName("Smith");
    // Exactly five characters are copied, blanks included and without the terminator.
    std::memcpy(p.m_boardTeamAbbreviation, "NYY  ", 5);
    p.m_isPitcher = 1;
    // Cleared first, so a field missing from the lists below would show as 0 and not as garbage.
    p.m_seasonPitching = {};
    CSeasonPitchingLine& s = p.m_seasonPitching;
    // The counts are set through pointers, so the 16-bit and the 8-bit fields need separate lists.
    // A field whose type changes has to move to the other one.
    for (uint16_t* count : {&s.m_innings, &s.m_atBats, &s.m_hits, &s.m_strikeouts, &s.m_battersFaced,
                            &s.m_runSupport, &s.m_walks})
        *count = 1;
    for (uint8_t* count : {&s.m_games,
                           &s.m_gamesStarted,
                           &s.m_wins,
                           &s.m_losses,
                           &s.m_saves,
                           &s.m_doubles,
                           &s.m_sacHits,
                           &s.m_sacFlies,
                           &s.m_triples,
                           &s.m_homeRuns,
                           &s.m_runs,
                           &s.m_earnedRuns,
                           &s.m_balks,
                           &s.m_wildPitches,
                           &s.m_hitBatsmen,
                           &s.m_gamesFinished,
                           &s.m_doublePlays,
                           &s.m_qualityStarts,
                           &s.m_runnersLeft,
                           &s.m_runnersLeftScored,
                           &s.m_saveOpportunities,
                           &s.m_blownSaves,
                           &s.m_inheritedRunners,
                           &s.m_inheritedRunnersScored,
                           &s.m_reliefAppearances,
                           &s.m_completeGames,
                           &s.m_shutouts,
                           &s.m_stolenBasesAllowed,
                           &s.m_caughtStealing,
                           &s.m_holds})
        *count = 1;
    s.m_thirds = 1;
    for (double* rate :
         {&s.m_runnersPerNine, &s.m_avgAgainst, &s.m_obpAgainst, &s.m_slgAgainst, &s.m_hitsPerNine,
          &s.m_strikeoutsPerNine, &s.m_homeRunsPerNine, &s.m_walksPerNine, &s.m_completeGamePct,
          &s.m_componentEra, &s.m_qualityStartPct, &s.m_runSupportPerNine, &s.m_runnersLeftScoredPct,
          &s.m_inheritedRunnersScoredPct, &s.m_era})
        *rate = 0.5;
    s.m_savePct = 0.5;
    CPitchingLine& w = p.m_recentPitching;
    // The values go in by position: four rates, then the counts, with one member in tenth place
    // left value-initialised by the empty braces. Adding or moving a member of CPitchingLine
    // shifts everything after it.
    w = {0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1, 1, {}, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::fill(std::begin(p.m_streaks), std::end(p.m_streaks), uint8_t{1});
    std::fill(std::begin(p.m_careerHighs), std::end(p.m_careerHighs), uint8_t{1});
    p.m_consecutiveSavesConverted = 1;
    return p;
}

TEST(PitchingBoardsTest, EveryButtonHasItsBoardAndEveryFigureEndsUnderItsHeaderWord) {
    // Where the header and the figures part, as the boards have always printed them.
    const std::set<std::pair<int, int>> misaligned = {{1, 9}, {1, 10}, {6, 12}};
    const CPlayer p = OnesEverywhere();
    // Walks through all eight pitching groups. For each it compares the buttons offered with the
    // rows that exist, and then the printed columns with the header.
    for (int group = 0; group <= 7; ++group) {
        const CBoardSection* section = FindBoardSection(LEADERS_MODE_PITCHING, group);
        ASSERT_NE(section, nullptr) << group;
        std::vector<int> buttons, rows;
        for (const CLeaderBoardButton& button : LeaderBoardButtons(LEADERS_MODE_PITCHING, group, 0))
            buttons.push_back(button.board);
        for (const CBoardRow& row : section->rows)
            rows.push_back(row.number);
        // The vectors are compared in order, so the boards must also be listed in the same
        // sequence as their buttons.
        EXPECT_EQ(rows, buttons) << "group " << group;

        for (const CBoardRow& row : section->rows) {
            SCOPED_TRACE("group " + std::to_string(group) + " board " + std::to_string(row.number));
            const std::string header = row.header;
            const std::string text = LeaderBoardRow(1, p, row);
            ASSERT_EQ(text.rfind("3  1.   J. Smith NYY", 0), 0u);
            ASSERT_EQ(header.rfind("6  Pos  Player", 0), 0u);
            // The search starts at the name width, so the rank, the name and the abbreviation are
            // not counted as figures.
            const std::vector<std::size_t> figureEnds =
                WordEnds(text, static_cast<std::size_t>(row.nameWidth));
            // 14 is the length of "6  Pos  Player", so the search starts right behind the label of
            // the name column.
            const std::vector<std::size_t> headerEnds = WordEnds(header, 14);
            // The counts are checked first, also for the boards listed as misaligned: those may
            // differ in column but not in the number of figures.
            ASSERT_EQ(figureEnds.size(), row.figures.size()) << text;
            ASSERT_EQ(headerEnds.size(), row.figures.size()) << header;
            if (!misaligned.count({group, row.number})) {
                EXPECT_EQ(figureEnds, headerEnds) << header << "\n" << text;
            }
        }
    }
    // Board 12 of the streaks: ERA one column right of its label.
    const CBoardRow& csvo = RowOf(6, 12);
    // Only the last word is compared, because ERA is the last column of this board.
    EXPECT_EQ(WordEnds(LeaderBoardRow(1, p, csvo), 30).back(), WordEnds(csvo.header, 14).back() + 1);
}

TEST(PitchingBoardsTest, FiguresPrintAsStored) {
    struct CCase {
        const char* name;
        // The figure is a zero-based index into the row's figures, not a column of the text.
        int group, board, figure;
        void (*setUp)(CPlayer&);
        const char* text;
    };
    // Each text includes the blank that follows a figure. The percentages are stored as fractions
    // and printed times 100. A negative value keeps its zero, as in -0.56, while a positive one
    // below 1 drops it. 9.25 can be stored exactly and comes out as 9.3, so a half is rounded up.
    // An ERA that is not a number is printed as "nan" in the usual width.
    const CCase cases[] = {
        {"IP 123.2", 0, 0, 5,
         [](CPlayer& p) { p.m_seasonPitching.m_innings = 123, p.m_seasonPitching.m_thirds = 2; }, "123.2 "},
        {"IP 7.1", 0, 0, 5,
         [](CPlayer& p) { p.m_seasonPitching.m_innings = 7, p.m_seasonPitching.m_thirds = 1; }, "  7.1 "},
        {"split IP 9.1", 4, 6, 0,
         [](CPlayer& p) { p.m_recentPitching.m_innings = 9, p.m_recentPitching.m_thirds = 1; }, "  9.1 "},
        {"ERA NaN", 0, 0, 0, [](CPlayer& p) { p.m_seasonPitching.m_era = std::nan(""); }, "  nan "},
        {"SV% 0.75", 1, 8, 0, [](CPlayer& p) { p.m_seasonPitching.m_savePct = 0.75; }, " 75.0 "},
        {"SV% full", 1, 8, 0, [](CPlayer& p) { p.m_seasonPitching.m_savePct = 1.0; }, "100.0 "},
        {"SV% 0.005", 1, 8, 0, [](CPlayer& p) { p.m_seasonPitching.m_savePct = 0.005; }, "   .5 "},
        {"CG% without a start", 1, 1, 0, [](CPlayer& p) { p.m_seasonPitching.m_completeGamePct = 0; },
         "   .0 "},
        {"QS% without a start", 1, 4, 0, [](CPlayer& p) { p.m_seasonPitching.m_qualityStartPct = 0; },
         "   .0 "},
        {"CERA without baserunners", 2, 15, 0, [](CPlayer& p) { p.m_seasonPitching.m_componentEra = -0.56; },
         "-0.56 "},
        {"K/9 on the third group", 2, 14, 0,
         [](CPlayer& p) { p.m_seasonPitching.m_strikeoutsPerNine = 9.25; }, " 9.3 "},
        {"CSVO", 6, 12, 0, [](CPlayer& p) { p.m_consecutiveSavesConverted = 255; }, " 255 "},
        {"career K/G", 6, 13, 0, [](CPlayer& p) { p.m_careerHighs[CAREER_HIGH_STRIKEOUTS] = 17; }, "  17 "},
        {"career LWS", 6, 13, 3, [](CPlayer& p) { p.m_careerHighs[CAREER_HIGH_WINNING_STREAK] = 9; },
         "   9 "},
    };
    for (const CCase& c : cases) {
        // Every case starts from a new pitcher, so changes do not add up.
        CPlayer p = OnesEverywhere();
        c.setUp(p);
        const CBoardRow& row = RowOf(c.group, c.board);
        // Must stop the test before the index is used. It also catches the empty row that RowOf
        // returns for a missing board.
        ASSERT_LT(static_cast<std::size_t>(c.figure), row.figures.size()) << c.name;
        EXPECT_EQ(BoardFigureText(row.figures[static_cast<std::size_t>(c.figure)], p), c.text) << c.name;
    }
}

// Each case makes one value a single character wider than its column. The row has to grow by that
// character, with the figures after it unchanged, so that no digit is cut off and no neighbour is
// squeezed.
TEST(PitchingBoardsTest, AWideValueWidensItsRowAndMovesTheRestRight) {
    struct CCase {
        const char* name;
        int group, board, figure;
        void (*widen)(CPlayer&);
    };
    const CCase cases[] = {
        {"100 wins", 0, 3, 0, [](CPlayer& p) { p.m_seasonPitching.m_wins = 100; }},
        {"100 complete games", 1, 0, 0, [](CPlayer& p) { p.m_seasonPitching.m_completeGames = 100; }},
        {"100 save opportunities", 1, 6, 0, [](CPlayer& p) { p.m_seasonPitching.m_saveOpportunities = 100; }},
        {"RS/G 10.0", 2, 16, 0, [](CPlayer& p) { p.m_seasonPitching.m_runSupportPerNine = 10.0; }},
        {"1000 at-bats against", 3, 7, 2, [](CPlayer& p) { p.m_recentPitching.m_atBats = 1000; }},
        {"100 saves beside CSVO", 6, 12, 1, [](CPlayer& p) { p.m_seasonPitching.m_saves = 100; }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CBoardRow& row = RowOf(c.group, c.board);
        const CPlayer narrow = OnesEverywhere();
        CPlayer wide = OnesEverywhere();
        c.widen(wide);
        // The text of all figures after the widened one, taken from the unchanged pitcher, plus
        // the newline that ends the row.
        std::string tail;
        for (std::size_t i = static_cast<std::size_t>(c.figure) + 1; i < row.figures.size(); ++i)
            tail += BoardFigureText(row.figures[i], narrow);
        tail += "\n";
        const std::string before = LeaderBoardRow(1, narrow, row);
        const std::string after = LeaderBoardRow(1, wide, row);
        // Exactly one more: 100 wins take three characters in a column made for two.
        EXPECT_EQ(after.size(), before.size() + 1);
        // Comparing from the end shows that the later figures moved right as a block.
        EXPECT_EQ(after.substr(after.size() - tail.size()), tail);
    }
}

// A generated league with every pitching line cleared and the team games given; the
// organisations' pitchers by team.
class PitchingBoardLeagueTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_league = std::make_unique<CTestLeague>(CTestLeagueSpec{});
        ASSERT_TRUE(m_league->IsBuilt());
        for (auto& player : g_allPlayers) {
            if (!player)
                continue;
            CPlayer& p = *player;
            // The generated numbers are cleared on every line the boards read: season, splits,
            // months, minors, streaks and career highs. A test can then rely on 0 wherever it has
            // set nothing.
            p.m_seasonPitching = {};
            p.m_pitchingVsLeft = p.m_pitchingVsRight = p.m_pitchingThisWeek = p.m_pitchingLastWeek = {};
            p.m_pitchingHome = p.m_pitchingAway = {};
            std::fill(std::begin(p.m_pitchingByMonth), std::end(p.m_pitchingByMonth), CPitchingLine{});
            std::fill(std::begin(p.m_minorPitching), std::end(p.m_minorPitching), CPitchingLine{});
            std::fill(std::begin(p.m_streaks), std::end(p.m_streaks), uint8_t{0});
            std::fill(std::begin(p.m_careerHighs), std::end(p.m_careerHighs), uint8_t{0});
            p.m_consecutiveSavesConverted = 0;
        }
        for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
            CTeam team;
            team.Load(number);
            team.BuildOrganizationListUnscouted();
            std::vector<CPlayer*> pitchers;
            // Splits each organisation into its pitchers and remembers the first other player
            // found. The tests give him numbers to show that he is not listed.
            for (CPlayer* player : team.m_players)
                if (player->m_isPitcher)
                    pitchers.push_back(player);
                else if (!m_batter)
                    m_batter = player;
            ASSERT_GE(pitchers.size(), 3u);
            m_pitchers.push_back(pitchers);
        }
        ASSERT_NE(m_batter, nullptr);
        // With no games played the minimum starts at 0 innings, and a test that needs more sets
        // its own.
        SetTeamGames(0);
        // Ascending, as the ERA boards need it. Tests of counting boards turn it round themselves.
        g_sortDescending = 0;
    }

    // Gives every team the same numbers. Home decisions are stored as wins and road decisions as
    // losses, since the boards need only the sum of both. The fields hold 8 bits, so a number
    // above 255 would wrap.
    static void SetTeamGames(int games, int homeDecisions = 0, int roadDecisions = 0) {
        CLayingOutLeague layingOut;
        for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
            CTeam team;
            team.Load(number);
            team.m_gamesPlayed = static_cast<uint8_t>(games);
            team.m_homeWins = static_cast<uint8_t>(homeDecisions);
            team.m_homeLosses = 0;
            team.m_awayWins = 0;
            team.m_awayLosses = static_cast<uint8_t>(roadDecisions);
            // The team object is local, so the new numbers reach the boards only by being saved.
            team.Save(number);
        }
    }
    // The i-th pitcher of the first team, named for the rows.
    CPlayer& Pitcher(std::size_t i, const char* name) {
        // at throws on an index past the end, so a team with too few pitchers fails visibly.
        CPlayer& p = *m_pitchers[0].at(i);
        p.SetLastName(name);
        return p;
    }
    // A group with splits returns several lists in one text, each with its own three heading lines
    // and with a "~" line between them. A showTop of 0 leaves the headings alone.
    std::vector<std::string> Build(int group, int board, int qualify, int showTop = 15) {
        CLeaderBoardWork work;
        work.selection.m_mode = LEADERS_MODE_PITCHING;
        work.selection.m_group = group;
        work.selection.m_board = board;
        work.selection.m_qualifyMode = qualify;
        work.selection.m_showTop = showTop;
        return Lines(BuildLeaderBoardText(work, m_pool));
    }
    bool InPool(const CPlayer& p) const {
        // Compares addresses, so two players with the same name are not confused.
        return std::find(m_pool.begin(), m_pool.end(), &p) != m_pool.end();
    }
    // The last names of the rows, "~" for a split rule.
    static std::vector<std::string> Names(const std::vector<std::string>& lines) {
        // In "3  1.   J. Smith NYY" the last name starts at column 11, after eight columns of
        // prefix and rank and the three of "J. ". It ends at the next blank, so the test names
        // must be single words.
        std::vector<std::string> names;
        for (const std::string& line : lines) {
            if (line == "~")
                names.push_back("~");
            else if (line.rfind("3  ", 0) == 0)
                names.push_back(line.substr(11, line.find(' ', 11) - 11));
        }
        return names;
    }

    std::unique_ptr<CTestLeague> m_league;
    // Indexed by team number minus one.
    std::vector<std::vector<CPlayer*>> m_pitchers;
    CPlayer* m_batter = nullptr;
    std::vector<CPlayer*> m_pool;
};

TEST_F(PitchingBoardLeagueTest, StartersEraListBeginsWithTheLowestQualifiedEra) {
    // Ten team games ask a starter for ten innings. "Middle" has exactly ten and is listed, while
    // "Short" with nine is left out although his 0.50 would lead.
    SetTeamGames(10);
    const std::vector<std::string> empty = Build(0, 0, 1);
    ASSERT_EQ(empty.size(), 3u); // nobody has pitched ten innings
    EXPECT_EQ(empty[0], "6 Combined League Leaders Earned Run Average :");
    EXPECT_EQ(empty[2], "6  Pos  Player                ERA   G  W  L SV    IP  HA  ER  BB   K");

    struct CLine {
        const char* name;
        int innings;
        double era;
    };
    const CLine lines[] = {{"Middle", 10, 3.5}, {"Best", 12, 2.1}, {"Worst", 40, 4.0}, {"Short", 9, 0.5}};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        CPlayer& p = Pitcher(i, lines[i].name);
        p.m_seasonPitching.m_innings = static_cast<uint16_t>(lines[i].innings);
        p.m_seasonPitching.m_era = lines[i].era;
    }
    m_batter->m_seasonPitching.m_innings = 50; // not a pitcher: never listed
    const std::vector<std::string> board = Build(0, 0, 1);
    EXPECT_EQ(Names(board), (std::vector<std::string>{"Best", "Middle", "Worst"}));
    // The ERA takes the five columns right behind the name width of 28.
    EXPECT_EQ(board[3].substr(28, 5), " 2.10");
    // Without a minimum the short pitcher is listed, behind every pitcher whose ERA is still 0:
    // those who have not pitched, whose ERA has no value yet.
    const std::vector<std::string> everyone = Build(0, 0, 0);
    // The pool is asked instead of the rows, because the pitchers at 0 come first and can push him
    // beyond the fifteen that are shown.
    EXPECT_TRUE(InPool(Pitcher(3, "Short")));
    EXPECT_EQ(everyone[3].substr(28, 5), " -.--");
}

// The sort values are about 10.333, 11 and 10.666, so two outs rank above one and both stay below
// the next full inning.
TEST_F(PitchingBoardLeagueTest, InningsOrderCountsEachOutAsPoint333) {
    const int innings[][2] = {{10, 1}, {11, 0}, {10, 2}};
    const char* names[] = {"TenOne", "Eleven", "TenTwo"};
    for (std::size_t i = 0; i < 3; ++i) {
        CPlayer& p = Pitcher(i, names[i]);
        p.m_seasonPitching.m_innings = static_cast<uint16_t>(innings[i][0]);
        p.m_seasonPitching.m_thirds = static_cast<uint16_t>(innings[i][1]);
    }
    g_sortDescending = 1;
    // Three rows are enough: everybody else has no innings and sorts behind them.
    const std::vector<std::string> names3 = Names(Build(0, 6, 0, 3));
    EXPECT_EQ(names3, (std::vector<std::string>{"Eleven", "TenTwo", "TenOne"}));
}

// One board makes two lists from two different lines of the same pitcher. Whether he qualifies for
// the averages depends on his season innings, and both lists are sorted by their own split.
TEST_F(PitchingBoardLeagueTest, AgainstBoardsListRightHandedBattersFirstThenLeft) {
    SetTeamGames(10);
    CPlayer& both = Pitcher(0, "Both");
    both.m_seasonPitching.m_innings = 20;
    both.m_pitchingVsRight.m_avgAgainst = 0.300;
    both.m_pitchingVsLeft.m_avgAgainst = 0.250;
    CPlayer& rightOnly = Pitcher(1, "RightOnly");
    rightOnly.m_seasonPitching.m_innings = 20;
    rightOnly.m_pitchingVsRight.m_avgAgainst = 0.200;
    CPlayer& brief = Pitcher(2, "Brief");
    // Two innings against a minimum of ten, so his .125 must not lead the first list.
    brief.m_seasonPitching.m_innings = 2;
    brief.m_pitchingVsRight.m_atBats = 8;
    brief.m_pitchingVsRight.m_avgAgainst = 0.125;

    const std::vector<std::string> lines = Build(3, 0, 1);
    // Three heading lines and two rows, the "~" line, then three and two again. The second title
    // is therefore at index 6 and its first row at index 9.
    ASSERT_EQ(lines.size(), 3u + 2u + 1u + 3u + 2u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders  against RHB Batting AVG Against:");
    EXPECT_EQ(lines[6], "6 Combined League Leaders  against LHB Batting AVG Against:");
    // The ranks start again at 1 in the second list.
    EXPECT_EQ(lines[9].substr(0, 8), "3  1.   ");
    // No left-handed batter faced: .000 heads the ascending list; "Brief" misses the minimum.
    EXPECT_EQ(Names(lines), (std::vector<std::string>{"RightOnly", "Both", "~", "RightOnly", "Both"}));
    EXPECT_EQ(lines[9].substr(30, 5), " .000");
    // The counting boards keep him, in both splits; the last split's line stays in the players.
    Build(3, 1, 1);
    // The at-bats board has no minimum, so two innings are enough to be in the pool.
    EXPECT_TRUE(InPool(brief));
    // Before each list the split's line is copied into m_recentPitching. The lists end with
    // left-handed batters, where he has no at-bats, so the 8 against right-handers are no longer
    // there.
    EXPECT_EQ(brief.m_recentPitching.m_atBats, 0);
    EXPECT_EQ(Build(3, 1, 1, 100)[0], "6 Combined League Leaders  against RHB AB :");
}

// Two weekly lists are always there, and from April on each month adds one, with March and April
// sharing a list and September and October another. The month is in effect held between 3 and 9
// and the number of lists is one less: 5 gives 4, while 12 and 300 both give 8 and -7 gives 2.
TEST_F(PitchingBoardLeagueTest, WeeklyAndMonthlyListsFollowTheMonth) {
    struct CCase {
        int month;
        int lists;
        // The blanks at both ends belong to the split's name, which is why the full titles show
        // two blanks after "Leaders".
        const char* last;
    };
    const CCase cases[] = {
        {3, 2, " Last Week "},         {4, 3, " March/April "},        {5, 4, " May "},
        {9, 8, " September/October "}, {12, 8, " September/October "}, {0, 2, " Last Week "},
        {-7, 2, " Last Week "},        {300, 8, " September/October "}};
    for (const CCase& c : cases) {
        g_league->m_month = static_cast<int16_t>(c.month);
        std::vector<std::string> titles;
        // No rows are asked for, so what remains are the headings, and the titles among them are
        // counted.
        for (const std::string& line : Build(4, 1, 0, 0))
            if (line.rfind("6 Combined League Leaders ", 0) == 0)
                titles.push_back(line);
        // Has to stop the test on a wrong count, because front and back need at least one title.
        ASSERT_EQ(titles.size(), static_cast<std::size_t>(c.lists)) << c.month;
        EXPECT_EQ(titles.front(), "6 Combined League Leaders  This Week Games :");
        EXPECT_EQ(titles.back(), std::string("6 Combined League Leaders ") + c.last + "Games :") << c.month;
    }
}

TEST_F(PitchingBoardLeagueTest, HomeAndRoadEraMeasureAgainstTheTeamsDecisions) {
    // The 20 games are not the measure here. At home 6 decisions ask for 6 innings, and on the
    // road 4 ask for 4.
    SetTeamGames(20, 6, 4);
    CPlayer& enough = Pitcher(0, "Enough");
    enough.m_pitchingHome.m_innings = 6;
    enough.m_pitchingAway.m_innings = 3;
    CPlayer& shortHome = Pitcher(1, "ShortHome");
    shortHome.m_pitchingHome.m_innings = 5;
    shortHome.m_pitchingAway.m_innings = 4;
    const std::vector<std::string> lines = Build(5, 0, 1);
    EXPECT_EQ(lines[0], "6 Combined League Leaders  at Home Earned Run Average :");
    // "Enough" has 6 of 6 at home but 3 of 4 on the road, and "ShortHome" has 5 of 6 and 4 of 4.
    // Each of them is therefore in one list only.
    EXPECT_EQ(Names(lines), (std::vector<std::string>{"Enough", "~", "ShortHome"}));
    // A team without decisions measures against 0 games: all its pitchers qualify.
    SetTeamGames(20, 0, 0);
    Build(5, 0, 1);
    // This pitcher of the second team has no innings at all, and 0 innings are enough against 0
    // games.
    EXPECT_TRUE(InPool(*m_pitchers[1][0]));
}

TEST_F(PitchingBoardLeagueTest, MinorLeagueEraMeasuresAgainstTheMajorLeagueTeamsGames) {
    SetTeamGames(10);
    CPlayer& full = Pitcher(0, "Full");
    full.m_minorPitching[0].m_innings = 10;
    CPlayer& shy = Pitcher(1, "Shy");
    shy.m_minorPitching[0].m_innings = 9;
    // Enough for the third list, while his 9 innings in the first are one short of the ten games.
    shy.m_minorPitching[2].m_innings = 12;
    const std::vector<std::string> lines = Build(7, 0, 1);
    EXPECT_EQ(lines[0], "6 Combined League Leaders  in AAA Minor League Earned Run Average :");
    // The two "~" in a row show that the middle list is empty but still printed with its headings.
    EXPECT_EQ(Names(lines), (std::vector<std::string>{"Full", "~", "~", "Shy"}));
    // "Relievers" takes every pitcher of the organisations.
    Build(7, 0, 2);
    std::size_t pitchers = 0;
    for (const auto& team : m_pitchers)
        pitchers += team.size();
    // Three lists were printed, yet the pool has the size of one: it is filled anew for each list
    // and not added to.
    EXPECT_EQ(m_pool.size(), pitchers);
}

TEST_F(PitchingBoardLeagueTest, StreakBoardsListEveryPitcherAndNoBatter) {
    CPlayer& streaky = Pitcher(0, "Streaky");
    streaky.m_streaks[STREAK_LONGEST_WINNING] = 3;
    streaky.m_streaks[STREAK_CURRENT_LOSING] = 1;
    streaky.m_streaks[STREAK_LONGEST_LOSING] = 1;
    streaky.m_careerHighs[CAREER_HIGH_STRIKEOUTS] = 14;
    // Higher than any pitcher's value, so he would head the descending lists if batters were let
    // in.
    m_batter->m_streaks[STREAK_LONGEST_WINNING] = 200;
    m_batter->m_careerHighs[CAREER_HIGH_STRIKEOUTS] = 200;
    g_sortDescending = 1;
    std::size_t pitchers = 0;
    for (const auto& team : m_pitchers)
        pitchers += team.size();
    for (int qualify : {0, 1, 2}) {
        // In modes 1 and 2 nobody has the innings that 50 games would ask for. The full pool shows
        // that streak boards apply no minimum.
        SetTeamGames(qualify == 0 ? 0 : 50);
        const std::vector<std::string> lines = Build(6, 0, qualify, 1);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], "6 Combined League Leaders Longest Winning Streak:");
        EXPECT_EQ(lines[3].substr(11, 7), "Streaky");
        // The longest winning streak of 3 leads, as the board sorts by it. The 0 is a streak the
        // test never set.
        EXPECT_EQ(lines[3].substr(30), "  3   0   1   1 ");
        // One row is shown, but the pool still holds every pitcher: the limit cuts the printed
        // rows and not the pool.
        EXPECT_EQ(m_pool.size(), pitchers) << qualify;
        EXPECT_FALSE(InPool(*m_batter));
    }
    const std::vector<std::string> career = Build(6, 13, 1, 1);
    // These columns are one wider than those of the streak board, so the same start at column 30
    // gives four characters and a blank for each figure.
    EXPECT_EQ(career[3].substr(30), "  14    0    0    0    0 ");
}

} // namespace
