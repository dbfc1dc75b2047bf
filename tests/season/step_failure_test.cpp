// A write that fails inside a step of the game (a full disk, a read-only folder, an I/O error)
// fails the whole step: the step is undone, never committed, the run stops, the league the
// program holds in memory is the one its folder holds, and the user is told once. The failure
// is the file layer's failed-write seam (filetest::FailWriteAfter): the chosen write of the
// step fails as the disk would fail it, the writes before and after it go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StepLeagueFixture.h"
#include "league/Coach.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueCheck.h"
#include "league/LeagueStep.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "league/TeamStep.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/window.h"
#include "playercard/ContractOfferDialog.h"
#include "screens/PickLists.h"
#include "season/CalendarScreen.h"
#include "setup/BallparkEditor.h"
#include "setup/CommissionerTools.h"
#include "setup/LeagueSetupOptions.h"
#include "setup/LeagueSetupScreen.h"
#include "setup/LeagueStructureEditor.h"
#include "setup/ScheduleEditor.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/InStep.h"
#include "support/LeagueFixtures.h"
#include "support/LostLeagueFolder.h"
#include "support/NothingLeftToSave.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"
#include "teamscreens/RosterMovesScreen.h"
#include "transactions/CoachHiring.h"
#include "transactions/CoachHiringScreen.h"
#include "transactions/Draft.h"
#include "transactions/FreeAgency.h"
#include "transactions/FreeAgentPoolScreen.h"
#include "transactions/TradeProposal.h"
#include "ui/CoachListPanel.h"
#include "ui/ScreenMenu.h"

namespace {
namespace fs = std::filesystem;

// Failure points tried per step kind at most: every write when the step has fewer, else an
// even sample over all of them (with the first and the last), so that each kind stays well
// under a minute in the sanitizer build (a whole set, a write at a time, would take several
// minutes for the change of year and the bulk days).
constexpr int MAX_FAILURE_RUNS = 16;

std::string Bytes(const void* data, std::size_t size) {
    return std::string(static_cast<const char*>(data), size);
}

std::string FileBytes(const std::string& path, int64_t offset, std::size_t size) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size, '\0');
    in.seekg(offset);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// The league's, the players' and the teams' records, and the season's feats.
struct CRecords {
    std::string league;
    std::vector<std::string> players;
    std::vector<std::string> teams;
    std::string feats;
    bool operator==(const CRecords&) const = default;
};

// A player's record as compared. A draft's prospects carry in memory the scouted view of the
// team on the clock (worked out again after every pick, never saved): of them, with
// prospectsDrafted, only what a pick changes.
std::string PlayerBytes(const CPlayer* player, bool prospectsDrafted) {
    if (player == nullptr)
        return {};
    if (prospectsDrafted && player->m_isDraftEligible != 0 && player->m_experience == 0)
        return "prospect " + Bytes(&player->m_contract, sizeof(player->m_contract));
    return Bytes(&player->Record(), sizeof(CPlayerRecord));
}

// What the program holds: its league and players in memory, and the teams as the file layer
// gives them (what a screen loads).
CRecords HeldRecords(bool prospectsDrafted = false) {
    CRecords held;
    held.league = Bytes(&g_league->GetRecord(), sizeof(CLeagueRecord));
    for (const auto& player : g_allPlayers)
        held.players.push_back(PlayerBytes(player.get(), prospectsDrafted));
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        held.teams.push_back(Bytes(&team.Record(), sizeof(CTeamRecord)) +
                             Bytes(&team.StaffRecord(), TEAM_STAFF_RECORD_SIZE));
    }
    if (g_specialFeats)
        held.feats = Bytes(g_specialFeats.get(), sizeof(CSpecialFeats));
    return held;
}

// A fresh load of the folder, into objects of its own, the teams read straight from the disk.
CRecords FreshRecords(bool prospectsDrafted = false) {
    CRecords fresh;
    CLeague league;
    league.Load();
    fresh.league = Bytes(&league.GetRecord(), sizeof(CLeagueRecord));
    CPlayerList players;
    LoadAllPlayers(players);
    for (const auto& player : players)
        fresh.players.push_back(PlayerBytes(player.get(), prospectsDrafted));
    const std::string teams = ResolvePath(LeaguePath("Teams.dat"));
    const std::string staff = ResolvePath(LeaguePath("Teams2.dat"));
    for (int number = 1; number <= league.GetTeamCount(); ++number)
        fresh.teams.push_back(
            FileBytes(teams, int64_t{number} * TEAM_RECORD_SIZE, sizeof(CTeamRecord)) +
            FileBytes(staff, int64_t{number} * TEAM_STAFF_RECORD_SIZE, TEAM_STAFF_RECORD_SIZE));
    CSpecialFeats feats;
    feats.Load();
    fresh.feats = Bytes(&feats, sizeof(CSpecialFeats));
    return fresh;
}

// The program's league is the folder's: league.dat, every player and every team.
void ExpectSameRecords(const CRecords& held, const CRecords& fresh) {
    EXPECT_TRUE(held.league == fresh.league) << "the league in memory is not league.dat's";
    EXPECT_TRUE(held.feats == fresh.feats) << "the feats in memory are not special.dat's";
    ASSERT_EQ(held.players.size(), fresh.players.size()) << "players in memory and in players.dat";
    for (std::size_t i = 0; i < held.players.size(); ++i)
        EXPECT_TRUE(held.players[i] == fresh.players[i]) << "player " << i + 1 << " is not players.dat's";
    ASSERT_EQ(held.teams.size(), fresh.teams.size());
    for (std::size_t i = 0; i < held.teams.size(); ++i)
        EXPECT_TRUE(held.teams[i] == fresh.teams[i]) << "team " << i + 1 << " is not the files'";
}

class StepFailureTest : public CStepLeagueFixture {
protected:
    void TearDown() override {
        m_calendar.reset();
        filetest::FailWriteAfter(-1, 0);
        ForgetLeagueAwaitingRollback();
        g_freeAgentPool.clear();
        g_draftPool.clear();
    }

    // The messages of failed saves shown since the last ClearEvents.
    std::vector<std::string> FailureMessages() const {
        std::vector<std::string> found;
        for (const std::string& message : m_ui.Messages())
            if (message.rfind("Could not save file :", 0) == 0)
                found.push_back(message);
        return found;
    }

    // The folder as it stands is the one every run starts from. The step runs whole once, then
    // once for each failure point, from the same folder and seed: each time the folder must be
    // as before the step, the program's league as a fresh load of it, and the user told once.
    void BuildALeagueInUse();

    void CheckEveryFailure(const std::function<void()>& step, int error = ENOSPC,
                           const std::string& reason = "(the disk is full)") {
        ASSERT_FALSE(HasFailure());
        fs::copy(m_folder, m_pristine.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::map<std::string, uint64_t> before = FolderDigests(m_folder);

        Restore();
        SeedRandom(11);
        filetest::FailWriteAfter(-1, 0);
        m_ui.ClearEvents();
        step();
        const int total = filetest::CountedWrites();
        ASSERT_GT(total, 0);
        ASSERT_NE(FolderDigests(m_folder), before)
            << total << " writes; " << ::testing::PrintToString(m_ui.Messages());
        ASSERT_TRUE(FailureMessages().empty());
        {
            // The step holds everything it changed: a kill right after it loses nothing.
            SCOPED_TRACE("the whole step");
            CRecords held = HeldRecords(m_prospectsDrafted);
            CRecords fresh = FreshRecords(m_prospectsDrafted);
            if (m_playersScouted)
                held.players = fresh.players;
            ExpectSameRecords(held, fresh);
            // Saving all the program keeps (with the calendar still open, when the command
            // left it so) writes nothing new.
            EXPECT_EQ(WhatSavingEverythingChanges(), std::vector<std::string>{});
            m_calendar.reset();
        }

        const int stride = std::max(1, (total + MAX_FAILURE_RUNS - 1) / MAX_FAILURE_RUNS);
        for (int n = 0; n < total; n = n == total - 1 ? total : std::min(n + stride, total - 1)) {
            SCOPED_TRACE("write " + std::to_string(n + 1) + " of " + std::to_string(total) + " fails");
            Restore();
            SeedRandom(11);
            m_ui.ClearEvents();
            filetest::FailWriteAfter(n, error);
            step();
            ASSERT_TRUE(filetest::HasFailedWrite());
            filetest::FailWriteAfter(-1, 0);
            // The calendar closed after an undone step writes nothing.
            m_calendar.reset();
            EXPECT_FALSE(fs::exists(m_folder + "/" + FILE_STEP_JOURNAL));
            const std::map<std::string, uint64_t> now = FolderDigests(m_folder);
            if (now != before) {
                for (const auto& [name, digest] : before)
                    if (now.count(name) == 0 || now.at(name) != digest)
                        ADD_FAILURE() << name << " is not as before the step";
                for (const auto& [name, digest] : now)
                    if (before.count(name) == 0)
                        ADD_FAILURE() << name << " was left by the step";
            }
            {
                CRecords held = HeldRecords(m_prospectsDrafted);
                CRecords fresh = FreshRecords(m_prospectsDrafted);
                if (m_playersScoutedAfterFailure)
                    held.players = fresh.players;
                ExpectSameRecords(held, fresh);
            }
            const std::vector<std::string> messages = FailureMessages();
            ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(m_ui.Messages());
            EXPECT_NE(messages[0].find(reason), std::string::npos) << messages[0];
            EXPECT_NE(messages[0].find(" been undone."), std::string::npos) << messages[0];
            EXPECT_TRUE(HasLastLeagueStepFailed());
        }
        Restore();
    }

    // A career draft of twelve prospects in its first round, at the given slot.
    void SetUpDraft(int slot, int rounds) {
        Build(CTestLeagueSpec{});
        LayOutCareerDraft(slot, rounds);
    }

    // A calendar a step's command leaves open, as the user sees it after the command: what a
    // kill then would lose is checked before it closes.
    std::unique_ptr<CCalendarScreen> m_calendar;
    // The end of the round of the free agency period (the fifth ends the period), two standing
    // offers to sign.
    void CheckTheEndOfAFreeAgencyRound(int round);

    bool m_prospectsDrafted = false; // the players compared as PlayerBytes says
    // The step leaves its players with a team's scouted view in memory (worked out again, never
    // saved): after the whole step, their records are not compared with the folder's.
    bool m_playersScouted = false;
    // The screen shows its organisation again after a failed step, with the scouted view worked
    // out in memory: the step checks its own players against the folder.
    bool m_playersScoutedAfterFailure = false;
};

// The n-th (from 0) organisation player of the team at the position (1 P .. 10 DH).
int OrgPlayer(int team, int position, int nth = 0) {
    CTeam record;
    record.Load(team);
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
        const CPlayer* player = PlayerById(record.GetPlayerSlot(slot));
        if (player != nullptr && player->m_position == position && nth-- == 0)
            return record.GetPlayerSlot(slot);
    }
    ADD_FAILURE() << "team " << team << " has no player at position " << position;
    return 0;
}
// A computer club's shortstop released: its manager fills the hole, so that a step that
// manages the computer clubs changes players, which it must write.
void ReleaseAComputerClubsShortstop() {
    CLayingOutLeague layingOut;
    CTeam team;
    team.Load(2);
    team.ReleasePlayer(OrgPlayer(2, 6), true);
    ASSERT_TRUE(team.Save(2));
    ASSERT_TRUE(SaveAllPlayers());
}

// Coaches 1..4 in the pool, holding no offer.
void FillCoachPool() {
    CLayingOutLeague layingOut;
    g_league->m_isCoachSystemOn = 1;
    ASSERT_TRUE(g_league->Save());
    ASSERT_GE(ReadCoachCount(), 4);
    for (int id = 1; id <= 4; ++id) {
        CCoach coach;
        ASSERT_TRUE(coach.Load(id));
        coach.m_isAvailable = 1;
        coach.m_isEmptySlot = 0;
        coach.m_offeringTeam = 0;
        coach.m_offeredJob = 0;
        ASSERT_TRUE(coach.Save(id));
    }
}

std::size_t AvailableCoaches() {
    std::vector<std::unique_ptr<CCoach>> coaches;
    LoadAllCoaches(coaches, true);
    return coaches.size();
}

// A shortstop of team 2 released into the pool; team 1 rich enough to sign him. His id.
int ReleaseFreeAgent() {
    CLayingOutLeague layingOut;
    const int id = OrgPlayer(2, 6);
    CTeam record;
    record.Load(2);
    record.ReleasePlayer(id, true);
    EXPECT_TRUE(record.Save(2));
    CPlayer& agent = *PlayerById(id);
    agent.m_experience = std::max<int16_t>(agent.m_experience, 1);
    agent.m_isDraftEligible = 1;
    EXPECT_TRUE(SaveAllPlayers());
    CTeam rich;
    rich.Load(1);
    rich.m_cash = 1'000'000'000;
    EXPECT_TRUE(rich.Save(1));
    return id;
}

// Team 1's offer to the free agent of $20.000.000 for a year, as the dialog's sign button
// makes it: a signing, or during the free-agency period his standing offer.
void OfferToFreeAgent(CTeam& team, int id) {
    CContractOfferDialog dialog(&team, PlayerById(id), false);
    dialog.m_offer.m_salary = 20'000'000;
    dialog.m_offer.m_years = 1;
    dialog.m_offerComplete = 1;
    dialog.SignContract();
}

void OfferToFreeAgent(int id) {
    CTeam team;
    team.Load(1);
    OfferToFreeAgent(team, id);
}
} // namespace

// Delete all Coaches of the coach hiring screen: the whole pool goes, or none of it.
TEST_F(StepFailureTest, DeleteAllCoaches) {
    Build(CTestLeagueSpec{});
    FillCoachPool();
    if (HasFatalFailure())
        return;
    m_playersScouted = true; // the screen's staff panel rates the signing team's players
    CheckEveryFailure([this] {
        CCoachHiringScreen screen;
        const std::size_t listed = screen.m_coachList->m_coaches.size();
        m_ui.ScriptYesNo(true);
        screen.HandleCommand(CMD_HIRING_DELETE_ALL);
        // The list shows the pool as Coaches.dat holds it.
        EXPECT_EQ(AvailableCoaches(), filetest::HasFailedWrite() ? listed : 0u);
        EXPECT_EQ(screen.m_coachList->m_coaches.size(), AvailableCoaches());
    });
}

// A free agent's signing (the player, the team, the news) and a standing offer of the
// free-agency period: each all or nothing.
TEST_F(StepFailureTest, AFreeAgentOffer) {
    Build(CTestLeagueSpec{});
    g_league->m_isFinancialSystemOn = 1;
    const int id = ReleaseFreeAgent();
    for (const uint8_t period : {0, 1}) {
        SCOPED_TRACE(period != 0 ? "a standing offer" : "a signing");
        g_league->m_isFreeAgencyPeriod = period;
        g_league->m_freeAgencyRound = 1;
        {
            CLayingOutLeague layingOut;
            ASSERT_TRUE(g_league->Save());
        }
        CheckEveryFailure([id] { OfferToFreeAgent(id); });
    }
}

// A read-only folder, and one deleted while the league is open, under the transaction
// screens' commands: each says so once and changes nothing, in the folder or in memory.
TEST_F(StepFailureTest, AReadOnlyOrDeletedFolderUnderTheTransactionCommands) {
    Build(CTestLeagueSpec{});
    FillCoachPool();
    g_league->m_isFinancialSystemOn = 1;
    g_league->m_isFreeAgencyPeriod = 0;
    const int id = ReleaseFreeAgent();
    g_league->m_isCoachSystemOn = 0; // the team's payroll is its players'
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    fs::copy(m_folder, m_pristine.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Each command opens its screen first, the folder still whole, and returns the click.
    const struct {
        const char* name;
        std::function<std::function<void()>()> open;
    } commands[] = {
        {"Delete all Coaches",
         [this] {
             auto screen = std::make_shared<CCoachHiringScreen>();
             return std::function<void()>([this, screen] {
                 m_ui.ScriptYesNo(true);
                 screen->HandleCommand(CMD_HIRING_DELETE_ALL);
             });
         }},
        {"a free agent signed",
         [id] {
             // The screen holds the signing team, read while the folder was whole.
             auto team = std::make_shared<CTeam>();
             team->Load(1);
             return std::function<void()>([id, team] { OfferToFreeAgent(*team, id); });
         }},
        {"a free agent deleted",
         [id] {
             return std::function<void()>([id] { CFreeAgentPoolScreen::DeletePlayer(*PlayerById(id)); });
         }},
    };
    for (const auto& command : commands) {
        for (const bool gone : {false, true}) {
            SCOPED_TRACE(std::string(command.name) + (gone ? ", the folder gone" : ", read-only"));
            Restore();
            const std::function<void()> click = command.open();
            const CRecords before = HeldRecords();
            const std::map<std::string, uint64_t> digests = FolderDigests(m_folder);
            m_ui.ClearEvents();
            if (gone)
                fs::remove_all(m_folder);
            else
                filetest::FailWritesFrom(0, EROFS);
            click();
            filetest::FailWritesFrom(-1, 0);
            const std::vector<std::string> messages = m_ui.Messages();
            ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
            if (gone) {
                // Nothing ran in memory either.
                EXPECT_TRUE(HeldRecords().players == before.players);
                EXPECT_EQ(messages[0].rfind(LEAGUE_FOLDER_GONE_TITLE, 0), 0u) << messages[0];
                EXPECT_FALSE(fs::exists(m_folder));
                ForgetLeagueAwaitingRollback();
            } else {
                EXPECT_NE(messages[0].find("(the disk is read-only)"), std::string::npos) << messages[0];
                EXPECT_NE(messages[0].find(" been undone."), std::string::npos) << messages[0];
                EXPECT_EQ(FolderDigests(m_folder), digests);
                ExpectSameRecords(HeldRecords(), FreshRecords());
            }
        }
    }
    Restore();
}

// The days of a bulk run to the week's end (with their minor-league games): one step.
TEST_F(StepFailureTest, TheBulkDaysToTheWeeksEnd) {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    g_league->m_weekday = 6; // a Saturday: the run holds Saturday and Sunday
    g_league->m_simulateMinors = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    const int firstDay = g_league->m_dayNumber;
    CheckEveryFailure([this, firstDay] {
        m_calendar = std::make_unique<CCalendarScreen>(MakeNoDrawCalendarDisplay());
        m_calendar->SimulateWeek();
        // The run stopped at the failed step: nothing of it is kept.
        if (filetest::HasFailedWrite()) {
            EXPECT_EQ(g_league->m_dayNumber, firstDay);
        }
    });
}

// A game simulated from the calendar, with the three minor-league games played with it: one
// step, which writes the farm players too.
TEST_F(StepFailureTest, AQuickGameWithItsMinorLeagueGames) {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    g_league->m_simulateMinors = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    const int slot = FirstGameSlot(92);
    ASSERT_GE(slot, 0);
    CheckEveryFailure([this, slot] {
        m_calendar = std::make_unique<CCalendarScreen>(MakeNoDrawCalendarDisplay());
        m_calendar->PlayGame(slot, true);
    });
}

TEST_F(StepFailureTest, TheChangeOfYear) {
    // Last season's feats: the new season starts without them, in memory and in special.dat.
    BuildSeasonOverWithFeats();
    if (HasFatalFailure())
        return;
    const int year = g_league->m_year;
    CheckEveryFailure([year] {
        g_league->ProceedToNextYear();
        if (filetest::HasFailedWrite()) {
            EXPECT_EQ(g_league->m_year, year);
        }
    });
}

TEST_F(StepFailureTest, ADraftPick) {
    SetUpDraft(2, 3);
    if (HasFatalFailure())
        return;
    m_prospectsDrafted = true;
    CheckEveryFailure([] {
        CDraftState draft;
        draft.Load();
        CTeam team;
        MakeComputerPick(draft, team, false);
        g_draftPool.clear();
        if (!filetest::HasFailedWrite()) {
            return;
        }
        // The draft's place and the team on the clock as the folder holds them.
        CDraftState stored;
        stored.Load();
        EXPECT_EQ(draft.m_round, stored.m_round);
        EXPECT_EQ(draft.m_slot, stored.m_slot);
        CTeam fresh;
        fresh.Load(team.m_number);
        EXPECT_EQ(Bytes(&team.Record(), sizeof(CTeamRecord)), Bytes(&fresh.Record(), sizeof(CTeamRecord)));
    });
}

// A run of computer picks commits a round at a time; a failed pick stops the draft.
TEST_F(StepFailureTest, ARoundOfComputerPicks) {
    SetUpDraft(1, 1);
    if (HasFatalFailure())
        return;
    m_playersScouted = true;
    CheckEveryFailure([] {
        CDraftState draft;
        draft.Load();
        CTeam team;
        RunComputerPicks(draft, team);
        g_draftPool.clear();
        if (filetest::HasFailedWrite()) {
            CDraftState stored;
            stored.Load();
            EXPECT_EQ(draft.m_slot, stored.m_slot);
            EXPECT_EQ(draft.m_isFinished, stored.m_isFinished);
        }
    });
}

// The free agency period's clubs and pool: two released shortstops in the pool, every other
// player out of it, and the given round.
void LayOutFreeAgency(int round, bool offersMade, bool withStandingOffers) {
    g_league->m_isFreeAgencyPeriod = 1;
    g_league->m_freeAgencyRound = static_cast<int16_t>(round);
    g_league->m_computerOffersMade = offersMade ? 1 : 0;
    g_league->ComputerTradesOn() = 0;
    for (const auto& player : g_allPlayers)
        if (player)
            player->m_isDraftEligible = 0;
    for (const int team : {1, 2}) {
        const int id = OrgPlayer(team, 6);
        CTeam record;
        record.Load(team);
        {
            CLayingOutLeague layingOut;
            record.ReleasePlayer(id, true);
            ASSERT_TRUE(record.Save(team));
        }
        CPlayer& player = *PlayerById(id);
        player.m_experience = std::max<int16_t>(player.m_experience, 1);
        player.m_isDraftEligible = 1;
        player.m_bestOffer = CContractTerms{};
        if (withStandingOffers) {
            player.m_bestOffer.m_isBigLeague = 1;
            player.m_bestOffer.m_years = 1;
            player.m_bestOffer.m_salary = 400'000;
            player.m_bestOffer.m_offeringTeam = team == 1 ? 2 : 1;
        }
    }
    CLayingOutLeague layingOut;
    ASSERT_TRUE(SaveAllPlayers());
    ASSERT_TRUE(g_league->Save());
}

void StepFailureTest::CheckTheEndOfAFreeAgencyRound(int round) {
    Build(CTestLeagueSpec{});
    m_playersScouted = true;
    LayOutFreeAgency(round, true, true);
    if (HasFatalFailure())
        return;
    CheckEveryFailure([round] {
        CTeam team;
        LoadFreeAgencyOfferingTeam(team);
        FillFreeAgentPool(false);
        g_league->m_computerOffersMade = 1;
        const bool finished = FinishFreeAgencyRound(team);
        EXPECT_EQ(finished, !filetest::HasFailedWrite());
        EXPECT_EQ(g_league->m_isFreeAgencyPeriod, finished && round == 5 ? 0 : 1);
        g_freeAgentPool.clear();
    });
}

TEST_F(StepFailureTest, TheEndOfAFreeAgencyRound) { CheckTheEndOfAFreeAgencyRound(1); }

TEST_F(StepFailureTest, TheEndOfACoachHiringRound) {
    Build(CTestLeagueSpec{});
    g_league->m_isCoachSystemOn = 1;
    g_league->m_isCoachHiringPeriod = 1;
    g_league->m_coachHiringRound = 1;
    g_league->m_computerOffersMade = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    // Coaches in the pool holding terms: an offer naming no team is withdrawn at the round's end.
    ASSERT_GE(ReadCoachCount(), 3);
    for (int id = 1; id <= 3; ++id) {
        CCoach coach;
        ASSERT_TRUE(coach.Load(id));
        coach.m_isAvailable = 1;
        coach.m_offeringTeam = 0;
        coach.m_offeredJob = 0;
        coach.m_salary = 123;
        coach.m_contractYears = 4;
        {
            CLayingOutLeague layingOut;
            ASSERT_TRUE(coach.Save(id));
        }
    }
    CheckEveryFailure([] {
        const bool finished = FinishCoachHiringRound();
        EXPECT_EQ(finished, !filetest::HasFailedWrite());
    });
}

TEST_F(StepFailureTest, ATrade) {
    Build(CTestLeagueSpec{});
    m_playersScouted = true;
    CTradeProposal trade;
    trade.m_teamA = 1;
    trade.m_teamB = 2;
    trade.m_playersFromA[0] = OrgPlayer(1, 1);
    trade.m_playersFromB[0] = OrgPlayer(2, 1);
    CheckEveryFailure([trade] {
        const bool executed = trade.Execute();
        EXPECT_EQ(executed, !filetest::HasFailedWrite());
    });
}

// A release from the roster screen: the player, the team and both logs. The screen's own team
// is the folder's again after a failure, and still holds the player.
TEST_F(StepFailureTest, AReleaseFromTheRosterScreen) {
    Build(CTestLeagueSpec{});
    m_playersScouted = true;
    m_playersScoutedAfterFailure = true;
    g_league->m_isFinancialSystemOn = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    const int id = OrgPlayer(1, 1);
    CheckEveryFailure([id] {
        CTeam team;
        team.Load(1);
        team.BuildOrganizationList();
        CRosterMovesScreen screen(team);
        headless::Key(VK_RETURN); // release him: Yes
        headless::Key(VK_RETURN); // the cost: Yes
        screen.MovePlayer(id, ROSTER_PLACE_ACTIVE + team.GetPlayerLevel(id) - 1, ROSTER_PLACE_RELEASE);
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_EQ(team.FindPlayer(id) != nullptr, filetest::HasFailedWrite());
        EXPECT_FALSE(TeamDiffersFromFolder(team));
        // The released player in memory is the folder's: his contract, his eligibility.
        CPlayerList stored;
        LoadAllPlayers(stored);
        const CPlayer& held = *PlayerById(id);
        const CPlayer& folder = *stored.at(static_cast<std::size_t>(id - 1));
        EXPECT_EQ(Bytes(&held.m_contract, sizeof(held.m_contract)),
                  Bytes(&folder.m_contract, sizeof(folder.m_contract)));
        EXPECT_EQ(held.m_isDraftEligible, folder.m_isDraftEligible);
        EXPECT_EQ(folder.m_isDraftEligible, filetest::HasFailedWrite() ? 0 : 1);
    });
}

// The same release on a read-only folder and on a folder deleted under it: one message each,
// nothing kept in memory, the folder as it was.
TEST_F(StepFailureTest, AReleaseOnAReadOnlyOrDeletedFolder) {
    Build(CTestLeagueSpec{});
    g_league->m_isFinancialSystemOn = 0;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    const int id = OrgPlayer(1, 1);
    fs::copy(m_folder, m_pristine.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "read-only");
        Restore();
        const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
        const CRecords held = HeldRecords();
        CTeam team;
        team.Load(1);
        team.BuildOrganizationList();
        CRosterMovesScreen screen(team);
        m_ui.ClearEvents();
        if (deleted)
            fs::rename(m_folder, m_folder + ".away");
        else
            filetest::FailWritesFrom(0, EROFS);
        headless::Key(VK_RETURN);
        screen.MovePlayer(id, ROSTER_PLACE_ACTIVE + team.GetPlayerLevel(id) - 1, ROSTER_PLACE_RELEASE);
        filetest::FailWritesFrom(-1, 0);
        const std::vector<std::string> messages = m_ui.Messages();
        ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
        if (deleted) {
            EXPECT_EQ(
                messages[0].rfind(std::string(LEAGUE_FOLDER_GONE_TITLE) + "|\"" + g_leagueFolder + "\" ", 0),
                0u)
                << messages[0];
            fs::rename(m_folder + ".away", m_folder);
            ForgetLeagueAwaitingRollback();
        } else {
            const std::string ending =
                "(the disk is read-only). The release of " + PlayerById(id)->FullName() + " has been undone.";
            EXPECT_EQ(messages[0].rfind("Could not save file :|", 0), 0u) << messages[0];
            EXPECT_TRUE(messages[0].ends_with(ending)) << messages[0];
        }
        EXPECT_NE(team.FindPlayer(id), nullptr);
        EXPECT_EQ(FolderDigests(m_folder), before);
        EXPECT_FALSE(TeamDiffersFromFolder(team));
        EXPECT_EQ(PlayerById(id)->m_isDraftEligible, 0);
        const CRecords now = HeldRecords();
        EXPECT_TRUE(now.league == held.league);
        EXPECT_TRUE(now.teams == held.teams);
    }
    Restore();
}

TEST_F(StepFailureTest, SaveLeague) {
    Build(CTestLeagueSpec{});
    CheckEveryFailure([] {
        g_league->m_day = static_cast<int16_t>(g_league->m_day + 1);
        for (const auto& player : g_allPlayers)
            if (player && player->m_isEmptySlot == 0)
                player->m_age = static_cast<int16_t>(player->m_age + 1);
        const bool saved = SaveCurrentLeague();
        EXPECT_EQ(saved, !filetest::HasFailedWrite());
    });
}

// One day from the calendar's "Simulate Day": its games and the day's end, one step.
TEST_F(StepFailureTest, OneSimulatedDay) {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    CheckEveryFailure([this] {
        m_calendar = std::make_unique<CCalendarScreen>(MakeNoDrawCalendarDisplay());
        m_calendar->HandleCommand(CMD_SIM_DAY);
        if (filetest::HasFailedWrite()) {
            EXPECT_EQ(g_league->m_dayNumber, 92);
        }
    });
}

// An internet league's simulated day whose results the user asked for before its step: its
// games and their exported results are one step. Whatever write fails, the day is undone with
// its result files and told once as undone, which it is: it can be simulated again. With an
// exchange folder that takes nothing (a disk too full for a result), the day simulated again
// once the folder takes them asks once more and writes them all.
TEST_F(StepFailureTest, AnInternetLeaguesDayWithItsExportedResults) {
    BuildInternetLeagueOnDay92();
    const auto simulateDay = [this] {
        m_ui.ScriptYesNo(true); // "Export the results to a file ?"
        m_calendar = std::make_unique<CCalendarScreen>(MakeNoDrawCalendarDisplay());
        m_calendar->HandleCommand(CMD_SIM_DAY);
        m_calendar.reset();
    };
    CheckEveryFailure(simulateDay);

    const auto said = [this] {
        std::vector<std::string> lines;
        for (const CLeagueUiEvent& event : m_ui.Events())
            if (event.kind == CLeagueUiEvent::YES_NO || event.kind == CLeagueUiEvent::MESSAGE)
                lines.push_back((event.kind == CLeagueUiEvent::YES_NO ? "? " : "") + event.line1 + "|" +
                                event.line2);
        m_ui.ClearEvents();
        return lines;
    };
    const std::string question = "? Export the results to a file ?|(For internet league)";
    const std::string day = "The last simulated day (" + LeagueStepDate() + ") has been undone.";
    m_ui.ClearEvents();
    {
        CReadOnlyFolder readOnly(m_folder + "/EXPIMP");
        simulateDay();
    }
    const std::vector<std::string> failed = said();
    ASSERT_EQ(failed.size(), 2u) << ::testing::PrintToString(failed);
    EXPECT_EQ(failed[0], question);
    EXPECT_EQ(failed[1].rfind("Could not save file :|EXPIMP/GAME", 0), 0u) << failed[1];
    EXPECT_NE(failed[1].find(".EXP (writing it is not permitted). " + day), std::string::npos) << failed[1];
    EXPECT_EQ(g_league->m_dayNumber, 92);
    EXPECT_TRUE(ListFolder(LeaguePath("EXPIMP")).empty());

    simulateDay();
    EXPECT_EQ(g_league->m_dayNumber, 93);
    EXPECT_EQ(ListFolder(LeaguePath("EXPIMP")).size(), 2u);
    EXPECT_EQ(said(),
              (std::vector<std::string>{question, "Results of 2 games saved to|" + LeaguePath("EXPIMP")}));
}

// The record book the calendar holds, saved as the calendar closes.
TEST_F(StepFailureTest, TheRecordBooksSave) {
    Build(CTestLeagueSpec{});
    CheckEveryFailure([] {
        CCalendarScreen screen(MakeNoDrawCalendarDisplay());
        ASSERT_NE(g_recordBook, nullptr);
        CRecordBookEntry& entry = *g_recordBook->LeagueEntry(0, 0);
        entry.m_rate += 1.0;
        entry.SetHolderName("Abel Baker");
    });
}

// The League Setup editors' saves: each is a step, and after a failed one the editor shows
// what the folder holds, not the change that was not saved.
TEST_F(StepFailureTest, TheBallparkEditorsSave) {
    Build(CTestLeagueSpec{});
    CheckEveryFailure([] {
        CBallparkEditor editor(1);
        editor.m_choosePark = [] { return 0; };
        editor.HandleCommand(2); // the roof, changed in memory
        // Park 1 is saved as the park list opens (closed without a choice).
        editor.HandleCommand(BALLPARK_CHOOSE_PARK);
        if (!filetest::HasFailedWrite())
            return;
        CPark stored;
        stored.Load(editor.ParkNumber());
        EXPECT_EQ(Bytes(&editor.Park(), PARK_RECORD_SIZE), Bytes(&stored, PARK_RECORD_SIZE));
        EXPECT_EQ(Bytes(editor.Park().m_screenPoints, PARK_CONFIG_RECORD_SIZE),
                  Bytes(stored.m_screenPoints, PARK_CONFIG_RECORD_SIZE));
    });
}

// CREATE NEW PARK writes the new park past the ends of Park.dat and Parkconfig.dat: the
// latter only grows, and comes back to its old length.
TEST_F(StepFailureTest, TheBallparkEditorsNewPark) {
    Build(CTestLeagueSpec{});
    const int parks = ReadParkCount();
    ASSERT_GE(parks, 1);
    CheckEveryFailure([parks] {
        CBallparkEditor editor(1);
        editor.HandleCommand(BALLPARK_CREATE_PARK);
        if (!filetest::HasFailedWrite()) {
            EXPECT_EQ(ReadParkCount(), parks + 1);
            EXPECT_EQ(editor.ParkNumber(), parks + 1);
            return;
        }
        EXPECT_EQ(ReadParkCount(), parks);
        EXPECT_LE(editor.ParkNumber(), parks);
    });
}

TEST_F(StepFailureTest, TheLeagueStructureEditorsNewTeam) {
    Build(CTestLeagueSpec{});
    CheckEveryFailure([] {
        CLeagueStructureEditor editor;
        editor.HandleCommand(STRUCTURE_ADD_TEAM);
        if (!filetest::HasFailedWrite())
            return;
        // The editor's lists are the folder's teams.
        std::vector<std::string> listed;
        for (const auto& entry : editor.m_teamLists)
            for (const auto& list : entry)
                for (const auto& team : list)
                    listed.push_back(team->GetName());
        std::vector<std::string> stored;
        for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
            CTeam team;
            team.Load(number);
            stored.push_back(team.GetName());
        }
        std::sort(listed.begin(), listed.end());
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(listed, stored);
    });
}

// What a change of the structure did ("Team numbers have changed.", the players dumped) is told
// only once its step holds, over the editor drawn again; a deletion undone for a failed write
// tells the failure alone. A look at the editor writes nothing: opened on a full disk, it says
// nothing.
TEST_F(StepFailureTest, TheLeagueStructureEditorTellsOnlyWhatHeld) {
    Build(CTestLeagueSpec{});
    m_ui.ClearEvents();
    filetest::FailWritesFrom(0, ENOSPC);
    filetest::StartJournal();
    {
        CLeagueStructureEditor looked;
        looked.Redraw();
    }
    EXPECT_TRUE(filetest::TakeJournal().empty());
    filetest::StopJournal();
    EXPECT_FALSE(filetest::HasFailedWrite());
    EXPECT_TRUE(m_ui.Messages().empty()) << ::testing::PrintToString(m_ui.Messages());
    filetest::FailWriteAfter(-1, 0);

    const std::string dumped = "The players and coaches have been|dumped to the free agent pool.";
    const std::string numbers = "Team numbers have changed.|Please generate a new schedule.";
    CheckEveryFailure([&] {
        CLeagueStructureEditor editor;
        m_ui.ClearEvents();
        m_ui.ScriptYesNo(true);
        editor.HandleCommand(STRUCTURE_DELETE_TEAM + 1);
        std::vector<std::string> messages = m_ui.Messages();
        if (filetest::HasFailedWrite()) {
            EXPECT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
            return;
        }
        EXPECT_EQ(messages, (std::vector<std::string>{numbers, dumped}));
    });
}

// Standings to store in every division (Teams.dat's places are stale): the editor's look writes
// nothing and says nothing, even on a full disk; the standings a deletion moves go with the
// deletion's own step, so a failure at any of its writes leaves Teams.dat as it was.
TEST_F(StepFailureTest, TheLeagueStructureEditorsDeletionHoldsTheStandingsItMoves) {
    CTestLeagueSpec spec;
    spec.m_teamCount = 8;
    spec.m_divisionsPerLeague = 2;
    Build(spec);
    static constexpr int STALE_PLACE = 9;
    {
        CLayingOutLeague layingOut;
        for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
            CTeam team;
            team.Load(number);
            team.m_divisionPlace = STALE_PLACE;
            ASSERT_TRUE(team.Save(number));
        }
    }
    const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
    m_ui.ClearEvents();
    filetest::FailWritesFrom(0, ENOSPC);
    filetest::StartJournal();
    {
        CLeagueStructureEditor editor;
        editor.Redraw();
    }
    EXPECT_TRUE(filetest::TakeJournal().empty());
    filetest::StopJournal();
    EXPECT_FALSE(filetest::HasFailedWrite());
    filetest::FailWritesFrom(-1, 0);
    EXPECT_TRUE(m_ui.Messages().empty()) << ::testing::PrintToString(m_ui.Messages());
    EXPECT_EQ(FolderDigests(m_folder), before);

    CheckEveryFailure([this] {
        CLeagueStructureEditor editor;
        m_ui.ScriptYesNo(true);
        editor.HandleCommand(STRUCTURE_DELETE_TEAM + 1);
        if (filetest::HasFailedWrite())
            return;
        // Every division's places as the editor showed them, stored by the deletion.
        for (const auto& entry : editor.m_teamLists)
            for (const auto& list : entry)
                for (const auto& listed : list) {
                    CTeam stored;
                    stored.Load(listed->m_number);
                    EXPECT_NE(stored.m_divisionPlace, STALE_PLACE) << stored.GetName();
                    EXPECT_EQ(stored.m_divisionPlace, listed->m_divisionPlace) << stored.GetName();
                }
    });
}

TEST_F(StepFailureTest, TheScheduleEditorsYearStart) {
    Build(CTestLeagueSpec{});
    CheckEveryFailure([] {
        CScheduleEditor editor;
        editor.HandleCommand(SCHEDULE_YEAR_START);
        CScheduleDay first;
        first.Load(1);
        EXPECT_EQ(editor.m_yearStartWeekday, first.GetWeekday());
    });
}

// An option of League Setup that writes: the designated hitter goes to every team of the league.
TEST_F(StepFailureTest, ALeagueSetupOption) {
    Build(CTestLeagueSpec{});
    CheckEveryFailure([] {
        CLeagueSetupScreen screen;
        screen.HandleCommand(SETUP_DESIGNATED_HITTER);
    });
}

// The era editor closed from League Setup gives every team the era's rotation size: one step,
// and only the teams that lacked it are written.
TEST_F(StepFailureTest, TheErasRotationSizeFromLeagueSetup) {
    Build(CTestLeagueSpec{});
    ASSERT_NE(g_league->m_era, nullptr);
    const auto rotation = static_cast<uint8_t>(g_league->m_era->m_typicalRotation & 0xFF);
    for (const int number : {1, 3}) {
        CLayingOutLeague layingOut;
        CTeam team;
        team.Load(number);
        team.m_rotationSize = static_cast<uint8_t>(rotation + 1);
        ASSERT_TRUE(team.Save(number));
    }
    CheckEveryFailure([] {
        CLeagueSetupScreen screen;
        headless::Key(VK_ESCAPE); // the era editor, closed
        screen.HandleCommand(SETUP_EDIT_ERA);
    });
    filetest::StartJournal();
    {
        CLeagueSetupScreen screen;
        headless::Key(VK_ESCAPE);
        screen.HandleCommand(SETUP_EDIT_ERA);
        headless::Key(VK_ESCAPE);
        screen.HandleCommand(SETUP_EDIT_ERA); // every team has it now
    }
    std::vector<std::string> written;
    for (const CFileWriteEvent& write : filetest::TakeJournal())
        if (write.path.rfind(m_folder + "/", 0) == 0 &&
            write.path.find(FILE_STEP_JOURNAL) == std::string::npos)
            written.push_back(write.path.substr(m_folder.size() + 1) + "@" + std::to_string(write.offset));
    EXPECT_EQ(written,
              (std::vector<std::string>{"Teams.dat@" + std::to_string(1 * TEAM_RECORD_SIZE),
                                        "Teams2.dat@" + std::to_string(1 * TEAM_STAFF_RECORD_SIZE),
                                        "Teams.dat@" + std::to_string(3 * TEAM_RECORD_SIZE),
                                        "Teams2.dat@" + std::to_string(3 * TEAM_STAFF_RECORD_SIZE)}));
}

// A day of the postseason from "Simulate Day": its games, their records and the day's end.
TEST_F(StepFailureTest, OneSimulatedPostseasonDay) {
    CTestLeagueSpec spec;
    spec.m_scheduleDays = 6;
    Build(spec);
    {
        CCalendarScreen season(MakeNoDrawCalendarDisplay());
        season.SimulateSeason(true); // to where the playoffs begin
    }
    ASSERT_NE(g_league->m_isPostseason, 0);
    ASSERT_EQ(g_league->m_isSeasonOver, 0);
    const int firstDay = g_league->m_dayNumber;
    CheckEveryFailure([this, firstDay] {
        m_calendar = std::make_unique<CCalendarScreen>(MakeNoDrawCalendarDisplay());
        m_calendar->HandleCommand(CMD_SIM_DAY);
        EXPECT_EQ(g_league->m_dayNumber, filetest::HasFailedWrite() ? firstDay : firstDay + 1);
    });
}

// "Simulate Month" from the last days of the regular season into the postseason, the calendar
// left open: the run's last step holds all it changed.
TEST_F(StepFailureTest, NothingIsLeftToSaveAfterASimulatedMonth) {
    Build(CTestLeagueSpec{});
    GoToDay(114);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    m_calendar = std::make_unique<CCalendarScreen>(MakeNoDrawCalendarDisplay());
    m_calendar->SimulateMonth();
    EXPECT_GT(g_league->m_dayNumber, 114);
    EXPECT_EQ(WhatSavingEverythingChanges(), std::vector<std::string>{});
}

// League Setup's League Mode: the established players marked again and the computer clubs
// managed, their players with them.
TEST_F(StepFailureTest, TheLeagueMode) {
    Build(CTestLeagueSpec{});
    ReleaseAComputerClubsShortstop();
    if (HasFatalFailure())
        return;
    CheckEveryFailure([] {
        CLeagueSetupScreen screen;
        screen.HandleCommand(SETUP_LEAGUE_MODE);
    });
}

// League Setup's Run Computer Manager: every computer club managed, its players with it.
TEST_F(StepFailureTest, RunComputerManager) {
    Build(CTestLeagueSpec{});
    ReleaseAComputerClubsShortstop();
    if (HasFatalFailure())
        return;
    m_playersScouted = true; // the computer clubs look at the players they move
    CheckEveryFailure([] {
        CLeagueSetupScreen screen;
        screen.HandleCommand(SETUP_RUN_COMPUTER_MANAGER);
    });
}

// Free agency's Computer Offers: the offers and the mark that they were made, all or nothing.
TEST_F(StepFailureTest, TheComputerFreeAgentOffers) {
    Build(CTestLeagueSpec{});
    m_playersScouted = true;
    m_playersScoutedAfterFailure = true; // the pool shown again to the offering team's scout
    LayOutFreeAgency(1, false, false);
    if (HasFatalFailure())
        return;
    // A new league has no revenues yet: money for the bidders.
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CLayingOutLeague layingOut;
        CTeam team;
        team.Load(number);
        team.m_lastBroadcastRevenue = 100'000'000;
        ASSERT_TRUE(team.Save(number));
    }
    CheckEveryFailure([] {
        CTeam team;
        LoadFreeAgencyOfferingTeam(team);
        FillFreeAgentPool(false);
        const bool made = MakeComputerFreeAgentOffers(team);
        EXPECT_EQ(made, !filetest::HasFailedWrite());
        EXPECT_EQ(g_league->m_computerOffersMade, made ? 1 : 0);
        if (made) {
            const bool offered =
                std::any_of(g_freeAgentPool.begin(), g_freeAgentPool.end(),
                            [](const CPlayer* agent) { return agent->m_bestOffer.m_offeringTeam != 0; });
            EXPECT_TRUE(offered) << "no club made an offer";
        }
        g_freeAgentPool.clear();
    });
}

// Finish All Rounds whose first Computer Offers cannot be written: that step is undone and the
// rounds stop there, no round's end runs after it (on offers never made), and the user is told
// once.
TEST_F(StepFailureTest, FinishAllRoundsStopsWhenTheComputerOffersFail) {
    Build(CTestLeagueSpec{});
    LayOutFreeAgency(1, false, false);
    if (HasFatalFailure())
        return;
    const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
    CTeam team;
    LoadFreeAgencyOfferingTeam(team);
    FillFreeAgentPool(false);
    m_ui.ClearEvents();
    filetest::FailWritesFrom(0, ENOSPC);
    FinishAllFreeAgencyRounds(team);
    filetest::FailWritesFrom(-1, 0);
    EXPECT_EQ(g_league->m_freeAgencyRound, 1);
    EXPECT_EQ(g_league->m_computerOffersMade, 0);
    EXPECT_EQ(FolderDigests(m_folder), before);
    std::vector<std::string> waits;
    for (const CLeagueUiEvent& event : m_ui.Events())
        if (event.kind == CLeagueUiEvent::PLEASE_WAIT)
            waits.push_back(event.line1);
    EXPECT_EQ(waits, std::vector<std::string>{"COMPUTER OFFERS"});
    EXPECT_EQ(FailureMessages().size(), 1u) << ::testing::PrintToString(m_ui.Messages());
    EXPECT_EQ(m_ui.Messages().size(), 1u) << ::testing::PrintToString(m_ui.Messages());
}

// The end of the free agency period: the last round's signings, the offseason trades and the
// computer clubs managed, their players with them.
TEST_F(StepFailureTest, TheEndOfTheFreeAgencyPeriod) { CheckTheEndOfAFreeAgencyRound(5); }

// A player sent down from the roster screen: the player, the team, the log.
TEST_F(StepFailureTest, APlayerSentDownFromTheRosterScreen) {
    Build(CTestLeagueSpec{});
    m_playersScouted = true;
    m_playersScoutedAfterFailure = true;
    const int id = OrgPlayer(1, 1);
    CheckEveryFailure([id] {
        CTeam team;
        team.Load(1);
        team.BuildOrganizationList();
        CRosterMovesScreen screen(team);
        const int level = team.GetPlayerLevel(id);
        ASSERT_EQ(level, 1) << "the pitcher is not on the active roster";
        headless::Key(VK_RETURN); // any question: Yes
        headless::Key(VK_RETURN);
        screen.MovePlayer(id, ROSTER_PLACE_ACTIVE, ROSTER_PLACE_ACTIVE + 1);
        EXPECT_EQ(team.GetPlayerLevel(id), filetest::HasFailedWrite() ? 1 : 2);
        EXPECT_FALSE(TeamDiffersFromFolder(team));
    });
}

// A read-only folder: every write fails. One message, the run stopped at once, nothing changed.
TEST_F(StepFailureTest, AReadOnlyFolderStopsTheRunWithOneMessage) {
    CTestLeagueSpec spec;
    spec.m_scheduleDays = 120;
    Build(spec);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
    const int firstDay = g_league->m_dayNumber;
    m_ui.ClearEvents();
    filetest::FailWritesFrom(0, EROFS);
    {
        CCalendarScreen screen(MakeNoDrawCalendarDisplay());
        screen.SimulateSeason(true);
    }
    filetest::FailWritesFrom(-1, 0);
    EXPECT_EQ(g_league->m_dayNumber, firstDay);
    EXPECT_EQ(FolderDigests(m_folder), before);
    ExpectSameRecords(HeldRecords(), FreshRecords());
    const std::vector<std::string> messages = FailureMessages();
    ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(m_ui.Messages());
    EXPECT_NE(messages[0].find("(the disk is read-only)"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("has been undone."), std::string::npos) << messages[0];
}

// A disk that stays full from inside the step on: the rollback cannot be written either. The
// user is told what to do, nothing of the league is saved over the folder, and the folder is
// put back once it can be written.
TEST_F(StepFailureTest, ARollbackThatCannotBeWrittenWaitsForTheLeagueToBeOpenedAgain) {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    g_league->m_weekday = 5;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
    filetest::FailWriteAfter(-1, 0);
    {
        // The step's writes, counted: the failure starts half-way through its commit.
        fs::copy(m_folder, m_pristine.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        CCalendarScreen screen(MakeNoDrawCalendarDisplay());
        screen.SimulateWeek();
    }
    const int total = filetest::CountedWrites();
    Restore();
    m_ui.ClearEvents();
    filetest::FailWritesFrom(total - 3, ENOSPC);
    {
        CCalendarScreen screen(MakeNoDrawCalendarDisplay());
        screen.SimulateWeek();
    }
    ASSERT_TRUE(filetest::HasFailedWrite());
    EXPECT_TRUE(fs::exists(m_folder + "/" + FILE_STEP_JOURNAL));
    EXPECT_TRUE(IsLeagueAwaitingRollback());
    const std::vector<std::string> messages = FailureMessages();
    ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(m_ui.Messages());
    EXPECT_NE(messages[0].find("(the disk is full)"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("could not be undone yet: free space on the disk"), std::string::npos)
        << messages[0];
    // Nothing of the league in memory is saved over the folder: Save League says why.
    m_ui.ClearEvents();
    EXPECT_FALSE(SaveCurrentLeague());
    EXPECT_EQ(FailureMessages(), messages);
    // Space again: the folder is put back when the league is opened.
    filetest::FailWritesFrom(-1, 0);
    EXPECT_FALSE(RecoverInterruptedStep(m_folder).empty());
    EXPECT_EQ(FolderDigests(m_folder), before);
    EXPECT_EQ(CheckLeagueFolder(m_folder), "");
    ForgetLeagueAwaitingRollback();
}

// A change of year on a disk that stays full from a write near its end on: its rollback cannot
// be written either. Once space is freed, Proceed to Next Year says why it does nothing, each
// time, writing nothing, until the league is opened again; then it runs.
TEST_F(StepFailureTest, AChangeOfYearWhoseRollbackWasNotWrittenSaysWhyAtTheNextProceed) {
    BuildSeasonOverWithFeats();
    if (HasFatalFailure())
        return;
    fs::copy(m_folder, m_pristine.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const std::map<std::string, uint64_t> kept = FolderDigests(m_folder);
    const int year = g_league->m_year;
    // The change's writes, counted.
    Restore();
    SeedRandom(11);
    filetest::FailWriteAfter(-1, 0);
    g_league->ProceedToNextYear();
    const int total = filetest::CountedWrites();
    ASSERT_GT(total, 3);
    Restore();
    SeedRandom(11);
    m_ui.ClearEvents();
    filetest::FailWritesFrom(total - 3, ENOSPC);
    g_league->ProceedToNextYear();
    filetest::FailWritesFrom(-1, 0);
    ASSERT_TRUE(IsLeagueAwaitingRollback());
    const std::vector<std::string> told = FailureMessages();
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(m_ui.Messages());
    EXPECT_NE(told[0].find("could not be undone yet: free space on the disk"), std::string::npos) << told[0];
    // Every screen's main bar says so where the league's name stood.
    {
        BuildMainMenuBar();
        headless::ClearDrawLog();
        g_menuBar->Draw();
        const std::vector<std::string> texts = headless::TextsDrawn();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "NOT SAVED: " + g_leagueFolder + " (File > Open League)"),
                  texts.end())
            << ::testing::PrintToString(texts);
        g_menuBar.reset();
    }
    // Space again: each Proceed says why, and changes nothing.
    const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
    const CRecords held = HeldRecords();
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE("proceed " + std::to_string(time));
        m_ui.ClearEvents();
        g_league->ProceedToNextYear();
        EXPECT_EQ(m_ui.Messages(), told);
        EXPECT_EQ(FolderDigests(m_folder), before);
        EXPECT_TRUE(HeldRecords() == held) << "the league in memory changed";
    }
    // Opened again, the folder rolled back: the change of year runs.
    EXPECT_FALSE(RecoverInterruptedStep(m_folder).empty());
    EXPECT_EQ(FolderDigests(m_folder), kept);
    ForgetLeagueAwaitingRollback();
    Reload();
    m_ui.ClearEvents();
    g_league->ProceedToNextYear();
    EXPECT_EQ(g_league->m_year, year + 1);
    EXPECT_TRUE(FailureMessages().empty()) << ::testing::PrintToString(m_ui.Messages());
}

// The league's folder deleted while the league is open: each action that would change it says
// once that the folder is gone, naming it, and changes nothing (nothing is made again either).
TEST_F(StepFailureTest, AFolderDeletedWhileOpenIsToldOnceForEachAction) {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    CTradeProposal trade;
    trade.m_teamA = 1;
    trade.m_teamB = 2;
    trade.m_playersFromA[0] = OrgPlayer(1, 1);
    trade.m_playersFromB[0] = OrgPlayer(2, 1);
    fs::copy(m_folder, m_pristine.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const struct {
        const char* name;
        std::function<void()> action;
    } cases[] = {
        {"Simulate DAY",
         [] {
             CCalendarScreen screen(MakeNoDrawCalendarDisplay());
             screen.HandleCommand(CMD_SIM_DAY);
         }},
        {"Simulate WEEK",
         [] {
             CCalendarScreen screen(MakeNoDrawCalendarDisplay());
             screen.HandleCommand(CMD_SIM_WEEK);
         }},
        {"a game",
         [] {
             CCalendarScreen screen(MakeNoDrawCalendarDisplay());
             screen.PlayGame(FirstGameSlot(92), true);
         }},
        {"a trade", [&trade] { EXPECT_FALSE(trade.Execute()); }},
        {"Save League", [] { EXPECT_FALSE(SaveCurrentLeague()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restore();
        const CRecords before = HeldRecords();
        fs::remove_all(m_folder);
        m_ui.ClearEvents();
        c.action();
        EXPECT_FALSE(fs::exists(m_folder));
        const std::vector<std::string> messages = m_ui.Messages();
        ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
        EXPECT_EQ(
            messages[0].rfind(std::string(LEAGUE_FOLDER_GONE_TITLE) + "|\"" + g_leagueFolder + "\" ", 0), 0u)
            << messages[0];
        EXPECT_NE(messages[0].find("File > Open League"), std::string::npos) << messages[0];
        // Nothing ran in memory either, and nothing of it is saved anywhere later.
        EXPECT_EQ(g_league->m_dayNumber, 92);
        EXPECT_TRUE(HeldRecords().players == before.players);
        EXPECT_TRUE(IsLeagueAwaitingRollback());
        fs::create_directories(m_folder);
        EXPECT_FALSE(SaveCurrentLeague());
        EXPECT_TRUE(fs::is_empty(m_folder));
        ForgetLeagueAwaitingRollback();
    }
    Restore();
}

namespace {
// The players of the league in memory injured or tired, and those with a career line.
int InjuredPlayers() {
    return static_cast<int>(std::count_if(g_allPlayers.begin(), g_allPlayers.end(), [](const auto& player) {
        return player && (player->m_injuryDays > 0 || player->m_dlDaysLeft > 0);
    }));
}
int PlayersWithCareers() {
    return static_cast<int>(std::count_if(g_allPlayers.begin(), g_allPlayers.end(), [](const auto& player) {
        return player && player->m_battingHistory[1].m_atBats > 0;
    }));
}
} // namespace

// A league in use: a short week played (the record book holds its records, the players their
// game lines and pitch counts), a season of career behind every third player and a dozen of
// them on the disabled list, as seasons leave a league. The folder is kept as every case's start.
void StepFailureTest::BuildALeagueInUse() {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    g_league->m_weekday = 5; // a Friday: the week's end is three days on
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    {
        CCalendarScreen screen(MakeNoDrawCalendarDisplay());
        screen.SimulateWeek();
    }
    ASSERT_FALSE(HasLastLeagueStepFailed());
    CLayingOutLeague layingOut;
    int n = 0;
    for (const auto& player : g_allPlayers) {
        if (!player || ++n % 3 != 0)
            continue;
        player->m_battingHistory[1] = player->m_battingHistory[0];
        player->m_battingHistory[1].m_year = static_cast<int16_t>(g_league->m_year - 1);
        player->m_battingHistory[1].m_atBats = 400;
        player->m_battingHistory[1].m_hits = 111;
        if (n % 27 == 0) {
            player->m_injuryDays = 12;
            player->m_dlDaysLeft = 15;
        }
    }
    ASSERT_TRUE(SaveAllPlayers());
    ASSERT_GE(InjuredPlayers(), 12);
    const std::optional<std::string> records = ReadWholeFile(m_folder + "/records.dat");
    ASSERT_TRUE(records && records->find_first_not_of('\0') != std::string::npos) << "no record in the book";
    fs::copy(m_folder, m_pristine.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// A league that awaits its rollback, the two ways it comes to: its folder lost for a while and
// put back without File > Open League, or a failed step whose rollback could not be written,
// the disk then given space again. Each command that would change it (the calendar's day, the
// commissioner's resets, Save League) is refused whole: nothing written, nothing changed in
// memory, and the user told once what the league's trouble was and to open it again. Opened
// again, the same command runs and is written.
TEST_F(StepFailureTest, ALeagueAwaitingItsRollbackRefusesEveryCommandWhole) {
    BuildALeagueInUse();
    // The writes of a week run from the kept league, counted: its rollback fails from the last ones.
    Restore();
    SeedRandom(11);
    filetest::FailWriteAfter(-1, 0);
    {
        CCalendarScreen screen(MakeNoDrawCalendarDisplay());
        screen.SimulateWeek();
    }
    const int weekWrites = filetest::CountedWrites();
    const struct {
        const char* name;
        std::function<void(CRecordingLeagueUi&)> run;
        // Whether it ran, once the league is opened again (the kept league's day given).
        std::function<bool(int keptDay)> done;
    } commands[] = {
        {"Simulate DAY",
         [](CRecordingLeagueUi&) {
             CCalendarScreen screen(MakeNoDrawCalendarDisplay());
             screen.HandleCommand(CMD_SIM_DAY);
         },
         [](int keptDay) { return g_league->m_dayNumber == keptDay + 1; }},
        {"Reset Injuries & Fatigue",
         [](CRecordingLeagueUi&) { EXPECT_TRUE(RunCommissionerCommand(SETUP_RESET_INJURIES)); },
         [](int) { return InjuredPlayers() == 0; }},
        {"Erase all career stats",
         [](CRecordingLeagueUi& ui) {
             ui.ScriptYesNo(true);
             EXPECT_TRUE(RunCommissionerCommand(SETUP_ERASE_CAREER_STATS));
         },
         [](int) { return PlayersWithCareers() == 0; }},
        {"Save League", [](CRecordingLeagueUi&) { EXPECT_FALSE(SaveCurrentLeague()); }, nullptr},
    };
    for (const bool lostForAWhile : {true, false})
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(command.name) +
                         (lostForAWhile ? ", the folder lost for a while" : ", a rollback not written"));
            Restore();
            const std::map<std::string, uint64_t> kept = FolderDigests(m_folder);
            const int keptDay = g_league->m_dayNumber;
            ASSERT_GE(InjuredPlayers(), 12);
            ASSERT_GT(PlayersWithCareers(), 0);
            std::vector<std::string> told;
            if (lostForAWhile) {
                LoseTheLeagueFolderForAWhile();
                told = {LostLeagueFolderMessage(g_leagueFolder)};
            } else {
                m_ui.ClearEvents();
                SeedRandom(11);
                filetest::FailWritesFrom(weekWrites - 3, ENOSPC);
                {
                    CCalendarScreen screen(MakeNoDrawCalendarDisplay());
                    screen.SimulateWeek();
                }
                filetest::FailWritesFrom(-1, 0);
                ASSERT_TRUE(IsLeagueAwaitingRollback());
                told = FailureMessages();
                ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(m_ui.Messages());
            }
            const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
            const CRecords held = HeldRecords();
            m_ui.ClearEvents();
            command.run(m_ui);
            EXPECT_EQ(FolderDigests(m_folder), before);
            EXPECT_TRUE(HeldRecords() == held) << "the league in memory changed";
            EXPECT_EQ(m_ui.Messages(), told);
            if (lostForAWhile)
                ExpectSameRecords(HeldRecords(), FreshRecords());
            // Opened again (the folder rolled back as it was kept): the command runs.
            EXPECT_EQ(RecoverInterruptedStep(m_folder).empty(), lostForAWhile);
            EXPECT_EQ(FolderDigests(m_folder), kept);
            Reload();
            if (command.done == nullptr)
                continue;
            command.run(m_ui);
            EXPECT_TRUE(command.done(keptDay));
            EXPECT_NE(FolderDigests(m_folder), kept);
            EXPECT_TRUE(WhatSavingEverythingChanges().empty());
        }
}

// A calendar open when the league's folder goes shows, where the day's games stood, what
// became of the league (never a day read from the schedule that is gone), and a click to
// another day says why it shows none.
TEST_F(StepFailureTest, ACalendarOverAFolderDeletedShowsWhatBecameOfTheLeague) {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    fs::copy(m_folder, m_pristine.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    {
        CCalendarScreen screen;
        fs::remove_all(m_folder);
        InvalidatePathCache();
        m_ui.ClearEvents();
        headless::ClearDrawLog();
        screen.HandleCommand(CMD_CALENDAR_NEXT_DAY);
        const std::vector<std::string> texts = headless::TextsDrawn();
        EXPECT_NE(std::find(texts.begin(), texts.end(), LEAGUE_FOLDER_GONE_TITLE), texts.end());
        const std::string bar = "FOLDER GONE: " + g_leagueFolder + " (File > Open League)";
        EXPECT_NE(std::find(texts.begin(), texts.end(), bar), texts.end());
        for (const std::string& text : texts) {
            EXPECT_EQ(text.find("Displayed date"), std::string::npos) << text;
            EXPECT_EQ(text.find("NO SCHEDULED GAMES"), std::string::npos) << text;
        }
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{std::string(LEAGUE_FOLDER_GONE_TITLE) + "|" +
                                                             LeagueCannotActText(g_leagueFolder)});
    }
    Restore();
}

namespace {
// Keeps, for each message shown, the SIMULATING screen's date last drawn under it.
class CDateUnderMessageUi : public CRecordingLeagueUi {
public:
    void ShowMessage(const std::string& line1, const std::string& line2) override {
        const std::vector<std::string> texts = headless::TextsDrawn();
        const auto date = std::find_if(texts.rbegin(), texts.rend(),
                                       [](const std::string& text) { return text.rfind("DATE: ", 0) == 0; });
        m_datesUnder.push_back(date == texts.rend() ? std::string() : *date);
        CRecordingLeagueUi::ShowMessage(line1, line2);
    }
    std::vector<std::string> m_datesUnder;
};
} // namespace

// A failed run is undone before the user is told, and the screen is drawn again as the folder
// holds it first: the message never stands over the date and standings of the undone days.
TEST_F(StepFailureTest, TheMessageOfAFailedRunStandsOverTheScreenAsTheFolderIs) {
    Build(CTestLeagueSpec{});
    GoToDay(92);
    g_league->m_weekday = 5; // a Friday: the run holds three days
    g_league->m_delayBetweenGames = 0;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
    }
    const std::string firstDate = "DATE: " + CalendarDateText(g_league->m_weekday, g_league->m_month,
                                                              g_league->m_day, g_league->m_year);
    fs::copy(m_folder, m_pristine.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const struct {
        const char* name;
        int command;
    } cases[] = {{"Simulate DAY", CMD_SIM_DAY}, {"Simulate WEEK", CMD_SIM_WEEK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The writes of the command's step, without the record book's save as the screen closes.
        auto run = [&c] {
            CCalendarScreen screen;
            screen.m_displayedDay = 92;
            screen.HandleCommand(c.command);
            return filetest::CountedWrites();
        };
        Restore();
        filetest::FailWriteAfter(-1, 0);
        const int total = run();
        Restore();
        CDateUnderMessageUi ui;
        // The last write of the step fails: every day of it has been drawn.
        filetest::FailWriteAfter(total - 1, ENOSPC);
        run();
        ASSERT_TRUE(filetest::HasFailedWrite());
        filetest::FailWriteAfter(-1, 0);
        ASSERT_EQ(ui.Messages().size(), 1u) << ::testing::PrintToString(ui.Messages());
        EXPECT_NE(ui.Messages()[0].find(" been undone."), std::string::npos) << ui.Messages()[0];
        EXPECT_EQ(ui.m_datesUnder[0], firstDate);
        EXPECT_EQ(g_league->m_dayNumber, 92);
    }
    Restore();
}

// The open league put away before another is made (a historic import) or opened is the Save
// League step: a failure is told once in its words; a folder that is gone has nothing to take
// the save, and the user goes on without a message.
TEST_F(StepFailureTest, PuttingTheLeagueAwayIsOneStep) {
    Build(CTestLeagueSpec{});
    fs::copy(m_folder, m_pristine.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const std::map<std::string, uint64_t> before = FolderDigests(m_folder);
    m_ui.ClearEvents();
    filetest::FailWritesFrom(0, EROFS);
    EXPECT_FALSE(SaveOpenLeague(true));
    filetest::FailWritesFrom(-1, 0);
    const std::vector<std::string> messages = FailureMessages();
    ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(m_ui.Messages());
    EXPECT_NE(messages[0].find(" (the disk is read-only). The last save of the league has been undone."),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(FolderDigests(m_folder), before);

    m_ui.ClearEvents();
    fs::remove_all(m_folder);
    EXPECT_TRUE(SaveOpenLeague(true));
    EXPECT_TRUE(m_ui.Messages().empty()) << ::testing::PrintToString(m_ui.Messages());
    EXPECT_FALSE(fs::exists(m_folder));
    Restore();
}
