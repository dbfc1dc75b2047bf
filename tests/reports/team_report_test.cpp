// The team report (header, active roster, disabled list) against a hand-written file.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "league/InjuryTable.h"
#include "league/Team.h"
#include "reports/TeamReports.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"

namespace {

// Kept as its own string because a hex escape takes in the hex digits that follow it: written in
// one literal with an id such as 21, the escape would swallow the digits.
const std::string S = "\xA7";
const std::string HEADER = "3  No Name                 Pos   Birthdate   Bats Throws";

// The link part and the visible text, padded to the 38-character name field.
std::string Link(int id, const std::string& visible) {
    // For id 21 this part is 7 bytes, so three spaces bring it to 10 before the dollar sign. The
    // subtraction is unsigned, so ids must have at most five digits; a sixth would wrap it to a
    // huge count.
    std::string row = S + std::to_string(id) + ".htm";
    row += std::string(10 - row.size(), ' ') + "$" + visible + S;
    // With "   5 Tom Baker" the row is 26 bytes long and gets 12 spaces. The test on the size
    // keeps the unsigned subtraction from wrapping, so a longer name comes back unpadded.
    return row + std::string(row.size() < 38 ? 38 - row.size() : 0, ' ');
}

// Each test builds its own fixture, fills the team's slots, calls the writer and reads the file
// back. Members are built in the order written, so the folder exists before the league and the
// constructor body can already write to it.
struct CTeamReportFixture {
    CTempProgramFolder folder;
    CTestLeague league;
    CTestPlayers players;
    CTeam team;
    // Slots from 250 up feed the active roster. The first test uses slot 0 for the organisation
    // list and slots from 450 for the disabled list, so the three groups must not run into each
    // other.
    int nextActive = 250;

    CTeamReportFixture() {
        // Old content is put in place first, so the exact comparison also shows that a report
        // replaces the file instead of adding to it.
        folder.WriteFile("test.lg/news/report.txt", "old\n");
        team.SetName("Ashford");
        team.SetNickname("Owls");
    }
    // Adds a player and puts him in the next active slot. Note that the first name comes before
    // the last here, while players.Add takes the last name and then value, position and role.
    CPlayer& Active(int id, const std::string& first, const std::string& last, int position, int role,
                    int value, int uniform, int month, int day, int year, char bats, char throws) {
        CPlayer& p = players.Add(id, last, value, position, role);
        p.SetFirstName(first);
        p.m_uniformNumber = static_cast<int16_t>(uniform);
        p.m_birthMonth = static_cast<int16_t>(month);
        p.m_birthDay = static_cast<int16_t>(day);
        p.m_birthYear = static_cast<int16_t>(year);
        p.m_bats = bats;
        p.m_throws = throws;
        team.SetPlayerSlot(nextActive++, id);
        return p;
    }
    std::string Report() const { return folder.ReadFile("test.lg/news/report.txt"); }
    // Splits on the newline and drops it. Text after the last newline is not returned, which is
    // why the first test checks the file's final character separately.
    std::vector<std::string> ReportLines() const {
        std::vector<std::string> lines;
        std::string text = Report(), line;
        for (char c : text) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else
                line += c;
        }
        return lines;
    }
};

} // namespace

TEST(TeamReport, MatchesTheExpectedFile) {
    CTeamReportFixture f;
    auto injury = std::make_unique<CInjuryType>();
    std::snprintf(injury->m_name, sizeof injury->m_name, "%s", "Torn Hamstring");
    // The table takes ownership, so the pointer is empty from here on. Injury type 1 on a player
    // below is expected to print this name.
    g_injuryTypes.push_back(std::move(injury));

    CTeam& t = f.team;
    t.SetManager("Pat Lowe");
    // The manager has a name, but with this flag at 0 the report is expected to say "Computer
    // Manager" instead.
    t.m_isHumanManaged = 0;
    // The percentage is rounded to three places without its leading zero, so 0.6667 prints as
    // .667.
    t.m_wins = 10, t.m_losses = 5, t.m_winPct = 0.6667, t.m_divisionPlace = 2, t.m_gamesBehind = 3.5;
    t.m_homeWins = 6, t.m_homeLosses = 2, t.m_awayWins = 4, t.m_awayLosses = 3;
    t.m_oneRunWins = 2, t.m_oneRunLosses = 1, t.m_extraInningWins = 1, t.m_extraInningLosses = 0;
    t.m_winsVsRhp = 7, t.m_lossesVsRhp = 3, t.m_winsVsLhp = 3, t.m_lossesVsLhp = 2;
    t.m_battingTotals.m_avg = 0.263, t.m_pitchingTotals.m_era = 0.95;
    t.m_pitchingTotals.m_innings = 200; // the ERA's innings

    // No catcher; a designated hitter with a three-digit number; a bullpen of a closer and a
    // middle reliever, ordered by value as starters.
    f.Active(33, "Dee", "Hall", 1, 1, 90, 50, 3, 3, 1985, 'R', 'R');
    f.Active(23, "Ed", "Avery", 8, 0, 0, 12, 11, 23, 1988, 'L', 'L');
    // Moss takes an earlier slot than Reed but is expected after him, since the bullpen too runs
    // by value: 60 before 40.
    f.Active(31, "Bo", "Moss", 1, 3, 40, 40, 2, 14, 1993, 'R', 'R');
    // Position 10 prints as DH under the outfield heading. The number field is two wide, so 100
    // pushes the name one column to the right of the others.
    f.Active(22, "Sam", "Dunn", 10, 0, 0, 100, 1, 2, 1995, 'S', 'R');
    f.Active(30, "Al", "Stone", 1, 1, 80, 31, 7, 4, 1992, 'L', 'L');
    f.Active(21, "Tom", "Baker", 3, 0, 0, 5, 5, 9, 1990, 'R', 'R');
    f.Active(32, "Cal", "Reed", 1, 2, 60, 45, 6, 30, 1991, 'R', 'R');
    // Baker now stands in two slots. The active roster lists him once, and slot 0 is what leaves
    // him in the team's player list after the report.
    f.team.SetPlayerSlot(0, 21);

    CPlayer& cole = f.players.Add(40, "Cole", 0, 5);
    cole.SetFirstName("Ned");
    // 255 injury days print as "full season", not as a number. Type 9999 has no entry in the
    // injury table, so the diagnosis stays blank.
    cole.m_injuryDays = 255, cole.m_dlDaysLeft = 0, cole.m_injuryType = 9999;
    CPlayer& page = f.players.Add(41, "Page", 0, 6);
    page.SetFirstName("Rod");
    // 254 injury days are the other special value and print as "career over". The days left on the
    // list are a plain count beside it.
    page.m_injuryDays = 254, page.m_dlDaysLeft = 15, page.m_injuryType = 1;
    t.SetPlayerSlot(450, 40);
    t.SetPlayerSlot(451, 41);
    // Starts at the opposite of the value checked at the end, so that check can't pass on a
    // leftover.
    g_sortDescending = 0;

    ASSERT_TRUE(WriteTeamReport(t));

    // Rows are spelled out field by field: the birthdate is right-aligned in 10 characters, the
    // batting and throwing sides in 6, and the recovery time and days left in 15.
    const std::vector<std::string> expected = {
        "2  Ashford Owls Report :",
        "",
        "~",
        "6  MANAGER  : Computer Manager",
        "6  RECORD   : 10 Wins, 5 Losses, .667 Winning Pct.",
        "6  POSITION : 2nd in Division, 3.5 Games behind Leader",
        "",
        "3  HOME RECORD        : 6 Wins, 2 Losses",
        "3  AWAY RECORD        : 4 Wins, 3 Losses",
        "3  1-RUN GAMES RECORD : 2 Wins, 1 Losses",
        "3  X-INNINGS RECORD   : 1 Wins, 0 Losses",
        "3  RECORD VS RHP      : 7 Wins, 3 Losses",
        "3  RECORD VS LHP      : 3 Wins, 2 Losses",
        "",
        "3  TEAM BATTING AVG   : .263",
        "3  TEAM ERA           : 0.95",
        "~",
        "6  ACTIVE ROSTER",
        "",
        "6  BATTERS:",
        HEADER,
        "6  CATCHER",
        "6  INFIELD",
        Link(21, "   5 Tom Baker") + " 1B " + " " + "  5/9/1990" + " " + " Right" + " " + " Right" + " ",
        "6  OUTFIELD",
        Link(23, "  12 Ed Avery") + " CF " + " " + "11/23/1988" + " " + "  Left" + " " + "  Left" + " ",
        Link(22, "  100 Sam Dunn") + " DH " + " " + "  1/2/1995" + " " + "  Both" + " " + " Right" + " ",
        "",
        "6  PITCHERS:",
        HEADER,
        "6  STARTERS",
        Link(33, "  50 Dee Hall") + " P  " + " " + "  3/3/1985" + " " + " Right" + " " + " Right" + " ",
        Link(30, "  31 Al Stone") + " P  " + " " + "  7/4/1992" + " " + "  Left" + " " + "  Left" + " ",
        "6  BULLPEN",
        Link(32, "  45 Cal Reed") + " P  " + " " + " 6/30/1991" + " " + " Right" + " " + " Right" + " ",
        Link(31, "  40 Bo Moss") + " P  " + " " + " 2/14/1993" + " " + " Right" + " " + " Right" + " ",
        "~",
        "6  DISABLED LIST :",
        "",
        "6  Player                    Recovery Time       Days on DL left ",
        Link(40, "  Ned Cole") + "    full season" + " " + "         0 days" + " ",
        "3  Diagnosis :  ",
        Link(41, "  Rod Page") + "    career over" + " " + "        15 days" + " ",
        "3  Diagnosis : Torn Hamstring ",
    };
    EXPECT_EQ(f.ReportLines(), expected);
    EXPECT_EQ(f.Report().back(), '\n');
    // Afterwards: the organisation list, sort direction 1.
    ASSERT_EQ(t.m_players.size(), 1u);
    // Slot 0 alone held an organisation player, so the players from the active and disabled slots
    // must be gone from the list again.
    EXPECT_EQ(t.m_players[0]->m_id, 21);
    EXPECT_EQ(g_sortDescending, 1);
}

TEST(TeamReport, HeaderManagerAndPlace) {
    struct CCase {
        int human;
        int place;
        double behind;
        std::string manager;
        std::string position;
    };
    // Rows with zero games behind expect no "Games behind" part. Otherwise there is one decimal,
    // with the leading zero dropped below one: 0.5 gives .5 and 12 gives 12.0.
    const std::vector<CCase> cases = {
        {1, 1, 0, "6  MANAGER  : Pat Lowe", "6  POSITION : 1st in Division"},
        {0, 0, 0, "6  MANAGER  : Computer Manager", "6  POSITION : 0th in Division"},
        {1, 2, 0.5, "6  MANAGER  : Pat Lowe", "6  POSITION : 2nd in Division, .5 Games behind Leader"},
        {1, 3, 12, "6  MANAGER  : Pat Lowe", "6  POSITION : 3rd in Division, 12.0 Games behind Leader"},
        {1, 4, 1, "6  MANAGER  : Pat Lowe", "6  POSITION : 4th in Division, 1.0 Games behind Leader"},
        {1, 10, 20.5, "6  MANAGER  : Pat Lowe", "6  POSITION : 10th in Division, 20.5 Games behind Leader"},
    };
    for (const CCase& c : cases) {
        CTeamReportFixture f;
        // The name contains the byte that marks links in the report. The expected line reads "Pat
        // Lowe", so the byte has to be dropped from the name before it is printed.
        f.team.SetManager("Pat\xA7 Lowe");
        f.team.m_isHumanManaged = static_cast<uint8_t>(c.human);
        f.team.m_divisionPlace = static_cast<uint8_t>(c.place);
        f.team.m_gamesBehind = c.behind;
        ASSERT_TRUE(WriteTeamReport(f.team));
        const std::vector<std::string> lines = f.ReportLines();
        ASSERT_GT(lines.size(), 5u);
        EXPECT_EQ(lines[3], c.manager) << c.place;
        EXPECT_EQ(lines[5], c.position) << c.place;
        // An empty roster: every heading, no rows, and no disabled-list block.
        EXPECT_EQ(lines.back(), "6  BULLPEN");
    }
}
