// CDraftScreen: the screen on which the user runs an amateur or initial draft. Mode 1 is the
// pre-draft screen (options, order, reports), mode 2 the draft itself (the draftable players,
// the user's and the computer's picks), mode 3 the choice of a custom order team by team.
// Every pick goes through the draft services of Draft.h; draft.dat is written only when the
// screen closes.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "league/DraftState.h"
#include "ui/ScreenButtons.h"

class CPlayerListPanel;
class CTeam;

// The column code the draft list was sorted by last, kept for the run of the program.
extern int g_draftSortCode;

enum : int {
    DRAFT_MODE_PRE_DRAFT = 1,
    DRAFT_MODE_DRAFT = 2,
    DRAFT_MODE_CUSTOM_ORDER = 3,
};

// The screen's own command codes (the list controls' 8..150 are the player list's).
enum : int {
    CMD_DRAFT_CONTINUE = 1,
    CMD_DRAFT_RANDOM_ORDER = 2,
    CMD_DRAFT_CUSTOM_ORDER = 3,
    CMD_DRAFT_LOG = 4,
    CMD_DRAFT_RESET = 5,
    CMD_DRAFT_ROUNDS = 6,
    CMD_DRAFT_FOR = 7,
    CMD_DRAFT_COMPUTER_PICK = 202,
    CMD_DRAFT_COMPUTER_FINISH = 203,
    CMD_DRAFT_LOG_2 = 204,
    CMD_DRAFT_AUTODRAFT = 205,
    CMD_DRAFT_AVAILABLE_REPORT = 206,
    CMD_DRAFT_MODE = 208,
    CMD_DRAFT_TOGGLE_PANEL = 300,
    CMD_DRAFT_FILTER_FIRST = 500, // + the position key, 0 for all
    CMD_DRAFT_FILTER_LAST = 519,
};

class CDraftScreen {
public:
    // Loads draft.dat, builds the list and the pool for the team on the clock; draws mode 1.
    CDraftScreen();
    // Saves the draft state to draft.dat.
    ~CDraftScreen();
    CDraftScreen(const CDraftScreen&) = delete;
    CDraftScreen& operator=(const CDraftScreen&) = delete;

    void Draw();
    // Returns on a main-menu code (2000..2299), CMD_QUIT or CMD_CLOSE, left in g_command.
    void Run();
    // One code acted on as the loop acts on a button's or a menu entry's (also for the walk of
    // every command).
    void RunCommand(int code);
    // A new list with the same geometry and display mode for the current position filter.
    void RebuildPlayerList();
    // The pool for the team on the clock (the scratch team loaded), the list refilled from it.
    void RebuildDraftPool();
    void SortPlayerList(int code);
    // The card of the player with the id; rescouted with the list's scout afterwards.
    void OpenPlayerViewer(int playerId);
    // True when slots 1..N hold each team 1..N exactly once.
    bool HasValidOrder() const;
    // Mode 3: a team number in no slot fills the next one; any other code is dropped. A quit
    // puts back the order held before, so a half-chosen order never reaches draft.dat.
    void TakeCustomOrderTeam(int command);
    // The draft's settings as the screen holds them (its order, rounds, kind), written into
    // draft.dat as a step of their own when they differ from it; a half-chosen custom order
    // never is. A step that failed puts the screen's settings back as the folder holds them.
    void SaveChangedSettings();
    // A change of the settings (the rounds, the kind, the mode, the order) as one step: made on
    // the screen's settings and written once the step may change the league; over a league that
    // cannot be written nothing changes and the step says why once. False when refused or undone
    // (the screen's settings then as the folder holds them).
    bool ChangeSettings(const std::function<void(CDraftState&)>& change);

    CScreenButtons m_buttons;
    std::unique_ptr<CTeam> m_team;
    std::unique_ptr<CPlayerListPanel> m_playerList;
    int m_mode = DRAFT_MODE_PRE_DRAFT;
    int m_customOrderCount = 0;
    int m_positionFilter = 0;
    // The list's own sort direction: the computer's ranking of the pool sorts with the shared
    // direction too, and must not turn the user's list around at every pick.
    int m_listDescending = 0;
    std::unique_ptr<CDraftState> m_draftState;
    bool m_isFadedIn = false;
    bool m_showDraftOrder = true;

private:
    void DrawPreDraft();
    void DrawDraft();
    void DrawCustomOrder();
    void DrawOrderPanel();
    void DrawTeamPanel();
    void HandleRightClick();
    void HandleCommand();
    void ResetDraft();
    void ShowAvailablePlayers();
    // The order held before "Custom Draft Order", put back when the choice is abandoned.
    std::array<int32_t, DRAFT_ORDER_SLOTS> m_orderBeforeCustom{};
};

// Creates the screen, runs it and deletes it (the main screen's draft entries).
void RunDraftScreen();
