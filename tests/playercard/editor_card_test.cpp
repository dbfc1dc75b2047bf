// The editor on the card: its switch (challenge league, commissioner password, true values),
// the buttons it adds to each tab and the contract panel, and an edit carried to players.dat.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "CardTestSupport.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "league/password.h"
#include "league/texttables.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/LostLeagueFolder.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"
#include "teamops/scouting.h"
#include "ui/PanelLeagueUi.h"
#include "ui/TextBox.h"
#include "ui/commands.h"

namespace {

class EditorCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 11;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        m_team.Load(1);
        m_team.BuildOrganizationList();
        g_league->m_isChallengeMode = 0;
        g_league->m_isInternetLeague = 0;
    }

    // The first player of the organisation with the given position code.
    CPlayer& PlayerAt(int position) {
        for (CPlayer* player : m_team.m_players)
            if (player->m_position == position)
                return *player;
        ADD_FAILURE() << "no player at " << position;
        return *m_team.m_players.front();
    }

    static void Opening() { headless::MoveMouse(500, 300); }
    // Press and release as two steps, then a rest of the mouse, as a user's click comes.
    static void Click(int x, int y) {
        headless::Click(x, y, x, y);
        headless::MoveMouse(x, y);
    }
    static void Answer(const std::string& text) {
        headless::Type(text);
        headless::Key(VK_RETURN);
    }
    static void ClickEditor() { Click(75, 85); }

    void RunCard(CPlayer& player, CTeam* team) {
        headless::ClearDrawLog();
        RunPlayerCard(player, team);
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }

    // The card's buttons drawn on a tab with the editor on or off: code to caption.
    static std::map<int, std::string> Buttons(CPlayer& player, CTeam* team, int tab, bool editor) {
        CPlayerViewer card(player, team);
        card.m_tab = tab;
        card.m_editorMode = editor ? 1 : 0;
        headless::ClearDrawLog();
        card.Draw();
        std::map<int, std::string> buttons;
        for (int i = 0; i < card.m_buttons.Count(); ++i)
            buttons[card.m_buttons.At(i)->m_command] = card.m_buttons.At(i)->m_caption;
        return buttons;
    }

    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CTeam m_team;
};

TEST_F(EditorCardTest, SwitchOnlyOnItsTabsAndNeverInAChallengeLeague) {
    CPlayer& player = PlayerAt(1);
    for (int tab : {CARD_TAB_GENERAL, CARD_TAB_BATTING_RATINGS, CARD_TAB_PITCHING_RATINGS}) {
        EXPECT_EQ(Buttons(player, &m_team, tab, false).count(CMD_CARD_EDITOR), 1u) << tab;
        EXPECT_EQ(TextsAt(145, 77), std::vector<std::string>{"OFF"});
    }
    EXPECT_EQ(Buttons(player, &m_team, CARD_TAB_BATTING_STATS, false).count(CMD_CARD_EDITOR), 0u);
    g_league->m_isChallengeMode = 1;
    EXPECT_EQ(Buttons(player, &m_team, CARD_TAB_GENERAL, true).count(CMD_CARD_EDITOR), 0u);
    EXPECT_FALSE(WasDrawn("Editor :"));
}

TEST_F(EditorCardTest, SwitchShowsTrueValuesAndKeepsThemWhenOff) {
    CPlayer& player = PlayerAt(8);
    ComputeRatingGrades(player);
    const int trueAverageVsLeft = player.m_battingDisplayGrades[BATTING_DISPLAY_VS_LEFT];
    ASSERT_GT(trueAverageVsLeft, 0);
    ComputeScoutedRatings(player, nullptr); // a club without a scout knows nothing
    ASSERT_EQ(player.m_battingDisplayGrades[BATTING_DISPLAY_VS_LEFT], 0);

    // Without an internet league the editor goes on at once; the ratings tab shows the truth,
    // and switched off it still does. The card without a club leaves the values on close.
    Opening();
    ClickEditor();
    Click(830, 49); // "Batting Ratings"
    ClickEditor();
    headless::Key(VK_ESCAPE);
    RunCard(player, nullptr);
    EXPECT_EQ(TextsAt(145, 77), (std::vector<std::string>{"OFF", "ON", "ON", "OFF"}));
    EXPECT_EQ(player.m_battingDisplayGrades[BATTING_DISPLAY_VS_LEFT], trueAverageVsLeft);
    EXPECT_FALSE(WasDrawn("Please enter Password :"));
}

TEST_F(EditorCardTest, InternetLeagueAsksForTheCommissionerPassword) {
    CLeagueUi* previous = InstallPanelLeagueUi();
    g_league->m_isInternetLeague = 1;
    ScramblePassword("secret", g_league->m_commissionerPassword);
    CPlayer& player = PlayerAt(8);

    Opening();
    ClickEditor();
    Answer("wrong");
    headless::Key(VK_RETURN); // OK of the message
    headless::Key(VK_ESCAPE);
    RunCard(player, &m_team);
    EXPECT_TRUE(WasDrawn("Please enter Password :"));
    EXPECT_TRUE(WasDrawn("*****_"));
    EXPECT_FALSE(WasDrawn("wrong_"));
    EXPECT_TRUE(WasDrawn("Incorrect Password !"));
    EXPECT_EQ(TextsAt(145, 77), std::vector<std::string>(2, "OFF"));

    Opening();
    ClickEditor();
    Answer("secret");
    headless::Key(VK_ESCAPE);
    RunCard(player, &m_team);
    EXPECT_FALSE(WasDrawn("Incorrect Password !"));
    EXPECT_EQ(TextsAt(145, 77), (std::vector<std::string>{"OFF", "ON"}));

    // Without a stored password there is nothing to ask.
    ScramblePassword("", g_league->m_commissionerPassword);
    Opening();
    ClickEditor();
    headless::Key(VK_ESCAPE);
    RunCard(player, &m_team);
    EXPECT_FALSE(WasDrawn("Please enter Password :"));
    EXPECT_EQ(TextsAt(145, 77), (std::vector<std::string>{"OFF", "ON"}));
    g_leagueUi = previous;
}

TEST_F(EditorCardTest, EditorButtonsOfTheGeneralTabAndTheContractPanel) {
    CPlayer& pitcher = PlayerAt(1);
    pitcher.m_healthStatus = 0;
    pitcher.m_dlDaysLeft = 0;
    pitcher.m_isDraftEligible = 0;
    pitcher.m_contract = {};
    pitcher.m_contract.m_isBigLeague = 1;
    pitcher.m_contract.m_years = 2;
    pitcher.m_contract.m_salary = 900'000;
    pitcher.m_extension = {};
    pitcher.m_extension.m_salary = 1'000'000; // a signed extension
    pitcher.m_defense[2] = 2;

    // Off: the pitch counts, no injury panel, the extension block, no field buttons.
    std::map<int, std::string> off = Buttons(pitcher, &m_team, CARD_TAB_GENERAL, false);
    EXPECT_TRUE(WasDrawn("Pitches thrown last 5 days : "));
    EXPECT_FALSE(WasDrawn("Status"));
    EXPECT_TRUE(WasDrawn("EXTENTION"));
    EXPECT_EQ(off.lower_bound(CMD_CARD_EDIT_FIRST), off.end());

    // On: the injury panel for a healthy pitcher, no pitch counts, no extension.
    std::map<int, std::string> on = Buttons(pitcher, &m_team, CARD_TAB_GENERAL, true);
    EXPECT_FALSE(WasDrawn("Pitches thrown last 5 days : "));
    EXPECT_FALSE(WasDrawn("EXTENTION"));
    EXPECT_EQ(on.count(CMD_CARD_OFFER_EXTENSION), 0u);
    const std::map<int, std::string> expected = {
        {100, "First Name"},
        {101, "Last Name"},
        {102, "Nickname"},
        {103, "Number"},
        {104, "Birthday"},
        {105, "Bats"},
        {106, "Throws"},
        {107, "Position"},
        {108, "Role"},
        {111, "P "},
        {112, "C "},
        {119, "RF"},
        {120, "Catcher"},
        {121, "PB:"},
        {122, "Outfield"},
        {123, "Duration SP"},
        {124, "Duration RP"},
        {125, "Holding BR"},
        {126, "Groundball %"},
        {127, "Speed"},
        {128, "Stealing"},
        {129, "Sac Bunt"},
        {130, "Bunt for Hit"},
        {131, "Injury Rating"},
        {132, "Desire to play for winner"},
        {133, "Loyalty"},
        {190, "Status"},
        {191, "Recovery Time"},
        {193, "DL time left"},
        {194, "Yearly Salary:"},
        {195, "Signed Through:"},
        {196, "Contract Type:"},
    };
    for (const auto& [code, caption] : expected)
        EXPECT_EQ(on[code], caption) << code;
    EXPECT_EQ(on.count(192), 0u); // effectiveness only for a day-to-day player
    pitcher.m_healthStatus = 6;
    EXPECT_EQ(Buttons(pitcher, &m_team, CARD_TAB_GENERAL, true)[192], "Effectiveness");

    // A minor league contract: only its type is a button.
    pitcher.m_contract.m_isBigLeague = 0;
    on = Buttons(pitcher, &m_team, CARD_TAB_GENERAL, true);
    EXPECT_EQ(on.count(196), 1u);
    EXPECT_EQ(on.count(194) + on.count(195), 0u);
}

TEST_F(EditorCardTest, RatingsTabButtonsNameTheTrueTalents) {
    CPlayer& batter = PlayerAt(8);
    ComputeRatingGrades(batter);
    ComputeScoutedRatings(batter, nullptr);
    std::map<int, std::string> on = Buttons(batter, &m_team, CARD_TAB_BATTING_RATINGS, true);
    EXPECT_EQ(on[142], std::string(RatingWord5(batter.m_battingGrades[0])) + " Talent");
    EXPECT_EQ(on[154], std::string(RatingWord5(batter.m_battingGrades[5])) + " Talent"); // walks row
    EXPECT_EQ(on[140], IntToString(batter.m_battingDisplayGrades[BATTING_DISPLAY_VS_LEFT]));
    EXPECT_EQ(on.count(157), 1u);
    EXPECT_EQ(on.count(158), 0u);

    on = Buttons(batter, &m_team, CARD_TAB_PITCHING_RATINGS, true);
    EXPECT_EQ(on.count(160) + on.count(161) + on.count(162), 3u);
    EXPECT_EQ(on.count(174), 1u);
    EXPECT_EQ(on.count(159), 0u); // no buttons on the runs row
    const std::map<int, std::string> off = Buttons(batter, &m_team, CARD_TAB_PITCHING_RATINGS, false);
    const auto firstEdit = off.lower_bound(CMD_CARD_EDIT_FIRST);
    EXPECT_TRUE(firstEdit == off.end() || firstEdit->first > CMD_CARD_EDIT_LAST);
}

TEST_F(EditorCardTest, EditsShowAtOnceAndReachPlayersDat) {
    CPlayer& player = PlayerAt(8);
    g_league->m_month = 6;
    g_league->m_day = 1;
    const std::string last = player.LastName();

    // Editor on, "First Name" (30, 140), "Birthday" (30, 265), then Escape saves.
    Opening();
    ClickEditor();
    Click(60, 150);
    Answer("Jim");
    Click(60, 275);
    Answer("7,4,65");
    headless::Key(VK_ESCAPE);
    RunCard(player, &m_team);
    EXPECT_TRUE(WasDrawn("Jim " + last));
    EXPECT_TRUE(WasDrawn("7/4/1965"));
    EXPECT_TRUE(WasDrawn(IntToString(g_league->m_year - 1966)));

    CPlayerList stored;
    LoadAllPlayers(stored);
    const CPlayer* saved = nullptr;
    for (const auto& p : stored)
        if (p->m_id == player.m_id)
            saved = p.get();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->FirstName(), "Jim");
    EXPECT_EQ(saved->m_birthYear, 1965);
    EXPECT_EQ(saved->m_age, g_league->m_year - 1966);
}

namespace {
// The league's player of the id as players.dat holds him.
CPlayer StoredPlayer(int id) {
    CPlayerList stored;
    LoadAllPlayers(stored);
    EXPECT_GE(static_cast<int>(stored.size()), id);
    return *stored[static_cast<std::size_t>(id - 1)];
}

std::string RecordBytes(const CPlayerRecord& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}
} // namespace

// Each edit is a command of its own: the player's record is in players.dat as soon as the click
// is done, the card still open (typed values, steps of a value, a rating line and its grades).
TEST_F(EditorCardTest, EachEditIsInPlayersDatWhileTheCardIsOpen) {
    CPlayer& player = PlayerAt(8);
    const struct {
        int field;
        const char* typed; // null: a step to the next value
    } edits[] = {
        {3, "42"},     // number
        {0, "Jim"},    // first name
        {33, nullptr}, // loyalty
        {27, nullptr}, // speed
        {91, "12"},    // recovery time
        {40, ".333"},  // AVG vs. LHP, the grades worked out again
        {96, nullptr}, // contract type
    };
    CPlayerViewer card(player, &m_team);
    card.m_editorMode = 1;
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.field);
        const std::string before = RecordBytes(StoredPlayer(player.m_id));
        if (edit.typed != nullptr)
            Answer(edit.typed);
        EXPECT_FALSE(card.EditFromCard(edit.field));
        const std::string stored = RecordBytes(StoredPlayer(player.m_id));
        EXPECT_NE(stored, before);
        EXPECT_EQ(stored, RecordBytes(player));
    }
    EXPECT_EQ(StoredPlayer(player.m_id).m_uniformNumber, 42);
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

// A retired player's card writes his edit into retired.dat, at his slot, and nothing into
// players.dat, whose player of that id is another man.
TEST_F(EditorCardTest, ARetiredPlayersEditGoesToRetiredDat) {
    CPlayer& league = PlayerAt(8);
    CPlayer retired = league;
    retired.m_uniformNumber = 5;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteRetiredCount(league.m_id));
        ASSERT_TRUE(SaveRetired(league.m_id, retired));
    }
    LoadRetiredPlayers(g_retiredPlayers);
    ASSERT_GE(static_cast<int>(g_retiredPlayers.size()), league.m_id);
    CPlayer& held = *g_retiredPlayers[static_cast<std::size_t>(league.m_id - 1)];
    const std::string players = RecordBytes(StoredPlayer(league.m_id));
    {
        CPlayerViewer card(held, nullptr);
        card.m_editorMode = 1;
        Answer("61");
        card.EditFromCard(3);
        CPlayer stored;
        ASSERT_TRUE(LoadRetired(league.m_id, stored));
        EXPECT_EQ(stored.m_uniformNumber, 61);
    }
    EXPECT_EQ(RecordBytes(StoredPlayer(league.m_id)), players);
    g_retiredPlayers.clear();
}

// An edit whose step fails (a full disk) is undone whole and said once; the card shows the
// player as players.dat holds him.
TEST_F(EditorCardTest, AFailedEditLeavesThePlayerAsTheFolderHoldsHim) {
    CPlayer& player = PlayerAt(8);
    const int number = player.m_uniformNumber;
    const std::string name = player.FullName();
    CRecordingLeagueUi ui;
    CPlayerViewer card(player, &m_team);
    card.m_editorMode = 1;
    Answer("77");
    {
        CWriteFailure failure;
        headless::ClearDrawLog();
        card.EditFromCard(3);
    }
    EXPECT_EQ(player.m_uniformNumber, number);
    EXPECT_EQ(StoredPlayer(player.m_id).m_uniformNumber, number);
    const std::vector<std::string> messages = ui.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0],
              "Could not save file :|players.dat (the file would be larger than the system allows). "
              "The change of " +
                  name + "'s number has been undone.");
    EXPECT_FALSE(WasDrawn("77"));
}

// A click over a league that awaits its rollback (its folder lost for a while, then put back)
// is refused whole and said once, the card's scouting report not written again after it: the card
// shows the player as players.dat holds him, and once the league is opened again, an edit of
// another field never writes the refused value with it.
TEST_F(EditorCardTest, ARefusedEditIsNeitherShownNorWrittenLater) {
    CPlayer& player = PlayerAt(8);
    const int number = player.m_uniformNumber;
    const int loyalty = player.m_loyalty;
    CRecordingLeagueUi ui;
    CPlayerViewer card(player, &m_team);
    card.m_editorMode = 1;
    // The report box the open card shows: an edit written writes the report again.
    card.m_scoutingBox = std::make_unique<CTextBox>(10, 360, 605, 638);
    LoseTheLeagueFolderForAWhile();
    const std::string before = RecordBytes(StoredPlayer(player.m_id));
    Answer("77");
    headless::ClearDrawLog();
    card.EditFromCard(3);
    EXPECT_EQ(player.m_uniformNumber, number);
    EXPECT_EQ(RecordBytes(StoredPlayer(player.m_id)), before);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{LostLeagueFolderMessage(g_leagueFolder)});
    EXPECT_FALSE(WasDrawn("77"));
    // Opened again: the loyalty's step writes the player as the folder held him, but for it.
    ForgetLeagueAwaitingRollback();
    card.EditFromCard(33);
    const CPlayer stored = StoredPlayer(player.m_id);
    EXPECT_NE(stored.m_loyalty, loyalty);
    EXPECT_EQ(stored.m_uniformNumber, number);
    EXPECT_EQ(ui.Messages().size(), 1u);
}

} // namespace
