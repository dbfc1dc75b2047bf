// The free-agency screen and the free agents screen driven as a user drives them, on a
// generated league: the offering and signing team, the rounds' buttons and their refusals,
// the list after a round, the reports, signing, creating and deleting free agents, and what
// challenge mode withholds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RecordingTradeRunner.h"
#include "common/randomscript.h"
#include "league/CommandWord.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/FolderEntries.h"
#include "support/LeagueFixtures.h"
#include "support/MenuScript.h"
#include "support/RecordingLeagueUi.h"
#include "support/StepJournal.h"
#include "support/UnsteppedChanges.h"
#include "teamops/PlayerGeneration.h"
#include "transactions/FreeAgency.h"
#include "transactions/FreeAgencyScreen.h"
#include "transactions/FreeAgentPoolScreen.h"
#include "transactions/PoolScreenPanel.h"
#include "transactions/TradeSchedule.h"
#include "ui/MainScreenTargets.h"
#include "ui/TextBox.h"
#include "ui/commands.h"

namespace {

// Input is scripted ahead: these calls queue steps that a screen's Run consumes later, so a test
// can script a click before the screen exists. The pointer is then moved to the clicked spot.
void Click(int x, int y) {
    headless::Click(x, y, x, y);
    headless::MoveMouse(x, y);
}
// A bottom-bar button by its left edge; the list's rows.
void ClickBar(int left) { Click(left + 60, 720); }
// Row 0 is clicked at y 215 and row 15 at 215 + 20 * 15 = 515.
int RowY(int row) { return 215 + 20 * row; }
constexpr int LIST_X = 200;

// The free-agency screen's bar.
constexpr int COMPUTER_OFFERS = 30;
// These are left edges, and ClickBar adds 60 to land inside the button, so this one is clicked at
// x 254.
constexpr int FINISH_ROUND = 194;
constexpr int FINISH_ALL = 358;
constexpr int DISPLAY_OFFERS = 686;
constexpr int SIGNINGS_LOG = 850;
// The free agents screen's bar.
constexpr int CREATE_PLAYER = 30;
constexpr int DELETE_ALL = 524;

// Matches a whole drawn text, not a part of one. The log keeps growing until ClearDrawLog, so a
// test clears it before building the screen whose texts it wants to check.
bool WasDrawn(const std::string& text) {
    const std::vector<std::string> texts = headless::TextsDrawn();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Sorted, so a comparison does not depend on the order in which the panel shows its players.
std::vector<int> ListedIds(const CPlayerListPanel& list) {
    std::vector<int> ids;
    for (const CPlayer* player : list.m_players)
        ids.push_back(player->m_id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string TeamName(int number) {
    CTeam team;
    team.Load(number);
    return team.GetName();
}

// The n-th (from 0) organisation player of the team at the position (1 P .. 10 DH).
int OrgPlayer(int team, int position, int nth) {
    CTeam record;
    record.Load(team);
    // Walks the organisation slots in order. The count goes down only for a player at the wanted
    // position, because the earlier conditions short-circuit: with nth 1 the first match lowers it
    // to 0 and the second match is returned.
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
        const CPlayer* player = PlayerById(record.GetPlayerSlot(slot));
        if (player != nullptr && player->m_position == position && nth-- == 0)
            return record.GetPlayerSlot(slot);
    }
    // Marks the test as failed but does not stop it, so the caller goes on with id 0.
    ADD_FAILURE() << "team " << team << " has no player at position " << position;
    return 0;
}

// Builds a fresh generated league for each test and swaps the trade runner and the player card
// target for recording ones. Tests set the league state, script input and answers, then run a
// screen and read the recorded events. Release and SetHuman must come before the screen is
// constructed, since its constructor already chooses the team and fills the list.
class FreeAgentScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        // A fixed seed, together with the random seed set at the end of SetUp, keeps the generated
        // league and the computer's choices the same from run to run.
        spec.m_seed = 5;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        {
            // The scope limits the guard to this one setup write; Release and SetHuman also hold
            // one while they write to the league.
            CLayingOutLeague layingOut;
            ASSERT_TRUE(CreateFolder(LeaguePath("news")));
        }
        // The common starting point is an open period in round 1 with no computer offers, finances
        // off and computer trades off. Tests for the free agents screen close the period first.
        g_league->m_isFreeAgencyPeriod = 1;
        g_league->m_freeAgencyRound = 1;
        g_league->m_computerOffersMade = 0;
        g_league->m_isFinancialSystemOn = 0;
        g_league->ComputerTradesOn() = 0;
        // The old runner has to be saved before the global is overwritten, because TearDown puts
        // it back.
        m_previousRunner = g_tradePassRunner;
        g_tradePassRunner = &m_runner;
        m_previousCard = g_mainScreenTargets.playerCard;
        // Records the id instead of opening a card. The lambda holds this fixture's address, so it
        // must not stay in the global after the test.
        g_mainScreenTargets.playerCard = [this](CPlayer& player, CTeam*) { m_cards.push_back(player.m_id); };
        // Clears the flag on all generated players, so that the pool starts empty and holds just
        // those a test releases. Release sets the flag again for its player.
        for (const auto& player : g_allPlayers)
            if (player)
                player->m_isDraftEligible = 0;
        randomtest::Seed(9);
        m_ui.ClearEvents(); // the league's generation
    }
    // Undoes the changes to globals that outlive the fixture, so the next test starts without this
    // one's runner, card target, pool or random seed.
    void TearDown() override {
        g_tradePassRunner = m_previousRunner;
        g_mainScreenTargets.playerCard = m_previousCard;
        g_freeAgentPool.clear();
        randomtest::Reset();
    }

    // An organisation player of the team released into the pool, with experience.
    CPlayer& Release(int team, int position, const std::string& last, int nth = 0) {
        const int id = OrgPlayer(team, position, nth);
        CLayingOutLeague layingOut;
        CTeam record;
        record.Load(team);
        // The team is saved without the player first, so a screen that loads the team from disk
        // sees the release. The name, experience and flag below are then set on the loaded player
        // only.
        record.ReleasePlayer(id, true);
        EXPECT_TRUE(record.Save(team));
        CPlayer& player = *PlayerById(id);
        player.SetFirstName("Joe");
        player.SetLastName(last);
        // At least one year of experience keeps him from counting as an amateur; a test that wants
        // an amateur sets it back to 0.
        player.m_experience = std::max<int16_t>(player.m_experience, 1);
        player.m_isDraftEligible = 1;
        return player;
    }
    // Loads, changes and saves the record, so the setting reaches a screen through the team file.
    static void SetHuman(int team) {
        CTeam record;
        record.Load(team);
        record.m_isHumanManaged = 1;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(record.Save(team));
    }
    // Reads the team back from disk, so a signing that was made in memory but not saved gives
    // false.
    static bool InOrganization(int team, int id) {
        CTeam record;
        record.Load(team);
        return record.FindSlot(ORGANIZATION_SLOTS, id) >= 0;
    }
    // Picks the wait notices out of the recorded events in order, which shows which passes ran and
    // how often.
    std::vector<std::string> PleaseWaits() const {
        std::vector<std::string> waits;
        for (const CLeagueUiEvent& event : m_ui.Events())
            if (event.kind == CLeagueUiEvent::PLEASE_WAIT)
                waits.push_back(event.line1);
        return waits;
    }
    // Steps left over mean that the screen closed earlier than the script expected, or that a
    // dialog the script meant to close did not open.
    void ExpectScriptUsed() { EXPECT_EQ(headless::StepsLeft(), 0u); }

    // Members are destroyed in reverse order, so the display declared first outlives the league
    // and the recorders.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CRecordingLeagueUi m_ui;
    CRecordingRunner m_runner;
    CTradePassRunner* m_previousRunner = nullptr;
    std::function<void(CPlayer&, CTeam*)> m_previousCard;
    // Ids of the players whose card was asked for, in order.
    std::vector<int> m_cards;
};

// ---- The free-agency screen ----------------------------------------------------------------

TEST_F(FreeAgentScreensTest, WithoutAHumanTeamTeamOneOffersAndTheRoundsRefusalsComeInOrder) {
    Release(2, 6, "Brook");
    headless::ClearDrawLog();
    CFreeAgencyScreen screen;
    // No team is human managed here, so the screen falls back to team 1. The texts below are
    // checked before Run, as the constructor already draws the screen.
    EXPECT_EQ(screen.m_team->m_number, 1);
    EXPECT_EQ(screen.m_offeringTeamNumber, 1);
    EXPECT_TRUE(WasDrawn("Round : 1/5"));
    EXPECT_TRUE(WasDrawn("CURRENT OFFERING TEAM"));
    EXPECT_TRUE(WasDrawn("Right-click on player to make offer."));

    // Finishing the round is refused while no offers are made. The scripted yes then lets the
    // computer's pass run, after which both a right-click offer and a second pass are refused.
    ClickBar(FINISH_ROUND);
    m_ui.ScriptYesNo(true);
    ClickBar(COMPUTER_OFFERS);
    headless::RightClick(LIST_X, RowY(0));
    ClickBar(COMPUTER_OFFERS);
    headless::Key(VK_ESCAPE);
    screen.Run();
    ExpectScriptUsed();

    // Neighbouring literals join, so these are three messages, each a title and a text with a bar
    // between them; the first and last have an empty text.
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Computer offers not made yet !|",
                                                         "The computer has already placed his offers.|"
                                                         "You have to finish the round!",
                                                         "Computer has already offered !|"}));
    EXPECT_EQ(PleaseWaits(), std::vector<std::string>{"COMPUTER OFFERS"});
    EXPECT_EQ(g_league->m_computerOffersMade, 1);
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_TRUE(g_freeAgentPool.empty()); // emptied on leaving
}

// The open period needs two Escapes, one for the dialog and one for the screen, while the closed
// one needs just one. A dialog opened or missing by mistake would therefore upset the script as
// well as the drawn text.
TEST_F(FreeAgentScreensTest, ARightClickOpensTheOfferDialogOnlyWhileThePeriodIsOpen) {
    Release(2, 6, "Brook");
    for (const uint8_t period : {1, 0}) {
        g_league->m_isFreeAgencyPeriod = period;
        headless::RightClick(LIST_X, RowY(0));
        if (period != 0)
            headless::Key(VK_ESCAPE); // the dialog
        headless::Key(VK_ESCAPE);
        // Cleared on each pass, or the "Cancel" drawn in the first would still be found in the
        // second.
        headless::ClearDrawLog();
        {
            CFreeAgencyScreen screen;
            screen.Run();
        }
        ExpectScriptUsed();
        EXPECT_EQ(WasDrawn("Cancel"), period != 0) << int(period);
        // With the period closed the right-click is ignored without a message.
        EXPECT_TRUE(m_ui.Messages().empty());
    }
}

TEST_F(FreeAgentScreensTest, FinishRoundSignsTheOffersAndTheListKeepsItsPageWithTheToggleOn) {
    CPlayer& signed_ = Release(2, 6, "Brook");
    CPlayer& unsigned_ = Release(3, 7, "Dale");
    // The offer is written straight into the player, and the flag below says that the computer's
    // pass is done, so finishing the round acts on this offer from team 4 without first generating
    // others.
    signed_.m_bestOffer.m_isBigLeague = 1;
    signed_.m_bestOffer.m_years = 1;
    signed_.m_bestOffer.m_salary = 450'000;
    signed_.m_bestOffer.m_offeringTeam = 4;
    g_league->m_computerOffersMade = 1;

    CFreeAgencyScreen screen;
    ASSERT_TRUE(Contains(ListedIds(*screen.m_playerList), signed_.m_id));
    screen.m_playerList->m_displayMode = LIST_VIEW_SALARY_INFO;
    // Set to 0 so that the check for 1 after the round proves that the rebuilt list turned it on.
    // The view mode, in contrast, must survive the rebuild.
    screen.m_playerList->m_showPriorStats = 0;
    ClickBar(FINISH_ROUND);
    headless::Key(VK_ESCAPE);
    screen.Run();
    ExpectScriptUsed();

    EXPECT_TRUE(InOrganization(4, signed_.m_id));
    // The list is read again after Run: the signed player has left it and the one without an offer
    // remains.
    const std::vector<int> listed = ListedIds(*screen.m_playerList);
    EXPECT_FALSE(Contains(listed, signed_.m_id));
    EXPECT_TRUE(Contains(listed, unsigned_.m_id));
    EXPECT_EQ(screen.m_playerList->m_displayMode, LIST_VIEW_SALARY_INFO);
    EXPECT_EQ(screen.m_playerList->m_showPriorStats, 1);
    EXPECT_EQ(g_league->m_freeAgencyRound, 2);
}

TEST_F(FreeAgentScreensTest, FinishAllRoundsSkipsThePassMadeAndEndsWithTheAmateurDraftButton) {
    Release(2, 6, "Brook");
    // Starting in round 4 with its offers made gives a short run: round 4 is finished without a
    // new pass, then round 5 gets its offers and is finished. That is the order of the three wait
    // notices expected below.
    g_league->m_freeAgencyRound = 4;
    g_league->m_computerOffersMade = 1;
    g_league->m_isAmateurDraftPending = 1;
    m_ui.ScriptYesNo(true);
    ClickBar(FINISH_ALL);
    // The button appears in the same Run once the last round closes the period. Clicking it also
    // ends the screen, so no Escape is scripted.
    headless::Click(235 + 70, 655); // "Amateur Draft"
    headless::ClearDrawLog();
    {
        CFreeAgencyScreen screen;
        screen.Run();
    }
    ExpectScriptUsed();

    EXPECT_EQ(PleaseWaits(), (std::vector<std::string>{"NEXT ROUND", "COMPUTER OFFERS", "NEXT ROUND"}));
    const std::vector<std::string> messages = m_ui.Messages();
    // Searched for rather than compared with the whole list, so other messages during the rounds
    // do not matter.
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "The free agent period is over!|Please continue with the amateur draft."),
              messages.end());
    EXPECT_EQ(g_league->m_isFreeAgencyPeriod, 0);
    EXPECT_TRUE(WasDrawn("Finished !"));
    EXPECT_TRUE(WasDrawn("Free Agent Period is over!"));
    EXPECT_EQ(g_command, CMD_OFFSEASON_EVENT);
}

TEST_F(FreeAgentScreensTest, TheAmateurDraftButtonOnlyOnceThePeriodIsClosedWithTheDraftPending) {
    struct CCase {
        uint8_t period;
        uint8_t draftPending;
        bool button;
    };
    // The screens are only constructed, not run, because the button is decided when the screen is
    // built. Each flag is tried without the other condition being met, then both together.
    for (const CCase c : {CCase{1, 1, false}, CCase{0, 0, false}, CCase{0, 1, true}}) {
        g_league->m_isFreeAgencyPeriod = c.period;
        g_league->m_isAmateurDraftPending = c.draftPending;
        CFreeAgencyScreen screen;
        bool found = false;
        for (int i = 0; i < screen.m_buttons.Count(); ++i)
            found = found || screen.m_buttons.At(i)->m_command == CMD_OFFSEASON_EVENT;
        EXPECT_EQ(found, c.button) << int(c.period) << int(c.draftPending);
    }
}

TEST_F(FreeAgentScreensTest, OffersReportAndSigningsLogOpenTheirViewers) {
    Release(2, 6, "Brook");
    // Each report opens a viewer that takes its own Escape before the next bar click can reach the
    // screen, and the third Escape leaves the screen.
    ClickBar(DISPLAY_OFFERS);
    headless::Key(VK_ESCAPE); // the viewer
    ClickBar(SIGNINGS_LOG);
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE); // the screen
    headless::ClearDrawLog();
    {
        CFreeAgencyScreen screen;
        screen.Run();
    }
    ExpectScriptUsed();
    EXPECT_TRUE(WasDrawn("Best Offers"));
    EXPECT_TRUE(WasDrawn("Signings Log"));
    EXPECT_TRUE(FileExists(LeaguePath("news/creport.txt")));
}

TEST_F(FreeAgentScreensTest, AnOffersReportThatCannotBeWrittenShowsNoOldReport) {
    // A folder where the report goes: the write fails.
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(CreateFolder(LeaguePath("news/creport.txt")));
    }
    // One Escape is enough because no viewer may open after the failed write. If one did, it would
    // use up the Escape meant for the screen.
    ClickBar(DISPLAY_OFFERS);
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    {
        CFreeAgencyScreen screen;
        screen.Run();
    }
    ExpectScriptUsed();
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    // Finding the text at position 0 makes this a prefix test; the rest of the message is left
    // open.
    EXPECT_EQ(m_ui.Messages()[0].rfind("Could not save file :", 0), 0u);
    EXPECT_FALSE(WasDrawn("Best Offers"));
}

TEST_F(FreeAgentScreensTest, TheTeamMenuChangesTheOfferingTeamExceptInChallengeMode) {
    for (const bool challenge : {false, true}) {
        m_ui.ClearEvents();
        g_league->m_isChallengeMode = challenge ? 1 : 0;
        CFreeAgencyScreen screen;
        // The choice is looked up in the screen's own menu bar, so it can be scripted only after
        // the screen is built. In challenge mode the choice is still made, but answered with a
        // message, and team 1 stays.
        ScriptMenuChoice(*screen.m_teamMenuBar, "Select Offering Team", TeamName(3));
        headless::Key(VK_ESCAPE);
        screen.Run();
        ExpectScriptUsed();
        EXPECT_EQ(screen.m_team->m_number, challenge ? 1 : 3) << challenge;
        EXPECT_EQ(screen.m_offeringTeamNumber, challenge ? 1 : 3) << challenge;
        EXPECT_EQ(m_ui.Messages(), challenge ? std::vector<std::string>{"This is the challenge mode!|"
                                                                        "You cannot control other teams."}
                                             : std::vector<std::string>{});
    }
}

TEST_F(FreeAgentScreensTest, ATeamChoiceOutsideTheLeagueOrOfAnUnreadableRecordKeepsTheTeam) {
    // Teams.dat cut after team 2: team 3's record is missing.
    std::filesystem::resize_file(ResolvePath(LeaguePath("Teams.dat")), 3 * TEAM_RECORD_SIZE);
    // Record n starts at n * TEAM_RECORD_SIZE, so the cut file ends after record 2. The commands
    // for teams 3 and 5 thus find no record, while the first and last commands of the range name
    // no team of the league.
    for (const int command :
         {CMD_POOL_TEAM_FIRST, CMD_POOL_TEAM_FIRST + 3, CMD_POOL_TEAM_FIRST + 5, CMD_POOL_TEAM_LAST}) {
        auto team = std::make_unique<CTeam>();
        team->Load(1);
        // Comparing the address as well as the number shows that a refused choice leaves the very
        // same object in place, not a reloaded copy.
        const CTeam* before = team.get();
        EXPECT_FALSE(TakePoolTeamChoice(command, team)) << command;
        EXPECT_EQ(team.get(), before);
        EXPECT_EQ(team->m_number, 1);
    }
}

// ---- The free agents screen ----------------------------------------------------------------

TEST_F(FreeAgentScreensTest, APoolWithoutFreeAgentsSaysTheListIsEmpty) {
    g_league->m_isFreeAgencyPeriod = 0;
    headless::ClearDrawLog();
    {
        CFreeAgentPoolScreen screen(nullptr);
        EXPECT_TRUE(screen.m_playerList->m_players.empty());
        EXPECT_TRUE(WasDrawn(EMPTY_LIST_TEXT));
    }
    // The same screen with one released player is the counter-check: the empty-list text goes away
    // as soon as there is a row.
    Release(2, 6, "Brook");
    headless::ClearDrawLog();
    CFreeAgentPoolScreen screen(nullptr);
    EXPECT_EQ(screen.m_playerList->m_players.size(), 1u);
    EXPECT_FALSE(WasDrawn(EMPTY_LIST_TEXT));
}

TEST_F(FreeAgentScreensTest, DeleteAllTakesAmateursTooAndACreatedYoungsterIsListed) {
    g_league->m_isFreeAgencyPeriod = 0;
    CPlayer& agent = Release(2, 6, "Brook");
    CPlayer& amateur = Release(3, 7, "Dale");
    // No experience makes him an amateur. He must still be listed and deleted along with the
    // experienced agent.
    amateur.m_experience = 0;
    m_ui.ScriptYesNo(true); // "Are you sure ?"
    ClickBar(DELETE_ALL);
    // Answers wait in their own queue, apart from the clicks, and are taken in the order the
    // questions come: the deletion, the youngster, his position, then the draft.
    m_ui.ScriptYesNo(true); // a youngster
    m_ui.ScriptNewPlayerPosition(2);
    m_ui.ScriptYesNo(true); // a candidate of the coming draft, shown all the same
    ClickBar(CREATE_PLAYER);
    headless::Key(VK_ESCAPE);

    CFreeAgentPoolScreen screen(nullptr);
    // ListedIds sorts, and which of the two ids is lower depends on the generated league, hence
    // the min and max.
    ASSERT_EQ(ListedIds(*screen.m_playerList),
              (std::vector<int>{std::min(agent.m_id, amateur.m_id), std::max(agent.m_id, amateur.m_id)}));
    // Started after the setup and the constructor, so the journal holds just what Run writes.
    filetest::StartJournal();
    screen.Run();
    ExpectEveryWriteInAStep(filetest::TakeJournal());
    ExpectScriptUsed();

    // Both slots are still empty after the creation, so the new player was given a slot of his
    // own. A deleted slot is taken over only in the test with the file at its limit.
    EXPECT_EQ(agent.m_isEmptySlot, 1);
    EXPECT_EQ(amateur.m_isEmptySlot, 1);
    EXPECT_EQ(agent.m_isDraftEligible, 0);
    const std::vector<int> listed = ListedIds(*screen.m_playerList);
    ASSERT_EQ(listed.size(), 1u);
    const CPlayer& created = *PlayerById(listed[0]);
    EXPECT_EQ(created.m_isDraftEligible, 1);
    const std::vector<std::string> messages = m_ui.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Created: |" + created.FirstName() + " " + created.LastName());
    const std::vector<CLeagueUiEvent>& events = m_ui.Events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const CLeagueUiEvent& e) {
        return e.line1 == "Are you sure ?" && e.line2 == "This will delete ALL free agents!";
    }));
}

// Create Player's two questions ("Generate a youngster ?", "Make him available for rookie draft
// ?") both make a player: no answer at either of them makes nobody and writes nothing.
TEST_F(FreeAgentScreensTest, CreatePlayerLeftUnansweredMakesNobody) {
    g_league->m_isFreeAgencyPeriod = 0;
    // A picture of the league folder before the clicks; comparing it afterwards shows any entry
    // added, removed or changed.
    const std::map<std::string, std::string> files = FolderEntries(ProgramPath(g_leagueFolder));
    const std::size_t players = g_allPlayers.size();
    for (const bool atTheDraftQuestion : {false, true}) {
        SCOPED_TRACE(atTheDraftQuestion ? "rookie draft question" : "youngster question");
        m_ui.ClearEvents();
        // To reach the second question the first must be answered yes and a position given; only
        // then does the cancelled answer fall on the draft question.
        if (atTheDraftQuestion) {
            m_ui.ScriptYesNo(true);
            m_ui.ScriptNewPlayerPosition(4);
        }
        m_ui.ScriptAnswer(EAnswer::CANCELLED);
        ClickBar(CREATE_PLAYER);
        headless::Key(VK_ESCAPE);
        {
            CFreeAgentPoolScreen screen(nullptr);
            screen.Run();
        }
        ExpectScriptUsed();
        EXPECT_EQ(g_allPlayers.size(), players);
        EXPECT_TRUE(m_ui.Messages().empty());
        EXPECT_EQ(FolderEntries(ProgramPath(g_leagueFolder)), files);
        const std::vector<CLeagueUiEvent>& events = m_ui.Events();
        ASSERT_FALSE(events.empty());
        // The last event must be the question that was cancelled, which proves that nothing was
        // asked or reported after it. The value -1 is how a cancelled answer is recorded.
        EXPECT_EQ(events.back().line1,
                  atTheDraftQuestion ? "Make him available for rookie draft ?" : "Generate a youngster ?");
        EXPECT_EQ(events.back().value, -1);
    }
}

// Create Player with players.dat at its 32,767 slots (its count says so; the slots past the
// league's players are not read): every slot holding a player, it says so before it asks
// anything and writes nothing; with a free agent deleted, the new player takes his slot.
TEST_F(FreeAgentScreensTest, CreatePlayerAtTheLastSlotTakesAnEmptyOneOrSaysFirstThatThereIsNone) {
    g_league->m_isFreeAgencyPeriod = 0;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WritePlayerCount(MAX_PLAYER_SLOTS));
    }
    const std::map<std::string, std::string> files = FolderEntries(ProgramPath(g_leagueFolder));
    ClickBar(CREATE_PLAYER);
    headless::Key(VK_ESCAPE);
    {
        CFreeAgentPoolScreen screen(nullptr);
        screen.Run();
    }
    ExpectScriptUsed();
    // The refusal is itself an event, so a count of one means that no question came before it.
    ASSERT_EQ(m_ui.Events().size(), 1u) << "something was asked";
    EXPECT_EQ(m_ui.Messages(),
              std::vector<std::string>{std::string(NO_ROOM_FOR_PLAYER_TITLE) + "|" + NO_ROOM_FOR_PLAYER_TEXT});
    EXPECT_EQ(FolderEntries(ProgramPath(g_leagueFolder)), files);

    // Done after the first half, which needs all slots taken. Deleting him leaves one empty slot
    // for the second half.
    CPlayer& deleted = Release(2, 6, "Brook");
    {
        CLayingOutLeague layingOut;
        CFreeAgentPoolScreen::DeletePlayer(deleted);
    }
    const std::size_t players = g_allPlayers.size();
    m_ui.ClearEvents();
    m_ui.ScriptYesNo(false); // established
    m_ui.ScriptNewPlayerPosition(4);
    m_ui.ScriptYesNo(false); // a normal free agent
    ClickBar(CREATE_PLAYER);
    headless::Key(VK_ESCAPE);
    {
        CFreeAgentPoolScreen screen(nullptr);
        screen.Run();
        // The pool holds just the deleted player's id again, now used by the new player.
        EXPECT_EQ(ListedIds(*screen.m_playerList), std::vector<int>{deleted.m_id});
    }
    ExpectScriptUsed();
    EXPECT_EQ(deleted.m_isEmptySlot, 0);
    EXPECT_EQ(deleted.m_position, 4);
    // Neither the players in memory nor the count in the file may grow, since the slot was reused.
    EXPECT_EQ(g_allPlayers.size(), players);
    EXPECT_EQ(ReadPlayerCount(), MAX_PLAYER_SLOTS);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Created: |" + deleted.FirstName() + " " + deleted.LastName()});
    // Read back from disk to show that the new player was stored. Ids start at 1 and the list at
    // 0, so player id is found at index id - 1.
    CPlayerList stored;
    LoadAllPlayers(stored);
    ASSERT_GE(stored.size(), static_cast<std::size_t>(deleted.m_id));
    EXPECT_EQ(stored[static_cast<std::size_t>(deleted.m_id - 1)]->LastName(), deleted.LastName());
}

TEST_F(FreeAgentScreensTest, WithoutFinancesASigningKeepsTheContractAndSavesTheTeam) {
    g_league->m_isFreeAgencyPeriod = 0;
    SetHuman(3);
    CPlayer& agent = Release(2, 6, "Brook");
    // Recognisable contract values: with finances off, signing asks a single yes or no and must
    // leave them as they are.
    agent.m_contract.m_isBigLeague = 1;
    agent.m_contract.m_years = 2;
    agent.m_contract.m_salary = 777'000;
    m_ui.ScriptYesNo(true);
    headless::RightClick(LIST_X, RowY(0));
    headless::RightClick(LIST_X, RowY(15)); // an empty row
    headless::Key(VK_ESCAPE);

    CFreeAgentPoolScreen screen(nullptr);
    // The human-managed team is chosen instead of the fallback team 1.
    EXPECT_EQ(screen.m_signingTeamNumber, 3);
    EXPECT_NE(screen.m_teamMenuBar, nullptr);
    filetest::StartJournal();
    screen.Run();
    ExpectEveryWriteInAStep(filetest::TakeJournal());
    ExpectScriptUsed();

    // One event for two right-clicks: the click on the empty row asked nothing.
    ASSERT_EQ(m_ui.Events().size(), 1u);
    EXPECT_EQ(m_ui.Events()[0].line1, "Sign Joe Brook ?");
    EXPECT_TRUE(InOrganization(3, agent.m_id));
    EXPECT_EQ(agent.m_isDraftEligible, 0);
    EXPECT_EQ(agent.m_contract.m_years, 2);
    EXPECT_EQ(agent.m_contract.m_salary, 777'000);
    EXPECT_TRUE(screen.m_playerList->m_players.empty());
}

TEST_F(FreeAgentScreensTest, DeletingOnePlayerThroughThePopupWritesHisEmptySlot) {
    g_league->m_isFreeAgencyPeriod = 0;
    CPlayer& agent = Release(2, 6, "Brook");
    Click(LIST_X, RowY(0));
    // Works out to x 347 and y 267, a point inside the popup that the first click opened beside
    // the row.
    Click(LIST_X + 2 + 105 + 40, RowY(0) + 2 + 50); // "Delete"
    headless::Key(VK_ESCAPE);
    // Started before the screen is built, so writes made by its constructor are covered too.
    filetest::StartJournal();
    {
        CFreeAgentPoolScreen screen(nullptr);
        screen.Run();
        EXPECT_TRUE(screen.m_playerList->m_players.empty());
    }
    ExpectEveryWriteInAStep(filetest::TakeJournal());
    ExpectScriptUsed();
    EXPECT_EQ(agent.m_isEmptySlot, 1);
    // players.dat holds his record as it is in memory.
    const std::string bytes = ReadWholeFile(LeaguePath("players.dat")).value_or("");
    // The file has a record 0 ahead of player 1, so the offset is the id times the record size,
    // without subtracting one.
    const std::size_t offset = static_cast<std::size_t>(agent.m_id) * PLAYER_RECORD_SIZE;
    ASSERT_GE(bytes.size(), offset + PLAYER_RECORD_SIZE);
    EXPECT_EQ(std::memcmp(bytes.data() + offset, &agent.Record(), PLAYER_RECORD_SIZE), 0);
    // Outside challenge mode a left click opens the popup and not the card.
    EXPECT_TRUE(m_cards.empty());
}

// An offer dialog opened from the free agents screen and cancelled changes nothing: nothing is
// written.
TEST_F(FreeAgentScreensTest, ACancelledOfferWritesNothing) {
    g_league->m_isFreeAgencyPeriod = 0;
    // With finances on, a right-click opens the offer dialog instead of the plain signing
    // question, so two Escapes are needed.
    g_league->m_isFinancialSystemOn = 1;
    SetHuman(1);
    Release(2, 6, "Brook");
    headless::RightClick(LIST_X, RowY(0));
    headless::Key(VK_ESCAPE); // the dialog
    headless::Key(VK_ESCAPE);
    filetest::StartJournal();
    {
        CFreeAgentPoolScreen screen(nullptr);
        screen.Run();
    }
    ExpectScriptUsed();
    EXPECT_TRUE(WasDrawn("Cancel"));
    // An empty journal is stricter than unchanged files: rewriting the same contents would also
    // fail here.
    EXPECT_TRUE(filetest::TakeJournal().empty());
}

TEST_F(FreeAgentScreensTest, ChallengeModeOffersOnlyTheReportAndALeftClickOpensTheCard) {
    g_league->m_isFreeAgencyPeriod = 0;
    g_league->m_isChallengeMode = 1;
    CPlayer& agent = Release(2, 6, "Brook");
    Click(LIST_X, RowY(0));
    headless::Key(VK_ESCAPE);

    CFreeAgentPoolScreen screen(nullptr);
    std::vector<int> barCommands;
    for (int i = 0; i < screen.m_buttons.Count(); ++i) {
        const CScreenButton& button = *screen.m_buttons.At(i);
        // Buttons whose top is at 710 form the bottom bar, the row that ClickBar hits at y 720;
        // others on the screen are left out of the comparison.
        if (button.m_top == 710)
            barCommands.push_back(button.m_command);
    }
    EXPECT_EQ(barCommands, std::vector<int>{CMD_POOL_FREE_AGENTS_REPORT});
    screen.Run();
    ExpectScriptUsed();
    EXPECT_EQ(m_cards, std::vector<int>{agent.m_id});
    // The click went to the card alone and left the player undeleted.
    EXPECT_EQ(agent.m_isEmptySlot, 0);
}

} // namespace
