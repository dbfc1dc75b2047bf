// Every screen, popup and panel of the program on a small league, drawn with the program
// folder's own pictures: each text must stand out from what is behind it and stay inside the
// panel or button it is drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers.h"
#include "engine/Game.h"
#include "gamescreen/GameScreen.h"
#include "history/HistoryScreens.h"
#include "leaders/LeagueLeadersScreen.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "news/NewsScreens.h"
#include "news/NewspaperStories.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/window.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "playercard/PlayerViewer.h"
#include "reports/ReportScreens.h"
#include "reports/WebSite.h"
#include "screens/LeagueMainScreen.h"
#include "season/CalendarScreen.h"
#include "setup/BallparkEditor.h"
#include "setup/CreateLeagueScreen.h"
#include "setup/HistoricImport.h"
#include "setup/LeagueSetupScreen.h"
#include "setup/LeagueStructureEditor.h"
#include "setup/PreviousVersionImport.h"
#include "setup/ScheduleEditor.h"
#include "setup/ScheduleGenerator.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/ReadabilityCheck.h"
#include "teamops/SpringTrainingScreen.h"
#include "teamscreens/TeamScreens.h"
#include "transactions/TransactionScreens.h"
#include "ui/ChallengeScore.h"
#include "ui/MainScreenTargets.h"
#include "ui/PanelLeagueUi.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace fs = std::filesystem;

namespace {

const fs::path BUILT_PROGRAM = KORVANE_BUILT_PROGRAM_DIR;
// The example database of the historical statistics, in its 4.x layout.
const fs::path STATS_4X =
    (fs::path(KORVANE_TEST_DATA_DIR) / ".." / ".." / "setup" / "data" / "stats4x").lexically_normal();

// The display settings a new program folder starts with.
CDisplayOptions ShippedDisplaySettings() {
    CDisplayOptions options;
    std::ifstream file(std::string(KORVANE_DATA_DIR) + "Graphics.INI");
    options.graphicsIni.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return options;
}

// The program folder's pictures, as the build drew them, into another program folder.
void CopyBuiltPictures(const std::string& programFolder) {
    const fs::path graphics = fs::path(programFolder) / "graphics";
    fs::create_directories(graphics);
    for (const fs::directory_entry& entry : fs::directory_iterator(BUILT_PROGRAM / "graphics"))
        if (entry.path().extension() == ".bmp")
            fs::copy_file(entry.path(), graphics / entry.path().filename(), fs::copy_options::overwrite_existing);
    InvalidatePathCache();
}

void CopyBuiltLogos(int teams) {
    const fs::path logos = ResolvePath(LeaguePath("logos"));
    fs::create_directories(logos);
    for (int n = 1; n <= teams; ++n) {
        const std::string name = "logo" + std::to_string(n) + ".bmp";
        const fs::path built = BUILT_PROGRAM / "car2000.lg" / "logos" / name;
        if (fs::exists(built))
            fs::copy_file(built, logos / name, fs::copy_options::overwrite_existing);
    }
    InvalidatePathCache();
}

// Where the game screen draws its field panels in the default league's parks (the test
// league's own points are a quick sketch that lays some panels over others).
void CopyBuiltParkLayout() {
    const fs::path built = BUILT_PROGRAM / "car2000.lg" / "Parkconfig.dat";
    if (fs::exists(built))
        fs::copy_file(built, ResolvePath(LeaguePath("Parkconfig.dat")), fs::copy_options::overwrite_existing);
    InvalidatePathCache();
}

// The mouse over the "League Setup" menu's title, which League Setup adds to the main bar.
void HoverLeagueSetupMenu() {
    BuildMainMenuBar();
    const CScreenMenu& menu = g_menuBar->AddMenu("League Setup", 150);
    headless::MoveMouse(menu.m_left + menu.m_width / 2, menu.m_top + menu.m_itemHeight / 2);
}

// The main screen's display selector opened and its first league's expanded display chosen.
void ChooseExpandedStandings() {
    headless::MoveMouse(902, 78);
    headless::Click(902, 69 + 18 * 2 + 9);
}

const std::string LONG_FOLDER =
    "/home/a.user.with.a.long.name/Games/Korvane leagues/the 2001 season replayed/car2000.lg";

struct CButtonSeen {
    int left, top, right, bottom;
    std::string caption;
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
};
constexpr std::size_t BUTTONS_PER_SCREEN = 2;

// The buttons the screen drew (their faces), each once, with its caption.
std::vector<CButtonSeen> ButtonsDrawn() {
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    std::vector<CButtonSeen> buttons;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const CDrawRecord& face = log[i];
        if (face.kind != EDrawKind::Blit || face.surface != g_buttonSurface.get() || face.right - face.left < 30)
            continue;
        CButtonSeen button{face.left, face.top, face.right, face.bottom, ""};
        for (std::size_t j = i + 1; j < log.size() && j < i + 20; ++j)
            if (log[j].kind == EDrawKind::Text && log[j].top >= face.top - 2 && log[j].top < face.bottom) {
                button.caption = log[j].text;
                break;
            }
        const bool seen = std::any_of(buttons.begin(), buttons.end(), [&](const CButtonSeen& other) {
            return other.left == button.left && other.top == button.top;
        });
        if (!button.caption.empty() && !seen)
            buttons.push_back(button);
    }
    return buttons;
}

// The buttons drawn but for those whose caption names a long run.
std::vector<CButtonSeen> SafeButtonsDrawn() {
    static const char* const LONG_RUNS[] = {"Simulate", "Play", "Proceed", "Complete", "Run",   "Generate",
                                            "Reset",    "RESET", "Fill",   "Export",   "Print", "Auto",
                                            "Quit",     "Recalculate", "Adjust", "Draft", "CONTINUE", "Start"};
    std::vector<CButtonSeen> buttons = ButtonsDrawn();
    std::erase_if(buttons, [](const CButtonSeen& button) {
        return std::any_of(std::begin(LONG_RUNS), std::end(LONG_RUNS),
                           [&](const char* word) { return button.caption.find(word) != std::string::npos; });
    });
    return buttons;
}

// The button drawn with this caption (the first of them), for a script to click.
CButtonSeen ButtonDrawn(const std::string& caption) {
    for (const CButtonSeen& button : ButtonsDrawn())
        if (button.caption == caption)
            return button;
    ADD_FAILURE() << "no button \"" << caption << "\" was drawn";
    return {0, 0, 0, 0, caption};
}

void ClickButton(const CButtonSeen& button) { headless::Click(button.CentreX(), button.CentreY()); }

// A displayed exhibition game between two of the league's teams, against an empty record
// book as the File menu's exhibition game plays it, on one random sequence.
void PlayDisplayedGame() {
    struct CEmptyBook {
        std::unique_ptr<CRecordBook> league = std::exchange(g_recordBook, std::make_unique<CRecordBook>());
        ~CEmptyBook() { g_recordBook = std::move(league); }
    } book;
    SeedRandom(11);
    CGame game(2, 1, false, true, 0);
    if (game.m_ready)
        game.Play();
}

// GAME OPTIONS: the four control buttons of a side (its name's value column turns to the
// manager's).
void ManageSide(int team) {
    for (int area = 0; area < 4; ++area)
        headless::Click(team == VISITORS ? 300 : 600, 395 + 25 * area);
}
// Both sides managed here; then the options, both lineup screens and the pre-game screen
// are left as they are.
void ManageBothSidesAndStart() {
    ManageSide(VISITORS);
    ManageSide(HOME);
    for (int screen = 0; screen < 4; ++screen)
        headless::Key(VK_ESCAPE);
}

// The displayed game's screen answering its prompts and pauses with "1" as they come, a
// given number of times; then, at the next prompt, a click on one of its buttons and Escape.
class CWalkGameScreen : public CDisplayedGameScreen {
public:
    void Script(int answers, std::optional<CButtonSeen> click = std::nullopt) {
        m_answers = answers;
        m_click = std::move(click);
    }
    void AskPitchingStrategy(CGameState& game) override {
        AtPrompt();
        CDisplayedGameScreen::AskPitchingStrategy(game);
    }
    void AskDefensiveAlignment(CGameState& game) override {
        AtPrompt();
        CDisplayedGameScreen::AskDefensiveAlignment(game);
    }
    void AskOffensiveStrategy(CGameState& game) override {
        AtPrompt();
        CDisplayedGameScreen::AskOffensiveStrategy(game);
    }
    void AskContinue(CGameState& game) override {
        AtPrompt();
        CDisplayedGameScreen::AskContinue(game);
    }
    void PauseForKey(CGameState& game) override {
        AtPause();
        CDisplayedGameScreen::PauseForKey(game);
    }
    void WaitForKeyOrClick(CGameState& game) override {
        AtPause();
        CDisplayedGameScreen::WaitForKeyOrClick(game);
    }

private:
    // A pause is answered while a click is still to come, so that the click meets a prompt.
    void AtPause() {
        if (m_answers > 0 || m_click)
            headless::Key('1');
    }
    void AtPrompt() {
        if (m_answers > 0) {
            --m_answers;
            headless::Key('1');
        } else if (m_click) {
            // What the button opens is shown and then closed: a viewer draws only once it
            // has looked for input.
            ClickButton(*m_click);
            headless::Key(VK_ESCAPE);
            m_click.reset();
        }
    }

    int m_answers = 0;
    std::optional<CButtonSeen> m_click;
};

class ScreenReadabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_directory(BUILT_PROGRAM / "graphics"))
            GTEST_SKIP() << "no built program folder in " << BUILT_PROGRAM;
        CopyBuiltPictures(m_display.Folder().Path());
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 7;
        spec.m_teamCount = 8;
        spec.m_divisionsPerLeague = 2;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        CopyBuiltPictures(m_league->Folder()->Path());
        CopyBuiltLogos(spec.m_teamCount);
        CopyBuiltParkLayout();

        m_savedTargets = g_mainScreenTargets;
        g_mainScreenTargets = CMainScreenTargets();
        g_mainScreenTargets.playerCard = RunPlayerCard;
        InstallTeamScreens(g_mainScreenTargets);
        g_mainScreenTargets.leagueSetup = RunLeagueSetup;
        g_mainScreenTargets.createLeague = RunCreateLeague;
        InstallHistoryScreens(g_mainScreenTargets);
        InstallLeaderScreens(g_mainScreenTargets);
        InstallNewsScreens(g_mainScreenTargets);
        InstallReportScreens(g_mainScreenTargets);
        m_previousUi = InstallPanelLeagueUi();
        g_mainScreenTargets.springTraining = RunSpringTrainingScreen;
        g_mainScreenTargets.calendar = RunCalendarScreen;
        InstallTransactionScreens(g_mainScreenTargets);
        m_team.Load(1);
        m_team.BuildOrganizationList();
    }
    void TearDown() override {
        if (m_previousUi != nullptr)
            g_leagueUi = m_previousUi;
        g_mainScreenTargets = m_savedTargets;
        g_menuBar.reset();
        g_command = CMD_NONE;
        m_league.reset();
    }

    // Runs a screen until it waits for input that the script no longer has.
    void Open(const std::string& name, const std::function<void()>& script, const std::function<void()>& run) {
        m_check.BeginScreen(name);
        if (script)
            script();
        try {
            run();
        } catch (const headless::CScriptExhausted&) {
        }
        m_check.CheckBackBuffer();
        // KORVANE_WALK_FRAMES=<folder> keeps each case's last frame there for a person to look at.
        if (const char* frames = std::getenv("KORVANE_WALK_FRAMES"))
            headless::SaveBackBuffer((fs::path(frames) / (name + ".bmp")).string());
        g_batchPresent = false;
        g_command = CMD_NONE;
    }
    void Phase(const std::function<void(CLeagueRecord&)>& set) {
        CLeagueRecord& l = g_league->GetRecord();
        l.m_isCoachHiringPeriod = l.m_isCoachSystemOn = l.m_isFreeAgencyPeriod = l.m_isAmateurDraftPending = 0;
        l.m_isInitialDraftPending = l.m_isSpringTraining = l.m_isSeasonOver = 0;
        if (set)
            set(l);
    }
    CPlayer& SomePlayer() {
        for (auto& player : g_allPlayers)
            if (player)
                return *player;
        throw std::runtime_error("the league has no player");
    }

    CPlayerStatistics m_statistics;
    CNewspaperStories m_stories;
    CAnnouncer m_announcer{CommentaryPanel()};
    CDisplayedGameScreen m_gameScreen;
    CHeadlessDisplay m_display{ShippedDisplaySettings()};
    std::unique_ptr<CTestLeague> m_league;
    CMainScreenTargets m_savedTargets;
    CLeagueUi* m_previousUi = nullptr;
    CTeam m_team;
    CReadabilityCheck m_check;
};

std::string FaultList(const std::vector<std::string>& faults) {
    std::string list;
    for (const std::string& fault : faults)
        list += "  " + fault + "\n";
    return list;
}

} // namespace

TEST_F(ScreenReadabilityTest, EveryTextStandsOutAndStaysInsideItsPanel) {
    auto& t = g_mainScreenTargets;
    CTeam& team = m_team;
    struct CCase {
        const char* name;
        std::function<void(CLeagueRecord&)> phase;
        std::function<void()> script;
        std::function<void()> run;
    };
    const std::vector<CCase> cases = {
        {"main screen", {}, {}, [] { CLeagueMainScreen(g_mainScreenTargets).Run(); }},
        {"calendar", {}, {}, [&] { t.calendar(); }},
        {"league leaders", {}, {}, [&] { t.leagueLeaders(); }},
        {"league history", {}, {}, [&] { t.leagueHistory(); }},
        {"hall of fame", {}, {}, [&] { t.hallOfFame(); }},
        {"league setup", {}, {}, [&] { t.leagueSetup(); }},
        {"newspaper", {}, {}, [&] { t.newspaper(); }},
        {"record book", {}, {}, [&] { t.recordBook(); }},
        {"free agent pool", {}, {}, [&] { t.freeAgentPool(); }},
        {"player trade", {}, {}, [&] { t.playerTrade(); }},
        {"html export options", {}, {}, [&] { t.htmlExportOptions(); }},
        {"create league", {}, {}, [&] { t.createLeague(); }},
        {"coach hiring", [](CLeagueRecord& l) { l.m_isCoachHiringPeriod = l.m_isCoachSystemOn = 1; }, {},
         [&] { t.coachHiring(); }},
        {"free agency", [](CLeagueRecord& l) { l.m_isFreeAgencyPeriod = 1; }, {}, [&] { t.freeAgency(); }},
        {"amateur draft", [](CLeagueRecord& l) { l.m_isAmateurDraftPending = 1; }, {}, [&] { t.draft(); }},
        {"initial draft", [](CLeagueRecord& l) { l.m_isInitialDraftPending = 1; }, {}, [&] { t.draft(); }},
        {"spring training", [](CLeagueRecord& l) { l.m_isSpringTraining = 1; }, {}, [&] { t.springTraining(); }},
        {"team overview", {}, {}, [&] { t.teamOverview(team); }},
        {"pitching staff", {}, {}, [&] { t.pitchingStaff(team); }},
        {"lineups", {}, {}, [&] { t.lineups(team); }},
        {"depth charts", {}, {}, [&] { t.depthCharts(team); }},
        {"roster moves", {}, {}, [&] { t.rosterMoves(team); }},
        {"front office", {}, {}, [&] { t.frontOffice(team); }},
        {"team schedule", {}, {}, [&] { t.teamSchedule(team); }},
        {"team setup", {}, {}, [&] { t.teamSetup(team); }},
        {"team coaches", [](CLeagueRecord& l) { l.m_isCoachSystemOn = 1; }, {}, [&] { t.teamCoaches(team); }},
        {"player card", {}, {}, [&] { t.playerCard(SomePlayer(), &team); }},
        {"league setup menu",
         [](CLeagueRecord& l) {
             l.m_isFinancialSystemOn = 1;
             l.m_teamCashMaximum = INT_MAX;
         },
         HoverLeagueSetupMenu, [&] { t.leagueSetup(); }},
        {"expanded standings", {}, ChooseExpandedStandings, [] { CLeagueMainScreen(g_mainScreenTargets).Run(); }},
        {"schedule editor, a day without games", {}, [] { headless::Click(120, 95); }, RunScheduleEditor},
        {"schedule generator", {}, {}, [] { CScheduleGenerator().RunScheduleGenerator(); }},
        {"league structure editor", {}, {}, RunLeagueStructureEditor},
        {"ballpark editor", {}, {}, RunBallparkEditor},
        {"record book, a long name typed",
         {},
         [] {
             headless::Click(150, 250);
             headless::Type("Bartholomew Maximilian Fitzgerald-Worthington");
             headless::Key(VK_RETURN);
         },
         [&] { t.recordBook(); }},
        {"challenge score", {}, {}, [] { ShowChallengeScore("KINGSBRIDGE", 55, false); }},
        {"champion's score", {}, {}, [] { ShowChallengeScore("KINGSBRIDGE", 95, true); }},
        {"results saved", {}, {}, [] { g_leagueUi->ShowMessage("Results saved to", LONG_FOLDER + "/EXPIMP/GAME12.EXP"); }},
        {"damaged league", {}, {},
         [] {
             g_leagueUi->ShowMessage("Could not open league!",
                                     LONG_FOLDER + ": Teams.dat: team 3 names player 1234, who is not in players.dat.");
         }},
        {"a question", {}, {}, [] { g_leagueUi->AskYesNo("Do you really want to", "release this player?"); }},
        {"a prompt", {}, {}, [] { g_leagueUi->PromptForText("Enter the folder of the statistics", LONG_FOLDER); }},
        {"a wait panel", {}, {},
         [] {
             g_leagueUi->ShowPleaseWait("SAVING LEAGUE");
             throw headless::CScriptExhausted();
         }},
    };
    for (const CCase& c : cases) {
        Phase(c.phase);
        Open(c.name, c.script, c.run);
        if (c.script)
            continue;
        // What the screen's buttons open: a sample of them, spread evenly over the screen's
        // buttons (every button of every screen would take minutes under the sanitizers).
        // Buttons that start long runs (simulations, resets, exports) are left out.
        const std::vector<CButtonSeen> buttons = SafeButtonsDrawn();
        const std::size_t step = std::max<std::size_t>(1, buttons.size() / BUTTONS_PER_SCREEN);
        for (std::size_t i = step / 2; i < buttons.size(); i += step) {
            const CButtonSeen& b = buttons[i];
            Phase(c.phase);
            Open(std::string(c.name) + " > " + b.caption, [&b] { headless::Click((b.left + b.right) / 2, (b.top + b.bottom) / 2); },
                 c.run);
        }
    }
    EXPECT_GT(m_check.TextsMeasured(), 500);
    EXPECT_TRUE(m_check.Faults().empty()) << m_check.Faults().size() << " faults:\n" << FaultList(m_check.Faults());
}

// The displayed game from its options to its box score: the options, the lineups and the
// pre-game screen before it, the scoreboard, the pitcher's and batter's boxes, the field, the
// play-by-play with its pauses and the strategy menus a few batters in, and what its buttons
// open (the box score and the game log, the lineup change, Simulate's question, the quit
// question). Every case plays the game again from its start.
TEST_F(ScreenReadabilityTest, TheDisplayedGameItsMenusPausesAndViewers) {
    CWalkGameScreen screen;
    Open("game options", {}, PlayDisplayedGame);
    Open("game, the visitors' lineup",
         [] {
             ManageSide(VISITORS);
             ManageSide(HOME);
             headless::Key(VK_ESCAPE);
         },
         PlayDisplayedGame);
    Open("game, pre-game screen",
         [] {
             ManageSide(VISITORS);
             ManageSide(HOME);
             for (int screen = 0; screen < 3; ++screen)
                 headless::Key(VK_ESCAPE);
         },
         PlayDisplayedGame);
    screen.Script(24);
    Open("game, a few batters in", ManageBothSidesAndStart, PlayDisplayedGame);
    ASSERT_GE(ButtonsDrawn().size(), 6u) << "the game screen drew no buttons";
    for (const char* caption : {"Box Score", "Replay PbP", "Offensive Roster", "Defensive Roster", "Simulate",
                                "Quit Game"}) {
        screen.Script(6, ButtonDrawn(caption));
        Open(std::string("game > ") + caption, ManageBothSidesAndStart, PlayDisplayedGame);
    }
    // Simulated to its end: the final box score in its viewer, then its game log. The viewer
    // runs as the game ends, where nothing may break off: it is closed with Escape.
    const CButtonSeen simulate = ButtonDrawn("Simulate");
    screen.Script(0);
    Open("game, simulated to the end",
         [&simulate] {
             ManageBothSidesAndStart();
             ClickButton(simulate);
             headless::Click(638, 405); // "End", after "2nd" .. "9th"
             headless::Key(VK_ESCAPE);
         },
         PlayDisplayedGame);
    const CButtonSeen gameLog = ButtonDrawn("Show Game Log");
    Open("game, its game log",
         [&] {
             ManageBothSidesAndStart();
             ClickButton(simulate);
             headless::Click(638, 405);
             ClickButton(gameLog);
             headless::Key(VK_ESCAPE);
         },
         PlayDisplayedGame);
    EXPECT_GT(m_check.TextsMeasured(), 500);
    EXPECT_TRUE(m_check.Faults().empty()) << m_check.Faults().size() << " faults:\n" << FaultList(m_check.Faults());
}

// The import dialogs: the league structure editor's team import with its form, its prompts,
// its team list and the import itself; the historic league page of Create League; the free
// agent pool's player import; the new season's historic rookies; the previous version's
// league import; the web site export's folder question.
TEST_F(ScreenReadabilityTest, TheImportDialogs) {
    // The repository's example database, in a folder whose name is long, as a user's may be.
    const fs::path database = fs::path(m_league->Folder()->Path()) / "historical statistics database 4.x (free)";
    fs::create_directories(database);
    for (const fs::directory_entry& entry : fs::directory_iterator(STATS_4X))
        fs::copy_file(entry.path(), database / entry.path().filename());
    const std::string databaseTyped = database.string() + "/";
    g_league->m_databasePath.clear();

    Open("league structure editor", {}, RunLeagueStructureEditor);
    const CButtonSeen importTeam = ButtonDrawn("Import Team");
    Open("team import", [&importTeam] { ClickButton(importTeam); }, RunLeagueStructureEditor);
    const CButtonSeen path = ButtonDrawn("Path to Database:");
    const CButtonSeen year = ButtonDrawn("SELECT YEAR:");
    const CButtonSeen selectTeam = ButtonDrawn("SELECT TEAM:");
    const CButtonSeen import = ButtonDrawn("IMPORT TEAM");
    const auto formFilled = [&] {
        ClickButton(importTeam);
        ClickButton(path);
        headless::Type(databaseTyped);
        headless::Key(VK_RETURN);
        ClickButton(year);
        headless::Type("1955");
        headless::Key(VK_RETURN);
    };
    Open("team import, its path prompt", [&] {
        ClickButton(importTeam);
        ClickButton(path);
        headless::Type(databaseTyped);
    }, RunLeagueStructureEditor);
    Open("team import, the form filled in", formFilled, RunLeagueStructureEditor);
    Open("team import, its team list", [&] {
        formFilled();
        ClickButton(selectTeam);
    }, RunLeagueStructureEditor);
    const CButtonSeen team = ButtonDrawn("BOS,AL,1955");
    Open("team import, a team picked", [&] {
        formFilled();
        ClickButton(selectTeam);
        ClickButton(team);
    }, RunLeagueStructureEditor);
    Open("team import, imported", [&] {
        formFilled();
        ClickButton(selectTeam);
        ClickButton(team);
        ClickButton(import);
    }, RunLeagueStructureEditor);

    Open("create league", {}, [] { g_mainScreenTargets.createLeague(); });
    const CButtonSeen historic = ButtonDrawn("Historic League");
    Open("create league, a historic league", [&historic] { ClickButton(historic); },
         [] { g_mainScreenTargets.createLeague(); });

    g_league->m_playerImportPath.clear();
    Open("free agent pool", {}, [] { g_mainScreenTargets.freeAgentPool(); });
    const CButtonSeen importPlayer = ButtonDrawn("Import Player from Database");
    Open("free agent pool, a player imported",
         [&] {
             ClickButton(importPlayer);
             headless::Type(databaseTyped);
             headless::Key(VK_RETURN);
             headless::Type("nosuchid01");
             headless::Key(VK_RETURN);
             headless::Type("1955");
             headless::Key(VK_RETURN);
             headless::Click(435, 460); // version 4.x: Yes
         },
         [] { g_mainScreenTargets.freeAgentPool(); });

    Phase([](CLeagueRecord& l) { l.m_year = 1955; });
    Open("a new season's historic rookies",
         [&] {
             headless::Click(435, 460); // to their original teams: Yes
             headless::Type(databaseTyped);
             headless::Key(VK_RETURN);
             headless::Click(435, 460); // version 4.x: Yes
         },
         [] { ImportSeasonPlayersIntoLeague(); });
    Phase({});

    Open("web site export, its folder question", [] { headless::Click(585, 460); }, [] {
        CopyToFixedField("no site folder yet", g_league->m_siteFolder, sizeof g_league->m_siteFolder);
        GenerateLeagueWebSite();
    });

    // The previous version's league: a path that is none, a folder that holds no league, then
    // this league's own folder imported under a new name (it becomes the current league).
    Open("previous version import, no such path",
         [] {
             headless::Type(LONG_FOLDER);
             headless::Key(VK_RETURN);
         },
         ImportPreviousVersionLeague);
    const std::string notALeague = database.string();
    Open("previous version import, no league",
         [&notALeague] {
             headless::Type(notALeague);
             headless::Key(VK_RETURN);
         },
         ImportPreviousVersionLeague);
    const std::string thisLeague = fs::path(ResolvePath(LeaguePath("league.dat"))).parent_path().string();
    Open("previous version import",
         [&thisLeague] {
             headless::Type(thisLeague);
             headless::Key(VK_RETURN);
             headless::Type("IMPORTED LEAGUE");
             headless::Key(VK_RETURN);
         },
         ImportPreviousVersionLeague);

    EXPECT_GT(m_check.TextsMeasured(), 200);
    EXPECT_TRUE(m_check.Faults().empty()) << m_check.Faults().size() << " faults:\n" << FaultList(m_check.Faults());
}
