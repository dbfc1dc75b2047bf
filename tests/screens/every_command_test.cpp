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

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "MainScreenTestSupport.h"
#include "WalkLeague.h"
#include "gamescreen/GameScreen.h"
#include "gamescreen/LineupChangeScreen.h"
#include "history/HallOfFameScreen.h"
#include "history/HistoryScreens.h"
#include "history/RecordBookCategories.h"
#include "history/RecordBookScreen.h"
#include "leaders/LeagueLeadersScreen.h"
#include "league/Coach.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/password.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "league/TeamStep.h"
#include "news/NewsScreens.h"
#include "common/helpers.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "playercard/CoachEditor.h"
#include "playercard/CoachOfferDialog.h"
#include "playercard/ContractOfferDialog.h"
#include "playercard/OfferDialogParts.h"
#include "playercard/PlayerViewer.h"
#include "reports/HtmlExportOptionsScreen.h"
#include "reports/ReportScreens.h"
#include "screens/LeagueMainScreen.h"
#include "screens/PlayerListPanel.h"
#include "season/CalendarScreen.h"
#include "season/NewSeason.h"
#include "season/StepLeagueFixture.h"
#include "setup/BallparkEditor.h"
#include "setup/CareerLeague.h"
#include "setup/CommissionerTools.h"
#include "setup/CreateLeagueScreen.h"
#include "setup/EraEditor.h"
#include "setup/ImportSettings.h"
#include "setup/LeagueSetupOptions.h"
#include "setup/LeagueSetupScreen.h"
#include "setup/LeagueStructureEditor.h"
#include "setup/ScheduleEditor.h"
#include "setup/ScheduleGenerator.h"
#include "setup/TeamImportDialog.h"
#include "setup/PreviousVersionImport.h"
#include "support/DisplayFixture.h"
#include "support/EarnedCounts.h"
#include "support/EngineFixture.h"
#include "support/LeagueInUseFixture.h"
#include "support/LostLeagueFolder.h"
#include "support/NothingLeftToSave.h"
#include "support/RecordingLeagueUi.h"
#include "support/SourceCallers.h"
#include "support/TempFolder.h"
#include "support/TemplateProgram.h"
#include "teamops/SpringTrainingScreen.h"
#include "teamops/contracts.h"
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
#include "transactions/CoachHiring.h"
#include "transactions/CoachHiringScreen.h"
#include "transactions/Draft.h"
#include "transactions/DraftScreen.h"
#include "transactions/FreeAgency.h"
#include "transactions/FreeAgencyScreen.h"
#include "transactions/FindPlayerDialog.h"
#include "transactions/FreeAgentPoolScreen.h"
#include "transactions/PlayerSearchDialog.h"
#include "transactions/TradeTests.h"
#include "transactions/TransactionScreens.h"
#include "ui/CoachJobPopup.h"
#include "ui/CoachListPanel.h"
#include "ui/MainScreenTargets.h"
#include "ui/PanelLeagueUi.h"
#include "ui/ScreenMenu.h"
#include "ui/ScrollingList.h"
#include "ui/TextBox.h"
#include "ui/commands.h"

namespace {

// Answers a command gets before it is only refused (Escape) and, after those too, given up.
constexpr int MAX_ANSWERS = 400;
constexpr int MAX_REFUSALS = 8;
constexpr int MAX_UNWINDING_REFUSALS = 100;
// A table with more entries than this is sampled where a test asks for it (WalkTables).
constexpr std::size_t LONG_TABLE = 20;

// How the walk holds the league's folder while each command runs: writable, lost for a while
// and put back (the league awaits its rollback), or gone (moved away) until the command ends.
enum class EFolderHeld { WRITABLE, LOST_FOR_A_WHILE, GONE };

// Every path below the folder, folders and the journal too, by its name there.
std::set<std::string> PathsBelow(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::set<std::string> paths;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        paths.insert(it->path().lexically_relative(folder).generic_string());
    return paths;
}

// Every path of the program folder outside the league's folder (and its place while it is away).
std::set<std::string> PathsBeside(const std::string& programFolder, const std::string& leagueName) {
    std::set<std::string> paths;
    for (const std::string& path : PathsBelow(programFolder)) {
        const std::string first = path.substr(0, path.find('/'));
        if (first != leagueName && first != leagueName + ".away")
            paths.insert(path);
    }
    return paths;
}

// The paths of these not in those, listed; empty when none.
std::string Listed(const std::set<std::string>& these, const std::set<std::string>& those) {
    std::string listed;
    int count = 0;
    for (const std::string& path : these)
        if (those.count(path) == 0 && ++count <= 10)
            listed += "\n  " + path;
    if (count > 10)
        listed += "\n  ... " + std::to_string(count) + " in all";
    return listed;
}

// The commands walked over a league that cannot be written which the walk knows to change the
// league when it can: each must be refused with the message of the lost folder, so that a walk
// that no longer reaches what they change (a question that stops them first) fails.
const char* const COACH_HIRING = "Coach hiring";
const char* const COACH_HIRING_OFFERED = "Coach hiring (the computer's offers made)";
const char* const FREE_AGENCY = "Free agency";
const char* const FREE_AGENCY_OFFERED = "Free agency (the computer's offers made)";
const char* const SEASON_OVER_SCREEN = "Main screen (the season over)";
const char* const POSTSEASON_CALENDAR = "Calendar (the postseason)";
const char* const MAIN_MENU = "Main menu";
// The coach hiring screen's right click on a listed coach, which offers him a job.
constexpr int CMD_WALK_MAKE_OFFER = 9000;

bool ChangesTheLeague(const std::string& table, int code) {
    if (table == COACH_HIRING)
        return code == CMD_HIRING_COMPUTER_OFFERS || code == CMD_HIRING_FINISH_ALL_ROUNDS ||
               code == CMD_WALK_MAKE_OFFER;
    if (table == COACH_HIRING_OFFERED)
        return code == CMD_HIRING_FINISH_ROUND || code == CMD_HIRING_FINISH_ALL_ROUNDS ||
               code == CMD_WALK_MAKE_OFFER;
    if (table == FREE_AGENCY)
        return code == CMD_FA_COMPUTER_OFFERS || code == CMD_FA_FINISH_ALL_ROUNDS;
    if (table == FREE_AGENCY_OFFERED)
        return code == CMD_FA_FINISH_ROUND || code == CMD_FA_FINISH_ALL_ROUNDS;
    if (table == SEASON_OVER_SCREEN)
        return code == CMD_NEXT_YEAR;
    if (table == POSTSEASON_CALENDAR)
        return code >= CMD_SIM_DAY && code <= CMD_SIM_SEASON;
    if (table.rfind(MAIN_MENU, 0) == 0)
        return code == CMD_EXHIBITION_GAME || code == CMD_SAVE_LEAGUE || code == CMD_MASTER_HTML_EXPORT;
    return false;
}

// What a command left for the screen's loop (a code, clicks scripted for a dialog it did not
// open) is dropped, as the loop would drop it: nothing of it reaches the next case.
void DropWhatTheCommandLeft() {
    g_command = CMD_NONE;
    CWindowMessage message;
    for (int left = 100; headless::StepsLeft() > 0 && left > 0; --left)
        PeekWindowMessage(message, true);
}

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
    // What the screen shows of the league that it works out with its folder (a team's staff, a
    // trade's verdict, a team's money), drawn again: after a refused command, while the folder
    // is gone and once it is back, it must be what a fresh open of the folder shows. Null: not
    // compared.
    std::function<std::vector<std::string>()> shown;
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

// The texts a redraw of the screen draws, its draws seeded so that a wording drawn by lot is
// drawn alike; not the main bar's word on the league (FOLDER GONE, LEAGUE), which a fresh open
// says otherwise.
template <class Screen> std::function<std::vector<std::string>()> Redrawn(const std::shared_ptr<Screen>& screen) {
    return [screen] {
        SeedRandom(17);
        headless::ClearDrawLog();
        screen->Draw();
        std::vector<std::string> texts = headless::TextsDrawn();
        std::erase_if(texts, [](const std::string& text) {
            return text.rfind("FOLDER GONE: ", 0) == 0 || text.rfind("NOT SAVED: ", 0) == 0 ||
                   text.rfind("LEAGUE: ", 0) == 0;
        });
        return texts;
    };
}

// The card of team 1's first player on its tab, the editor on or off; with what it shows drawn
// again where compared.
COpenScreen OpenPlayerCard(int tab, bool editor, bool compared) {
    auto team = OpenedTeam(1);
    auto viewer = Make<CPlayerViewer>(*FirstPlayerOf(1), team.get());
    viewer->m_tab = tab;
    viewer->m_editorMode = editor ? 1 : 0;
    viewer->Draw();
    COpenScreen open = Opened(viewer, OWN_BUTTONS, RUN_COMMAND, team);
    if (compared)
        open.shown = Redrawn(viewer);
    return open;
}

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
    const auto screen = Make<CTeamCoachesScreen>(*team);
    COpenScreen open = TeamScreen(team, screen, HANDLE_COMMAND, true);
    open.shown = Redrawn(screen);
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
        // Over a league that awaits its rollback the move is refused: the coaches stay. Over a
        // folder that is gone there is nothing to read them from: the walk compares the folder.
        if (IsOpenLeagueFolderGone()) {
            run(code);
            return;
        }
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

// The CONTINUE button of the export's options, which writes the site.
constexpr int HTML_EXPORT_CONTINUE_X = 510;
constexpr int HTML_EXPORT_CONTINUE_Y = 597;

// The main screen with the main menu bar's entries as its table, each run as the screen runs
// a choice of its bar. The exhibition game is played between the first two teams, picked
// in its lists.
COpenScreen OpenMainMenu() {
    const auto screen = Make<CLeagueMainScreen>(g_mainScreenTargets);
    COpenScreen open = Opened(screen, SHOWN_BUTTONS, RUN_COMMAND);
    open.entries = MainMenuEntries();
    // Where the pick lists show the two teams, found while the folder is there to list them.
    std::vector<std::pair<int, int>> picks;
    for (const int number : {1, 2})
        picks.push_back(TeamPickPoint(number));
    open.run = [screen, picks](int code) {
        // Over a league that cannot be written the exhibition is refused before its teams are
        // picked (the picks scripted are dropped), and the export's options are left by CONTINUE.
        const bool writable = !IsLeagueAwaitingRollback() && !IsOpenLeagueFolderGone();
        if (code == CMD_EXHIBITION_GAME) {
            for (const auto& [x, y] : picks)
                headless::Click(x, y);
            headless::ClearDrawLog();
        }
        if (code == CMD_MASTER_HTML_EXPORT && !writable)
            headless::Click(HTML_EXPORT_CONTINUE_X, HTML_EXPORT_CONTINUE_Y);
        screen->RunCommand(code);
        if (code == CMD_EXHIBITION_GAME && writable) {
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
CTable CalendarTable(const char* name = "Calendar") {
    return {name, [] {
                COpenScreen open = Opened(Make<CCalendarScreen>(), OWN_BUTTONS, HANDLE_COMMAND);
                AddMenuEntries(open.entries, "Simulate");
                std::erase_if(open.entries, [](const CEntry& entry) {
                    return entry.code >= CMD_PLAY_GAME_BASE && entry.code < CMD_IMPORT_GAME_BASE;
                });
                return open;
            }};
}

// The coach hiring screen: its buttons, and its right click on a listed coach (Make Offer), which
// opens the offer dialog for him. The signing team is the first of the league with a vacant
// job, chosen as the screen's team menu chooses it when the screen opens; the dialog's offer is
// for that job, made as its sign button makes it, the job chosen in the job's chooser.
int ChooseTeamWithVacantJob(CCoachHiringScreen& screen) {
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        for (int job = 1; job <= COACH_JOB_COUNT; ++job)
            if (team.m_coachIds[job - 1] == 0) {
                screen.HandleCommand(CMD_HIRING_SIGNING_TEAM_BASE + number);
                return job;
            }
    }
    ADD_FAILURE() << "no team has a vacant job to offer";
    return 0;
}

void MakeCoachOffer(CCoachHiringScreen& screen, int job) {
    ASSERT_GE(job, 1) << "no job to offer";
    ASSERT_FALSE(screen.m_coachList->m_coaches.empty()) << "no coach to offer a job";
    CCoach coach = *screen.m_coachList->m_coaches.front();
    CCoachOfferDialog dialog(screen.m_team.get(), &coach);
    headless::Click(510, 330 + 25 * (job - 1));
    dialog.SubmitOffer();
}

CTable CoachHiringTable(const char* name) {
    return {name, [] {
                const auto screen = Make<CCoachHiringScreen>();
                const int job = ChooseTeamWithVacantJob(*screen);
                COpenScreen open = Opened(screen, OWN_BUTTONS, [job](CCoachHiringScreen& hiring, int code) {
                    if (code == CMD_WALK_MAKE_OFFER)
                        MakeCoachOffer(hiring, job);
                    else
                        hiring.HandleCommand(code);
                });
                open.entries.push_back({"Make Offer (right click on a coach)", CMD_WALK_MAKE_OFFER});
                return open;
            }};
}

// The commands of the hiring period, which the screen shows beside its lists' views and sorts.
bool IsHiringRoundCommand(const CEntry& entry) {
    return (entry.code >= CMD_HIRING_COMPUTER_OFFERS && entry.code <= CMD_HIRING_FINISH_ALL_ROUNDS) ||
           entry.code == CMD_WALK_MAKE_OFFER;
}

CTable DraftTable() {
    return {"Draft", [] { return Opened(Make<CDraftScreen>(), OWN_BUTTONS, RUN_COMMAND); }};
}

CTable FreeAgencyTable(const char* name = FREE_AGENCY) {
    return {name, [] {
                FillFreeAgentPool(false);
                const auto screen = Make<CFreeAgencyScreen>();
                COpenScreen open = Opened(screen, OWN_BUTTONS, RUN_COMMAND);
                open.shown = Redrawn(screen);
                return open;
            }};
}

// The trade board with a trade on it that the receiving team (team 2) accepts, so that its
// "Complete Trade" is walked too: a player of the offering team, the most valued first, against
// one of team 2's, the least valued first, until team 2 says yes.
COpenScreen OpenTradeBoard() {
    const auto screen = Make<CTradeScreen>();
    const int receiving = screen->OfferingTeam().m_number == 2 ? 1 : 2;
    screen->ChooseTeamForSide(ETradeSide::Receiving, receiving);
    const auto byValue = [](const CTeam& team) {
        std::vector<CPlayer*> players(team.m_players.begin(), team.m_players.end());
        std::stable_sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
            return TradeOverallValue(*a) > TradeOverallValue(*b);
        });
        return players;
    };
    const std::vector<CPlayer*> offered = byValue(screen->OfferingTeam());
    std::vector<CPlayer*> asked = byValue(*screen->ReceivingTeam());
    std::reverse(asked.begin(), asked.end());
    bool accepted = false;
    for (std::size_t a = 0; a < offered.size() && a < 5 && !accepted; ++a)
        for (std::size_t b = 0; b < asked.size() && b < 40 && !accepted; ++b) {
            screen->AddPlayer(ETradeSide::Offering, offered[a]->m_id);
            screen->AddPlayer(ETradeSide::Receiving, asked[b]->m_id);
            accepted = screen->Proposal().EvaluateForTeamB().m_accepts != 0;
            if (!accepted) {
                screen->ClearSlot(ETradeSide::Offering, 0);
                screen->ClearSlot(ETradeSide::Receiving, 0);
            }
        }
    EXPECT_TRUE(accepted) << "team " << receiving << " accepts no trade of one player for one";
    screen->Draw();
    COpenScreen open = Opened(screen, SHOWN_BUTTONS, HANDLE_COMMAND);
    open.shown = Redrawn(screen);
    return open;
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
        const std::size_t byte = line.find(", byte ");
        if (line.rfind(playerLine, 0) == 0 && byte != std::string::npos)
            ++playersAtByte[line.substr(byte + 2)];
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

// The texts drawn by the screen and not by the fresh open ("shown: "), and the other way round
// ("fresh: "), each as often as it is missing from the other.
std::vector<std::string> TextDifferences(const std::vector<std::string>& shown,
                                         const std::vector<std::string>& fresh) {
    std::map<std::string, int> count;
    for (const std::string& text : shown)
        ++count[text];
    for (const std::string& text : fresh)
        --count[text];
    std::vector<std::string> lines;
    for (const auto& [text, n] : count)
        for (int i = 0; i < std::abs(n); ++i)
            lines.push_back((n > 0 ? "shown: " : "fresh: ") + text);
    if (lines.empty() && shown != fresh)
        lines.push_back("the same texts, in another order");
    return lines;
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
    EAnswer AskQuestion(const std::string& line1, const std::string& line2) override {
        return m_panels.AskQuestion(line1, line2);
    }
    int ChooseNewPlayerPosition() override { return m_panels.ChooseNewPlayerPosition(); }
    std::optional<std::string> PromptForPassword(const std::string& line1, const std::string& line2) override {
        return m_panels.PromptForPassword(line1, line2);
    }
    std::optional<std::string> PromptForText(const std::string& line1, const std::string& line2) override {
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
        InstallScreensOfTheLeague(g_mainScreenTargets);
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
        auto card = [](int tab, bool editor) { return [tab, editor] { return OpenPlayerCard(tab, editor, false); }; };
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
            if (m_held == EFolderHeld::LOST_FOR_A_WHILE)
                LoseTheLeagueFolderForAWhile();
            if (m_held != EFolderHeld::WRITABLE) {
                RunRefused(table, entry, open);
                if (::testing::Test::HasFatalFailure())
                    return;
            } else if (entry.code != CMD_NONE) {
                open.run(entry.code);
                DropWhatTheCommandLeft();
            }
            if (user.GaveUp()) {
                ADD_FAILURE() << name << ": ran out of answers, and the command went on as if answered";
                return;
            }
            // What the folder holds now, as a kill would leave it: before the save below writes
            // what the program holds.
            if (!ErasesWhatWasEarned(table.name, entry.code))
                fewer = EarnedFewer(m_earned, Quietly(CountEarned));
            // Over a league that could not be written, what saving everything writes once the
            // league is opened again: whatever the program holds that its folder does not.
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
                                  << (m_held == EFolderHeld::WRITABLE
                                          ? " differences unsaved:"
                                          : " differences between memory and the folder:")
                                  << Summary(left);
        std::string lines;
        for (const std::string& line : fewer)
            lines += "\n  " + line;
        EXPECT_TRUE(fewer.empty()) << name << " leaves fewer of what the league has earned:" << lines;
    }

    // The command run over a league that cannot be written (its screen open, the folder lost for a
    // while or going now): every file of the folder byte for byte as before, no file made in it or
    // beside it, no journal; the one message of the loss for a command refused (a step of it
    // refused, or one the walk knows changes the league), never two; then the league opened
    // again, as the user who reads the message does.
    void RunRefused(const CTable& table, const CEntry& entry, COpenScreen& open) {
        const std::string programFolder = ProgramPath("");
        const std::string leagueName = std::filesystem::path(m_folder).filename().string();
        const std::set<std::string> besideBefore = PathsBeside(programFolder, leagueName);
        const std::map<std::string, std::string> before = ReadLeagueFolderFiles(m_folder);
        const std::set<std::string> pathsBefore = PathsBelow(m_folder);
        // The last step's end as a look leaves it, so that a refused step of the command shows.
        Quietly([] {
            CLeagueStep look("The walk's look was interrupted and has been undone.");
            return look.Commit();
        });
        int told = 0;
        bool refused = false;
        std::map<std::string, std::string> after;
        std::set<std::string> pathsAfter;
        // What the screen shows after a refused command, while the folder is gone (or back for a
        // while) and once it is back.
        std::vector<std::string> shownThen;
        std::vector<std::string> shownBack;
        const auto compared = [&] {
            return open.shown && (refused || ChangesTheLeague(table.name, entry.code));
        };
        {
            std::unique_ptr<CGoneLeagueFolder> gone;
            if (m_held == EFolderHeld::GONE)
                gone = std::make_unique<CGoneLeagueFolder>();
            if (entry.code != CMD_NONE) {
                CCountingPanels panels(*g_leagueUi, LostLeagueFolderMessage(g_leagueFolder));
                open.run(entry.code);
                DropWhatTheCommandLeft();
                told = panels.Count();
                refused = HasLastLeagueStepFailed();
                if (compared())
                    shownThen = Quietly(open.shown);
            }
            const std::string& read = gone ? gone->Away() : m_folder;
            after = ReadLeagueFolderFiles(read);
            pathsAfter = PathsBelow(read);
            if (gone) {
                EXPECT_FALSE(gone->Made()) << "the command made the gone folder again";
            }
        }
        const std::set<std::string> besideAfter = PathsBeside(programFolder, leagueName);
        EXPECT_TRUE(before == after) << "the command wrote into the folder:"
                                     << Summary(LeagueFolderDifferences(before, after));
        EXPECT_EQ(Listed(pathsAfter, pathsBefore), "") << "the command made in the folder";
        EXPECT_EQ(Listed(pathsBefore, pathsAfter), "") << "the command removed from the folder";
        EXPECT_EQ(Listed(besideAfter, besideBefore), "") << "the command made in the program folder";
        EXPECT_LE(told, 1) << "the command told " << told << " times that the league cannot be written";
        if (refused || ChangesTheLeague(table.name, entry.code)) {
            EXPECT_EQ(told, 1) << "the command was refused without the message of the lost folder"
                               << (refused ? " (a step of it refused)" : "");
        }
        if (compared())
            shownBack = Quietly(open.shown);
        // Opened again: what the program holds is compared with the folder below.
        ForgetLeagueAwaitingRollback();
        InvalidatePathCache();
        // The screen shows what a fresh open of the folder shows, all the while.
        if (compared()) {
            COpenScreen fresh = Quietly([&table] { return table.open(); });
            const std::vector<std::string> expected = Quietly(fresh.shown);
            EXPECT_TRUE(shownThen == expected)
                << "the screen shows, after the refused command, what a fresh open does not:"
                << Summary(TextDifferences(shownThen, expected));
            EXPECT_TRUE(shownBack == expected)
                << "the screen shows, once the folder is back, what a fresh open does not:"
                << Summary(TextDifferences(shownBack, expected));
        }
    }

    std::string m_kept;
    CEarnedCounts m_earned;
    std::unique_ptr<CRecordBook> m_book;
    CMainScreenTargets m_targets;
    CLeagueUi* m_recording = nullptr;
    // The walks over a league that cannot be written, each for either way of holding its folder.
    void WalkLeagueSetupTheMainScreenAndTheCalendarRefused(EFolderHeld held);
    void WalkTheEditorsRefused(EFolderHeld held);
    void WalkTheLeagueEditorsRefused(EFolderHeld held);
    void WalkTheTeamScreensRefused(EFolderHeld held);
    void WalkTheDraftAndFreeAgencyRefused(EFolderHeld held);
    void WalkCoachHiringRefused(EFolderHeld held);
    void WalkTheSeasonsEndRefused(EFolderHeld held);
    void WalkTheMainMenusRefused(EFolderHeld held);

    // How the folder is held while each command runs once its screen is open (RunRefused).
    EFolderHeld m_held = EFolderHeld::WRITABLE;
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
    WalkTables({{"Trade", [] { return Opened(Make<CTradeScreen>(), SHOWN_BUTTONS, HANDLE_COMMAND); }},
                {"Trade (a trade accepted)", [] { return OpenTradeBoard(); }}});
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

// The coach hiring screen after the change of year, before the computer's offers and once it has
// offered: every command's step holds all it changed.
TEST_F(EveryCommandTest, CoachHiring) {
    KeepTheOffseason();
    WalkTables({CoachHiringTable(COACH_HIRING)});
    StartFrom(ELeagueInUse::OFFSEASON);
    ASSERT_TRUE(MakeComputerCoachOffers());
    Keep();
    WalkTables({Only(CoachHiringTable(COACH_HIRING_OFFERED), IsHiringRoundCommand)});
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

// Each walk over a league that cannot be written as two tests: the folder lost for a while and
// put back, and the folder gone while each command runs.
#define WALK_REFUSED(name, walk)                                                                             \
    TEST_F(EveryCommandTest, AwaitingItsRollback##name) { walk(EFolderHeld::LOST_FOR_A_WHILE); }             \
    TEST_F(EveryCommandTest, FolderGone##name) { walk(EFolderHeld::GONE); }

// Over a league that cannot be written: its folder lost for a while and put back without the
// league being opened again (AwaitingItsRollback...), or gone while each command runs
// (FolderGone...). Every command is refused whole or only looks: the folder byte for byte as
// before, nothing made, the message of the loss for each refused command, and the league in
// memory the folder's. Over the league in use a case costs a second or more in the sanitizer
// build: in the longer walks every second entry of each table, as each command is refused the
// same way.
void EveryCommandTest::WalkLeagueSetupTheMainScreenAndTheCalendarRefused(EFolderHeld held) {
    KeepASeason();
    m_held = held;
    WalkTables(EverySecondEntry({
        LeagueSetupTable(),
        {"Main screen", [] { return OpenMainScreen(); }},
        CalendarTable(),
    }));
}

// Each field of the card's editor and of the team editors: the screen's copy is the folder's
// after the refused click, and nothing of it is written.
void EveryCommandTest::WalkTheEditorsRefused(EFolderHeld held) {
    KeepASeason();
    m_held = held;
    std::vector<CTable> tables = CardTables(true);
    for (CTable& table : TeamTables(ETeamScreens::EDITORS))
        tables.push_back(std::move(table));
    WalkTables(EverySecondEntry(tables));
}

void EveryCommandTest::WalkTheTeamScreensRefused(EFolderHeld held) {
    KeepASeason();
    m_held = held;
    std::vector<CTable> tables = TeamTables(ETeamScreens::OTHERS);
    tables.push_back({"Trade", [] { return Opened(Make<CTradeScreen>(), SHOWN_BUTTONS, HANDLE_COMMAND); }});
    WalkTables(EverySecondEntry(tables));
    // The board with a trade the receiving team accepts: its Complete Trade among its commands.
    WalkTables({{"Trade (a trade accepted)", [] { return OpenTradeBoard(); }}});
}

// The draft and free agency after the change of year: no pick, offer, signing or round. Free
// agency's rounds are walked whole besides the sample, and again once the computer has offered,
// when its Finish Round ends the round.
void EveryCommandTest::WalkTheDraftAndFreeAgencyRefused(EFolderHeld held) {
    m_held = held;
    KeepTheOffseason();
    WalkTables({DraftTable()});
    WalkTables({FreeAgencyTable()}, 2);
    const auto isRound = [](const CEntry& entry) {
        return entry.code == CMD_FA_COMPUTER_OFFERS || entry.code == CMD_FA_FINISH_ROUND ||
               entry.code == CMD_FA_FINISH_ALL_ROUNDS;
    };
    WalkTables({Only(FreeAgencyTable(), isRound)});
    StartFrom(ELeagueInUse::OFFSEASON);
    {
        FillFreeAgentPool(false);
        CTeam team;
        LoadFreeAgencyOfferingTeam(team);
        ASSERT_TRUE(MakeComputerFreeAgentOffers(team));
    }
    Keep();
    WalkTables({Only(FreeAgencyTable(FREE_AGENCY_OFFERED), isRound)});
}

// The coach hiring screen after the change of year: its whole table before the computer's
// offers, then the period's commands once the computer has offered (Finish Round ends a round
// only then).
void EveryCommandTest::WalkCoachHiringRefused(EFolderHeld held) {
    m_held = held;
    KeepTheOffseason();
    ASSERT_NE(g_league->m_isCoachSystemOn, 0);
    ASSERT_NE(g_league->m_isCoachHiringPeriod, 0);
    ASSERT_EQ(g_league->m_computerOffersMade, 0);
    WalkTables({CoachHiringTable(COACH_HIRING)});
    StartFrom(ELeagueInUse::OFFSEASON);
    ASSERT_TRUE(MakeComputerCoachOffers());
    Keep();
    WalkTables({Only(CoachHiringTable(COACH_HIRING_OFFERED), IsHiringRoundCommand)});
}

// The calendar and the main screen once the regular season is played (Simulate Postseason and
// the other simulations of its days), the main screen once the season is over (Proceed to Next
// Year, the standings' views) and the main menu bar then: File's Save League, Exhibition Game,
// the League menu's Master HTML Export and the screens it opens.
void EveryCommandTest::WalkTheSeasonsEndRefused(EFolderHeld held) {
    m_held = held;
    StartFrom(ELeagueInUse::POSTSEASON);
    ASSERT_NE(g_league->m_isPostseason, 0);
    Keep();
    WalkTables({CalendarTable(POSTSEASON_CALENDAR),
                {"Main screen (the postseason)", [] { return OpenMainScreen(); }}});
    StartFrom(ELeagueInUse::SEASON_OVER);
    Keep();
    WalkTables({{SEASON_OVER_SCREEN, [] { return OpenMainScreen(); }},
                {std::string(MAIN_MENU) + " (the season over)", [] { return OpenMainMenu(); }}});
}

// The main menu bar in the season and in the off-season (the coaches' hiring, free agency and
// the draft its League menu opens).
void EveryCommandTest::WalkTheMainMenusRefused(EFolderHeld held) {
    m_held = held;
    KeepASeason();
    WalkTables({{MAIN_MENU, [] { return OpenMainMenu(); }}});
    StartFrom(ELeagueInUse::OFFSEASON);
    Keep();
    WalkTables({{std::string(MAIN_MENU) + " (the off-season)", [] { return OpenMainMenu(); }}});
}

// The editors League Setup opens, the coach editor of the team's Coaches & Scout, the record book
// and the hall of fame, each field and button a command of its own. Every seventh entry of a
// long table, as each is refused the same way (seven, prime to the four fields of a record of
// the book, takes each field in turn).
void EveryCommandTest::WalkTheLeagueEditorsRefused(EFolderHeld held) {
    KeepASeason();
    m_held = held;
    WalkTables({{"Ballpark editor", [] { return OpenBallparkEditor(); }},
                {"Coach editor", [] { return OpenCoachEditor(); }},
                {"Structure editor", [] { return OpenStructureEditor(); }},
                {"Schedule editor", [] { return OpenScheduleEditor(); }},
                {RECORD_BOOK, [] { return ClickedScreen(Make<CRecordBookScreen>()); }},
                {HALL_OF_FAME, [] { return ClickedScreen(Make<CHallOfFameScreen>()); }}},
               7);
}

WALK_REFUSED(LeagueSetupTheMainScreenAndTheCalendarChangeNothing,
             WalkLeagueSetupTheMainScreenAndTheCalendarRefused)
WALK_REFUSED(TheEditorsChangeNothing, WalkTheEditorsRefused)
WALK_REFUSED(TheLeagueEditorsChangeNothing, WalkTheLeagueEditorsRefused)
WALK_REFUSED(TheOtherTeamScreensAndTheTradeScreenChangeNothing, WalkTheTeamScreensRefused)
WALK_REFUSED(TheDraftAndFreeAgencyChangeNothing, WalkTheDraftAndFreeAgencyRefused)
WALK_REFUSED(CoachHiringChangesNothing, WalkCoachHiringRefused)
WALK_REFUSED(TheSeasonsEndChangesNothing, WalkTheSeasonsEndRefused)
WALK_REFUSED(TheMainMenusChangeNothing, WalkTheMainMenusRefused)

// Every cancelled answer. Each function of the sources that asks through the text prompt, the
// password prompt or the yes/no question (directly, or through a helper of its own that returns
// the answer to its callers) has a row: the row reaches it in the real screens, on the league in
// use, as a user who goes ahead does, and there the user gives no answer: Escape, a close of the
// window, or the program asked to end. Then nothing has been written (the folder byte for byte,
// nothing made in it or beside it), nothing that saving would write is left in memory, the
// screen shows what it showed before, and no command started. Each row sees its prompt or
// question shown (its text), so that a row that no longer reaches its caller fails too.
namespace {

enum class ECancel { ESCAPE, CLOSE, END };

const char* CancelName(ECancel how) {
    switch (how) {
    case ECancel::ESCAPE:
        return "Escape";
    case ECancel::CLOSE:
        return "the window closed";
    case ECancel::END:
        return "the end asked";
    }
    return "?";
}

// The league in use a row starts from.
enum class EAnswerLeague { SEASON, OFFSEASON, SEASON_OVER, INITIAL_DRAFT, GAME };

// A row: the caller (the file below src/ and the function, as CallersInTheSources names it), and
// either how it is reached (the league, the screen opened on it, the code run there, and the
// start of a line its prompt or question shows), or, for a helper, nothing: its own callers are
// found as callers.
struct CAnswerRow {
    CAnswerRow(std::string caller_, EAnswerLeague league_, COpener open_, int code_, std::string shown_,
               std::function<void()> before_ = {})
        : caller(std::move(caller_)), league(league_), open(std::move(open_)), code(code_), shown(std::move(shown_)),
          before(std::move(before_)) {}
    // A helper row: the function returns the answer to its callers, which have rows of their own.
    explicit CAnswerRow(std::string caller_) : caller(std::move(caller_)) {}

    std::string caller;
    EAnswerLeague league = EAnswerLeague::SEASON;
    COpener open;
    int code = CMD_NONE;
    std::string shown;
    // Where the code is one of the screen's entries that only the screen knows: the entry picked.
    std::function<bool(const CEntry&)> pick;
    // Run once the screen is open, before its code: what the command's first steps need
    // scripted (a pick of teams, a key that leaves the screen).
    std::function<void()> script;
    // The command goes on past the answers given before the awaited one, and what they lead to is
    // the going-ahead user's: the folder is compared from the awaited question on.
    bool fromCancel = false;
    // No answer lets the command go on as No does (a question whose No goes on and whose Yes
    // stops): only that the question was reached and that the command ends is checked, and
    // what wentOn checks of where it went, given the texts drawn from the cancel on.
    bool goesOn = false;
    std::function<void(const std::vector<std::string>&)> wentOn;
    // The question is the first wait of the command, and its text is not drawn (the game's
    // question goes to an announcer that the engine's fixture does not show).
    bool atFirstWait = false;
    // Escape is no answer to the question, which keeps waiting (the game cannot go on without
    // one); a close and the end answer it.
    bool escapeKeepsWaiting = false;
    // What is answered after the cancel, at each wait that follows, by its count from 0 (empty:
    // Escape).
    std::function<void(int)> afterCancel;
    // What is answered before the awaited question where the going-ahead user's "7" and Enter do
    // not answer, given the draw log of the wait; true when it answered.
    std::function<bool(const std::vector<CDrawRecord>&)> goAhead;
    // Run before the screen is opened, on the kept league (a password set, a team's coach let
    // go): the case then starts from the league it leaves, which is put back after.
    std::function<void()> before;
};

// Answers as the going-ahead user does until a prompt or question showing the awaited text
// (in a line drawn) waits for its answer; that one gets none, in the way given.
// After it, whatever still waits is refused (Escape), a few times at the most.
class CCancellingUser {
public:
    // atCancel runs at the awaited wait, before the answer is refused: what the command did until
    // then was the going-ahead user's.
    CCancellingUser(ECancel how, const CAnswerRow& row, std::function<void()> atCancel)
        : m_how(how), m_awaited(row.shown), m_atCancel(std::move(atCancel)), m_afterCancel(row.afterCancel),
          m_goAhead(row.goAhead), m_atFirstWait(row.atFirstWait) {
        headless::ClearDrawLog();
        headless::WhenScriptRunsDry([this] { Answer(); });
    }
    ~CCancellingUser() { headless::WhenScriptRunsDry({}); }
    CCancellingUser(const CCancellingUser&) = delete;
    CCancellingUser& operator=(const CCancellingUser&) = delete;

    bool Cancelled() const { return m_cancelled; }
    // The texts drawn from the cancel on.
    std::vector<std::string> TextsAfterCancel() const {
        std::vector<std::string> texts = m_textsAfterCancel;
        const std::vector<std::string> last = headless::TextsDrawn();
        texts.insert(texts.end(), last.begin(), last.end());
        return texts;
    }
    // The texts shown at each wait for an answer before the awaited one, for a row that missed it.
    const std::string& Waits() const { return m_waits; }

private:
    static constexpr int MAX_GOING_AHEAD = 40;
    static constexpr int MAX_REFUSALS_AFTER = 8;

    void Answer() {
        const std::vector<std::string> texts = headless::TextsDrawn();
        const std::vector<CDrawRecord> records = headless::DrawLog();
        headless::ClearDrawLog();
        if (m_cancelled)
            m_textsAfterCancel.insert(m_textsAfterCancel.end(), texts.begin(), texts.end());
        if (!m_cancelled && ((m_atFirstWait && m_steps == 0) ||
                             std::any_of(texts.begin(), texts.end(), [this](const std::string& text) {
                                 return !m_awaited.empty() && text.find(m_awaited) != std::string::npos;
                             }))) {
            m_cancelled = true;
            m_atCancel();
            switch (m_how) {
            case ECancel::ESCAPE:
                headless::Key(VK_ESCAPE);
                break;
            case ECancel::CLOSE:
                headless::Close();
                break;
            case ECancel::END:
                RequestTermination();
                headless::Advance(1);
                break;
            }
            return;
        }
        if (!m_cancelled && m_goAhead && m_goAhead(records))
            return;
        if (!m_cancelled && m_steps < 2 * MAX_GOING_AHEAD) {
            if (m_steps % 2 == 0) {
                m_waits += "\n  [";
                for (std::size_t i = 0; i < texts.size() && i < 6; ++i)
                    m_waits += (i > 0 ? " | " : "") + texts[i];
                m_waits += "]";
            }
            if (m_steps++ % 2 == 0)
                headless::Type("7");
            else
                headless::Key(VK_RETURN);
        } else if (m_refusals < MAX_REFUSALS_AFTER) {
            if (m_cancelled && m_afterCancel)
                m_afterCancel(m_refusals);
            else
                headless::Key(VK_ESCAPE);
            ++m_refusals;
        }
    }

    ECancel m_how;
    std::string m_awaited;
    std::function<void()> m_atCancel;
    std::function<void(int)> m_afterCancel;
    std::function<bool(const std::vector<CDrawRecord>&)> m_goAhead;
    bool m_atFirstWait;
    bool m_cancelled = false;
    std::vector<std::string> m_textsAfterCancel;
    int m_steps = 0;
    int m_refusals = 0;
    std::string m_waits;
};

// After no answer the command has ended, or, where Escape is no answer (escapeKeepsWaiting),
// the question still waits after Escape.
void ExpectAnsweredOrWaiting(const CAnswerRow& row, ECancel how, bool stillWaiting) {
    if (row.escapeKeepsWaiting && how == ECancel::ESCAPE)
        EXPECT_TRUE(stillWaiting) << "Escape was taken for an answer";
    else
        EXPECT_FALSE(stillWaiting) << "still waiting for input after the answer was refused";
}

// The name a helper row's function is called by.
std::string HelperName(const CAnswerRow& row) {
    std::string name = row.caller.substr(row.caller.find(' ') + 1);
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

const std::vector<CAnswerRow>& AnswerRows();

// The names a caller asks through: the kit's prompts and question (and a text field of its own)
// and the helpers that return their answer.
std::vector<std::string> AnswerTakers() {
    std::vector<std::string> names = {"PromptForText", "PromptForPassword", "PromptForNumber", "PromptForNumberText", "AskQuestion", "AskYesNo",
                                      R"(CTextInputField\s+\w+)"};
    for (const CAnswerRow& row : AnswerRows())
        if (!row.open)
            names.push_back(HelperName(row));
    return names;
}

// A row reached through an entry the screen picks.
CAnswerRow Picked(CAnswerRow row, std::function<bool(const CEntry&)> pick) {
    row.pick = std::move(pick);
    return row;
}

// A row with what its first steps need scripted.
CAnswerRow Scripted(CAnswerRow row, std::function<void()> script) {
    row.script = std::move(script);
    return row;
}

// The password the going-ahead user types ("7"), as the league's commissioner password (asked
// by the commissioner's check of an internet league) or as team 1's.
// The league's record changed and saved in a step, as a row's laying out needs it.
void ChangeTheLeague(const std::function<void(CLeague&)>& change) {
    CLeagueStep step("The walk's laying out was interrupted and has been undone.");
    change(*g_league);
    ASSERT_TRUE(g_league->Save());
    ASSERT_TRUE(step.Commit());
}

void SetCommissionerPassword() {
    ChangeTheLeague([](CLeague& league) { ScramblePassword("7", league.m_commissionerPassword); });
}

void SetTeamPassword() {
    CLeagueStep step("The walk's password was interrupted and has been undone.");
    CTeam team;
    team.Load(1);
    team.SetPassword("7");
    ASSERT_TRUE(team.Save(1));
    ASSERT_TRUE(step.Commit());
}

// A screen or dialog that acts on a code with run, and what of it the row compares (shown).
template <class Screen, class Run>
COpenScreen Held(const std::shared_ptr<Screen>& screen, Run run,
                 std::function<std::vector<std::string>()> shown = {}) {
    COpenScreen open;
    open.run = [screen, run](int code) { run(*screen, code); };
    open.keep = screen;
    open.shown = std::move(shown);
    return open;
}

// The card of team 1's first player on its tab, the editor on or off; compared: what it shows.
COpener PlayerCard(int tab, bool editor) {
    return [tab, editor] { return OpenPlayerCard(tab, editor, true); };
}

// A staff screen of team 1 with a change made, left by Escape: it asks whether to keep it.
template <class Screen> COpenScreen LeftStaffScreen() {
    const std::shared_ptr<CTeam> team = OpenedTeam(1);
    auto screen = Make<Screen>(*team);
    screen->MarkChanged();
    return Held(screen, [team](Screen& staff, int) {
        headless::Key(VK_ESCAPE);
        staff.Run();
    });
}

// Team 1's depth chart with its first player placed in the first utility entry, which asks for
// his starting percentage; compared: that percentage.
COpenScreen PlacedInDepthChart() {
    constexpr int FIRST_UTILITY = 3;
    const std::shared_ptr<CTeam> team = OpenedTeam(1);
    auto screen = Make<CDepthChartScreen>(*team);
    const CDepthChartScreen* chart = screen.get();
    return Held(
        screen, [team, id = FirstPlayerOf(1)->m_id](CDepthChartScreen& s, int) { s.SetEntry(FIRST_UTILITY, id); },
        [team, chart] {
            const CDepthChartEntry* entry =
                team->DepthChartEntry(chart->ChartIndex(), chart->Position(), FIRST_UTILITY - 1);
            return std::vector<std::string>{std::to_string(entry->m_startingPct)};
        });
}

// Team 1's pitching staff with its first pitcher made the spot starter; compared: the spot
// start percentage.
COpenScreen PlacedAsSpotStarter() {
    const std::shared_ptr<CTeam> team = OpenedTeam(1);
    int pitcher = 0;
    for (const CPlayer* player : team->m_players)
        if (pitcher == 0 && player->m_isPitcher != 0)
            pitcher = player->m_id;
    return Held(
        Make<CPitchingStaffScreen>(*team),
        [team, pitcher](CPitchingStaffScreen& s, int) { s.SetSpot(STAFF_SPOT_STARTER, pitcher); },
        [team] { return std::vector<std::string>{std::to_string(team->m_spotStartPct)}; });
}

// The schedule generator's dialog; compared: its options.
COpenScreen ScheduleGeneratorDialog() {
    auto generator = std::make_shared<CScheduleGenerator>();
    const CScheduleGenerator* options = generator.get();
    return Held(
        generator, [](CScheduleGenerator& g, int code) { g.HandleDialogCommand(code); },
        [options] {
            return std::vector<std::string>{std::to_string(options->m_numberOfGames),
                                            std::to_string(options->m_seriesLength)};
        });
}

// A row whose folder is compared from its awaited question on.
CAnswerRow FromTheQuestion(CAnswerRow row) {
    row.fromCancel = true;
    return row;
}

// The free agents' pool with a right click on its list's first player, as its loop hands it on.
class CPoolRightClicked : public CFreeAgentPoolScreen {
public:
    CPoolRightClicked() : CFreeAgentPoolScreen(nullptr) {}
    void RightClickFirstRow() {
        headless::MoveMouse(m_playerList->m_left + 40, m_playerList->m_top + 5 + LIST_ROW_HEIGHT / 2);
        CWindowMessage message;
        while (PeekWindowMessage(message, true)) {
        }
        HandleRightClick();
    }
};

// A right click on the first row of the screen's list, then the screen's loop.
template <class Screen> void RightClickFirstRow(Screen& screen) {
    const CPlayerListPanel& list = *screen.m_playerList;
    headless::RightClick(list.m_left + 40, list.m_top + 5 + LIST_ROW_HEIGHT / 2);
    screen.Run();
}

// Team 1's players hurt often, and the user told of each injury as a run of days goes on.
void InjuriesNoticed() {
    ChangeTheLeague([](CLeague& league) {
        league.InjuriesEnabled() = 1;
        league.m_noticeInjuries = 1;
        league.m_injuryFrequency = 5;
        CTeam team;
        team.Load(1);
        // The most injury-prone a player is: a week's games hurt one of them.
        for (CPlayer* player : team.m_players) {
            player->m_injuryProneness = 2;
            ASSERT_TRUE(player->Save(player->m_id));
        }
    });
    // The injuries' table, as the program reads it at its start.
    ReadInjuryTypes();
    ASSERT_FALSE(g_injuryTypes.empty()) << "the program folder has no table of injuries";
}

// The financial system off: a free agent is signed without a contract's offer.
void FinancesOff() {
    ChangeTheLeague([](CLeague& league) { league.m_isFinancialSystemOn = 0; });
}

// The league's site folder named where no folder is, so that the export asks to make it.
void NameAMissingSiteFolder() {
    ChangeTheLeague([](CLeague& league) {
        CopyToFixedField("nosuchsite", league.m_siteFolder, static_cast<int>(sizeof(league.m_siteFolder)));
    });
}

// The league a change of year takes into a year of the historical database's rookies.
void GoBackTo1990() {
    ChangeTheLeague([](CLeague& league) { league.m_year = 1990; });
}

// The change of year from 1990 ended whole, its rookies generated without a further question of
// the import.
void RookiesGeneratedInTheNextYear(const std::vector<std::string>& textsAfterCancel) {
    const auto drawn = [&](const std::string& text) {
        return std::any_of(textsAfterCancel.begin(), textsAfterCancel.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(g_league->m_year, 1991);
    EXPECT_EQ(g_league->m_isSpringTraining, 1) << "the change of year stopped short of its end";
    EXPECT_EQ(g_league->m_isAmateurDraftPending, 1);
    EXPECT_TRUE(drawn("GENERATING ROOKIES")) << "no rookies were generated";
    EXPECT_FALSE(drawn("Enter path of database:")) << "the import went on after no answer";
    EXPECT_FALSE(drawn("Do you use version 4.x")) << "the import went on after no answer";
    EXPECT_TRUE(Quietly(WhatSavingEverythingChanges).empty()) << "the change of year was not saved whole";
}

// The league template new leagues are made from (create/), in the program folder beside the
// walk's league, which stays the one in use.
void AddLeagueTemplate() {
    if (std::filesystem::exists(ProgramPath(LEAGUE_TEMPLATE_FOLDER)))
        return;
    const std::string inUse = g_leagueFolder;
    auto league = std::move(g_league);
    CPlayerList players = std::move(g_allPlayers);
    g_allPlayers.clear();
    BuildLeagueTemplate();
    g_league = std::move(league);
    g_allPlayers = std::move(players);
    g_leagueFolder = inUse;
    InvalidatePathCache();
}
// The career league made and in use, without the initial draft a Yes prepares.
void MadeWithoutADraft(const std::vector<std::string>&) {
    EXPECT_TRUE(FileExists(LeaguePath("league.dat"))) << "no league was made";
    EXPECT_EQ(g_league->m_isFreeAgencyPeriod, 0) << "the league starts with a draft on no answer";
}

// The league reset for an initial draft, as League Setup's "Reset,Release All,Draft" leaves it.
void ResetForTheInitialDraft() {
    CRecordingLeagueUi answers;
    answers.ScriptYesNo(true);
    ASSERT_TRUE(RunCommissionerCommand(SETUP_RESET_FOR_DRAFT));
}

// A text box of a few lines of a file beside the league, as a viewer shows a report.
COpenScreen TextBoxOfAReport() {
    static const CTempFolder folder;
    const std::string path = folder.Path() + "/report.txt";
    std::ofstream(path) << "line 1\nline 2\n";
    auto box = std::make_shared<CTextBox>(10, 100, 100, 400);
    box->LoadFile(path);
    return Held(box, [](CTextBox& text, int) { text.ExportText(); });
}

// An offer dialog with its salary button clicked; compared: the offer.
COpenScreen ContractOfferOfTeam1() {
    const std::shared_ptr<CTeam> team = OpenedTeam(1);
    auto dialog = std::make_shared<CContractOfferDialog>(team.get(), FirstPlayerOf(1), true);
    const CContractOfferDialog* offer = dialog.get();
    COpenScreen open = ClickedScreen(dialog);
    open.keep = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<CTeam>>>(open.keep, team);
    open.shown = [offer] {
        return std::vector<std::string>{std::to_string(offer->m_offer.m_salary), std::to_string(offer->m_offer.m_years)};
    };
    return open;
}

COpenScreen CoachOfferOfTeamWithVacantJob() {
    auto hiring = Make<CCoachHiringScreen>();
    ChooseTeamWithVacantJob(*hiring);
    auto coach = std::make_shared<CCoach>(*hiring->m_coachList->m_coaches.front());
    auto dialog = std::make_shared<CCoachOfferDialog>(hiring->m_team.get(), coach.get());
    const CCoachOfferDialog* offer = dialog.get();
    COpenScreen open = ClickedScreen(dialog);
    open.keep = std::make_shared<std::tuple<std::shared_ptr<void>, std::shared_ptr<CCoachHiringScreen>,
                                            std::shared_ptr<CCoach>>>(open.keep, hiring, coach);
    open.shown = [offer] {
        return std::vector<std::string>{std::to_string(offer->m_offeredSalary), std::to_string(offer->m_offeredYears)};
    };
    return open;
}

// The main screen left by Escape, which asks whether to quit; after the refused answer it is
// left as a user who means it leaves: Escape, then Yes.
COpenScreen LeftMainScreen() {
    return Held(Make<CLeagueMainScreen>(g_mainScreenTargets), [](CLeagueMainScreen& screen, int) {
        headless::Key(VK_ESCAPE);
        screen.Run();
    });
}
void EscapeThenYes(int refusal) { headless::Key(refusal % 2 == 0 ? VK_ESCAPE : VK_RETURN); }
// Team 1 chosen in the main bar's Teams menu, as the user opens a team's screens.
COpenScreen TeamChosenOnTheMainScreen() {
    CTeam team;
    team.Load(1);
    return Held(Make<CLeagueMainScreen>(g_mainScreenTargets), [name = team.GetName()](CLeagueMainScreen& screen, int) {
        ScriptMainMenuChoice(TEAMS_MENU, name);
        screen.Run();
    });
}

// The position popup of a created player answered with its first button, P.
CAnswerRow ChoosingAPosition(CAnswerRow row) {
    row.goAhead = [](const std::vector<CDrawRecord>& records) {
        const bool popup = std::any_of(records.begin(), records.end(),
                                       [](const CDrawRecord& record) { return record.text == "SELECT POSITION"; });
        const auto pitcher = std::find_if(records.begin(), records.end(), [](const CDrawRecord& record) {
            return record.kind == EDrawKind::Text && record.text == "P";
        });
        if (!popup || pitcher == records.end())
            return false;
        headless::Click(pitcher->left + 2, pitcher->top + 4);
        return true;
    };
    return row;
}

CAnswerRow AnsweredAfter(CAnswerRow row, std::function<void(int)> afterCancel) {
    row.afterCancel = std::move(afterCancel);
    return row;
}
// The create-league screen, the historical team import, the era editor; compared: what each
// shows.
COpenScreen CreateLeagueScreen() {
    auto screen = Make<CCreateLeagueScreen>();
    return Held(screen, HANDLE_COMMAND, Redrawn(screen));
}
COpenScreen HistoricalTeamImport() {
    const std::shared_ptr<CTeam> team = OpenedTeam(1);
    auto dialog = std::make_shared<CHistoricalTeamImport>(team.get());
    const CHistoricalTeamImport* import = dialog.get();
    COpenScreen open =
        Held(dialog, HANDLE_COMMAND, [import] { return std::vector<std::string>{std::to_string(import->m_year)}; });
    open.keep = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<CTeam>>>(open.keep, team);
    return open;
}
COpenScreen EraEditor() {
    auto editor = Make<CEraEditor>();
    return Held(editor, HANDLE_COMMAND, Redrawn(editor));
}
// A setting of the historical imports, as both import forms change it; compared: the settings.
COpenScreen ImportSetting() {
    return Held(std::make_shared<int>(0), [](int&, int code) { ChangeImportSetting(code); }, [] {
        std::vector<std::string> shown = {g_league->m_databasePath};
        for (const CImportSettingRow& row : ImportThresholdRows(*g_league))
            shown.push_back(row.value);
        return shown;
    });
}
COpenScreen PreviousVersionImport() {
    return Held(std::make_shared<int>(0), [](int&, int) { ImportPreviousVersionLeague(); });
}

// Team 1's job offered to another coach already: the offer of the same job to the first coach of
// the list asks whether to withdraw the other.
int g_jobOfferedTwice = 0;
int g_coachOfferedTheJob = 0;
void OfferTheJobToTheSecondCoach() {
    // Offered as the going-ahead user offers, on the panels.
    CLeagueUi* const quiet = InstallPanelLeagueUi();
    CGoingAheadUser user;
    CCoachHiringScreen hiring;
    g_jobOfferedTwice = ChooseTeamWithVacantJob(hiring);
    ASSERT_GE(hiring.m_coachList->m_coaches.size(), 2u);
    // The first coach after the list's first who takes his own terms from the team (a coach
    // offered nothing, or who dislikes the organisation, holds no offer).
    const CTeam& team = *hiring.m_team;
    const auto takes = std::find_if(
        hiring.m_coachList->m_coaches.begin() + 1, hiring.m_coachList->m_coaches.end(), [&team](const auto& listed) {
            return EvaluateCoachOffer(*listed, team, ComputeCoachSalaryDemand(*listed),
                                      ComputeCoachContractYears(*listed)) == COACH_OFFER_ACCEPTED;
        });
    ASSERT_NE(takes, hiring.m_coachList->m_coaches.end()) << "no coach takes the team's offer";
    CCoach coach = **takes;
    g_coachOfferedTheJob = coach.m_id;
    CCoachOfferDialog dialog(hiring.m_team.get(), &coach);
    dialog.m_offeredSalary = ComputeCoachSalaryDemand(coach);
    dialog.m_offeredYears = ComputeCoachContractYears(coach);
    headless::Click(510, 330 + 25 * (g_jobOfferedTwice - 1));
    dialog.SubmitOffer();
    DropWhatTheCommandLeft();
    g_leagueUi = quiet;
    CCoach stored;
    ASSERT_TRUE(stored.Load(coach.m_id));
    ASSERT_EQ(stored.m_offeringTeam, team.m_number) << "the first offer of the job was not recorded";
    ASSERT_EQ(stored.m_offeredJob, g_jobOfferedTwice);
}
COpenScreen OfferOfTheSameJob() {
    auto hiring = Make<CCoachHiringScreen>();
    ChooseTeamWithVacantJob(*hiring);
    return Held(hiring, [](CCoachHiringScreen& screen, int) {
        for (const auto& listed : screen.m_coachList->m_coaches)
            if (listed->m_id != g_coachOfferedTheJob) {
                CCoach coach = *listed;
                CCoachOfferDialog dialog(screen.m_team.get(), &coach);
                headless::Click(510, 330 + 25 * (g_jobOfferedTwice - 1));
                dialog.SubmitOffer();
                return;
            }
    });
}
// A game in play of two teams of the engine's fixture (the game rows' league), its screen the
// displayed one.
CPlayState* g_playInTheGame = nullptr;
CGameState& GameInPlay() { return g_playInTheGame->Game(); }
std::shared_ptr<CDisplayedGameScreen> DisplayedScreenOfTheGame() {
    auto screen = std::make_shared<CDisplayedGameScreen>();
    GameInPlay().m_quickSim = false;
    GameInPlay().m_screen = screen.get();
    return screen;
}

// The game screen's Quit, asked by a close of the window as the pitch is awaited: after no answer
// the game goes on (what the game holds is read at the next wait, which closes the window again
// and says Yes, so that the screen is left).
int g_quitAtTheNextWait = -1;
COpenScreen QuitTheGame() {
    CGameState& game = GameInPlay();
    game.m_humanControl[CONTROL_DEFENSE * 2 + game.m_fieldingTeam] = 1;
    g_quitAtTheNextWait = -1;
    return Held(DisplayedScreenOfTheGame(), [](CDisplayedGameScreen& screen, int) {
        headless::Close();
        screen.AskPitchingStrategy(GameInPlay());
        EXPECT_NE(g_quitAtTheNextWait, 1) << "the game was quit on no answer";
    });
}
void CloseAgainAndQuit(int refusal) {
    if (refusal == 0) {
        g_quitAtTheNextWait = GameInPlay().m_quit ? 1 : 0;
        headless::Close();
    } else {
        headless::Key(VK_RETURN);
    }
}

// The runner on third asked about as a single falls in, the batting side managed by hand: no
// answer holds him.
COpenScreen SendTheRunnerHome() {
    CGameState& game = GameInPlay();
    g_playInTheGame->SetBases(nullptr, nullptr, &g_playInTheGame->Batter(game.m_battingTeam, 8));
    game.m_humanControl[CONTROL_BASE_RUNNING * 2 + game.m_battingTeam] = 1;
    return Held(DisplayedScreenOfTheGame(), [](CDisplayedGameScreen&, int) {
        EXPECT_FALSE(GameInPlay().AskSendRunner(3, false)) << "the runner was sent on no answer";
    });
}

// The batting side's lineup change in the game, managed by hand, a bench player brought in for
// the first spot or the first spot's player given another position; compared: the lineup shown.
COpenScreen LineupChangeOfTheBattingSide(bool bench) {
    CGameState& game = GameInPlay();
    game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + game.m_battingTeam] = 1;
    CPlayer& player = g_playInTheGame->AddBench(game.m_battingTeam, 150, 3, 50);
    auto screen = std::make_shared<CLineupChangeScreen>(*game.m_teams[game.m_battingTeam], game, false);
    return Held(
        screen,
        [bench, &player](CLineupChangeScreen& lineups, int) {
            if (bench)
                lineups.PlaceInSpot(1, player);
            else
                lineups.ChangeDefense(1);
        },
        Redrawn(screen));
}

// The position popup answered with first base, the last "1B" drawn (the popup's, over the screen).
CAnswerRow ChoosingFirstBase(CAnswerRow row) {
    row.goAhead = [](const std::vector<CDrawRecord>& records) {
        const auto first = std::find_if(records.rbegin(), records.rend(), [](const CDrawRecord& record) {
            return record.kind == EDrawKind::Text && record.text == "1B";
        });
        if (first == records.rend())
            return false;
        headless::Click(first->left + 2, first->top + 4);
        return true;
    };
    return row;
}
template <class Screen> COpener Running() {
    return [] { return Held(Make<Screen>(), RUN_COMMAND); };
}
template <class Screen> COpener Handling() {
    return [] { return Held(Make<Screen>(), HANDLE_COMMAND); };
}
COpener FreeAgentPool() {
    return [] { return Held(Make<CFreeAgentPoolScreen>(nullptr), RUN_COMMAND); };
}

COpener LeagueSetup() { return LeagueSetupTable().open; }
COpener TeamScreenOf(int teamMenuCode) {
    return [teamMenuCode] { return OpenTeamScreen(teamMenuCode, 1); };
}

// The roster moves of team 1, its first player dragged to the release.
COpenScreen ReleaseFromRosterMoves() {
    const std::shared_ptr<CTeam> team = OpenedTeam(1);
    const CPlayer* player = FirstPlayerOf(1);
    return TeamScreen(
        team, Make<CRosterMovesScreen>(*team),
        [id = player->m_id](CRosterMovesScreen& screen, int) { screen.ReleasePlayer(id); }, true);
}

// The rows, one a caller (or more, one for each prompt or question it asks), in the order of the
// sources' folders.
const std::vector<CAnswerRow>& AnswerRows() {
    static const std::vector<CAnswerRow> rows = {
        [] {
            CAnswerRow row("engine/BaseRunning.cpp CGameState::AskSendRunner", EAnswerLeague::GAME, SendTheRunnerHome,
                           CMD_NONE, "home ? (Y/N)");
            row.atFirstWait = true;
            row.escapeKeepsWaiting = true;
            return row;
        }(),
        CAnswerRow("engine/ExportResults.cpp AskToExportResults"),
        AnsweredAfter({"gamescreen/GameScreen.cpp CDisplayedGameScreen::Quit", EAnswerLeague::GAME, QuitTheGame,
                       CMD_NONE, "Are you sure?"},
                      CloseAgainAndQuit),
        ChoosingFirstBase({"gamescreen/LineupChangeScreen.cpp CLineupChangeScreen::ChangeDefense", EAnswerLeague::GAME,
                           [] { return LineupChangeOfTheBattingSide(false); }, CMD_NONE, "Insert "}),
        {"gamescreen/LineupChangeScreen.cpp CLineupChangeScreen::PlaceInSpot", EAnswerLeague::GAME,
         [] { return LineupChangeOfTheBattingSide(true); }, CMD_NONE, "Insert "},
        {"history/HallOfFameScreen.cpp CHallOfFameScreen::DeleteInductee", EAnswerLeague::SEASON,
         [] { return ClickedScreen(Make<CHallOfFameScreen>()); }, CMD_HOF_DELETE_FIRST, "Are you sure ?"},
        {"history/RecordBookScreen.cpp CRecordBookScreen::ClearBook", EAnswerLeague::SEASON,
         [] { return ClickedScreen(Make<CRecordBookScreen>()); }, CMD_RECORDS_CLEAR, "Do you want to clear"},
        Picked({"history/RecordBookScreen.cpp CRecordBookScreen::EditField", EAnswerLeague::SEASON,
                [] { return ClickedScreen(Make<CRecordBookScreen>()); }, CMD_NONE, "Enter Record :"},
               [](const CEntry& entry) {
                   const auto field = FindRecordFieldCode(entry.code);
                   return field && field->field == RECORD_FIELD_VALUE && !field->page->teamBook;
               }),
        {"playercard/CoachEditor.cpp CCoachEditor::Edit", EAnswerLeague::SEASON, OpenCoachEditor,
         COACH_EDIT_BIRTHDAY, "New birthday"},
        {"playercard/CoachEditor.cpp StoreName", EAnswerLeague::SEASON, OpenCoachEditor, COACH_EDIT_LAST_NAME,
         "Enter Name:"},
        {"playercard/PlayerEditor.cpp Apply", EAnswerLeague::SEASON, PlayerCard(CARD_TAB_GENERAL, true),
         CMD_CARD_EDIT_FIRST + 3, "Enter number :"},
        {"playercard/PlayerEditor.cpp Apply", EAnswerLeague::SEASON, PlayerCard(CARD_TAB_GENERAL, true),
         CMD_CARD_EDIT_FIRST + 1, "Enter last name :"},
        {"playercard/PlayerEditor.cpp EditBirthday", EAnswerLeague::SEASON, PlayerCard(CARD_TAB_GENERAL, true),
         CMD_CARD_EDIT_FIRST + 4, "New birthday"},
        {"playercard/PlayerEditor.cpp EditDefence", EAnswerLeague::SEASON, PlayerCard(CARD_TAB_GENERAL, true),
         CMD_CARD_EDIT_FIRST + 11, "Enter Rating (0-5):"},
        {"playercard/PlayerEditor.cpp EditEffectiveness", EAnswerLeague::SEASON, PlayerCard(CARD_TAB_GENERAL, true),
         CMD_CARD_EDIT_FIRST + 92, "Enter effectiveness pct. :"},
        {"playercard/ContractOfferDialog.cpp CContractOfferDialog::EnterOffer", EAnswerLeague::SEASON,
         ContractOfferOfTeam1, OFFER_CMD_SALARY, "Enter amount of $ :"},
        {"playercard/ContractOfferDialog.cpp CContractOfferDialog::EnterOffer", EAnswerLeague::SEASON,
         ContractOfferOfTeam1, OFFER_CMD_YEARS, "Enter Number of Years :"},
        {"playercard/CoachOfferDialog.cpp CCoachOfferDialog::EnterOffer", EAnswerLeague::OFFSEASON,
         CoachOfferOfTeamWithVacantJob, OFFER_CMD_SALARY, "Enter amount of $ :"},
        {"playercard/CoachOfferDialog.cpp CCoachOfferDialog::ChooseOffersToWithdraw", EAnswerLeague::OFFSEASON,
         OfferOfTheSameJob, CMD_NONE, "Withdraw other offer?", OfferTheJobToTheSecondCoach},
        CAnswerRow("playercard/OfferDialogParts.cpp PromptOfferSalary"),
        CAnswerRow("playercard/OfferDialogParts.cpp PromptOfferYears"),
        {"playercard/PlayerViewer.cpp CPlayerViewer::SwitchEditor", EAnswerLeague::SEASON,
         PlayerCard(CARD_TAB_GENERAL, false), CMD_CARD_EDITOR, "Please enter Password :", SetCommissionerPassword},
        {"playercard/PlayerViewer.cpp CPlayerViewer::OfferExtension", EAnswerLeague::SEASON,
         PlayerCard(CARD_TAB_GENERAL, false), CMD_CARD_OFFER_EXTENSION, "Please enter Password :",
         SetCommissionerPassword},
        Picked({"reports/HtmlExportOptionsScreen.cpp CHtmlExportOptionsScreen::ChangeSetting", EAnswerLeague::SEASON,
                [] { return ClickedScreen(Make<CHtmlExportOptionsScreen>()); }, CMD_NONE,
                "Enter Destination Folder :"},
               [](const CEntry& entry) { return entry.caption.rfind("Destination Folder", 0) == 0; }),
        FromTheQuestion(Scripted({"reports/WebSite.cpp GenerateLeagueWebSite", EAnswerLeague::SEASON, OpenMainMenu,
                                  CMD_MASTER_HTML_EXPORT, "Couldn't find folder !", NameAMissingSiteFolder},
                                 [] { headless::Click(HTML_EXPORT_CONTINUE_X, HTML_EXPORT_CONTINUE_Y); })),
        {"screens/LeagueMainScreen.cpp CLeagueMainScreen::Dispatch", EAnswerLeague::SEASON_OVER, OpenMainScreen,
         CMD_NEXT_YEAR, "PROCEED TO NEXT YEAR?"},
        AnsweredAfter({"screens/LeagueMainScreen.cpp CLeagueMainScreen::RunPass", EAnswerLeague::SEASON,
                       LeftMainScreen, CMD_NONE, "DO YOU WANT TO QUIT?"},
                      EscapeThenYes),
        AnsweredAfter({"screens/LeagueMainScreen.cpp CheckTeamPassword", EAnswerLeague::SEASON, TeamChosenOnTheMainScreen,
                       CMD_NONE, "Enter commish password or team password:", SetTeamPassword},
                      EscapeThenYes),
        // Asked before the change of year begins: no answer leaves the league in its year.
        {"season/NextYear.cpp CLeague::ProceedToNextYear", EAnswerLeague::SEASON_OVER, OpenMainScreen,
         CMD_NEXT_YEAR, "Import real rookies ?", GoBackTo1990},
        // Asked inside the change of year's step: no answer imports nothing, and the change goes on
        // to its end with generated rookies.
        [] {
            CAnswerRow row("setup/HistoricImport.cpp ImportSeasonPlayersIntoLeague", EAnswerLeague::SEASON_OVER,
                           OpenMainScreen, CMD_NEXT_YEAR, "Assign players to original teams ?", GoBackTo1990);
            row.goesOn = true;
            row.wentOn = RookiesGeneratedInTheNextYear;
            return row;
        }(),
        {"season/CalendarScreen.cpp CCalendarScreen::HandleCommand", EAnswerLeague::SEASON, CalendarTable().open,
         CMD_SIM_SEASON, "Stop before playoffs ?"},
        {"season/CalendarScreen.cpp CCalendarScreen::HandleCommand", EAnswerLeague::SEASON, CalendarTable().open,
         CMD_SIM_DAY, "Export the results to a file ?"},
        Picked({"season/CalendarScreen.cpp CCalendarScreen::PlayGame", EAnswerLeague::SEASON, CalendarTable().open,
                CMD_NONE, "Export the results to a file ?"},
               [](const CEntry& entry) { return entry.code >= CMD_SIM_GAME_BASE && entry.code < CMD_PLAY_GAME_BASE; }),
        // Asked after a game of a run of days: Yes stops the run, No lets it go on.
        [] {
            CAnswerRow row("season/BulkSimulationScreen.cpp CCalendarScreen::AskAboutInjuries", EAnswerLeague::SEASON,
                           CalendarTable().open, CMD_SIM_WEEK, "Player has been injured!", InjuriesNoticed);
            // The week's draws alike at every case; with these a team 1 player is hurt in the week
            // (a change to the draws of a week may need another seed: seeds 4, 5 and 8 do today).
            row.script = [] { SeedRandom(4); };
            row.goesOn = true;
            return row;
        }(),
        {"season/BulkSimulationScreen.cpp CCalendarScreen::RunDays", EAnswerLeague::SEASON, CalendarTable().open,
         CMD_SIM_WEEK, "Export the results to a file ?"},
        {"setup/BallparkEditor.cpp CBallparkEditor::HandleCommand", EAnswerLeague::SEASON, OpenBallparkEditor, 1,
         "Enter new name:"},
        {"setup/BallparkEditor.cpp CBallparkEditor::HandleCommand", EAnswerLeague::SEASON, OpenBallparkEditor, 12,
         "Enter distance:"},
        {"setup/BallparkEditor.cpp CBallparkEditor::SetPicture", EAnswerLeague::SEASON, OpenBallparkEditor, 50,
         "Enter File Name: "},
        CAnswerRow("setup/CommissionerCheck.cpp PassesCommissionerCheck"),
        CAnswerRow("setup/CommissionerTools.cpp AreYouSure"),
        {"setup/CommissionerTools.cpp AskCommissionerChange", EAnswerLeague::SEASON, LeagueSetup(),
         SETUP_ERASE_CAREER_STATS, "ARE YOU SURE?"},
        {"setup/CommissionerTools.cpp AskCommissionerChange", EAnswerLeague::SEASON, LeagueSetup(),
         SETUP_FILL_MINOR_LEAGUES, "Are you sure?"},
        {"setup/CommissionerTools.cpp AskCommissionerChange", EAnswerLeague::SEASON, LeagueSetup(),
         SETUP_SCOUTS_TO_AVERAGE, "Please enter Password:", SetCommissionerPassword},
        {"setup/CommissionerTools.cpp AskCommissionerPassword", EAnswerLeague::SEASON, LeagueSetup(),
         SETUP_COMMISSIONER_PASSWORD, "Enter new Password:", SetCommissionerPassword},
        {"setup/CommissionerTools.cpp AskTeamCashMaximum", EAnswerLeague::SEASON, LeagueSetup(),
         SETUP_TEAM_CASH_MAXIMUM, "Enter Maximum Cash:"},
        {"setup/LeagueSetupOptions.cpp AskCoachSystem", EAnswerLeague::SEASON, LeagueSetup(), SETUP_COACH_SYSTEM,
         "Are you sure?"},
        {"setup/LeagueSetupOptions.cpp AskConferenceChange", EAnswerLeague::SEASON, LeagueSetup(),
         SETUP_LEAGUE_ABBREVIATION, "Enter new abbreviation:"},
        {"setup/LeagueSetupOptions.cpp AskConferenceChange", EAnswerLeague::SEASON, LeagueSetup(), SETUP_LEAGUE_NAME,
         "Enter new name:"},
        {"setup/LeagueSetupOptions.cpp AskHallOfFameValue", EAnswerLeague::SEASON, LeagueSetup(),
         SETUP_HOF_BATTER_AVG, "Enter batting AVG:"},
        {"setup/LeagueSetupOptions.cpp AskInternetLeague", EAnswerLeague::SEASON, LeagueSetup(),
         SETUP_INTERNET_LEAGUE, "Please enter Password:", SetCommissionerPassword},
        {"setup/CreateLeagueScreen.cpp CCreateLeagueScreen::HandleCommand", EAnswerLeague::SEASON, CreateLeagueScreen,
         CREATE_LEAGUE_NAME, "Enter new name:"},
        {"setup/CreateLeagueScreen.cpp CCreateLeagueScreen::HandleCommand", EAnswerLeague::SEASON, CreateLeagueScreen,
         CREATE_STARTING_YEAR, "Enter starting year:"},
        {"setup/CreateLeagueScreen.cpp CCreateLeagueScreen::HandleCommand", EAnswerLeague::SEASON, CreateLeagueScreen,
         IMPORT_SETTING_YEAR, "Please enter year"},
        // Asked once the new league is made: no answer makes it without a draft, as No does.
        [] {
            CAnswerRow row("setup/CreateLeagueScreen.cpp CCreateLeagueScreen::CreateCareer", EAnswerLeague::SEASON,
                           CreateLeagueScreen, CREATE_GENERATE, "Start league with a draft ?", AddLeagueTemplate);
            row.goesOn = true;
            row.wentOn = MadeWithoutADraft;
            return row;
        }(),
        {"setup/EraEditor.cpp CEraEditor::HandleCommand", EAnswerLeague::SEASON, EraEditor, 1, "Enter Name:"},
        {"setup/ImportSettings.cpp ChangeImportSetting", EAnswerLeague::SEASON, ImportSetting, IMPORT_SETTING_PATH,
         "Please enter path:"},
        {"setup/ImportSettings.cpp ChangeImportSetting", EAnswerLeague::SEASON, ImportSetting,
         IMPORT_SETTING_ADJUST_HITTERS, "Please enter at bats:"},
        CAnswerRow("setup/ImportSettings.cpp PromptImportYear"),
        CAnswerRow("setup/LeagueSetupOptions.cpp TypedNameChange"),
        {"setup/LeagueSetupOptions.cpp AskOptionChange", EAnswerLeague::SEASON, LeagueSetup(), SETUP_TOTAL_AT_BATS,
         "Enter League Total AB:"},
        {"setup/LeagueSetupOptions.cpp AskOptionChange", EAnswerLeague::SEASON, LeagueSetup(), SETUP_ROOKIE_AWARD,
         "Enter new name:"},
        {"setup/LeagueStructureEditor.cpp CLeagueStructureEditor::DeleteDivision", EAnswerLeague::SEASON,
         OpenStructureEditor, STRUCTURE_DELETE_DIVISION, "Delete "},
        {"setup/LeagueStructureEditor.cpp CLeagueStructureEditor::DeleteTeam", EAnswerLeague::SEASON,
         OpenStructureEditor, STRUCTURE_DELETE_TEAM + 1, "Delete "},
        Scripted({"setup/LeagueStructureEditor.cpp CLeagueStructureEditor::Exchange", EAnswerLeague::SEASON,
                  OpenStructureEditor, STRUCTURE_EXCHANGE + 1, "Exchange "},
                 [] { ScriptTeamPick(2); }),
        Scripted({"setup/ScheduleEditor.cpp CScheduleEditor::AddSeries", EAnswerLeague::SEASON, OpenScheduleEditor,
                  SCHEDULE_ADD_SERIES, "Enter number of games:"},
                 [] {
                     ScriptTeamPick(1);
                     ScriptTeamPick(2);
                 }),
        {"setup/ScheduleEditor.cpp CScheduleEditor::ClearAfterQuestion", EAnswerLeague::SEASON, OpenScheduleEditor,
         SCHEDULE_CLEAR, "Are you sure ?"},
        {"setup/ScheduleEditor.cpp CScheduleEditor::EnterAllStarDay", EAnswerLeague::SEASON, OpenScheduleEditor,
         SCHEDULE_ALL_STAR_DAY, "Enter date (MM/DD):"},
        {"setup/ScheduleEditor.cpp CScheduleEditor::EnterOpeningDay", EAnswerLeague::SEASON, OpenScheduleEditor,
         SCHEDULE_OPENING_DAY, "Enter date (MM/DD):"},
        // The dialog's Number of Games (1) and Series Length (2).
        {"setup/ScheduleGeneratorDialog.cpp CScheduleGenerator::HandleDialogCommand", EAnswerLeague::SEASON,
         ScheduleGeneratorDialog, 1, "Enter number of games:"},
        {"setup/ScheduleGeneratorDialog.cpp CScheduleGenerator::HandleDialogCommand", EAnswerLeague::SEASON,
         ScheduleGeneratorDialog, 2, "Enter typical length:"},
        {"setup/PreviousVersionImport.cpp ImportPreviousVersionLeague", EAnswerLeague::SEASON, PreviousVersionImport,
         CMD_NONE, "Enter path of league;"},
        {"setup/TeamImportDialog.cpp CHistoricalTeamImport::HandleCommand", EAnswerLeague::SEASON,
         HistoricalTeamImport, IMPORT_SETTING_YEAR, "Please enter year"},
        ChoosingAPosition({"teamops/PlayerGeneration.cpp AskCreatedPlayer", EAnswerLeague::SEASON, FreeAgentPool(),
                           CMD_POOL_CREATE_PLAYER, "Make him available"}),
        {"teamops/SpringTrainingScreen.cpp CSpringTrainingScreen::HandleCommand", EAnswerLeague::SEASON,
         Handling<CSpringTrainingScreen>(), CMD_SPRING_RUN, "Run Spring Training?"},
        {"teamops/SpringTrainingScreen.cpp CSpringTrainingScreen::HandleCommand", EAnswerLeague::SEASON,
         Handling<CSpringTrainingScreen>(), CMD_SPRING_CANCEL, "ARE YOU SURE?"},
        FromTheQuestion({"teamops/SpringTrainingScreen.cpp CSpringTrainingScreen::RunSpringTraining",
                         EAnswerLeague::SEASON, Handling<CSpringTrainingScreen>(), CMD_SPRING_RUN,
                         "Display spring training"}),
        {"teamscreens/DepthChartScreen.cpp CDepthChartScreen::SetEntry", EAnswerLeague::SEASON, PlacedInDepthChart,
         CMD_NONE, "Enter starting percentage for "},
        {"teamscreens/FrontOfficeScreen.cpp CFrontOfficeScreen::HandleCommand", EAnswerLeague::SEASON,
         TeamScreenOf(CMD_TEAM_FRONT_OFFICE), CMD_FRONT_OFFICE_CASH, "Enter Cash Amount :"},
        {"teamscreens/PitchingStaffScreen.cpp CPitchingStaffScreen::SetSpot", EAnswerLeague::SEASON,
         PlacedAsSpotStarter, CMD_NONE, "Enter spot start pct. :"},
        {"teamscreens/RosterMovesScreen.cpp CRosterMovesScreen::Fill", EAnswerLeague::SEASON,
         TeamScreenOf(CMD_TEAM_TRANSACTIONS), CMD_ROSTER_FILL_MINORS, "Are you sure ?"},
        {"teamscreens/RosterMovesScreen.cpp CRosterMovesScreen::ReleasePlayer", EAnswerLeague::SEASON,
         ReleaseFromRosterMoves, CMD_NONE, "Do you want to"},
        {"teamscreens/StaffScreenFrame.cpp CStaffScreenFrame::Run", EAnswerLeague::SEASON,
         LeftStaffScreen<CPitchingStaffScreen>, CMD_NONE, "Save changes ?"},
        {"teamscreens/TeamCoachesScreen.cpp CTeamCoachesScreen::HandleCommand", EAnswerLeague::SEASON,
         TeamScreenOf(CMD_TEAM_COACHES), CMD_COACH_RELEASE_BASE + 1, "Are you sure?"},
        {"teamscreens/TeamSetupScreen.cpp CTeamSetupScreen::ChangePassword", EAnswerLeague::SEASON,
         TeamScreenOf(CMD_TEAM_SETUP), CMD_SETUP_PASSWORD, "Enter new Password:", SetTeamPassword},
        {"teamscreens/TeamSetupScreen.cpp CTeamSetupScreen::HandleCommand", EAnswerLeague::SEASON,
         TeamScreenOf(CMD_TEAM_SETUP), CMD_SETUP_NICKNAME, "Enter New Nickname :"},
        {"teamscreens/TradeScreen.cpp CTradeScreen::Run", EAnswerLeague::SEASON,
         [] { return Held(Make<CTradeScreen>(), [](CTradeScreen& trade, int) { trade.Run(); }); }, CMD_NONE,
         "Please enter Password :", SetCommissionerPassword},
        {"transactions/CoachHiringScreen.cpp CCoachHiringScreen::DeleteAllCoaches", EAnswerLeague::OFFSEASON,
         Handling<CCoachHiringScreen>(), CMD_HIRING_DELETE_ALL, "Are you sure ?"},
        {"transactions/CoachHiringScreen.cpp CCoachHiringScreen::HandleCommand", EAnswerLeague::OFFSEASON,
         Handling<CCoachHiringScreen>(), CMD_HIRING_COMPUTER_OFFERS, "Have all human controlled teams"},
        {"transactions/CoachHiringScreen.cpp CCoachHiringScreen::HandleCommand", EAnswerLeague::OFFSEASON,
         Handling<CCoachHiringScreen>(), CMD_HIRING_FINISH_ALL_ROUNDS, "Are you sure?"},
        FromTheQuestion({"transactions/Draft.cpp OfferToFillMinorLeagues", EAnswerLeague::INITIAL_DRAFT,
                         DraftTable().open, CMD_DRAFT_COMPUTER_FINISH, "Fill each team's minor leagues",
                         ResetForTheInitialDraft}),
        {"transactions/DraftScreen.cpp CDraftScreen::HandleCommand", EAnswerLeague::OFFSEASON, DraftTable().open,
         CMD_DRAFT_ROUNDS, "Enter number of rounds:"},
        {"transactions/DraftScreen.cpp CDraftScreen::HandleCommand", EAnswerLeague::OFFSEASON, DraftTable().open,
         CMD_DRAFT_COMPUTER_FINISH, "Are you sure ?"},
        {"transactions/FreeAgencyScreen.cpp CFreeAgencyScreen::HandleOwnCommand", EAnswerLeague::OFFSEASON,
         FreeAgencyTable().open, CMD_FA_COMPUTER_OFFERS, "Have all human controlled teams"},
        {"transactions/FreeAgencyScreen.cpp CFreeAgencyScreen::HandleOwnCommand", EAnswerLeague::OFFSEASON,
         FreeAgencyTable().open, CMD_FA_FINISH_ALL_ROUNDS, "ARE YOU SURE?"},
        // The draft begun (Continue), then a right click on a player of the pool.
        FromTheQuestion({"transactions/DraftScreen.cpp CDraftScreen::HandleRightClick", EAnswerLeague::OFFSEASON,
         [] {
             return Held(Make<CDraftScreen>(), [](CDraftScreen& draft, int) {
                 draft.RunCommand(CMD_DRAFT_CONTINUE);
                 RightClickFirstRow(draft);
             });
         },
         CMD_NONE, "Sign "}),
        {"transactions/FindPlayerDialog.cpp CFindPlayerDialog::CFindPlayerDialog", EAnswerLeague::SEASON,
         [] { return Held(Make<CFindPlayerDialog>(), [](CFindPlayerDialog&, int) {}); }, CMD_NONE, "Enter Name: "},
        {"transactions/FreeAgentPoolScreen.cpp CFreeAgentPoolScreen::CreatePlayer", EAnswerLeague::SEASON,
         FreeAgentPool(), CMD_POOL_CREATE_PLAYER, "Generate a youngster ?"},
        {"transactions/FreeAgentPoolScreen.cpp CFreeAgentPoolScreen::DeleteAllPlayers", EAnswerLeague::SEASON,
         FreeAgentPool(), CMD_POOL_DELETE_ALL, "Are you sure ?"},
        {"transactions/FreeAgentPoolScreen.cpp CFreeAgentPoolScreen::HandleRightClick", EAnswerLeague::OFFSEASON,
         [] {
             return Held(std::make_shared<CPoolRightClicked>(),
                         [](CPoolRightClicked& pool, int) { pool.RightClickFirstRow(); });
         },
         CMD_NONE, "Sign ", FinancesOff},
        {"setup/PlayerImport.cpp ImportHistoricalPlayerToFreeAgents", EAnswerLeague::SEASON, FreeAgentPool(),
         CMD_POOL_IMPORT_PLAYER, "Enter path of database :"},
        // Its Minimum Age.
        {"transactions/PlayerSearchDialog.cpp CPlayerSearchDialog::HandleCommand", EAnswerLeague::SEASON,
         [] {
             auto dialog = Make<CPlayerSearchDialog>();
             const CPlayerSearchDialog* search = dialog.get();
             COpenScreen open = ClickedScreen(dialog);
             open.shown = [search] { return std::vector<std::string>{std::to_string(search->m_minAge)}; };
             return open;
         },
         30, "Enter minimum age:"},
        {"ui/TextBox.cpp CTextBox::Export", EAnswerLeague::SEASON, TextBoxOfAReport, CMD_NONE, "Enter file name :"},
    };
    return rows;
}

class CancelledAnswersTest : public EveryCommandTest {
protected:
    // Each row of the league's state, with each way of giving no answer.
    void WalkRows(EAnswerLeague league, const std::function<bool(const CAnswerRow&)>& taken = {}) {
        for (const CAnswerRow& row : AnswerRows())
            if (row.open && row.league == league && (!taken || taken(row)))
                for (const ECancel how : {ECancel::ESCAPE, ECancel::CLOSE, ECancel::END})
                    CheckCancelled(row, how);
    }

    void CheckCancelled(const CAnswerRow& row, ECancel how) {
        SCOPED_TRACE(row.caller + ", " + CancelName(how));
        if (m_dirty || row.before) {
            RestoreCase();
            m_dirty = false;
        }
        g_command = CMD_NONE;
        if (row.before) {
            // What the laying out tells is not the row's.
            const CRecordingLeagueUi quiet;
            row.before();
            m_dirty = true;
        }
        const std::string programFolder = ProgramPath("");
        const std::string leagueName = std::filesystem::path(m_folder).filename().string();
        std::set<std::string> besideBefore;
        std::map<std::string, std::string> before;
        std::set<std::string> pathsBefore;
        const auto readBefore = [&] {
            besideBefore = PathsBeside(programFolder, leagueName);
            before = ReadLeagueFolderFiles(m_folder);
            pathsBefore = PathsBelow(m_folder);
        };
        readBefore();
        const auto atCancel = [&] {
            if (row.fromCancel)
                readBefore();
        };
        std::vector<std::string> shownBefore;
        std::vector<std::string> shownAfter;
        bool held = false;
        bool cancelled = false;
        std::string waits;
        CCancellingUser user(how, row, atCancel);
        try {
            COpenScreen open = row.open();
            if (open.shown)
                shownBefore = Quietly(open.shown);
            if (row.script)
                row.script();
            int code = row.code;
            if (row.pick) {
                const auto picked = std::find_if(open.entries.begin(), open.entries.end(), row.pick);
                ASSERT_NE(picked, open.entries.end()) << "the screen shows no entry of the row";
                code = picked->code;
            }
            open.run(code);
            DropWhatTheCommandLeft();
            ClearTerminationRequest();
            if (open.shown)
                shownAfter = Quietly(open.shown);
            held = open.heldTeam != nullptr && TeamDiffersFromFolder(*open.heldTeam);
            ExpectAnsweredOrWaiting(row, how, false);
        } catch (const headless::CScriptExhausted&) {
            ExpectAnsweredOrWaiting(row, how, true);
        }
        cancelled = user.Cancelled();
        waits = user.Waits();
        const std::vector<std::string> textsAfterCancel = user.TextsAfterCancel();
        ClearTerminationRequest();
        g_command = CMD_NONE;
        if (!cancelled) {
            ADD_FAILURE() << "\"" << row.shown << "\" was never shown; the waits for an answer:" << waits;
            m_dirty = true;
            return;
        }
        if (row.goesOn) {
            if (row.wentOn)
                row.wentOn(textsAfterCancel);
            m_dirty = true;
            // A league the command made, and made the one in use, is gone again.
            RemoveMadeBeside(programFolder, PathsBeside(programFolder, leagueName), besideBefore);
            if (g_leagueFolder != leagueName) {
                g_leagueFolder = leagueName;
                InvalidatePathCache();
            }
            return;
        }
        const std::map<std::string, std::string> after = ReadLeagueFolderFiles(m_folder);
        const std::set<std::string> pathsAfter = PathsBelow(m_folder);
        const std::set<std::string> besideAfter = PathsBeside(programFolder, leagueName);
        const std::vector<std::string> left = Quietly(WhatSavingEverythingChanges);
        std::string changedFiles;
        for (const auto& [name, bytes] : after)
            if (before.count(name) == 1 && before.at(name) != bytes && changedFiles.size() < 200)
                changedFiles += " " + name;
        EXPECT_TRUE(before == after) << "written into the folder:" << changedFiles
                                     << Summary(LeagueFolderDifferences(before, after));
        EXPECT_EQ(Listed(pathsAfter, pathsBefore), "") << "made in the folder";
        EXPECT_EQ(Listed(pathsBefore, pathsAfter), "") << "removed from the folder";
        EXPECT_EQ(Listed(besideAfter, besideBefore), "") << "made in the program folder";
        EXPECT_FALSE(held) << "the screen's team is not the folder's";
        EXPECT_TRUE(left.empty()) << "changed in memory:" << Summary(left);
        EXPECT_TRUE(shownAfter == shownBefore)
            << "the screen shows otherwise:" << Summary(TextDifferences(shownAfter, shownBefore));
        if (before != after || pathsBefore != pathsAfter || besideBefore != besideAfter || !left.empty() || held)
            m_dirty = true;
        RemoveMadeBeside(programFolder, besideAfter, besideBefore);
    }

    static void RemoveMadeBeside(const std::string& programFolder, const std::set<std::string>& besideAfter,
                                 const std::set<std::string>& besideBefore) {
        for (const std::string& path : besideAfter)
            if (besideBefore.count(path) == 0)
                std::filesystem::remove_all(std::filesystem::path(programFolder) / path);
    }

    // The league differs from the kept one: put back before the next case.
    bool m_dirty = false;
};

// Every caller of the sources has its row, and every row's caller is still there.
TEST(CancelledAnswersTable, EveryCallerOfThePromptsAndTheQuestionHasItsRow) {
    const std::set<std::string> found =
        CallersInTheSources(std::string(KORVANE_TEST_SOURCE_DIR) + "/../../src", AnswerTakers(),
                            {"platform/", "ui/MessagePanel.", "ui/PanelLeagueUi.", "league/LeagueUi."});
    ASSERT_FALSE(found.empty());
    std::set<std::string> listed;
    for (const CAnswerRow& row : AnswerRows()) {
        listed.insert(row.caller);
        EXPECT_TRUE(!row.open || !row.shown.empty()) << row.caller << ": its row awaits no text";
    }
    for (const std::string& caller : found)
        EXPECT_EQ(listed.count(caller), 1u) << "a caller of a prompt or of the question has no row: " << caller;
    for (const std::string& caller : listed)
        EXPECT_EQ(found.count(caller), 1u) << "the row names no caller of the sources: " << caller;
}

// The game's callers, in a game in play of the engine's fixture: no answer writes nothing and
// changes nothing of the game.
TEST(CancelledAnswersInTheGame, TheGameScreensCallers) {
    CDisplayOptions options;
    options.graphicsIni = "fullscreen mode,no\n";
    CHeadlessDisplay display(options);
    ASSERT_EQ(display.Open(), 0);
    for (const CAnswerRow& row : AnswerRows()) {
        if (!row.open || row.league != EAnswerLeague::GAME)
            continue;
        for (const ECancel how : {ECancel::ESCAPE, ECancel::CLOSE, ECancel::END}) {
            SCOPED_TRACE(row.caller + ", " + CancelName(how));
            CPlayState play;
            g_playInTheGame = &play;
            play.TakeTheField();
            const std::string folder = ResolvePath(LeaguePath(""));
            const std::map<std::string, std::string> before = ReadLeagueFolderFiles(folder);
            std::vector<std::string> shownBefore;
            std::vector<std::string> shownAfter;
            g_command = CMD_NONE;
            CCancellingUser user(how, row, [] {});
            try {
                COpenScreen open = row.open();
                if (open.shown)
                    shownBefore = open.shown();
                open.run(row.code);
                ClearTerminationRequest();
                if (open.shown)
                    shownAfter = open.shown();
                ExpectAnsweredOrWaiting(row, how, false);
            } catch (const headless::CScriptExhausted&) {
                ExpectAnsweredOrWaiting(row, how, true);
            }
            ClearTerminationRequest();
            g_command = CMD_NONE;
            g_playInTheGame = nullptr;
            EXPECT_TRUE(user.Cancelled()) << "\"" << row.shown << "\" was never shown; the waits:" << user.Waits();
            const std::map<std::string, std::string> after = ReadLeagueFolderFiles(folder);
            EXPECT_TRUE(LeagueFolderDifferences(before, after).empty()) << "written into the folder";
            EXPECT_TRUE(shownAfter == shownBefore)
                << "the game shows otherwise:" << Summary(TextDifferences(shownAfter, shownBefore));
        }
    }
}

// Share part (0..parts-1) of the rows, spread evenly over the table.
std::function<bool(const CAnswerRow&)> Share(int part, int parts) {
    return [part, parts](const CAnswerRow& row) {
        const std::vector<CAnswerRow>& rows = AnswerRows();
        const auto at = static_cast<int>(&row - rows.data());
        return at % parts == part;
    };
}

// The season's rows in six tests, each within a minute in the sanitizer build (three cases a
// row, a second or so each, most of it in the check of what the program holds).
#define SEASON_SHARE(part)                                                                                  \
    TEST_F(CancelledAnswersTest, TheSeasonsCallersShare##part) {                                            \
        KeepASeason();                                                                                      \
        WalkRows(EAnswerLeague::SEASON, Share(part - 1, 6));                                                \
    }
SEASON_SHARE(1)
SEASON_SHARE(2)
SEASON_SHARE(3)
SEASON_SHARE(4)
SEASON_SHARE(5)
SEASON_SHARE(6)

TEST_F(CancelledAnswersTest, TheScreensOfTheOffseason) {
    StartFrom(ELeagueInUse::OFFSEASON);
    Keep();
    WalkRows(EAnswerLeague::OFFSEASON);
}

// The league reset for an initial draft at each case, which the computer finishes (a dozen
// seconds a case in the sanitizer build): the question that follows the draft's end.
TEST_F(CancelledAnswersTest, TheInitialDraftsEnd) {
    KeepASeason();
    WalkRows(EAnswerLeague::INITIAL_DRAFT);
}

TEST_F(CancelledAnswersTest, TheScreensOfTheSeasonsEnd) {
    StartFrom(ELeagueInUse::SEASON_OVER);
    Keep();
    WalkRows(EAnswerLeague::SEASON_OVER);
}

} // namespace
