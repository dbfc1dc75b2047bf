// The team's home page of the site: season figures in the roster rows, lineups and staff
// from the active roster only, and the links chosen by the site settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/Team.h"
#include "reports/WebPages.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"

namespace {

// One byte that both opens and closes a link in the report text: the page name follows the first
// one, then '$', the visible text, and the closing byte.
const std::string S = "\xA7";

std::string Pad(std::string text, std::size_t width) {
    // The test also keeps the unsigned subtraction from wrapping to a huge count. Text already at
    // or over the width comes back uncut.
    if (text.size() < width)
        text += std::string(width - text.size(), ' ');
    return text;
}

// The link part and the visible text of a player row, padded to 38.
std::string Link(int id, const std::string& visible) {
    // For id 22 and "  22 Sam Dunn", the marker and "22.htm" take 7 bytes and are padded to 10.
    // '$', 13 characters of text and the closing marker bring the row to 25, and 13 spaces fill it
    // to 38.
    std::string row = S + std::to_string(id) + ".htm";
    return Pad(Pad(row, 10) + "$" + visible + S, 38);
}

// Members are built in this order and destroyed in reverse, so the temporary folder outlives the
// league, players and team declared after it.
struct CWebPageFixture {
    CTempProgramFolder folder;
    CTestLeague league;
    CTestPlayers players;
    CTeam team;
    // Active players take slots from 250 upwards, well clear of slot 0, which BuildTeam uses for
    // the man outside the active roster.
    int nextActive = 250;

    CWebPageFixture() {
        // Old content is put in the report first, so a page that was appended to it, or not
        // written, fails the check of the first line.
        folder.WriteFile("test.lg/news/report.txt", "old\n");
        team.SetName("Ashford");
        team.SetNickname("Owls");
        // This number turns up in the page names the link test expects, such as team7rr.htm and
        // tnews7.htm.
        team.m_number = 7;
    }
    CPlayer& Add(int id, const std::string& first, const std::string& last, int position, int role, char bats,
                 char throws, bool active = true) {
        CPlayer& p = players.Add(id, last, 0, position, role);
        p.SetFirstName(first);
        p.m_bats = bats;
        p.m_throws = throws;
        // Month and day differ, so a swapped date would show: the rows must read 1/2/1990.
        p.m_birthMonth = 1, p.m_birthDay = 2, p.m_birthYear = 1990;
        p.m_uniformNumber = static_cast<int16_t>(id);
        // An inactive player is created but gets no slot here; the caller has to place him.
        if (active)
            team.SetPlayerSlot(nextActive++, id);
        return p;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::string line;
        // The file is read again on each call. Blank lines are kept, but text after the last
        // newline is dropped, so a final line counts only if it is terminated.
        for (char c : folder.ReadFile("test.lg/news/report.txt")) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else
                line += c;
        }
        return lines;
    }
    // The lines from the first that equals the given one to the end.
    std::vector<std::string> From(const std::string& first) const {
        const std::vector<std::string> lines = Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == first)
                return {lines.begin() + static_cast<long>(i), lines.end()};
        // With no match the result is empty, so the callers' .at(1) throws and fails the test
        // instead of reading out of bounds.
        return {};
    }
};

// A catcher who switch-hits, an outfielder sent to the minors, two pitchers.
void BuildTeam(CWebPageFixture& f) {
    CPlayer& dunn = f.Add(22, "Sam", "Dunn", 2, 0, 'S', 'R');
    dunn.m_seasonBatting.m_avg = 0.287, dunn.m_seasonBatting.m_homeRuns = 12;
    dunn.m_seasonBatting.m_rbi = 101, dunn.m_seasonBatting.m_stolenBases = 3;
    f.Add(23, "Ed", "Avery", 8, 0, 'L', 'L', false);
    CPlayer& hall = f.Add(33, "Dee", "Hall", 1, 1, 'R', 'R');
    hall.m_seasonPitching.m_era = 0.75, hall.m_seasonPitching.m_innings = 12,
    hall.m_seasonPitching.m_wins = 9, hall.m_seasonPitching.m_losses = 2;
    hall.m_seasonPitching.m_completeGames = 1, hall.m_seasonPitching.m_shutouts = 1;
    CPlayer& moss = f.Add(31, "Bo", "Moss", 1, 3, 'R', 'L');
    moss.m_seasonPitching.m_era = 3.5, moss.m_seasonPitching.m_saves = 14;

    CTeam& t = f.team;
    t.SetPlayerSlot(0, 23);
    // All four lineups get the same entries, so one expected block can be repeated under the four
    // headings.
    for (int order = 0; order < 4; ++order) {
        // The second index is the batting place counted from 0: entries 0, 2 and 4 are printed as
        // 1), 3) and 5).
        t.LineupEntry(order, 0)->m_playerId = 22;
        t.LineupEntry(order, 0)->m_position = 2;
        t.LineupEntry(order, 2)->m_playerId = 23; // not on the active roster
        t.LineupEntry(order, 2)->m_position = 8;
        t.LineupEntry(order, 4)->m_playerId = 33;
        t.LineupEntry(order, 4)->m_position = 0; // the pitcher's slot
    }
    t.m_rotation[0] = 33;
    // Avery is not on the active roster, so rotation place 2) must come out blank although it
    // holds an id.
    t.m_rotation[1] = 23;
    t.m_mopUpRelievers[0] = 31;
    // Index 1 is left unset to show that relief lists skip an empty place yet keep the numbering:
    // 1) is followed by 3).
    t.m_mopUpRelievers[2] = 33;
    t.m_setupRelievers[3] = 31; // the fourth set-up slot is never shown
    t.m_closers[1] = 31;
}

} // namespace

TEST(TeamWebPage, FiguresLineupsAndStaffWithoutLinks) {
    CWebPageFixture f;
    BuildTeam(f);
    ASSERT_TRUE(WriteTeamWebPage(f.team, false));

    const std::vector<std::string> lines = f.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "2  Ashford Owls Pages :");
    const std::string header = "3  No Name                 Pos   Birthdate   Bats Throws";
    EXPECT_EQ(f.From("6  BATTERS:").at(1), header + "   AVG  HR RBI SB");
    // Each figure has a fixed width and is followed by one space. The average loses its leading
    // zero, .287, while the earned run average below keeps it, 0.75.
    EXPECT_EQ(f.From("6  CATCHER").at(1), Link(22, "  22 Sam Dunn") + " C  " + " " + "  1/2/1990" + " " +
                                              "  Both" + " " + " Right" + " " + " .287" + " " + " 12" + " " +
                                              "101" + " " + " 3" + " ");
    EXPECT_EQ(f.From("6  PITCHERS:").at(1), header + "   ERA  W  L  S CG SHO");
    EXPECT_EQ(f.From("6  STARTERS").at(1), Link(33, "  33 Dee Hall") + " P  " + " " + "  1/2/1990" + " " +
                                               " Right" + " " + " Right" + " " + " 0.75" + " " + " 9" + " " +
                                               " 2" + " " + " 0" + " " + " 1" + " " + "  1" + " ");

    // Place 3) loses Avery's name but keeps his position, Centerfield. Hall in place 5) is the
    // reverse: position 0 prints as blanks beside his name.
    std::vector<std::string> lineup = {
        Link(22, "  1)  S Sam Dunn") + "  Catcher",
        Pad("  2) ", 38) + "   ",
        Pad("  3) ", 38) + "  Centerfield",
        Pad("  4) ", 38) + "   ",
        Link(33, "  5)  R Dee Hall") + "   ",
        Pad("  6) ", 38) + "   ",
        Pad("  7) ", 38) + "   ",
        Pad("  8) ", 38) + "   ",
        Pad("  9) ", 38) + "   ",
        "",
    };
    std::vector<std::string> expected = {"~"};
    for (const char* heading :
         {"6  LINEUP VS RHP :", "6  LINEUP VS RHP+DH :", "6  LINEUP VS LHP :", "6  LINEUP VS LHP+DH :"}) {
        expected.push_back(heading);
        expected.insert(expected.end(), lineup.begin(), lineup.end());
    }
    // This blank line follows the one that ends the last lineup, so two stand before the rotation.
    // The rotation prints all five places, filled or not.
    const std::vector<std::string> staff = {
        "",
        "6  STARTING ROTATION :",
        Link(33, "  1)  R Dee Hall"),
        Pad("  2) ", 38),
        Pad("  3) ", 38),
        Pad("  4) ", 38),
        Pad("  5) ", 38),
        "",
        "6  MOPUP RELIEVER :",
        Link(31, "  1)  L Bo Moss"),
        Link(33, "  3)  R Dee Hall"),
        "",
        "6  MIDDLE RELIEVER :",
        "",
        "6  SETUP MEN :",
        "",
        "6  CLOSER :",
        Link(31, "  2)  L Bo Moss"),
        "",
    };
    expected.insert(expected.end(), staff.begin(), staff.end());
    // The last rule of the page (there is no disabled list) opens the lineups.
    std::vector<std::string> tail;
    // The index is tested before it is lowered, so the unsigned count reaches 0 and stops without
    // wrapping.
    for (std::size_t i = lines.size(); i-- > 0;)
        if (lines[i] == "~") {
            // Taking everything to the end of the file makes any extra line after the closers fail
            // the comparison.
            tail.assign(lines.begin() + static_cast<long>(i), lines.end());
            break;
        }
    EXPECT_EQ(tail, expected);
    // Without links the organisation (here the one organisation slot) is left in the list.
    ASSERT_EQ(f.team.m_players.size(), 1u);
    EXPECT_EQ(f.team.m_players[0]->m_id, 23);
}

TEST(TeamWebPage, LinksFollowTheSiteSettings) {
    const std::string rr = S + "team7rr.htm$   Ratings Report" + S;
    const std::string pr = S + "team7pr.htm$   Top Prospects Report" + S;
    const std::vector<std::string> reports = {
        S + "team7b.htm$   Batting Stats" + S,
        S + "team7p.htm$   Pitching Stats" + S,
        S + "team7f.htm$   Fielding Stats" + S,
        S + "team7m.htm$   Minor League Report" + S,
        S + "team7sa.htm$   Team Salary Report" + S,
        S + "team7fi.htm$   Team Financial Report" + S,
        S + "team7co.htm$   Team Coaching Staff Report" + S,
    };
    const std::vector<std::string> news = {
        "~",
        "6 TEAM NEWS :",
        S + "tnews7.htm$   General News" + S,
        S + "tinj7.htm$   Injury News" + S,
        S + "ttrans7.htm$   Transactions News" + S,
        S + "tdev7.htm$   Player Development" + S,
    };
    const std::string history = S + "this7.htm$   Team History" + S;
    // Puts the rule and heading in front of the given groups, in order. For "only the ratings"
    // that gives 2 + 1 + 2 = 5 lines.
    auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all = {"~", "6 AVAILABLE REPORTS :"};
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct CCase {
        const char* name;
        bool teamReports, teamNews, teamHistory, batting;
        std::vector<std::string> expected;
    };
    // The ratings report is expected in every case. Switching team reports off removes the
    // prospects link and the last four of the reports, while the batting setting removes only its
    // own link.
    const std::vector<CCase> cases = {
        {"all on", true, true, true, true, join({{rr, pr}, reports, news, {history}})},
        {"news off, history on", true, false, true, true, join({{rr, pr}, reports, {history}})},
        {"team reports off", false, true, false, true,
         join({{rr}, {reports[0], reports[1], reports[2]}, news})},
        {"only the ratings", false, false, false, false, join({{rr}, {reports[1], reports[2]}})},
    };
    for (const CCase& c : cases) {
        // A new fixture for each case keeps settings, report text and the team's player list from
        // carrying over.
        CWebPageFixture f;
        BuildTeam(f);
        f.league->m_htmlIncludeTeamReports = c.teamReports;
        f.league->m_htmlIncludeTeamNews = c.teamNews;
        f.league->m_htmlIncludeTeamHistory = c.teamHistory;
        f.league->m_htmlIncludeBattingReport = c.batting;
        ASSERT_TRUE(WriteTeamWebPage(f.team, true));
        // From starts at the heading, so 1 is added for the rule above it: in the five-line case
        // it returns 4.
        EXPECT_EQ(f.From("6 AVAILABLE REPORTS :").size() + 1, c.expected.size()) << c.name;
        const std::vector<std::string> lines = f.Lines();
        // Without this stop, a shorter page would make the subtraction below step before the first
        // line.
        ASSERT_GE(lines.size(), c.expected.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.expected.size()), lines.end()),
                  c.expected)
            << c.name;
        // With links the active roster is left in the list.
        EXPECT_EQ(f.team.m_players.size(), 3u) << c.name;
    }
}
