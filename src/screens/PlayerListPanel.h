// CPlayerListPanel: the scrollable, sortable list of players that the team, draft, free-agency,
// search, trade and hall-of-fame screens embed. It gathers its players once, at construction,
// from a team's built list or from the league's player arrays by list mode and position
// filter; shows them through a scout's eyes when the coaches and scouts system is on; draws
// one page in the columns of its display mode; re-sorts by the column codes of the list
// controls (PlayerListControls.h); scrolls; and lets the user pick a player.
//
// The players belong to g_allPlayers or g_retiredPlayers: the panel only points at them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/ScrollingList.h"

class CCoach;
class CPlayer;
class CTeam;

// Which players a panel holds.
enum : int {
    PLAYER_LIST_ACTIVE = 0,
    PLAYER_LIST_AAA = 1,
    PLAYER_LIST_AA = 2,
    PLAYER_LIST_A = 3,
    PLAYER_LIST_DISABLED = 4,
    PLAYER_LIST_ORGANIZATION = 5,
    PLAYER_LIST_ACTIVE_PITCHERS = 7,
    PLAYER_LIST_ACTIVE_BATTERS = 8,
    PLAYER_LIST_FREE_AGENTS = 9,
    PLAYER_LIST_DRAFT_POOL = 10,
    PLAYER_LIST_RETIRED = 11,
    PLAYER_LIST_EXTENSION_CANDIDATES = 12,
    // The creator fills m_players itself after construction.
    PLAYER_LIST_CUSTOM = 20,
};

// The column sets a panel draws; the list controls choose 1..10 (display code - 9).
enum : int {
    LIST_VIEW_BATTING_STATS = 1,
    LIST_VIEW_BATTING_STATS_2 = 2,
    LIST_VIEW_PITCHING_STATS = 3,
    LIST_VIEW_PITCHING_STATS_2 = 4,
    LIST_VIEW_BATTING_RATINGS = 5,
    LIST_VIEW_PITCHING_RATINGS = 6,
    LIST_VIEW_GENERAL_RATINGS = 7,
    LIST_VIEW_BATTING_TALENT = 8,
    LIST_VIEW_PITCHING_TALENT = 9,
    LIST_VIEW_SALARY_INFO = 10,
    LIST_VIEW_CAREER_BATTING = 11,
    LIST_VIEW_CAREER_PITCHING = 12,
    LIST_VIEW_EXTENSION = 13,
};

class CPlayerListPanel : public CScrollingList {
public:
    // rows: the 20-pixel rows the creator reserves; a full panel gives the last one to its
    // footer line. The team (not owned, may be null) is the club whose built list
    // (CTeam::m_players, made beforehand) fills list modes 0..8 and 12; a list mode that
    // needs a team has none without one. A position filter of 0 takes everybody, else only
    // the players whose position key (11..13 for a pitcher's role, else his position)
    // equals it. The list is sorted by position, then role, then name.
    CPlayerListPanel(int left, int top, int right, int rows, int listMode, CTeam* team, uint8_t compact,
                     int positionFilter);
    // The same list that leaves its players as they are: it shows copies of them, each as the
    // scout (null for none) sees him, made again from the players at every draw. A game's
    // windows list the players the game plays on this way.
    struct CSeenOnCopies {
        const CCoach* scout = nullptr;
    };
    CPlayerListPanel(int left, int top, int right, int rows, int listMode, CTeam* team, uint8_t compact,
                     int positionFilter, CSeenOnCopies seen);
    ~CPlayerListPanel() override;
    CPlayerListPanel(const CPlayerListPanel&) = delete;
    CPlayerListPanel& operator=(const CPlayerListPanel&) = delete;

    int RowCount() const override { return static_cast<int>(m_players.size()); }
    // The whole panel: background, one page of rows in the display mode's columns, the scroll
    // bar and, on a full panel, the footer with the scouting line; presents the screen.
    void Draw() override;

    // Shows every listed player as this scout (null for none) sees him (on the copies of a
    // list that holds them).
    void SetScout(const CCoach* scout);
    // Whether the id stands in the roster slots of m_team that the list mode names (the
    // active roster for modes 0, 7 and 8, AAA, AA, A, the disabled list); false for the
    // other modes, without a team and for id 0.
    bool IsOnListLevel(int playerId) const;
    // Re-sorts by a column code of the list controls (20..150; g_sortDescending as the caller
    // set it), back to the first row, and draws. A code without a column does nothing.
    void SortByMenuCode(int code);

    // The id of the player in the row under the mouse, or 0.
    int PlayerIdAtMouse() const;
    // Lets the user pick a player with the arrow keys and Enter, or a click on a row; returns
    // his id. Escape, a window close, or a click below or right of the list return 0, with
    // g_command cleared. An empty list returns 0 at once.
    int PickPlayer();
    // The selection mark of PickPlayer one row down or up, scrolling at the page's edge.
    void MoveSelectionDown();
    void MoveSelectionUp();

    // Screens read and set these directly.
    int m_bottom = 0; // the lower edge for PickPlayer's clicks
    int m_listMode = 0;
    int m_selectedRow = 0;
    int m_displayMode = LIST_VIEW_BATTING_STATS;
    int m_positionFilter = 0;
    uint8_t m_compact = 0;
    uint8_t m_showPriorStats = 0;
    CTeam* m_team = nullptr;
    // The challenge-mode copy of the human team whose scouting director views the list.
    std::unique_ptr<CTeam> m_scoutingTeam;
    const CCoach* m_scout = nullptr;
    std::vector<CPlayer*> m_players;

private:
    // A list on copies owns them (m_players points at them), each with the player it copies.
    struct CCopy {
        std::unique_ptr<CPlayer> copy;
        const CPlayer* player = nullptr;
    };
    std::vector<CCopy> m_copies;

    void FillPlayers();
    // The players filled and sorted by position, the rows placed.
    void FillAndPlace(int left, int top, int right, int rows);
    // A list on copies: each copy made again from its player and looked at by m_scout.
    void RefreshCopies();
    // With the coaches and scouts system on and a team: the ratings as the right scouting
    // director sees them.
    void ApplyScoutingView();
    void DrawRow(const CPlayer& player, int y) const;
    // The display mode's columns of a row, drawn or only measured; the left end of the leftmost
    // text (INT_MAX when none inks).
    int DrawColumns(const CPlayer& player, int y, bool draw) const;
    void DrawLevelMark(const CPlayer& player, int y) const;
    void DrawFooter() const;
    // The frame of PickPlayer's mark around a page row.
    void DrawSelectionFrame(int row, int color) const;
    // Redraws the marks after a move: the old frame erased, the new one drawn.
    void ShowSelectionMove(int oldRow) const;
};

// A rating grade as a shadowed digit in its colour: below 2 red (2), below 4 orange (12),
// below 6 yellow (6), below 9 colour 9, otherwise blue (10). The alignment in force applies.
void DrawRatingDigit(int x, int y, int value);

// The colour a list writes a player's name in by his game status (GAME_STATUS_*); a status
// outside them keeps the position's colour. The name-colour legends draw each status in it.
int GameStatusNameColor(int status);
// What a game status means, as the legends name it: "Available", "In Lineup", "Unavailable",
// "Ejected", "Tired", "Injured", "Day-to-Day"; "" outside them.
const char* GameStatusMeaning(int status);
// One legend entry: the status's meaning at (x, y), left-aligned and shadowed, in the ink of
// the status's name colour.
void DrawGameStatusLegendEntry(int x, int y, int status);
