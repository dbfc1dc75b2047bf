/*
 * Shows the web export settings of the current league as buttons with their values beside them,
 * and lets the user change them before the export starts. One table of rows drives the screen:
 * drawing makes a button and a value text from each row, and a pressed button's code is looked up
 * in the same table to find which league member to change. The loop in Run reads the code from
 * g_command, has the setting changed, clears the code and draws everything again so that the new
 * value shows. Settings go straight into g_league, each inside its own CLeagueStep, so there is no
 * list of pending changes to apply or drop at the end.
 */
#include "reports/HtmlExportOptionsScreen.h"

#include <optional>
#include <string>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "platform/files.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "ui/MainScreenTargets.h"
#include "ui/MessagePanel.h"
#include "ui/PanelLeagueUi.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

// The kind selects both the value text and the way a press is handled. CONTINUE and CANCEL stand
// for no setting, so FindRow passes over them.
enum class ERowKind { FOLDER, FLAG, DAYS, COLOR, CONTINUE, CANCEL };

// One button of the screen: its rectangle, code and caption, the setting it shows and
// changes, and the prompt that asks for a typed value.
struct CExportRow {
    const char* caption;
    int left, top, right, bottom;
    // Has to be unique among the setting rows, since FindRow returns the first match. It need not
    // follow the drawing order: the text colour has code 16 and stands before the background
    // colour with 15.
    int code;
    ERowKind kind;
    // Must be set in every FLAG row: ValueText and ChangeSetting go through it without a null
    // test.
    uint8_t CLeague::*flag = nullptr;
    // Must be set in every COLOR row, for the same reason. The array size is part of the type, so
    // a field of another length does not compile here.
    char (CLeague::*color)[10] = nullptr;
    // Used by the rows that ask for typed input (FOLDER, DAYS and COLOR). A flag is flipped
    // without a question and leaves it null.
    const char* prompt = nullptr;
    const char* example = nullptr;
};

// Typed folder names are cut shorter than the field that holds them: of 35 typed characters the
// first 30 are stored in the 40 of the field.
constexpr int FOLDER_TYPED_WIDTH = 30;
constexpr int SITE_FOLDER_WIDTH = 40;
// Must equal the array size in CExportRow::color, as it is used as the field's full width for both
// reading and writing.
constexpr int COLOR_WIDTH = 10;

// In drawing order (the list order of the buttons, which hit-testing and the focus follow).
const CExportRow ROWS[] = {
    {"Destination Folder : ", 410, 230, 610, 250, 1, ERowKind::FOLDER, nullptr, nullptr,
     "Enter Destination Folder :", "Example : leaguesite"},
    {"Generate Player Pages : ", 410, 255, 610, 275, 2, ERowKind::FLAG, &CLeague::m_htmlPlayerPages},
    {"Include League News :", 210, 305, 410, 325, 3, ERowKind::FLAG, &CLeague::m_htmlIncludeLeagueNews},
    {"Include History :", 210, 330, 410, 350, 4, ERowKind::FLAG, &CLeague::m_htmlIncludeHistory},
    {"Include League Reports :", 210, 355, 410, 375, 5, ERowKind::FLAG, &CLeague::m_htmlIncludeLeagueReports},
    {"Include League Leaders :", 210, 380, 410, 400, 6, ERowKind::FLAG, &CLeague::m_htmlIncludeLeaders},
    {"Include Record Book :", 210, 405, 410, 425, 7, ERowKind::FLAG, &CLeague::m_htmlIncludeRecordBook},
    {"Show Box Scores of :", 210, 430, 410, 450, 8, ERowKind::DAYS, nullptr, nullptr,
     "Enter Number of Days :", "0 = NONE"},
    {"Include Team News :", 540, 305, 740, 325, 9, ERowKind::FLAG, &CLeague::m_htmlIncludeTeamNews},
    {"Include Team History :", 540, 330, 740, 350, 10, ERowKind::FLAG, &CLeague::m_htmlIncludeTeamHistory},
    {"Include Team Reports :", 540, 355, 740, 375, 11, ERowKind::FLAG, &CLeague::m_htmlIncludeTeamReports},
    {"Include Batting Report :", 540, 380, 740, 400, 12, ERowKind::FLAG,
     &CLeague::m_htmlIncludeBattingReport},
    {"Include Pitching Report :", 540, 405, 740, 425, 13, ERowKind::FLAG,
     &CLeague::m_htmlIncludePitchingReport},
    {"Include Fielding Report :", 540, 430, 740, 450, 14, ERowKind::FLAG,
     &CLeague::m_htmlIncludeFieldingReport},
    {"Text Color Tag :", 410, 480, 610, 500, 16, ERowKind::COLOR, nullptr, &CLeague::m_htmlTextColor,
     "Enter Text Color Tag :", "Example : #FFFFFF = White"},
    {"Background Color Tag :", 410, 505, 610, 525, 15, ERowKind::COLOR, nullptr,
     &CLeague::m_htmlBackgroundColor, "Enter Background Color Tag :", "Example : #000000 = Black"},
    {"Links Color Tag :", 410, 530, 610, 550, 17, ERowKind::COLOR, nullptr, &CLeague::m_htmlLinkColor,
     "Enter Links Color Tag :", "Example : #0000FF = Blue"},
    {"CONTINUE", 410, 585, 610, 610, HTML_EXPORT_GENERATE, ERowKind::CONTINUE},
    {"Cancel", 410, 615, 610, 635, CMD_CLOSE, ERowKind::CANCEL},
};

// Null tells Run that a code belongs to no setting, so the codes of the CONTINUE and CANCEL rows
// are left for its other tests.
const CExportRow* FindRow(int code) {
    for (const CExportRow& row : ROWS)
        if (row.kind != ERowKind::CONTINUE && row.kind != ERowKind::CANCEL && row.code == code)
            return &row;
    return nullptr;
}

std::string ValueText(const CLeague& league, const CExportRow& row) {
    switch (row.kind) {
    case ERowKind::FOLDER:
        return ReadFixedField(league.m_siteFolder, SITE_FOLDER_WIDTH);
    case ERowKind::FLAG:
        return league.*row.flag != 0 ? "YES" : "NO";
    case ERowKind::DAYS:
        // 0 days reads "NONE" and 3 days read "Last 3 Days".
        return league.m_boxScoreDays == 0 ? "NONE" : "Last " + IntToString(league.m_boxScoreDays) + " Days";
    case ERowKind::COLOR:
        return ReadFixedField(league.*row.color, COLOR_WIDTH);
    default:
        return {};
    }
}

} // namespace

CHtmlExportOptionsScreen::CHtmlExportOptionsScreen() { Draw(); }

// Paints the whole screen from scratch and makes the buttons anew. It runs once from the
// constructor and again after each settings code, and each time the focus returns to the first
// button.
void CHtmlExportOptionsScreen::Draw() {
    g_colorIndex = 1;
    BeginScreenBatch();
    // The fade belongs to the first drawing only; without the flag the screen would fade in again
    // after every change.
    if (!m_hasFadedIn) {
        FadeInScreen();
        m_hasFadedIn = true;
    }
    SelectPanelTile(1);
    DrawFramedPanel(180, 150, 660, 500, 200);
    SelectPanelTile(14);
    DrawPanel(200, 160, 620, 50, 200);
    SetTextColorIndex(6);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(510, 172, "MASTER HTML EXPORT OPTIONS");

    // The loop below adds a button for each of the 19 rows, so without this each redraw would
    // leave another 19 in the list.
    m_buttons.Clear();
    // The groups of settings are boxes of the dialog's own paper, as its title box is.
    SelectPanelTile(14);
    // The boxes are painted before the buttons and values, which lie on top of them.
    DrawPanel(200, 220, 620, 65, 200);
    DrawPanel(200, 295, 620, 165, 200);
    DrawPanel(200, 470, 620, 90, 200);
    DrawPanel(400, 575, 220, 70, 200);

    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SetTextColorIndex(100);
    for (const CExportRow& row : ROWS) {
        m_buttons.Add(row.left, row.top, row.right, row.bottom, row.code, false, row.caption);
        // Without a league the buttons are still drawn, but no values. A value starts 10 to the
        // right of its button and 2 below its top: for the folder row at 620, 232.
        if (g_league && row.kind != ERowKind::CONTINUE && row.kind != ERowKind::CANCEL)
            DrawShadowedText(row.right + 10, row.top + 2, ValueText(*g_league, row));
    }
    // Button 0 is the first entry of ROWS. It gets the focus before DrawAll so that it is drawn
    // focused, and m_focusedButton below is set to the same index.
    if (CScreenButton* first = m_buttons.At(0))
        first->Focus();
    m_buttons.DrawAll();
    m_buttons.m_focusedButton = 0;
    EndScreenBatch();
    PostDrawHook();
}

int CHtmlExportOptionsScreen::Run() {
    for (;;) {
        m_buttons.TakeDialogTurn(EDialogMessage::Always);
        if (g_command == HTML_EXPORT_GENERATE)
            return HTML_EXPORT_GENERATE;
        if (FindRow(g_command)) {
            ChangeSetting(g_command);
            // A close request can arrive while a prompt is open, so it is tested before the screen
            // is drawn again.
            if (IsTerminationRequested())
                return 0;
            // The code has been dealt with; clearing it keeps it from being taken for a new press.
            g_command = CMD_NONE;
            Draw();
        }
        if (g_command == CMD_CLOSE || IsTerminationRequested())
            return 0;
    }
}

// A cancel keeps the setting, and so does an empty answer: an empty folder would be the root of
// the file system. The days are a number: a text that is no number is refused.
void CHtmlExportOptionsScreen::ChangeSetting(int code) {
    const CExportRow* row = FindRow(code);
    if (!row || !g_league)
        return;
    // Asked first: the change is then written in a step of its own, or refused whole.
    std::string typed;
    if (row->kind != ERowKind::FLAG) {
        const std::optional<std::string> answer = row->kind == ERowKind::DAYS
                                                      ? PromptForNumberText(row->prompt, row->example)
                                                      : PromptForText(row->prompt, row->example);
        // A cancelled prompt gives no value and an empty answer gives an empty string; both leave
        // before a step is opened, so nothing is written.
        if (!answer || answer->empty())
            return;
        typed = *answer;
    }
    // The step object lives until the function returns, so the edit below falls within it. If it
    // fails, the league has not been touched yet.
    CLeagueStep step("The last change of the export's settings was interrupted and has been undone.");
    if (step.Failed())
        return;
    CLeague& league = *g_league;
    switch (row->kind) {
    case ERowKind::FLAG: {
        uint8_t& flag = league.*row->flag;
        // Any value other than 0 counts as on: 0 becomes 1, and 1 or 5 becomes 0.
        flag = flag == 0 ? 1 : 0;
        break;
    }
    case ERowKind::FOLDER:
        CopyToFixedField(typed.substr(0, FOLDER_TYPED_WIDTH), league.m_siteFolder, SITE_FOLDER_WIDTH);
        break;
    case ERowKind::DAYS:
        // An answer of 0 is valid and not the same as an empty one: it shows as "NONE" here and
        // removes the box score link from the front page.
        league.m_boxScoreDays = ParseIntLikeAtoi(typed);
        break;
    case ERowKind::COLOR:
        // Nine characters at most: the field keeps its terminator.
        CopyToFixedField(typed.substr(0, COLOR_WIDTH - 1), league.*row->color, COLOR_WIDTH);
        break;
    default:
        break;
    }
}

void CHtmlExportOptionsScreen::HitTestButtons() { m_buttons.HandleClick(); }
void CHtmlExportOptionsScreen::FocusNextButton() { m_buttons.FocusNext(); }
void CHtmlExportOptionsScreen::FocusPreviousButton() { m_buttons.FocusPrevious(); }
void CHtmlExportOptionsScreen::PressFocusedButton() { m_buttons.ActivateFocused(); }

int RunHtmlExportOptionsScreen() {
    // A league that cannot be written exports nothing: the screen is not opened.
    if (RefuseChangeOfLeague())
        return 0;
    // Made only after the refusal test, because the constructor draws the screen at once.
    CHtmlExportOptionsScreen screen;
    return screen.Run();
}
