// Teams.dat and Teams2.dat: byte placement, loading, saving; the exchange file.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "league/Coach.h"
#include "league/LeagueStep.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "record_bytes.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"

namespace {

// Checks byte for byte how a team's two records reach the disk and come back. A team is a
// 3000-byte record in Teams.dat and a 28-byte staff record in Teams2.dat, each placed at the team
// number times its size; the exchange file is the two joined, 3028 bytes. The first tests save and
// load through a temporary program folder. The TeamExchange tests build a small league, write an
// exchange file, often with one value changed, and check what an import accepts, changes and
// reports.
std::string TeamBytes(const CTeam& team) { return Bytes(team.Record()) + Bytes(team.StaffRecord()); }

// Team 7 starts at byte 21000 of Teams.dat and byte 196 of Teams2.dat. Both files hold records 0
// to 41, so there are neighbours on either side that a misplaced write would damage.
TEST(TeamFiles, TeamNumberReadsAndWritesOnlyItsOwnRecords) {
    CTempProgramFolder folder;
    const std::string teams = RandomBytes(42 * 3000, 1);
    const std::string teams2 = RandomBytes(42 * 28, 2);
    folder.WriteFile("test.lg/Teams.dat", teams);
    folder.WriteFile("test.lg/Teams2.dat", teams2);

    CTeam team;
    team.Load(7);
    EXPECT_EQ(Bytes(team.Record()), teams.substr(7 * 3000, 3000));
    EXPECT_EQ(Bytes(team.StaffRecord()), teams2.substr(7 * 28, 28));

    // Name and wins belong to the Teams.dat record and the coach ids to the staff record, so the
    // save has a change to write in both files.
    team.SetName("Springfield");
    team.m_wins = 99;
    team.m_coachIds[2] = 12;
    ASSERT_TRUE(team.Save(7));
    EXPECT_TRUE(WrittenOnlyAt(teams, folder.ReadFile("test.lg/Teams.dat"), 7 * 3000, Bytes(team.Record())));
    EXPECT_TRUE(
        WrittenOnlyAt(teams2, folder.ReadFile("test.lg/Teams2.dat"), 7 * 28, Bytes(team.StaffRecord())));
}

// The files start with records 0 to 2 only. Team 40 goes to byte 120000 of Teams.dat, far past the
// end, which makes the file 41 * 3000 = 123000 bytes long.
TEST(TeamFiles, SavingTeam40ExtendsBothFiles) {
    CTempProgramFolder folder;
    const std::string teams = RandomBytes(3 * 3000, 3);
    const std::string teams2 = RandomBytes(3 * 28, 4);
    folder.WriteFile("test.lg/Teams.dat", teams);
    folder.WriteFile("test.lg/Teams2.dat", teams2);

    CTeam team;
    team.m_number = 40;
    ASSERT_TRUE(team.Save(40));
    EXPECT_TRUE(WrittenOnlyAt(teams, folder.ReadFile("test.lg/Teams.dat"), 40 * 3000, Bytes(team.Record())));
    EXPECT_TRUE(
        WrittenOnlyAt(teams2, folder.ReadFile("test.lg/Teams2.dat"), 40 * 28, Bytes(team.StaffRecord())));
    EXPECT_EQ(folder.ReadFile("test.lg/Teams.dat").size(), 41u * 3000);
}

// Wins against team n lie at byte 1660 + n and losses at 1700 + n, so the tables touch: wins fill
// 1661 to 1700 and losses 1701 to 1740. An opponent number out of range would hit the other table
// or a foreign byte. Losses against team 0, for example, would fall on the wins against team 40.
TEST(TeamFiles, StandingsAgainstTeamsKeepToTeams1To40) {
    CTempProgramFolder folder;
    std::string teams(2 * 3000, '\0');
    // This byte is where wins against team 0 would lie; the marker shows whether anything wrote
    // there.
    teams[3000 + 1660] = '\xAB';
    folder.WriteFile("test.lg/Teams.dat", teams);

    CTeam team;
    team.Load(1);
    // Runs past both ends of 1..40 on purpose; the numbers outside must be ignored.
    for (int opponent = -1; opponent <= 42; ++opponent) {
        team.SetWinsVsTeam(opponent, 200);
        team.SetLossesVsTeam(opponent, 100);
    }
    // These two entries are neighbours, bytes 1700 and 1701, where the wins end and the losses
    // begin.
    team.SetWinsVsTeam(40, 7);
    team.SetLossesVsTeam(1, 3);
    EXPECT_EQ(team.GetWinsVsTeam(40), 7);
    EXPECT_EQ(team.GetLossesVsTeam(1), 3);
    // Byte 1660 holds 0xAB, so a getter without a range check would not answer 0 here.
    EXPECT_EQ(team.GetWinsVsTeam(0), 0);
    EXPECT_EQ(team.GetLossesVsTeam(41), 0);
    ASSERT_TRUE(team.Save(1));

    const std::string record = folder.ReadFile("test.lg/Teams.dat").substr(3000, 3000);
    EXPECT_EQ(record[1660], '\xAB');
    EXPECT_EQ(record[1700], 7);
    EXPECT_EQ(record[1701], 3);
    // 200 does not fit a signed char, hence the cast before comparing.
    EXPECT_EQ(static_cast<uint8_t>(record[1661]), 200); // wins against team 1
    // Losses against teams 41 and 42 would have landed on bytes 1741 and 1742.
    EXPECT_EQ(record.substr(1741, 3), std::string(3, '\0'));
}

TEST(TeamFiles, TextFieldsAreReadAtMostTheirWidth) {
    CTempProgramFolder folder;
    CTeam team;
    const std::string longName(50, 'N');
    team.SetName(longName);
    team.SetNickname("Owls");
    team.SetAbbreviation("SPR");
    ASSERT_TRUE(team.Save(2));

    const std::string record = folder.ReadFile("test.lg/Teams.dat").substr(2 * 3000, 3000);
    EXPECT_EQ(record.substr(0, 50), longName);
    // The abbreviation field starts at byte 300 of the record.
    EXPECT_EQ(record.substr(300, 4), std::string("SPR") + '\0');

    CTeam loaded;
    loaded.Load(2);
    EXPECT_EQ(loaded.GetName(), longName);
    EXPECT_EQ(loaded.GetNickname(), "Owls");
    EXPECT_EQ(loaded.GetAbbreviation(), "SPR");

    // An abbreviation filling its whole field has no terminator and stops at the field.
    std::memset(loaded.m_abbreviation, 'X', sizeof(loaded.m_abbreviation));
    EXPECT_EQ(loaded.GetAbbreviation(), "XXXXX");
}

TEST(TeamFiles, MissingOrShortFilesLeaveWhatWasNotRead) {
    CTempProgramFolder folder;
    CTeam team;
    team.SetName("Kept");
    team.m_coachIds[0] = 5;

    // Without Teams.dat neither file is read.
    folder.WriteFile("test.lg/Teams2.dat", RandomBytes(3 * 28, 5));
    team.Load(1);
    EXPECT_EQ(team.GetName(), "Kept");
    EXPECT_EQ(team.m_coachIds[0], 5);

    // A record cut short fills only what is there; Teams2.dat is short too.
    std::string teams(3000 + 100, '\0');
    // Record 1 starts at byte 3000 and only 100 of its bytes exist. The name lies within them, the
    // wins beyond them, so the 12 set below must survive the load.
    std::memcpy(teams.data() + 3000, "Cut", 3);
    folder.WriteFile("test.lg/Teams.dat", teams);
    // Staff record 1 starts at byte 28, and the four bytes there fill just the first coach id.
    folder.WriteFile("test.lg/Teams2.dat", std::string(28 + 4, '\x01'));
    team.m_wins = 12;
    team.Load(1);
    EXPECT_EQ(team.GetName(), "Cut");
    EXPECT_EQ(team.m_wins, 12);
    EXPECT_EQ(team.m_coachIds[0], 0x01010101);
    EXPECT_EQ(team.m_coachIds[1], 0);

    // Numbers outside 1..42 read and write nothing.
    CRecordingLeagueUi messages;
    for (int number : {-1, 0, 43, 1000000}) {
        team.Load(number);
        EXPECT_EQ(team.GetName(), "Cut");
        EXPECT_FALSE(team.Save(number));
    }
    // Compares the whole file, so a save that had merely extended it would show too.
    EXPECT_EQ(folder.ReadFile("test.lg/Teams.dat"), teams);
}

TEST(TeamFiles, AFailedSaveIsReported) {
    CTempProgramFolder folder;
    CRecordingLeagueUi messages;
    CTeam team;
    {
        CWriteFailure failure;
        EXPECT_FALSE(team.Save(3));
    }
    // One message is expected, naming Teams.dat, although a team is kept in two files.
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{FailedSaveMessage(LeaguePath("Teams.dat"))});
}

// A team of players 1..6: 1..3 active (3 with a big-league contract), 4 on AAA, 5 on A,
// 6 in the organisation only; coaches 1..3 and parks 1..2 exist.
class TeamExchange : public ::testing::Test {
protected:
    TeamExchange() : m_league(4) {
        for (int id = 1; id <= 6; ++id)
            m_players.Add(id, "Player" + std::to_string(id));
        // Player n sits at index n - 1, so this is player 3: three years at 2,500,000.
        g_allPlayers[2]->m_contract = CContractTerms{0, 1, {}, 3, 2500000, 0};
        // Player 4 has a salary but no big-league contract; an import that makes him active must
        // replace the 50,000.
        g_allPlayers[3]->m_contract.m_salary = 50000;
        m_team.m_number = 3;
        m_team.m_gamesPlayed = 40;
        m_team.m_ballpark = 2;
        m_team.SetName("Springfield");
        // Organisation slots 2, 4 and so on to 12, with empty slots in between.
        for (int id = 1; id <= 6; ++id)
            m_team.SetPlayerSlot(id * 2, id);
        for (int id = 1; id <= 3; ++id)
            m_team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + id, id);
        m_team.SetPlayerSlot(AAA_SLOTS.first, 4);
        m_team.SetPlayerSlot(A_SLOTS.first + 5, 5);
        m_team.m_lineups[0][0].m_playerId = 1;
        m_team.m_depthCharts[1][2][0].m_playerId = 2;
        m_team.m_rotation[0] = 3;
        m_team.m_coachIds[0] = 3;

        // Stays alive to the end of the constructor, so the coach and park saves below all happen
        // under it.
        CLayingOutLeague layingOut;
        CCoach coach;
        for (int id = 1; id <= 3; ++id)
            coach.Save(id);
        // The count is the limit an import checks coach ids against: 3 is accepted, 4 is not. The
        // park count below works the same way.
        WriteCoachCount(3);
        CPark park;
        park.Save(2);
        WriteParkCount(2);
    }

    std::string ExchangePath() const { return LeaguePath("EXPIMP/TEAM3.EXP"); }

    // Writes the team, changed by the edit, as its exchange file.
    void WriteExchangeFile(const std::function<void(CTeam&)>& edit) {
        // The edit works on a copy, so m_team stays as it was and can be compared with the file.
        // The two records are all the file consists of.
        CTeam copy;
        copy.Record() = m_team.Record();
        copy.StaffRecord() = m_team.StaffRecord();
        edit(copy);
        m_folder.WriteFile("test.lg/EXPIMP/TEAM3.EXP", TeamBytes(copy));
    }

    // Members are built in this order and destroyed in reverse: the folder exists before the
    // league and players are set up and goes after them.
    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CTestPlayers m_players;
    CTeam m_team;
};

TEST_F(TeamExchange, ExportWritesBothRecordsAndCreatesTheFolder) {
    CRecordingLeagueUi messages;
    m_team.SetPassword("secret");
    ASSERT_TRUE(m_team.Export());
    EXPECT_EQ(m_folder.ReadFile("test.lg/EXPIMP/TEAM3.EXP"), TeamBytes(m_team));
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{"Export done :|" + ExchangePath()});
    // The password travels scrambled, never in clear.
    EXPECT_EQ(m_folder.ReadFile("test.lg/EXPIMP/TEAM3.EXP").find("secret"), std::string::npos);
}

TEST_F(TeamExchange, ExportThatCannotBeWrittenIsReported) {
    CRecordingLeagueUi messages;
    {
        CWriteFailure failure;
        EXPECT_FALSE(m_team.Export());
    }
    // The exchange folder is the league's: the export is a step, told once in the step's words.
    const std::vector<std::string> shown = messages.Messages();
    ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(shown[0].rfind("Could not save file :|EXPIMP", 0), 0u) << shown[0];
    EXPECT_TRUE(shown[0].ends_with(". The export of the team has been undone.")) << shown[0];
    // The undone export must not leave a partial file behind.
    EXPECT_FALSE(FileExists(ExchangePath()));
}

TEST_F(TeamExchange, ImportWithoutAFileIsReported) {
    CRecordingLeagueUi messages;
    const std::string before = TeamBytes(m_team);
    EXPECT_FALSE(m_team.Import());
    EXPECT_EQ(TeamBytes(m_team), before);
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{"Could not open :|" + ExchangePath()});
}

TEST_F(TeamExchange, ImportRejectsFilesThatDoNotFitTheTeam) {
    struct Case {
        const char* what;
        std::function<void(CTeam&)> edit;
    };
    // Each edit spoils one thing in a file that would otherwise fit. The fixture has players 1 to
    // 6, three coaches, two parks and 40 games played. Player 6 in slot 249 does belong to the
    // team, so membership is not enough there: the organisation slots themselves must agree.
    const Case cases[] = {
        {"games played", [](CTeam& t) { t.m_gamesPlayed = 41; }},
        {"organisation slot", [](CTeam& t) { t.SetPlayerSlot(249, 6); }},
        {"another team's number", [](CTeam& t) { t.m_number = 4; }},
        {"league 2", [](CTeam& t) { t.m_conference = 2; }},
        {"park past the count", [](CTeam& t) { t.m_ballpark = 3; }},
        {"lineup player of another team", [](CTeam& t) { t.m_lineups[3][8].m_playerId = 7; }},
        {"depth chart player of another team", [](CTeam& t) { t.m_depthCharts[3][12][4].m_playerId = 900; }},
        {"rotation player of another team", [](CTeam& t) { t.m_rotation[4] = 7; }},
        {"negative staff id", [](CTeam& t) { t.m_closers[1] = -2; }},
        {"spot starter of another team", [](CTeam& t) { t.m_spotStarter = 8; }},
        {"level slot of another team", [](CTeam& t) { t.SetPlayerSlot(DISABLED_LIST_SLOTS.first + 19, 9); }},
        {"coach past the count", [](CTeam& t) { t.m_coachIds[5] = 4; }},
        {"negative coach id", [](CTeam& t) { t.m_coachIds[1] = -1; }},
    };
    const std::string before = TeamBytes(m_team);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteExchangeFile(c.edit);
        // A fresh recorder for each case, so that exactly one message per rejected import can be
        // expected.
        CRecordingLeagueUi messages;
        EXPECT_FALSE(m_team.Import());
        EXPECT_EQ(TeamBytes(m_team), before);
        EXPECT_EQ(messages.Messages(), std::vector<std::string>{"Invalid file !|Import not completed !"});
    }
    // Files of the wrong length are rejected the same way.
    for (std::size_t size : {std::size_t{0}, std::size_t{3027}, std::size_t{3029}, std::size_t{6056}}) {
        SCOPED_TRACE(size);
        std::string bytes = TeamBytes(m_team);
        // The right length is 3028. The sizes are an empty file, one byte short, one byte long and
        // exactly double; resize cuts the valid bytes or pads them with zeros.
        bytes.resize(size, '\0');
        m_folder.WriteFile("test.lg/EXPIMP/TEAM3.EXP", bytes);
        CRecordingLeagueUi messages;
        EXPECT_FALSE(m_team.Import());
        EXPECT_EQ(TeamBytes(m_team), before);
        EXPECT_EQ(messages.Messages(), std::vector<std::string>{"Invalid file !|Import not completed !"});
    }
    // Player 1 is active without a big-league contract, so an import that got as far as the
    // contracts would have given him one.
    EXPECT_EQ(g_allPlayers[0]->m_contract.m_isBigLeague, 0);
}

TEST_F(TeamExchange, ImportBringsOverWhatThePartnerChanged) {
    WriteExchangeFile([](CTeam& t) {
        t.SetName("Shelbyville");
        t.SetPassword("newpass");
        // Player 5 is in A and player 6 below is in the organisation only: lineups and depth
        // charts may name any player of the organisation.
        t.m_lineups[2][4] = CLineupEntry{5, 7, 0};
        t.m_depthCharts[0][8][2] = CDepthChartEntry{6, 40, 0};
        t.m_cash = 12345678;
        t.m_ticketPrice = 25;
        // 0 passes as a park number although a number past the park count is rejected.
        t.m_ballpark = 0;
        t.m_coachIds[3] = 1;
        // This line and the next move player 4 from AAA to the active roster. The organisation
        // slots stay as they are, as the import demands.
        t.SetPlayerSlot(AAA_SLOTS.first, 0);
        t.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 10, 4);
    });
    const std::string exchange = m_folder.ReadFile("test.lg/EXPIMP/TEAM3.EXP");
    CRecordingLeagueUi messages;
    ASSERT_TRUE(m_team.Import());
    // An accepted file replaces both records whole, so the team's bytes equal the file's.
    EXPECT_EQ(TeamBytes(m_team), exchange);
    EXPECT_EQ(m_team.GetName(), "Shelbyville");
    EXPECT_TRUE(m_team.IsPasswordCorrect("newpass"));
    // Told once the import's step has committed, as the screen then runs what follows it.
    EXPECT_TRUE(messages.Messages().empty());
    // Runs what was put off until after the commit; the message may appear only now.
    RunAfterCommits();
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{"Import done !|" + ExchangePath()});

    // Active players without a big-league contract get one year at 100,000; player 4 moved
    // up by the file counts as active. Minor leaguers and contracted players keep theirs.
    for (int id : {1, 2, 4}) {
        SCOPED_TRACE(id);
        const CContractTerms& contract = g_allPlayers[static_cast<std::size_t>(id) - 1]->m_contract;
        EXPECT_EQ(contract.m_isBigLeague, 1);
        EXPECT_EQ(contract.m_years, 1);
        EXPECT_EQ(contract.m_salary, 100000);
    }
    EXPECT_EQ(g_allPlayers[2]->m_contract.m_salary, 2500000);
    EXPECT_EQ(g_allPlayers[2]->m_contract.m_years, 3);
    // The file put both into a lineup or depth chart, but neither is on the active roster, and
    // only that earns a contract.
    for (int id : {5, 6}) {
        const CContractTerms& contract = g_allPlayers[static_cast<std::size_t>(id) - 1]->m_contract;
        EXPECT_EQ(contract.m_isBigLeague, 0);
        EXPECT_EQ(contract.m_salary, 0);
    }
    // The import is a command of its own: the team and the players it changed are written.
    CTeam stored;
    // A separate object read from disk, so the check does not rest on m_team's memory.
    ASSERT_TRUE(stored.Load(3));
    EXPECT_EQ(TeamBytes(stored), exchange);
    CPlayerRecord fourth{};
    // On disk player n is record n, not n - 1 as in g_allPlayers.
    ASSERT_TRUE(ReadRecord(LeaguePath("players.dat"), static_cast<int64_t>(4 * PLAYER_RECORD_SIZE), &fourth,
                           sizeof fourth));
    EXPECT_EQ(fourth.m_contract.m_salary, 100000);
}

} // namespace
