// Every loop that polls for input, run with the program asked to end (a SIGTERM, SIGHUP or
// SIGINT): each returns within a bounded number of polls, and nothing waits for a user who is no
// longer there. The loops are found in the sources (support/SourceLoops.h): every loop outside
// src/platform that calls one of the platform's message takers (a peek, a take, a look at a held
// button, a wait for input) or a screen's turn built on them (TakeTurn, TakeDialogTurn,
// PollLeftClick, LoopIdleHook) has its row in the table, one row a loop, so that a loop added
// later without one fails here. A few screens built on those loops have rows of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gamescreen/GameOptionsScreen.h"
#include "gamescreen/GameScreen.h"
#include "gamescreen/LineupChangeScreen.h"
#include "gamescreen/PregameScreen.h"
#include "gamescreen/SimulateUntilDialog.h"
#include "history/HistoryScreens.h"
#include "history/RetiredPlayersScreen.h"
#include "leaders/LeagueLeadersScreen.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/startup.h"
#include "news/NewsScreens.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "playercard/CoachEditor.h"
#include "playercard/ContractOfferDialog.h"
#include "playercard/PlayerViewer.h"
#include "reports/ReportScreens.h"
#include "screens/ExhibitionGame.h"
#include "screens/LeagueMainScreen.h"
#include "screens/PlayerListPanel.h"
#include "season/CalendarScreen.h"
#include "season/SimOptionsScreen.h"
#include "setup/BallparkEditor.h"
#include "setup/EraEditor.h"
#include "setup/LeagueSetupScreen.h"
#include "setup/LeagueStructureEditor.h"
#include "setup/ScheduleGenerator.h"
#include "setup/TeamImportDialog.h"
#include "setup/TestLeagueBuilder.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "support/LeagueFixtures.h"
#include "support/SourceLoops.h"
#include "teamops/SpringTrainingScreen.h"
#include "teamscreens/PositionPopup.h"
#include "teamscreens/TeamScreens.h"
#include "teamscreens/TradePlayerChooser.h"
#include "transactions/CoachHiringScreen.h"
#include "transactions/PlayerSearchDialog.h"
#include "transactions/TradeOfferScreen.h"
#include "transactions/TradeProposal.h"
#include "transactions/TransactionScreens.h"
#include "ui/ChallengeScore.h"
#include "ui/CoachJobPopup.h"
#include "ui/DragLabel.h"
#include "ui/MainScreenTargets.h"
#include "ui/MessagePanel.h"
#include "ui/ScreenButton.h"
#include "ui/ScreenButtons.h"
#include "ui/TextBox.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/input.h"

namespace {

// More than any of the loops needs to see its close and return: a loop that took a close at
// every poll for ever (a wait for a release nobody makes, a drain of a queue that never
// empties) reaches it at once.
constexpr uint64_t MAX_POLLS = 200;

// What a polling loop calls: the platform's message takers and the screens' turns on them.
const std::set<std::string> POLLS = {"PeekWindowMessage", "TakeWaitingMessage", "IsMouseButtonHeld",
                                     "WaitForWindowEvent", "TakeTurn",          "TakeDialogTurn",
                                     "PollLeftClick",      "PollRightClick",    "LoopIdleHook",
                                     "LoopIdleHookUntil",  "WaitForInput"};

std::vector<CSourceLoop> LoopsInTheSources() {
    const std::filesystem::path sources = std::filesystem::path(KORVANE_TEST_SOURCE_DIR) / ".." / ".." / "src";
    return PollingLoopsBelow(sources.lexically_normal().string(), "platform/", POLLS);
}

// The loops found that no row of the table names, as "name (line n)".
std::vector<std::string> LoopsWithoutRows(const std::vector<CSourceLoop>& found, const std::set<std::string>& rows) {
    std::vector<std::string> missing;
    for (const CSourceLoop& loop : found)
        if (rows.count(loop.name) == 0)
            missing.push_back(loop.name + " (line " + std::to_string(loop.line) + ")");
    return missing;
}

std::vector<std::string> Names(const std::vector<CSourceLoop>& loops) {
    std::vector<std::string> names;
    for (const CSourceLoop& loop : loops)
        names.push_back(loop.name);
    return names;
}

struct CScanCase {
    const char* what;
    const char* text;
    std::vector<std::string> loops;
};

// The reader over small sources: each loop that polls is one entry, however it is written, and
// nothing else is.
TEST(PollingLoopReader, FindsEachLoopThatPollsAndNothingElse) {
    const std::vector<CScanCase> cases = {
        {"a screen's loop on the dialog turn",
         "void CNewOptionsScreen::Run() {\n"
         "    for (;;) {\n"
         "        m_buttons.TakeDialogTurn(EDialogMessage::Always);\n"
         "        if (g_command == CMD_CLOSE)\n"
         "            return;\n"
         "    }\n"
         "}\n",
         {"x/New.cpp CNewOptionsScreen::Run"}},
        {"a second loop in one function, after a poll in no loop",
         "int CPanel::Run() {\n"
         "    PollLeftClick();\n"
         "    while (g_command == CMD_NONE)\n"
         "        m_buttons.TakeTurn(turn);\n"
         "    do {\n"
         "        LoopIdleHook();\n"
         "    } while (!done);\n"
         "    return 0;\n"
         "}\n",
         {"x/New.cpp CPanel::Run", "x/New.cpp CPanel::Run #2", "x/New.cpp CPanel::Run #3"}},
        {"a poll in the loop's head, a loop nested in one that does not poll",
         "void Drain() {\n"
         "    for (int i = 0; i < 3; ++i) {\n"
         "        Draw(i);\n"
         "        while (!PeekWindowMessage(message, true))\n"
         "            WaitForInput();\n"
         "    }\n"
         "}\n",
         {"x/New.cpp Drain"}},
        {"polls in a lambda inside a loop, a member defined in its class, a constructor",
         "class CSeam : public CBase {\n"
         "public:\n"
         "    CSeam() : CBase(1), m_x(2) { while (IsMouseButtonHeld(true)) {} }\n"
         "    bool Take(CWindowMessage& m) override { return ::TakeWaitingMessage(m); }\n"
         "    virtual bool TakeWaitingMessage(CWindowMessage& m) = 0;\n"
         "};\n"
         "template <class T> void Each(T& list) {\n"
         "    for (auto& item : list) {\n"
         "        auto poll = [&item] { return PollLeftClick(); };\n"
         "        poll();\n"
         "    }\n"
         "}\n",
         {"x/New.cpp CSeam", "x/New.cpp Take", "x/New.cpp Each"}},
        {"no call: comments, strings, declarations, other names",
         "// for (;;) TakeTurn(turn);\n"
         "/* while (1) { PollLeftClick(); } */\n"
         "int TakeTurn(const CScreenTurn& turn);\n"
         "void Show() {\n"
         "    for (;;) {\n"
         "        Say(\"TakeTurn(turn)\");\n"
         "        MyTakeTurn(turn);\n"
         "        if (c == 'x') break;\n"
         "    }\n"
         "}\n",
         {}},
    };
    for (const CScanCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(PollingLoopsIn("x/New.cpp", c.text, POLLS)), c.loops);
    }
}

// A loop shaped like the one that once hung on a signal, added in a new file, is reported as a
// loop without a row; the same loop in a file of the sources with its row is not.
TEST(PollingLoopReader, ALoopAddedWithoutItsRowIsReported) {
    const std::string loop = "void CNewOptionsScreen::Run() {\n"
                             "    for (;;) {\n"
                             "        m_buttons.TakeDialogTurn(EDialogMessage::Always);\n"
                             "        if (g_command == CMD_CLOSE)\n"
                             "            return;\n"
                             "    }\n"
                             "}\n";
    const std::vector<CSourceLoop> found = PollingLoopsIn("season/NewOptionsScreen.cpp", loop, POLLS);
    EXPECT_EQ(LoopsWithoutRows(found, {"season/SimOptionsScreen.cpp CSimOptionsScreen::Run"}),
              std::vector<std::string>{"season/NewOptionsScreen.cpp CNewOptionsScreen::Run (line 2)"});
    EXPECT_TRUE(LoopsWithoutRows(found, {"season/NewOptionsScreen.cpp CNewOptionsScreen::Run"}).empty());
}

// A list of players for the scrolling list's rows.
class CLoopPanel : public CPlayerListPanel {
public:
    CLoopPanel() : CPlayerListPanel(100, 100, 700, 10, 0, nullptr, 0, 0) {
        for (const auto& player : g_allPlayers)
            m_players.push_back(player.get());
        UpdateThumbLength();
    }
};

// A text box of more lines than it shows.
class CLoopTextBox : public CTextBox {
public:
    explicit CLoopTextBox(const std::string& folder) : CTextBox(10, 100, 100, 400) {
        const std::string path = folder + "/lines.txt";
        std::ofstream out(path);
        for (int line = 0; line < 60; ++line)
            out << "line " << line << "\n";
        out.close();
        LoadFile(path);
    }
};

class TerminationLoopsTest : public ::testing::Test {
protected:
    TerminationLoopsTest() : m_display(Options()) {
        EXPECT_EQ(m_display.Open(), 0);
        g_league->m_simulateMinors = 0;
        g_league->m_noticeInjuries = 0;
        g_league->m_noticeTradeOffers = 0;
        // The screens the main screen opens, as the program installs them.
        m_savedTargets = g_mainScreenTargets;
        g_mainScreenTargets = CMainScreenTargets();
        g_mainScreenTargets.playerCard = RunPlayerCard;
        InstallTeamScreens(g_mainScreenTargets);
        InstallHistoryScreens(g_mainScreenTargets);
        InstallLeaderScreens(g_mainScreenTargets);
        InstallNewsScreens(g_mainScreenTargets);
        InstallReportScreens(g_mainScreenTargets);
        InstallTransactionScreens(g_mainScreenTargets);
        m_team.Load(1);
        m_team.BuildOrganizationList();
    }
    ~TerminationLoopsTest() override {
        headless::LimitPolls(0);
        ClearTerminationRequest();
        g_mainScreenTargets = m_savedTargets;
        g_bulkSimulation = false;
        g_command = CMD_NONE;
    }
    static CDisplayOptions Options() {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        return options;
    }
    static CTestLeagueSpec Spec() {
        CTestLeagueSpec spec;
        spec.m_scheduleDays = 14;
        return spec;
    }

    // The mouse at (x, y) as the loop's last message left it, the button up: the press that
    // started the loop and its release already taken, as when a loop is entered late.
    static void PointAt(int x, int y) {
        headless::MoveMouse(x, y);
        CWindowMessage message;
        while (PeekWindowMessage(message, true) && message.message != WM_MOUSEMOVE) {
        }
        while (PeekWindowMessage(message, true)) {
        }
    }
    // A key's messages waiting in the queue, as typed just before the request.
    static void KeyWaiting(int virtualKey) {
        headless::Key(virtualKey);
        CWindowMessage message;
        PeekWindowMessage(message, false);
    }
    CPlayer& FirstPlayer() { return *m_team.m_players.front(); }

    CHeadlessDisplay m_display;
    CTestLeague m_league{Spec()};
    CMainScreenTargets m_savedTargets;
    CTeam m_team;
};

struct CLoopRow {
    // The loop as LoopsInTheSources names it; or, for a screen built on those loops, "screen: "
    // and its name.
    std::string loop;
    // Sets the loop up (what it needs before the request); may be empty.
    std::function<void()> before;
    // Runs the loop once the program is asked to end.
    std::function<void()> run;
};

TEST_F(TerminationLoopsTest, EveryLoopThatPollsEndsWithinBoundedPollsOnceTheProgramIsToEnd) {
    ASSERT_TRUE(m_league.IsBuilt());
    ASSERT_FALSE(m_team.m_players.empty());
    std::unique_ptr<CLoopPanel> panel;
    std::unique_ptr<CLoopTextBox> box;
    std::unique_ptr<CPlayState> play;
    std::unique_ptr<CDisplayedGameScreen> gameScreen;
    CAnnouncer announcer{CommentaryPanel()};
    const std::string folder = m_display.Folder().Path();
    auto& t = g_mainScreenTargets;
    auto simulate = [](int command) {
        CCalendarScreen screen;
        screen.HandleCommand(command);
    };
    auto game = [&play] {
        play = std::make_unique<CPlayState>();
        play->Game().m_quickSim = false;
    };
    auto turns = [](EDialogMessage when) {
        CScreenButtons buttons;
        buttons.Add(100, 100, 200, 120, CMD_CLOSE, false, "Close");
        while (buttons.TakeDialogTurn(when) == CMD_NONE) {
        }
        EXPECT_EQ(g_command, CMD_QUIT);
    };
    auto textFile = [folder] {
        const std::string path = folder + "/viewed.txt";
        std::ofstream(path) << "a line\n";
        return path;
    };
    auto mainScreen = [] {
        CLeagueMainScreen screen((CMainScreenTargets()));
        screen.Run();
        EXPECT_EQ(g_command, CMD_QUIT);
    };
    auto playerCard = [this] { RunPlayerCard(FirstPlayer(), nullptr); };
    const std::vector<CLoopRow> rows = {
        {"ui/input.cpp PollButton", {}, [] { PollLeftClick(); }},
        {"ui/input.cpp WaitButtonRelease", {}, [] { WaitLeftButtonRelease(); }},
        {"ui/input.cpp WaitKeyUp", {}, [] { WaitKeyUp(); }},
        {"ui/input.cpp WaitForInput", {}, [] { WaitForInput(); }},
        {"ui/input.cpp LoopIdleHook", {}, [] { LoopIdleHook(); }},
        {"ui/input.cpp LoopIdleHookUntil", {}, [] { LoopIdleHookUntil(GetTickCount() + 1000); }},
        {"ui/input.cpp WaitForKeyOrClick", {}, [] { WaitForKeyOrClick(); }},
        // The wait for the key's release, the key down already taken.
        {"ui/input.cpp WaitForKeyOrClick #2", [] { KeyWaiting('A'); }, [] { WaitForKeyOrClick(); }},
        {"ui/input.cpp ReadYesOrNo", {}, [] { EXPECT_FALSE(ReadYesOrNo()); }},
        {"ui/input.cpp ReadYesOrNo #2", [] { KeyWaiting('Y'); }, [] { ReadYesOrNo(); }},
        {"ui/ScreenButtons.cpp CScreenButtons::PumpMessage",
         {},
         [] {
             CScreenButtons buttons;
             CWindowMessage message;
             buttons.PumpMessage(message);
         }},
        // A screen's loop of turns, as every screen takes them until a command ends it: both
        // ways of reading the turn's message see the quit.
        {"ui/ScreenButtons.cpp CScreenButtons::TakeTurn",
         {},
         [] {
             CScreenButtons buttons;
             buttons.Add(100, 100, 200, 120, CMD_CLOSE, false, "Close");
             CScreenTurn turn;
             turn.clickTargets = {buttons.ClickTarget()};
             while (buttons.TakeTurn(turn) == CMD_NONE) {
             }
             EXPECT_EQ(g_command, CMD_QUIT);
         }},
        {"ui/ScreenButtons.cpp CScreenButtons::TakeDialogTurn", {}, [turns] { turns(EDialogMessage::Always); }},
        {"screen: a dialog's turn that reads no message after a press",
         {},
         [turns] { turns(EDialogMessage::UnlessPressed); }},
        {"ui/ScrollingList.cpp TakeNextMessage",
         [&] {
             panel = std::make_unique<CLoopPanel>();
             PointAt(panel->m_scrollLeft + 5, panel->ThumbTop() + 2);
         },
         [&] { panel->DragScrollBar(); }},
        {"ui/ScrollingList.cpp CScrollingList::RepeatWhileHeld",
         [&] {
             panel = std::make_unique<CLoopPanel>();
             PointAt(panel->m_scrollLeft + 5, panel->m_trackTop - 5);
         },
         [&] { panel->DragScrollBar(); }},
        {"ui/DragLabel.cpp TrackDrag", {}, [] { TrackDrag(nullptr, 100, 100); }},
        {"ui/MessagePanel.cpp CMessagePanel::Run", {}, [] { ShowMessage("Something to read", ""); }},
        {"ui/MessagePanel.cpp CTextInputField::Run", {}, [] { EXPECT_EQ(PromptForText("Name?", ""), std::nullopt); }},
        {"ui/MessagePanel.cpp CTextInputField::TakeCharacterOf",
         {},
         [] { EXPECT_EQ(PromptForPassword("Password?", ""), std::nullopt); }},
        {"screen: a question", {}, [] { EXPECT_FALSE(AskYesNo("DELETE EVERYTHING?", "")); }},
        {"ui/TextBox.cpp CTextBox::DragThumb",
         [&] {
             box = std::make_unique<CLoopTextBox>(folder);
             PointAt(box->ScrollLeft() + 5, box->ThumbTop() + 2);
         },
         [&] { box->HandleMouse(); }},
        {"ui/TextBox.cpp CTextBox::RepeatWhileHeld",
         [&] {
             box = std::make_unique<CLoopTextBox>(folder);
             PointAt(box->ScrollLeft() + 5, box->TrackTop() - 5);
         },
         [&] { box->HandleMouse(); }},
        {"ui/ScreenButton.cpp CScreenButton::TrackClick",
         {},
         [] {
             CScreenButton button(100, 100, 200, 120, CMD_CLOSE, false, "Close");
             button.TrackClick();
             EXPECT_EQ(g_command, CMD_QUIT);
         }},
        {"ui/ChallengeScore.cpp CChallengeScoreScreen::Run", {}, [] { ShowChallengeScore("Team", 85, false, true); }},
        {"ui/ChoicePopups.cpp CChoicePopup::Run", {}, [] { ChoosePlayerPosition("B. Ingram", true, true); }},
        {"ui/CoachJobPopup.cpp CCoachJobPopup::Run",
         {},
         [] {
             const CCoach coach;
             EXPECT_EQ(ChooseCoachJob(&coach), 0);
         }},
        {"ui/MenuScreenLoop.cpp RunMenuScreenLoop", {}, [] { RunLeagueStructureEditor(); }},
        {"ui/SectionTextScreen.cpp CSectionTextScreen::Run", {}, [&t] { t.leagueHistory(); }},
        {"ui/TextFileViewer.cpp RunTextViewer", {}, [textFile] { CTextFileViewer(textFile(), "Viewed").Run(); }},
        {"playercard/PlayerViewer.cpp CPlayerViewer::Run", {}, playerCard},
        {"playercard/PlayerViewer.cpp CPlayerViewer::Run #2", {}, playerCard},
        {"playercard/CoachEditor.cpp CCoachEditor::Run",
         {},
         [] {
             CCoach coach;
             EditCoach(coach);
         }},
        {"playercard/OfferDialogParts.cpp RunOfferDialog",
         {},
         [this] { CContractOfferDialog(&m_team, &FirstPlayer(), true).Run(); }},
        {"screens/PlayerListPanel.cpp CPlayerListPanel::PickPlayer",
         [&] { panel = std::make_unique<CLoopPanel>(); },
         [&] { EXPECT_EQ(panel->PickPlayer(), 0); }},
        {"screens/LeagueMainScreen.cpp CLeagueMainScreen::RunPass", {}, mainScreen},
        {"screens/LeagueMainScreen.cpp CLeagueMainScreen::TakeInput", {}, mainScreen},
        {"screens/PickLists.cpp RunPickList", {}, [] { PlayExhibitionGame(); }},
        {"gamescreen/GameScreen.cpp CDisplayedGameScreen::Dispatch",
         [&] {
             game();
             gameScreen = std::make_unique<CDisplayedGameScreen>();
             play->Game().m_screen = gameScreen.get();
             play->Game().m_humanControl[CONTROL_DEFENSE * 2 + play->Game().m_fieldingTeam] = 1;
         },
         [&] {
             gameScreen->AskPitchingStrategy(play->Game());
             EXPECT_TRUE(play->Game().m_quit);
         }},
        {"gamescreen/GameOptionsScreen.cpp CGameOptionsScreen::Run", game,
         [&] { CGameOptionsScreen(play->Game()).Run(); }},
        {"gamescreen/LineupChangeScreen.cpp CLineupChangeScreen::Run", game,
         [&] { CLineupChangeScreen(*play->Game().m_teams[0], play->Game(), false).Run(); }},
        // A stopped program plays no game.
        {"gamescreen/PregameScreen.cpp CPregameScreen::Run", game,
         [&] {
             play->Game().m_ready = true;
             EXPECT_EQ(CPregameScreen(play->Game()).Run(), 0);
             EXPECT_FALSE(play->Game().m_ready);
         }},
        {"gamescreen/SimulateUntilDialog.cpp CSimulateUntilDialog::Run", {}, [] { CSimulateUntilDialog(3).Run(); }},
        // The calendar's display seams take what waits between games: a run with the request
        // plays no game.
        {"season/CalendarScreen.cpp TakeWaitingMessage", {}, [&] { simulate(CMD_SIM_SEASON); }},
        {"season/BulkSimulationScreen.cpp TakeWaitingMessage",
         {},
         [] {
             CCalendarScreen screen(MakeNoDrawCalendarDisplay());
             screen.SimulateMonth();
             EXPECT_TRUE(screen.m_closeRequested);
         }},
        {"season/BulkSimulationScreen.cpp CCalendarScreen::PollInterruptKey",
         {},
         [] {
             CCalendarScreen screen;
             screen.PollInterruptKey();
             EXPECT_TRUE(screen.m_closeRequested);
         }},
        {"screen: Simulate WEEK", {}, [&] { simulate(CMD_SIM_WEEK); }},
        {"screen: Simulate DAY", {}, [&] { simulate(CMD_SIM_DAY); }},
        {"season/CalendarScreen.cpp CCalendarScreen::Run", {}, [] { RunCalendarScreen(); }},
        {"season/SimOptionsScreen.cpp CSimOptionsScreen::Run",
         {},
         [] {
             CSimOptionsScreen().Run();
             EXPECT_EQ(g_command, CMD_QUIT);
         }},
        {"history/HallOfFameScreen.cpp CHallOfFameScreen::Run", {}, [&t] { t.hallOfFame(); }},
        {"history/RecordBookScreen.cpp CRecordBookScreen::Run", {}, [&t] { t.recordBook(); }},
        {"history/RetiredPlayersScreen.cpp CRetiredPlayersScreen::Run", {}, [] { CRetiredPlayersScreen().Run(); }},
        {"leaders/LeagueLeadersScreen.cpp CLeagueLeadersScreen::Run", {}, [&t] { t.leagueLeaders(); }},
        {"news/NewspaperScreen.cpp CNewspaperScreen::Run", {}, [&t] { t.newspaper(); }},
        {"reports/HtmlExportOptionsScreen.cpp CHtmlExportOptionsScreen::Run",
         {},
         [&t] { EXPECT_EQ(t.htmlExportOptions(), 0); }},
        {"setup/BallparkEditor.cpp CBallparkEditor::Run", {}, [] { RunBallparkEditor(); }},
        {"setup/EraEditor.cpp CEraEditor::Run", {}, [] { RunEraEditor(); }},
        {"setup/LeagueSetupScreen.cpp CLeagueSetupScreen::Run", {}, [] { RunLeagueSetup(); }},
        {"setup/ScheduleGeneratorDialog.cpp CScheduleGenerator::RunScheduleGenerator",
         {},
         [] { CScheduleGenerator().RunScheduleGenerator(); }},
        {"setup/TeamImportDialog.cpp CHistoricalTeamImport::Run",
         {},
         [this] { EXPECT_EQ(CHistoricalTeamImport(&m_team).Run(), 0); }},
        {"teamops/SpringTrainingScreen.cpp CSpringTrainingScreen::Run", {}, [] { RunSpringTrainingScreen(); }},
        {"teamscreens/RosterMovesScreen.cpp CRosterMovesScreen::Run", {}, [this, &t] { t.rosterMoves(m_team); }},
        {"teamscreens/StaffScreenFrame.cpp CStaffScreenFrame::Run", {}, [this, &t] { t.pitchingStaff(m_team); }},
        {"teamscreens/TeamOverviewScreen.cpp CTeamOverviewScreen::Run", {}, [this, &t] { t.teamOverview(m_team); }},
        {"teamscreens/TeamScreens.cpp RunTeamButtonScreen", {}, [this, &t] { t.frontOffice(m_team); }},
        {"teamscreens/TradePlayerChooser.cpp CTradePlayerChooser::Run",
         {},
         [this] { EXPECT_EQ(CTradePlayerChooser(m_team, m_team).Run(), 0); }},
        {"transactions/CoachHiringScreen.cpp CCoachHiringScreen::Run", {}, [] { RunCoachHiringScreen(); }},
        {"transactions/DraftScreen.cpp CDraftScreen::Run", {}, [&t] { t.draft(); }},
        {"transactions/PlayerResultsDialog.cpp CPlayerResultsDialog::Run", {}, [] { RunPlayerSearchDialog(); }},
        {"transactions/PoolScreenPanel.cpp CPoolScreen::Run", {}, [&t] { t.freeAgentPool(); }},
        {"transactions/TradeOfferScreen.cpp CTradeOfferScreen::Run",
         {},
         [this] {
             CTradeProposal proposal;
             proposal.m_teamA = 2;
             proposal.m_teamB = 1;
             proposal.m_playersFromB[0] = FirstPlayer().m_id;
             CTradeOfferScreen(proposal).Run();
         }},
    };

    std::set<std::string> listed;
    for (const CLoopRow& row : rows) {
        SCOPED_TRACE(row.loop);
        listed.insert(row.loop);
        ClearTerminationRequest();
        g_command = CMD_NONE;
        if (row.before)
            row.before();
        RequestTermination();
        headless::LimitPolls(MAX_POLLS);
        try {
            row.run();
        } catch (const headless::CPollLimitReached&) {
            ADD_FAILURE() << "still polling after " << MAX_POLLS << " polls";
        } catch (const headless::CScriptExhausted&) {
            ADD_FAILURE() << "waited for input";
        }
        headless::LimitPolls(0);
        panel.reset();
        box.reset();
        gameScreen.reset();
        play.reset();
    }
    ClearTerminationRequest();

    // Every loop of the sources has its row, and every row of a source's loop is still there.
    const std::vector<CSourceLoop> found = LoopsInTheSources();
    ASSERT_GT(found.size(), 40u);
    for (const std::string& loop : LoopsWithoutRows(found, listed))
        ADD_FAILURE() << "a loop that polls for input has no row: " << loop;
    std::set<std::string> names;
    for (const CSourceLoop& loop : found)
        names.insert(loop.name);
    for (const std::string& loop : listed) {
        if (loop.rfind("screen: ", 0) != 0) {
            EXPECT_TRUE(names.count(loop) == 1) << "the table's row names no loop of the sources: " << loop;
        }
    }
}

} // namespace
