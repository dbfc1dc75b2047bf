// Carrying a trade out: the logs in order, the players moved, the rosters left alone for human
// managers, the proposals made void, the refusals that change nothing, and the day change
// closing every proposal on August 1 in the built league.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "league/InjuryTable.h"
#include "league/LeagueStep.h"
#include "league/SeasonFeats.h"
#include "league/startup.h"
#include "platform/paths.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "transactions/TradeFixture.h"

namespace {
using CLogItem = std::pair<std::string, std::string>;

// The entry a write appended, without the day header that may come before it.
std::string Entry(const std::string& text) {
    // The trailing newline has to go first: otherwise rfind would find that one and the result
    // would be empty. For example "header\nentry\n" becomes "header\nentry", and the part after
    // the remaining break is "entry". Only one newline is dropped, so an entry of a single space
    // stays a single space.
    std::string entry = text;
    if (!entry.empty() && entry.back() == '\n')
        entry.pop_back();
    const std::size_t lineStart = entry.rfind('\n');
    return lineStart == std::string::npos ? entry : entry.substr(lineStart + 1);
}

// The writes to the three logs of a trade between teams a and b, in order.
std::vector<CLogItem> TradeLogItems(const CRecordingLogSink& logs, int a, int b) {
    const std::string logA = "ttrans" + std::to_string(a) + ".txt";
    const std::string logB = "ttrans" + std::to_string(b) + ".txt";
    std::vector<CLogItem> items;
    // One list for the three logs keeps the order in which the writes were interleaved, which
    // reading each log by itself would lose. Writes to other logs are left out.
    for (const CRecordingLogSink::CWrite& write : logs.Writes())
        if (write.logName == "ltrans.txt" || write.logName == logA || write.logName == logB)
            items.emplace_back(write.logName, Entry(write.text));
    return items;
}

// The position must come padded to two characters, as in "P ", for the names to line up with those
// after "SS" or "1B". The id must belong to an existing player, as the pointer is dereferenced
// unchecked.
std::string PlayerLine(const std::string& position, int id) {
    const CPlayer& player = *PlayerById(id);
    return "1     " + position + " " + player.FirstName() + " " + player.LastName();
}

std::map<std::string, std::string> LeagueFiles() {
    std::map<std::string, std::string> files;
    for (const char* name : {"Teams.dat", "Teams2.dat", "players.dat", "Trade.dat"})
        files[name] = ReadWholeFile(LeaguePath(name)).value_or("<none>");
    return files;
}
} // namespace

TEST_F(TradeLeague, ATradeWritesItsLogsInOrderMovesThePlayersAndClosesTheProposalsItVoids) {
    const int pitcher = OrgPlayer(1, 1);
    const int shortstop = OrgPlayer(1, 6);
    const int catcher = OrgPlayer(2, 2);
    // Salary and years are copied before the trade, to be compared with the same player's contract
    // once he has changed teams.
    const int salary = PlayerById(pitcher)->m_contract.m_salary;
    const int years = PlayerById(pitcher)->m_contract.m_years;
    // The two zeros are empty slots: the shortstop sits in the fourth slot, and the log must still
    // list him directly after the pitcher.
    const CTradeProposal trade = MakeProposal(1, 2, {pitcher, 0, 0, shortstop}, {catcher});
    // The next two proposals each name a player of the executed trade, one from either side. The
    // last one shares only team 1 with it and names other players, so it has to stay open.
    const CTradeProposal namesShortstop = MakeProposal(3, 1, {OrgPlayer(3, 1)}, {shortstop});
    const CTradeProposal namesCatcher = MakeProposal(2, 4, {catcher}, {OrgPlayer(4, 1)});
    const CTradeProposal sharesATeam = MakeProposal(1, 4, {OrgPlayer(1, 3)}, {OrgPlayer(4, 3)});
    WriteTradeFile(TradeFileOf(4, {trade, namesShortstop, namesCatcher, sharesATeam}));

    CRecordingLogSink logs;
    ASSERT_TRUE(trade.Execute());

    const std::string a = GetTeamName(1);
    const std::string b = GetTeamName(2);
    const std::string l = "ltrans.txt", ta = "ttrans1.txt", tb = "ttrans2.txt";
    const std::string p = PlayerLine("P ", pitcher), ss = PlayerLine("SS", shortstop),
                      c = PlayerLine("C ", catcher);
    EXPECT_EQ(p.substr(0, 9), "1     P  ");
    // The order between the logs counts as well as the text. The team that receives reads "We get"
    // in its own log while the other two logs name it, and every player line goes to all three
    // logs. In the second half team 2's heading comes before team 1's, and the closing blanks end
    // with the league log.
    const std::vector<CLogItem> expected = {
        {l, "1  Trade between " + a + " and " + b + " :"},
        {ta, "1  Trade with " + b + " :"},
        {tb, "1  Trade with " + a + " :"},
        {l, "1   " + b + " gets :"},
        {ta, "1   " + b + " gets :"},
        {tb, "1   We get :"},
        {l, p},
        {ta, p},
        {tb, p},
        {l, ss},
        {ta, ss},
        {tb, ss},
        {l, "1   " + a + " gets :"},
        {tb, "1   " + a + " gets :"},
        {ta, "1   We get :"},
        {l, c},
        {ta, c},
        {tb, c},
        {tb, " "},
        {ta, " "},
        {l, " "},
    };
    std::vector<CLogItem> items = TradeLogItems(logs, 1, 2);
    // Without this check a list that is too short would be padded with empty pairs by the resize
    // below, and the failure would be harder to read.
    ASSERT_GE(items.size(), expected.size());
    items.resize(expected.size()); // the computer's roster moves may follow
    EXPECT_EQ(items, expected);

    EXPECT_TRUE(InOrganization(2, pitcher));
    EXPECT_TRUE(InOrganization(2, shortstop));
    EXPECT_TRUE(InOrganization(1, catcher));
    EXPECT_FALSE(InOrganization(1, pitcher));
    EXPECT_FALSE(InOrganization(2, catcher));
    EXPECT_EQ(PlayerById(pitcher)->m_contract.m_salary, salary); // the contract goes with him
    EXPECT_EQ(PlayerById(pitcher)->m_contract.m_years, years);

    CTradeProposal record;
    std::vector<int> closed;
    // Stored proposals are numbered from 1, in the order they were given to TradeFileOf.
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(record.Read(i));
        closed.push_back(record.m_isClosed);
    }
    // The executed trade closes itself, the second closes over the shortstop and the third over
    // the catcher. The fourth stays 0, because sharing a team alone does not void a proposal.
    EXPECT_EQ(closed, (std::vector<int>{1, 1, 1, 0}));
}

TEST_F(TradeLeague, ASideInSlotsTwoAndFourWritesTwoPlayerLinesInSlotOrder) {
    const int first = OrgPlayer(2, 3);
    const int second = OrgPlayer(2, 4);
    CRecordingLogSink logs;
    // Team 2's players stand at indexes 2 and 4 with gaps around them. They go to team 1, so their
    // lines follow the heading that says team 1 gets them.
    ASSERT_TRUE(MakeProposal(1, 2, {OrgPlayer(1, 1)}, {0, 0, first, 0, second}).Execute());
    const std::vector<std::string> lines = logs.Lines("ltrans.txt");
    const std::string gets = "1   " + GetTeamName(1) + " gets :";
    auto at = std::find(lines.begin(), lines.end(), gets);
    ASSERT_NE(at, lines.end());
    // The heading, two players and the closing blank make four lines; at[3] would otherwise reach
    // past the end.
    ASSERT_GE(lines.end() - at, 4);
    EXPECT_EQ(at[1], PlayerLine("1B", first));
    EXPECT_EQ(at[2], PlayerLine("2B", second));
    EXPECT_EQ(at[3], " ");
}

TEST_F(TradeLeague, BetweenHumanManagersOnlyTheTradedPlayersChange) {
    SetHuman(1, true);
    SetHuman(2, true);
    const int given = OrgPlayer(1, 1);
    const int received = OrgPlayer(2, 2);
    // What releasing alone does to each team: the received player is looked at apart.
    auto expectedAfterRelease = [](int team, int released) {
        // The team is loaded, changed in memory and never saved, so the league itself stays as it
        // was. The released player is taken off the levels, the staff and lineups, and the
        // organisation slot, where 0 means empty.
        auto record = std::make_unique<CTeam>();
        record->Load(team);
        record->RemovePlayerFromLevels(released, true);
        record->RemovePlayerFromStaffAndLineups(released);
        record->SetPlayerSlot(record->FindSlot(ORGANIZATION_SLOTS, released), 0);
        return record;
    };
    // Both expected records must be built before Execute, since they start from the teams as
    // stored at that moment.
    const std::unique_ptr<CTeam> expectedA = expectedAfterRelease(1, given);
    const std::unique_ptr<CTeam> expectedB = expectedAfterRelease(2, received);

    CRecordingLogSink logs;
    ASSERT_TRUE(MakeProposal(1, 2, {given}, {received}).Execute());

    // Each team is paired with the record expected after its release and with the player it
    // receives: team 1 gets the catcher, team 2 the pitcher.
    for (auto [team, expected, newcomer] :
         {std::tuple{1, expectedA.get(), received}, std::tuple{2, expectedB.get(), given}}) {
        CTeam after;
        after.Load(team);
        // The newcomer: one organisation slot and one level, as signing gives him.
        const int organizationSlot = after.FindSlot(ORGANIZATION_SLOTS, newcomer);
        // This has to stop the test, because a slot of -1 would be passed to SetPlayerSlot below.
        ASSERT_GE(organizationSlot, 0) << team;
        EXPECT_NE(after.GetPlayerLevel(newcomer), 0) << team;
        // Once the newcomer is taken out of his organisation slot and of every slot from the
        // active roster through the disabled list, only the effect of the release should remain.
        // Any other change the trade made to the team then shows up in the comparison.
        after.SetPlayerSlot(organizationSlot, 0);
        for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < DISABLED_LIST_SLOTS.end(); ++slot)
            if (after.GetPlayerSlot(slot) == newcomer)
                after.SetPlayerSlot(slot, 0);
        // The expected record never wrote to a team log, while the trade did, so this field is
        // carried over and kept out of the comparison.
        after.m_ttransHeaderDay = expected->m_ttransHeaderDay;
        // Comparing whole records byte by byte also catches a change in a field that nobody
        // thought to list here.
        EXPECT_EQ(std::memcmp(&after.Record(), &expected->Record(), sizeof(CTeamRecord)), 0) << team;
        EXPECT_EQ(std::memcmp(&after.StaffRecord(), &expected->StaffRecord(), sizeof(CTeamStaffRecord)), 0)
            << team;
    }
}

// A stored proposal may be days old, and a damaged one may name anything: Execute refuses
// every trade it cannot carry out whole, and changes nothing at all.
TEST_F(TradeLeague, ATradeThatCannotBeCarriedOutWholeChangesNothing) {
    const int pitcher = OrgPlayer(1, 1);
    const int catcher = OrgPlayer(2, 2);
    const int shortstop = OrgPlayer(1, 6);
    const CTradeProposal stored = MakeProposal(1, 2, {pitcher}, {catcher});
    WriteTradeFile(TradeFileOf(1, {stored}));
    {
        // Released by team A after the proposal was stored.
        CLayingOutLeague layingOut;
        // The release is saved within this block, before the snapshot further down, so it counts
        // as part of the starting state.
        CTeam teamA;
        teamA.Load(1);
        teamA.ReleasePlayer(pitcher, false);
        ASSERT_TRUE(teamA.Save(1));
    }
    struct CCase {
        const char* name;
        CTradeProposal proposal;
    };
    // The pitcher is gone by now, so the other cases use the shortstop, who is still with team 1.
    // Each of them is then refused for the reason it names and not for the missing pitcher.
    const std::vector<CCase> cases = {
        {"a player who has left team A", stored},
        {"a player of team B on side A", MakeProposal(1, 2, {shortstop, catcher}, {OrgPlayer(2, 3)})},
        {"a player named twice", MakeProposal(1, 2, {shortstop, shortstop}, {catcher})},
        {"an empty side", MakeProposal(1, 2, {shortstop}, {})},
        {"id -5", MakeProposal(1, 2, {shortstop, -5}, {catcher})},
        {"id 40000", MakeProposal(1, 2, {shortstop}, {catcher, 40000})},
        {"team 0", MakeProposal(0, 2, {shortstop}, {catcher})},
        {"team 41", MakeProposal(1, 41, {shortstop}, {catcher})},
        {"team 5 of 4", MakeProposal(1, 5, {shortstop}, {catcher})},
        {"A = B", MakeProposal(1, 1, {shortstop}, {OrgPlayer(1, 3)})},
    };
    // One snapshot and one sink serve all cases, because a refused trade must leave nothing behind
    // for the next one.
    const std::map<std::string, std::string> before = LeagueFiles();
    CRecordingLogSink logs;
    for (const CCase& c : cases) {
        EXPECT_FALSE(c.proposal.Execute()) << c.name;
        // Comparing inside EXPECT_TRUE keeps the contents of binary files out of the failure
        // message.
        EXPECT_TRUE(LeagueFiles() == before) << c.name;
        EXPECT_TRUE(logs.Writes().empty()) << c.name;
    }
}

TEST(TradeDayChange, TheChangeToAugustFirstClosesEveryOpenProposalOfTheBuiltLeague) {
    if (!std::filesystem::is_directory(std::string(KORVANE_BUILT_PROGRAM_DIR) + "car2000.lg"))
        GTEST_SKIP() << "no built car2000.lg in " << KORVANE_BUILT_PROGRAM_DIR;
    CBuiltLeagueCopy built;
    // The two proposals below name teams 1 to 4.
    ASSERT_GE(g_league->GetTeamCount(), 4);
    CLeague& league = *g_league;
    // July 31 is day 212 of a common year (31+28+31+30+31+30+31), so one AdvanceDay reaches August
    // 1.
    league.m_month = 7;
    league.m_day = 31;
    league.m_dayNumber = 212;
    league.m_weekday = 2;
    league.m_isPostseason = 0;
    league.m_isSeasonOver = 0;
    // Here the second argument is a raw slot number counted from 0.
    auto orgPlayer = [](int team, int nth) {
        CTeam record;
        record.Load(team);
        return record.GetPlayerSlot(nth);
    };
    CTradeProposal first = MakeProposal(1, 2, {orgPlayer(1, 0)}, {orgPlayer(2, 0)});
    // One offer is two days old and the other was made the same day, so closing them cannot depend
    // on their age.
    first.m_dayProposed = 210;
    CTradeProposal second = MakeProposal(3, 4, {orgPlayer(3, 1), orgPlayer(3, 2)}, {0, orgPlayer(4, 1)});
    second.m_dayProposed = 212;
    WriteTradeFile(TradeFileOf(2, {first, second}));

    CRecordingLogSink logs;
    {
        // The calendar changes the day in a step of its own.
        CLeagueStep dayChange("The day change was interrupted and has been undone.");
        league.AdvanceDay();
        ASSERT_TRUE(dayChange.Commit());
    }
    EXPECT_EQ(league.m_month, 8);
    // Only the closed flag is changed in the expected copies; the byte comparison then shows that
    // the day change left the rest of each record alone.
    first.m_isClosed = 1;
    second.m_isClosed = 1;
    EXPECT_EQ(TradeFileBytes(), TradeFileOf(2, {first, second}));
}
