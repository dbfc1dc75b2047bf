// The ballpark editor's tables, drawing and loop.
#include "setup/BallparkEditor.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "screens/PickLists.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// Lets the user edit one ballpark on a screen of numbered buttons. Run waits for a button's code,
// HandleCommand applies it to a copy of the park, WritePark saves the copy inside a league step,
// and Draw then rebuilds the screen. The tables below feed both the drawing and the handling of
// codes, so a code has to mean the same in both. The park record, its number and the loaded
// background belong together and are changed as a set by SwitchTo. Commands travel through the
// global g_command, which also tells the caller why the loop ended.
constexpr int WHITE = 100;
constexpr int TITLE_COLOR = 6;
constexpr int PANEL_ALPHA = 200;
constexpr int TEMPLATE_PARK = 31;
constexpr int PICTURE_CODE = 50;
constexpr int FIELD_PICTURE_CODE = 51;
// A point's buttons carry base plus point number: point 12 has X button 112 and Y button 212.
// HandleCommand subtracts the base again, so the point count has to stay small enough that the X
// codes end before the Y codes begin.
constexpr int X_BASE = 100;
constexpr int Y_BASE = 200;

// A typed number kept to the field's range instead of wrapping.
int16_t TypedInt16(int typed) {
    // A typed 40000 becomes 32767, where a plain cast to 16 bits would give -25536.
    return static_cast<int16_t>(
        std::clamp<int>(typed, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, and a
    // plain char above 127 can be negative.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string TypeWord(int type) {
    static const char* const WORDS[] = {"Open Ballpark", "Dome", "Retractable Roof"};
    // A type outside 0..2 gives an empty text instead of an index beyond the table.
    return type >= 0 && type <= 2 ? WORDS[type] : "";
}

std::string SurfaceWord(int surface) {
    static const char* const WORDS[] = {"Grass", "Astro Turf"};
    return surface >= 0 && surface <= 1 ? WORDS[surface] : "";
}

// Position and size, not edges: DrawEditor adds them up, so left 70 and width 120 end at 190. The
// code is what HandleCommand receives after a click.
struct CButtonRow {
    int left, top, width, height;
    const char* caption;
    int code;
};

// The buttons of fixed place; their values are drawn beside them by code.
const CButtonRow EDITOR_BUTTONS[] = {
    {70, 90, 120, 20, "Ballpark Name:", 1},
    {445, 90, 225, 20, "CHOOSE PARK TO EDIT", BALLPARK_CHOOSE_PARK},
    {735, 90, 135, 20, "CREATE NEW PARK", BALLPARK_CREATE_PARK},
    {70, 115, 120, 20, "Type:", 2},
    {445, 115, 120, 20, "Surface:", 3},
    {735, 115, 120, 20, "Capacity:", 4},
    {70, 430, 250, 25, "Picture File:", PICTURE_CODE},
    {510, 430, 250, 25, "In-Game Field Picture:", FIELD_PICTURE_CODE},
    {790, 510, 150, 154, "TEST COORDINATES", BALLPARK_TEST_COORDINATES},
};

struct CPanel {
    int left, top, width, height;
    const char* title;
};

const CPanel EDITOR_PANELS[] = {
    {50, 80, 920, 65, ""},
    {50, 155, 340, 250, "Ballpark Factors (100=Average):"},
    {425, 155, 255, 250, "Outfield Dimensions:"},
    {715, 155, 255, 250, "Wall Heights:"},
    {50, 420, 920, 45, ""},
    {50, 480, 920, 235, ""},
};

// The factor rows, 25 apart from y = 190; code 0 is a text without a button.
struct CFactorRow {
    // Also names the change in the step's message: "Doubles:" becomes "Doubles factor".
    const char* caption;
    int code;
    // Index into the park's m_parkFactors, independent of the row's place on the screen.
    int factor;
    const char* prompt;
};

// AVG and Homeruns have code 0, so they are shown but cannot be typed. The other codes, 5 to 10,
// follow the fixed buttons 1 to 4 and end just before FENCE_CODE.
const CFactorRow FACTOR_ROWS[] = {
    {"AVG:", 0, PARK_FACTOR_AVG, ""},
    {"Doubles:", 5, PARK_FACTOR_DOUBLES, "Enter 2B factor:"},
    {"Triples:", 6, PARK_FACTOR_TRIPLES, "Enter 3B factor:"},
    {"Homeruns:", 0, PARK_FACTOR_HOME_RUNS, ""},
    {"AVG of RHB:", 7, PARK_FACTOR_AVG_RIGHT, "Enter AVG vs R factor:"},
    {"HR of RHB:", 8, PARK_FACTOR_HOME_RUNS_RIGHT, "Enter HR vs R factor:"},
    {"AVG of LHB:", 9, PARK_FACTOR_AVG_LEFT, "Enter AVG vs L factor:"},
    {"HR of LHB:", 10, PARK_FACTOR_HOME_RUNS_LEFT, "Enter HR vs L factor:"},
};

// The order is that of the park's m_fenceDistances and m_wallHeights, since one index serves the
// caption and both arrays.
const char* const FENCE_CAPTIONS[7] = {
    "Leftfield Line:",    "Leftfield:",  "Left-Centerfield:", "Centerfield:",
    "Right-Centerfield:", "Rightfield:", "Rightfield Line:"};
// Seven codes follow each base, 11 to 17 for the distances and 21 to 27 for the wall heights. The
// two ranges must not meet each other or the factor codes.
constexpr int FENCE_CODE = 11;
constexpr int WALL_CODE = 21;

// The right column of points, 11..17, and the preview's boxes.
const char* const RIGHT_POINT_LABELS[] = {
    "Runner on 1st:", "Runner on 2nd:", "Runner on 3rd:",   "RH Batter:",
    "LH Batter:",     "Field Start:",   "Field Dimensions:"};

// One translucent box of the preview; its top left corner is the park's stored position for the
// point.
struct CPreviewBox {
    int point;
    int height;
    std::string label;
};

// The game screen's panels, placed from the top y0 (10 full screen, 30 in a window).
struct CGamePanel {
    // topFromY0 is an offset from y0 only when fromTop is true; otherwise it is the screen row
    // itself. The first panel's -5 gives 5 in full screen and 25 in a window, while 670 stays 670
    // in both.
    int left, topFromY0, width, height, tile; // tile -1: no tile, the translucent panel
    bool fromTop;
};

const CGamePanel GAME_PANELS[] = {
    {865, -5, 150, 105, 10, true},   {8, -5, 142, 105, 10, true},    {720, 0, 125, 67, 0, true},
    {165, 0, 550, 67, 0, true},      {333, 670, 364, 90, 14, false}, {7, 485, 323, 275, -1, false},
    {700, 485, 320, 275, -1, false},
};

// Sets font, colour and alignment on each call, because DrawEditor mixes left-aligned values with
// a centred heading and other colours.
void Value(int x, int y, const std::string& text) {
    SelectFontIndex(5);
    SetTextColorIndex(WHITE);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(x, y, text);
}

void Label(int x, int y, const std::string& text) {
    SelectFontIndex(5);
    SetTextColorIndex(TITLE_COLOR);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(x, y, text);
}

std::string Feet(int value) { return IntToString(value) + " ft"; }

// A caption as a change's step names it: "Centerfield" of "Centerfield:".
std::string Named(const std::string& caption) {
    // The empty test comes first because back() on an empty string is undefined.
    return !caption.empty() && caption.back() == ':' ? caption.substr(0, caption.size() - 1) : caption;
}

// A point of the game screen as its row names it: "SS", "Runner on 1st", "Field Dimensions".
std::string PointName(int point) {
    // The subtraction turns the point number into a label index, so 11 reads label 0. Points
    // outside this range are named by PositionName.
    if (point >= PARK_POINT_RUNNER_FIRST && point <= PARK_POINT_FIELD_SIZE)
        return Named(RIGHT_POINT_LABELS[point - PARK_POINT_RUNNER_FIRST]);
    return PositionName(point);
}
} // namespace

void RunBallparkEditor() {
    CBallparkEditor editor(1);
    editor.Run();
}

CBallparkEditor::CBallparkEditor(int parkNumber)
    : m_choosePark(ChoosePark), m_parkNumber(parkNumber), m_park(std::make_unique<CPark>()) {
    // The park and its background have to be loaded before Draw, which reads the one and blits the
    // other.
    BuildMainMenuBar();
    m_park->Load(m_parkNumber);
    LoadParkBackground(m_parkNumber);
    Draw();
}

CBallparkEditor::~CBallparkEditor() { m_buttons.Clear(); }

void CBallparkEditor::Run() {
    // A command left over from the menu that opened the editor would otherwise be taken as the
    // first one here.
    g_command = CMD_NONE;
    for (;;) {
        // The preview hides the main menu bar; Enter does nothing here.
        CScreenTurn turn;
        // The turn is built anew on each pass because the last command may have switched the
        // preview on or off.
        if (!m_preview) {
            turn.bars = {&g_menuBar};
            turn.clickTargets = {MenuBarTarget(g_menuBar)};
        }
        turn.clickTargets.push_back(m_buttons.ClickTarget());
        turn.keys = {{VK_RETURN, {}}};
        m_buttons.TakeTurn(turn);
        // A request to end the program overrides whatever the turn produced, so the test below
        // leaves the loop.
        if (IsTerminationRequested())
            g_command = CMD_QUIT;
        // The command is left in g_command on purpose: the caller reads there which menu entry to
        // open next.
        if (g_command == CMD_CLOSE || g_command == CMD_QUIT || (g_command >= 2000 && g_command <= 2299))
            return;
        if (g_command != CMD_NONE)
            HandleCommand(g_command);
        // HandleCommand clears every command but CMD_QUIT, so this ends the loop when the window
        // was closed during a prompt, without waiting for another turn.
        if (g_command == CMD_QUIT)
            return;
    }
}

// A branch that edits the park sets "what", the words for the step's message; the preview, the
// choice of a park and the creation of one leave it empty and so skip the write at the end. The
// screen is redrawn in either case.
void CBallparkEditor::HandleCommand(int code) {
    // Each change is a command of its own: its prompt is answered on a copy of the park, then
    // its step writes the park, so the editor's park and the folder's stay one.
    CPark edited = *m_park;
    CLeagueUi& ui = *g_leagueUi;
    // Code 0 is excluded because the rows without a button share it; otherwise it would find the
    // AVG row.
    const CFactorRow* factor =
        std::find_if(std::begin(FACTOR_ROWS), std::end(FACTOR_ROWS),
                     [code](const CFactorRow& row) { return row.code == code && code != 0; });
    // A cancelled prompt, or a number prompt answered with no number (refused), leaves the
    // copy as it was, and nothing is written.
    std::string what;
    if (code == 1) {
        what = "name";
        if (const std::optional<std::string> name = ui.PromptForText("Enter new name:", ""))
            edited.SetName(SanitizeName(*name));
    } else if (code == 2) {
        what = "type";
        // Steps 0, 1, 2 and back to 0: from 2 the sum is 3, which wraps. A stored value outside
        // the range also restarts at 0.
        edited.m_roofType = static_cast<int16_t>(
            edited.m_roofType + 1 >= 3 || edited.m_roofType < 0 ? 0 : edited.m_roofType + 1);
    } else if (code == 3) {
        what = "surface";
        // The same cycle over two values, so each click swaps grass and turf.
        edited.m_surface = static_cast<int16_t>(
            edited.m_surface + 1 >= 2 || edited.m_surface < 0 ? 0 : edited.m_surface + 1);
    } else if (code == 4) {
        what = "capacity";
        if (const std::optional<int> capacity = ui.PromptForNumber("Enter seating capacity:", ""))
            edited.m_capacity = *capacity;
    } else if (factor != std::end(FACTOR_ROWS)) {
        what = Named(factor->caption) + " factor";
        if (const std::optional<int> typed = ui.PromptForNumber(factor->prompt, "(1-200)")) {
            edited.m_parkFactors[factor->factor] = TypedInt16(*typed);
            // The overall factors are recomputed on the copy, so the typed factor and the overall
            // ones are saved together.
            edited.ComputeOverallFactors();
        }
    } else if (code >= FENCE_CODE && code < FENCE_CODE + 7) {
        // Code 14 gives index 3, the distance of "Centerfield".
        what = Named(FENCE_CAPTIONS[code - FENCE_CODE]) + " distance";
        if (const std::optional<int> typed = ui.PromptForNumber("Enter distance:", "(In feet)"))
            edited.m_fenceDistances[code - FENCE_CODE] = TypedInt16(*typed);
    } else if (code >= WALL_CODE && code < WALL_CODE + 7) {
        what = Named(FENCE_CAPTIONS[code - WALL_CODE]) + " wall height";
        if (const std::optional<int> typed = ui.PromptForNumber("Enter height:", "(In feet)"))
            edited.m_wallHeights[code - WALL_CODE] = TypedInt16(*typed);
    } else if (code == PICTURE_CODE || code == FIELD_PICTURE_CODE) {
        what = code == PICTURE_CODE ? "picture" : "in-game field picture";
        // A cancelled or refused file name leaves the copy untouched, and the comparison below
        // then writes nothing.
        SetPicture(code, edited);
    } else if (code == BALLPARK_TEST_COORDINATES) {
        // Both screens have a button with this code, so it opens the preview and also leaves it.
        m_preview = !m_preview;
    } else if (code > X_BASE && code < X_BASE + PARK_POINT_COUNT) {
        // The strict lower bound leaves out point 0, which has no button. Code 112 is point 12 and
        // is named "Runner on 2nd X-coordinate".
        what = PointName(code - X_BASE) + " X-coordinate";
        if (const std::optional<int> typed = ui.PromptForNumber("Enter X-Coordinate:", "(Range between 0 and 1024)"))
            edited.m_screenPoints[0][code - X_BASE] = TypedInt16(*typed);
    } else if (code > Y_BASE && code < Y_BASE + PARK_POINT_COUNT) {
        what = PointName(code - Y_BASE) + " Y-coordinate";
        if (const std::optional<int> typed = ui.PromptForNumber("Enter Y-Coordinate:", "(Range between 0 and 768)"))
            edited.m_screenPoints[1][code - Y_BASE] = TypedInt16(*typed);
    } else if (code == BALLPARK_CHOOSE_PARK) {
        // The park left is the folder's already: every change was written as it was made.
        const int chosen = m_choosePark();
        // A result below 1 means no park was chosen, and the editor stays where it is.
        if (chosen >= 1)
            SwitchTo(chosen);
    } else if (code == BALLPARK_CREATE_PARK) {
        CreatePark();
    }
    // The comparison is over raw bytes, so it works only while CPark keeps its data inside the
    // object; a string or pointer member would break it. The message takes the name from m_park,
    // which still holds the old one even when the name is being changed.
    if (!what.empty() && std::memcmp(&edited, m_park.get(), sizeof(CPark)) != 0)
        WritePark(edited, "The change of " + m_park->GetName() + "'s " + what +
                              " was interrupted and has been undone.");
    // A window close during a prompt stays for the loop's end test.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
    Draw();
}

bool CBallparkEditor::WritePark(const CPark& edited, const std::string& undoneMessage) {
    // Remembered now because m_park is overwritten below, and the comparison at the end needs the
    // old name.
    const std::string pictureBefore = m_park->GetPictureFile();
    CLeagueStep step(undoneMessage);
    // The step ends before the editor is drawn: a save that failed is undone whole, and the
    // editor shows the park as the folder holds it, not the change that was not saved.
    step.RedrawWhenUndone([this] {
        // The number is held between 1 and the folder's park count: park 32 with 31 parks left
        // becomes 31, and a count of 0 gives 1.
        SwitchTo(std::min(m_parkNumber, std::max(ReadParkCount(), 1)));
        Draw();
    });
    // The change is made in its step: a step refused leaves the park as the folder holds it.
    if (!step.Failed()) {
        *m_park = edited;
        m_park->Save(m_parkNumber);
    }
    if (!step.Commit())
        return false;
    // The background is loaded again only for a new picture name, not after each typed number.
    if (m_park->GetPictureFile() != pictureBefore)
        LoadParkBackground(m_parkNumber);
    return true;
}

// Changes only the copy; HandleCommand decides afterwards whether anything is written.
void CBallparkEditor::SetPicture(int code, CPark& edited) {
    const std::optional<std::string> typed =
        g_leagueUi->PromptForText("Enter File Name: ", "(Must be in \\GRAPHICS folder)");
    if (!typed)
        return;
    const std::string& name = *typed;
    // Only a plain name of the graphics folder: a path could probe and store files elsewhere.
    if (!IsSafeFileName(name) || !FileExists(ProgramPath("Graphics/" + name))) {
        g_leagueUi->ShowMessage("FILE NOT FOUND !", "");
        return;
    }
    if (code == PICTURE_CODE)
        edited.SetPictureFile(name);
    else
        edited.SetFieldPictureFile(name);
}

// Does not draw; the callers do that afterwards.
void CBallparkEditor::SwitchTo(int parkNumber) {
    m_parkNumber = parkNumber;
    m_park->Load(m_parkNumber);
    LoadParkBackground(m_parkNumber);
}

void CBallparkEditor::CreatePark() {
    const int count = ReadParkCount();
    // Teams name their park in one byte.
    if (count >= PARK_MAX_NUMBER) {
        g_leagueUi->ShowMessage("Too many parks !", "");
        return;
    }
    // New teams get park 31; with fewer parks the copy keeps the park the editor is on.
    CPark copy;
    if (count >= TEMPLATE_PARK)
        copy.Load(TEMPLATE_PARK);
    else
        copy = *m_park;
    // Parks are numbered from 1, so the new one goes right behind the last: with 31 parks it is
    // number 32.
    const int number = count + 1;
    copy.SetName("New Park");
    // Declared outside the block so that the step is over before the editor loads a park again.
    bool created = false;
    {
        CLeagueStep step("The creation of a new park was interrupted and has been undone.");
        // The record is saved before the count is raised, and a failed save skips the count, so
        // the count does not take in a park that was not written.
        created = !step.Failed() && copy.Save(number) && WriteParkCount(number);
        // Commit stands first so that it runs even when created is already false; with the
        // operands swapped the step would not be committed.
        created = step.Commit() && created;
    }
    // Nothing new: the editor stays on the park it had, as the folder holds it.
    SwitchTo(created ? number : std::min(m_parkNumber, std::max(ReadParkCount(), 1)));
}

// ---- Drawing -------------------------------------------------------------------------------

void CBallparkEditor::Draw() {
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1023, 767, 1000);
    // The buttons are registered anew by each drawing; without this the editor's buttons would
    // still take clicks in the preview.
    m_buttons.Clear();
    if (m_preview)
        DrawPreview();
    else
        DrawEditor();
    m_buttons.m_focusedButton = 0;
    EndScreenBatch();
}

void CBallparkEditor::DrawEditor() {
    const CPark& park = *m_park;
    SelectPanelTile(1);
    DrawFramedPanel(20, 60, 980, 670, 255);
    for (const CPanel& panel : EDITOR_PANELS) {
        DrawTranslucentPanel(panel.left, panel.top, panel.width, panel.height, PANEL_ALPHA);
        SelectFontIndex(5);
        SetTextColorIndex(TITLE_COLOR);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        DrawShadowedText(panel.left + 10, panel.top + 8, panel.title);
    }
    SelectFontIndex(6);
    SetTextColorIndex(TITLE_COLOR);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(510, 486, "COORDINATES OF FIELD AND PLAYERS (Dimensions: 1024x768)");

    for (const CButtonRow& row : EDITOR_BUTTONS)
        m_buttons.Add(row.left, row.top, row.left + row.width, row.top + row.height, row.code, false,
                      row.caption);
    // These positions are matched by hand to EDITOR_BUTTONS: the name button ends at 190 and its
    // value starts at 200. Move them together.
    Value(200, 92, park.GetName());
    Value(200, 117, TypeWord(park.m_roofType));
    Value(575, 117, SurfaceWord(park.m_surface));
    Value(865, 117, IntToString(park.m_capacity));
    Value(330, 434, Upper(park.GetPictureFile()));
    Value(770, 434, Upper(park.GetFieldPictureFile()));

    int top = 190;
    for (const CFactorRow& row : FACTOR_ROWS) {
        if (row.code == 0)
            Label(70, top + 2, row.caption);
        else
            m_buttons.Add(70, top, 170, top + 20, row.code, false, row.caption);
        Value(180, top + 2, IntToString(park.m_parkFactors[row.factor]));
        top += 25;
    }
    for (int i = 0; i < 7; ++i) {
        const int rowTop = 192 + 29 * i;
        // One row serves both tables: i = 3 draws the distance button with code 14 and the wall
        // button with code 24.
        m_buttons.Add(445, rowTop, 585, rowTop + 20, FENCE_CODE + i, false, FENCE_CAPTIONS[i]);
        Value(595, rowTop + 2, Feet(park.m_fenceDistances[i]));
        m_buttons.Add(735, rowTop, 875, rowTop + 20, WALL_CODE + i, false, FENCE_CAPTIONS[i]);
        Value(885, rowTop + 2, Feet(park.m_wallHeights[i]));
    }

    // Draws a point's label, its two buttons and their values. The field size is stored like a
    // point, its width in the X slot and its height in the Y slot, so only the captions differ.
    auto pointRow = [&](int point, int labelX, int buttonX, int rowTop, const std::string& label) {
        const bool size = point == PARK_POINT_FIELD_SIZE;
        Label(labelX, rowTop + 2, label);
        m_buttons.Add(buttonX, rowTop, buttonX + 50, rowTop + 20, X_BASE + point, false,
                      size ? "Width:" : "X:");
        Value(buttonX + 55, rowTop + 2, IntToString(park.m_screenPoints[0][point]));
        m_buttons.Add(buttonX + 100, rowTop, buttonX + 150, rowTop + 20, Y_BASE + point, false,
                      size ? "Height:" : "Y:");
        Value(buttonX + 155, rowTop + 2, IntToString(park.m_screenPoints[1][point]));
    };
    // Nine rows 22 apart start at 510; the last begins at 686 and ends at 706, inside the panel
    // that ends at 715.
    for (int point = 1; point <= 9; ++point)
        pointRow(point, 70, 170, 510 + 22 * (point - 1), PositionName(point) + ":");
    for (int point = PARK_POINT_RUNNER_FIRST; point <= PARK_POINT_FIELD_SIZE; ++point)
        pointRow(point, 420, 550, 510 + 22 * (point - PARK_POINT_RUNNER_FIRST),
                 RIGHT_POINT_LABELS[point - PARK_POINT_RUNNER_FIRST]);

    if (g_menuBar)
        g_menuBar->Draw();
    m_buttons.DrawAll();
}

void CBallparkEditor::DrawPreview() {
    const CPark& park = *m_park;
    int width = 0;
    int height = 0;
    park.GetFieldPictureSize(width, height);
    const std::string field = park.GetFieldPictureFile();
    // The name comes from the park's record, so it is checked again here; with no usable picture
    // the preview shows just the background and the boxes.
    if (!field.empty() && IsSafeFileName(field) && FileExists(ProgramPath("Graphics/" + field))) {
        std::unique_ptr<CSurface> picture = CreateSystemSurface(width, height);
        // The surface can be null, so it is tested before loading. The picture is scaled to the
        // park's field size and placed at its field corner.
        if (picture && LoadBmpScaled(*picture, ProgramPath("Graphics/" + field)))
            BlitSurfaceKeyed(picture.get(), park.m_screenPoints[0][PARK_POINT_FIELD_CORNER],
                             park.m_screenPoints[1][PARK_POINT_FIELD_CORNER], width, height, 0);
    }

    const int y0 = g_fullScreen ? 10 : 30;
    for (const CGamePanel& panel : GAME_PANELS) {
        const int top = panel.fromTop ? y0 + panel.topFromY0 : panel.topFromY0;
        if (panel.tile < 0) {
            DrawTranslucentPanel(panel.left, top, panel.width, panel.height, PANEL_ALPHA);
            continue;
        }
        SelectPanelTile(panel.tile);
        DrawPanel(panel.left, top, panel.width, panel.height, PANEL_ALPHA);
    }

    // Boxes are drawn in list order, so where points lie close together the later box covers the
    // earlier one and the pitcher's ends on top.
    std::vector<CPreviewBox> boxes = {
        {PARK_POINT_RIGHT_BATTER, 25, "RH Batter"},
        {PARK_POINT_LEFT_BATTER, 25, "LH Batter"},
        {2, 35, "Catcher"},
    };
    for (int point = 3; point <= 9; ++point)
        boxes.push_back({point, 35, PositionName(point)});
    boxes.push_back({PARK_POINT_RUNNER_FIRST, 35, "Runner 1st Base"});
    boxes.push_back({PARK_POINT_RUNNER_SECOND, 35, "Runner 2nd Base"});
    boxes.push_back({PARK_POINT_RUNNER_THIRD, 35, "Runner 3rd Base"});
    boxes.push_back({1, 35, "Pitcher"});
    for (const CPreviewBox& box : boxes) {
        const int x = park.m_screenPoints[0][box.point];
        const int y = park.m_screenPoints[1][box.point];
        DrawTranslucentPanel(x, y, 150, box.height, PANEL_ALPHA);
        SelectFontIndex(5);
        SetTextColorIndex(WHITE);
        SetTextAlignment(TEXT_ALIGN_CENTER);
        // Centres the text in the box, taking 14 as its height: a box of 35 puts it 10 down, one
        // of 25 puts it 5 down.
        DrawScreenText(x + 75, y + (box.height - 14) / 2, box.label);
    }
    // The only button in the preview; it reuses the code that opened it.
    m_buttons.Add(410, 700, 610, 730, BALLPARK_TEST_COORDINATES, false, "RETURN TO EDITOR");
    m_buttons.DrawAll();
}
