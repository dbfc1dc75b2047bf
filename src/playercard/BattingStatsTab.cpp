// The card's Batting Stats tab: the season lines with their splits, the situational,
// postseason and minor-league lines, the career table, this season's streaks and the
// career bests and awards. Every rate is shown as the record holds it.
#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "playercard/PlayerViewer.h"
#include "playercard/StatsTable.h"
#include "ui/drawing.h"

namespace {

using SB = CSeasonBattingLine;
using BL = CBattingLine;

constexpr std::array<CStatColumn<SB>, 20> OVERALL_COUNTS = {{
    {"G", 120, Count<&SB::m_games>},
    {"GS", 170, Count<&SB::m_gamesStarted>},
    {"PA", 220, Count<&SB::m_plateAppearances>},
    {"AB", 270, Count<&SB::m_atBats>},
    {"H", 320, Count<&SB::m_hits>},
    {"2B", 355, Count<&SB::m_doubles>},
    {"3B", 390, Count<&SB::m_triples>},
    {"HR", 425, Count<&SB::m_homeRuns>},
    {"RBI", 475, Count<&SB::m_rbi>},
    {"R", 525, Count<&SB::m_runs>},
    {"K", 575, Count<&SB::m_strikeouts>},
    {"BB", 625, Count<&SB::m_walks>},
    {"IW", 660, Count<&SB::m_intentionalWalks>},
    {"HP", 695, Count<&SB::m_hitByPitch>},
    {"SH", 730, Count<&SB::m_sacHits>},
    {"SF", 765, Count<&SB::m_sacFlies>},
    {"CI", 800, Count<&SB::m_catcherInterference>},
    {"AVG", 860, Rate<&SB::m_avg, 3>},
    {"OBP", 920, Rate<&SB::m_obp, 3>},
    {"SLG", 980, Rate<&SB::m_slg, 3>},
}};

constexpr std::array<CStatColumn<SB>, 11> OVERALL_RATES = {{
    {"TB", 120, Count<&SB::m_totalBases>},
    {"EBH", 170, Count<&SB::m_extraBaseHits>},
    {"ISO", 235, Rate<&SB::m_isolatedPower, 3>},
    {"TAVG", 300, Rate<&SB::m_totalAverage, 3>},
    {"OPS", 365, Rate<&SB::m_ops, 3>},
    {"RC", 430, Rate<&SB::m_runsCreated, 1>},
    {"RC/27", 495, Rate<&SB::m_runsCreatedPer27, 2>},
    {"GDP", 540, Count<&SB::m_groundedIntoDoublePlays>},
    {"SB", 590, Count<&SB::m_stolenBases>},
    {"CS", 625, Count<&SB::m_caughtStealing>},
    {"SB%", 690, Rate<&SB::m_stolenBasePct, 1>},
}};

// Against left- and right-handed pitchers: no runs.
constexpr std::array<CStatColumn<BL>, 14> VERSUS_HAND = {{
    {"PA", 120, Count<&BL::m_plateAppearances>},
    {"AB", 170, Count<&BL::m_atBats>},
    {"H", 220, Count<&BL::m_hits>},
    {"2B", 255, Count<&BL::m_doubles>},
    {"3B", 290, Count<&BL::m_triples>},
    {"HR", 325, Count<&BL::m_homeRuns>},
    {"RBI", 375, Count<&BL::m_rbi>},
    {"K", 425, Count<&BL::m_strikeouts>},
    {"BB", 475, Count<&BL::m_walks>},
    {"SH", 510, Count<&BL::m_sacHits>},
    {"SF", 545, Count<&BL::m_sacFlies>},
    {"AVG", 605, Rate<&BL::m_avg, 3>},
    {"OBP", 665, Rate<&BL::m_obp, 3>},
    {"SLG", 725, Rate<&BL::m_slg, 3>},
}};

// The week, month and home/away blocks, the postseason and the minors.
constexpr std::array<CStatColumn<BL>, 16> SPLIT_COLUMNS = {{
    {"G", 280, Count<&BL::m_games>},
    {"AB", 320, Count<&BL::m_atBats>},
    {"H", 360, Count<&BL::m_hits>},
    {"2B", 385, Count<&BL::m_doubles>},
    {"3B", 410, Count<&BL::m_triples>},
    {"HR", 435, Count<&BL::m_homeRuns>},
    {"RBI", 475, Count<&BL::m_rbi>},
    {"R", 515, Count<&BL::m_runs>},
    {"K", 555, Count<&BL::m_strikeouts>},
    {"BB", 595, Count<&BL::m_walks>},
    {"HP", 620, Count<&BL::m_hitByPitch>},
    {"SB", 645, Count<&BL::m_stolenBases>},
    {"CS", 670, Count<&BL::m_caughtStealing>},
    {"AVG", 720, Rate<&BL::m_avg, 3>},
    {"OBP", 770, Rate<&BL::m_obp, 3>},
    {"SLG", 820, Rate<&BL::m_slg, 3>},
}};

// The close/late, runners-in-scoring-position and pinch-hitting blocks.
constexpr std::array<CStatColumn<BL>, 16> SITUATION_COLUMNS = {{
    {"PA", 280, Count<&BL::m_plateAppearances>},
    {"AB", 320, Count<&BL::m_atBats>},
    {"H", 360, Count<&BL::m_hits>},
    {"2B", 385, Count<&BL::m_doubles>},
    {"3B", 410, Count<&BL::m_triples>},
    {"HR", 435, Count<&BL::m_homeRuns>},
    {"RBI", 475, Count<&BL::m_rbi>},
    {"R", 515, Count<&BL::m_runs>},
    {"K", 555, Count<&BL::m_strikeouts>},
    {"BB", 595, Count<&BL::m_walks>},
    {"HP", 620, Count<&BL::m_hitByPitch>},
    {"SH", 645, Count<&BL::m_sacHits>},
    {"SF", 670, Count<&BL::m_sacFlies>},
    {"AVG", 720, Rate<&BL::m_avg, 3>},
    {"OBP", 770, Rate<&BL::m_obp, 3>},
    {"SLG", 820, Rate<&BL::m_slg, 3>},
}};

template <class Line>
void TwoSeasonTable(std::span<const CStatColumn<Line>> columns, int headingY, int rowY, int rowGap,
                    const Line& current, const Line& previous) {
    const std::array<CStatRow<Line>, 2> rows = {{
        {CurrentSeasonLabel(), rowY, &current},
        {PreviousSeasonLabel(), rowY + rowGap, &previous},
    }};
    DrawStatTable<Line>(columns, headingY, 40, rows);
}

void DrawOverall(const CPlayer& p) {
    DrawStatPanel(20, 130, 977, 400);
    DrawStatTitle(40, 150, "Overall Batting Stats :", true);
    TwoSeasonTable<SB>(OVERALL_COUNTS, 180, 200, 20, p.m_seasonBatting, p.m_previousSeasonBatting);
    TwoSeasonTable<SB>(OVERALL_RATES, 250, 270, 20, p.m_seasonBatting, p.m_previousSeasonBatting);
    DrawStatTitle(40, 330, "Versus LHP :", true);
    TwoSeasonTable<BL>(VERSUS_HAND, 360, 380, 20, p.m_battingVsLeft, p.m_previousBattingVsLeft);
    DrawStatTitle(40, 440, "Versus RHP :", true);
    TwoSeasonTable<BL>(VERSUS_HAND, 470, 490, 20, p.m_battingVsRight, p.m_previousBattingVsRight);
}

void DrawSituational(const CPlayer& p) {
    DrawStatPanel(150, 130, 720, 440);
    DrawStatTitle(170, 150, "Situational Batting Stats:", false);
    SelectFontIndex(1);
    const std::array<CStatRow<BL>, 2> weeks = {{
        {"This Week", 195, &p.m_battingThisWeek},
        {"Last Week", 210, &p.m_battingLastWeek},
    }};
    DrawStatTable<BL>(SPLIT_COLUMNS, 175, 170, weeks);
    std::array<CStatRow<BL>, 6> months;
    for (std::size_t m = 0; m < months.size(); ++m)
        months[m] = {MONTH_LABELS[m], 260 + 15 * static_cast<int>(m), &p.m_battingByMonth[m]};
    DrawStatTable<BL>(SPLIT_COLUMNS, 240, 170, months);
    const std::array<CStatRow<BL>, 2> places = {{
        {"At home", 385, &p.m_battingHome},
        {"Away", 400, &p.m_battingAway},
    }};
    DrawStatTable<BL>(SPLIT_COLUMNS, 365, 170, places);
    const std::array<CStatRow<BL>, 1> closeLate = {{{"Close/Late", 450, &p.m_battingCloseAndLate}}};
    DrawStatTable<BL>(SITUATION_COLUMNS, 430, 170, closeLate);
    // Runs are kept for neither of the last two situations.
    const std::array<CStatRow<BL>, 1> risp = {{{"Run. i.s.p.", 495, &p.m_battingRisp}}};
    DrawStatTable<BL>(SITUATION_COLUMNS, 475, 170, risp, "R");
    const std::array<CStatRow<BL>, 1> pinch = {{{"Pinch hitting", 540, &p.m_battingAsPinchHitter}}};
    DrawStatTable<BL>(SITUATION_COLUMNS, 520, 170, pinch, "R");
}

void DrawPostseason(const CPlayer& p) {
    DrawStatPanel(150, 130, 720, 90);
    DrawStatTitle(170, 150, "Postseason Batting Stats:", false);
    SelectFontIndex(1);
    const std::array<CStatRow<BL>, 1> rows = {{{CurrentSeasonLabel(), 195, &p.m_battingPostseason}}};
    DrawStatTable<BL>(SPLIT_COLUMNS, 175, 170, rows);
}

void DrawMinors(const CPlayer& p) {
    DrawStatPanel(150, 130, 720, 120);
    DrawStatTitle(170, 150, "Minor League Batting Stats:", false);
    SelectFontIndex(1);
    std::array<CStatRow<BL>, 3> rows;
    for (std::size_t level = 0; level < rows.size(); ++level)
        rows[level] = {MINOR_LEVEL_LABELS[level], 195 + 15 * static_cast<int>(level),
                       &p.m_minorBatting[level]};
    DrawStatTable<BL>(SPLIT_COLUMNS, 175, 180, rows);
}

void DrawStreaks(const CPlayer& p) {
    DrawStatPanel(150, 130, 720, 225);
    DrawStatTitle(170, 150, "Hitting Streaks:", false);
    const auto streak = [&p](int index) { return IntToString(p.m_streaks[index]); };
    const std::array<CLabelValue, 8> lines = {{
        {175, "Current hitting streak:", streak(STREAK_CURRENT_HITTING)},
        {195, "Longest hitting streak:", streak(STREAK_LONGEST_HITTING)},
        {220, "Current Homeruns streak:", streak(STREAK_CURRENT_HOME_RUN)},
        {240, "Longest Homeruns streak:", streak(STREAK_LONGEST_HOME_RUN)},
        {265, "Current RBI streak:", streak(STREAK_CURRENT_RBI)},
        {285, "Longest RBI streak:", streak(STREAK_LONGEST_RBI)},
        {310, "Current Runs streak:", streak(STREAK_CURRENT_RUNS)},
        {330, "Longest Runs streak:", streak(STREAK_LONGEST_RUNS)},
    }};
    SelectFontIndex(5);
    DrawLabelValues(lines, 170, 420);
}

std::string LongestHomeRuns(const CPlayer& p) {
    std::array<int, 3> feet = {p.m_longestHomeRuns[0], p.m_longestHomeRuns[1], p.m_longestHomeRuns[2]};
    std::sort(feet.begin(), feet.end(), std::greater<>());
    return IntToString(feet[0]) + " feet," + IntToString(feet[1]) + " feet," + IntToString(feet[2]) +
           " feet.";
}

void DrawRecords(const CPlayer& p) {
    DrawStatPanel(150, 130, 720, 230);
    DrawStatTitle(170, 150, "Batting Awards and Personal Records:", false);
    const auto high = [&p](int index) { return IntToString(p.m_careerHighs[index]); };
    const auto awards = [&p](int index) { return IntToString(p.m_awardCounts[index]); };
    const std::array<CLabelValue, 9> lines = {{
        {175, "Longest hitting streak :", high(CAREER_HIGH_HITTING_STREAK) + " Games"},
        {195, "3 longest homeruns :", LongestHomeRuns(p)},
        {215, "R/Game :", high(CAREER_HIGH_RUNS) + " Runs"},
        {235, "H/Game :", high(CAREER_HIGH_HITS) + " Hits"},
        {255, "RBI/Game :", high(CAREER_HIGH_RBI) + " RBI"},
        {275, "Player Of The Game :", awards(AWARD_PLAYER_OF_GAME)},
        {295, "Player Of The Week :", awards(AWARD_PLAYER_OF_WEEK)},
        {315, "Batter Of The Month :", awards(AWARD_BATTER_OF_MONTH)},
        {340, (g_league ? g_league->GetBatterAwardName() : std::string()) + " :",
         AwardYears<CBattingSeason>(p.m_battingHistory)},
    }};
    SelectFontIndex(5);
    DrawLabelValues(lines, 170, 380);
}

struct CSubTabButton {
    int subTab;
    int left;
    int right;
    const char* caption;
};

// Left to right; the command is 20 + the sub-tab.
constexpr std::array<CSubTabButton, 8> SUB_TAB_BUTTONS = {{
    {1, 370, 430, "Overall"},
    {2, 433, 513, "Situational"},
    {3, 516, 626, "Game by Game"},
    {4, 629, 709, "Postseason"},
    {8, 712, 777, "Minors"},
    {5, 780, 845, "Career"},
    {6, 848, 913, "Streaks"},
    {7, 916, 986, "Records"},
}};

} // namespace

void CPlayerViewer::AddSubTabButtons() {
    for (const CSubTabButton& button : SUB_TAB_BUTTONS)
        m_buttons.Add(button.left, 75, button.right, 95, 20 + button.subTab, false, button.caption);
}

void CPlayerViewer::DrawBattingStatsTab() {
    const CPlayer& p = *m_player;
    if (m_subTab == 1)
        DrawOverall(p);
    if (m_subTab == 2)
        DrawSituational(p);
    if (m_subTab == CARD_SUB_TAB_GAME_LOG)
        DrawGameLogBox();
    if (m_subTab == 4)
        DrawPostseason(p);
    if (m_subTab == 5)
        DrawCareerBatting(p);
    if (m_subTab == 8)
        DrawMinors(p);
    if (m_subTab == 6)
        DrawStreaks(p);
    if (m_subTab == 7)
        DrawRecords(p);
    AddSubTabButtons();
}
