// CDepthChartScreen: one team's four depth charts. For each position from catcher to
// designated hitter the starter, the defensive replacement and three utility players with
// their share of starts, filled by dragging the active roster's position players. The
// computer's lineups are built from these charts.
#pragma once

#include "teamscreens/StaffScreenFrame.h"

struct CDepthChartEntry;

enum : int {
    CMD_DEPTH_AUTO = 3,
    // 300 + position code, catcher (302) to designated hitter (310).
    CMD_DEPTH_POSITION_FIRST = 302,
    CMD_DEPTH_POSITION_LAST = 310,
};

class CDepthChartScreen : public CStaffScreenFrame {
public:
    // Opens on the catcher row of the chart against right-handed starters.
    explicit CDepthChartScreen(CTeam& team);

    int ChartIndex() const { return m_chartIndex; }
    int Position() const { return m_position; }
    // The row top of entry 1..5; 0 for any other number.
    static int EntryTop(int entry);
    // Presses, drops and right clicks: 675 < x < 950 inside the entry's 40 pixels.
    static int EntryAtPoint(int x, int y);
    // Plain clicks: 675 < x < 980.
    static int EntryAtClick(int x, int y);
    int PlayerInEntry(int entry) const;
    // Stores the id; entries 3..5 then ask the starting percentage. Entry or id 0: nothing.
    void SetEntry(int entry, int playerId);
    // Zeroes the entry's id and percentage.
    void ClearEntry(int entry);
    void MoveEntry(int source, int target);
    void DrawPositionChart();

protected:
    void DrawPlaces() override;
    int PlaceAtPoint(int x, int y) const override { return EntryAtPoint(x, y); }
    int ClickedPlaceAtPoint(int x, int y) const override { return EntryAtClick(x, y); }
    int PlayerInPlace(int place) const override { return PlayerInEntry(place); }
    void DropFromList(int place, int playerId) override { SetEntry(place, playerId); }
    void DropFromPlace(int source, int target) override;
    bool HandleCommand(int code) override;
    void HandleRightClick(int x, int y) override;

private:
    CDepthChartEntry* Entry(int entry) const;
    int m_chartIndex = 0;
    int m_position = 2;
};
