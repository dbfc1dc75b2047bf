// What the free-agency screen and the free agents screen share: the bottom bar, the filter
// bar above the list, the hint panel, the right panel with the chosen team (logo, weaknesses,
// money) and the menu that chooses that team.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "league/ShownWhileFolderGone.h"
#include "transactions/TeamAverages.h"
#include "ui/ScreenButtons.h"

class CPlayer;
class CPlayerListPanel;
class CScreenMenuBar;
class CTeam;

// Position filter buttons send this base plus the position key (0 for "All").
constexpr int CMD_POOL_FILTER_FIRST = 300;
constexpr int CMD_POOL_FILTER_LAST = 319;
// The team menu sends this base plus the team's number.
constexpr int CMD_POOL_TEAM_FIRST = 3000;
constexpr int CMD_POOL_TEAM_LAST = 3100;

// The geometry every list of the two screens is made with.
constexpr int POOL_LIST_LEFT = 25;
constexpr int POOL_LIST_TOP = 200;
constexpr int POOL_LIST_RIGHT = 575;
constexpr int POOL_LIST_ROWS = 20;

struct CPoolBarButton {
    int command;
    const char* caption;
    int left;
};

// The bottom bar's panel and its buttons, all of one width, 30 high.
void AddPoolBottomBar(CScreenButtons& buttons, std::span<const CPoolBarButton> specs, int width);
// The filter bar: the list's display and sort controls and the position buttons, with a frame
// around the active filter.
void AddPoolFilterBar(CScreenButtons& buttons, const CPlayerListPanel& list, int activeFilter);
// The hint panel below the list; a second line may be empty.
void DrawPoolHintPanel(const std::string& line1, const std::string& line2);

// The texts of the right panel.
struct CPoolTeamPanelText {
    std::string title;    // "FREE AGENT DRAFT"
    std::string subtitle; // the round line, or empty
    std::string caption;  // "CURRENT OFFERING TEAM"
};
// Which averages the weaknesses are measured with.
enum class EWeaknessAverages { BY_POSITION, STARTERS };

// A team's money as the panel shows it: payroll, last year's income, cash, available money.
using CPoolTeamMoney = std::array<int64_t, 4>;
// The money last shown, by team number: its payroll counts the staff of Coaches.dat, which a
// folder that is gone cannot give.
using CShownPoolMoney = CShownWhileFolderGone<int, CPoolTeamMoney>;

// The framed right panel: title, team logo, name and nickname, the team's weaknesses against
// the league and its money (kept in shown while the folder is gone). Rebuilds the team's player
// list for the averages.
void DrawPoolTeamPanel(const CPoolTeamPanelText& text, CTeam& team, EWeaknessAverages averages,
                       CShownPoolMoney& shown);

// The menu bar with one menu of every team by name, each sending CMD_POOL_TEAM_FIRST + number.
std::unique_ptr<CScreenMenuBar> CreatePoolTeamMenu(const std::string& title);
// A team menu code: in challenge mode the refusal; otherwise the team of the code, loaded with
// its coaches, replaces the screen's team. False (the team as it was) for the refusal, a
// number outside the league or a record that does not load.
bool TakePoolTeamChoice(int command, std::unique_ptr<CTeam>& team);
// Whether the team is one of the league's (a record that loaded under its own number).
bool IsLeagueTeam(const CTeam& team);

// The screen both free-agent screens are: the list of free agents for a team, its controls,
// the team menu when the screen chose its own team, and the loop around them. The screens
// draw themselves and answer their own buttons, clicks on the list and leaving codes.
class CPoolScreen {
public:
    virtual ~CPoolScreen();
    CPoolScreen(const CPoolScreen&) = delete;
    CPoolScreen& operator=(const CPoolScreen&) = delete;

    virtual void Draw() = 0;
    // Until a leaving code, left in g_command.
    void Run();
    // One code acted on as the loop acts on a button's or a menu entry's (also for the walk of
    // every command).
    void RunCommand(int code);
    // A new list for the team and the filter, on the old one's display page, with the
    // screen's statistics toggle.
    void RebuildPlayerList();
    void SortPlayerList(int code);
    // The card of the player with the id (the press already released); rescouted with the
    // list's scout afterwards.
    void OpenPlayerViewer(int playerId);

    CScreenButtons m_buttons;
    CTeam* m_team = nullptr;
    std::unique_ptr<CTeam> m_ownedTeam; // the scratch team of a screen that chose its team
    std::unique_ptr<CPlayerListPanel> m_playerList;
    std::unique_ptr<CScreenMenuBar> m_teamMenuBar; // only with an own team
    int m_positionFilter = 0;

protected:
    // sortCode: the global the list's column sorts are remembered in. showPriorStats: the
    // statistics toggle every new list starts with.
    CPoolScreen(int& sortCode, uint8_t showPriorStats);
    // Without a team given: the first human-managed team, else team 1, and the team menu.
    void TakeTeam(CTeam* team, const std::string& teamMenuTitle);
    void BeginDraw();
    // The filter bar, focus on the first button, the buttons, the menu bars and the list.
    void EndDraw();
    // A click on a list row when no button took it; a right click anywhere.
    virtual void HandleLeftClickOnList(CPlayer& player) = 0;
    virtual void HandleRightClick() = 0;
    // The screen's own codes; false for a code that is not one.
    virtual bool HandleOwnCommand(int command) = 0;
    virtual bool IsLeavingCode(int command) const = 0;
    // The team menu gave the screen another team.
    virtual void OnTeamChosen() {}
    // The team panel's money as last shown.
    CShownPoolMoney m_shownMoney;

private:
    void HandleCommand();
    int& m_sortCode;
    uint8_t m_showPriorStats;
};
