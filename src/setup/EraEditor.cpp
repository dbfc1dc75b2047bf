// The era editor's buttons, drawing and loop.
#include "setup/EraEditor.h"

#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "common/helpers.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int WHITE = 100;
constexpr int TITLE_COLOR = 6;

std::string StyleWord(int value) {
    static const char* const WORDS[] = {"Seldom", "Not Often", "Normal", "Often", "Very Often"};
    return value >= -2 && value <= 2 ? WORDS[value + 2] : "";
}

std::string EnduranceWord(int value) {
    static const char* const WORDS[] = {"Weak", "Fair", "Normal", "Good", "Very Good"};
    return value >= -2 && value <= 2 ? WORDS[value + 2] : "";
}

std::string RotationWord(int value) { return value >= 3 && value <= 5 ? IntToString(value) + " Men" : ""; }

// The option buttons, codes 2..7 in this order, 25 apart from y = 335.
struct COptionRow {
    const char* caption;
    int32_t CEra::*value;
    std::string (*word)(int);
    int low, high; // clicking past high starts again at low
};

const COptionRow OPTION_ROWS[] = {
    {"Bunting:", &CEra::m_bunting, StyleWord, -2, 2},
    {"Hit & Run:", &CEra::m_hitAndRun, StyleWord, -2, 2},
    {"Pinch Hitting:", &CEra::m_pinchHitting, StyleWord, -2, 2},
    {"Use Relievers:", &CEra::m_useRelievers, StyleWord, -2, 2},
    {"Pitcher Endurance:", &CEra::m_pitcherEndurance, EnduranceWord, -2, 2},
    {"Typical Rotation:", &CEra::m_typicalRotation, RotationWord, 3, 5},
};
constexpr int FIRST_OPTION_CODE = 2;

struct CButtonRow {
    int left, top, width;
    const char* caption;
    int code;
};

const CButtonRow END_BUTTONS[] = {
    {460, 490, 100, "SAVE", ERA_EDITOR_SAVE},
    {460, 515, 100, "Cancel", CMD_CLOSE},
};

void Text(int x, int y, int font, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(TITLE_COLOR);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(x, y, text);
}
} // namespace

void RunEraEditor() {
    if (!g_league->m_era) {
        g_league->m_era = std::make_unique<CEra>();
        g_league->m_era->Load(g_league->m_eraIndex);
    }
    CEraEditor editor;
    editor.Run();
}

CEraEditor::CEraEditor() { Draw(); }

CEraEditor::~CEraEditor() { m_buttons.Clear(); }

void CEraEditor::Draw() {
    CEra& era = *g_league->m_era;
    if (!m_shown) {
        m_shown = true;
        FadeInScreen();
    }
    BeginScreenBatch();
    m_buttons.Clear();
    SelectPanelTile(1);
    DrawFramedPanel(360, 240, 300, 300, 255);
    SelectPanelTile(14);
    DrawPanel(370, 250, 280, 40, 220);
    SelectFontIndex(2);
    SetTextColorIndex(TITLE_COLOR);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawScreenText(510, 258, "EDIT ERA");
    m_buttons.Add(370, 305, 440, 325, 1, false, "Name:");
    Text(450, 308, 1, era.GetName());
    int top = 335;
    int code = FIRST_OPTION_CODE;
    for (const COptionRow& row : OPTION_ROWS) {
        m_buttons.Add(370, top, 510, top + 20, code++, false, row.caption);
        SelectFontIndex(5);
        SetTextColorIndex(WHITE);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        DrawScreenText(520, top + 2, row.word(era.*row.value));
        top += 25;
    }
    for (const CButtonRow& row : END_BUTTONS)
        m_buttons.Add(row.left, row.top, row.left + row.width, row.top + 20, row.code, false, row.caption);
    m_buttons.DrawAll();
    m_buttons.m_focusedButton = 0;
    EndScreenBatch();
}

void CEraEditor::HandleCommand(int code) {
    CEra& era = *g_league->m_era;
    if (code == 1) {
        // A blank name is a name; a cancel keeps the era's.
        if (const std::optional<std::string> name = g_leagueUi->PromptForText("Enter Name:", ""))
            era.SetName(SanitizeName(*name));
    } else if (code >= FIRST_OPTION_CODE &&
               code < FIRST_OPTION_CODE + static_cast<int>(std::size(OPTION_ROWS))) {
        const COptionRow& row = OPTION_ROWS[code - FIRST_OPTION_CODE];
        int32_t& value = era.*row.value;
        // A value from elsewhere outside the range starts again at the low end too.
        value = value >= row.high || value < row.low ? row.low : value + 1;
    } else {
        return;
    }
    // A window close during the prompt stays for the loop's end test.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
    Draw();
}

void CEraEditor::Run() {
    g_command = CMD_NONE;
    for (;;) {
        m_buttons.TakeDialogTurn(EDialogMessage::UnlessPressed);
        if (IsTerminationRequested())
            g_command = CMD_QUIT;
        if (g_command >= ERA_EDITOR_SAVE || g_command == CMD_CLOSE || g_command == CMD_QUIT)
            break;
        if (g_command != CMD_NONE)
            HandleCommand(g_command);
        if (g_command == CMD_QUIT)
            break;
    }
    CLeague& league = *g_league;
    // Eras.dat is the program folder's, no league's: a save that fails is told at once (by the
    // file layer), and the era is read back as the file holds it, as a cancel reads it.
    if (g_command == ERA_EDITOR_SAVE && league.m_era->Save(league.m_eraIndex))
        return;
    league.m_era->Load(league.m_eraIndex);
}
