// CTradePlayerChooser: the popup in which the trade board picks a player. It lists one team's
// whole organisation, filtered by position, with the list's display and sort controls; a right
// click on a player picks him, a left click opens his card. The ratings shown are those that
// the scout team's scouting director sees, for the other team's players too.
#pragma once

#include <memory>

#include "ui/ScreenButtons.h"

class CPlayerListPanel;
class CTeam;

// Filter buttons send this + the position key (0 "All", 2..10 fielders and DH, 11..13 pitchers).
constexpr int CMD_CHOOSER_FILTER_BASE = 300;

class CTradePlayerChooser {
public:
    // Neither team is owned; they must outlive the chooser. Loads the scout team's coaches,
    // builds the listed team's organisation list and draws.
    CTradePlayerChooser(CTeam& team, CTeam& scoutTeam);
    ~CTradePlayerChooser();
    CTradePlayerChooser(const CTradePlayerChooser&) = delete;
    CTradePlayerChooser& operator=(const CTradePlayerChooser&) = delete;

    // The id of the player right-clicked; 0 for "Cancel" or Escape (and for a window close,
    // which stays in g_command).
    int Run();
    void Draw();
    // The list made afresh with the current filter, seen by the scout team's director.
    void RebuildPlayerList();
    void OpenPlayerViewer(int playerId);

    CPlayerListPanel& PlayerList() const { return *m_playerList; }
    const CScreenButtons& Buttons() const { return m_buttons; }
    int PositionFilter() const { return m_positionFilter; }

private:
    // Acts on g_command; false when the popup is to end.
    bool HandleCommand();

    CScreenButtons m_buttons;
    CTeam* m_team;
    CTeam* m_scoutTeam;
    int m_positionFilter = 0;
    std::unique_ptr<CPlayerListPanel> m_playerList;
};
