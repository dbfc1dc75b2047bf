// A custom league from the template: its structure and city teams, its date, players and
// postseason, a short city list, a refused template and a write failure in the middle.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/stepguard.h"
#include "setup/CustomLeague.h"
#include "support/FailingFromPanel.h"
#include "support/TemplateProgram.h"

namespace {

// Builds a request whose league name follows from the folder, so "Custom" is named "Custom
// League". The year is fixed at 1977 because the date checks below depend on it.
CCustomLeagueRequest Request(const std::string& folder, int leagues, int divisions, int teams,
                             ECustomPlayers players = ECustomPlayers::NONE) {
    CCustomLeagueRequest request;
    request.m_folderName = folder;
    request.m_leagueName = folder + " League";
    request.m_structure.m_leagueCount = leagues;
    request.m_structure.m_divisionsPerLeague = divisions;
    // Fills the whole table, also the slots beyond the requested counts. A request for one league
    // of three divisions must still give only 1 * 3 * 4 = 12 teams.
    for (auto& league : request.m_structure.m_teamsPerDivision)
        for (int& count : league)
            count = teams;
    request.m_players = players;
    request.m_year = 1977;
    return request;
}

// Writes "City 1" to "City <count>", one per line, in place of any city list already there.
void WriteCities(int count) {
    std::string text;
    // An empty line follows each seventh name, so a list of ten has a gap after "City 7". The
    // reader has to skip it, or one of the ten teams would miss its city.
    for (int i = 1; i <= count; ++i)
        text += "City " + std::to_string(i) + (i % 7 == 0 ? "\n\n" : "\n");
    // An ASSERT in a helper leaves only the helper; the calling test goes on after a failed write.
    ASSERT_TRUE(WriteWholeFileAtomic(ProgramPath(CITY_LIST_FILE), text));
}

// Reads the team from the open league's files, so the checks see what was stored.
std::unique_ptr<CTeam> LoadTeam(int number) {
    auto team = std::make_unique<CTeam>();
    team->Load(number);
    return team;
}

} // namespace

TEST(CustomLeague, TwoLeaguesOfTwoDivisionsWithoutPlayers) {
    CTemplateProgram program;
    CRecordingLeagueUi ui;
    // A hundred names are more than the sixteen teams need, so no team has to fall back on "Team
    // n".
    WriteCities(100);
    SeedRandom(5);
    const CCreateLeagueResult result = CreateCustomLeague(Request("Custom", 2, 2, 4));
    ASSERT_TRUE(result.m_created) << result.m_message;
    // Both parts are joined with "|" so that one comparison covers them.
    EXPECT_EQ(result.m_message + "|" + result.m_detail,
              "Now generate a schedule. Please go to|the schedule editor (league setup screen).");
    EXPECT_EQ(g_leagueFolder, "Custom.lg");
    EXPECT_TRUE(FolderExists(ProgramPath("Custom.lg/NEWS")));
    // Made under a hidden name, the league is the open one under its own: its changes from now
    // on belong to steps.
    EXPECT_EQ(GuardedFolder(), ResolvePath(ProgramPath("Custom.lg")) + "/");

    const CLeague& league = *g_league;
    EXPECT_EQ(league.GetName(), "Custom League");
    EXPECT_EQ(league.GetTeamCount(), 16);
    EXPECT_EQ(league.m_year, 1977);
    // April 1 is day 31 + 28 + 31 + 1 = 91 of 1977, counted from 1, and a Friday, which is weekday
    // 4 when Monday is 0.
    EXPECT_EQ(league.m_dayNumber, 91);
    EXPECT_EQ(league.m_month, 4);
    EXPECT_EQ(league.m_day, 1);
    EXPECT_EQ(league.m_weekday, 4);
    EXPECT_EQ(league.m_isFinancialSystemOn, 1);
    EXPECT_EQ(league.m_isInitialDraftPending, 0);
    EXPECT_EQ(league.GetPostseasonRoundCount(), 2);
    EXPECT_EQ(league.GetRoundName(1), "League Series");
    // The indexes start at 0: the last slot of the last division is (1 * 2 + 1) * 4 + 3 + 1 = team
    // 16.
    EXPECT_EQ(league.m_leagues[1].GetDivisionTeam(1, 3), 16);
    EXPECT_EQ(ReadPlayerCount(), 0);
    EXPECT_TRUE(g_allPlayers.empty());
    EXPECT_GT(ReadCoachCount(), 0);

    std::set<std::string> names;
    for (int number = 1; number <= 16; ++number) {
        SCOPED_TRACE(number);
        const std::unique_ptr<CTeam> loaded = LoadTeam(number);
        const CTeam& team = *loaded;
        const std::string name = team.GetName();
        EXPECT_EQ(name.rfind("City ", 0), 0u);
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        // The abbreviation comes from the first letters of the name, so all sixteen teams share
        // it.
        EXPECT_EQ(team.GetAbbreviation(), "CIT");
        EXPECT_EQ(team.m_number, number);
        EXPECT_EQ(team.m_ballpark, NEW_TEAM_PARK);
        EXPECT_EQ(team.m_rotationSize, 5);
        // Teams are numbered through the first league before the second: 1 to 8, then 9 to 16.
        EXPECT_EQ(team.m_conference, number <= 8 ? 0 : 1);
        EXPECT_EQ(team.m_usesDesignatedHitter, league.m_leagues[team.m_conference].m_designatedHitter);
    }

    // The league put away opens again as it was.
    CLeagueRecord old{};
    // Read straight from the old folder, since g_league is the new league by now.
    ASSERT_TRUE(ReadRecord(program.Folder() / "test.lg/league.dat", 0, &old, sizeof(old)));
    EXPECT_EQ(old.m_teamCount, 4);
}

TEST(CustomLeague, PlayersDraftAndAShortCityList) {
    CTemplateProgram program;
    CRecordingLeagueUi ui;
    WriteCities(10);
    SeedRandom(9);
    ASSERT_TRUE(CreateCustomLeague(Request("Short", 1, 3, 4, ECustomPlayers::FICTIONAL)).m_created);
    EXPECT_EQ(g_league->GetPostseasonRoundCount(), 2);
    EXPECT_EQ(g_league->m_isInitialDraftPending, 1);
    // 42 players for each of the 12 teams, 504 in all, both in the file and in memory.
    EXPECT_EQ(ReadPlayerCount(), 42 * 12);
    EXPECT_EQ(static_cast<int>(g_allPlayers.size()), 42 * 12);
    std::set<std::string> cities;
    for (int number = 1; number <= 12; ++number) {
        const std::string name = LoadTeam(number)->GetName();
        if (number <= 10)
            cities.insert(name);
        else
            EXPECT_EQ(name, "Team " + std::to_string(number));
    }
    // The set drops duplicates, so ten entries mean that no city was given twice.
    EXPECT_EQ(cities.size(), 10u);

    // The template's players come over with the draft pending; no city list names every team.
    ASSERT_TRUE(RemoveFile(ProgramPath(CITY_LIST_FILE)));
    ASSERT_TRUE(CreateCustomLeague(Request("Default", 1, 1, 2, ECustomPlayers::DEFAULT)).m_created);
    EXPECT_EQ(g_league->GetPostseasonRoundCount(), 0);
    EXPECT_EQ(g_league->m_isInitialDraftPending, 1);
    EXPECT_FALSE(g_allPlayers.empty());
    EXPECT_EQ(LoadTeam(2)->GetName(), "Team 2");
}

TEST(CustomLeague, RefusalsChangeNothing) {
    CTemplateProgram program;
    CRecordingLeagueUi ui;
    EXPECT_EQ(CreateCustomLeague(Request("../Out", 1, 1, 4)).m_message, "Invalid league name !");
    // The explicit length keeps the zero bytes; without it the string would end after the first
    // byte.
    ASSERT_TRUE(WriteWholeFileAtomic(ProgramPath("create/Park.dat"), std::string("\x05\0\0\0", 4)));
    EXPECT_EQ(CreateCustomLeague(Request("Fine", 1, 1, 4)).m_message, "League template missing or damaged !");
    EXPECT_FALSE(FolderExists(ProgramPath("Fine.lg")));
    EXPECT_EQ(g_leagueFolder, "test.lg");
}

TEST(CustomLeague, AWriteFailureLeavesThePreviousLeague) {
    CTemplateProgram program;
    WriteCities(100);
    // The name is set only in memory here. Finding it in league.dat at the end shows that the open
    // league was stored on the way.
    CopyToFixedField("Kept League", g_league->m_name, sizeof(g_league->m_name));
    const size_t players = g_allPlayers.size();
    // The failure is tied to this panel's text, so the request has to ask for fictional players.
    CFailingFromPanel ui("GENERATING PLAYERS");
    const CCreateLeagueResult result =
        CreateCustomLeague(Request("Broken", 2, 1, 4, ECustomPlayers::FICTIONAL));
    // Stopped before the checks, so that they run with normal file access.
    ui.Stop();
    EXPECT_FALSE(result.m_created);
    EXPECT_FALSE(FolderExists(ProgramPath("Broken.lg")));
    // The hidden name under which the league is built must be gone as well as the final one.
    EXPECT_FALSE(FolderExists(ProgramPath(".Broken.lg.new")));
    EXPECT_FALSE(ui.Messages().empty());
    EXPECT_EQ(g_leagueFolder, "test.lg");
    EXPECT_EQ(GuardedFolder(), ResolvePath(ProgramPath("test.lg")) + "/");
    EXPECT_EQ(g_league->GetName(), "Kept League");
    EXPECT_EQ(g_league->GetTeamCount(), 4);
    EXPECT_EQ(g_allPlayers.size(), players);
    CLeagueRecord old{};
    ASSERT_TRUE(ReadRecord(program.Folder() / "test.lg/league.dat", 0, &old, sizeof(old)));
    EXPECT_EQ(ReadFixedField(old.m_name, sizeof(old.m_name)), "Kept League");
}
