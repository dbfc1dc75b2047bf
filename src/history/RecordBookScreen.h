// CRecordBookScreen: the record book of either league or of any team, one page at a time
// (batting, pitching, single game), every shown record editable field by field, the whole
// book clearable, and the record book report. The screen keeps its own copy of records.dat;
// each edit and the clearing is a command of its own, written in its step as it is made.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/ScreenButtons.h"

class CRecordBook;
class CScreenMenuBar;

// Codes of the screen's buttons; the record buttons' codes come from the page tables, and a
// "Team Records" item sends 500 + the team's number.
enum : int {
    CMD_RECORDS_CLEAR = 3,
    CMD_RECORDS_LEAGUE_1 = 4,
    CMD_RECORDS_LEAGUE_2 = 5,
    CMD_RECORDS_BATTING = 6,
    CMD_RECORDS_PITCHING = 7,
    CMD_RECORDS_SINGLE_GAME = 8,
    CMD_RECORDS_REPORT = 500,
    CMD_RECORDS_TEAM_BASE = 500,
};

// m_bookKind: league book 0 or 1, or the book of team m_teamNumber.
constexpr int RECORD_BOOK_KIND_TEAM = 2;

class CRecordBookScreen {
public:
    // The main menu bar, the "Team Records" bar, the book loaded; draws league 0's batting page.
    CRecordBookScreen();
    ~CRecordBookScreen();
    CRecordBookScreen(const CRecordBookScreen&) = delete;
    CRecordBookScreen& operator=(const CRecordBookScreen&) = delete;

    // The whole screen for m_bookKind, m_teamNumber and m_page; the focus on button 0.
    void Draw();
    // Returns on a main-menu code (2000..2999, CMD_REDRAW too), CMD_QUIT or CMD_CLOSE, left in
    // g_command.
    void Run();
    // One left click: the main menu bar, the "Team Records" bar, then the buttons.
    void FocusNextButton();
    void FocusPreviousButton();
    void PressFocusedButton();

    CScreenButtons m_buttons;
    std::unique_ptr<CRecordBook> m_recordBook;
    std::unique_ptr<CScreenMenuBar> m_teamMenuBar;
    int m_page = 0;
    int m_bookKind = 0;
    int m_teamNumber = 1;

private:
    void BuildTeamMenu();
    void DrawRecords();
    // Acts on g_command; true when the loop ends.
    bool HandleCommand();
    void EditField(int code);
    void ClearBook();
    void ShowReport();
    // Makes the change (none: the book as the screen holds it) and writes the book, as a step of
    // its own with the sentence given (nothing when records.dat holds it already); on failure
    // or refusal the user is told once and the screen shows the book as the folder holds it.
    // False when it failed.
    bool SaveBook(const std::string& undoneMessage, const std::function<void()>& change = {});
};

// Creates the screen, runs it and deletes it (the League menu's record books entry).
void RunRecordBookScreen();
