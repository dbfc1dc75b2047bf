// Every loop that takes window messages, run with the program asked to end (a SIGTERM, SIGHUP or
// SIGINT): each returns within a bounded number of polls, and nothing waits for a user who is no
// longer there. The loops are found in the sources: every function outside src/platform that
// calls one of the platform's message takers (a peek, a take, a look at a held button, a wait
// for input) must have its row in the table, so that a loop added later without one fails here.
// A few screens built on those loops (the modal messages, the calendar's run, the challenge
// score, the main screen) have rows of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gamescreen/GameScreen.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/startup.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "playercard/PlayerViewer.h"
#include "screens/LeagueMainScreen.h"
#include "screens/PlayerListPanel.h"
#include "season/CalendarScreen.h"
#include "setup/TestLeagueBuilder.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "support/LeagueFixtures.h"
#include "ui/ChallengeScore.h"
#include "ui/DragLabel.h"
#include "ui/MainScreenTargets.h"
#include "ui/MessagePanel.h"
#include "ui/ScreenButton.h"
#include "ui/ScreenButtons.h"
#include "ui/TextBox.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/input.h"

namespace {

// More than any of the loops needs to see its close and return: a loop that took a close at
// every poll for ever (a wait for a release nobody makes, a drain of a queue that never
// empties) reaches it at once.
constexpr uint64_t MAX_POLLS = 200;

// The platform's message takers, as the loops call them.
const std::regex TAKER_CALL(R"(\b(PeekWindowMessage|TakeWaitingMessage|IsMouseButtonHeld|WaitForWindowEvent)\s*\()");
// A declaration of one (a seam's own member) is no call.
const std::regex TAKER_DECLARATION(
    R"(\b(bool|void)\s+(PeekWindowMessage|TakeWaitingMessage|IsMouseButtonHeld|WaitForWindowEvent)\s*\()");
// The first line of a function's definition: at the left margin, a name before its '('.
const std::regex DEFINITION_START(R"(^[A-Za-z].*?\b([A-Za-z_][\w:~]*)\s*\()");
const std::regex FIRST_NAME(R"(([A-Za-z_][\w:~]*)\s*\()");

// "ui/input.cpp WaitKeyUp": the file below src/ and the function that calls a message taker
// (a member defined on one line inside its class, as a seam's override is, by its own name).
std::set<std::string> LoopsInTheSources() {
    const std::filesystem::path sources = std::filesystem::path(KORVANE_TEST_SOURCE_DIR) / ".." / ".." / "src";
    std::set<std::string> loops;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string file = entry.path().lexically_relative(sources).generic_string();
        const std::string extension = entry.path().extension().string();
        if (file.rfind("platform/", 0) == 0 || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string code = lines[i].substr(0, lines[i].find("//"));
            if (!std::regex_search(std::regex_replace(code, TAKER_DECLARATION, ""), TAKER_CALL))
                continue;
            std::string function = "?";
            std::smatch match;
            if (code.find(") override {") != std::string::npos) {
                const std::string definition = code.substr(code.find_first_not_of(' '));
                const std::string afterType = definition.substr(definition.find(' ') + 1);
                if (std::regex_search(afterType, match, FIRST_NAME))
                    function = match[1];
            } else {
                for (std::size_t j = i + 1; j-- > 0;) {
                    if (std::regex_search(lines[j], match, DEFINITION_START) && lines[j].back() != ';') {
                        std::regex_search(lines[j], match, FIRST_NAME);
                        function = match[1];
                        break;
                    }
                }
            }
            loops.insert(file + " " + function);
        }
    }
    return loops;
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
    }
    ~TerminationLoopsTest() override {
        headless::LimitPolls(0);
        ClearTerminationRequest();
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

    CHeadlessDisplay m_display;
    CTestLeague m_league{Spec()};
};

struct CLoopRow {
    // The file below src/ and the function, as LoopsInTheSources names it; or, for a screen
    // built on those loops, "screen: " and its name.
    std::string loop;
    // Sets the loop up (what it needs before the request); may be empty.
    std::function<void()> before;
    // Runs the loop once the program is asked to end.
    std::function<void()> run;
};

TEST_F(TerminationLoopsTest, EveryLoopThatTakesMessagesEndsWithinBoundedPollsOnceTheProgramIsToEnd) {
    ASSERT_TRUE(m_league.IsBuilt());
    std::unique_ptr<CLoopPanel> panel;
    std::unique_ptr<CLoopTextBox> box;
    std::unique_ptr<CPlayState> play;
    std::unique_ptr<CDisplayedGameScreen> gameScreen;
    CAnnouncer announcer{CommentaryPanel()};
    const std::string folder = m_display.Folder().Path();
    auto simulate = [](int command) {
        CCalendarScreen screen;
        screen.HandleCommand(command);
    };
    const std::vector<CLoopRow> rows = {
        {"ui/input.cpp PollButton", {}, [] { PollLeftClick(); }},
        {"ui/input.cpp WaitButtonRelease", {}, [] { WaitLeftButtonRelease(); }},
        {"ui/input.cpp WaitKeyUp", {}, [] { WaitKeyUp(); }},
        {"ui/input.cpp WaitForInput", {}, [] { WaitForInput(); }},
        {"ui/input.cpp LoopIdleHookUntil", {}, [] { LoopIdleHookUntil(GetTickCount() + 1000); }},
        {"ui/input.cpp WaitForKeyOrClick", {}, [] { WaitForKeyOrClick(); }},
        {"ui/input.cpp ReadYesOrNo", {}, [] { EXPECT_FALSE(ReadYesOrNo()); }},
        {"ui/ScreenButtons.cpp CScreenButtons::PumpMessage",
         {},
         [] {
             CScreenButtons buttons;
             CWindowMessage message;
             buttons.PumpMessage(message);
         }},
        // A screen's loop of turns, as every screen takes them until a command ends it.
        {"ui/ScreenButtons.cpp CScreenButtons::TakeTurn",
         {},
         [] {
             CScreenButtons buttons;
             buttons.Add(100, 100, 200, 120, CMD_CLOSE, false, "Close");
             CScreenTurn turn;
             turn.clickTargets = {buttons.ClickTarget()};
             while (buttons.TakeTurn(turn) == CMD_NONE) {
             }
         }},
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
        {"ui/MessagePanel.cpp CTextInputField::Run", {}, [] { EXPECT_EQ(PromptForText("Name?", ""), std::nullopt); }},
        {"ui/MessagePanel.cpp CTextInputField::TakeCharacterOf",
         {},
         [] { EXPECT_EQ(PromptForPassword("Password?", ""), std::nullopt); }},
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
        {"playercard/PlayerViewer.cpp CPlayerViewer::Run", {}, [] { RunPlayerCard(*g_allPlayers.front(), nullptr); }},
        {"screens/PlayerListPanel.cpp CPlayerListPanel::PickPlayer",
         [&] { panel = std::make_unique<CLoopPanel>(); },
         [&] { EXPECT_EQ(panel->PickPlayer(), 0); }},
        {"screens/LeagueMainScreen.cpp CLeagueMainScreen::TakeInput",
         {},
         [] {
             CLeagueMainScreen screen((CMainScreenTargets()));
             screen.Run();
             EXPECT_EQ(g_command, CMD_QUIT);
         }},
        {"gamescreen/GameScreen.cpp CDisplayedGameScreen::Dispatch",
         [&] {
             play = std::make_unique<CPlayState>();
             gameScreen = std::make_unique<CDisplayedGameScreen>();
             play->Game().m_quickSim = false;
             play->Game().m_screen = gameScreen.get();
             play->Game().m_humanControl[CONTROL_DEFENSE * 2 + play->Game().m_fieldingTeam] = 1;
         },
         [&] {
             gameScreen->AskPitchingStrategy(play->Game());
             EXPECT_TRUE(play->Game().m_quit);
         }},
        // The calendar's display seams take what waits between games: a run with the request
        // stops after the game it plays.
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
        {"screen: the calendar", {}, [] { RunCalendarScreen(); }},
        {"screen: a question", {}, [] { EXPECT_FALSE(AskYesNo("DELETE EVERYTHING?", "")); }},
        {"screen: a message", {}, [] { ShowMessage("Something to read", ""); }},
        {"screen: the challenge score", {}, [] { ShowChallengeScore("Team", 85, false, true); }},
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
    const std::set<std::string> found = LoopsInTheSources();
    ASSERT_FALSE(found.empty());
    for (const std::string& loop : found)
        EXPECT_TRUE(listed.count(loop) == 1) << "a loop that takes window messages has no row: " << loop;
    for (const std::string& loop : listed) {
        if (loop.rfind("screen: ", 0) != 0) {
            EXPECT_TRUE(found.count(loop) == 1) << "the table's row names no loop of the sources: " << loop;
        }
    }
}

} // namespace
