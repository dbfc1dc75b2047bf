// CStaffScreenFrame: what the pitching staff, lineups and depth charts screens share. A list
// of the team's players on the left with its display and sort controls, the colour legend
// and a help panel below it, and a column of places on the right that the user fills by
// dragging players from the list or between places. The screens work on the opener's scratch
// team and ask on leaving whether to keep their changes.
#pragma once

#include <memory>
#include <string>

#include "teamscreens/TeamScreens.h"
#include "ui/ScreenButtons.h"

class CPlayer;
class CPlayerListPanel;
class CTeam;

// The list panel of every staff screen: 25 rows at (100, 150) to 650.
constexpr int STAFF_LIST_LEFT = 100;
constexpr int STAFF_LIST_TOP = 150;
constexpr int STAFF_LIST_RIGHT = 650;
constexpr int STAFF_LIST_ROWS = 25;
// The drag label is shown only left of this x.
constexpr int STAFF_DRAG_LIMIT_X = 915;

// Where a staff screen's list, legend and help stand, and what its help says.
struct CStaffFrameLayout {
    int listMode;
    int displayMode;
    int headerHeight;
    int legendHeight;
    int legendEntriesY;
    int helpLeft, helpTop, helpWidth, helpHeight;
    int helpCentreX, helpFirstY, helpLineStep;
    const char* helpLines[3];
};

class CStaffScreenFrame {
public:
    CStaffScreenFrame(CTeam& team, const CStaffFrameLayout& layout);
    virtual ~CStaffScreenFrame();
    CStaffScreenFrame(const CStaffScreenFrame&) = delete;
    CStaffScreenFrame& operator=(const CStaffScreenFrame&) = delete;

    // Until a code of another screen, CMD_QUIT or CMD_CLOSE, which stays in g_command. With
    // the changed mark set, "Save changes ?" first: Yes saves the team, No loads it back.
    void Run();
    // The whole screen in one batch; rebuilds the buttons.
    void Draw();
    // One code acted on as the loop acts on a button's or a menu entry's (also for the walk of
    // every command).
    void RunCommand(int code);
    // The list made afresh with the screen's list mode and display mode.
    void RebuildPlayerList();
    // The card of a player of the team's list, then a redraw; nothing for another id.
    void OpenPlayerViewer(int playerId);
    // Sorts the list by a column code and remembers the code.
    void SortPlayerList(int code);
    // One press of the left button at the mouse: a drag from a list row or a filled place,
    // dropped on a place or outside. True when the mouse moved while the button was held.
    bool DragPlayer();

    CPlayerListPanel& PlayerList() const { return *m_playerList; }
    CTeam& Team() const { return *m_team; }
    const CScreenButtons& Buttons() const { return m_buttons; }
    bool IsChanged() const { return m_isChanged; }
    void MarkChanged() { m_isChanged = true; }

    // "F. Lastname" of a player.
    static std::string ShortName(const CPlayer& player);

protected:
    // The screen's own panels and buttons, drawn after the list header panel.
    virtual void DrawPlaces() = 0;
    // The place under a point for a press or a drop; 0 for none.
    virtual int PlaceAtPoint(int x, int y) const = 0;
    // The place a plain click at a point opens the card of; the drop bounds by default.
    virtual int ClickedPlaceAtPoint(int x, int y) const { return PlaceAtPoint(x, y); }
    // The id stored in a place; 0 for an empty or unknown place.
    virtual int PlayerInPlace(int place) const = 0;
    // A list player dropped on a place.
    virtual void DropFromList(int place, int playerId) = 0;
    // A place's player dropped elsewhere: on another place or (target 0) outside the places.
    virtual void DropFromPlace(int source, int target) = 0;
    // The screen's own command codes; false for a code it does not know.
    virtual bool HandleCommand(int code) = 0;
    // A right click at a point; nothing by default.
    virtual void HandleRightClick(int /*x*/, int /*y*/) {}
    // Whether a drag may start: in challenge mode only on the human's team.
    virtual bool CanDrag() const;

    CScreenButtons m_buttons;
    CTeam* m_team;
    std::unique_ptr<CPlayerListPanel> m_playerList;

private:
    void HitTestButtons();
    void HandleLeftClick();
    void HandleFrameCommand();
    void DrawLegendAndHelp();

    const CStaffFrameLayout& m_layout;
    bool m_isChanged = false;
};

// A percentage typed, kept to 0..100: the stored byte would otherwise wrap ("300" as 44).
int KeptPercent(int typed);
