// CRosterMovesScreen: a whole organisation side by side (the active roster, AAA, AA, A and
// the disabled list). The user drags players between the lists or onto the release field;
// the move rules refuse a move with a message or carry it out on the team's slots and log it.
// Buttons show the minor league report, let the computer sort the minor leagues and fill
// them with generated players. It works on the opener's loaded team.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/ScreenButtons.h"

class CLeague;
class CPlayer;
class CPlayerListPanel;
class CTeam;

// The places of a move: the five lists 0..4 (roster level code - 1), the release field, and
// none. Only the order matters: a lower number is nearer the active roster.
enum : int {
    ROSTER_PLACE_NONE = -1,
    ROSTER_PLACE_ACTIVE = 0,
    ROSTER_PLACE_DL = 4,
    ROSTER_PLACE_RELEASE = 6,
};

// The screen's own codes.
enum : int {
    CMD_ROSTER_AUTO_MINORS = 1,
    CMD_ROSTER_MINOR_REPORT = 2,
    CMD_ROSTER_FILL_MINORS = 8,
    CMD_ROSTER_FILL_AAA = 10,
    CMD_ROSTER_FILL_AA = 11,
    CMD_ROSTER_FILL_A = 12,
};

// What releasing the player charges the team, in whole dollars: the unpaid part of this
// season's salary (rounded half up) plus every later contract year. 0 with the financial
// system off. The games left are kept to 0..season games, the later years to 0 or more, and a
// season of 0 games has no unpaid part.
int64_t ComputeReleaseCost(const CPlayer& player, const CTeam& team, const CLeague& league);

class CRosterMovesScreen {
public:
    // Creates the five lists and draws.
    explicit CRosterMovesScreen(CTeam& team);
    ~CRosterMovesScreen();
    CRosterMovesScreen(const CRosterMovesScreen&) = delete;
    CRosterMovesScreen& operator=(const CRosterMovesScreen&) = delete;

    // Until a code of another screen (2000..2999), CMD_QUIT or CMD_CLOSE, which stays in
    // g_command for the opener; the team is written on leaving when it changed.
    void Run();
    void Draw();
    // One code acted on as the loop acts on a button's or a menu entry's (also for the walk of
    // every command).
    void RunCommand(int code);
    // The five lists made afresh, each at its first row.
    void RebuildPlayerLists();
    // The place under the point: a list 0..4, the release field, or ROSTER_PLACE_NONE.
    static int DropZoneAt(int x, int y);
    // The press on a player followed to its release, and the move it asks for. True when the
    // mouse moved while the button was held.
    bool DragPlayer();
    // The card of a player of the team; redraws.
    void OpenPlayerViewer(int playerId);

    // The move rules. Places as DropZoneAt numbers them; a refusal shows its message and
    // changes nothing. A move is written at once (the log, the player, the team), as one step.
    void MovePlayer(int playerId, int source, int target);
    // The questions, the cost, the logs; the player, the team and the logs are written at once,
    // as one step.
    void ReleasePlayer(int playerId);
    // Roster level codes 1..5.
    void AddToLevel(int playerId, int level);
    void RemoveFromLevel(int playerId, int level);

    const CScreenButtons& Buttons() const { return m_buttons; }
    CPlayerListPanel& LevelList(int place) const { return *m_levelLists[static_cast<std::size_t>(place)]; }

private:
    void HandleCommand();
    // After a failed step: the team as the folder holds it, and its lists.
    void ReadTeamAgain();
    void DrawHeadings();
    void Fill(int command);
    // The list holding a player under the mouse, in list order, and his id; 0 for none.
    int PlayerIdAtMouse() const;

    CScreenButtons m_buttons;
    CTeam* m_team;
    std::array<std::unique_ptr<CPlayerListPanel>, 5> m_levelLists;
};
