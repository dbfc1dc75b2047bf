// The historical imports on a small league whose teams carry the database's abbreviations:
// a whole league's season, one team, a new season's rookies and one player for the pool.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/randomscript.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "setup/HistoricImport.h"
#include "setup/PlayerImport.h"
#include "setup/StatsDatabase.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/SpreadsheetText.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

namespace {
const char* const TEAMS[] = {"BOS", "NYA", "BRO", "CHN"}; // teams 1, 2 in "A"; 3, 4 in "N"

// The imports as the program runs them: each inside the step of the command that calls it (the
// historic league's making, the structure editor's Import Team, the pool's Import).
bool ImportLeagueInStep(int year) {
    // The step lives until the function returns, so it covers the whole import.
    CLeagueStep step("The import of the league was interrupted and has been undone.");
    return ImportHistoricLeague(year);
}
// The team is the caller's object and is changed in place, so a test can look up the new players
// in it without loading it again.
void ImportTeamInStep(int year, CTeam& team) {
    CLeagueStep step("The import of the team was interrupted and has been undone.");
    ImportHistoricalTeamPlayers(year, team);
}
bool ImportPlayerInStep() {
    CLeagueStep step("The import of the last free agent was interrupted and has been undone.");
    return ImportHistoricalPlayerToFreeAgents();
}

// A copy of the 4.x fixture with a 1955 pitcher who has no master row.
class CDatabaseCopy : public CTempFolder {
public:
    // Works on copies, so that the added rows and the files rewritten by single tests never touch
    // the shared fixture.
    CDatabaseCopy() {
        const std::filesystem::path fixture = std::string(KORVANE_TEST_DATA_DIR) + "stats4x";
        for (const char* name : {"master.csv", "batting.csv", "fielding.csv", "pitching.csv"})
            std::filesystem::copy_file(fixture / name, Path() + name);
        // Added at the end of the file, for Boston in 1955, so only the lack of a master row keeps
        // him out of the league import.
        WriteFile("pitching.csv",
                  ReadFile("pitching.csv") + "ghostgh01,1955,BOS,AL,1,1,10,0,0,0,0,20.00,20,10,2,8,10\n");
        // A weak young hitter, only for the pool import.
        WriteFile("master.csv", ReadFile("master.csv") + "weakwe01,Weak,Wes,R,R,5,5,1933,1960\n");
        // The new row goes directly below the header line, in front of the fixture's rows. His one
        // season is 1960, so the imports of 1955 pass him by.
        const std::string batting = ReadFile("batting.csv");
        const std::size_t header = batting.find('\n') + 1;
        WriteFile("batting.csv", batting.substr(0, header) +
                                     "weakwe01,1960,BOS,AL,60,160,5,20,1,0,0,5,0,0,0,0,4,0,0,60,O\n" +
                                     batting.substr(header));
    }
};

// The year is the one the database tests import, and the fixed seed builds the same league each
// time.
CTestLeagueSpec SmallLeague() {
    CTestLeagueSpec spec;
    spec.m_seed = 3;
    spec.m_year = 1955;
    spec.m_fillMinorClubs = false;
    spec.m_scheduleDays = 6;
    return spec;
}

// Each test starts from a league of four teams whose abbreviations and league letters match the
// database, with a private copy of its files. The database rows and import ids are globals, so
// they are emptied before and after. Players are appended to g_allPlayers, which is how the
// helpers tell imported ones from the league's own.
class HistoricImportTest : public ::testing::Test {
protected:
    HistoricImportTest() : m_league(SmallLeague()) {
        // No rows of an earlier test's import: the program starts with none.
        ClearStatsDatabase();
        DeleteAllObjects(g_importPlayerIds);
        // Prices and contract years are drawn at random; the seed makes them repeat from run to
        // run.
        randomtest::Seed(11);
        // Has to stay alive over the team saves below, which are made outside any CLeagueStep.
        const CLayingOutLeague layingOut;
        for (int number = 1; number <= 4; ++number) {
            CTeam team;
            team.Load(number);
            // The import finds a row's team by this abbreviation together with the league letter,
            // so a team without a match gets nobody.
            team.SetAbbreviation(TEAMS[number - 1]);
            team.Save(number);
        }
        SetLeagueLetters("A", "N");
        g_league->m_databasePath = m_database.Path();
        g_league->m_month = 1;
        g_league->m_day = 1;
        // Set to values that are easy to tell from a closed period, so a test can see whether an
        // import put them back.
        g_league->m_isFreeAgencyPeriod = 1;
        g_league->m_freeAgencyRound = 3;
        // Taken last, when the league is complete: whatever stands at this index or later was
        // imported.
        m_playersBefore = static_cast<int>(g_allPlayers.size());
    }
    // The globals outlive the fixture, and the seeded random source must not carry over into other
    // tests.
    ~HistoricImportTest() override {
        ClearStatsDatabase();
        DeleteAllObjects(g_importPlayerIds);
        randomtest::Reset();
    }

    static void SetLeagueLetters(const char* first, const char* second) {
        g_league->GetConference(0).SetAbbreviation(first);
        g_league->GetConference(1).SetAbbreviation(second);
    }
    // The imported player of that name, or null.
    CPlayer* Imported(const std::string& lastName) const {
        // Only imported players are searched, so a league player of the same name is never
        // returned. The pointer is good until g_allPlayers is cut back or loaded again.
        for (std::size_t i = static_cast<std::size_t>(m_playersBefore); i < g_allPlayers.size(); ++i)
            if (g_allPlayers[i]->LastName() == lastName)
                return g_allPlayers[i].get();
        return nullptr;
    }
    // Keeps the order of import, which the league test checks.
    std::vector<std::string> ImportedNames() const {
        std::vector<std::string> names;
        for (std::size_t i = static_cast<std::size_t>(m_playersBefore); i < g_allPlayers.size(); ++i)
            names.push_back(g_allPlayers[i]->LastName());
        return names;
    }
    // The team whose organisation holds the player, 0 for none.
    static int TeamOf(const CPlayer& player) {
        // Loads every team from its file, so a player counts as signed only once his team has been
        // saved.
        for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
            CTeam team;
            team.Load(number);
            if (!IsPlayerNotInOrganization(team, player.m_id))
                return number;
        }
        return 0;
    }
    static std::vector<int> BattingYears(const CPlayer& player) {
        std::vector<int> years;
        // The history is a fixed array; a year of 0 marks an unused row.
        for (const CBattingSeason& row : player.m_battingHistory)
            if (row.m_year != 0)
                years.push_back(row.m_year);
        return years;
    }
    // An import must empty its work lists however it ends. The fielding rows are not included; the
    // pool tests check those themselves.
    static bool ListsEmpty() {
        return g_statsMasterRows.IsEmpty() && g_statsBattingRows.IsEmpty() && g_statsPitchingRows.IsEmpty() &&
               g_importPlayerIds.IsEmpty();
    }
    // For the imports that must leave the period as the constructor set it; the league import
    // closes it instead.
    void ExpectFreeAgencyKept() const {
        EXPECT_EQ(g_league->m_isFreeAgencyPeriod, 1);
        EXPECT_EQ(g_league->m_freeAgencyRound, 3);
    }

    // Declared first because the league is given this folder's path, and members are destroyed in
    // reverse order.
    CDatabaseCopy m_database;
    CTestLeague m_league;
    CRecordingLeagueUi m_ui;
    int m_playersBefore = 0;
};
} // namespace

TEST_F(HistoricImportTest, LeagueImportSignsEachPlayerToHisFirstRowsTeam) {
    ASSERT_TRUE(m_league.IsBuilt());
    // Set to zero so that the positive total below can only come from the import.
    g_league->m_totalAtBats = 0;
    ImportLeagueInStep(1955);

    // Batting rows first, then pitching rows; the id without a master row is skipped.
    EXPECT_EQ(ImportedNames(), (std::vector<std::string>{"Doe", "Smith", "Jones", "Brown"}));
    EXPECT_EQ(static_cast<int>(g_allPlayers.size()), m_playersBefore + 4);
    EXPECT_EQ(ReadPlayerCount(), static_cast<int>(g_allPlayers.size()));
    const CPlayer& doe = *Imported("Doe");
    EXPECT_EQ(doe.FirstName(), "John");
    EXPECT_EQ(TeamOf(doe), 1); // BOS before NYA
    EXPECT_EQ(doe.m_isDraftEligible, 0);
    // Seasons up to 1956 in the file: only those before 1955 stay, and count as experience.
    EXPECT_EQ(BattingYears(doe), (std::vector<int>{1953, 1954}));
    // One year of experience for each season kept, here 1953 and 1954.
    EXPECT_EQ(doe.m_experience, 2);
    EXPECT_EQ(doe.m_age, 24); // 25 on April 12, the league is at January 1
    EXPECT_EQ(TeamOf(*Imported("Smith")), 2);
    // A pitcher who never batted: his pitching row's team, in the other league.
    const CPlayer& brown = *Imported("Brown");
    EXPECT_EQ(TeamOf(brown), 3);
    EXPECT_EQ(brown.m_bats, 'R');
    EXPECT_EQ(brown.m_throws, 'L');
    EXPECT_EQ(brown.m_age, 0); // no birth year: never below 0
    // KC1 is no team of the league: he stays a free agent.
    const CPlayer& jones = *Imported("Jones");
    // An unsigned player shows in two ways: no team holds him, and he is marked as eligible for
    // the draft.
    EXPECT_EQ(TeamOf(jones), 0);
    EXPECT_EQ(jones.m_isDraftEligible, 1);
    EXPECT_EQ(jones.m_bats, 'S');
    // Salary and years depend on the random draws, so only their limits are checked, for signed
    // players and the free agent alike.
    for (const char* name : {"Doe", "Smith", "Jones", "Brown"}) {
        const CContractTerms& contract = Imported(name)->m_contract;
        EXPECT_EQ(contract.m_isBigLeague, 1) << name;
        EXPECT_GE(contract.m_salary, 100000) << name;
        EXPECT_TRUE(contract.m_years >= 1 && contract.m_years <= 4) << name;
    }

    EXPECT_TRUE(ListsEmpty());
    EXPECT_EQ(g_league->m_isReplayMode, 1);
    // The league was at January 1 before; replaying a season starts it on opening day.
    EXPECT_EQ(g_league->m_dayNumber, g_league->m_openingDay);
    EXPECT_GT(g_league->m_totalAtBats, 0);
    // Computing the totals again must change nothing, which shows that the import left them up to
    // date.
    const int totals = g_league->m_totalAtBats;
    g_league->RecomputeLeagueTotals();
    EXPECT_EQ(g_league->m_totalAtBats, totals);
    // The season start closes the free-agency period the pricing opened and closed again.
    EXPECT_EQ(g_league->m_isFreeAgencyPeriod, 0);
    EXPECT_EQ(g_league->m_freeAgencyRound, 1);
    EXPECT_TRUE(m_ui.Messages().empty());
}

// Years outside the database and an empty path are refused silently; a path that does not open is
// told. Neither import may add a player or turn on replay mode.
TEST_F(HistoricImportTest, LeagueAndTeamImportsThatDoNotStart) {
    struct CCase {
        int year;
        std::string path;
        std::vector<std::string> messages;
    };
    const std::vector<CCase> cases = {
        {1899, m_database.Path(), {}},
        {2001, m_database.Path(), {}},
        {1955, "", {}},
        {1955, m_database.Path() + "missing", {"Could not open database !|"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.year);
        m_ui.ClearEvents();
        g_league->m_databasePath = c.path;
        ImportLeagueInStep(c.year);
        CTeam team;
        // A valid choice, so that the year or the path alone stops the team import.
        g_league->m_selectedHistoricTeam = "NYA,AL,1955";
        ImportTeamInStep(c.year, team);
        EXPECT_EQ(static_cast<int>(g_allPlayers.size()), m_playersBefore);
        // Both imports ran, so each expected message comes twice, and no message stays none.
        std::vector<std::string> twice = c.messages;
        twice.insert(twice.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(m_ui.Messages(), twice);
        EXPECT_EQ(g_league->m_isReplayMode, 0);
    }
}

TEST_F(HistoricImportTest, TeamImportTakesOnlyTheChosenTeam) {
    CTeam team;
    // Team 4 is "CHN" while the chosen team is "NYA": the players go to the team handed in, not to
    // the one with the matching abbreviation.
    team.Load(4);
    g_league->m_selectedHistoricTeam = "NYA,AL,1955";
    ImportTeamInStep(1955, team);
    // Doe has rows for Boston and New York in 1955. The league import gives him to Boston, but
    // here his New York row is enough.
    EXPECT_EQ(ImportedNames(), (std::vector<std::string>{"Doe", "Smith"}));
    for (const char* name : {"Doe", "Smith"})
        EXPECT_FALSE(IsPlayerNotInOrganization(team, Imported(name)->m_id)) << name;
    EXPECT_TRUE(ListsEmpty());
    ExpectFreeAgencyKept();
    EXPECT_EQ(g_league->m_isReplayMode, 0);

    // A team without rows in that year adds nobody.
    g_league->m_selectedHistoricTeam = "NYA,NL,1955";
    ImportTeamInStep(1955, team);
    EXPECT_EQ(static_cast<int>(g_allPlayers.size()), m_playersBefore + 2);
}

// Three ways for the same two rookies: assigned to their teams, left for the draft, or assigned
// with league letters that match nothing. Brown's team and the draft flag tell them apart.
TEST_F(HistoricImportTest, RookiesGoToTheirTeamsOrIntoTheDraft) {
    struct CCase {
        bool assign;
        const char* letters[2];
        int braveTeam; // Brown's team: BRO of league "N"
        int draftPending;
    };
    const CCase cases[] = {
        {true, {"A", "N"}, 3, 0},
        {false, {"A", "N"}, 0, 1},
        {true, {"L1", "L2"}, 0, 0}, // league ids start with "A" or "N": nothing matches
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.letters[0] + std::string(c.assign ? " assign" : " draft"));
        // Drops the rookies of the case before, so that the names and indexes start from the same
        // point.
        g_allPlayers.resize(static_cast<std::size_t>(m_playersBefore));
        SetLeagueLetters(c.letters[0], c.letters[1]);
        // Set again for each case, because an import that assigns the rookies clears it.
        g_league->m_isAmateurDraftPending = 1;
        m_ui.ClearEvents();
        // The first yes or no decides between teams and draft, the second confirms the import.
        // Between them the folder is asked for twice, as the first one has no database.
        m_ui.ScriptYesNo(c.assign);
        m_ui.ScriptText(m_database.Path() + "missing");
        m_ui.ScriptText(m_database.Path());
        m_ui.ScriptYesNo(true);
        EXPECT_TRUE(ImportSeasonPlayersIntoLeague());
        // A folder without master.csv is asked for again.
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Could not open database !|"});

        // The players whose first season is 1955.
        EXPECT_EQ(ImportedNames(), (std::vector<std::string>{"Jones", "Brown"}));
        EXPECT_EQ(TeamOf(*Imported("Brown")), c.braveTeam);
        // His club is not in this league, so he stays without a team even when rookies are
        // assigned.
        EXPECT_EQ(TeamOf(*Imported("Jones")), 0);
        EXPECT_EQ(g_league->m_isAmateurDraftPending, c.draftPending);
        EXPECT_TRUE(ListsEmpty());
        // As stored: a rookie in the draft keeps these after the year change's reload.
        LoadAllPlayers();
        for (const char* name : {"Jones", "Brown"}) {
            const CPlayer& rookie = *Imported(name);
            EXPECT_EQ(rookie.m_experience, 0) << name;
            EXPECT_EQ(rookie.m_isGeneratedProspect, 1) << name;
            EXPECT_EQ(rookie.m_contract.m_isBigLeague, 0) << name;
            EXPECT_EQ(BattingYears(rookie), std::vector<int>{}) << name;
        }
        // The next case starts without him.
        if (c.braveTeam != 0) {
            // Ids follow the position in the list, so the next case gives a new player Brown's id.
            // Team 3 has to drop it first, or that player would seem to be signed already.
            const CLayingOutLeague layingOut;
            CTeam team;
            team.Load(c.braveTeam);
            team.ReleasePlayer(Imported("Brown")->m_id, true);
            team.Save(c.braveTeam);
        }
    }
}

// A year beyond the database ends the import before any question, and an empty folder answer ends
// it at the prompt. Both have to return false.
TEST_F(HistoricImportTest, RookieImportThatDoesNotGoAheadKeepsTheDraft) {
    g_league->m_isAmateurDraftPending = 1;
    g_league->m_year = 2000;
    EXPECT_FALSE(ImportSeasonPlayersIntoLeague());
    EXPECT_TRUE(m_ui.Events().empty());
    g_league->m_year = 1955;
    // Yes to assigning the rookies would clear the draft, so the flag that is still set shows that
    // nothing was done before the folder was known.
    m_ui.ScriptYesNo(true);
    m_ui.ScriptText("");
    EXPECT_FALSE(ImportSeasonPlayersIntoLeague());
    EXPECT_EQ(g_league->m_isAmateurDraftPending, 1);
    EXPECT_EQ(static_cast<int>(g_allPlayers.size()), m_playersBefore);
}

TEST_F(HistoricImportTest, PoolImportMovesThePlayerIntoTheLeaguesCalendar) {
    // Forty-six years after the season asked for, so that every date of the player has to be
    // moved.
    g_league->m_year = 2001;
    g_league->m_month = 4;
    g_league->m_day = 1;
    // A wrong folder here shows that the pool import uses the one it asks for, not the league's
    // database.
    g_league->m_databasePath = "elsewhere";
    // The answers in the order of the questions: folder, player ID, year, and yes to the player
    // found.
    m_ui.ScriptText(m_database.Path());
    m_ui.ScriptText("doejo01");
    m_ui.ScriptText("1955");
    m_ui.ScriptYesNo(true);
    ASSERT_TRUE(ImportPlayerInStep());
    const CPlayer& doe = *g_allPlayers.back();
    // Ids count from 1, so the newest player's id equals the size of the list.
    EXPECT_EQ(doe.m_id, static_cast<int>(g_allPlayers.size()));
    EXPECT_EQ(ReadPlayerCount(), doe.m_id);
    // His record is in players.dat already, not only in memory.
    CPlayerList reloaded;
    // Loaded into a list of its own; loading into g_allPlayers would leave the reference to Doe
    // dangling.
    LoadAllPlayers(reloaded);
    ASSERT_EQ(reloaded.size(), g_allPlayers.size());
    EXPECT_EQ(reloaded.back()->FullName(), "John Doe");
    EXPECT_EQ(doe.FullName(), "John Doe");
    EXPECT_EQ(doe.m_age, 24); // 25 in 1955, his April 12 still to come
    // He turns 25 in the year asked for, so 2001 - 25 = 1976; the real year moved by 2001 - 1955 =
    // 46.
    EXPECT_EQ(doe.m_birthYear, 1976);
    // The seasons keep their real years; only the birth year moves. The season asked for is itself
    // left out, as in the league import.
    EXPECT_EQ(BattingYears(doe), (std::vector<int>{1953, 1954}));
    EXPECT_EQ(doe.m_experience, 2);
    EXPECT_EQ(TeamOf(doe), 0);
    EXPECT_EQ(doe.m_isDraftEligible, 1);
    EXPECT_EQ(doe.m_contract.m_isBigLeague, 1);
    EXPECT_TRUE(ListsEmpty() && g_statsFieldingRows.IsEmpty());
    ExpectFreeAgencyKept();
    const std::vector<CLeagueUiEvent> first = m_ui.Events();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].line1, "Enter path of database :");

    // The second import asks no folder; no birth year: age 0, the league's year.
    m_ui.ClearEvents();
    // Typed in capitals, the ID must still find its player.
    m_ui.ScriptText("BROWNRI01");
    m_ui.ScriptText("1955");
    m_ui.ScriptYesNo(true);
    ASSERT_TRUE(ImportPlayerInStep());
    EXPECT_EQ(m_ui.Events()[0].line1, "Enter Player ID :");
    const CPlayer& brown = *g_allPlayers.back();
    EXPECT_EQ(brown.LastName(), "Brown");
    EXPECT_EQ(brown.m_age, 0);
    EXPECT_EQ(brown.m_birthYear, 2001);

    // A weak young player asks the least for one year before the years are drawn.
    m_ui.ScriptText("weakwe01");
    // The year after his only season, so that weak 1960 row lies in the past and counts for his
    // value.
    m_ui.ScriptText("1961");
    m_ui.ScriptYesNo(true);
    ASSERT_TRUE(ImportPlayerInStep());
    const CPlayer& weak = *g_allPlayers.back();
    ASSERT_EQ(weak.LastName(), "Weak");
    // The lowest price depends on these two limits. If the rating changes, the test stops here and
    // not at a salary that is hard to explain.
    ASSERT_LT(weak.m_experience, 5);
    ASSERT_LT(weak.m_overallValues[0], 290);
    EXPECT_EQ(weak.m_contract.m_salary, 100000);
}

// The answers end where the import is expected to stop. Each case must leave no player and no rows
// behind, whatever question it ended at.
TEST_F(HistoricImportTest, PoolImportFailures) {
    struct CCase {
        std::vector<std::string> answers;
        std::string message;
        // A folder that opens is remembered at once, even if a later answer is refused; one that
        // was not given or does not open is not.
        bool folderKept;
    };
    const std::vector<CCase> cases = {
        {{""}, "", false},
        {{"/no/such/folder"}, "Could not open database !|", false},
        {{m_database.Path(), "doejo01", "abc"}, "Invalid Year !|", true},
        {{m_database.Path(), "nobody", "1955"}, "ID not found !|", true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.message);
        // Forgotten before each case, or the import would skip the folder question and take the
        // folder answer as an ID.
        g_league->m_playerImportPath.clear();
        m_ui.ClearEvents();
        for (const std::string& answer : c.answers)
            m_ui.ScriptText(answer);
        // Only this case gets as far as the confirmation; a bad year is refused before it.
        if (c.message == "ID not found !|")
            m_ui.ScriptYesNo(true);
        EXPECT_FALSE(ImportPlayerInStep());
        EXPECT_EQ(m_ui.Messages(),
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(!g_league->m_playerImportPath.empty(), c.folderKept);
        EXPECT_TRUE(ListsEmpty() && g_statsFieldingRows.IsEmpty());
        EXPECT_EQ(static_cast<int>(g_allPlayers.size()), m_playersBefore);
    }
}

TEST_F(HistoricImportTest, NamesAreCleanedAndFitTheirFields) {
    // Replaces the master file by names that differ in encoding, case and length. The byte escapes
    // are UTF-8 in the first and third names and Latin-1 in the second.
    m_database.WriteFile("master.csv", "playerID,nameLast,nameFirst\n"
                                       "longna01,VANDERSCHMIDTLONGER,\xc3\x89MILE\x01,,,,,0\n"
                                       "latinna01,M\xdcLLER,Ren\xe9,,,,,0\n"
                                       "kanjina01,\xe5\xb1\xb1\xe7\x94\xb0,Ichi,,,,,0\n"
                                       "mcdougi01,McDougald,Gil,,,,,0\n"
                                       "reesepe01,Reese,Pee Wee,,,,,0\n"
                                       "vanbrau01,Van Brabant,Ozzie,,,,,0\n"
                                       "demaejo01,DeMaestri,Joe,,,,,0\n"
                                       "oneilst01,O'NEILL,STEVE,,,,,0\n"
                                       "lowerca01,smith,al,,,,,0\n");
    // With the folder already set, each import asks only for ID and year.
    g_league->m_playerImportPath = m_database.Path();
    struct CCase {
        const char* id;
        const char* last;
        const char* first;
    };
    // "VANDERSCHMIDTLONGER" has 19 letters and is cut to 15. The two bytes of the UTF-8 capital
    // become the one byte \xc9, and the six bytes of the third name are two characters, so two
    // question marks. A name all in small letters gets its capital too, while the letter after an
    // apostrophe stays small.
    const CCase cases[] = {
        {"longna01", "Vanderschmidtlo", "\xc9mile"}, // UTF-8 to Latin-1, control byte gone, 15 bytes
        {"latinna01", "M\xfcller", "Ren\xe9"},       // Latin-1 stays Latin-1
        {"kanjina01", "??", "Ichi"},                 // beyond Latin-1
        // The database's own mixed case stays; only capitals alone become a name's case.
        {"mcdougi01", "McDougald", "Gil"},
        {"reesepe01", "Reese", "Pee Wee"},
        {"vanbrau01", "Van Brabant", "Ozzie"},
        {"demaejo01", "DeMaestri", "Joe"},
        {"oneilst01", "O'neill", "Steve"},
        {"lowerca01", "Smith", "Al"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.id);
        m_ui.ScriptText(c.id);
        m_ui.ScriptText("1955");
        m_ui.ScriptYesNo(true);
        ASSERT_TRUE(ImportPlayerInStep());
        EXPECT_EQ(g_allPlayers.back()->LastName(), c.last);
        EXPECT_EQ(g_allPlayers.back()->FirstName(), c.first);
    }
}

TEST_F(HistoricImportTest, NoPlayerIsMadePastTheLastPlayerId) {
    // The new entries are null pointers, so nothing may touch the players until the list is cut
    // back.
    g_allPlayers.resize(MAX_PLAYER_SLOTS); // the slots themselves are not needed here
    // Called directly with a master row as text, so that no prompt or file is involved. At the
    // limit it has to return null before it adds anything.
    EXPECT_EQ(BuildHistoricPlayer("doejo01,Doe,John", {CHistoricBuildOptions::EKind::League, 1955, 1}),
              nullptr);
    EXPECT_EQ(g_allPlayers.size(), static_cast<std::size_t>(MAX_PLAYER_SLOTS));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Too many players in the league !|"});
    // Takes the null entries out again before the fixture is torn down.
    g_allPlayers.resize(static_cast<std::size_t>(m_playersBefore));
}

// Every import reads batting.csv and fielding.csv as a spreadsheet may save them, into the same
// players with the same seasons as the plain files, and refuses a file whose header line names
// the other layout or none, naming the file: nothing is imported then.
TEST_F(HistoricImportTest, EveryImportReadsWhatASpreadsheetSavesAndRefusesAnUnknownHeader) {
    // The name is for the trace; run scripts the answers its import needs and starts it, so the
    // loop below can treat all four alike.
    struct CImport {
        const char* name;
        std::function<void()> run;
    };
    const CImport imports[] = {
        {"one player",
         [this] {
             g_league->m_playerImportPath = m_database.Path();
             m_ui.ScriptText("doejo01");
             m_ui.ScriptText("1955");
             m_ui.ScriptYesNo(true);
             ImportPlayerInStep();
         }},
        {"a team",
         [] {
             CTeam team;
             team.Load(4);
             g_league->m_selectedHistoricTeam = "NYA,AL,1955";
             ImportTeamInStep(1955, team);
         }},
        {"the rookies",
         [this] {
             // No to assigning the rookies, so this import leaves them for the draft.
             m_ui.ScriptYesNo(false);
             m_ui.ScriptText(m_database.Path());
             m_ui.ScriptYesNo(true);
             ImportSeasonPlayersIntoLeague();
         }},
        {"a league", [] { ImportLeagueInStep(1955); }},
    };
    // The imported players as the files made them: names, seasons and fielding lines.
    const auto imported = [this] {
        std::vector<std::string> players;
        for (std::size_t i = static_cast<std::size_t>(m_playersBefore); i < g_allPlayers.size(); ++i) {
            const CPlayer& player = *g_allPlayers[i];
            players.push_back(player.FullName() +
                              std::string(reinterpret_cast<const char*>(player.m_battingHistory),
                                          sizeof(player.m_battingHistory)) +
                              std::string(reinterpret_cast<const char*>(player.m_pitchingHistory),
                                          sizeof(player.m_pitchingHistory)) +
                              std::string(reinterpret_cast<const char*>(player.m_previousFielding),
                                          sizeof(player.m_previousFielding)));
        }
        return players;
    };
    const std::string stats3x = std::string(KORVANE_TEST_DATA_DIR) + "stats3x/";
    for (const CImport& import : imports) {
        SCOPED_TRACE(import.name);
        // Every run starts from the same players and the same seed, so a difference from the plain
        // run can only come from the changed file.
        const auto runImport = [&] {
            g_allPlayers.resize(static_cast<std::size_t>(m_playersBefore));
            randomtest::Seed(11);
            m_ui.ClearEvents();
            import.run();
            EXPECT_TRUE(ListsEmpty());
        };
        runImport();
        const std::vector<std::string> plain = imported();
        // An empty or failed plain run would make every later comparison meaningless, so the test
        // stops here.
        ASSERT_FALSE(plain.empty());
        ASSERT_TRUE(m_ui.Messages().empty()) << ::testing::PrintToString(m_ui.Messages());
        // One file is changed at a time while the other stays plain, so the message has to name
        // the right one.
        for (const char* file : {"batting.csv", "fielding.csv"}) {
            const std::string text = m_database.ReadFile(file);
            // The header line of the same file in the 3.x layout, for the cases that put the wrong
            // header on top.
            const std::string otherHeader = SplitTextLines(ReadWholeFile(stats3x + file).value_or(""))[0];
            for (const spreadsheet::CCase& c : spreadsheet::Cases()) {
                SCOPED_TRACE(std::string(file) + " with " + c.name);
                // Each case is made from the untouched text, so changes do not add up.
                m_database.WriteFile(file, c.make(text, otherHeader));
                runImport();
                switch (c.outcome) {
                case spreadsheet::EOutcome::READ:
                    EXPECT_TRUE(m_ui.Messages().empty()) << ::testing::PrintToString(m_ui.Messages());
                    // A plain comparison under EXPECT_TRUE, because a failed EXPECT_EQ would print
                    // the raw bytes of every player.
                    EXPECT_TRUE(imported() == plain) << "the players differ from the plain file's";
                    break;
                case spreadsheet::EOutcome::UNKNOWN:
                    // The file is readable but no known header is found; the message names it and
                    // the list keeps its old length.
                    EXPECT_EQ(m_ui.Messages(),
                              std::vector<std::string>{"Unknown database layout !|The header of " +
                                                       std::string(file) + " names no known layout."});
                    EXPECT_EQ(static_cast<int>(g_allPlayers.size()), m_playersBefore);
                    break;
                case spreadsheet::EOutcome::OTHER_LAYOUT:
                    // A known header of the other version gets its own message, which tells the
                    // user which version the file looks like.
                    EXPECT_EQ(m_ui.Messages(),
                              std::vector<std::string>{"Wrong database version !|" + std::string(file) +
                                                       " looks like version 3.x of the database."});
                    EXPECT_EQ(static_cast<int>(g_allPlayers.size()), m_playersBefore);
                    break;
                }
            }
            // Puts the plain file back before the next file or import takes its turn.
            m_database.WriteFile(file, text);
        }
    }
}
