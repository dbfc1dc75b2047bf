// The League Setup screen headless: its layout by the league's options, its menu, the codes
// that leave it, and the typed passwords that never reach the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/Team.h"
#include "league/password.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/window.h"
#include "setup/CommissionerTools.h"
#include "setup/LeagueSetupOptions.h"
#include "setup/LeagueSetupScreen.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/MenuScript.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "ui/MainScreenTargets.h"
#include "ui/PanelLeagueUi.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

namespace {
// A button reduced to its command code and top-left corner, so that an expected layout can be
// written as a literal list. The defaulted comparison covers all three members and lets EXPECT_EQ
// compare whole vectors.
struct CButtonPlace {
    int code;
    int left;
    int top;
    bool operator==(const CButtonPlace&) const = default;
};

// Gives each test an open headless display and a league of four teams in two conferences of three
// divisions, with three postseason rounds and the financial system and internet mode on. The tests
// change the league in memory and draw again, then compare buttons or texts by position.
class LeagueSetupScreenTest : public ::testing::Test {
protected:
    LeagueSetupScreenTest() {
        // Held until the constructor returns, so the team saves in the loop below fall within its
        // lifetime.
        CLayingOutLeague layingOut;
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_EQ(m_display->Open(), 0);
        m_league = std::make_unique<CTestLeague>(4);
        // The first star takes the CTestLeague out of the unique_ptr, the second is CTestLeague's
        // own operator giving the CLeague.
        CLeague& league = **m_league;
        league.m_leagueCount = 2;
        for (int i = 0; i < 2; ++i) {
            CLeagueConference& conference = league.GetConference(i);
            conference.m_divisionCount = 3;
            // Conference 0 holds teams 1 and 2, conference 1 holds 1 + 2 * 1 = 3 and 2 + 2 * 1 =
            // 4.
            conference.m_firstTeam = static_cast<uint8_t>(1 + 2 * i);
            conference.m_lastTeam = static_cast<uint8_t>(2 + 2 * i);
        }
        league.m_postseasonRoundCount = 3;
        league.m_isFinancialSystemOn = 1;
        league.m_isInternetLeague = 1;
        // Read back by the first test as "$50.000.000".
        league.m_teamCashMaximum = 50000000;
        league.m_tradeFrequency = 5;
        for (int number = 1; number <= 4; ++number) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(number);
            team.SetName("Team " + std::to_string(number));
            EXPECT_TRUE(team.Save(number));
        }
        // The command is a global that outlives a test, so it is reset here and in the destructor;
        // otherwise a code left by one test could be taken for the result of the next.
        g_command = CMD_NONE;
    }
    // The league is released while the display is still there; the display goes afterwards with
    // the other members.
    ~LeagueSetupScreenTest() override {
        m_league.reset();
        g_command = CMD_NONE;
    }

    // The screen drawn once, as Run draws it.
    std::vector<CButtonPlace> Drawn() {
        // A new screen on each call, so the list holds the buttons of this one draw and follows
        // the league as it stands now.
        CLeagueSetupScreen screen;
        screen.Draw();
        std::vector<CButtonPlace> places;
        // The buttons keep the order of the screen's own list, so a comparison with an expected
        // vector checks their order as well as their places.
        for (int i = 0; i < screen.m_buttons.Count(); ++i) {
            const CScreenButton* button = screen.m_buttons.At(i);
            places.push_back({button->m_command, button->m_left, button->m_top});
        }
        return places;
    }

    // Keeps the places whose code lies in the closed range from..to, in their original order; with
    // from equal to to it picks out a single code.
    static std::vector<CButtonPlace> Between(const std::vector<CButtonPlace>& places, int from, int to) {
        std::vector<CButtonPlace> some;
        std::copy_if(places.begin(), places.end(), std::back_inserter(some),
                     [&](const CButtonPlace& p) { return p.code >= from && p.code <= to; });
        return some;
    }

    // The third panel is recognised by its left edge at x 710 and not by code, which is why 18 and
    // 19 appear in it beside the codes from 410 on.
    static std::vector<int> PanelThree(const std::vector<CButtonPlace>& places) {
        std::vector<int> codes;
        for (const CButtonPlace& p : places)
            if (p.left == 710)
                codes.push_back(p.code);
        return codes;
    }

    static bool HasMenu(const std::string& title) {
        // The bar is tested first because it can be null; without a bar the answer is simply
        // false.
        return g_menuBar && std::any_of(g_menuBar->m_menus.begin(), g_menuBar->m_menus.end(),
                                        [&](const auto& menu) { return menu->m_title == title; });
    }

    static const CDrawRecord* DrawnAt(int x, int y) {
        // Searched from the end, so after several draws the text drawn last at that exact position
        // wins. The result is null when nothing was drawn there, and it should be read before the
        // log changes again.
        const auto& log = headless::DrawLog();
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->kind == EDrawKind::Text && it->left == x && it->top == y)
                return &*it;
        return nullptr;
    }

    std::unique_ptr<CHeadlessDisplay> m_display;
    std::unique_ptr<CTestLeague> m_league;
};
} // namespace

// Starts with every option of the third panel shown, then switches options off and checks that the
// buttons below close the gap.
TEST_F(LeagueSetupScreenTest, OtherOptionsFollowTheLeaguesOptionsAndMoveUp) {
    const std::vector<CButtonPlace> all = Drawn();
    // The jump from 410 at 242 to 417 at 318 is the room of 18 and 19, which this code range
    // leaves out and the next check lists between the two.
    EXPECT_EQ(Between(all, 410, 444), (std::vector<CButtonPlace>{{412, 710, 110},
                                                                 {414, 710, 131},
                                                                 {444, 710, 161},
                                                                 {411, 710, 191},
                                                                 {413, 710, 212},
                                                                 {410, 710, 242},
                                                                 {417, 710, 318},
                                                                 {419, 710, 343}}));
    EXPECT_EQ(PanelThree(all), (std::vector<int>{412, 414, 444, 411, 413, 410, 18, 19, 417, 419}));
    // Checked with ASSERT because the next line dereferences the record.
    ASSERT_NE(DrawnAt(900, 214), nullptr);
    EXPECT_EQ(DrawnAt(900, 214)->text, "$50.000.000");

    // The last number of a row is 318 less the height of what is hidden. Without 410 it is 318 -
    // 30 = 288; without 411 and 413 it is 318 - 21 - 30 = 267; challenge mode also hides 18 and
    // 19, 46 high together, giving 318 - 51 - 30 - 46 = 191.
    const struct {
        const char* what;
        uint8_t financial, internet, challenge;
        std::vector<int> panelThree;
        int erase417Top;
    } cases[] = {
        {"internet mode off", 1, 0, 0, {412, 414, 444, 411, 413, 18, 19, 417, 419}, 288},
        {"financial system off", 0, 1, 0, {412, 414, 444, 410, 18, 19, 417, 419}, 267},
        {"challenge mode", 1, 0, 1, {412, 414, 444, 417, 419}, 191},
    };
    for (const auto& c : cases) {
        CLeague& league = **m_league;
        // All three flags are set for each row, so nothing carries over from the row before.
        league.m_isFinancialSystemOn = c.financial;
        league.m_isInternetLeague = c.internet;
        league.m_isChallengeMode = c.challenge;
        const std::vector<CButtonPlace> places = Drawn();
        EXPECT_EQ(PanelThree(places), c.panelThree) << c.what;
        // Found by code, since its index in the list changes with the buttons hidden before it.
        const auto erase = std::find_if(places.begin(), places.end(), [](auto& p) { return p.code == 417; });
        ASSERT_NE(erase, places.end());
        EXPECT_EQ(erase->top, c.erase417Top) << c.what;
        // The options of challenge mode are still shown.
        EXPECT_EQ(Between(places, 10, 17).size(), 8u) << c.what;
    }
}

TEST_F(LeagueSetupScreenTest, OptionValuesAndTheNamesPanelByTheLeaguesStructure) {
    // Leaves in the log what this test draws, so the positions read below belong to its own
    // screen.
    headless::ClearDrawLog();
    const std::vector<CButtonPlace> two = Drawn();
    EXPECT_EQ(DrawnAt(200, 312)->text, "VERY HIGH");
    // The value beside "Financial System:", the same position that the click test later finds
    // changed to "DISABLED".
    EXPECT_EQ(DrawnAt(200, 192)->text, "ENABLED");
    // Two leagues: columns at 30 and 310, rounds from x 590.
    EXPECT_EQ(
        Between(two, 101, 110),
        (std::vector<CButtonPlace>{
            {101, 30, 470}, {102, 30, 495}, {110, 30, 520}, {103, 30, 545}, {104, 30, 570}, {105, 30, 595}}));
    // The second league's column has the same six entries as the first.
    EXPECT_EQ(Between(two, 201, 210).size(), 6u);
    // The rounds stand one column width after the last league: 30 + 2 * 280 = 590.
    EXPECT_EQ(Between(two, 301, 303),
              (std::vector<CButtonPlace>{{301, 590, 470}, {302, 590, 495}, {303, 590, 520}}));
    EXPECT_EQ(Between(two, 310, 312),
              (std::vector<CButtonPlace>{{310, 30, 650}, {311, 30, 675}, {312, 30, 700}}));
    EXPECT_EQ(Between(two, 400, 407).size(), 8u);

    // One league of one division, no postseason: one column, one division row, no rounds.
    CLeague& league = **m_league;
    // The counts are lowered in memory and the screen drawn anew; no saving is needed for it to
    // follow.
    league.m_leagueCount = 1;
    league.GetConference(0).m_divisionCount = 1;
    league.m_postseasonRoundCount = 0;
    const std::vector<CButtonPlace> one = Drawn();
    EXPECT_EQ(Between(one, 103, 105), (std::vector<CButtonPlace>{{103, 30, 545}}));
    EXPECT_TRUE(Between(one, 201, 210).empty());
    EXPECT_TRUE(Between(one, 301, 303).empty());
    league.m_postseasonRoundCount = 1;
    // With one league the rounds move into the place of the missing second column, 30 + 280 = 310.
    EXPECT_EQ(Between(Drawn(), 301, 303), (std::vector<CButtonPlace>{{301, 310, 470}}));
    // Counts of a damaged file are kept in range: two leagues, three divisions, three rounds.
    league.m_postseasonRoundCount = 9;
    // The fields are set directly, past any editor, so it is the drawing that has to limit them.
    league.m_leagueCount = 7;
    league.GetConference(0).m_divisionCount = 200;
    const std::vector<CButtonPlace> damaged = Drawn();
    EXPECT_EQ(Between(damaged, 301, 303).size(), 3u);
    // Seven leagues are laid out as two, so the first round is at 590 again and not further right.
    EXPECT_EQ(Between(damaged, 301, 301), (std::vector<CButtonPlace>{{301, 590, 470}}));
    EXPECT_EQ(Between(damaged, 103, 105).size(), 3u);
}

TEST_F(LeagueSetupScreenTest, ClickingAnOptionChangesItAtOnceAndEscapeLeavesWithoutTheMenu) {
    CLeagueSetupScreen screen;
    // Input is queued before Run, which takes it in this order: the click changes the option, then
    // Escape ends the screen.
    headless::Click(100, 200); // "Financial System:"
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ((*m_league)->m_isFinancialSystemOn, 0);
    ASSERT_NE(DrawnAt(200, 192), nullptr);
    EXPECT_EQ(DrawnAt(200, 192)->text, "DISABLED");
    EXPECT_TRUE(HasMenu("League Setup"));
    // No step left means that both the click and the Escape were really taken.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    { CLeagueSetupScreen other; }
    // The line above built and dropped a second screen, and the bar is now without the setup menu,
    // while the ordinary "League" menu stays.
    EXPECT_FALSE(HasMenu("League Setup"));
    EXPECT_TRUE(HasMenu("League"));
}

// Challenge mode leaves out the screen's own menu but keeps the ordinary ones, here "Teams".
TEST_F(LeagueSetupScreenTest, ChallengeModeHasNoMenu) {
    (*m_league)->m_isChallengeMode = 1;
    CLeagueSetupScreen screen;
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_FALSE(HasMenu("League Setup"));
    EXPECT_TRUE(HasMenu("Teams"));
}

// Each row picks one entry of an ordinary menu and expects Run to end with its code. "Standings"
// leaves with the plain redraw command, and a team's entry with the base code plus the team's
// number.
TEST_F(LeagueSetupScreenTest, MenuCommandsOfFileLeagueAndTeamsLeaveWithTheirCode) {
    const struct {
        const char* menu;
        const char* entry;
        int code;
    } cases[] = {
        {"File", "Save League", CMD_SAVE_LEAGUE},
        {"League", "Schedule", CMD_SCHEDULE},
        {"League", "Standings", CMD_REDRAW},
        {"Teams", "Team 3", CMD_SELECT_TEAM_BASE + 3},
    };
    for (const auto& c : cases) {
        CLeagueSetupScreen screen;
        // The menu has to be built before the choice is scripted, because the script is made from
        // the entries of the bar passed to it.
        screen.BuildMenu();
        ScriptMenuChoice(*g_menuBar, c.menu, c.entry);
        screen.Run();
        EXPECT_EQ(g_command, c.code) << c.entry;
        EXPECT_EQ(headless::StepsLeft(), 0u) << c.entry;
    }
}

TEST_F(LeagueSetupScreenTest, PlayerSearchesOpenTheirDialogsAndTheScreenStays) {
    CRecordingLeagueUi ui;
    // Answers the name prompt with an empty name; the prompt is asked while Run handles the first
    // click.
    ui.ScriptText("");
    CLeagueSetupScreen screen;
    screen.BuildMenu();
    // The click points lie just inside the buttons laid out at (710, 110) and (710, 131).
    headless::Click(720, 115); // "Find Player by Name"
    headless::Key(VK_ESCAPE);  // its "Close"
    headless::Click(720, 136); // "Find Player by Ratings"
    headless::Key(VK_ESCAPE);  // its "Cancel"
    // The first two Escapes close the dialogs, this third one the screen itself.
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    // One event in all: the name search asks through the league UI, while the ratings dialog
    // leaves no event there.
    ASSERT_EQ(ui.Events().size(), 1u);
    EXPECT_EQ(ui.Events()[0].line1, "Enter Name: ");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(LeagueSetupScreenTest, TheFreeAgentPoolSaysItIsNotAvailableUntilThere) {
    CRecordingLeagueUi ui;
    // The targets are global and are put back at the end. The checks in between are EXPECTs, which
    // do not return early, so the restoring line is reached even after a failed check.
    const CMainScreenTargets saved = g_mainScreenTargets;
    g_mainScreenTargets.freeAgentPool = nullptr;
    CLeagueSetupScreen screen;
    screen.BuildMenu();
    ScriptMenuChoice(*g_menuBar, "League Setup", "Edit Free Agents");
    // The screen stays open after the message, so it needs an Escape to end.
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    // The recorder joins the two lines of a message with a bar.
    const std::string later = "|This screen is not available yet.";
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{"Edit Free Agents" + later}));

    // The free-agent pool, once there, ends League Setup with the code it was left with.
    int opened = 0;
    // The handler captures a local by reference, so it must be out of the global targets before
    // the test returns.
    g_mainScreenTargets.freeAgentPool = [&] {
        ++opened;
        g_command = CMD_CLOSE;
    };
    CLeagueSetupScreen again;
    again.BuildMenu();
    ScriptMenuChoice(*g_menuBar, "League Setup", "Edit Free Agents");
    // No Escape is queued this time: Run ends because the handler set the command.
    again.Run();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    g_mainScreenTargets = saved;
}

TEST_F(LeagueSetupScreenTest, TypedPasswordsNeverReachTheScreen) {
    CLeague& league = **m_league;
    // The league keeps the password scrambled, so the test stores it that way; the dialog then
    // asks for this old password first.
    ScramblePassword("oldsecret", league.m_commissionerPassword);
    // The recording UI is not used here, because the point is what the real dialogs draw; the
    // former UI is kept to be put back after Run.
    CLeagueUi* previous = InstallPanelLeagueUi();
    CLeagueSetupScreen screen;
    headless::Click(720, 247); // "Enter New Commissioner Password"
    // The old password once, then the new one twice, each closed with Return.
    for (const char* typed : {"oldsecret", "newsecret", "newsecret"}) {
        headless::Type(typed);
        headless::Key(VK_RETURN);
    }
    headless::Key(VK_RETURN); // "Password accepted !"
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    screen.Run();
    g_leagueUi = previous;
    EXPECT_EQ(UnscramblePassword(league.m_commissionerPassword), "newsecret");
    const std::vector<std::string> texts = headless::TextsDrawn();
    // Shows that the dialogs were drawn at all, without which the searches below would prove
    // nothing.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Password accepted !"), texts.end());
    // "secret" is part of both passwords. The shorter "ecre" also catches a text in which the
    // first or last letters are cut off or masked.
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
        EXPECT_EQ(text.find("ecre"), std::string::npos) << text;
    }
}

namespace {
// Keeps, for each message shown, whether a step was open and whether league.dat said the
// league waits for an initial draft.
class CDraftPreparedUi : public CRecordingLeagueUi {
public:
    void ShowMessage(const std::string& line1, const std::string& line2) override {
        // The league is read afresh from its file, since the one in memory would not show whether
        // the change was stored.
        CLeague stored;
        stored.Load();
        m_seen.push_back({IsFileStepOpen(), stored.m_isInitialDraftPending != 0});
        // The base class still records the message, so Messages() and m_seen grow together.
        CRecordingLeagueUi::ShowMessage(line1, line2);
    }
    struct CSeen {
        bool stepOpen;
        bool draftPending;
    };
    // One entry for each message, at the same index as in Messages().
    std::vector<CSeen> m_seen;
};
} // namespace

// The user is told the draft can start once the preparation's step has committed: no step is
// open while the message waits, and league.dat says the league waits for its draft.
TEST(LeagueSetupScreenDraft, ResetForTheDraftTakesTheMenuAwayForTheRestOfTheVisit) {
    CDisplayOptions options;
    options.graphicsIni = "fullscreen mode,no\n";
    CHeadlessDisplay display(options);
    ASSERT_EQ(display.Open(), 0);
    CTestLeague league{CTestLeagueSpec()};
    ASSERT_TRUE(league.IsBuilt());
    CDraftPreparedUi ui;
    // The yes to the reset's question, scripted ahead because it is asked inside Run.
    ui.ScriptYesNo(true);
    {
        CLeagueSetupScreen screen;
        screen.BuildMenu();
        ScriptMenuChoice(*g_menuBar, "League Setup", "Reset,Release All,Draft");
        headless::Key(VK_ESCAPE);
        screen.Run();
        EXPECT_EQ(g_command, CMD_CLOSE);
        EXPECT_EQ(league->m_isInitialDraftPending, 1);
        ASSERT_TRUE(g_menuBar);
        bool setupMenu = false;
        bool initialDraft = false;
        // One pass over the whole bar answers both questions: whether the setup menu is still
        // there and whether any menu offers the initial draft.
        for (const auto& menu : g_menuBar->m_menus) {
            setupMenu = setupMenu || menu->m_title == "League Setup";
            for (const auto& item : menu->m_items)
                initialDraft = initialDraft || item->m_text == "Initial Draft";
        }
        EXPECT_FALSE(setupMenu);
        EXPECT_TRUE(initialDraft);
    }
    // ASSERT, because the lines after it read the first entry of m_seen, which exists if a message
    // was shown.
    ASSERT_EQ(ui.Messages(),
              std::vector<std::string>{"You can now start your draft !|(Select 'Initial Draft' "
                                       "from the league menu.)"});
    EXPECT_FALSE(ui.m_seen[0].stepOpen);
    EXPECT_TRUE(ui.m_seen[0].draftPending);
    // There is no fixture here to reset the global command for the next test.
    g_command = CMD_NONE;
}
