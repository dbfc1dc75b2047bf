// league.htm: the standings of every division, the running postseason, and links only to the
// pages the export writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/Team.h"
#include "reports/TeamRows.h"
#include "reports/WebPages.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

namespace {

// The byte that opens and closes a link. It has to be a string of its own, because a hex escape
// takes in every hex digit after it: written directly before "box.htm", the b would become part of
// the number.
const std::string S = "\xA7";

// Cuts at each line end and keeps empty lines, so "a\n\n" gives "a" and an empty string. Text
// after the last line end is not returned.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else
            line += c;
    }
    return lines;
}

// A league of four teams in two conferences, the first with two divisions. Its slots are filled
// out of order, so that the page has to sort and to skip, and the links are left to the settings
// of each test.
struct CFrontPageFixture {
    CTempProgramFolder folder;
    CTestLeague league{4};

    CFrontPageFixture() {
        folder.WriteFile("test.lg/news/report.txt", "old\n");
        CLeague& l = *league;
        std::strcpy(l.m_name, "Korvane League");
        l.m_weekday = 1, l.m_month = 4, l.m_day = 15, l.m_year = 2001;
        l.m_leagueCount = 2;
        l.GetConference(0).SetName("East");
        l.GetConference(1).SetName("West");
        l.GetConference(0).m_divisionCount = 2;
        l.GetConference(0).SetDivisionName(0, "North");
        l.GetConference(0).SetDivisionName(1, "South");
        l.GetConference(1).m_divisionCount = 1;
        l.GetConference(1).SetDivisionName(0, "Only");
        // Team 2 before team 1 in the slots; an empty slot and a slot naming no team of the
        // league are skipped.
        l.GetConference(0).m_divisionTeams[0][0] = 2;
        l.GetConference(0).m_divisionTeams[0][1] = 0;
        l.GetConference(0).m_divisionTeams[0][2] = 1;
        l.GetConference(0).m_divisionTeams[0][3] = 9;
        l.GetConference(0).m_divisionTeams[1][0] = 3;
        l.GetConference(1).m_divisionTeams[0][0] = 4;
        AddTeam(1, "Ashford", 10, 5, 0.667, 0.0, 0.263, 3.5);
        // The angle brackets must reach the report unchanged, as the expected rows show.
        AddTeam(2, "Bel <b>", 7, 8, 0.467, 3.0, 0.251, 4.25);
        // Half a game and an ERA below one test the leading zero: the page shows .5 but 0.95.
        AddTeam(3, "Carlow", 8, 8, 0.5, 0.5, 0.3, 0.95);
        AddTeam(4, "Dover", 100, 62, 0.617, 2.5, 0.27, 3.0);
    }
    // Percentage and games behind are stored as passed and not derived from wins and losses, so
    // the tests choose them freely.
    static void AddTeam(int number, const std::string& name, int wins, int losses, double pct, double behind,
                        double avg, double era) {
        CTeam team;
        team.SetName(name);
        team.m_number = static_cast<decltype(team.m_number)>(number);
        team.m_wins = static_cast<uint8_t>(wins);
        team.m_losses = static_cast<uint8_t>(losses);
        team.m_winPct = pct;
        team.m_gamesBehind = behind;
        team.m_battingTotals.m_avg = avg;
        team.m_pitchingTotals.m_era = era;
        // Nine innings for each game: 10 wins and 5 losses give 135.
        team.m_pitchingTotals.m_innings = static_cast<uint16_t>(9 * (wins + losses)); // the ERA's innings
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(number));
    }
    std::vector<std::string> Lines() const { return SplitLines(folder.ReadFile("test.lg/news/report.txt")); }
    // Sets the five page switches together and the box score days apart from them. The pending
    // draft is not touched, so a test has to set that itself.
    void AllSettings(uint8_t on, int days) {
        CLeague& l = *league;
        l.m_htmlIncludeLeagueReports = l.m_htmlIncludeLeagueNews = l.m_htmlIncludeLeaders = on;
        l.m_htmlIncludeHistory = l.m_htmlIncludeRecordBook = on;
        l.m_boxScoreDays = days;
    }
};

// Only ever lengthens: a text already at or over the width comes back uncut, and the cells after
// it then move to the right.
std::string Pad(std::string text, std::size_t width) {
    if (text.size() < width)
        text += std::string(width - text.size(), ' ');
    return text;
}

// The team's link padded to 13, its name to 38, then the cells.
std::string Row(int number, const std::string& name, const std::string& cells) {
    // The widths include the link bytes. For team 1 the target takes 10 characters and is filled
    // to 13, the name part brings it to 25, and blanks fill it to 38, where the cells begin.
    return Pad(Pad(S + "team" + std::to_string(number) + ".htm", 13) + "$   " + name + S, 38) + cells;
}

// South stands before North although it is the second division of the conference. In North,
// Ashford leads with 10 wins although Bel <b> has the earlier slot, and slots 0 and 9 leave no
// row.
const std::vector<std::string> STANDINGS = {
    "2  LEAGUE Korvane League",
    "",
    "6  Current Date : Monday, 4/15/2001",
    "~",
    "",
    "6  East Standings :",
    "3  (Name                  W   L   PCT    GB   AVG  ERA)",
    "6   South",
    Row(3, "Carlow", "  8   8  .500    .5  .300  0.95 "),
    "6   North",
    Row(1, "Ashford", " 10   5  .667    --  .263  3.50 "),
    Row(2, "Bel <b>", "  7   8  .467     3  .251  4.25 "),
    "",
    "6  West Standings :",
    "3  (Name                  W   L   PCT    GB   AVG  ERA)",
    "6   Only",
    Row(4, "Dover", "100  62  .617   2.5  .270  3.00 "),
};

} // namespace

// The switches are left as the test league sets them, and every group of links is expected in
// full, in this order. Since no draft is pending, there is no link to the rookies.
TEST(FrontPage, StandingsAndEveryLinkWithTheDefaults) {
    CFrontPageFixture f;
    ASSERT_TRUE(WriteLeagueFrontPage());
    std::vector<std::string> expected = STANDINGS;
    const std::vector<std::string> links = {
        "~",
        "6 AVAILABLE REPORTS :",
        S + "leagueb.htm$   League Batting" + S,
        S + "leaguep.htm$   League Pitching" + S,
        S + "leaguef.htm$   League Fielding" + S,
        S + "lfin.htm $   League Financial Report" + S,
        S + "standr.htm$   League Standings Report" + S,
        S + "agents.htm$   Free Agents" + S,
        S + "pagents.htm$   Possible Free Agents" + S,
        S + "coaches.htm$   Free Agent Coaches/Scouts" + S,
        S + "box.htm  $   BOX SCORES" + S,
        S + "next10.htm$   UPCOMING SCHEDULE" + S,
        "~",
        "6 LEAGUE NEWS :",
        S + "lead0.htm$   East League Leaders" + S,
        S + "lead1.htm$   West League Leaders" + S,
        S + "news.htm $   Breaking News" + S,
        S + "lnews.htm$   General News" + S,
        S + "linj.htm $   Injury News" + S,
        S + "ltrans.htm$   Transactions News" + S,
        "~",
        "6 LEAGUE HISTORY :",
        S + "lhistory.htm$   General History" + S,
        S + "l3hr.htm $   3+ HR's in a Game" + S,
        S + "l6h.htm  $   6+ Hits in a Game" + S,
        S + "l15k.htm $   15+ K's in a Game" + S,
        S + "lnohit.htm$   No-Hitters" + S,
        S + "l50hr.htm$   50+ HR's in a Season" + S,
        S + "l20w.htm $   20+ Wins in a Season" + S,
        S + "cleaders.htm$   Career Leaders" + S,
        S + "records.htm$   Record Book" + S,
    };
    expected.insert(expected.end(), links.begin(), links.end());
    EXPECT_EQ(f.Lines(), expected);
}

TEST(FrontPage, LinksNameOnlyThePagesTheSettingsWrite) {
    struct CCase {
        const char* name;
        // Passed to AllSettings and then partly overwritten, so it decides only the history and
        // record book links.
        uint8_t on;
        int days;
        bool draftPending;
        bool reports, news, leaders;
        std::vector<std::string> tail; // the lines after the standings
    };
    const std::string box = S + "box.htm  $   BOX SCORES" + S;
    // Box scores and leaders appear without any group heading when they stand alone. The heading
    // for news comes with the news pages.
    const std::vector<CCase> cases = {
        {"everything off", 0, 0, false, false, false, false, {}},
        {"only box scores", 0, 3, false, false, false, false, {box}},
        {"leaders without news",
         0,
         0,
         false,
         false,
         false,
         true,
         {S + "lead0.htm$   East League Leaders" + S, S + "lead1.htm$   West League Leaders" + S}},
        // Breaking news is a league report page: without the reports it is not there to link.
        {"news without reports",
         0,
         0,
         false,
         false,
         true,
         false,
         {"~", "6 LEAGUE NEWS :", S + "lnews.htm$   General News" + S, S + "linj.htm $   Injury News" + S,
          S + "ltrans.htm$   Transactions News" + S}},
    };
    for (const CCase& c : cases) {
        CFrontPageFixture f;
        // Has to come before the single switches below, because it writes the same three fields
        // and would undo them.
        f.AllSettings(c.on, c.days);
        f.league->m_isAmateurDraftPending = c.draftPending;
        f.league->m_htmlIncludeLeagueReports = c.reports;
        f.league->m_htmlIncludeLeagueNews = c.news;
        f.league->m_htmlIncludeLeaders = c.leaders;
        ASSERT_TRUE(WriteLeagueFrontPage());
        std::vector<std::string> expected = STANDINGS;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(f.Lines(), expected) << c.name;
    }

    // The rookies while the amateur draft is pending, after the free agents.
    CFrontPageFixture f;
    // Only the draft is changed here, so the reports keep their default links and the rookies'
    // link has a neighbour to be found by.
    f.league->m_isAmateurDraftPending = 1;
    ASSERT_TRUE(WriteLeagueFrontPage());
    const std::vector<std::string> lines = f.Lines();
    const auto agents = std::find(lines.begin(), lines.end(), S + "agents.htm$   Free Agents" + S);
    // Stops the test if the link is missing, since the next line reads the entry after it.
    ASSERT_NE(agents, lines.end());
    EXPECT_EQ(*(agents + 1), S + "rookies.htm$   Avialable Rookies" + S);
}

TEST(FrontPage, PostseasonSeriesWithTwoLeaguesAndAnEmptyLineWithOne) {
    CFrontPageFixture f;
    CLeague& l = *f.league;
    l.m_isPostseason = 1;
    l.m_postseasonRoundCount = 2;
    std::strcpy(l.m_roundNames[0].m_name, "Semi <Finals>");
    std::strcpy(l.m_roundNames[1].m_name, "World Series");
    // The second argument is the side and the last one the team, so Carlow (3) plays Bel <b> (2).
    // The wins set below, 2 and 1, appear in brackets after the names.
    l.SetSeriesTeam(0, 0, 1, 3);
    l.SetSeriesTeam(0, 1, 1, 2);
    l.SetSeriesWins(0, 0, 1, 2);
    l.SetSeriesWins(0, 1, 1, 1);
    l.SetSeriesTeam(2, 1, 1, 4); // no first side: no line
    // With every link switched off, the playoffs follow directly after the standings and end the
    // page.
    f.AllSettings(0, 0);
    ASSERT_TRUE(WriteLeagueFrontPage());
    std::vector<std::string> expected = STANDINGS;
    // A round keeps its heading even when it has no series to show, as the second round does here.
    const std::vector<std::string> playoffs = {
        "", "6  Playoffs :",      "", "6   Semi <Finals> :", "", "1       Carlow (2) against Bel <b> (1)",
        "", "6   World Series :", "",
    };
    expected.insert(expected.end(), playoffs.begin(), playoffs.end());
    EXPECT_EQ(f.Lines(), expected);

    // The postseason is still on, but with one league the page drops the second conference and the
    // whole playoffs block, and ends in an empty line after the last row of the standings.
    l.m_leagueCount = 1;
    ASSERT_TRUE(WriteLeagueFrontPage());
    const std::vector<std::string> lines = f.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2], Row(2, "Bel <b>", "  7   8  .467     3  .251  4.25 "));
}

TEST(FrontPage, GamesBehindText) {
    // Whole numbers lose their decimals, halves keep one, and a zero before the point is dropped.
    // Negative zero compares equal to zero, so it must give the dashes and not "-0".
    const std::vector<std::pair<double, std::string>> cases = {{0.0, "--"},  {3.0, "3"},  {10.0, "10"},
                                                               {2.5, "2.5"}, {0.5, ".5"}, {-0.0, "--"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GamesBehindText(value), text) << value;
}
