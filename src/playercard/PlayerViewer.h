// CPlayerViewer: the player card. One player on a full screen with six tabs, his contract
// under every tab and the scouting box; opened by every screen that lists players, with the
// club of its list or none. The club decides the scouting view restored on close, the logo
// and whether an extension can be offered.
//
// The caller creates the card, runs it and deletes it (RunPlayerCard does the three). Each edit
// of the commissioner's editor is a command of its own: the player's record is written in the
// edit's step, to players.dat for the league's player of his id, to retired.dat for a retired
// player of the list held, not at all for a copy (whose owner takes the record back). The close
// leaves nothing to write.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/ScreenButtons.h"
#include "ui/TextBox.h"

class CPlayer;
struct CPlayerRecord;
class CTeam;

// The card's tabs; each tab button sends its number.
enum : int {
    CARD_TAB_GENERAL = 1,
    CARD_TAB_BATTING_STATS = 2,
    CARD_TAB_PITCHING_STATS = 3,
    CARD_TAB_FIELDING_STATS = 4,
    CARD_TAB_BATTING_RATINGS = 5,
    CARD_TAB_PITCHING_RATINGS = 6,
};

// Command codes of the card besides the tab numbers.
enum : int {
    CMD_CARD_EDITOR = 8,
    CMD_CARD_SUB_TAB_FIRST = 21, // 21..28: sub-tab code - 20
    CMD_CARD_SUB_TAB_LAST = 28,
    CMD_CARD_EDIT_FIRST = 100, // 100..199: edit field code - 100
    CMD_CARD_EDIT_LAST = 199,
    CMD_CARD_OFFER_EXTENSION = 300,
};

// The Game by Game sub-tab, the one whose keys scroll the game-log box.
constexpr int CARD_SUB_TAB_GAME_LOG = 3;

class CPlayerViewer {
public:
    // Stores both; tab 1, sub-tab 1, editor off. Draws nothing.
    CPlayerViewer(CPlayer& player, CTeam* team);
    ~CPlayerViewer();
    CPlayerViewer(const CPlayerViewer&) = delete;
    CPlayerViewer& operator=(const CPlayerViewer&) = delete;

    // The whole life of the card: opens, loops over the user's commands, closes.
    void Run();
    // The whole card for m_tab and m_subTab in one batch; rebuilds m_buttons.
    void Draw();
    // One code acted on as the loop acts on a button's or a menu entry's (also for the walk of
    // every command).
    void RunCommand(int code);
    void DrawGameLogBox();

    // A left click: the scouting box, the game-log box on sub-tab 3, then the first button
    // under the mouse.
    void HandleLeftClick();

    // The tab contents and the contract panel, drawn by Draw inside its batch.
    void DrawGeneralTab();
    void DrawRatingsTab(bool pitching);
    void DrawContractPanel();

    // The statistics tabs, drawn by Draw inside its batch; the batting and pitching tabs end
    // with the sub-tab buttons.
    void DrawBattingStatsTab();
    void DrawPitchingStatsTab();
    void DrawFieldingStatsTab();
    void AddSubTabButtons();
    // The Career sub-tabs; they use no card state.
    static void DrawCareerBatting(const CPlayer& player);
    static void DrawCareerPitching(const CPlayer& player);
    // The season's game logs as glog.txt of the league folder; false when it could not be
    // written. The texts are what the file receives.
    static bool WriteBattingGameLog(const CPlayer& player);
    static bool WritePitchingGameLog(const CPlayer& player);
    static std::string BattingGameLogText(const CPlayer& player);
    static std::string PitchingGameLogText(const CPlayer& player);
    static std::string GameLogPath();
    // The Game by Game sub-tab chosen: writes the tab's log and loads it into m_gameLogBox.
    void ShowGameLog();
    // Writes the player's scouting report and loads it into m_scoutingBox; when it could not
    // be written the box stays empty rather than show another player's report.
    void ShowScoutingReport();

    // The commissioner's editor: edits one field of the player (by a prompt or a step) and
    // recomputes his grades and overall values. Uses no card state; a field without an entry
    // changes nothing but still recomputes.
    static void EditField(int field, CPlayer& player);
    // A click on a field of the editor, a command of its own: the edit (its prompts answered
    // first), then its step writing the player where his record is kept; a failed step shows
    // him as the folder holds him again. True when a window close came during a prompt: the
    // card ends at once.
    bool EditFromCard(int field);
    // What the step of an edit of the field is called: "number", "AVG vs. LHP".
    static std::string EditFieldName(int field);

    CScreenButtons m_buttons;
    CPlayer* m_player;
    int m_tab = CARD_TAB_GENERAL;
    int m_subTab = 1;
    uint8_t m_editorMode = 0;
    std::unique_ptr<CTextBox> m_scoutingBox;
    std::unique_ptr<CTextBox> m_gameLogBox;
    CTeam* m_context;

private:
    // Acts on g_command as the loop's command list does; true when the loop ends.
    bool HandleCommand();
    void SelectTab(int tab);
    void OfferExtension();
    // The "Editor :" switch; on, the grades are recomputed from the true ratings. True when a
    // window close came during its prompt: the card ends at once.
    bool SwitchEditor();
    // Scouting view of the club (when there is one and the system is on) and the wait for the
    // right button's release unless Escape closed the card.
    void Close();

    // Where the shown player's record is kept: the league's players, the retired players the
    // program holds, or neither (a copy).
    enum class EKept { League, Retired, Copy };
    EKept WhereKept() const;
    // Makes the edited record the player's and writes it where it is kept, inside a step with
    // the undone sentence: a step refused leaves him as the folder holds him. Whether it was
    // written (or kept in the copy).
    bool WriteEdit(const CPlayerRecord& edited, const std::string& undone);

    bool m_closedFromKeyboard = false;
};

// Creates the card for the player and his club (or none), runs it and deletes it.
void RunPlayerCard(CPlayer& player, CTeam* team);

// The recovery time of an injury: "6 days", "one week", "1-2 weeks", "Out for season" ...
std::string FormatPlayerCardInjuryDuration(int days);
