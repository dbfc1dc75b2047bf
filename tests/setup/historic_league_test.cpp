// A historic league from the template: the year's leagues, franchises, rules and era, the
// import from the fixture database, and a league made without one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/HistoricLeague.h"
#include "support/FailingFromPanel.h"
#include "support/RecordingLeagueUi.h"
#include "support/TemplateProgram.h"

namespace {

// Folder and league name come from one word: the tests look for a league made from "Real" in
// Real.lg. Fields not set here keep their defaults, so a test that needs the 3.x layout clears
// m_isDatabaseVersion4 on the returned request.
CHistoricLeagueRequest Request(const std::string& folder, int year) {
    CHistoricLeagueRequest request;
    request.m_folderName = folder;
    request.m_leagueName = folder + " League";
    request.m_year = year;
    return request;
}

// Each call fills a new CTeam through Load, so no check depends on a team object used by another
// check.
std::unique_ptr<CTeam> LoadTeam(int number) {
    auto team = std::make_unique<CTeam>();
    team->Load(number);
    return team;
}

} // namespace

TEST(HistoricLeague, TheYear1955FromTheDatabase) {
    CTemplateProgram program;
    CRecordingLeagueUi ui;
    // The request made above carries no database path. It is taken from the league in place before
    // the call, so it has to be set first.
    g_league->m_databasePath = std::string(KORVANE_TEST_DATA_DIR) + "stats4x";
    const CCreateLeagueResult result = CreateHistoricLeague(Request("Real", 1955));
    ASSERT_TRUE(result.m_created) << result.m_message;
    // Message and detail are joined with a bar so that one comparison covers both.
    EXPECT_EQ(result.m_message + "|" + result.m_detail,
              "Import complete! Please generate|a schedule. (League Setup)");
    // The fixture database holds a handful of players: every team is nearly empty.
    int players = 0;
    // Counted from the list instead of written as a number, so the fixture can grow. Null entries
    // and empty slots are left out, as they are in the message compared below.
    for (const auto& player : g_allPlayers)
        players += player && player->m_isEmptySlot == 0 ? 1 : 0;
    // With no players the comparison that follows would match "0 players imported." and show
    // nothing about the import.
    ASSERT_GT(players, 0);
    EXPECT_EQ(ui.Messages().back(),
              std::to_string(players) + " players imported.|16 of 16 teams have fewer than 15 players.");
    EXPECT_EQ(g_leagueFolder, "Real.lg");

    const CLeague& league = *g_league;
    EXPECT_EQ(league.GetTeamCount(), 16);
    EXPECT_EQ(league.m_year, 1955);
    EXPECT_EQ(league.m_eraIndex, 3);
    EXPECT_EQ(league.m_isFinancialSystemOn, 0);
    EXPECT_EQ(league.m_isReplayMode, 1);
    EXPECT_EQ(league.m_leagues[0].GetAbbreviation(), "A");
    EXPECT_EQ(league.m_leagues[1].GetAbbreviation(), "N");
    EXPECT_EQ(league.m_leagues[0].m_designatedHitter, 0);
    // One round here, and round names are asked for from 1, not 0.
    EXPECT_EQ(league.GetPostseasonRoundCount(), 1);
    EXPECT_EQ(league.GetRoundName(1), "World Championship");
    EXPECT_EQ(LoadTeam(6)->GetName(), "Kansas City");
    EXPECT_EQ(LoadTeam(6)->GetAbbreviation(), "KC1");
    // Numbers run on from one league to the next: 9 is already in the second one, whose
    // m_conference is 1 because leagues count from 0.
    EXPECT_EQ(LoadTeam(9)->GetName(), "Brooklyn");
    EXPECT_EQ(LoadTeam(9)->m_conference, 1);
    EXPECT_EQ(LoadTeam(9)->m_ballpark, NEW_TEAM_PARK);
    EXPECT_FALSE(g_allPlayers.empty());
    // The stored count equals the size of the whole list, empty slots included, unlike the count
    // in the message.
    EXPECT_EQ(ReadPlayerCount(), static_cast<int>(g_allPlayers.size()));
}

TEST(HistoricLeague, StructureRulesAndEraOfTheYears) {
    CTemplateProgram program;
    CRecordingLeagueUi ui;
    g_league->m_databasePath.clear(); // no database: teams and coaches only
    struct Case {
        // The divisions are checked on the second league only. A league1Hitter of -1 skips the
        // check of the first league's designated hitter.
        int year, teams, divisions, rounds, era, league1Hitter;
        int team;
        const char* name;
        const char* abbreviation;
    };
    const Case cases[] = {
        {1969, 24, 2, 2, 4, 0, 5, "New York (A)", "NYA"},
        {1998, 30, 3, 3, 5, -1, 26, "Arizona", "ARI"},
        {1961, 18, 1, 1, 4, 0, 11, "Chicago (N)", "CHN"},
        {1902, 16, 1, 1, 1, 0, 5, "Baltimore", "BLA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        // Each year needs a folder of its own, because all cases share one program and creation
        // fails when the folder already exists.
        const std::string folder = "Year" + std::to_string(c.year);
        ASSERT_TRUE(CreateHistoricLeague(Request(folder, c.year)).m_created);
        const CLeague& league = *g_league;
        EXPECT_EQ(league.GetTeamCount(), c.teams);
        EXPECT_EQ(league.m_leagues[1].GetDivisionCount(), c.divisions);
        EXPECT_EQ(league.GetPostseasonRoundCount(), c.rounds);
        EXPECT_EQ(league.m_eraIndex, c.era);
        if (c.league1Hitter >= 0) {
            EXPECT_EQ(league.m_leagues[0].m_designatedHitter, c.league1Hitter);
        }
        EXPECT_EQ(LoadTeam(c.team)->GetName(), c.name);
        EXPECT_EQ(LoadTeam(c.team)->GetAbbreviation(), c.abbreviation);
        EXPECT_EQ(ReadPlayerCount(), 0);
        EXPECT_TRUE(FolderExists(ProgramPath(folder + ".lg")));
    }
}

// A database that can't be opened costs the players, not the league: creation still succeeds, a
// message tells of it, and the import flag ends at 0.
TEST(HistoricLeague, AWrongDatabasePathStillMakesTheLeague) {
    CTemplateProgram program;
    CRecordingLeagueUi ui;
    g_league->m_databasePath = "/nowhere/at/all";
    // Set to 1 beforehand so that the 0 expected at the end can only come from the call.
    g_league->m_isHistoricImport = 1;
    CHistoricLeagueRequest request = Request("Empty", 1977);
    request.m_isDatabaseVersion4 = false;
    ASSERT_TRUE(CreateHistoricLeague(request).m_created);
    bool told = false;
    // rfind with position 0 is a test for the beginning of the text, so whatever follows the bar
    // is not compared.
    for (const std::string& message : ui.Messages())
        told = told || message.rfind("Could not open database !", 0) == 0;
    EXPECT_TRUE(told);
    EXPECT_TRUE(g_allPlayers.empty());
    EXPECT_EQ(g_league->m_isHistoricImport, 0);
    // Version 3.x: one id for both New York teams, told apart by the league letter.
    EXPECT_EQ(LoadTeam(6)->GetAbbreviation(), "NY");
    EXPECT_EQ(LoadTeam(17)->GetAbbreviation(), "NY");

    // Empty.lg exists from the first call, and a second league of that name is refused instead of
    // written over it.
    EXPECT_EQ(CreateHistoricLeague(Request("Empty", 1977)).m_message, "Could not create folder !");
}

// Files of the other layout than the one chosen would be read column for column into the wrong
// fields: the import is refused by the file's name and the layout it looks like, and no league
// is made.
TEST(HistoricLeague, DatabaseFilesOfTheOtherVersionAreRefused) {
    // Each case names the layout that its fixture folder does not have.
    const struct {
        const char* database;
        bool version4;
        const char* message;
    } cases[] = {
        {"stats4x", false, "Wrong database version !|batting.csv looks like version 4.x of the database."},
        {"stats3x", true, "Wrong database version !|batting.csv looks like version 3.x of the database."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.database);
        // Built anew for each case, so the message list starts empty and the comparison with a
        // single message holds.
        CTemplateProgram program;
        CRecordingLeagueUi ui;
        // The name is a marker: finding it afterwards shows that the league in memory was not
        // replaced.
        CopyToFixedField("Kept League", g_league->m_name, sizeof(g_league->m_name));
        g_league->m_databasePath = std::string(KORVANE_TEST_DATA_DIR) + c.database;
        CHistoricLeagueRequest request = Request("Mixed", 1955);
        request.m_isDatabaseVersion4 = c.version4;
        EXPECT_FALSE(CreateHistoricLeague(request).m_created);
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{c.message});
        EXPECT_FALSE(FolderExists(ProgramPath("Mixed.lg")));
        EXPECT_EQ(g_leagueFolder, "test.lg");
        EXPECT_EQ(g_league->GetName(), "Kept League");
    }
}

TEST(HistoricLeague, AWriteFailureInTheImportLeavesThePreviousLeague) {
    CTemplateProgram program;
    CopyToFixedField("Kept League", g_league->m_name, sizeof(g_league->m_name));
    g_league->m_databasePath = std::string(KORVANE_TEST_DATA_DIR) + "stats4x";
    const size_t players = g_allPlayers.size();
    // Only the writes of the import fail; those after it would work again.
    CFailingFromPanel ui("LOADING IDs", true);
    const CCreateLeagueResult result = CreateHistoricLeague(Request("Broken", 1955));
    EXPECT_FALSE(result.m_created);
    // An assertion and not an expectation, since front() on an empty list is undefined.
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().front().rfind("Could not save file :|", 0), 0u);
    EXPECT_FALSE(FolderExists(ProgramPath("Broken.lg")));
    // Neither the finished folder nor the one with the .new ending may stay behind after the
    // failure.
    EXPECT_FALSE(FolderExists(ProgramPath(".Broken.lg.new")));
    EXPECT_EQ(g_leagueFolder, "test.lg");
    EXPECT_EQ(g_league->GetName(), "Kept League");
    EXPECT_EQ(g_allPlayers.size(), players);
}
