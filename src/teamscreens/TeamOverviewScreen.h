// CTeamOverviewScreen: the home screen of one team, over its park picture. Who controls the
// team, its record and standing, its roster by level, the players whose contracts run out,
// today's and the last game, the hot and cold players and the line of the week. From it the
// user opens player cards, contract extension offers, box scores and the team news screen,
// switches the team between human and computer control, and reaches the other team screens
// through the team menu. It works on the opener's loaded team and writes only the control
// switch.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/ScreenButtons.h"

class CPlayer;
class CPlayerListPanel;
class CTeam;
struct CBattingLogEntry;
struct CPitchingLogEntry;

// The screen's own codes.
enum : int {
    CMD_OVERVIEW_TOGGLE_CONTROL = 220,
    CMD_OVERVIEW_SHOW_ACTIVE = 415,
    CMD_OVERVIEW_SHOW_AAA = 416,
    CMD_OVERVIEW_SHOW_AA = 417,
    CMD_OVERVIEW_SHOW_A = 418,
    CMD_OVERVIEW_SHOW_ALL = 419,
    // The last game's "BOX" button sends this + the game id (accepted up to 39999).
    CMD_OVERVIEW_BOX_SCORE_BASE = 30000,
};

class CTeamOverviewScreen {
public:
    // Builds the team's organisation list and the six lists, shows the team's park, builds
    // the main menu bar with the team menu, and draws.
    explicit CTeamOverviewScreen(CTeam& team);
    ~CTeamOverviewScreen();
    CTeamOverviewScreen(const CTeamOverviewScreen&) = delete;
    CTeamOverviewScreen& operator=(const CTeamOverviewScreen&) = delete;

    // Until a code of another screen (2000..2299), CMD_QUIT or CMD_CLOSE, which stays in
    // g_command for the opener. "Roster" on entry only redraws.
    void Run();
    // The whole screen in one batch.
    void Draw();
    // One code acted on as the loop acts on a button's or a menu entry's (also for the walk of
    // every command).
    void RunCommand(int code);
    // The six lists made afresh, each at its top in its default order; the shown level stays.
    void RebuildPlayerLists();
    // The card of a player of the team's list; redraws whether or not he was found.
    void OpenPlayerViewer(int playerId);

    // The panels right of the roster, worked out afresh at every draw.
    void DrawGamePanels();
    void UpdateRecentForm();
    void DrawHotAndNotLists();
    void DrawLineOfTheWeek();

    const CScreenButtons& Buttons() const { return m_buttons; }
    CPlayerListPanel& ShownList() const { return *m_rosterLists[static_cast<std::size_t>(m_shownList)]; }
    CPlayerListPanel& FreeAgentList() const { return *m_freeAgentList; }
    int ShownListIndex() const { return m_shownList; }

private:
    // The menu bar, then the buttons, then the two lists' scroll bars.
    void HitTestButtons();
    void HandleLeftClick();
    void HandleRightClick();
    // One command of this screen; false for a code it does not handle.
    void HandleCommand();
    void DrawHeader();
    void DrawRosterPanel();
    void DrawFreeAgentHeadings();

    CScreenButtons m_buttons;
    CTeam* m_team;
    std::array<std::unique_ptr<CPlayerListPanel>, 5> m_rosterLists;
    std::unique_ptr<CPlayerListPanel> m_freeAgentList;
    int m_shownList = 0;
};

// The overview's form judgement of one player over his logs: m_hotCold (1 hot, 2 cold, 0),
// m_formGames and the recent line over that window; every player starts unmarked.
void JudgeRecentForm(CPlayer& player);
// The summary line under a marked player's name in the hot (or not) list.
std::string RecentFormLine(const CPlayer& player, bool hotList);

// The best single game of the last five days among the players, in their order.
struct CLineOfTheWeek {
    const CPlayer* player = nullptr; // null: none scored above 0
    const CBattingLogEntry* batting = nullptr;
    const CPitchingLogEntry* pitching = nullptr;
    double score = 0;
};
CLineOfTheWeek FindLineOfTheWeek(const std::vector<CPlayer*>& players, int dayNumber);
