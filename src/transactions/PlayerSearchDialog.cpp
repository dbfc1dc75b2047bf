/*
 * Filters the league's players by criteria held as plain int members and lists those who pass.
 * Tables of criteria drive both the drawing and the editing: DrawCriteria makes a button for each
 * row, and HandleCommand finds the row again by its code and changes the member it points to. The
 * find button runs Search and switches to the results; pressed there, it returns to the criteria,
 * which keep their values. Each handled command ends in a full Draw, which rebuilds the buttons
 * for the current view.
 */
#include "transactions/PlayerSearchDialog.h"

#include <iterator>
#include <string>

#include "common/helpers.h"
#include "league/CommandWord.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "screens/PlayerListPanel.h"
#include "teamops/RosterLevels.h"
#include "ui/commands.h"
#include "ui/drawing.h"

namespace {
enum class EShown { Number, Grade, Dollars };

// One criterion button: its code, caption, the value it sets, and either the prompt that
// asks for it or (prompt null) a cycle 0..5.
struct CCriterion {
    // The button's command code, by which FindCriterion gets back to the row. It must be unique
    // across the three tables and stay clear of 1 and 12..23, which HandleCommand tests first.
    int code;
    const char* caption;
    // A pointer to member, so one static table serves every dialog: this->*member reads or sets
    // the value in the dialog at hand. It can only name int members.
    int CPlayerSearchDialog::*member;
    const char* prompt;
    EShown shown;
};

constexpr CCriterion GENERAL[] = {
    {30, "Minimum Age:", &CPlayerSearchDialog::m_minAge, "Enter minimum age:", EShown::Number},
    {31, "Maximum Age:", &CPlayerSearchDialog::m_maxAge, "Enter maximum age:", EShown::Number},
    {32, "Minimum Speed:", &CPlayerSearchDialog::m_minSpeed, nullptr, EShown::Grade},
    {33, "Minimum Stealing:", &CPlayerSearchDialog::m_minStealing, nullptr, EShown::Grade},
    {34, "Minimum Fielding:", &CPlayerSearchDialog::m_minFielding, nullptr, EShown::Grade},
    {35, "Minimum Catcher Arm:", &CPlayerSearchDialog::m_minCatcherArm, nullptr, EShown::Grade},
    {36, "Minimum Salary:", &CPlayerSearchDialog::m_minSalary,
     "Enter minimum yearly salary:", EShown::Dollars},
    {37, "Maximum Salary:", &CPlayerSearchDialog::m_maxSalary,
     "Enter maximum yearly salary:", EShown::Dollars},
};
// Minimum and maximum are separate rows with separate members; nothing here keeps them in order,
// and a minimum above its maximum matches nobody.
constexpr CCriterion BATTING[] = {
    {40, "Min AVG:", &CPlayerSearchDialog::m_minBattingAvg,
     "Enter minimum batting AVG rating:", EShown::Number},
    {41, "Max AVG:", &CPlayerSearchDialog::m_maxBattingAvg,
     "Enter maximum batting AVG rating:", EShown::Number},
    {42, "Min HR:", &CPlayerSearchDialog::m_minBattingHr, "Enter minimum batting HR rating:", EShown::Number},
    {43, "Max HR:", &CPlayerSearchDialog::m_maxBattingHr, "Enter maximum batting HR rating:", EShown::Number},
    {44, "Min BB:", &CPlayerSearchDialog::m_minBattingBb, "Enter minimum batting BB rating:", EShown::Number},
    {45, "Max BB:", &CPlayerSearchDialog::m_maxBattingBb, "Enter maximum batting BB rating:", EShown::Number},
};
constexpr CCriterion PITCHING[] = {
    {50, "Min ERA:", &CPlayerSearchDialog::m_minPitchingEra,
     "Enter minimum pitching ERA rating:", EShown::Number},
    {51, "Max ERA:", &CPlayerSearchDialog::m_maxPitchingEra,
     "Enter maximum pitching ERA rating:", EShown::Number},
    {52, "Min HA:", &CPlayerSearchDialog::m_minPitchingHa,
     "Enter minimum pitching HA rating:", EShown::Number},
    {53, "Max HA:", &CPlayerSearchDialog::m_maxPitchingHa,
     "Enter maximum pitching HA rating:", EShown::Number},
    {54, "Min BB:", &CPlayerSearchDialog::m_minPitchingBb,
     "Enter minimum pitching BB rating:", EShown::Number},
    {55, "Max BB:", &CPlayerSearchDialog::m_maxPitchingBb,
     "Enter maximum pitching BB rating:", EShown::Number},
    {56, "Min K`s:", &CPlayerSearchDialog::m_minPitchingK,
     "Enter minimum pitching K`s rating:", EShown::Number},
    {57, "Max K`s:", &CPlayerSearchDialog::m_maxPitchingK,
     "Enter maximum pitching K`s rating:", EShown::Number},
};

// A column of criteria: its panel, its title and where buttons and values stand.
struct CCriteriaColumn {
    const CCriterion* criteria;
    int count;
    int panelX;
    int panelWidth;
    const char* title;
    int buttonWidth;
    int valueX;
};
// The general column is wide enough for a salary of nine digits beside its button.
const CCriteriaColumn COLUMNS[] = {
    {GENERAL, static_cast<int>(std::size(GENERAL)), 210, 270, "General Info/Ratings:", 150, 380},
    {BATTING, static_cast<int>(std::size(BATTING)), 490, 150, "Batting Ratings:", 100, 610},
    {PITCHING, static_cast<int>(std::size(PITCHING)), 650, 150, "Pitching Ratings:", 100, 770},
};

// The order is that of the position keys, starting at key 2: entry 4, "SS", is key 6 and has
// command code 12 + 4 = 16. Moving a caption would make its button switch another position.
constexpr const char* POSITION_CAPTIONS[] = {"C",  "1B", "2B", "3B", "SS", "LF",
                                             "CF", "RF", "DH", "SP", "MR", "CL"};

// The result points into the static tables, so it stays valid; null means the code belongs to no
// criterion.
const CCriterion* FindCriterion(int code) {
    for (const CCriteriaColumn& column : COLUMNS)
        for (int i = 0; i < column.count; ++i)
            if (column.criteria[i].code == code)
                return &column.criteria[i];
    return nullptr;
}

std::string Shown(const CCriterion& criterion, int value) {
    switch (criterion.shown) {
    case EShown::Grade:
        return GradeLetter(value);
    case EShown::Dollars:
        return "$" + FormatThousands(value);
    case EShown::Number:
        break;
    }
    return std::to_string(value);
}

// Both ends count: with the ages 18 to 45, a player of 18 and one of 45 pass and one of 46 does
// not.
bool Within(int value, int low, int high) { return low <= value && value <= high; }

void Label(int x, int y, int font, int align, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(100);
    SetTextAlignment(align);
    DrawScreenText(x, y, text);
}
} // namespace

CPlayerSearchDialog::CPlayerSearchDialog() {
    // Every position starts switched on. Keys 0 and 1 have no button, so their flags stay at 1 and
    // players with those keys are not held back by position.
    m_positionFlags.fill(1);
    Draw();
}

bool CPlayerSearchDialog::Passes(const CPlayer& player, bool organisation) const {
    // The key indexes the 14 flags, so anything outside 0..13 is turned away before the array is
    // read.
    const int key = GetPlayerPositionKey(player);
    if (key < 0 || key >= static_cast<int>(m_positionFlags.size()) ||
        m_positionFlags[static_cast<std::size_t>(key)] == 0)
        return false;
    // Both pointers move to the start of the overall block, and the GRADE_ constants count from
    // there. The ERA grade lies outside this scheme and is read from the whole array by its own
    // index.
    const uint8_t* batting = player.m_battingDisplayGrades + BATTING_DISPLAY_OVERALL;
    const uint8_t* pitching = player.m_pitchingDisplayGrades + PITCHING_DISPLAY_OVERALL;
    // Batting and pitching ranges apply to every player, whatever his position: raising a pitching
    // minimum also drops the hitters whose pitching grades are below it.
    if (!Within(player.m_age, m_minAge, m_maxAge) || player.m_speed < m_minSpeed ||
        player.m_stealing < m_minStealing || player.m_catcherArm < m_minCatcherArm ||
        !Within(player.m_contract.m_salary, m_minSalary, m_maxSalary) ||
        !Within(player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA], m_minPitchingEra, m_maxPitchingEra) ||
        !Within(pitching[GRADE_AVERAGE], m_minPitchingHa, m_maxPitchingHa) ||
        !Within(pitching[GRADE_STRIKEOUTS], m_minPitchingK, m_maxPitchingK) ||
        !Within(pitching[GRADE_WALKS], m_minPitchingBb, m_maxPitchingBb) ||
        !Within(batting[GRADE_AVERAGE], m_minBattingAvg, m_maxBattingAvg) ||
        !Within(batting[GRADE_HOME_RUNS], m_minBattingHr, m_maxBattingHr) ||
        !Within(batting[GRADE_WALKS], m_minBattingBb, m_maxBattingBb))
        return false;
    if (!organisation)
        return true;
    // The rating at his own position; a designated hitter (or a stray code) fields nowhere.
    const int fielding =
        player.m_position >= 1 && player.m_position <= 9 ? player.m_defense[player.m_position] : 0;
    // At the starting minimum of 0 a designated hitter's 0 still passes; from 1 upward he drops
    // out.
    return fielding >= m_minFielding;
}

void CPlayerSearchDialog::Search() {
    m_matches.clear();
    for (const auto& player : g_allPlayers) {
        if (!player)
            continue;
        // Cleared for every player, matching or not, so that no team number from an earlier search
        // remains. This has to come before the team loop, which sets the numbers anew.
        player->m_displayTeamNumber = 0;
        // A free agent is a used slot with the draft-eligible flag set; the flag alone is not
        // enough.
        if (player->m_isDraftEligible != 0 && player->m_isEmptySlot == 0 && Passes(*player, false))
            m_matches.push_back(player.get());
    }
    // Without a league there are no teams to go through, and only the free agents are searched.
    const int teams = g_league ? g_league->GetTeamCount() : 0;
    for (int number = 1; number <= teams; ++number) {
        // The organisation is built through its scout's eyes before Passes reads the ratings, so
        // the minimums are compared with scouted values.
        for (CPlayer* player : OrganisationOf(number, true)) {
            player->m_displayTeamNumber = number;
            if (Passes(*player, true))
                m_matches.push_back(player);
        }
    }
    SetResults(m_matches);
}

void CPlayerSearchDialog::Draw() {
    BeginScreenBatch();
    DrawDialogFrame(200, 130, 620, 450, m_showResults != 0 ? "Results" : "Enter Search Criteria");
    // The buttons differ between the views, so the old ones go first. DrawButtons then focuses the
    // first one added: "C" among the criteria, "New Search" over the results.
    m_buttons.Clear();
    if (m_showResults != 0) {
        m_resultList->Draw();
        m_buttons.Add(410, 520, 610, 540, CMD_SEARCH_FIND, false, "New Search");
        m_buttons.Add(450, 545, 550, 565, CMD_CLOSE, false, "Close");
    } else {
        DrawCriteria();
        m_buttons.Add(410, 520, 610, 540, CMD_SEARCH_FIND, false, "Find Players");
        m_buttons.Add(460, 545, 560, 565, CMD_CLOSE, false, "Cancel");
    }
    DrawButtons();
    EndScreenBatch();
}

void CPlayerSearchDialog::DrawCriteria() {
    SelectPanelTile(14);
    DrawPanel(210, 205, 600, 30, 200);
    Label(220, 210, 5, TEXT_ALIGN_LEFT, "POSITIONS:");
    for (int i = 0; i < static_cast<int>(std::size(POSITION_CAPTIONS)); ++i) {
        const int x = 320 + 40 * i;
        m_buttons.Add(x, 210, x + 30, 230, CMD_SEARCH_POSITION_FIRST + i, false, POSITION_CAPTIONS[i]);
        // Caption i stands for key i + 2. A position that is switched on gets a frame one pixel
        // outside its button.
        if (m_positionFlags[static_cast<std::size_t>(i + 2)] != 0) {
            g_colorIndex = 2;
            DrawFrame(x - 1, 209, x + 31, 231);
        }
    }
    for (const CCriteriaColumn& column : COLUMNS) {
        SelectPanelTile(14);
        DrawPanel(column.panelX, 245, column.panelWidth, 240, 200);
        Label(column.panelX + 10, 248, 5, TEXT_ALIGN_LEFT, column.title);
        for (int i = 0; i < column.count; ++i) {
            const CCriterion& criterion = column.criteria[i];
            // Eight rows are the most a panel holds: the eighth runs from 445 to 465 and the panel
            // ends at 485, while a ninth would reach 490.
            const int y = 270 + 25 * i;
            m_buttons.Add(column.panelX + 10, y, column.panelX + 10 + column.buttonWidth, y + 20,
                          criterion.code, false, criterion.caption);
            Label(column.valueX, y + 2, 5, TEXT_ALIGN_LEFT, Shown(criterion, this->*criterion.member));
        }
    }
}

void CPlayerSearchDialog::HandleCommand(int command) {
    if (command == CMD_SEARCH_FIND) {
        // The search runs only on the way to the results; on the way back the command just changes
        // the view.
        if (m_showResults == 0)
            Search();
        m_showResults = m_showResults == 0 ? 1 : 0;
    } else if (command >= CMD_SEARCH_POSITION_FIRST && command <= CMD_SEARCH_POSITION_LAST) {
        // Code 12 is key 2, hence the 10: "CL", code 23, switches flag 13, the last one.
        uint8_t& flag = m_positionFlags[static_cast<std::size_t>(command - 10)];
        flag = flag != 0 ? 0 : 1;
    } else if (const CCriterion* criterion = FindCriterion(command)) {
        int& value = this->*criterion->member;
        // A prompt left without a number keeps the old value. Without a prompt each press goes one
        // grade up and from 5 back to 0, so the minimum speed runs 1, 2, 3, 4, 5, 0.
        if (criterion->prompt != nullptr)
            value = g_leagueUi->PromptForNumber(criterion->prompt, "").value_or(value);
        else
            value = value >= 5 ? 0 : value + 1;
    } else {
        // An unknown code changes nothing, so there is nothing to redraw.
        return;
    }
    Draw();
}

void RunPlayerSearchDialog() {
    {
        CPlayerSearchDialog dialog;
        dialog.Run();
    }
    // Run returns with CMD_CLOSE still set, which the opener's loop could take for its own; a
    // window close is left for it to act on.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
}
