// The card's loop on a generated league: opening, tabs, closing by key, click and window,
// the scouting view restored on close, that the close writes nothing, and the extension
// offer's commissioner password.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/password.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/NothingLeftToSave.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"
#include "teamops/scouting.h"
#include "ui/PanelLeagueUi.h"
#include "ui/commands.h"

namespace {

std::string PlayersFile() {
    std::ifstream in(LeaguePath("players.dat"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct CScoutCall {
    const CPlayer* player;
    int scoutId; // 0 for none
};
std::vector<CScoutCall> s_scoutCalls;

void RecordScout(const CPlayer& player, const CCoach* scout) {
    s_scoutCalls.push_back({&player, scout != nullptr ? scout->m_id : 0});
}

class CardLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 7;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        m_team.Load(1);
        s_scoutCalls.clear();
        scoutingtest::SetObserver(RecordScout);
    }
    void TearDown() override { scoutingtest::SetObserver(nullptr); }

    // The first player of the team's organisation.
    CPlayer& TeamPlayer() {
        m_team.BuildOrganizationList();
        return *m_team.m_players.front();
    }

    // The opening drops one waiting message: a mouse move stands for the release of the click
    // that opened the card. Every run's script starts with it.
    static void Opening() { headless::MoveMouse(500, 300); }
    // Press and release as two steps, as a user's click comes, and a rest of the mouse that
    // the pass of the click takes, so that the next step reaches what the click opened.
    static void Click(int x, int y) {
        headless::Click(x, y, x, y);
        headless::MoveMouse(x, y);
    }

    // Runs a card to its end; the draw log and the scouting calls start empty.
    void RunCard(CPlayer& player, CTeam* team) {
        headless::ClearDrawLog();
        s_scoutCalls.clear();
        CPlayerViewer card(player, team);
        card.Run();
        m_tabAfter = card.m_tab;
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }

    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CTeam m_team;
    int m_tabAfter = 0;
};

TEST_F(CardLoopTest, OpensOnGeneralAndTabsChange) {
    CPlayer& player = TeamPlayer();
    Opening();
    Click(520, 49); // "Batting Stats"
    Click(571, 85); // "Game by Game": the batting log written and shown
    headless::Key(VK_DOWN);
    Click(830, 49); // "Batting Ratings"
    headless::Key(VK_ESCAPE);
    RunCard(player, &m_team);
    const std::string log = ReadWholeFile(LeaguePath("glog.txt")).value_or("");
    EXPECT_EQ(log.rfind("6  Game-by-Game batting of " + player.FullName() + " :\n", 0), 0u) << log;
    EXPECT_TRUE(WasDrawn("First Name"));
    EXPECT_TRUE(WasDrawn("(Right-Click closes Viewer)"));
    EXPECT_TRUE(WasDrawn("Overall Batting Stats :"));
    EXPECT_FALSE(WasDrawn("This screen is not available yet."));
    EXPECT_TRUE(WasDrawn("BATTING AVG:"));
    EXPECT_EQ(m_tabAfter, CARD_TAB_BATTING_RATINGS);
    EXPECT_EQ(g_command, CMD_NONE);
}

// The close puts the club's view back on the player and writes nothing: the editor's changes
// were written as they were made.
TEST_F(CardLoopTest, CloseAppliesTheClubsScoutAndWritesNothing) {
    g_league->m_isCoachSystemOn = 1;
    const int scoutId = m_team.GetCoachId(COACH_JOB_SCOUTING_DIRECTOR);
    ASSERT_GT(scoutId, 0);
    CPlayer& player = TeamPlayer();
    const std::string before = PlayersFile();

    Opening();
    headless::RightClick(300, 300);
    RunCard(player, &m_team);
    ASSERT_EQ(s_scoutCalls.size(), 1u);
    EXPECT_EQ(s_scoutCalls[0].player, &player);
    EXPECT_EQ(s_scoutCalls[0].scoutId, scoutId);
    EXPECT_EQ(PlayersFile(), before);
}

// Nothing of the league waits in the card for its close: a kill right after it loses nothing.
TEST_F(CardLoopTest, NothingIsLeftToSaveOnceTheCardHasClosed) {
    {
        CLayingOutLeague layingOut;
        g_league->m_isCoachSystemOn = 1;
        ASSERT_TRUE(g_league->Save());
        StoreStandingsAsComputed();
    }
    CPlayer& player = TeamPlayer();
    Opening();
    headless::Key(VK_ESCAPE);
    RunCard(player, &m_team);
    EXPECT_EQ(WhatSavingEverythingChanges(), std::vector<std::string>{});
}

TEST_F(CardLoopTest, NoScoutingViewWithoutTeamOrSystem) {
    CPlayer& player = TeamPlayer();
    for (const bool systemOn : {false, true}) {
        g_league->m_isCoachSystemOn = systemOn;
        Opening();
        headless::Key(VK_ESCAPE);
        RunCard(player, systemOn ? nullptr : &m_team);
        EXPECT_TRUE(s_scoutCalls.empty()) << systemOn;
    }
}

TEST_F(CardLoopTest, WhatTheCloseLeavesInPlayersDat) {
    CPlayer& player = TeamPlayer();
    const std::string before = PlayersFile();

    // A window close: the card leaves at once, nothing written, the quit stays.
    player.m_uniformNumber = 88;
    Opening();
    headless::Close();
    RunCard(player, &m_team);
    EXPECT_TRUE(WasDrawn("First Name"));
    EXPECT_EQ(g_command, CMD_QUIT);
    EXPECT_EQ(PlayersFile(), before);

    // A copy of a league player (a retired record, say) is never written at his id.
    CPlayer copy = player;
    Opening();
    headless::Key(VK_ESCAPE);
    RunCard(copy, &m_team);
    EXPECT_EQ(PlayersFile(), before);
    g_command = CMD_NONE;
}

TEST_F(CardLoopTest, FailedSaveIsReported) {
    CRecordingLeagueUi ui;
    CPlayer& player = TeamPlayer();
    Opening();
    headless::Key(VK_ESCAPE);
    {
        CWriteFailure failure;
        RunCard(player, &m_team);
    }
    // The scouting report the card opens with, told once in the step's words (the file in the
    // league folder, the reason, what was undone); the close has nothing to write.
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{
                                 "Could not save file :|scouting.txt (the file would be larger than the "
                                 "system allows). The last report has been undone."}));
}

TEST_F(CardLoopTest, CloseWaitingAtTheOpeningEndsTheProgram) {
    CPlayer& player = TeamPlayer();
    player.m_uniformNumber = 88;
    const std::string before = PlayersFile();
    headless::Close();
    RunCard(player, &m_team);
    EXPECT_EQ(g_command, CMD_QUIT);
    EXPECT_FALSE(WasDrawn("First Name"));
    EXPECT_EQ(PlayersFile(), before);
    g_command = CMD_NONE;
}

TEST_F(CardLoopTest, ExtensionOfferAsksForTheCommissionerPassword) {
    CLeagueUi* previous = InstallPanelLeagueUi();
    g_league->m_isInternetLeague = 1;
    ScramblePassword("secret", g_league->m_commissionerPassword);
    CPlayer& player = TeamPlayer();
    player.m_isDraftEligible = 0;
    player.m_contract = {};
    player.m_contract.m_isBigLeague = 1;
    player.m_contract.m_years = 2;
    player.m_contract.m_salary = 500000;
    player.m_extension = {};
    g_league->m_isFreeAgencyPeriod = 0;

    // The button below the contract rows: (80, 680)-(270, 700).
    Opening();
    Click(150, 690);
    headless::Type("wrong");
    headless::Key(VK_RETURN);
    headless::Key(VK_RETURN); // OK of "Incorrect Password !"
    headless::Key(VK_ESCAPE);
    RunCard(player, &m_team);
    EXPECT_TRUE(WasDrawn("Please enter Password :"));
    EXPECT_TRUE(WasDrawn("*****_")); // the field with its cursor
    EXPECT_FALSE(WasDrawn("wrong_"));
    EXPECT_TRUE(WasDrawn("Incorrect Password !"));
    EXPECT_FALSE(WasDrawn("This screen is not available yet."));

    Opening();
    Click(150, 690);
    headless::Type("secret");
    headless::Key(VK_RETURN);
    headless::Key(VK_ESCAPE); // leaves the offer
    headless::Key(VK_ESCAPE);
    RunCard(player, &m_team);
    EXPECT_FALSE(WasDrawn("Incorrect Password !"));
    EXPECT_TRUE(WasDrawn("MAKE CONTRACT OFFER"));
    EXPECT_TRUE(WasDrawn("EXTENTION OFFER"));
    g_leagueUi = previous;
}

} // namespace
