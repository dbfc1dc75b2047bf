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
#include "playercard/StatsTabs.h"
#include "ui/drawing.h"

namespace {

using SB = CSeasonBattingLine;
using BL = CBattingLine;

// Each entry pairs a heading and an x with a function that turns the record into text, so a new
// statistic needs only a new entry. The array size has to grow with it: too small does not
// compile, while too large leaves trailing columns with a null heading.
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

// Reads the same season line as the counts above but is laid out as a table of its own, so its x
// positions start again at 120.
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

// The close/late, runners-in-scoring-position and pinch-hitting blocks: the split columns
// with plate appearances first and the sacrifices in place of the steals.
constexpr std::array<CStatColumn<BL>, 16> SituationColumns() {
    // Starting from a copy keeps the other thirteen columns and their x positions in line with the
    // split blocks.
    std::array<CStatColumn<BL>, 16> columns = SPLIT_COLUMNS;
    // The indices follow the order of SPLIT_COLUMNS: 0 is G, 11 is SB and 12 is CS. A column
    // inserted there shifts them, and the wrong ones would be replaced without a compile error.
    columns[0] = {"PA", 280, Count<&BL::m_plateAppearances>};
    // Keeps the x of the column it replaces, 645 for SB and 670 for CS below, so both kinds of
    // block line up on the Situational sub-tab.
    columns[11] = {"SH", 645, Count<&BL::m_sacHits>};
    columns[12] = {"SF", 670, Count<&BL::m_sacFlies>};
    return columns;
}
// Built at compile time, which lets the constexpr SITUATIONAL_BLOCKS use it.
constexpr std::array<CStatColumn<BL>, 16> SITUATION_COLUMNS = SituationColumns();

// Both tables name the same two members, this season's line and the previous one. They are
// pointers to members, so the tables are fixed data and the player is supplied only when drawing.
constexpr std::array<CTwoSeasonTable<SB>, 2> SEASON_TABLES = {{
    {nullptr, 0, OVERALL_COUNTS, 180, &CPlayer::m_seasonBatting, &CPlayer::m_previousSeasonBatting},
    {nullptr, 0, OVERALL_RATES, 250, &CPlayer::m_seasonBatting, &CPlayer::m_previousSeasonBatting},
}};
// The two tables share their columns and differ in title, members and position, the second
// standing 110 below the first (330 and 440, 360 and 470).
constexpr std::array<CTwoSeasonTable<BL>, 2> HAND_TABLES = {{
    {"Versus LHP :", 330, VERSUS_HAND, 360, &CPlayer::m_battingVsLeft, &CPlayer::m_previousBattingVsLeft},
    {"Versus RHP :", 440, VERSUS_HAND, 470, &CPlayer::m_battingVsRight, &CPlayer::m_previousBattingVsRight},
}};

// The order has to match the row numbers that the block's function below tests: row 0 is this
// week.
constexpr std::array<const char*, 2> WEEK_LABELS = {"This Week", "Last Week"};
// Row 0 is home here, as in the function of the block that uses these labels.
constexpr std::array<const char*, 2> PLACE_LABELS = {"At home", "Away"};
constexpr std::array<const char*, 1> CLOSE_LATE_LABEL = {"Close/Late"};
constexpr std::array<const char*, 1> RISP_LABEL = {"Run. i.s.p."};
constexpr std::array<const char*, 1> PINCH_LABEL = {"Pinch hitting"};
// Still one entry and so one row, but with null in place of a fixed text. Code reading a block's
// labels has to test for null before making a string of one.
constexpr std::array<const char*, 1> CURRENT_SEASON = {nullptr};

// Runs are kept for neither of the last two situations.
constexpr std::array<CSplitBlock<BL>, 6> SITUATIONAL_BLOCKS = {{
    {SPLIT_COLUMNS, 175, 170, WEEK_LABELS,
     [](const CPlayer& p, std::size_t row) -> const BL& {
         // Any row other than 0 gives last week, so a third label would repeat that line. The
         // declared reference return type hands back the player's own record; a deduced one would
         // copy it.
         return row == 0 ? p.m_battingThisWeek : p.m_battingLastWeek;
     }},
    {SPLIT_COLUMNS, 240, 170, MONTH_LABELS,
     [](const CPlayer& p, std::size_t row) -> const BL& { return p.m_battingByMonth[row]; }},
    {SPLIT_COLUMNS, 365, 170, PLACE_LABELS,
     [](const CPlayer& p, std::size_t row) -> const BL& {
         return row == 0 ? p.m_battingHome : p.m_battingAway;
     }},
    {SITUATION_COLUMNS, 430, 170, CLOSE_LATE_LABEL,
     [](const CPlayer& p, std::size_t) -> const BL& { return p.m_battingCloseAndLate; }},
    {SITUATION_COLUMNS, 475, 170, RISP_LABEL,
     [](const CPlayer& p, std::size_t) -> const BL& { return p.m_battingRisp; }, "R"},
    {SITUATION_COLUMNS, 520, 170, PINCH_LABEL,
     [](const CPlayer& p, std::size_t) -> const BL& { return p.m_battingAsPinchHitter; }, "R"},
}};
constexpr std::array<CSplitBlock<BL>, 1> POSTSEASON_BLOCKS = {{
    {SPLIT_COLUMNS, 175, 170, CURRENT_SEASON,
     [](const CPlayer& p, std::size_t) -> const BL& { return p.m_battingPostseason; }},
}};
// The level indexes m_minorBatting directly and unchecked, so there may be no more labels than
// stored levels, in the same order.
constexpr std::array<CSplitBlock<BL>, 1> MINORS_BLOCKS = {{
    {SPLIT_COLUMNS, 175, 180, MINOR_LEVEL_LABELS,
     [](const CPlayer& p, std::size_t level) -> const BL& { return p.m_minorBatting[level]; }},
}};

void DrawStreaks(const CPlayer& p) {
    // The STREAK_ constants are positions in m_streaks; the number there is shown as stored, with
    // nothing computed here.
    const auto streak = [&p](int index) { return IntToString(p.m_streaks[index]); };
    // The first number is the line's y: 20 between the current and longest line of a pair, 25
    // between pairs, as in 175, 195, 220, 240.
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
    // The same column type takes eight lines here and nine in DrawRecords, so it refers to the
    // array instead of holding it. The array must therefore outlive the draw call.
    const std::array<CLabelColumn, 1> columns = {{{lines, 170, 420}}};
    DrawLabelTab(225, "Hitting Streaks:", columns);
}

// Joins the three stored distances, longest first: 410, 455 and 430 give "455 feet,430 feet,410
// feet." An unset distance of 0 still appears, as "0 feet".
std::string LongestHomeRuns(const CPlayer& p) {
    // Sorts a copy, as the player is const and his record keeps its own order.
    std::array<int, 3> feet = {p.m_longestHomeRuns[0], p.m_longestHomeRuns[1], p.m_longestHomeRuns[2]};
    // The default order would put the shortest first.
    std::sort(feet.begin(), feet.end(), std::greater<>());
    return IntToString(feet[0]) + " feet," + IntToString(feet[1]) + " feet," + IntToString(feet[2]) +
           " feet.";
}

void DrawRecords(const CPlayer& p) {
    const auto high = [&p](int index) { return IntToString(p.m_careerHighs[index]); };
    const auto awards = [&p](int index) { return IntToString(p.m_awardCounts[index]); };
    // The last label is built at run time from the league's name for the award; without a league
    // it is just " :". Its value comes from the season history, whereas the awards above it are
    // stored counts.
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
    const std::array<CLabelColumn, 1> columns = {{{lines, 170, 380}}};
    DrawLabelTab(230, "Batting Awards and Personal Records:", columns);
}

// What DrawStatsSubTab needs for six of the eight sub-tabs. Game by Game and Career have no entry
// and are drawn by DrawBattingStatsTab itself.
constexpr CStatsTab<SB, BL> BATTING_TAB = {
    {"Overall Batting Stats :", 20, SEASON_TABLES, HAND_TABLES},
    {440, "Situational Batting Stats:", SITUATIONAL_BLOCKS},
    {90, "Postseason Batting Stats:", POSTSEASON_BLOCKS},
    {120, "Minor League Batting Stats:", MINORS_BLOCKS},
    DrawStreaks,
    DrawRecords,
};

// The sub-tab number is stored because it does not follow the position on screen: Minors is 8 but
// stands fifth.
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

// Appends all eight buttons in one row, from y 75 to 95, without clearing the list first. Pressing
// Minors, for example, gives command 28.
void CPlayerViewer::AddSubTabButtons() {
    for (const CSubTabButton& button : SUB_TAB_BUTTONS)
        m_buttons.Add(button.left, 75, button.right, 95, 20 + button.subTab, false, button.caption);
}

// Needs a player to be set, since m_player is dereferenced unchecked. The table-driven part runs
// for every sub-tab, and the two special cases follow it.
void CPlayerViewer::DrawBattingStatsTab() {
    DrawStatsSubTab(BATTING_TAB, *m_player, m_subTab);
    if (m_subTab == CARD_SUB_TAB_GAME_LOG)
        DrawGameLogBox();
    // The number must stay equal to the Career entry in SUB_TAB_BUTTONS, whose command is 25.
    if (m_subTab == 5)
        DrawCareerBatting(*m_player);
    // Unconditional, so that every sub-tab offers the way to the others.
    AddSubTabButtons();
}
