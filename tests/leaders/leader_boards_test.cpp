// The leader board report: qualification, the row layout, the pool and the written file.
#include <gtest/gtest.h>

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
#include "league/sortpredicates.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"

namespace {

// The newline that ends the last row adds no extra entry, while a blank line in the middle stays
// as an empty string. Expected counts can therefore be written as heading lines plus rows.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The braces fill CBoardRow by position: number, title, column header, comparator, name width,
// figures. If a member of that struct moves, this literal and the other row literals in the tests
// have to move with it.
CBoardRow OneFigureRow(CBoardFigure figure, int width = 28) {
    return {0, "T :", "6  Pos  Player", ComparePlayersBattingAverage, width, {figure}};
}

// Five blanks are laid down first and strlen leaves out the terminator, so a shorter abbreviation
// keeps trailing blanks instead of a zero byte. An argument longer than five characters would
// write past the blanked part.
void SetAbbreviation(CPlayer& p, const char* abbreviation) {
    std::memset(p.m_boardTeamAbbreviation, ' ', 5);
    std::memcpy(p.m_boardTeamAbbreviation, abbreviation, std::strlen(abbreviation));
}

// The row prefix and the rank fill columns 0 to 7. "J. Smith NYY" then ends at column 20, blanks
// pad it to the name width of 28, and 0.3 takes five columns as " .300", without its leading zero.
// One blank follows each figure, the last one included.
TEST(LeaderBoardRowTest, RankNameAndFigureLayout) {
    CPlayer p;
    p.SetFirstName("John");
    p.SetLastName("Smith");
    SetAbbreviation(p, "NYY");
    p.m_seasonBatting.m_avg = 0.3;
    p.m_seasonBatting.m_atBats = 100;
    const CBoardRow row{
        0,
        "",
        "",
        ComparePlayersBattingAverage,
        28,
        {{EFigureKind::Decimal, 5, 3, [](const CPlayer& q) { return q.m_seasonBatting.m_avg; }},
         {EFigureKind::Count, 3, 0, [](const CPlayer& q) { return double(q.m_seasonBatting.m_atBats); }}}};
    // Ranks 1..9, 10..99 and 100 all fill the first 8 columns.
    EXPECT_EQ(LeaderBoardRow(1, p, row), "3  1.   J. Smith NYY         .300 100 \n");
    EXPECT_EQ(LeaderBoardRow(10, p, row), "3  10.  J. Smith NYY         .300 100 \n");
    EXPECT_EQ(LeaderBoardRow(100, p, row), "3  100. J. Smith NYY         .300 100 \n");
    // A two-letter abbreviation keeps its blank; a long name pushes the figures right.
    SetAbbreviation(p, "NY");
    // "J. Vanderbiltmoore NY " ends at column 30, two past the name width of 28. No padding is
    // added then, and the name is not cut, so the figures start at 30.
    p.SetLastName("Vanderbiltmoore");
    // Four digits in a count that is three wide: the width is a minimum, so the row grows by one
    // column and no digit is lost.
    p.m_seasonBatting.m_atBats = 1000;
    EXPECT_EQ(LeaderBoardRow(1, p, row), "3  1.   J. Vanderbiltmoore NY  .300 1000 \n");
}

// A figure's width counts its decimals too, so 7 innings and one third fill five columns as "
// 7.1". The digit after the point is the number of thirds, not a decimal fraction. The defensive
// and split kinds get width 0 here and still pad the whole innings, to four and three columns. A
// stored fraction is printed times 100: 0.75 gives 75.0 and 0.005 gives .5.
TEST(LeaderBoardRowTest, FigureKinds) {
    CPlayer p;
    struct CCase {
        CBoardFigure figure;
        double value;
        int thirds;
        const char* text;
    };
    // A figure reads its number from the player through a function, so each case's value has to
    // travel through a field. The lambdas capture nothing and serve every case.
    auto value = [](const CPlayer& q) { return q.m_sortScore; };
    auto thirds = [](const CPlayer& q) { return int(q.m_seasonPitching.m_thirds); };
    const CCase cases[] = {
        {{EFigureKind::InningsJoined, 5, 0, value, thirds}, 123, 2, "123.2 "},
        {{EFigureKind::InningsJoined, 5, 0, value, thirds}, 7, 1, "  7.1 "},
        {{EFigureKind::DefensiveInnings, 0, 0, value, thirds}, 1203, 2, "1203.2 "},
        {{EFigureKind::DefensiveInnings, 0, 0, value, thirds}, 57, 0, "  57.0 "},
        {{EFigureKind::InningsSplit, 0, 0, value, thirds}, 9, 1, "  9.1 "},
        {{EFigureKind::StoredFraction, 5, 1, value}, 0.75, 0, " 75.0 "},
        {{EFigureKind::StoredFraction, 5, 1, value}, 1.0, 0, "100.0 "},
        {{EFigureKind::StoredFraction, 5, 1, value}, 0.005, 0, "   .5 "},
        {{EFigureKind::Decimal, 6, 2, value}, 100, 0, "100.00 "},
        {{EFigureKind::Count, 2, 0, value}, 100, 0, "100 "},
    };
    for (const CCase& c : cases) {
        // Both fields the lambdas read are rewritten for each case, so the one shared player
        // carries nothing over from the case before.
        p.m_sortScore = c.value;
        p.m_seasonPitching.m_thirds = static_cast<uint16_t>(c.thirds);
        EXPECT_EQ(BoardFigureText(c.figure, p), c.text) << c.value;
    }
}

// Names are free text, but a row is one line of a marked-up board. A 0xA7 byte or a newline inside
// a name must not reach the row, or the name could act as markup or start a row of its own.
TEST(LeaderBoardRowTest, HostileNamesCannotForgeLinksOrLines) {
    CPlayer p;
    p.SetFirstName("\xA7J");
    // The literal is split after the escape because a hex escape takes in every hex digit that
    // follows it, and the 1 would otherwise become part of the byte.
    p.SetLastName("Smi\nth\xA7"
                  "1.htm$");
    SetAbbreviation(p, "AB");
    const std::string row =
        LeaderBoardRow(1, p, OneFigureRow({EFigureKind::Count, 3, 0, [](const CPlayer&) { return 1.0; }}));
    EXPECT_EQ(row.find('\xA7'), std::string::npos);
    // find returns the first newline, so this also proves that the closing one is the only one.
    EXPECT_EQ(row.find('\n'), row.size() - 1);
}

// The qualification rule, one case a row (team games 100 unless said).
struct CQualifyCase {
    const char* name;
    CLeaderSelection selection;
    int teamGames;
    // Selects the split within the group, for instance last week or one month. It matters only to
    // groups that are divided that way.
    int splitIndex;
    // Runs on a fresh player whose position is already 3, so a case has to set only what it tests.
    void (*setUp)(CPlayer&);
    bool accepted;
};

// The mode keeps its default, which is batting. The two helpers below start from this selection
// and then override the mode.
CLeaderSelection Batting(int group, int board, int qualify = 1) {
    CLeaderSelection s;
    s.m_group = group;
    s.m_board = board;
    s.m_qualifyMode = qualify;
    return s;
}
// For pitching, mode 1 measures as a starter, mode 2 as a reliever, and mode 0 sets no minimum.
CLeaderSelection Pitching(int group, int board, int qualify) {
    CLeaderSelection s = Batting(group, board, qualify);
    s.m_mode = LEADERS_MODE_PITCHING;
    return s;
}
CLeaderSelection Fielding(int position, int board, int qualify = 1) {
    CLeaderSelection s = Batting(0, board, qualify);
    s.m_mode = LEADERS_MODE_FIELDING;
    s.m_position = position;
    return s;
}
// Takes and returns a copy, so it can wrap another helper's result inside the table.
CLeaderSelection Rookies(CLeaderSelection s) {
    s.m_rookiesOnly = true;
    return s;
}

void Pa(CPlayer& p, int pa) { p.m_seasonBatting.m_plateAppearances = static_cast<uint16_t>(pa); }
// Split boards are judged by the recent line and not by the season line, so those cases fill this
// one.
void SplitPa(CPlayer& p, int pa) { p.m_recentBatting.m_plateAppearances = static_cast<uint16_t>(pa); }
// The second number is the part of the innings pitched as a starter, and the relief innings are
// the difference: 90 and 57 leave 33.
void MakePitcher(CPlayer& p, int innings, int asStarter) {
    p.m_isPitcher = 1;
    p.m_position = 1;
    p.m_seasonPitching.m_innings = static_cast<uint16_t>(innings);
    p.m_seasonPitching.m_inningsAsStarter = static_cast<uint16_t>(asStarter);
}

TEST(PlayerQualifiesTest, TableOfCases) {
    CTestLeague league(2);
    // The weekday sets the minimum for this week: on day 3 ten plate appearances pass and nine do
    // not.
    league->m_weekday = 3;
    // Split index 5 is July, the current month, so its minimum follows the day: on the 10th, 32
    // plate appearances are enough. Index 2 is a month already past, with a minimum that lies
    // between 86 and 87.
    league->m_month = 7;
    league->m_day = 10;
    // Most cases come in pairs just on either side of a limit. The batting limits fit more than
    // 3.1 plate appearances a game: 100 games make 310, which is refused while 311 passes, and 0
    // games still ask for one. Stolen base attempts add steals and times caught, so 5 + 4 is one
    // short of the ten needed at 95 games. A rookie may have up to 130 earlier at-bats or 25
    // earlier innings.
    const CQualifyCase cases[] = {
        {"AVG 310 PA", Batting(0, 0), 100, 0, [](CPlayer& p) { Pa(p, 310); }, false},
        {"AVG 311 PA", Batting(0, 0), 100, 0, [](CPlayer& p) { Pa(p, 311); }, true},
        {"AVG no minimum", Batting(0, 0, 0), 100, 0, [](CPlayer&) {}, true},
        {"AB has no minimum", Batting(0, 1), 100, 0, [](CPlayer&) {}, true},
        {"TG 0 one PA", Batting(0, 0), 0, 0, [](CPlayer& p) { Pa(p, 1); }, true},
        {"TG 0 no PA", Batting(0, 0), 0, 0, [](CPlayer&) {}, false},
        {"SB% 9 at TG 95", Batting(0, 19), 95, 0,
         [](CPlayer& p) { p.m_seasonBatting.m_stolenBases = 5, p.m_seasonBatting.m_caughtStealing = 4; },
         false},
        {"SB% 10 at TG 95", Batting(0, 19), 95, 0,
         [](CPlayer& p) { p.m_seasonBatting.m_stolenBases = 6, p.m_seasonBatting.m_caughtStealing = 4; },
         true},
        {"rookie 130 earlier AB", Rookies(Batting(0, 1)), 100, 0,
         [](CPlayer& p) { p.m_battingHistory[0].m_atBats = 130; }, true},
        {"rookie 131 earlier AB", Rookies(Batting(0, 1)), 100, 0,
         [](CPlayer& p) { p.m_battingHistory[0].m_atBats = 131; }, false},
        {"rookie 25 earlier IP", Rookies(Pitching(0, 1, 0)), 100, 0,
         [](CPlayer& p) { MakePitcher(p, 0, 0), p.m_pitchingHistory[0].m_innings = 25; }, true},
        {"rookie 26 earlier IP", Rookies(Pitching(0, 1, 0)), 100, 0,
         [](CPlayer& p) { MakePitcher(p, 0, 0), p.m_pitchingHistory[0].m_innings = 26; }, false},
        {"position filter",
         [] {
             // Batting has no parameter for the position, so a lambda called on the spot sets it.
             // The player at position 4 is then refused by the filter alone.
             auto s = Batting(0, 1);
             s.m_position = 3;
             return s;
         }(),
         100, 0, [](CPlayer& p) { p.m_position = 4; }, false},
        {"pitching refuses a batter", Pitching(0, 1, 0), 100, 0, [](CPlayer&) {}, false},
        {"weekday 3 needs 10", Batting(3, 0), 100, 0, [](CPlayer& p) { SplitPa(p, 10); }, true},
        {"weekday 3 refuses 9", Batting(3, 0), 100, 0, [](CPlayer& p) { SplitPa(p, 9); }, false},
        {"last week 19", Batting(3, 12), 100, 1, [](CPlayer& p) { SplitPa(p, 19); }, true},
        {"last week 18", Batting(3, 12), 100, 1, [](CPlayer& p) { SplitPa(p, 18); }, false},
        {"past month 87", Batting(3, 13), 100, 2, [](CPlayer& p) { SplitPa(p, 87); }, true},
        {"past month 86", Batting(3, 13), 100, 2, [](CPlayer& p) { SplitPa(p, 86); }, false},
        {"current month day 10", Batting(3, 0), 100, 5, [](CPlayer& p) { SplitPa(p, 32); }, true},
        {"pinch hitting 20", Batting(5, 0), 100, 2, [](CPlayer& p) { SplitPa(p, 20); }, true},
        {"pinch hitting 10", Batting(5, 0), 100, 2, [](CPlayer& p) { SplitPa(p, 10); }, false},
        {"starters innings = TG", Pitching(0, 0, 1), 100, 0, [](CPlayer& p) { MakePitcher(p, 100, 100); },
         true},
        {"starters innings < TG", Pitching(0, 0, 1), 100, 0, [](CPlayer& p) { MakePitcher(p, 99, 99); },
         false},
        {"relievers 33 relief innings", Pitching(1, 3, 2), 100, 0, [](CPlayer& p) { MakePitcher(p, 90, 57); },
         true},
        {"relievers 32 relief innings", Pitching(1, 3, 2), 100, 0, [](CPlayer& p) { MakePitcher(p, 90, 58); },
         false},
        {"group 4 on a Monday", [] { return Pitching(4, 0, 1); }(), 100, 0,
         [](CPlayer& p) { MakePitcher(p, 0, 0); }, false},
        {"fielding PCT pitcher TC 20", Fielding(1, 7), 100, 0,
         [](CPlayer& p) {
             // Fielding lines are indexed by position. The one game is needed because a player
             // without a game at the position is refused anyway, which would hide the limit of 20
             // chances.
             p.m_position = 1, p.m_fielding[1].m_games = 1, p.m_fielding[1].m_totalChances = 20;
         },
         true},
        {"fielding PCT pitcher TC 19", Fielding(1, 7), 100, 0,
         [](CPlayer& p) {
             // One chance below the limit, with the game still in place so that only the chances
             // can cause the refusal.
             p.m_position = 1, p.m_fielding[1].m_games = 1, p.m_fielding[1].m_totalChances = 19;
         },
         false},
        {"fielding PCT SS G 63", Fielding(6, 7), 100, 0,
         [](CPlayer& p) { p.m_position = 6, p.m_fielding[6].m_games = 63; }, true},
        {"fielding PCT SS G 62", Fielding(6, 7), 100, 0,
         [](CPlayer& p) { p.m_position = 6, p.m_fielding[6].m_games = 62; }, false},
        {"fielding needs a game there", Fielding(6, 0), 100, 0, [](CPlayer& p) { p.m_position = 6; }, false},
        {"fielding qualify 0 without a game", Fielding(6, 0, 0), 100, 0, [](CPlayer& p) { p.m_position = 6; },
         true},
    };
    for (const CQualifyCase& c : cases) {
        CPlayer p;
        p.m_position = 3;
        c.setUp(p);
        // A new work object for each case, because PlayerQualifies can overwrite its team games
        // and would hand the changed number to the next case.
        CLeaderBoardWork work;
        work.selection = c.selection;
        work.teamGames = c.teamGames;
        work.splitIndex = c.splitIndex;
        EXPECT_EQ(PlayerQualifies(work, p), c.accepted) << c.name;
    }
}

// For the calendar splits the games are counted from the league's date and written back into the
// work object. Each call counts afresh: the 0 left by the first call does not hold down the 25 of
// the second.
TEST(PlayerQualifiesTest, PitchingCalendarCountReplacesTeamGames) {
    CTestLeague league(2);
    league->m_weekday = 1;
    CPlayer p;
    // With no innings at all he qualifies exactly when the count is 0, so the result shows which
    // count was used.
    MakePitcher(p, 0, 0);
    CLeaderBoardWork work;
    work.selection = Pitching(4, 0, 1);
    work.teamGames = 100;
    EXPECT_TRUE(PlayerQualifies(work, p)); // a Monday: this week counts 0 games
    EXPECT_EQ(work.teamGames, 0);
    league->m_month = 6;
    league->m_day = 12;
    work.splitIndex = 3; // May, past
    EXPECT_FALSE(PlayerQualifies(work, p));
    EXPECT_EQ(work.teamGames, 25);
    work.splitIndex = 4; // June, current
    // Only the count matters here, so the result is dropped. The current month counts its days so
    // far, 12 on June 12.
    PlayerQualifies(work, p);
    EXPECT_EQ(work.teamGames, 12);
}

// A generated league whose season lines are cleared; forty organisation players get plate
// appearances and averages.
class LeaderBoardLeagueTest : public ::testing::Test {
protected:
    void SetUp() override {
        CTestLeagueSpec spec;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        for (auto& player : g_allPlayers)
            if (player)
                player->m_seasonBatting = CSeasonBattingLine{};
        for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
            // The team object lasts for one pass only, while the player pointers are kept. The
            // players therefore have to outlive it.
            CTeam team;
            team.Load(number);
            team.BuildOrganizationListUnscouted();
            for (CPlayer* player : team.m_players)
                m_organisation.push_back(player);
        }
        // GiveBatting indexes this list without a check, and the tests ask for up to forty
        // players.
        ASSERT_GE(m_organisation.size(), 40u);
        // The comparators read this global direction, so it is set for every test: highest average
        // first.
        g_sortDescending = 1;
    }
    // The averages rise with the index, so the list comes out in reverse: player 39 leads with
    // .295 and player 38 follows with .290. The count must not exceed the size of m_organisation.
    void GiveBatting(int count) {
        for (int i = 0; i < count; ++i) {
            CSeasonBattingLine& line = m_organisation[static_cast<std::size_t>(i)]->m_seasonBatting;
            line.m_plateAppearances = 10;
            line.m_atBats = 9;
            line.m_avg = 0.1 + 0.005 * i;
        }
    }
    // The pool is filled by reference and stays in the fixture, so a test can look at the players
    // behind the text afterwards.
    std::string Build(CLeaderSelection selection) {
        CLeaderBoardWork work;
        work.selection = selection;
        return BuildLeaderBoardText(work, m_pool);
    }

    std::unique_ptr<CTestLeague> m_league;
    std::vector<CPlayer*> m_organisation;
    std::vector<CPlayer*> m_pool;
};

TEST_F(LeaderBoardLeagueTest, BattingAverageBoardLayout) {
    GiveBatting(40);
    const std::vector<std::string> lines = Lines(Build(CLeaderSelection{}));
    // Title, blank line and column header, then the default of fifteen rows, although forty
    // players qualify.
    ASSERT_EQ(lines.size(), 3u + 15u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Batting Average :");
    EXPECT_EQ(lines[1], "");
    // The label ends at column 33, which is the name width of 28 plus the five columns of the
    // average.
    EXPECT_EQ(lines[2].find("AVG") + 3, 33u);
    for (std::size_t i = 3; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), 63u) << lines[i];
        EXPECT_EQ(lines[i].back(), ' ');
        EXPECT_EQ(lines[i].substr(0, 3), "3  ");
    }
    EXPECT_EQ(lines[3].substr(28, 5), " .295");
    EXPECT_EQ(lines[4].substr(28, 5), " .290");

    CLeaderSelection first;
    // The filter counts from 1, with 0 for all leagues combined, so 1 stands for conference 0.
    first.m_leagueFilter = 1;
    EXPECT_EQ(Lines(Build(first))[0],
              "6 " + g_league->GetConference(0).GetName() + " League Leaders Batting Average :");
}

TEST_F(LeaderBoardLeagueTest, RowsAreTheSmallerOfPoolAndShowTop) {
    GiveBatting(40);
    CLeaderSelection s;
    s.m_showTop = 10;
    EXPECT_EQ(Lines(Build(s)).size(), 13u);
    s.m_showTop = 100;
    // Asking for 100 rows with forty players in the pool gives 3 + 40 lines, without empty rows to
    // fill up.
    EXPECT_EQ(Lines(Build(s)).size(), 43u);
    EXPECT_EQ(m_pool.size(), 40u);
    // Nobody has batted: the header lines only.
    for (auto& player : g_allPlayers)
        if (player)
            player->m_seasonBatting = CSeasonBattingLine{};
    EXPECT_EQ(Lines(Build(s)).size(), 3u);
}

// Ties have no second key, so their order is whatever the sort makes of it. The expected order
// comes from the same sort over the same starting order, which makes the test depend on the pool
// being gathered team by team like m_organisation.
TEST_F(LeaderBoardLeagueTest, EqualKeysKeepTheShellSortOrderWithConsecutiveRanks) {
    GiveBatting(5);
    for (int i = 0; i < 5; ++i)
        m_organisation[static_cast<std::size_t>(i)]->m_seasonBatting.m_avg = 0.25;
    std::vector<CPlayer*> expected(m_organisation.begin(), m_organisation.begin() + 5);
    ShellSortObjects(expected, ComparePlayersBattingAverage);
    const std::vector<std::string> lines = Lines(Build(CLeaderSelection{}));
    ASSERT_EQ(lines.size(), 8u);
    for (int i = 0; i < 5; ++i) {
        // Equal averages do not share a rank. Two characters are enough because the ranks stay
        // below ten.
        EXPECT_EQ(lines[3 + i].substr(3, 2), std::to_string(i + 1) + ".");
        EXPECT_EQ(m_pool[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)]);
    }
}

TEST_F(LeaderBoardLeagueTest, AnUnbuiltSelectionSaysSo) {
    CLeaderSelection s;
    s.m_mode = LEADERS_MODE_PITCHING;
    s.m_group = 2;
    s.m_board = 9; // the third pitching group has no board 9
    EXPECT_EQ(Build(s), "1  This board is not available yet.\n");
}

TEST_F(LeaderBoardLeagueTest, WritesNewsFileAndReportsAFailedWrite) {
    GiveBatting(3);
    {
        // The guard covers only this block, so the board is built and written without it.
        CLayingOutLeague layingOut;
        ASSERT_TRUE(CreateFolder(LeaguePath("news")));
    }
    CRecordingLeagueUi ui;
    CLeaderBoardWork work;
    ASSERT_TRUE(BuildLeaderBoards(work, m_pool));
    EXPECT_EQ(ui.Events().front().kind, CLeagueUiEvent::PLEASE_WAIT);
    EXPECT_EQ(ui.Events().front().line1, "Sorting Stats");
    const auto written = ReadWholeFile(LeaderBoardFilePath());
    ASSERT_TRUE(written.has_value());
    // The written file has to match the text built again from the same work object.
    EXPECT_EQ(*written, BuildLeaderBoardText(work, m_pool));

    // A file where the news folder belongs: the boards cannot be written.
    const std::string news = ResolvePath(LeaguePath("news"));
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(RemoveFolder(news));
        ASSERT_TRUE(WriteWholeFileAtomic(news, std::string("not a folder")));
    }
    // The folder has just been replaced by a file of the same name, so paths remembered from
    // before must not be reused.
    InvalidatePathCache();
    ui.ClearEvents();
    EXPECT_FALSE(BuildLeaderBoards(work, m_pool));
    ASSERT_EQ(ui.Messages().size(), 1u);
    // rfind with position 0 can match only at the start, so the rest of the message is left open.
    EXPECT_EQ(ui.Messages()[0].rfind("Could not save file :|", 0), 0u);
}

} // namespace
