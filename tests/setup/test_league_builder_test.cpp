// The generated test league: a sound league from one seed, the same bytes for the same seed,
// clear failures for a spec out of range.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "league/Coach.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "setup/TestLeagueBuilder.h"
#include "support/LeagueFixtures.h"
#include "support/LeagueIntegrity.h"
#include "support/TempFolder.h"
#include "teamops/RosterLevels.h"

namespace fs = std::filesystem;

namespace {
// Every file below the folder, by relative path.
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            // The key leaves out the folder itself, so the files of two builds in different
            // temporary folders meet under the same name.
            const std::string relative = fs::relative(entry.path(), folder).string();
            // Binary mode keeps line-end bytes as they are on disk; the seed test compares the
            // contents byte for byte.
            std::ifstream in(entry.path(), std::ios::binary);
            files[relative].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return files;
}

// The league object stays alive until its files are read. The map returned holds copies of the
// bytes, so callers need nothing from the folder afterwards.
std::map<std::string, std::string> BuildInTemporaryFolder(const CTestLeagueSpec& spec) {
    const CTestLeague league(spec);
    return FilesBelow(league.Folder()->Path());
}

// The active-roster players whose records in players.dat hold no big-league terms, with the
// number of active players looked at.
std::vector<std::string> ActivePlayersWithoutTerms(int& active) {
    // The records go into a list of their own instead of being taken from g_allPlayers, so the
    // check sees what was stored and not what the players in memory hold.
    CPlayerList stored;
    LoadAllPlayers(stored);
    std::vector<std::string> without;
    active = 0;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < ACTIVE_ROSTER_SLOTS.end(); ++slot) {
            const int id = team.GetPlayerSlot(slot);
            // Ids count from 1 and the list from 0, hence the id - 1 below. An id of 0 or less, or
            // one past the end of the list, is skipped without being counted, so the caller has to
            // look at the count as well as at the names.
            if (id <= 0 || id > static_cast<int>(stored.size()))
                continue;
            ++active;
            const CContractTerms& terms = stored[static_cast<std::size_t>(id) - 1]->m_contract;
            if (terms.m_isBigLeague == 0 || terms.m_years < 1 || terms.m_salary <= 0)
                without.push_back(team.GetAbbreviation() + " " +
                                  stored[static_cast<std::size_t>(id) - 1]->FullName());
        }
    }
    return without;
}
} // namespace

TEST(TestLeagueBuilder, DefaultLeagueIsSoundAndLoaded) {
    const CTestLeague league{CTestLeagueSpec{}};
    ASSERT_TRUE(league.IsBuilt());
    // Each problem is a failure of its own and the loop goes on, so one run shows the whole list.
    for (const std::string& problem : CheckLeagueIntegrity())
        ADD_FAILURE() << problem;

    EXPECT_EQ(league->GetTeamCount(), 4);
    EXPECT_EQ(league->GetLeagueCount(), 2);
    EXPECT_EQ(league->m_year, 2005);
    // April 1 is day 31 + 28 + 31 + 1 = 91 of a year without a leap day.
    EXPECT_EQ(league->m_dayNumber, 91);
    EXPECT_EQ(league->m_month, 4);
    EXPECT_EQ(league->m_day, 1);
    EXPECT_EQ(league->m_weekday, 5); // April 1, 2005 was a Friday
    EXPECT_EQ(league->m_era->m_typicalRotation, 5);
    EXPECT_EQ(league->m_freeAgencyRound, 0);
    EXPECT_EQ(league->m_leagues[0].m_designatedHitter, 0);
    EXPECT_EQ(league->m_leagues[1].m_designatedHitter, 1);
    EXPECT_EQ(league->m_seasonGames, 28);
    EXPECT_GT(league->m_totalAtBats, 0);
    EXPECT_NEAR(league->m_totalAvg, static_cast<double>(league->m_totalHits) / league->m_totalAtBats, 1e-12);
    EXPECT_GT(league->m_averageRatingByPosition[POSITION_KEY_STARTER], 0);
    EXPECT_FALSE(g_injuryTypes.empty());
    ASSERT_TRUE(g_specialFeats);
    // That is more than 168 players, so some must exist beyond 42 for each of the four teams.
    EXPECT_GT(g_allPlayers.size(), 4u * 42u);
    EXPECT_EQ(ReadCoachCount(), 4 * 6 + 24);
    EXPECT_EQ(ReadParkCount(), 4);

    // The second league's teams use the designated hitter, and their orders show it.
    CTeam team;
    // Team 4 is the last of the four and belongs to the second league, which has index 1 because
    // conferences count from 0.
    team.Load(4);
    EXPECT_EQ(team.m_conference, 1);
    EXPECT_EQ(team.m_usesDesignatedHitter, 1);
    EXPECT_EQ(team.GetAbbreviation(), "DUN");
    EXPECT_EQ(team.LineupEntry(1, 8)->m_position != 0, true);

    // Every day is dated; only the 28 days from April 1 hold games, two a day.
    int daysWithGames = 0;
    for (int dayNumber = 1; dayNumber <= SCHEDULE_DAYS; ++dayNumber) {
        CScheduleDay day;
        day.Load(dayNumber);
        EXPECT_EQ(day.m_dayNumber, dayNumber);
        EXPECT_EQ(day.m_year, 2005);
        // Four teams can play two games a day at most, so the first two game slots are enough to
        // look at.
        const int games =
            static_cast<int>(!day.m_games[0].IsFree()) + static_cast<int>(!day.m_games[1].IsFree());
        if (games > 0) {
            ++daysWithGames;
            EXPECT_EQ(games, 2) << dayNumber;
            EXPECT_TRUE(dayNumber >= 91 && dayNumber < 91 + 28) << dayNumber;
        }
    }
    // Together with the range check in the loop, a count of 28 means that no day from 91 to 118 is
    // without games.
    EXPECT_EQ(daysWithGames, 28);
}

TEST(TestLeagueBuilder, OneSeedOneLeague) {
    CTestLeagueSpec spec;
    spec.m_teamCount = 3;
    spec.m_leagueCount = 1;
    const auto first = BuildInTemporaryFolder(spec);
    const auto second = BuildInTemporaryFolder(spec);
    ASSERT_FALSE(first.empty());
    // Equal counts, with each name of the first build found in the second, make the two sets of
    // names the same; a file that only the second build wrote shows up here.
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        ASSERT_TRUE(second.count(name)) << name;
        // Comparing inside EXPECT_TRUE keeps a failure down to the file's name; EXPECT_EQ would
        // print the contents of both files.
        EXPECT_TRUE(bytes == second.at(name)) << name << " differs";
    }

    spec.m_seed = 2;
    const auto other = BuildInTemporaryFolder(spec);
    EXPECT_NE(first.at("test.lg/players.dat"), other.at("test.lg/players.dat"));
}

TEST(TestLeagueBuilder, OddTeamCountGivesEveryTeamAByeInTurn) {
    CTestLeagueSpec spec;
    spec.m_teamCount = 5;
    spec.m_fillMinorClubs = false;
    const CTestLeague league(spec);
    ASSERT_TRUE(league.IsBuilt());
    for (const std::string& problem : CheckLeagueIntegrity())
        ADD_FAILURE() << problem;
    // Five teams do not split evenly: the first league takes teams 1 to 3 and the second starts at
    // 4.
    EXPECT_EQ(league->m_leagues[0].GetLastTeam(), 3);
    EXPECT_EQ(league->m_leagues[1].GetFirstTeam(), 4);
}

TEST(TestLeagueBuilder, SpecOutOfRangeIsRefusedWithTheReason) {
    struct CCase {
        int teams, leagues, divisions;
        const char* reason;
    };
    // The last two rows have counts that are allowed one by one but do not fit together: 24 teams
    // in one league of two divisions make 12 a division, and 2 teams in two leagues leave one team
    // for two divisions.
    const CCase cases[] = {
        {0, 2, 1, "team count 0 is outside 1..40"},
        {41, 2, 1, "team count 41 is outside 1..40"},
        {4, 3, 1, "league count 3 is outside 1..2"},
        {4, 0, 1, "league count 0 is outside 1..2"},
        {24, 1, 2, "league 1 has more than 10 teams in a division"},
        {2, 2, 2, "league 1 has fewer teams than divisions"},
    };
    for (const CCase& c : cases) {
        CTestLeagueSpec spec;
        spec.m_teamCount = c.teams;
        spec.m_leagueCount = c.leagues;
        spec.m_divisionsPerLeague = c.divisions;
        EXPECT_EQ(CheckTestLeagueSpec(spec), c.reason);
    }

    CTestLeagueSpec spec;
    spec.m_teamCount = 0;
    // The macro passes only if the block gives exactly one non-fatal failure containing this text,
    // so the two expectations inside must hold too: a second failure would break the test.
    EXPECT_NONFATAL_FAILURE(
        {
            const CTestLeague league(spec);
            EXPECT_FALSE(league.IsBuilt());
            EXPECT_EQ(league->GetTeamCount(), 0);
        },
        "team count 0 is outside 1..40");
}

TEST(TestLeagueBuilder, FortyTeamsInFourDivisions) {
    CTestLeagueSpec spec;
    spec.m_teamCount = 40;
    spec.m_divisionsPerLeague = 2;
    // 30 + 31 + 30 + 31 + 31 + 30 = 183 days, so the last one is day 91 + 182 = 273, September 30.
    spec.m_scheduleDays = 183; // April to September
    const CTestLeague league(spec);
    ASSERT_TRUE(league.IsBuilt());
    for (const std::string& problem : CheckLeagueIntegrity())
        ADD_FAILURE() << problem;
    for (int c = 0; c < 2; ++c)
        for (int d = 0; d < 2; ++d) {
            // Teams are numbered through league by league and division by division, ten to each.
            // For c = 1 and d = 1 the last place gives 20 + 10 + 10 = 40.
            EXPECT_EQ(league->m_leagues[c].GetDivisionTeam(d, 9), c * 20 + d * 10 + 10);
            EXPECT_EQ(league->m_leagues[c].GetDivisionTeam(d, 0), c * 20 + d * 10 + 1);
        }
    EXPECT_EQ(league->m_seasonGames, 183);
    CScheduleDay lastDay;
    lastDay.Load(91 + 182);
    EXPECT_EQ(lastDay.m_month, 9);
    EXPECT_EQ(lastDay.m_dayOfMonth, 30);
    // Index 19 is the twentieth game, which takes all 40 teams playing on that day.
    EXPECT_FALSE(lastDay.m_games[19].IsFree());
}

TEST(TestLeagueBuilder, EveryActivePlayerIsStoredWithBigLeagueTerms) {
    // The roster management pays whoever it calls up; the records saved after it keep that.
    for (const int teams : {4, 30}) {
        SCOPED_TRACE(teams);
        CTestLeagueSpec spec;
        spec.m_teamCount = teams;
        // Thirty teams make 15 a league, over the limit of 10 in a division, so they need two
        // divisions; four teams make only 2 a league.
        spec.m_divisionsPerLeague = teams > 20 ? 2 : 1;
        spec.m_scheduleDays = 1;
        const CTestLeague league(spec);
        ASSERT_TRUE(league.IsBuilt());
        int active = 0;
        EXPECT_EQ(ActivePlayersWithoutTerms(active), std::vector<std::string>{});
        // Without this lower bound an empty list of names could just mean that no player was
        // looked at. For four teams at least 96 must have been counted, for thirty at least 720.
        EXPECT_GE(active, teams * 24);
    }
}
