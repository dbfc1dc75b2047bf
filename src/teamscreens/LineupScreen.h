// CLineupScreen: one team's four batting orders (against right- and left-handed starters,
// without and with designated hitter). Batters come from the active roster's position players
// by drag and drop; each gets his position from the position popup, changed later with the
// right mouse button. The computer can also build all four orders from the depth charts.
#pragma once

#include "teamscreens/StaffScreenFrame.h"

enum : int {
    CMD_LINEUP_AUTO = 5,
    // The four orders: 200 + order index.
    CMD_LINEUP_ORDER_FIRST = 200,
    CMD_LINEUP_ORDER_LAST = 203,
};

// Every entry of the order holding the player is emptied, id and position.
void RemovePlayerFromLineup(CTeam& team, int order, int playerId);
// Every entry of the order with the position loses its position.
void ClearPositionInLineup(CTeam& team, int order, int position);

// The slot 1..9 under a point, bounds included (685..1000 and the slot's 40 pixels); 0 for none.
int LineupSlotAtPoint(int x, int y);

class CLineupScreen : public CStaffScreenFrame {
public:
    explicit CLineupScreen(CTeam& team);

    int LineupIndex() const { return m_lineupIndex; }
    // Shows and edits order 0..3, as its button does.
    void SelectOrder(int index) { HandleCommand(CMD_LINEUP_ORDER_FIRST + index); }
    // The id in entry 0..8 of the shown order; 0 for any other index.
    int PlayerInSlot(int index) const;
    // Places the player in slot 1..9 and asks his position.
    void SetSlot(int slot, int playerId);
    // Empties slot 1..9; its position byte stays.
    void ClearSlot(int slot);
    // Exchanges two entries 0..8 whole.
    void ExchangeSlots(int first, int second);
    // Asks a new position for the player in slot 1..9; nothing for an empty or unknown one.
    void ChangeSlotPosition(int slot);
    // The slot of a plain click, bounds excluded (675 < x < 1000); 0 for none.
    static int SlotAtPoint(int x, int y);
    void DrawLineup();

protected:
    void DrawPlaces() override;
    int PlaceAtPoint(int x, int y) const override { return LineupSlotAtPoint(x, y); }
    int ClickedPlaceAtPoint(int x, int y) const override { return SlotAtPoint(x, y); }
    int PlayerInPlace(int place) const override { return PlayerInSlot(place - 1); }
    void DropFromList(int place, int playerId) override { SetSlot(place, playerId); }
    void DropFromPlace(int source, int target) override;
    bool HandleCommand(int code) override;
    void HandleRightClick(int x, int y) override;

private:
    void AskPosition(int slot, int playerId);
    int m_lineupIndex = 0;
};

// The order and chart names by index 0..3: "vs. RHP", "vs. RHP+DH", "vs. LHP", "vs. LHP+DH".
const char* LineupOrderName(int index);
// The four order buttons of the lineups and depth charts screens, codes 200..203.
void AddLineupOrderButtons(CScreenButtons& buttons);

// The frame of the screens that place the active batters (lineups and depth charts): the same
// list, legend and help. The header's height and the help line of the right button differ.
CStaffFrameLayout BatterPlacesLayout(int headerHeight, const char* rightButtonHelp);
// The panels around those screens' places: the four order buttons above and the button that
// fills every order or chart automatically below.
void DrawOrderPanels(CScreenButtons& buttons, int autoCode, const char* autoCaption);
