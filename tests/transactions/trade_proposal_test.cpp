// Trade proposals in Trade.dat: the layout, the bounded count, the scans, the daily expiry,
// the submission of a computer-made proposal and the file session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "league/CommandWord.h"
#include "platform/paths.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"
#include "support/StepJournal.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"
#include "transactions/TradeFixture.h"

namespace {
// A proposal submitted as the trade passes submit it: what it writes, it writes in a step.
void Submit(const CTradeProposal& proposal) {
    CTeam teamA;
    CTeam teamB;
    // Both teams are loaded afresh on every call, so a human flag set or a trade carried out since
    // the last submission counts in this one.
    teamA.Load(proposal.m_teamA);
    teamB.Load(proposal.m_teamB);
    // The journal starts only here and is taken right after the submission, so writes made while a
    // test sets up its files are not judged.
    filetest::StartJournal();
    // The receiving team B goes before the offering team A, the reverse of the order in the
    // record. The submission takes ownership of its own copy, so the caller's proposal can be used
    // again.
    SubmitTradeProposal(std::make_unique<CTradeProposal>(proposal), teamB, teamA);
    ExpectEveryWriteInAStep(filetest::TakeJournal());
}

CTradeProposal Stored(int index) {
    CTradeProposal record;
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    // After a failed read the test goes on with whatever the record holds, and the message gives
    // the index.
    EXPECT_TRUE(record.Read(index)) << index;
    return record;
}
} // namespace

// Record n starts at byte n * 60. Slot 0 would start at byte 0, where the 4-byte count lies, so
// the first proposal goes to byte 60 and bytes 4 to 59 belong to no record.
TEST_F(TradeLeague, SubmittedProposalsAppendAfterTheCountAndLeaveSlotZeroAlone) {
    SetHuman(2, true);
    // Slot 0 beyond the count is never read or written.
    std::string junk = TradeFileOf(0, {});
    // Every byte after the count gets its own non-zero value, so a write that clears or shifts
    // part of slot 0 shows up in the comparison below.
    for (int i = 4; i < TRADE_PROPOSAL_SIZE; ++i)
        junk[i] = static_cast<char>(0xA0 + i);
    WriteTradeFile(junk);
    m_league->m_dayNumber = 123;
    // Each round names other players. Proposals with the same first player on both sides would be
    // dropped as repeats and the count would stay at 1.
    for (int n = 1; n <= 3; ++n)
        Submit(MakeProposal(1, 2, {OrgPlayer(1, 1, n)}, {OrgPlayer(2, 2, n)}));

    EXPECT_EQ(ReadTradeProposalCount(), 3);
    const std::string bytes = TradeFileBytes();
    // Three records after the 60 bytes of slot 0: 60 + 3 * 60 = 240.
    ASSERT_EQ(bytes.size(), 240u);
    EXPECT_EQ(bytes.substr(4, 56), junk.substr(4, 56));
    CTradeProposal third = MakeProposal(1, 2, {OrgPlayer(1, 1, 3)}, {OrgPlayer(2, 2, 3)});
    // The submission stamps the league's current day into the record, so the expected copy needs
    // the 123 set above.
    third.m_dayProposed = 123;
    EXPECT_EQ(bytes.substr(180, 60), RecordBytes(third));
}

TEST_F(TradeLeague, TheFileIsCreatedAsTradeDatAndAnyCaseOfItIsTheSameFile) {
    SetHuman(2, true);
    Submit(MakeProposal(1, 2, {OrgPlayer(1, 1)}, {OrgPlayer(2, 2)}));
    const std::string folder = LeaguePath("");
    const std::vector<std::string> created = ListFolder(folder);
    EXPECT_EQ(std::count(created.begin(), created.end(), "Trade.dat"), 1);
    // The rename goes straight to the file system, so the path cache still knows the old spelling.
    // Without the invalidation that follows, the lookups after it could answer from outdated
    // names.
    std::filesystem::rename(ResolvePath(folder + "Trade.dat"), ResolvePath(folder) + "trade.dat");
    InvalidatePathCache();
    // The new season's emptied file, as spelled there.
    EXPECT_EQ(ReadTradeProposalCount(), 1);
    Submit(MakeProposal(1, 2, {OrgPlayer(1, 1, 1)}, {OrgPlayer(2, 2, 1)}));
    EXPECT_EQ(ReadTradeProposalCount(), 2);
    const std::vector<std::string> names = ListFolder(folder);
    // The second submission must add to the renamed file. Creating a new Trade.dat beside it would
    // split the proposals over two files on a system that tells case apart.
    EXPECT_EQ(std::count(names.begin(), names.end(), "trade.dat"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Trade.dat"), 0);
    // Slot 0 and two records: 60 + 2 * 60 = 180.
    EXPECT_EQ(GetFileSize(folder + "trade.dat"), 180);
}

TEST_F(TradeLeague, ProposalsExpireAfterSevenDaysAndAllOnTheFirstOfAugust) {
    CTradeProposal fresh = MakeProposal(1, 2, {OrgPlayer(1, 1)}, {OrgPlayer(2, 2)});
    fresh.m_dayProposed = 100;
    fresh.m_reserved44 = 77; // reserved bytes round-trip as read
    fresh.m_reserved57[0] = 1;
    fresh.m_reserved57[2] = 3;
    CTradeProposal old = fresh;
    old.m_dayProposed = 50;
    old.m_isClosed = 9; // any non-zero byte is closed and stays as it is
    CTradeProposal damaged = fresh;
    // Seven days added to this value in 32 bits would pass the maximum and turn negative, making
    // the proposal look long overdue. It has to count as lying in the future and stay open.
    damaged.m_dayProposed = std::numeric_limits<int32_t>::max() - 2; // no wrap into the past
    CTradeProposal late = fresh;
    // Day 300 is later than every day used below, so only the August rule can close this one.
    late.m_dayProposed = 300;
    WriteTradeFile(TradeFileOf(4, {fresh, old, damaged, late}));

    m_league->m_month = 4;
    // 107 - 100 is exactly seven days and the proposal stays open; at 108 the age is eight and it
    // closes.
    m_league->m_dayNumber = 107;
    ExpireTradeProposals();
    EXPECT_EQ(Stored(1).m_isClosed, 0);
    m_league->m_dayNumber = 108;
    ExpireTradeProposals();
    EXPECT_EQ(Stored(1).m_isClosed, 1);
    EXPECT_EQ(Stored(2).m_isClosed, 9);
    EXPECT_EQ(Stored(3).m_isClosed, 0);
    EXPECT_EQ(Stored(4).m_isClosed, 0);
    // A closed record never opens again, whatever the day.
    m_league->m_dayNumber = 90;
    ExpireTradeProposals();
    EXPECT_EQ(Stored(1).m_isClosed, 1);

    // In month 8 the age no longer matters: the proposals of day 300 and of the damaged day close
    // too, though day 213 comes before both.
    m_league->m_month = 8;
    m_league->m_dayNumber = 213;
    ExpireTradeProposals();
    CTradeProposal closed = fresh;
    closed.m_isClosed = 1;
    CTradeProposal closedDamaged = damaged;
    closedDamaged.m_isClosed = 1;
    CTradeProposal closedLate = late;
    closedLate.m_isClosed = 1;
    // Comparing the whole file shows that expiry changes the closed byte alone: the reserved bytes
    // and the days are as written, and the 9 has not become a 1.
    EXPECT_EQ(TradeFileBytes(), TradeFileOf(4, {closed, old, closedDamaged, closedLate}));
}

TEST_F(TradeLeague, AProposalForAHumanTeamIsAnnouncedWithTheNoticeOn) {
    SetHuman(2, true);
    CRecordingLeagueUi ui;
    // Team 4 takes no part in either proposal, so any change of the selection must come from the
    // announcement.
    g_selectedTeam = 4;
    g_command = 0;
    m_league->m_stopSimulation = 0;

    // With the notice off the proposal is still stored; only the message, the jump to the roster
    // and the stop of the simulation are left out.
    m_league->m_noticeTradeOffers = 0;
    Submit(MakeProposal(1, 2, {OrgPlayer(1, 1)}, {OrgPlayer(2, 2)}));
    EXPECT_EQ(ReadTradeProposalCount(), 1);
    EXPECT_TRUE(ui.Events().empty());
    EXPECT_EQ(g_selectedTeam, 4);
    EXPECT_EQ(g_command, 0);
    EXPECT_EQ(m_league->m_stopSimulation, 0);

    m_league->m_noticeTradeOffers = 1;
    // Offered by team 3 with another first player, so it is not taken for a repeat of the stored
    // proposal although the catcher is the same.
    Submit(MakeProposal(3, 2, {OrgPlayer(3, 1)}, {OrgPlayer(2, 2)}));
    EXPECT_EQ(ReadTradeProposalCount(), 2);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Incoming Trade Proposal for " + GetTeamName(2) +
                                                      "|from " + GetTeamName(3) + "!"});
    EXPECT_EQ(g_selectedTeam, 2);
    EXPECT_EQ(g_command, CMD_TEAM_ROSTER);
    // Pins the number behind the constant as well, so renumbering the command fails here.
    EXPECT_EQ(g_command, 2120);
    EXPECT_EQ(m_league->m_stopSimulation, 1);
    // The command and the selected team are globals that outlive the test, so they are put back
    // for the tests that follow.
    g_command = 0;
    g_selectedTeam = 1;
}

TEST_F(TradeLeague, ARepeatedProposalIsDroppedEvenWhenTheFirstIsClosed) {
    SetHuman(2, true);
    CRecordingLeagueUi ui;
    m_league->m_noticeTradeOffers = 1;
    const int pitcher = OrgPlayer(1, 1);
    const int catcher = OrgPlayer(2, 2);
    Submit(MakeProposal(1, 2, {pitcher, OrgPlayer(1, 3)}, {catcher}));
    m_league->m_month = 8; // closes it
    ExpireTradeProposals();
    m_league->m_month = 6;
    const std::string before = TradeFileBytes();
    // The first submission announced itself and set the command. Both are cleared so that anything
    // found after the repeat comes from the repeat.
    ui.ClearEvents();
    g_command = 0;
    // Only the first player of each side decides what counts as a repeat: pitcher and catcher lead
    // again, and the different second players do not make it a new proposal.
    Submit(MakeProposal(1, 2, {pitcher, OrgPlayer(1, 4)}, {catcher, OrgPlayer(2, 5)}));
    EXPECT_EQ(TradeFileBytes(), before);
    EXPECT_TRUE(ui.Events().empty());
    EXPECT_EQ(g_command, 0);
    // Another first player is another proposal.
    Submit(MakeProposal(1, 2, {OrgPlayer(1, 3)}, {catcher}));
    EXPECT_EQ(ReadTradeProposalCount(), 2);
    g_command = 0;
    g_selectedTeam = 1;
}

TEST_F(TradeLeague, AComputerManagedTeamCarriesTheTradeOutAndNothingIsStored) {
    CRecordingLogSink logs;
    const int pitcher = OrgPlayer(1, 1);
    const int catcher = OrgPlayer(2, 2);
    // Team 2 is not made human here, so there is nobody to ask: the submission executes the trade
    // at once, and the log sink catches its transaction lines.
    Submit(MakeProposal(1, 2, {pitcher}, {catcher}));
    EXPECT_TRUE(InOrganization(2, pitcher));
    EXPECT_TRUE(InOrganization(1, catcher));
    EXPECT_FALSE(FileExists(TradeFilePath()));
    EXPECT_FALSE(logs.Lines("ltrans.txt").empty());
}

TEST_F(TradeLeague, AFailedWriteIsUndoneWithOneMessageAndLeavesTheCount) {
    SetHuman(2, true);
    m_league->m_noticeTradeOffers = 1;
    Submit(MakeProposal(1, 2, {OrgPlayer(1, 1)}, {OrgPlayer(2, 2)}));
    // Created after the first submission, whose announcement would otherwise be among the messages
    // compared below.
    CRecordingLeagueUi ui;
    g_command = 0;
    {
        CWriteFailure failure(100); // the count fits, the record at 120 does not
        Submit(MakeProposal(1, 2, {OrgPlayer(1, 1, 1)}, {OrgPlayer(2, 2, 1)}));
    }
    EXPECT_EQ(ReadTradeProposalCount(), 1);
    // One message in the step's words: the file, the reason, what was undone.
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"Could not save file :|Trade.dat (the file would be larger "
                                       "than the system allows). The last trade proposal has been "
                                       "undone."});
    // The notice is on, yet a proposal that could not be stored must not send the user to the
    // roster to look for it.
    EXPECT_EQ(g_command, 0);
    g_selectedTeam = 1;
}

TEST_F(TradeLeague, APlayerIsInAnOpenTradeOnlyWhileAnOpenRecordNamesHim) {
    const int pitcher = OrgPlayer(1, 1);
    const int catcher = OrgPlayer(2, 2);
    const int shortstop = OrgPlayer(2, 6);
    EXPECT_TRUE(IsPlayerInNoOpenTrade(pitcher)); // no file
    // The catcher sits in the third slot behind two empty ones. An empty slot does not end a side,
    // so a scan has to look at all of its slots.
    CTradeProposal closed = MakeProposal(1, 2, {pitcher}, {0, 0, catcher});
    closed.m_isClosed = 1;
    const CTradeProposal open = MakeProposal(1, 2, {0, OrgPlayer(1, 3)}, {0, 0, 0, 0, shortstop});
    WriteTradeFile(TradeFileOf(2, {closed, open}));
    EXPECT_TRUE(IsPlayerInNoOpenTrade(pitcher));
    EXPECT_TRUE(IsPlayerInNoOpenTrade(catcher));
    EXPECT_FALSE(IsPlayerInNoOpenTrade(shortstop));
    EXPECT_FALSE(IsPlayerInNoOpenTrade(OrgPlayer(1, 3)));
    EXPECT_TRUE(IsPlayerInProposal(shortstop, open));
    // The answer is negated: false means that the player is on the side asked about.
    EXPECT_FALSE(open.IsPlayerNotOnSide(shortstop, TRADE_SIDE_B));
    EXPECT_TRUE(open.IsPlayerNotOnSide(shortstop, TRADE_SIDE_A));
    EXPECT_FALSE(open.IsPlayerNotOnSide(shortstop, 7)); // any other side is B
    // Empty slots name nobody.
    EXPECT_FALSE(IsPlayerInProposal(0, open));
}

// Damaged files: the scans answer for the records the file holds, nothing crashes and no
// damaged record is carried out.
TEST_F(TradeLeague, DamagedFilesAreReadAsTheRecordsTheyHold) {
    const int pitcher = OrgPlayer(1, 1);
    const int catcher = OrgPlayer(2, 2);
    const CTradeProposal open = MakeProposal(1, 2, {pitcher}, {catcher});
    struct CCase {
        const char* name;
        std::string bytes;
        int count;
        bool pitcherFree;
    };
    std::string cut = TradeFileOf(2, {open, open});
    // 150 = 60 for slot 0 + 60 for the first record + 30, half of the second, which therefore does
    // not count.
    cut.resize(150); // the second record cut short
    const std::vector<CCase> cases = {
        {"0 bytes", "", 0, true},
        {"3 bytes", std::string("\1\0\0", 3), 0, true},
        {"59 bytes", TradeFileOf(1, {}).substr(0, 59), 0, true},
        {"count -1", TradeFileOf(-1, {open}), 0, true},
        {"count 1000 with two records", TradeFileOf(1000, {open, open}), 2, false},
        {"a record cut short", cut, 1, false},
    };
    for (const CCase& c : cases) {
        WriteTradeFile(c.bytes);
        // The count in use is the stored one limited to the whole records present and never below
        // zero: 1000 with two records gives 2, and -1 gives 0.
        EXPECT_EQ(ReadTradeProposalCount(), c.count) << c.name;
        EXPECT_EQ(IsPlayerInNoOpenTrade(pitcher), c.pitcherFree) << c.name;
        EXPECT_EQ(IsNewTradeProposal(open), c.count == 0) << c.name;
        // Month 8 closes every record that could be read, so the pitcher must be free afterwards
        // in each case. Looping to the stored 1000 instead would lengthen the file, which the size
        // check below would show.
        m_league->m_month = 8;
        ExpireTradeProposals();
        m_league->m_month = 4;
        EXPECT_TRUE(IsPlayerInNoOpenTrade(pitcher)) << c.name;
        // Only the records present were written back: the file keeps its size.
        EXPECT_EQ(TradeFileBytes().size(), c.bytes.size()) << c.name;
    }
    // Ids that name no player are skipped by the scans.
    CTradeProposal strange = MakeProposal(1, 2, {-5, 0, 40000}, {catcher});
    WriteTradeFile(TradeFileOf(1, {strange}));
    for (int id : {-5, 0, 40000})
        EXPECT_TRUE(IsPlayerInNoOpenTrade(id)) << id;
    EXPECT_FALSE(IsPlayerInNoOpenTrade(catcher));
}

namespace {
// One scripted series of submissions, scans, expiries and executions on a fresh league: the
// answers in order, then Trade.dat.
std::vector<std::string> RunTradeSeries(bool withSession) {
    // Each run builds its own league, so the run with a session and the one without start from the
    // same state and can be compared answer by answer.
    CTestLeague league{CTestLeagueSpec{}};
    league->m_noticeTradeOffers = 0;
    // Teams 2 and 4 become human so that offers to them are stored; team 3 stays with the computer
    // and trades at once.
    for (int team : {2, 4}) {
        CTeam record;
        record.Load(team);
        record.m_isHumanManaged = 1;
        CLayingOutLeague layingOut;
        record.Save(team);
    }
    CRecordingLogSink logs;
    auto player = [](int team, int position, int nth) {
        CTeam record;
        record.Load(team);
        for (int slot = 0; slot < ORGANIZATION_SLOTS.count; ++slot) {
            const CPlayer* p = PlayerById(record.GetPlayerSlot(slot));
            // The counter goes down only on a player of the wanted position, because the
            // conditions before it are tested first. With nth 0 the first match is returned; with
            // no match the result is 0, the empty slot.
            if (p != nullptr && p->m_position == position && nth-- == 0)
                return record.GetPlayerSlot(slot);
        }
        return 0;
    };
    std::vector<std::string> answers;
    auto ask = [&](const std::string& what, int id) {
        // 1 means the player is free, 0 that an open proposal names him.
        answers.push_back(what + "=" + std::to_string(IsPlayerInNoOpenTrade(id)));
    };
    // Held by pointer so that one series serves both runs and the session can be ended before the
    // file is read at the end.
    std::unique_ptr<CTradeFileSession> session;
    if (withSession)
        session = std::make_unique<CTradeFileSession>();
    const int p1 = player(1, 1, 0), c2 = player(2, 2, 0), s3 = player(3, 6, 0), c4 = player(4, 2, 0);
    league->m_month = 7;
    league->m_dayNumber = 190;
    ask("before", p1);
    Submit(MakeProposal(1, 2, {p1}, {c2}));
    Submit(MakeProposal(3, 2, {s3}, {0, c2}));
    Submit(MakeProposal(3, 4, {s3}, {c4}));
    Submit(MakeProposal(1, 2, {p1}, {c2})); // repeated
    ask("p1", p1);
    ask("c4", c4);
    // Five days after the offers of day 190, so this expiry must leave all three open.
    league->m_dayNumber = 195;
    ExpireTradeProposals();
    Submit(MakeProposal(1, 3, {player(1, 3, 0)}, {player(3, 4, 0)})); // computer team 3: carried out
    ask("s3", s3);
    // The user accepts the second offer: s3 and c2 move, the first and third close too.
    CTradeProposal second;
    // Record 2 is the offer of s3 for c2. Record 1 also names c2 and record 3 also names s3, which
    // is why neither can stay open once it is executed.
    second.Read(2);
    answers.push_back("executed=" + std::to_string(second.Execute()));
    ask("after p1", p1);
    ask("after c4", c4);
    league->m_dayNumber = 199;
    ExpireTradeProposals();
    // Still 3: the repeat and the trade with team 3 added no record, and closed records stay in
    // the file and in the count.
    answers.push_back("count=" + std::to_string(ReadTradeProposalCount()));
    // Ended before the raw bytes are read, so the comparison covers whatever closing the session
    // does to the file. Without a session this does nothing.
    session.reset();
    answers.push_back(TradeFileBytes());
    return answers;
}
} // namespace

TEST(TradeFileSession, GivesTheSameAnswersAndFileAsThePlainReads) {
    const std::vector<std::string> plain = RunTradeSeries(false);
    const std::vector<std::string> held = RunTradeSeries(true);
    EXPECT_EQ(held, plain);
    ASSERT_EQ(plain.size(), 9u);
    // Equal series could still be equally wrong, so the main answers are also pinned to fixed
    // values.
    EXPECT_EQ(plain[0], "before=1");
    EXPECT_EQ(plain[1], "p1=0");
    EXPECT_EQ(plain[3], "s3=0");
    EXPECT_EQ(plain[4], "executed=1");
    EXPECT_EQ(plain[5], "after p1=1");
    EXPECT_EQ(plain[7], "count=3");
}

TEST_F(TradeLeague, ASessionWritesThroughAndSeesTheFileItWasOpenedOn) {
    SetHuman(2, true);
    const int pitcher = OrgPlayer(1, 1);
    // Opened while there is no Trade.dat yet, so the session has to cope with a missing file and
    // then follow the one the submission creates.
    CTradeFileSession session;
    EXPECT_TRUE(IsPlayerInNoOpenTrade(pitcher));
    Submit(MakeProposal(1, 2, {pitcher}, {OrgPlayer(2, 2)}));
    // Written at once: the file holds what the copy holds.
    EXPECT_EQ(TradeFileBytes(), TradeFileOf(1, {Stored(1)}));
    EXPECT_FALSE(IsPlayerInNoOpenTrade(pitcher));
    {
        // The inner session ends before the checks below, and the outer one must still answer
        // correctly and know of the closing made inside.
        CTradeFileSession nested;
        m_league->m_month = 8;
        ExpireTradeProposals();
    }
    EXPECT_EQ(Stored(1).m_isClosed, 1);
    // Record 1 starts at byte 60 and its closed byte is at offset 56, so byte 116 of the file
    // itself must be 1 while the outer session is still open.
    EXPECT_EQ(TradeFileBytes().substr(60 + 56, 1), std::string(1, '\1'));
    EXPECT_TRUE(IsPlayerInNoOpenTrade(pitcher));
}
