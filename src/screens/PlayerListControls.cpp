// The player list controls: their layout as tables, and the shared answer to their codes.
#include "screens/PlayerListControls.h"

#include <span>
#include <string>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "ui/ScreenButtons.h"
#include "ui/commands.h"
#include "ui/drawing.h"

namespace {
// A button from x left..right of the panel's left edge, in a row of the controls.
struct CControl {
    // AddRow reads this plain pointer, so the text behind it has to live until the row has been
    // added.
    const char* caption;
    int code;
    // Offsets from m_left, not screen positions: with the panel's left edge at 100, "Name" (30 to
    // 130) covers x 130 to 230.
    int left;
    int right;
};

struct CControlRow {
    // Offsets from m_top; negative values lie above the panel. With m_top at 200, DISPLAY_ROW_1
    // covers y 107 to 125.
    int top;
    int bottom;
};

constexpr CControlRow DISPLAY_ROW_1{-93, -75};
constexpr CControlRow DISPLAY_ROW_2{-74, -56};
constexpr CControlRow ORDER_ROW{-54, -36};
// Ends 11 pixels above m_top, because CPlayerListPanel::Draw starts the panel background 10 pixels
// above it and would otherwise paint over the headers.
constexpr CControlRow HEADER_ROW{-31, -11};

// Listed in screen order, not by code. The code decides the mode: "Batting Ratings" (14) gives
// mode 5 and "Batting Talent" (17) mode 8, so a changed code must still lead to the right table in
// ModeHeaders.
constexpr CControl DISPLAY_BUTTONS_1[] = {
    {"Batting Stats", 10, 0, 110},    {"Batting Stats 2", 11, 110, 220}, {"Batting Ratings", 14, 220, 330},
    {"Batting Talent", 17, 330, 440}, {"General Ratings", 16, 440, 550},
};
constexpr CControl DISPLAY_BUTTONS_2[] = {
    {"Pitching Stats", 12, 0, 110},    {"Pitching Stats 2", 13, 110, 220}, {"Pitching Ratings", 15, 220, 330},
    {"Pitching Talent", 18, 330, 440}, {"Salary Info", 19, 440, 550},
};
constexpr CControl COMMON_HEADERS[] = {{"Pos", 20, 0, 30}, {"Name", 21, 30, 130}};

// The column headers after "Pos" and "Name", by display mode. Some neighbours overlap by
// 4 pixels ("T" ends at 180, the next starts at 176): the first one added takes the click.
// Each header is wide enough for its caption at the row's one size (the font's own).
constexpr CControl HEADERS_1[] = {
    {"Avg", 30, 130, 162}, {"HR", 28, 162, 192}, {"Rbi", 29, 192, 222}, {"H", 25, 222, 252},
    {"2B", 26, 252, 282},  {"3B", 27, 282, 312}, {"AB", 24, 312, 342},  {"R", 31, 342, 372},
    {"SB", 32, 372, 402},  {"CS", 33, 402, 432}, {"BB", 34, 432, 462},  {"K", 35, 462, 502},
    {"B", 22, 502, 525},   {"T", 23, 525, 550},
};
// DrawColumns writes the values at offsets of its own, so a header moved here needs its value
// moved there: "Avg" ends at 246 and its value is right-aligned at 240.
constexpr CControl HEADERS_2[] = {
    {"B", 22, 130, 153},      {"T", 23, 153, 180},      {"AB", 24, 176, 206},     {"Avg", 30, 206, 246},
    {"Obp", 140, 246, 286},   {"Slg", 141, 286, 326},   {"L Avg", 142, 326, 371}, {"L Slg", 143, 371, 416},
    {"R Avg", 144, 416, 461}, {"R Slg", 145, 461, 506}, {"OPS", 146, 506, 550},
};
constexpr CControl HEADERS_3[] = {
    {"Era", 54, 130, 160}, {"W", 51, 160, 190},     {"L", 52, 190, 220},     {"S", 53, 220, 250},
    {"G", 50, 250, 280},   {"IP", 55, 280, 320},    {"HA", 56, 320, 350},    {"BB", 57, 350, 380},
    {"K", 58, 380, 410},   {"L Avg", 59, 410, 455}, {"R Avg", 60, 455, 500}, {"B", 22, 500, 523},
    {"T", 23, 523, 550},
};
constexpr CControl HEADERS_4[] = {
    {"B", 22, 130, 153},     {"T", 23, 153, 180},    {"BF", 120, 176, 216},  {"2B", 121, 216, 246},
    {"3B", 122, 246, 276},   {"HR", 123, 276, 306},  {"WP", 124, 306, 336},  {"GS", 125, 336, 366},
    {"CG", 126, 366, 396},   {"Sho", 127, 396, 427}, {"R/9", 128, 427, 466}, {"H/9", 129, 466, 506},
    {"BB/9", 130, 506, 550},
};
// The ten figures after the hands stand in the order of BATTING_GRADE_COLUMNS and over the offsets
// of RATING_X, which HEADERS_6 shares.
constexpr CControl HEADERS_5[] = {
    {"B", 22, 130, 153},     {"T", 23, 153, 175},    {"Avg", 70, 175, 206},   {"2B", 71, 206, 236},
    {"3B", 72, 236, 266},    {"HR", 73, 266, 296},   {"BB", 74, 296, 326},    {"K", 75, 326, 356},
    {"L Avg", 76, 356, 401}, {"L HR", 77, 401, 446}, {"R Avg", 78, 446, 491}, {"R HR", 79, 491, 550},
};
constexpr CControl HEADERS_6[] = {
    {"B", 22, 130, 153},     {"T", 23, 153, 176},   {"Era", 80, 176, 205},   {"Avg", 81, 205, 236},
    {"2B", 82, 236, 266},    {"HR", 83, 266, 296},  {"BB", 84, 296, 326},    {"K", 85, 326, 356},
    {"L Avg", 86, 356, 401}, {"L K", 87, 401, 446}, {"R Avg", 88, 446, 491}, {"R K", 89, 491, 550},
};
// The nine fielding columns (P C 1 2 3 S L C R) are narrow buttons of one letter each.
constexpr CControl HEADERS_7[] = {
    {"B", 22, 130, 153},   {"T", 23, 153, 180},  {"Age", 90, 175, 206}, {"Sp", 91, 206, 236},
    {"Sta", 92, 236, 266}, {"BS", 93, 266, 296}, {"BH", 94, 296, 325},  {"Role", 95, 325, 360},
    {"DR", 96, 360, 388},  {"DS", 97, 388, 415}, {"P", 100, 415, 430},  {"C", 101, 430, 445},
    {"1", 102, 445, 460},  {"2", 103, 460, 475}, {"3", 104, 475, 490},  {"S", 105, 490, 505},
    {"L", 106, 505, 520},  {"C", 107, 520, 535}, {"R", 108, 535, 550},
};
// Wide columns, since DrawColumns writes words here, centred at 210, 270 and so on up to 510.
constexpr CControl HEADERS_8[] = {
    {"B", 22, 130, 153},        {"T", 23, 153, 180},           {"Hits", 109, 176, 236},
    {"Doubles", 110, 236, 296}, {"Triples", 111, 296, 356},    {"Homers", 112, 356, 416},
    {"Walks", 113, 416, 476},   {"Strikeouts", 114, 476, 550},
};
constexpr CControl HEADERS_9[] = {
    {"B", 22, 130, 153},           {"T", 23, 153, 180},       {"Hits", 115, 176, 236},
    {"Doubles", 116, 236, 296},    {"Homers", 117, 296, 356}, {"Walks", 118, 356, 416},
    {"Strikeouts", 119, 416, 486},
};
// The only mode table without the "B" and "T" headers; its rows show no hands either.
constexpr CControl HEADERS_10[] = {
    {"Age", 90, 130, 162},
    {"Salary", 147, 162, 255},
    {"Years Left", 148, 255, 342},
    {"Extention Salary", 149, 342, 448},
    {"Extention Years", 150, 448, 550},
};

// The spans point at the constant tables above, so they stay valid after the return.
std::span<const CControl> ModeHeaders(int displayMode) {
    switch (displayMode) {
    case 1:
        return HEADERS_1;
    case 2:
        return HEADERS_2;
    case 3:
        return HEADERS_3;
    case 4:
        return HEADERS_4;
    case 5:
        return HEADERS_5;
    case 6:
        return HEADERS_6;
    case 7:
        return HEADERS_7;
    case 8:
        return HEADERS_8;
    case 9:
        return HEADERS_9;
    case 10:
        return HEADERS_10;
    // An unknown mode adds no headers of its own and leaves "Pos" and "Name".
    default:
        return {};
    }
}

void AddRow(const CPlayerListPanel& panel, CScreenButtons& buttons, CControlRow row,
            std::span<const CControl> controls) {
    for (const CControl& control : controls)
        buttons.Add(panel.m_left + control.left, panel.m_top + row.top, panel.m_left + control.right,
                    panel.m_top + row.bottom, control.code, false, control.caption);
}

// Names the season the switch leads to, not the one on show. In 1998 the caption is "Display 1997
// Stats" while the current season shows, and "Display 1998 Stats" while the prior one does.
std::string SeasonButtonCaption(const CPlayerListPanel& panel) {
    const int year = g_league ? g_league->m_year : 0;
    if (panel.m_showPriorStats != 0)
        return "Display " + IntToString(year) + " Stats";
    // In replay mode the other set of figures is announced as real life stats instead of by the
    // year before.
    if (g_league && g_league->m_isReplayMode != 0)
        return "Display Real Life Stats";
    return "Display " + IntToString(year - 1) + " Stats";
}
} // namespace

void AddPositionFilterButtons(CScreenButtons& buttons, int left, int top, int bottom, int commandBase,
                              int activeFilter) {
    struct CFilter {
        const char* caption;
        int key;
        int width;
    };
    // The keys skip 1, so this row offers no filter for it. The callers' codes from commandBase to
    // commandBase + 13 have to be kept free for these buttons.
    static constexpr CFilter FILTERS[] = {
        {"All", 0, 40}, {"C", 2, 40},   {"1B", 3, 40},  {"2B", 4, 40}, {"3B", 5, 40},
        {"SS", 6, 40},  {"LF", 7, 40},  {"CF", 8, 40},  {"RF", 9, 40}, {"DH", 10, 40},
        {"SP", 11, 40}, {"MR", 12, 40}, {"CL", 13, 35},
    };
    constexpr int ACTIVE_FRAME = 9;
    int x = left;
    for (const CFilter& filter : FILTERS) {
        buttons.Add(x, top, x + filter.width, bottom, commandBase + filter.key, false, filter.caption);
        // An activeFilter that matches no key frames nothing.
        if (filter.key == activeFilter) {
            g_colorIndex = ACTIVE_FRAME;
            DrawFrame(x - 1, top - 1, x + filter.width + 1, bottom + 1);
            // The outer frame reaches 2 pixels beyond the button and so just fits the 3 pixel gap:
            // a button at x ends at x + 40, its frame at x + 42, and the next button starts at x +
            // 43.
            DrawFrame(x - 2, top - 2, x + filter.width + 2, bottom + 2);
        }
        x += 43;
    }
}

void BuildPlayerListButtons(const CPlayerListPanel& panel, CScreenButtons& buttons) {
    AddRow(panel, buttons, DISPLAY_ROW_1, DISPLAY_BUTTONS_1);
    AddRow(panel, buttons, DISPLAY_ROW_2, DISPLAY_BUTTONS_2);
    // Kept in a named variable because orderRow holds only its c_str() pointer, which must stay
    // valid through AddRow.
    const std::string seasonCaption = SeasonButtonCaption(panel);
    const CControl orderRow[] = {{"Reverse Order", CMD_LIST_REVERSE_ORDER, 0, 275},
                                 {seasonCaption.c_str(), CMD_LIST_TOGGLE_PRIOR_STATS, 275, 550}};
    AddRow(panel, buttons, ORDER_ROW, orderRow);
    AddRow(panel, buttons, HEADER_ROW, COMMON_HEADERS);
    AddRow(panel, buttons, HEADER_ROW, ModeHeaders(panel.m_displayMode));
}

EPlayerListAction HandlePlayerListCommand(CPlayerListPanel& panel, int code, int& lastSortCode) {
    if (code == CMD_LIST_REVERSE_ORDER) {
        // The direction is turned before the sort, so that the sort already runs the new way.
        // lastSortCode stays as it is, and a second press brings the first order back.
        g_sortDescending = g_sortDescending == 0 ? 1 : 0;
        panel.SortByMenuCode(lastSortCode);
        return EPlayerListAction::Done;
    }
    if (code == CMD_LIST_TOGGLE_PRIOR_STATS) {
        // No sort runs here, even if the rows were ordered by a figure of the other season.
        panel.m_showPriorStats = panel.m_showPriorStats == 0 ? 1 : 0;
        return EPlayerListAction::RedrawScreen;
    }
    if (code >= CMD_LIST_DISPLAY_FIRST && code <= CMD_LIST_DISPLAY_LAST) {
        // Codes 10 to 19 become modes 1 to 10. The headers differ by mode, so the whole screen has
        // to rebuild its buttons.
        panel.m_displayMode = code - 9;
        return EPlayerListAction::RedrawScreen;
    }
    if (code >= CMD_LIST_COLUMN_FIRST && code <= CMD_LIST_COLUMN_LAST) {
        // The names and hands read best from A; every figure from the top.
        g_sortDescending = code <= 23 ? 0 : 1;
        panel.SortByMenuCode(code);
        // Remembered for the next "Reverse Order", which has no column of its own.
        lastSortCode = code;
        return EPlayerListAction::Done;
    }
    return EPlayerListAction::NotMine;
}
