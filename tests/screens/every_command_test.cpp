// Every command of the screens' command tables, each on a fresh copy of a league in use (a
// season played, the change of year made: records in the book, careers, retired players, a
// hall of fame and a history), then two checks: saving everything the program keeps writes
// nothing (a kill right after any command loses nothing), and nothing the league has earned
// is fewer than before (the commands made to erase it aside, named below). The commands are
// read from the screens' own tables (the buttons each draws with their codes, the menus each
// adds, the main menu bar's), so that a command added to a table later is checked without
// anyone listing it here. A command that asks is answered as a user who goes ahead answers; a
// command that opens another screen is followed only as far as that screen opening and
// closing (its own commands are its own table's, walked where it is listed below).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "MainScreenTestSupport.h"
#include "WalkLeague.h"
#include "history/HallOfFameScreen.h"
#include "history/HistoryScreens.h"
#include "history/RecordBookScreen.h"
#include "leaders/LeagueLeadersScreen.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "league/TeamStep.h"
#include "news/NewsScreens.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/window.h"
#include "playercard/CoachEditor.h"
#include "playercard/PlayerViewer.h"
#include "reports/ReportScreens.h"
#include "screens/LeagueMainScreen.h"
#include "season/CalendarScreen.h"
#include "season/NewSeason.h"
#include "season/StepLeagueFixture.h"
#include "setup/BallparkEditor.h"
#include "setup/CommissionerTools.h"
#include "setup/LeagueSetupScreen.h"
#include "setup/LeagueStructureEditor.h"
#include "setup/ScheduleEditor.h"
#include "support/EarnedCounts.h"
#include "support/LeagueInUseFixture.h"
#include "support/LostLeagueFolder.h"
#include "support/NothingLeftToSave.h"
#include "teamops/SpringTrainingScreen.h"
#include "teamscreens/DepthChartScreen.h"
#include "teamscreens/FrontOfficeScreen.h"
#include "teamscreens/LineupScreen.h"
#include "teamscreens/PitchingStaffScreen.h"
#include "teamscreens/RosterMovesScreen.h"
#include "teamscreens/TeamCoachesScreen.h"
#include "teamscreens/TeamNewsScreen.h"
#include "teamscreens/TeamOverviewScreen.h"
#include "teamscreens/TeamScheduleScreen.h"
#include "teamscreens/TeamScreens.h"
#include "teamscreens/TeamSetupScreen.h"
#include "teamscreens/TradeScreen.h"
#include "testkit/LeagueFolderDifferences.h"
#include "transactions/Draft.h"
#include "transactions/DraftScreen.h"
#include "transactions/FreeAgency.h"
#include "transactions/FreeAgencyScreen.h"
#include "transactions/TransactionScreens.h"
#include "ui/CoachJobPopup.h"
#include "ui/MainScreenTargets.h"
#include "ui/PanelLeagueUi.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

namespace {

// Answers a command gets before it is only refused (Escape) and, after those too, given up.
constexpr int MAX_ANSWERS = 400;
constexpr int MAX_REFUSALS = 8;
constexpr int MAX_UNWINDING_REFUSALS = 100;
// A table with more entries than this is sampled where a test asks for it (WalkTables).
constexpr std::size_t LONG_TABLE = 20;

// Whatever a command asks while it runs is answered as a user who goes ahead would: "7", then
// Enter (Yes to a question, OK to a message, 7 typed into a prompt for a name, a number or a
// password, and so the same password twice), MAX_ANSWERS times; then Escape (No, an empty
// answer, a screen the command opened closed). One step for each poll that finds the script
// used up, so that nothing is left over for the next case.
class CGoingAheadUser {
public:
    CGoingAheadUser() {
        headless::WhenScriptRunsDry([this] { Answer(); });
    }
    ~CGoingAheadUser() { headless::WhenScriptRunsDry({}); }
    CGoingAheadUser(const CGoingAheadUser&) = delete;
    CGoingAheadUser& operator=(const CGoingAheadUser&) = delete;

    // Whether the answers ran out: the poll then threw, whoever caught it.
    bool GaveUp() const { return m_gaveUp; }

private:
    void Answer() {
        if (m_steps < 2 * MAX_ANSWERS) {
            if (m_steps++ % 2 == 0)
                headless::Type("7");
            else
                headless::Key(VK_RETURN);
        } else if (m_refusals < MAX_REFUSALS) {
            ++m_refusals;
            headless::Key(VK_ESCAPE);
        } else if (m_gaveUp && m_refusals < MAX_REFUSALS + MAX_UNWINDING_REFUSALS) {
            // Given up (the poll threw): what the screens ask as they unwind is refused, as a
            // throw out of a destructor would end the run.
            ++m_refusals;
            headless::Key(VK_ESCAPE);
        } else {
            m_gaveUp = true;
        }
    }

    int m_steps = 0;
    int m_refusals = 0;
    bool m_gaveUp = false;
};

// One entry of a table: what the user sees and the code it sends.
struct CEntry {
    std::string caption;
    int code;
};

// A screen open on the league: its table, how it acts on one of its codes (with whatever a
// code asks that the going-ahead user cannot answer scripted there), and the team it works on,
// whose copy the folder must hold after each command (null: none, or one the screen itself
// asks about, "Save changes ?", which is the user's to keep).
struct COpenScreen {
    std::vector<CEntry> entries;
    std::function<void(int code)> run;
    CTeam* heldTeam = nullptr;
    std::shared_ptr<void> keep;
};
using COpener = std::function<COpenScreen()>;

// A table: its name and the screen it is the table of, opened on the league as it stands.
struct CTable {
    std::string name;
    COpener open;
};

// Part part (0..parts-1) of the table: that share of its entries, in their order, so that one
// long table is walked by several tests.
CTable Part(const CTable& table, int part, int parts) {
    return {table.name, [open = table.open, part, parts] {
                COpenScreen screen = open();
                const std::size_t count = screen.entries.size();
                std::vector<CEntry> share;
                for (std::size_t i = 0; i < count; ++i)
                    if (static_cast<int>(i * static_cast<std::size_t>(parts) / count) == part)
                        share.push_back(screen.entries[i]);
                screen.entries = share;
                return screen;
            }};
}

// Each table with every second of its entries, short tables too, the first among them.
std::vector<CTable> EverySecondEntry(const std::vector<CTable>& tables) {
    std::vector<CTable> sampled;
    for (const CTable& table : tables)
        sampled.push_back({table.name, [open = table.open] {
                               COpenScreen screen = open();
                               std::vector<CEntry> kept;
                               for (std::size_t i = 0; i < screen.entries.size(); i += 2)
                                   kept.push_back(screen.entries[i]);
                               screen.entries = kept;
                               return screen;
                           }});
    return sampled;
}

// The table with those of its entries that keep takes.
CTable Only(const CTable& table, const std::function<bool(const CEntry&)>& keep) {
    return {table.name, [open = table.open, keep] {
                COpenScreen screen = open();
                std::erase_if(screen.entries, [&keep](const CEntry& entry) { return !keep(entry); });
                return screen;
            }};
}

// Half 0 or 1 of the tables, in their order.
std::vector<CTable> HalfOf(const std::vector<CTable>& tables, int half) {
    const std::size_t middle = (tables.size() + 1) / 2;
    return half == 0 ? std::vector<CTable>(tables.begin(), tables.begin() + static_cast<std::ptrdiff_t>(middle))
                     : std::vector<CTable>(tables.begin() + static_cast<std::ptrdiff_t>(middle), tables.end());
}

// Codes the walk does not run in a screen's table, by rule: the quit ends the program; a code
// of the main menu bar (File, League, the teams, the team menu: 2000..2999) leaves the screen
// for the main screen, which opens what it names there: the main menu's own table
// (MainMenuEntries), and the team menu's screens, each walked as its own table.
bool IsRunByTheWalk(int code) { return code != CMD_QUIT && (code < 2000 || code > 2999) && code != CMD_NONE; }

void AddEntry(std::vector<CEntry>& entries, const std::string& caption, int code) {
    if (!IsRunByTheWalk(code) || code == CMD_MENU_SEPARATOR)
        return;
    for (const CEntry& entry : entries)
        if (entry.code == code)
            return;
    entries.push_back({caption, code});
}

std::vector<CEntry> ButtonEntries(const CScreenButtons& buttons) {
    std::vector<CEntry> entries;
    for (int i = 0; i < buttons.Count(); ++i)
        AddEntry(entries, buttons.At(i)->m_caption, buttons.At(i)->m_command);
    return entries;
}

// The entries of the bar's menus, named after the menu (each menu for an empty title).
void AddMenuEntries(std::vector<CEntry>& entries, const CScreenMenuBar& bar, const std::string& title = "") {
    for (const auto& menu : bar.m_menus)
        if (title.empty() || menu->m_title == title)
            for (const auto& item : menu->m_items)
                if (!item->IsSeparator())
                    AddEntry(entries, menu->m_title + " > " + item->m_text, item->m_command);
}

// The entries of a screen's own menu on the main bar.
void AddMenuEntries(std::vector<CEntry>& entries, const std::string& title) {
    ASSERT_TRUE(g_menuBar);
    AddMenuEntries(entries, *g_menuBar, title);
}

// A screen of the class made on the heap and kept with the case.
template <class Screen, class... Args> std::shared_ptr<Screen> Make(Args&&... args) {
    return std::make_shared<Screen>(std::forward<Args>(args)...);
}

// The first player of the team's organisation (an active regular of a generated team).
CPlayer* FirstPlayerOf(int number) {
    CTeam team;
    team.Load(number);
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
        if (CPlayer* player = PlayerById(team.GetPlayerSlot(slot)))
            return player;
    return nullptr;
}

// A loaded team as the main screen hands one to a team screen.
std::shared_ptr<CTeam> OpenedTeam(int number) {
    auto team = std::make_shared<CTeam>();
    team->Load(number);
    team->BuildOrganizationList();
    BuildMainMenuBar();
    AddTeamMenu(*team);
    return team;
}

// A screen open with its table as its buttons stand (buttons of the screen), acting on a code
// with run; what it needs beside it kept with it.
template <class Screen, class Buttons, class Run>
COpenScreen Opened(const std::shared_ptr<Screen>& screen, Buttons buttons, Run run,
                   std::shared_ptr<void> alsoKept = {}) {
    COpenScreen open;
    open.entries = ButtonEntries(buttons(*screen));
    open.run = [screen, run](int code) { run(*screen, code); };
    open.keep = std::make_shared<std::pair<std::shared_ptr<Screen>, std::shared_ptr<void>>>(screen, alsoKept);
    return open;
}

// The buttons of a screen that shows them (Buttons()), and of one that keeps them open to all.
constexpr auto SHOWN_BUTTONS = [](const auto& screen) -> const CScreenButtons& { return screen.Buttons(); };
constexpr auto OWN_BUTTONS = [](const auto& screen) -> const CScreenButtons& { return screen.m_buttons; };
constexpr auto RUN_COMMAND = [](auto& screen, int code) { screen.RunCommand(code); };
constexpr auto HANDLE_COMMAND = [](auto& screen, int code) { screen.HandleCommand(code); };

// A team screen opened on the team; compared: the folder must hold the screen's copy of the
// team after each command, as a kill then would lose what differs.
template <class Screen, class Run>
COpenScreen TeamScreen(const std::shared_ptr<CTeam>& team, const std::shared_ptr<Screen>& screen, Run run,
                       bool compared) {
    COpenScreen open = Opened(screen, SHOWN_BUTTONS, run, team);
    open.heldTeam = compared ? team.get() : nullptr;
    return open;
}

template <class Screen> COpenScreen LoopingTeamScreen(const std::shared_ptr<CTeam>& team, bool compared) {
    return TeamScreen(team, Make<Screen>(*team), RUN_COMMAND, compared);
}

template <class Screen> COpenScreen HandlingTeamScreen(const std::shared_ptr<CTeam>& team, bool compared) {
    return TeamScreen(team, Make<Screen>(*team), HANDLE_COMMAND, compared);
}

// The Coaches & Scout screen. Its Move asks, in a chooser of the mouse only, for the job whose
// holder the job's coach changes places with: the next job's button is clicked (the chooser
// draws them 25 pixels apart from 320 down, centred at 510), and the exchange is looked for
// in the folder, so that the move ran.
COpenScreen CoachesScreen(const std::shared_ptr<CTeam>& team) {
    COpenScreen open = HandlingTeamScreen<CTeamCoachesScreen>(team, true);
    open.run = [run = open.run, team](int code) {
        const int job = code - CMD_COACH_MOVE_BASE;
        if (job < 1 || job > COACH_JOB_COUNT) {
            run(code);
            return;
        }
        const int other = job % COACH_JOB_COUNT + 1;
        headless::Click(510, 330 + 25 * (other - 1));
        const int moved = team->m_coachIds[job - 1];
        const int exchanged = team->m_coachIds[other - 1];
        ASSERT_NE(moved, exchanged) << "jobs " << job << " and " << other << " hold the same coach";
        // Over a league that awaits its rollback the move is refused: the coaches stay.
        const bool refused = IsLeagueAwaitingRollback();
        run(code);
        CTeam written;
        written.Load(team->m_number);
        EXPECT_EQ(written.m_coachIds[other - 1], refused ? exchanged : moved)
            << "the coach of job " << job << (refused ? " moved" : " not moved");
        EXPECT_EQ(written.m_coachIds[job - 1], refused ? moved : exchanged)
            << "the coach of job " << other << (refused ? " moved" : " not moved");
    };
    return open;
}

// The team screens of the team menu, by its codes: a code of the menu without one here fails
// the walk, so that a new team screen is walked too. The staff screens ask "Save changes ?" as
// they are left: their team is the user's to keep, not compared.
COpenScreen OpenTeamScreen(int code, int number) {
    const std::shared_ptr<CTeam> team = OpenedTeam(number);
    switch (code) {
    case CMD_TEAM_ROSTER:
        return LoopingTeamScreen<CTeamOverviewScreen>(team, false);
    case CMD_TEAM_PITCHING_STAFF:
        return LoopingTeamScreen<CPitchingStaffScreen>(team, false);
    case CMD_TEAM_LINEUPS:
        return LoopingTeamScreen<CLineupScreen>(team, false);
    case CMD_TEAM_DEPTH_CHARTS:
        return LoopingTeamScreen<CDepthChartScreen>(team, false);
    case CMD_TEAM_TRANSACTIONS:
        return LoopingTeamScreen<CRosterMovesScreen>(team, true);
    case CMD_TEAM_FRONT_OFFICE:
        return HandlingTeamScreen<CFrontOfficeScreen>(team, true);
    case CMD_TEAM_COACHES:
        return CoachesScreen(team);
    case CMD_TEAM_SCHEDULE:
        return HandlingTeamScreen<CTeamScheduleScreen>(team, false);
    case CMD_TEAM_SETUP:
        return HandlingTeamScreen<CTeamSetupScreen>(team, true);
    case CMD_TEAM_NEWS_REPORTS:
        return TeamScreen(
            team, Make<CTeamNewsScreen>(number),
            [](CTeamNewsScreen& screen, int c) { screen.ShowSection(c); }, false);
    default:
        ADD_FAILURE() << "the team menu's entry " << code << " opens a screen the walk cannot open";
        return {};
    }
}

// The team menu's screens in three groups, each walked by a test of its own: the four that
// list the team's players (with the same dozens of display and sort buttons each), the
// editors (Team Setup, Front Office: each field a command of its own), and the others, where a
// screen new to the menu is walked too.
enum class ETeamScreens { LISTS, EDITORS, OTHERS };

ETeamScreens TeamScreensOf(int teamMenuCode) {
    switch (teamMenuCode) {
    case CMD_TEAM_ROSTER:
    case CMD_TEAM_PITCHING_STAFF:
    case CMD_TEAM_LINEUPS:
    case CMD_TEAM_DEPTH_CHARTS:
        return ETeamScreens::LISTS;
    case CMD_TEAM_SETUP:
    case CMD_TEAM_FRONT_OFFICE:
        return ETeamScreens::EDITORS;
    default:
        return ETeamScreens::OTHERS;
    }
}

// The main screen: its table the status panel's button of the league's phase (none in the
// season) and the display selector's entries.
COpenScreen OpenMainScreen() {
    const auto screen = Make<CLeagueMainScreen>(g_mainScreenTargets);
    COpenScreen open = Opened(screen, SHOWN_BUTTONS, RUN_COMMAND);
    if (screen->DisplaySelector() != nullptr)
        AddMenuEntries(open.entries, *screen->DisplaySelector());
    return open;
}

// The entries of the main menu bar the walk leaves out, each for its reason: what leaves the
// league (another league opened, a new one made or imported) or the program; and the Teams
// menu, whose entries open a team's screens, walked by the team menu's tables.
const std::map<int, const char*> MAIN_MENU_LEFT_OUT = {
    {CMD_OPEN_LEAGUE, "opens another league"},
    {CMD_CREATE_LEAGUE, "makes a new league and opens it"},
    {CMD_IMPORT_OLD_LEAGUE, "imports a league of the previous version and opens it"},
    {CMD_QUIT, "ends the program"},
};
const char* const TEAMS_MENU = "Teams";

// The entries of the main menu bar as the main screen builds it for the league's phase, but
// those left out.
std::vector<CEntry> MainMenuEntries() {
    std::vector<CEntry> entries;
    if (!g_menuBar) {
        ADD_FAILURE() << "the main screen built no menu bar";
        return entries;
    }
    for (const auto& menu : g_menuBar->m_menus) {
        if (menu->m_title == TEAMS_MENU)
            continue;
        for (const auto& item : menu->m_items)
            if (!item->IsSeparator() && MAIN_MENU_LEFT_OUT.count(item->m_command) == 0)
                entries.push_back({menu->m_title + " > " + item->m_text, item->m_command});
    }
    return entries;
}

// The main screen with the main menu bar's entries as its table, each run as the screen runs
// a choice of its bar. The exhibition game is played between the first two teams, picked
// in its lists.
COpenScreen OpenMainMenu() {
    const auto screen = Make<CLeagueMainScreen>(g_mainScreenTargets);
    COpenScreen open = Opened(screen, SHOWN_BUTTONS, RUN_COMMAND);
    open.entries = MainMenuEntries();
    open.run = [screen](int code) {
        if (code == CMD_EXHIBITION_GAME) {
            ScriptTeamPick(1);
            ScriptTeamPick(2);
            headless::ClearDrawLog();
        }
        screen->RunCommand(code);
        if (code == CMD_EXHIBITION_GAME) {
            EXPECT_FALSE(DrawnTexts("CHOOSE HOME TEAM").empty()) << "the exhibition's teams were not picked";
            EXPECT_TRUE(DrawnTexts("A team cannot play itself!").empty()) << "no exhibition game was played";
        }
    };
    return open;
}

// A screen that acts on its codes only in its own loop: a code is run as the user runs it, a
// click on its button, with the loop left as the going-ahead user leaves it (Escape, once
// the command's questions are answered).
template <class Screen> COpenScreen ClickedScreen(const std::shared_ptr<Screen>& screen) {
    COpenScreen open = Opened(screen, OWN_BUTTONS, [](Screen&, int) {});
    open.run = [screen](int code) {
        const CScreenButtons& buttons = screen->m_buttons;
        for (int i = 0; i < buttons.Count(); ++i) {
            const CScreenButton& button = *buttons.At(i);
            if (button.m_command != code)
                continue;
            const int x = (button.m_left + button.m_right) / 2;
            const int y = (button.m_top + button.m_bottom) / 2;
            // Pressed and released as two steps, and the mouse at rest for the click's pass.
            headless::Click(x, y, x, y);
            headless::MoveMouse(x, y);
            screen->Run();
            return;
        }
        ADD_FAILURE() << "no button sends " << code;
    };
    return open;
}

// The first coach of team 1's staff, as the team's Coaches & Scout screen edits him.
std::shared_ptr<CCoach> FirstCoachOfTeam1() {
    std::vector<std::unique_ptr<CCoach>> coaches;
    LoadAllCoaches(coaches, false);
    CTeam team;
    team.Load(1);
    for (auto& coach : coaches)
        if (coach && coach->m_id == team.GetCoachId(1))
            return std::shared_ptr<CCoach>(std::move(coach));
    ADD_FAILURE() << "team 1 has no coach in its first job";
    return std::make_shared<CCoach>();
}

// The editors League Setup and the team screens open, each a table of its own: its fields and
// buttons as its commands.
COpenScreen OpenBallparkEditor() {
    auto editor = Make<CBallparkEditor>(1);
    editor->Draw();
    return Opened(editor, OWN_BUTTONS, HANDLE_COMMAND);
}

COpenScreen OpenCoachEditor() {
    const std::shared_ptr<CCoach> coach = FirstCoachOfTeam1();
    auto editor = Make<CCoachEditor>(*coach);
    editor->Draw();
    COpenScreen open = Opened(editor, OWN_BUTTONS, [](CCoachEditor& e, int code) { e.EditInStep(code); }, coach);
    // A code from COACH_EDIT_LEAVE_FROM on leaves the editor: it edits nothing.
    std::erase_if(open.entries, [](const CEntry& entry) { return entry.code >= COACH_EDIT_LEAVE_FROM; });
    return open;
}

COpenScreen OpenStructureEditor() {
    auto editor = Make<CLeagueStructureEditor>();
    return Opened(editor, OWN_BUTTONS, [](CLeagueStructureEditor& e, int code) {
        e.HandleCommand(code);
        e.Redraw();
    });
}

COpenScreen OpenScheduleEditor() {
    auto editor = Make<CScheduleEditor>();
    return Opened(editor, OWN_BUTTONS, [](CScheduleEditor& e, int code) {
        e.HandleCommand(code);
        e.Draw();
    });
}

// The calendar: its buttons and its Simulate menu. "Play" is the game screen's (a game the user
// manages, pitch by pitch, whose commands are its own); "Sim" beside it is the same game's step
// unwatched.
CTable CalendarTable() {
    return {"Calendar", [] {
                COpenScreen open = Opened(Make<CCalendarScreen>(), OWN_BUTTONS, HANDLE_COMMAND);
                AddMenuEntries(open.entries, "Simulate");
                std::erase_if(open.entries, [](const CEntry& entry) {
                    return entry.code >= CMD_PLAY_GAME_BASE && entry.code < CMD_IMPORT_GAME_BASE;
                });
                return open;
            }};
}

CTable DraftTable() {
    return {"Draft", [] { return Opened(Make<CDraftScreen>(), OWN_BUTTONS, RUN_COMMAND); }};
}

CTable FreeAgencyTable() {
    return {"Free agency", [] {
                FillFreeAgentPool(false);
                return Opened(Make<CFreeAgencyScreen>(), OWN_BUTTONS, RUN_COMMAND);
            }};
}

// The team menu's entries, as the team screens add it.
std::vector<CEntry> TeamMenuEntries(int number) {
    const std::shared_ptr<CTeam> team = OpenedTeam(number);
    std::vector<CEntry> entries;
    for (const auto& menu : g_menuBar->m_menus)
        if (menu->m_title == team->GetName())
            for (const auto& item : menu->m_items)
                if (!item->IsSeparator())
                    entries.push_back({item->m_text, item->m_command});
    return entries;
}

// The lines of WhatSavingEverythingChanges, players.dat's gathered by the byte of the record
// they name (thousands of players changed at the same few fields make one line each).
std::string Summary(const std::vector<std::string>& lines) {
    std::map<std::string, int> playersAtByte;
    std::vector<std::string> others;
    const std::string playerLine = "players.dat: player ";
    for (const std::string& line : lines) {
        const std::size_t byte = line.find("), byte ");
        if (line.rfind(playerLine, 0) == 0 && byte != std::string::npos)
            ++playersAtByte[line.substr(byte + 3)];
        else
            others.push_back(line);
    }
    std::ostringstream text;
    for (const auto& [where, count] : playersAtByte)
        text << "\n  players.dat: " << count << " players, first change at " << where;
    for (const std::string& line : others)
        text << "\n  " << line;
    return text.str();
}

// The league in use in its new season, as the walk lays it out: an internet league (its
// commissioner's rows shown) with the financial and coach systems on, team 1 human-managed
// with no password, the days' games waiting.
void LayOutSeason() {
    CLayingOutLeague layingOut;
    g_league->m_isInternetLeague = 1;
    g_league->m_isFinancialSystemOn = 1;
    g_league->m_isCoachSystemOn = 1;
    ASSERT_TRUE(g_league->Save());
    CTeam team;
    team.Load(1);
    team.m_isHumanManaged = 1;
    ASSERT_TRUE(team.Save(1));
}

// The commands whose purpose is to erase what a league has earned, by the table they are
// in: League Setup's erasing of the career statistics and its two resets of the league, the
// record book's clearing, and the hall of fame's removal of a member. After them, what they
// erase may be fewer.
const char* const LEAGUE_SETUP = "League Setup";
const char* const RECORD_BOOK = "Record book";
const char* const HALL_OF_FAME = "Hall of Fame";

bool ErasesWhatWasEarned(const std::string& table, int code) {
    if (table == LEAGUE_SETUP)
        return code == SETUP_ERASE_CAREER_STATS || code == SETUP_RESET_LEAGUE || code == SETUP_RESET_FOR_DRAFT;
    if (table == RECORD_BOOK)
        return code == CMD_RECORDS_CLEAR;
    if (table == HALL_OF_FAME)
        return code >= CMD_HOF_DELETE_FIRST && code <= CMD_HOF_DELETE_LAST;
    return false;
}

// The panels, counting the messages a command shows of one kind (line1|line2).
class CCountingPanels : public CLeagueUi {
public:
    CCountingPanels(CLeagueUi& panels, std::string counted)
        : m_panels(panels), m_counted(std::move(counted)) {
        g_leagueUi = this;
    }
    ~CCountingPanels() override { g_leagueUi = &m_panels; }
    CCountingPanels(const CCountingPanels&) = delete;
    CCountingPanels& operator=(const CCountingPanels&) = delete;

    int Count() const { return m_count; }

    void ShowProgressWait(const std::string& message, int percent) override {
        m_panels.ShowProgressWait(message, percent);
    }
    void ShowPleaseWait(const std::string& message) override { m_panels.ShowPleaseWait(message); }
    void ShowMessage(const std::string& line1, const std::string& line2) override {
        if (line1 + "|" + line2 == m_counted)
            ++m_count;
        m_panels.ShowMessage(line1, line2);
    }
    bool AskYesNo(const std::string& line1, const std::string& line2) override {
        return m_panels.AskYesNo(line1, line2);
    }
    int ChooseNewPlayerPosition() override { return m_panels.ChooseNewPlayerPosition(); }
    std::string PromptForPassword(const std::string& line1, const std::string& line2) override {
        return m_panels.PromptForPassword(line1, line2);
    }
    std::string PromptForText(const std::string& line1, const std::string& line2) override {
        return m_panels.PromptForText(line1, line2);
    }
    void FinishChallengeSeason() override { m_panels.FinishChallengeSeason(); }

private:
    CLeagueUi& m_panels;
    std::string m_counted;
    int m_count = 0;
};

// The walk's own reading and saving (a case's league put back, the counts, the check's save)
// shows the user no panel: drawn, their progress would cost more than most commands. What it
// had to tell fails the case.
template <class Work> auto Quietly(Work work) {
    const CRecordingLeagueUi quiet;
    auto result = work();
    EXPECT_TRUE(quiet.Messages().empty()) << ::testing::PrintToString(quiet.Messages());
    return result;
}

class EveryCommandTest : public CStepLeagueFixture {
protected:
    void SetUp() override {
        CStepLeagueFixture::SetUp();
        m_targets = g_mainScreenTargets;
        m_book = std::move(g_recordBook);
        m_kept = KeptWalkLeague();
        ASSERT_FALSE(m_kept.empty()) << "no league in use to walk";
        // The screens the program's start-up installs, but those that leave the league.
        g_mainScreenTargets = CMainScreenTargets();
        g_mainScreenTargets.playerCard = RunPlayerCard;
        InstallTeamScreens(g_mainScreenTargets);
        g_mainScreenTargets.leagueSetup = RunLeagueSetup;
        InstallHistoryScreens(g_mainScreenTargets);
        InstallLeaderScreens(g_mainScreenTargets);
        InstallNewsScreens(g_mainScreenTargets);
        InstallReportScreens(g_mainScreenTargets);
        g_mainScreenTargets.springTraining = RunSpringTrainingScreen;
        g_mainScreenTargets.resetSeason = ResetSeason;
        g_mainScreenTargets.calendar = RunCalendarScreen;
        g_mainScreenTargets.proceedToNextYear = [] { g_league->ProceedToNextYear(); };
        InstallTransactionScreens(g_mainScreenTargets);
        m_recording = InstallPanelLeagueUi();
    }
    void TearDown() override {
        if (m_recording != nullptr)
            g_leagueUi = m_recording;
        g_mainScreenTargets = m_targets;
        g_recordBook = std::move(m_book);
        g_menuBar.reset();
        g_command = CMD_NONE;
        g_freeAgentPool.clear();
        g_draftPool.clear();
    }

    // The league in use in the state given, in this test's own league folder.
    void StartFrom(ELeagueInUse state) {
        if (!m_league)
            Build(WalkLeagueSpec());
        ASSERT_TRUE(RestoreLeagueInUse(m_kept, state));
        Reload();
    }

    // The league in use in its new season (LayOutSeason), the one every case starts from.
    void KeepASeason() {
        StartFrom(ELeagueInUse::SEASON);
        LayOutSeason();
        Keep();
    }

    // The league in use after the change of year (ELeagueInUse::OFFSEASON): the draft under
    // way, free agency in its first round, the one every case starts from.
    void KeepTheOffseason() {
        StartFrom(ELeagueInUse::OFFSEASON);
        ASSERT_NE(g_league->m_isAmateurDraftPending, 0);
        ASSERT_NE(g_league->m_isFreeAgencyPeriod, 0);
        Keep();
    }

    // The league as it stands becomes the one every case starts from, and what it has earned
    // what no case may leave fewer.
    void Keep() {
        std::filesystem::copy(m_folder, m_pristine.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        m_earned = Quietly(CountEarned);
    }

    // The kept league put back and read as the program holds it once the schedule has been
    // opened: its record book too.
    void RestoreCase() {
        Quietly([this] {
            Restore();
            g_recordBook = std::make_unique<CRecordBook>();
            g_recordBook->Load();
            return true;
        });
    }

    // Each entry of each table, on a fresh copy of the kept league: the screen opened (itself
    // a command, checked as "(opened)"), the entry's code run, and the check.
    // every: 1 for each entry; n (to keep a test under a minute in the sanitizer build) for
    // every n-th entry of a table longer than LONG_TABLE, the sample spread evenly over it; a
    // shorter table is walked whole.
    void WalkTables(const std::vector<CTable>& tables, std::size_t every = 1) {
        for (const CTable& table : tables) {
            std::vector<CEntry> entries;
            {
                RestoreCase();
                CGoingAheadUser user;
                COpenScreen open = table.open();
                entries = open.entries;
            }
            EXPECT_FALSE(entries.empty()) << table.name << " shows no command to walk";
            Check(table, {"(opened)", CMD_NONE});
            const std::size_t step = entries.size() > LONG_TABLE ? every : 1;
            for (std::size_t i = 0; i < entries.size(); i += step)
                Check(table, entries[i]);
        }
    }

    // The tables of team 1's screens of the group, by the team menu.
    std::vector<CTable> TeamTables(ETeamScreens group) {
        std::vector<CTable> tables;
        RestoreCase();
        for (const CEntry& entry : TeamMenuEntries(1))
            if (TeamScreensOf(entry.code) == group)
                tables.push_back(
                    {"Team 1 > " + entry.caption, [code = entry.code] { return OpenTeamScreen(code, 1); }});
        return tables;
    }

    // The tables of the card of a player of team 1, each of its tabs a table, with the editor
    // off and on, each code once: those with the editor on (the codes it adds), or off.
    std::vector<CTable> CardTables(bool editorOn) {
        auto card = [](int tab, bool editor) {
            return [tab, editor] {
                auto team = OpenedTeam(1);
                auto viewer = Make<CPlayerViewer>(*FirstPlayerOf(1), team.get());
                viewer->m_tab = tab;
                viewer->m_editorMode = editor ? 1 : 0;
                viewer->Draw();
                return Opened(viewer, OWN_BUTTONS, RUN_COMMAND, team);
            };
        };
        std::vector<CEntry> tabs;
        {
            RestoreCase();
            CGoingAheadUser user;
            tabs = card(CARD_TAB_GENERAL, false)().entries;
        }
        std::vector<CTable> tables;
        std::set<int> seen;
        for (const bool editor : {false, true})
            for (const CEntry& tab : tabs) {
                if (tab.code < CARD_TAB_GENERAL || tab.code > CARD_TAB_PITCHING_RATINGS)
                    continue;
                const auto open = card(tab.code, editor);
                std::vector<CEntry> fresh;
                {
                    RestoreCase();
                    CGoingAheadUser user;
                    for (const CEntry& entry : open().entries)
                        if (seen.insert(entry.code).second)
                            fresh.push_back(entry);
                }
                if (fresh.empty() || editor != editorOn)
                    continue;
                tables.push_back(
                    {std::string("Player card > ") + tab.caption + (editor ? " (editor on)" : ""),
                     [open, fresh] {
                         COpenScreen screen = open();
                         screen.entries = fresh;
                         return screen;
                     }});
            }
        return tables;
    }

    // Half 0 or 1 of each tab's table of the card with its editor on.
    std::vector<CTable> CardEditorHalf(int half) {
        std::vector<CTable> tables;
        for (const CTable& table : CardTables(true))
            tables.push_back(Part(table, half, 2));
        return tables;
    }

    void Check(const CTable& table, const CEntry& entry) {
        RestoreCase();
        const std::string name =
            table.name + " > " + entry.caption + " (code " + std::to_string(entry.code) + ")";
        SCOPED_TRACE(name);
        std::vector<std::string> left;
        std::vector<std::string> fewer;
        try {
            CGoingAheadUser user;
            COpenScreen open = table.open();
            if (m_folderLostForAWhile)
                LoseTheLeagueFolderForAWhile();
            const std::map<std::string, std::string> before = m_folderLostForAWhile
                                                                  ? ReadLeagueFolderFiles(m_folder)
                                                                  : std::map<std::string, std::string>{};
            int refusals = 0;
            if (entry.code != CMD_NONE) {
                CCountingPanels panels(*g_leagueUi, LostLeagueFolderMessage(g_leagueFolder));
                open.run(entry.code);
                refusals = panels.Count();
                // What the loop does with a code the screen left after the command.
                g_command = CMD_NONE;
            }
            if (user.GaveUp()) {
                ADD_FAILURE() << name << ": ran out of answers, and the command went on as if answered";
                return;
            }
            if (m_folderLostForAWhile) {
                // Nothing written, told at most once, and the league held as the folder holds it:
                // what saving everything writes once the league is opened again.
                const std::map<std::string, std::string> after = ReadLeagueFolderFiles(m_folder);
                EXPECT_TRUE(before == after)
                    << name << " wrote into the folder:" << Summary(LeagueFolderDifferences(before, after));
                EXPECT_FALSE(std::filesystem::exists(m_folder + "/" + FILE_STEP_JOURNAL)) << name;
                EXPECT_LE(refusals, 1) << name << " told " << refusals << " times that it was refused";
                ForgetLeagueAwaitingRollback();
            }
            // What the folder holds now, as a kill would leave it: before the save below writes
            // what the program holds.
            if (!ErasesWhatWasEarned(table.name, entry.code))
                fewer = EarnedFewer(m_earned, Quietly(CountEarned));
            left = Quietly(WhatSavingEverythingChanges);
            if (open.heldTeam != nullptr && TeamDiffersFromFolder(*open.heldTeam))
                left.push_back("Teams.dat: team " + std::to_string(open.heldTeam->m_number) +
                               " as the screen holds it, not in the folder");
        } catch (const headless::CScriptExhausted&) {
            ADD_FAILURE() << name << ": still waiting for input after " << MAX_ANSWERS << " answers and "
                          << MAX_REFUSALS << " refusals";
            return;
        }
        EXPECT_TRUE(left.empty()) << name << " leaves " << left.size()
                                  << " differences unsaved:" << Summary(left);
        std::string lines;
        for (const std::string& line : fewer)
            lines += "\n  " + line;
        EXPECT_TRUE(fewer.empty()) << name << " leaves fewer of what the league has earned:" << lines;
    }

    std::string m_kept;
    CEarnedCounts m_earned;
    std::unique_ptr<CRecordBook> m_book;
    CMainScreenTargets m_targets;
    CLeagueUi* m_recording = nullptr;
    // Each command run over the league awaiting its rollback (LoseTheLeagueFolderForAWhile)
    // once its screen is open: it writes nothing, tells the user at most once, and changes
    // nothing of the league in memory.
    bool m_folderLostForAWhile = false;
};

} // namespace

// League Setup's table: its options and commissioner's tools (the first half), then its
// names, marks and menu (the second) with the main screen's own table.
CTable LeagueSetupTable() {
    return {LEAGUE_SETUP, [] {
                auto screen = Make<CLeagueSetupScreen>();
                screen->Draw();
                screen->BuildMenu();
                COpenScreen open = Opened(screen, OWN_BUTTONS, HANDLE_COMMAND);
                AddMenuEntries(open.entries, LEAGUE_SETUP);
                return open;
            }};
}

TEST_F(EveryCommandTest, LeagueSetupsOptionsAndTools) {
    KeepASeason();
    WalkTables({Part(LeagueSetupTable(), 0, 2)});
}

TEST_F(EveryCommandTest, LeagueSetupsNamesAndMenuAndTheMainScreen) {
    KeepASeason();
    WalkTables({Part(LeagueSetupTable(), 1, 2), {"Main screen", [] { return OpenMainScreen(); }}});
}

TEST_F(EveryCommandTest, TheTeamListScreens) {
    KeepASeason();
    // About 140 entries, each case a second or more in the sanitizer build: every third
    // entry of each.
    WalkTables(TeamTables(ETeamScreens::LISTS), 3);
}

// The other team screens, in the team menu's order: the first half of them, then the second.
TEST_F(EveryCommandTest, TheOtherTeamScreensFirstHalf) {
    KeepASeason();
    WalkTables(HalfOf(TeamTables(ETeamScreens::OTHERS), 0));
}

TEST_F(EveryCommandTest, TheOtherTeamScreensSecondHalf) {
    KeepASeason();
    WalkTables(HalfOf(TeamTables(ETeamScreens::OTHERS), 1));
}

TEST_F(EveryCommandTest, ThePlayerCard) {
    KeepASeason();
    WalkTables(CardTables(false));
}

TEST_F(EveryCommandTest, TheTeamEditors) {
    KeepASeason();
    WalkTables(TeamTables(ETeamScreens::EDITORS));
}

// The card's editor in two halves of each tab's fields.
TEST_F(EveryCommandTest, ThePlayerCardsEditorFirstHalf) {
    KeepASeason();
    WalkTables(CardEditorHalf(0));
}

TEST_F(EveryCommandTest, ThePlayerCardsEditorSecondHalf) {
    KeepASeason();
    WalkTables(CardEditorHalf(1));
}

TEST_F(EveryCommandTest, TheCalendar) {
    KeepASeason();
    WalkTables({CalendarTable()});
}

// The change of year of a career league with the financial system off, one of team 2's
// regulars retiring (44 at the year's end): the computer manager fills his place.
TEST_F(EveryCommandTest, TheChangeOfYearWithoutFinances) {
    StartFrom(ELeagueInUse::SEASON_OVER);
    {
        CLayingOutLeague layingOut;
        g_league->m_isReplayMode = 0;
        g_league->m_isFinancialSystemOn = 0;
        ASSERT_TRUE(g_league->Save());
        CPlayer* regular = FirstPlayerOf(2);
        ASSERT_NE(regular, nullptr);
        regular->m_age = 44;
        ASSERT_TRUE(SaveAllPlayers());
    }
    Keep();
    WalkTables({{"Main screen (the season over)", [] { return OpenMainScreen(); }}});
}

TEST_F(EveryCommandTest, TheTradeScreen) {
    KeepASeason();
    WalkTables({{"Trade", [] { return Opened(Make<CTradeScreen>(), SHOWN_BUTTONS, HANDLE_COMMAND); }}});
}

// The amateur draft after the change of year, its first pick made.
TEST_F(EveryCommandTest, TheDraft) {
    KeepTheOffseason();
    WalkTables({DraftTable()});
}

// The free agency period after the change of year, in its first round.
TEST_F(EveryCommandTest, FreeAgency) {
    KeepTheOffseason();
    // 47 entries, most of them the pool's display and sort buttons: every second one.
    WalkTables({FreeAgencyTable()}, 2);
}

// The main menu bar's entries in the new season.
TEST_F(EveryCommandTest, TheMainMenu) {
    KeepASeason();
    WalkTables({{"Main menu", [] { return OpenMainMenu(); }}});
}

// The main menu bar's entries in the off-season: the coaches' hiring, free agency, the draft.
TEST_F(EveryCommandTest, TheMainMenuInTheOffseason) {
    StartFrom(ELeagueInUse::OFFSEASON);
    Keep();
    WalkTables({{"Main menu (the off-season)", [] { return OpenMainMenu(); }}});
}

// The main menu bar's one entry of a league in use reset for an initial draft (League
// Setup's "Reset,Release All,Draft").
TEST_F(EveryCommandTest, TheMainMenuBeforeTheInitialDraft) {
    StartFrom(ELeagueInUse::SEASON);
    {
        CGoingAheadUser user;
        ASSERT_TRUE(RunCommissionerCommand(SETUP_RESET_FOR_DRAFT));
    }
    ASSERT_NE(g_league->m_isInitialDraftPending, 0);
    Keep();
    WalkTables({Only({"Main menu (an initial draft pending)", [] { return OpenMainMenu(); }},
                     [](const CEntry& entry) { return entry.code == CMD_INITIAL_DRAFT; })});
}

// The ballpark editor of League Setup, and the coach editor of the team's Coaches & Scout.
TEST_F(EveryCommandTest, TheBallparkAndCoachEditors) {
    KeepASeason();
    // The ballpark's 61 fields and buttons, a second or more each in the sanitizer build:
    // every second one.
    WalkTables({{"Ballpark editor", [] { return OpenBallparkEditor(); }},
                {"Coach editor", [] { return OpenCoachEditor(); }}},
               2);
}

// The structure editor and the schedule editor of League Setup.
TEST_F(EveryCommandTest, TheStructureAndScheduleEditors) {
    KeepASeason();
    // The structure's 30 buttons, of four kinds for each team and division: every second one.
    WalkTables({{"Structure editor", [] { return OpenStructureEditor(); }},
                {"Schedule editor", [] { return OpenScheduleEditor(); }}},
               2);
}

// The record book: its books, pages, clearing and report, and the fields of its records.
TEST_F(EveryCommandTest, TheRecordBook) {
    KeepASeason();
    const CTable book = {RECORD_BOOK, [] { return ClickedScreen(Make<CRecordBookScreen>()); }};
    const auto isOwnButton = [](const CEntry& entry) {
        return (entry.code >= CMD_RECORDS_CLEAR && entry.code <= CMD_RECORDS_SINGLE_GAME) ||
               entry.code == CMD_RECORDS_REPORT;
    };
    WalkTables({Only(book, isOwnButton)});
    // The four fields of each record of the page, 64 of them, a second or more each in the
    // sanitizer build: every third one, which takes each field in turn.
    WalkTables({Only(book, [&isOwnButton](const CEntry& entry) { return !isOwnButton(entry); })}, 3);
}

// The hall of fame: its pages, the retired players' list, each plaque's card and removal.
TEST_F(EveryCommandTest, TheHallOfFame) {
    KeepASeason();
    WalkTables({{HALL_OF_FAME, [] { return ClickedScreen(Make<CHallOfFameScreen>()); }}});
}

// What the walks count is there to lose in each state of the league in use: records in the
// book, careers and history; after the change of year also retired players and a hall of fame.
TEST_F(EveryCommandTest, TheLeagueInUseHasEarnedWhatTheWalkCounts) {
    for (const ELeagueInUse state : {ELeagueInUse::SEASON_OVER, ELeagueInUse::OFFSEASON, ELeagueInUse::SEASON}) {
        SCOPED_TRACE(LeagueInUseStateFolder(state));
        StartFrom(state);
        const CEarnedCounts earned = CountEarned();
        EXPECT_GT(earned.records, 0);
        EXPECT_GT(earned.careerRows, 0);
        EXPECT_GT(earned.historyLines, 0);
        if (state == ELeagueInUse::SEASON_OVER)
            continue;
        EXPECT_GT(earned.retiredPlayers, 0);
        EXPECT_GT(earned.retiredCareerRows, 0);
        EXPECT_GT(earned.hallOfFame, 0);
    }
}

// The folder lost for a while and put back without the league being opened again: every
// command of League Setup, the main screen and the calendar is refused whole or only looks.
// Over the league in use a case costs a second or more in the sanitizer build: in these walks
// every second entry of each table, as each command is refused the same way.
TEST_F(EveryCommandTest, AwaitingItsRollbackLeagueSetupTheMainScreenAndTheCalendarChangeNothing) {
    KeepASeason();
    m_folderLostForAWhile = true;
    WalkTables(EverySecondEntry({
        LeagueSetupTable(),
        {"Main screen", [] { return OpenMainScreen(); }},
        CalendarTable(),
    }));
}

// The same for each field of the card's editor and of the team editors: the screen's copy is
// the folder's after the refused click, and nothing of it is written.
TEST_F(EveryCommandTest, AwaitingItsRollbackTheEditorsChangeNothing) {
    KeepASeason();
    m_folderLostForAWhile = true;
    std::vector<CTable> tables = CardTables(true);
    for (CTable& table : TeamTables(ETeamScreens::EDITORS))
        tables.push_back(std::move(table));
    WalkTables(EverySecondEntry(tables));
}

TEST_F(EveryCommandTest, AwaitingItsRollbackTheOtherTeamScreensAndTheTradeScreenChangeNothing) {
    KeepASeason();
    m_folderLostForAWhile = true;
    std::vector<CTable> tables = TeamTables(ETeamScreens::OTHERS);
    tables.push_back({"Trade", [] { return Opened(Make<CTradeScreen>(), SHOWN_BUTTONS, HANDLE_COMMAND); }});
    WalkTables(EverySecondEntry(tables));
}

// The draft and free agency over a league awaiting its rollback: no pick, offer or signing.
TEST_F(EveryCommandTest, AwaitingItsRollbackTheDraftChangesNothing) {
    m_folderLostForAWhile = true;
    KeepTheOffseason();
    WalkTables({DraftTable()});
}

TEST_F(EveryCommandTest, AwaitingItsRollbackFreeAgencyChangesNothing) {
    m_folderLostForAWhile = true;
    KeepTheOffseason();
    WalkTables({FreeAgencyTable()}, 2);
}
