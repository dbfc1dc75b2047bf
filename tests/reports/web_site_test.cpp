// The master HTML export on a generated league with a few days played: the folder question,
// exactly the pages the settings choose, golden pages, escaped names, links that resolve, and
// a page that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/randomscript.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "reports/TeamReports.h"
#include "reports/WebSite.h"
#include "season/CalendarScreen.h"
#include "stats/PlayerStatistics.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"

namespace fs = std::filesystem;

namespace {

// The index page named as the file is written: on Linux LEAGUE.HTM is another name.
const char* const COMPLETE = "Export complete !|The index file is league.htm";

struct CSiteFixture {
    CRecordingLeagueUi ui;
    CPlayerStatistics statistics;
    CTestLeague league{CTestLeagueSpec{}};

    // The league as built, or with days played on it (with game logs kept, or not).
    explicit CSiteFixture(int days = 3, bool gameLogs = true) {
        // A league made by the program has its news folder; the generated one needs it made.
        fs::create_directories(LeaguePath("NEWS"));
        randomtest::Seed(11);
        if (days > 0) {
            g_league->m_simulateMinors = 0;
            g_league->m_generateGameLogs = gameLogs ? 1 : 0;
            CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
            // Each day in its step, as the calendar's command plays it.
            for (int day = 0; day < days; ++day) {
                CLeagueStep step("The test's day was interrupted and has been undone.");
                calendar.SimulateDay();
                EXPECT_TRUE(step.Commit());
            }
        }
        ui.ClearEvents();
    }
    ~CSiteFixture() { randomtest::Reset(); }

    static void Folder(const std::string& setting) { CopyToFixedField(setting, g_league->m_siteFolder, 40); }
    static void AllSettings(uint8_t on, int days) {
        CLeague& l = *g_league;
        for (uint8_t* setting :
             {&l.m_htmlIncludeLeaders, &l.m_htmlIncludeLeagueNews, &l.m_htmlIncludeRecordBook,
              &l.m_htmlIncludeHistory, &l.m_htmlIncludeLeagueReports, &l.m_htmlIncludeTeamNews,
              &l.m_htmlPlayerPages, &l.m_htmlIncludeBattingReport, &l.m_htmlIncludePitchingReport,
              &l.m_htmlIncludeFieldingReport, &l.m_htmlIncludeTeamReports, &l.m_htmlIncludeTeamHistory})
            *setting = on;
        l.m_boxScoreDays = days;
    }
    // Creates the folder and writes the site into it.
    void Export(const std::string& folder = "site") {
        fs::create_directories(ProgramPath(folder));
        Folder(folder);
        GenerateLeagueWebSite();
    }
};

std::string SitePath(const std::string& name = "") { return ProgramPath("site/" + name); }

std::set<std::string> Listing(const std::string& folder) {
    std::set<std::string> names;
    for (const std::string& name : ListFolder(folder))
        names.insert(name);
    return names;
}

std::string ReadAll(const std::string& path) { return ReadWholeFile(path).value_or(""); }

// The pages every team gets with every setting on.
const char* const TEAM_PAGES[] = {"team%.htm",  "team%rr.htm", "team%b.htm",  "team%f.htm",  "team%p.htm",
                                  "team%m.htm", "team%fi.htm", "team%pr.htm", "team%sa.htm", "team%co.htm",
                                  "tnews%.htm", "tdev%.htm",   "this%.htm",   "tinj%.htm",   "ttrans%.htm"};

std::string WithNumber(const std::string& pattern, int number) {
    std::string name = pattern;
    name.replace(name.find('%'), 1, std::to_string(number));
    return name;
}

std::vector<std::string> Hrefs(const std::string& page) {
    std::vector<std::string> targets;
    static const std::regex href("<a href=\"([^\"]*)\">");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), href); it != std::sregex_iterator(); ++it)
        targets.push_back((*it)[1]);
    return targets;
}

bool IsPlayerPage(const std::string& name) { return std::regex_match(name, std::regex("[0-9]+\\.htm")); }

} // namespace

TEST(WebSite, FolderSettingQuestionAndCreation) {
    CSiteFixture f(0);
    CSiteFixture::AllSettings(0, 0);

    // A missing folder and No: nothing written, nothing more shown.
    CSiteFixture::Folder("site");
    f.ui.ScriptYesNo(false);
    GenerateLeagueWebSite();
    EXPECT_EQ(ReadFixedField(g_league->m_siteFolder, 40), "site\\");
    EXPECT_TRUE(g_league->IsSaved()) << "the setting's separator waits in memory for a later save";
    EXPECT_FALSE(FolderExists(SitePath()));
    ASSERT_EQ(f.ui.Events().size(), 1u);
    EXPECT_EQ(f.ui.Events()[0].line1, "Couldn't find folder !");
    EXPECT_EQ(f.ui.Events()[0].line2, "Create it?");

    // Yes under a missing parent: the message, nothing written.
    f.ui.ClearEvents();
    CSiteFixture::Folder("gone/site");
    f.ui.ScriptYesNo(true);
    GenerateLeagueWebSite();
    EXPECT_EQ(f.ui.Messages(), std::vector<std::string>{"Unable to create folder!|"});
    EXPECT_FALSE(FolderExists(ProgramPath("gone")));

    // Yes: the folder is made, the setting keeps its separator, and a second export uses it as
    // it is without asking.
    f.ui.ClearEvents();
    CSiteFixture::Folder("site");
    f.ui.ScriptYesNo(true);
    GenerateLeagueWebSite();
    EXPECT_TRUE(FileExists(SitePath("league.htm")));
    EXPECT_EQ(f.ui.Messages(), std::vector<std::string>{COMPLETE});
    f.ui.ClearEvents();
    GenerateLeagueWebSite();
    EXPECT_EQ(ReadFixedField(g_league->m_siteFolder, 40), "site\\");
    ASSERT_EQ(f.ui.Events().size(), 2u);
    EXPECT_EQ(f.ui.Events()[0].kind, CLeagueUiEvent::PLEASE_WAIT);
    EXPECT_EQ(f.ui.Events()[0].line1, "GENERATING REPORTS");
}

TEST(WebSite, WritesExactlyThePagesOfTheSettings) {
    CSiteFixture f;
    const int teams = g_league->GetTeamCount();
    ASSERT_EQ(teams, 4);

    CSiteFixture::AllSettings(0, 0);
    f.Export();
    std::set<std::string> expected = {"league.htm", "cleaders.htm"};
    for (int n = 1; n <= teams; ++n)
        expected.insert({WithNumber("team%.htm", n), WithNumber("team%rr.htm", n)});
    EXPECT_EQ(Listing(SitePath()), expected);
    EXPECT_EQ(f.ui.Messages(), std::vector<std::string>{COMPLETE});
    // report.txt is left holding the last report written: the last team's ratings.
    const std::string lastReport = ReadAll(LeaguePath("news/report.txt"));
    CTeam last;
    last.Load(teams);
    ASSERT_TRUE(WriteTeamRatingsReport(last));
    EXPECT_EQ(lastReport, ReadAll(LeaguePath("news/report.txt")));

    // Every setting on, into a fresh folder: the whole table.
    CSiteFixture::AllSettings(1, 7);
    f.Export("full");
    expected = {"league.htm", "news.htm",   "lfin.htm",    "leagueb.htm", "leaguep.htm",  "leaguef.htm",
                "standr.htm", "next10.htm", "agents.htm",  "rookies.htm", "pagents.htm",  "coaches.htm",
                "box.htm",    "lnews.htm",  "linj.htm",    "ltrans.htm",  "lhistory.htm", "lnohit.htm",
                "l3hr.htm",   "l6h.htm",    "l15k.htm",    "l50hr.htm",   "l20w.htm",     "records.htm",
                "lead0.htm",  "lead1.htm",  "cleaders.htm"};
    for (int n = 1; n <= teams; ++n)
        for (const char* pattern : TEAM_PAGES)
            expected.insert(WithNumber(pattern, n));
    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            expected.insert(std::to_string(player->m_id) + ".htm");
    // The box score and game log of every game played in the three days.
    int played = 0;
    for (int d = 1; d < g_league->m_dayNumber; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CScheduledGame& game : day.m_games)
            if (game.m_isPlayed != 0) {
                expected.insert(
                    {WithNumber("box%.htm", game.m_gameId), WithNumber("log%.htm", game.m_gameId)});
                ++played;
            }
    }
    EXPECT_GT(played, 0);
    EXPECT_EQ(Listing(ProgramPath("full")), expected);

    // Stale pages stay; pages of the same names are replaced.
    CSiteFixture::AllSettings(0, 0);
    const std::string before = ReadAll(ProgramPath("full/league.htm"));
    g_league->m_htmlIncludeHistory = 1;
    f.Export("full");
    EXPECT_EQ(Listing(ProgramPath("full")), expected);
    EXPECT_NE(ReadAll(ProgramPath("full/league.htm")), before);
}

TEST(WebSite, EveryLinkNamesAPageOfTheExport) {
    struct CCase {
        const char* name;
        uint8_t on;
        int days;
    };
    for (const CCase& c : {CCase{"defaults", 1, 7}, CCase{"everything off", 0, 0}}) {
        CSiteFixture f;
        CSiteFixture::AllSettings(c.on, c.days);
        f.Export();
        const std::set<std::string> pages = Listing(SitePath());
        int links = 0;
        for (const std::string& page : pages) {
            const std::string html = ReadAll(SitePath(page));
            for (const std::string& href : Hrefs(html)) {
                ++links;
                // The report file's padding stays out of the link: the page's name alone.
                EXPECT_EQ(href.find_first_of(" \t"), std::string::npos)
                    << c.name << ": " << page << " links \"" << href << '"';
                // With player pages off the rows keep their player links.
                if (c.on == 0 && IsPlayerPage(href))
                    continue;
                EXPECT_TRUE(pages.count(href)) << c.name << ": " << page << " links " << href;
            }
        }
        EXPECT_GT(links, 10) << c.name;
    }
}

// Games played with game logs off (the default) have empty logs: box.htm links none of them
// and no page is written for one; with logs on, each game's box score has its log beside it.
TEST(WebSite, OnlyAGameWithALogGetsItsGameLogLink) {
    for (const bool logs : {false, true}) {
        SCOPED_TRACE(logs ? "logs on" : "logs off");
        CSiteFixture f(3, logs);
        CSiteFixture::AllSettings(0, 7);
        f.Export();
        const std::string box = ReadAll(SitePath("box.htm"));
        std::size_t boxLinks = 0, logLinks = 0;
        for (const std::string& href : Hrefs(box)) {
            boxLinks += href.starts_with("box") ? 1 : 0;
            logLinks += href.starts_with("log") ? 1 : 0;
        }
        std::size_t logPages = 0;
        for (const std::string& page : Listing(SitePath()))
            logPages += page.starts_with("log") ? 1 : 0;
        EXPECT_GT(boxLinks, 0u);
        EXPECT_EQ(logLinks, logs ? boxLinks : 0u);
        EXPECT_EQ(logPages, logLinks);
        EXPECT_EQ(box.find("(Game Log)") != std::string::npos, logs);
    }
}

TEST(WebSite, NamesAreEscapedEverywhere) {
    CSiteFixture f(0);
    CTeam team;
    team.Load(1);
    team.SetName("Hawks <b>&\"x\"");
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(1));
    }
    g_league->GetConference(0).SetDivisionName(0, "<Div>");
    CPlayer* neil = nullptr;
    team.BuildActiveRosterList();
    ASSERT_GE(team.m_players.size(), 2u);
    neil = team.m_players[0];
    neil->SetLastName("O<Neil&");
    team.m_players[1]->SetFirstName("Jo\xA7"
                                    "e");
    CSiteFixture::AllSettings(1, 7);
    f.Export();

    int escapedTeam = 0, escapedPlayer = 0, escapedDivision = 0;
    for (const std::string& page : Listing(SitePath())) {
        const std::string html = ReadAll(SitePath(page));
        EXPECT_EQ(html.find("<b>&"), std::string::npos) << page;
        EXPECT_EQ(html.find("O<Neil"), std::string::npos) << page;
        EXPECT_EQ(html.find("<Div>"), std::string::npos) << page;
        EXPECT_EQ(html.find('\xA7'), std::string::npos) << page;
        escapedTeam += html.find("Hawks &lt;b&gt;&amp;&quot;x&quot;") != std::string::npos;
        escapedPlayer += html.find("O&lt;Neil&amp;") != std::string::npos;
        escapedDivision += html.find("&lt;Div&gt;") != std::string::npos;
        // Every anchor opened is closed, and nothing else opens one.
        std::size_t opened = 0, closed = 0;
        for (std::size_t at = html.find("<a "); at != std::string::npos; at = html.find("<a ", at + 1))
            ++opened;
        for (std::size_t at = html.find("</a>"); at != std::string::npos; at = html.find("</a>", at + 1))
            ++closed;
        EXPECT_EQ(opened, closed) << page;
        EXPECT_EQ(opened, Hrefs(html).size()) << page;
    }
    EXPECT_GT(escapedTeam, 1);
    EXPECT_GT(escapedPlayer, 1);
    // The front page, the standings and the three league totals.
    EXPECT_EQ(escapedDivision, 5);
}

TEST(WebSite, GoldenPages) {
    CSiteFixture f(0);
    CSiteFixture::AllSettings(1, 7);
    f.Export();
    for (const char* page : {"league.htm", "team1.htm", "team1rr.htm", "leagueb.htm", "box.htm", "news.htm",
                             "next10.htm", "lead0.htm", "1.htm", "2.htm"}) {
        const std::string golden = std::string(KORVANE_TEST_DATA_DIR) + "site/" + page;
        const std::string written = ReadAll(SitePath(page));
        if (std::getenv("KORVANE_UPDATE_GOLDEN")) {
            fs::create_directories(fs::path(golden).parent_path());
            std::ofstream(golden, std::ios::binary) << written;
        }
        std::ifstream in(golden, std::ios::binary);
        std::stringstream expected;
        expected << in.rdbuf();
        EXPECT_EQ(written, expected.str()) << page;
    }
}

TEST(WebSite, APageThatCannotBeWrittenEndsTheExport) {
    CSiteFixture f(0);
    CSiteFixture::AllSettings(0, 0);
    // A folder where team2.htm would go: the page cannot replace it.
    fs::create_directories(SitePath("team2.htm"));
    f.Export();
    EXPECT_EQ(f.ui.Messages(),
              std::vector<std::string>{"Could not write file :|" + ResolvePath(SitePath("team2.htm"))});
    const std::set<std::string> listing = Listing(SitePath());
    // The pages before it are there, none after it, and no temporary file is left.
    EXPECT_TRUE(listing.count("team1rr.htm"));
    EXPECT_FALSE(listing.count("team2rr.htm"));
    for (const std::string& name : listing)
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}
