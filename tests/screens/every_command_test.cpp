// Every command of the screens' command tables, each on a fresh copy of one small league, then
// the check that saving everything the program keeps writes nothing: a kill right after any
// command loses nothing. The commands are read from the screens' own tables (the buttons each
// draws with their codes, the menus each adds), so that a command added to a table later is
// checked without anyone listing it here. A command that asks is answered as a user who goes
// ahead answers; a command that opens another screen is followed only as far as that screen
// opening and closing (its own commands are its own table's, walked where it is listed below).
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

#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/TeamStep.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/window.h"
#include "playercard/PlayerViewer.h"
#include "screens/LeagueMainScreen.h"
#include "season/CalendarScreen.h"
#include "season/StepLeagueFixture.h"
#include "setup/LeagueSetupScreen.h"
#include "support/LostLeagueFolder.h"
#include "support/NothingLeftToSave.h"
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

// Codes the walk does not run, by rule: the quit ends the program; a code of the main menu bar
// (File, League, the teams, the team menu: 2000..2999) leaves the screen for the main screen,
// which opens what it names there (another league, a new one, a screen whose table is walked
// as its own).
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

// League Setup: its buttons and its menu on the main bar.
CTable LeagueSetupTable() {
    return {"League Setup", [] {
                auto screen = Make<CLeagueSetupScreen>();
                screen->Draw();
                screen->BuildMenu();
                COpenScreen open = Opened(screen, OWN_BUTTONS, HANDLE_COMMAND);
                AddMenuEntries(open.entries, "League Setup");
                return open;
            }};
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

// A league in its season: every team of it human-managed but team 2, team 1's password none,
// an internet league (its commissioner's rows shown), the days' games waiting.
void LayOutSeason() {
    CLayingOutLeague layingOut;
    GoToDay(92);
    g_league->m_isInternetLeague = 1;
    g_league->m_isFinancialSystemOn = 1;
    g_league->m_isCoachSystemOn = 1;
    ASSERT_TRUE(g_league->Save());
    CTeam team;
    team.Load(1);
    team.m_isHumanManaged = 1;
    ASSERT_TRUE(team.Save(1));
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

class EveryCommandTest : public CStepLeagueFixture {
protected:
    void SetUp() override {
        CStepLeagueFixture::SetUp();
        m_targets = g_mainScreenTargets;
        g_mainScreenTargets.playerCard = RunPlayerCard;
        InstallTeamScreens(g_mainScreenTargets);
        InstallTransactionScreens(g_mainScreenTargets);
        g_mainScreenTargets.proceedToNextYear = [] { g_league->ProceedToNextYear(); };
        g_mainScreenTargets.leagueSetup = RunLeagueSetup;
        g_mainScreenTargets.calendar = RunCalendarScreen;
        m_recording = InstallPanelLeagueUi();
    }
    void TearDown() override {
        g_leagueUi = m_recording;
        g_mainScreenTargets = m_targets;
        g_command = CMD_NONE;
        g_freeAgentPool.clear();
        g_draftPool.clear();
    }

    // A league in its season (LayOutSeason), the one every case starts from.
    void KeepASeason() {
        Build(CTestLeagueSpec{});
        LayOutSeason();
        Keep();
    }

    // An amateur draft of a career league in its first round, twelve prospects in the pool.
    void KeepACareerDraft() {
        Build(CTestLeagueSpec{});
        LayOutCareerDraft(1, 2);
        {
            CLayingOutLeague layingOut;
            g_league->m_isAmateurDraftPending = 1;
            ASSERT_TRUE(g_league->Save());
        }
        Keep();
    }

    // The free agency period's first round, two of team 2's players released into the pool.
    void KeepFreeAgency() {
        Build(CTestLeagueSpec{});
        {
            CLayingOutLeague layingOut;
            g_league->m_isFreeAgencyPeriod = 1;
            g_league->m_freeAgencyRound = 1;
            g_league->m_computerOffersMade = 0;
            ASSERT_TRUE(g_league->Save());
            CTeam team;
            team.Load(2);
            for (int i = 0; i < 2; ++i) {
                CPlayer* player = FirstPlayerOf(2);
                ASSERT_NE(player, nullptr);
                team.Load(2);
                team.ReleasePlayer(player->m_id, true);
                ASSERT_TRUE(team.Save(2));
            }
            ASSERT_TRUE(SaveAllPlayers());
        }
        Keep();
    }

    // The league as it stands becomes the one every case starts from.
    void Keep() {
        std::filesystem::copy(m_folder, m_pristine.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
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
                Restore();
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
        Restore();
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
            Restore();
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
                    Restore();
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

    void Check(const CTable& table, const CEntry& entry) {
        Restore();
        const std::string name =
            table.name + " > " + entry.caption + " (code " + std::to_string(entry.code) + ")";
        SCOPED_TRACE(name);
        std::vector<std::string> left;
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
            left = WhatSavingEverythingChanges();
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
    }

    CMainScreenTargets m_targets;
    CLeagueUi* m_recording = nullptr;
    // Each command run over the league awaiting its rollback (LoseTheLeagueFolderForAWhile)
    // once its screen is open: it writes nothing, tells the user at most once, and changes
    // nothing of the league in memory.
    bool m_folderLostForAWhile = false;
};

} // namespace

TEST_F(EveryCommandTest, LeagueSetupAndTheMainScreen) {
    KeepASeason();
    WalkTables({
        LeagueSetupTable(),
        {"Main screen", [] { return OpenMainScreen(); }},
    });
}

TEST_F(EveryCommandTest, TheTeamListScreens) {
    KeepASeason();
    // About 140 cases, 50 to 80 seconds in the sanitizer build: every second entry of each,
    // half of that.
    WalkTables(TeamTables(ETeamScreens::LISTS), 2);
}

TEST_F(EveryCommandTest, TheOtherTeamScreens) {
    KeepASeason();
    WalkTables(TeamTables(ETeamScreens::OTHERS));
}

TEST_F(EveryCommandTest, ThePlayerCard) {
    KeepASeason();
    WalkTables(CardTables(false));
}

TEST_F(EveryCommandTest, TheTeamEditors) {
    KeepASeason();
    WalkTables(TeamTables(ETeamScreens::EDITORS));
}

TEST_F(EveryCommandTest, ThePlayerCardsEditor) {
    KeepASeason();
    WalkTables(CardTables(true));
}

TEST_F(EveryCommandTest, TheCalendar) {
    KeepASeason();
    WalkTables({CalendarTable()});
}

// The change of year of a career league with the financial system off, one of team 2's
// regulars retiring (44 at the year's end): the computer manager fills his place.
TEST_F(EveryCommandTest, TheChangeOfYearWithoutFinances) {
    BuildSeasonOver();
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

TEST_F(EveryCommandTest, TheDraft) {
    KeepACareerDraft();
    WalkTables({DraftTable()});
}

TEST_F(EveryCommandTest, FreeAgency) {
    KeepFreeAgency();
    WalkTables({FreeAgencyTable()});
}

// The folder lost for a while and put back without the league being opened again: every
// command of League Setup, the main screen and the calendar is refused whole or only looks.
TEST_F(EveryCommandTest, AwaitingItsRollbackLeagueSetupTheMainScreenAndTheCalendarChangeNothing) {
    KeepASeason();
    m_folderLostForAWhile = true;
    WalkTables({
        LeagueSetupTable(),
        {"Main screen", [] { return OpenMainScreen(); }},
        CalendarTable(),
    });
}

// The same for each field of the card's editor and of the team editors: the screen's copy is
// the folder's after the refused click, and nothing of it is written.
TEST_F(EveryCommandTest, AwaitingItsRollbackTheEditorsChangeNothing) {
    KeepASeason();
    m_folderLostForAWhile = true;
    std::vector<CTable> tables = CardTables(true);
    for (CTable& table : TeamTables(ETeamScreens::EDITORS))
        tables.push_back(std::move(table));
    WalkTables(tables);
}

TEST_F(EveryCommandTest, AwaitingItsRollbackTheOtherTeamScreensAndTheTradeScreenChangeNothing) {
    KeepASeason();
    m_folderLostForAWhile = true;
    std::vector<CTable> tables = TeamTables(ETeamScreens::OTHERS);
    tables.push_back({"Trade", [] { return Opened(Make<CTradeScreen>(), SHOWN_BUTTONS, HANDLE_COMMAND); }});
    WalkTables(tables);
}

// The draft and free agency over a league awaiting its rollback: no pick, offer or signing.
TEST_F(EveryCommandTest, AwaitingItsRollbackTheDraftChangesNothing) {
    m_folderLostForAWhile = true;
    KeepACareerDraft();
    WalkTables({DraftTable()});
}

TEST_F(EveryCommandTest, AwaitingItsRollbackFreeAgencyChangesNothing) {
    m_folderLostForAWhile = true;
    KeepFreeAgency();
    WalkTables({FreeAgencyTable()});
}
