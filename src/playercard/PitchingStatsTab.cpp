// The card's Pitching Stats tab, the twin of the batting tab: the season lines with their
// splits, the situational, postseason and minor-league lines, the career table, this
// season's streaks and the career bests and awards. Drawn the same for every player.
#include <array>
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

using SP = CSeasonPitchingLine;
using PL = CPitchingLine;

// The save ratio is stored as a fraction.
std::string SavePercentage(const SP& line) { return FormatDecimal(line.m_savePct * 100.0, 1); }

// Each column holds a header, its x position and the function that turns a season line into text.
// The member is a template argument of that function, so the whole table is constexpr and nothing
// is looked up by name while drawing. Innings take two members, the whole innings and the thirds.
// The array size is written out, so it changes together with the rows.
constexpr std::array<CStatColumn<SP>, 18> OVERALL_COUNTS = {{
    {"G", 140, Count<&SP::m_games>},
    {"GS", 175, Count<&SP::m_gamesStarted>},
    {"W", 210, Count<&SP::m_wins>},
    {"L", 245, Count<&SP::m_losses>},
    {"S", 280, Count<&SP::m_saves>},
    {"IP", 340, InningsText<&SP::m_innings, &SP::m_thirds>},
    {"HA", 390, Count<&SP::m_hits>},
    {"R", 440, Count<&SP::m_runs>},
    {"ER", 490, Count<&SP::m_earnedRuns>},
    {"ERA", 550, InningRate<&SP::m_era, 2>},
    {"BB", 600, Count<&SP::m_walks>},
    {"K", 650, Count<&SP::m_strikeouts>},
    {"2B", 685, Count<&SP::m_doubles>},
    {"3B", 720, Count<&SP::m_triples>},
    {"HR", 755, Count<&SP::m_homeRuns>},
    {"AVG", 815, Rate<&SP::m_avgAgainst, 3>},
    {"OBP", 875, Rate<&SP::m_obpAgainst, 3>},
    {"SLG", 935, Rate<&SP::m_slgAgainst, 3>},
}};

// These columns start at x 140 again because SEASON_TABLES draws them at y 240, below the counts
// at 180, from the same two season lines.
constexpr std::array<CStatColumn<SP>, 17> OVERALL_RATES = {{
    {"BF", 140, Count<&SP::m_battersFaced>},
    {"HP", 175, Count<&SP::m_hitBatsmen>},
    {"CI", 210, Count<&SP::m_catcherInterference>},
    {"SF", 245, Count<&SP::m_sacFlies>},
    {"SH", 280, Count<&SP::m_sacHits>},
    {"WP", 315, Count<&SP::m_wildPitches>},
    {"BK", 350, Count<&SP::m_balks>},
    {"SB", 410, Count<&SP::m_stolenBasesAllowed>},
    {"CS", 445, Count<&SP::m_caughtStealing>},
    {"GDP", 495, Count<&SP::m_doublePlays>},
    {"R/9", 555, InningRate<&SP::m_runnersPerNine, 1>},
    {"H/9", 615, InningRate<&SP::m_hitsPerNine, 1>},
    {"BB/9", 675, InningRate<&SP::m_walksPerNine, 1>},
    {"K/9", 735, InningRate<&SP::m_strikeoutsPerNine, 1>},
    {"HR/9", 795, InningRate<&SP::m_homeRunsPerNine, 1>},
    {"CERA", 855, InningRate<&SP::m_componentEra, 2>},
    {"RS/G", 915, InningRate<&SP::m_runSupportPerNine, 1>},
}};

// SV% goes through SavePercentage, which scales the stored fraction first: 0.85 becomes 85.0. The
// other percentages here go through Rate directly, so their members are not multiplied in this
// table.
constexpr std::array<CStatColumn<SP>, 17> OVERALL_RELIEF = {{
    {"RL", 140, Count<&SP::m_runnersLeft>},
    {"RLS", 190, Count<&SP::m_runnersLeftScored>},
    {"RLS%", 245, Rate<&SP::m_runnersLeftScoredPct, 1>},
    {"IR", 295, Count<&SP::m_inheritedRunners>},
    {"IRS", 345, Count<&SP::m_inheritedRunnersScored>},
    {"IRS%", 400, Rate<&SP::m_inheritedRunnersScoredPct, 1>},
    {"SVO", 450, Count<&SP::m_saveOpportunities>},
    {"BS", 485, Count<&SP::m_blownSaves>},
    {"SV%", 535, SavePercentage},
    {"HLD", 580, Count<&SP::m_holds>},
    {"RA", 615, Count<&SP::m_reliefAppearances>},
    {"GF", 650, Count<&SP::m_gamesFinished>},
    {"CG", 685, Count<&SP::m_completeGames>},
    {"CG%", 735, Rate<&SP::m_completeGamePct, 1>},
    {"SHO", 785, Count<&SP::m_shutouts>},
    {"QS", 820, Count<&SP::m_qualityStarts>},
    {"QS%", 870, Rate<&SP::m_qualityStartPct, 1>},
}};

// Both hands share this one set of columns. It reads CPitchingLine, not the season type, so it
// can't be mixed into SEASON_TABLES.
constexpr std::array<CStatColumn<PL>, 15> VERSUS_HAND = {{
    {"BF", 140, Count<&PL::m_battersFaced>},
    {"AB", 190, Count<&PL::m_atBats>},
    {"H", 240, Count<&PL::m_hits>},
    {"2B", 275, Count<&PL::m_doubles>},
    {"3B", 310, Count<&PL::m_triples>},
    {"HR", 345, Count<&PL::m_homeRuns>},
    {"RBI", 395, Count<&PL::m_rbiAgainst>},
    {"K", 445, Count<&PL::m_strikeouts>},
    {"BB", 495, Count<&PL::m_walks>},
    {"HP", 530, Count<&PL::m_hitBatsmen>},
    {"SH", 565, Count<&PL::m_sacHitsAllowed>},
    {"SF", 600, Count<&PL::m_sacFliesAllowed>},
    {"AVG", 660, Rate<&PL::m_avgAgainst, 3>},
    {"OBP", 720, Rate<&PL::m_obpAgainst, 3>},
    {"SLG", 780, Rate<&PL::m_slgAgainst, 3>},
}};

// The situational blocks and the minors; the postseason draws them 80 further left.
constexpr std::array<CStatColumn<PL>, 15> SPLIT_COLUMNS = {{
    {"G", 280, Count<&PL::m_games>},
    {"GS", 305, Count<&PL::m_gamesStarted>},
    {"W", 330, Count<&PL::m_wins>},
    {"L", 355, Count<&PL::m_losses>},
    {"S", 380, Count<&PL::m_saves>},
    {"IP", 430, InningsText<&PL::m_innings, &PL::m_thirds>},
    {"HA", 470, Count<&PL::m_hits>},
    {"R", 495, Count<&PL::m_runs>},
    {"ER", 520, Count<&PL::m_earnedRuns>},
    {"ERA", 570, InningRate<&PL::m_era, 2>},
    {"BB", 610, Count<&PL::m_walks>},
    {"K", 650, Count<&PL::m_strikeouts>},
    {"AVG", 700, Rate<&PL::m_avgAgainst, 3>},
    {"CG", 740, Count<&PL::m_completeGames>},
    {"SHO", 780, Count<&PL::m_shutouts>},
}};
// With this shift the G column moves from x 280 to 200 and SHO from 780 to 700.
constexpr int POSTSEASON_SHIFT = -80;

// All three entries read the same pair of lines, this season and the previous one, and differ only
// in columns and y. They stand 60 apart, at 180, 240 and 300, and carry no title of their own. The
// pointers to members let the table exist without a player; one is supplied when the tab is drawn.
constexpr std::array<CTwoSeasonTable<SP>, 3> SEASON_TABLES = {{
    {nullptr, 0, OVERALL_COUNTS, 180, &CPlayer::m_seasonPitching, &CPlayer::m_previousSeasonPitching},
    {nullptr, 0, OVERALL_RATES, 240, &CPlayer::m_seasonPitching, &CPlayer::m_previousSeasonPitching},
    {nullptr, 0, OVERALL_RELIEF, 300, &CPlayer::m_seasonPitching, &CPlayer::m_previousSeasonPitching},
}};
// Here each table has a title, with its first y 20 below it: 365 and 385, then 450 and 470. The
// current split comes before the previous one, as in SEASON_TABLES.
constexpr std::array<CTwoSeasonTable<PL>, 2> HAND_TABLES = {{
    {"Versus LHB:", 365, VERSUS_HAND, 385, &CPlayer::m_pitchingVsLeft, &CPlayer::m_previousPitchingVsLeft},
    {"Versus RHB:", 450, VERSUS_HAND, 470, &CPlayer::m_pitchingVsRight, &CPlayer::m_previousPitchingVsRight},
}};

// The order is tied to the row test in SITUATIONAL_BLOCKS, where row 0 is this week. Swapping the
// labels alone would put the numbers under the wrong week.
constexpr std::array<const char*, 2> WEEK_LABELS = {"This Week", "Last Week"};
constexpr std::array<const char*, 2> PLACE_LABELS = {"At home", "Away"};
constexpr std::array<const char*, 1> NO_LABEL = {""};

// Each block's function maps a row number to one of the player's lines. The return type is spelled
// out to keep it a reference; a deduced one would return a copy of the line.
constexpr std::array<CSplitBlock<PL>, 3> SITUATIONAL_BLOCKS = {{
    {SPLIT_COLUMNS, 175, 170, WEEK_LABELS,
     [](const CPlayer& p, std::size_t row) -> const PL& {
         // Every row other than 0 gives last week, so a third label would repeat that line instead
         // of failing.
         return row == 0 ? p.m_pitchingThisWeek : p.m_pitchingLastWeek;
     }},
    {SPLIT_COLUMNS, 235, 170, MONTH_LABELS,
     [](const CPlayer& p, std::size_t row) -> const PL& { return p.m_pitchingByMonth[row]; }},
    {SPLIT_COLUMNS, 370, 170, PLACE_LABELS,
     [](const CPlayer& p, std::size_t row) -> const PL& {
         // Row 0 is home and anything else is away, matching the order of PLACE_LABELS.
         return row == 0 ? p.m_pitchingHome : p.m_pitchingAway;
     }},
}};
// The postseason row has no label.
constexpr std::array<CSplitBlock<PL>, 1> POSTSEASON_BLOCKS = {{
    {SPLIT_COLUMNS, 175, 170, NO_LABEL,
     [](const CPlayer& p, std::size_t) -> const PL& { return p.m_pitchingPostseason; }, nullptr,
     POSTSEASON_SHIFT},
}};
// The level is used directly as an index into m_minorPitching, so MINOR_LEVEL_LABELS has to keep
// that array's order and must not outgrow it.
constexpr std::array<CSplitBlock<PL>, 1> MINORS_BLOCKS = {{
    {SPLIT_COLUMNS, 175, 170, MINOR_LEVEL_LABELS,
     [](const CPlayer& p, std::size_t level) -> const PL& { return p.m_minorPitching[level]; }},
}};

void DrawStreaks(const CPlayer& p) {
    const auto streak = [&p](int index) { return IntToString(p.m_streaks[index]); };
    // The streaks share one array on the player and are told apart by the STREAK_ index. Rows are
    // 20 apart, from 175 to 275.
    const std::array<CLabelValue, 6> current = {{
        {175, "Current winning streak:", streak(STREAK_CURRENT_WINNING)},
        {195, "Current losing streak:", streak(STREAK_CURRENT_LOSING)},
        {215, "Current home winning streak:", streak(STREAK_CURRENT_HOME_WINNING)},
        {235, "Current home losing streak:", streak(STREAK_CURRENT_HOME_LOSING)},
        {255, "Current away winning streak:", streak(STREAK_CURRENT_AWAY_WINNING)},
        {275, "Current away losing streak:", streak(STREAK_CURRENT_AWAY_LOSING)},
    }};
    // These rows use the same y values in the same order as the current ones, so each longest
    // streak stands beside its current counterpart.
    const std::array<CLabelValue, 6> longest = {{
        {175, "Longest winning streak :", streak(STREAK_LONGEST_WINNING)},
        {195, "Longest losing streak :", streak(STREAK_LONGEST_LOSING)},
        {215, "Longest home winning streak :", streak(STREAK_LONGEST_HOME_WINNING)},
        {235, "Longest home losing streak :", streak(STREAK_LONGEST_HOME_LOSING)},
        {255, "Longest away winning streak :", streak(STREAK_LONGEST_AWAY_WINNING)},
        {275, "Longest away losing streak :", streak(STREAK_LONGEST_AWAY_LOSING)},
    }};
    // This count has its own field outside m_streaks. Its y of 300 puts it below the last streak
    // row at 275.
    const std::array<CLabelValue, 1> saves = {{
        {300, "Consecutive save opportunities converted:", IntToString(p.m_consecutiveSavesConverted)},
    }};
    // The longest streaks are the first column moved 300 to the right, 170 and 420 becoming 470
    // and 720. The saves return to x 170 but put their value at 520, leaving room for the longer
    // label.
    const std::array<CLabelColumn, 3> columns = {
        {{current, 170, 420}, {longest, 470, 720}, {saves, 170, 520}}};
    DrawLabelTab(195, "Pitching Streaks:", columns);
}

void DrawRecords(const CPlayer& p) {
    const auto high = [&p](int index) { return IntToString(p.m_careerHighs[index]); };
    const auto awards = [&p](int index) { return IntToString(p.m_awardCounts[index]); };
    // The last row's label comes from the league, so without one loaded it is just " :" and the
    // row is still drawn. Its value is built from the pitching history, unlike the awards above
    // it, which are counts from m_awardCounts.
    const std::array<CLabelValue, 9> lines = {{
        {175, "Longest winning streak :", high(CAREER_HIGH_WINNING_STREAK) + " consecutive decisions"},
        {195, "Longest losing streak :", high(CAREER_HIGH_LOSING_STREAK) + " consecutive decisions"},
        {215, "K/Game :", high(CAREER_HIGH_STRIKEOUTS) + " K`s"},
        {235, "BB/Game :", high(CAREER_HIGH_WALKS_ALLOWED) + " BB`s"},
        {255, "HA/Game :", high(CAREER_HIGH_HITS_ALLOWED) + " HA"},
        {275, "Player Of The Game :", awards(AWARD_PLAYER_OF_GAME)},
        {295, "Player Of The Week :", awards(AWARD_PITCHER_OF_WEEK)},
        {315, "Pitcher Of The Month :", awards(AWARD_PITCHER_OF_MONTH)},
        {335, (g_league ? g_league->GetPitcherAwardName() : std::string()) + " :",
         AwardYears<CPitchingSeason>(p.m_pitchingHistory)},
    }};
    const std::array<CLabelColumn, 1> columns = {{{lines, 170, 420}}};
    DrawLabelTab(230, "Pitching Recods:", columns);
}

// The table describes the sub-tabs that DrawStatsSubTab handles. Streaks and records are given as
// functions because their rows aren't columns over a stat line. The game log and the career table
// are not in it; DrawPitchingStatsTab adds them.
constexpr CStatsTab<SP, PL> PITCHING_TAB = {
    {"Overall Pitching Stats :", 15, SEASON_TABLES, HAND_TABLES},
    {300, "Situational Pitching Stats:", SITUATIONAL_BLOCKS},
    {90, "Postseason Pitching Stats:", POSTSEASON_BLOCKS},
    {120, "Minor League Pitching Stats:", MINORS_BLOCKS},
    DrawStreaks,
    DrawRecords,
};

} // namespace

// Draw calls this after clearing m_buttons and calls DrawAll on them afterwards, so buttons belong
// to one drawing pass and are added anew each time.
void CPlayerViewer::DrawPitchingStatsTab() {
    DrawStatsSubTab(PITCHING_TAB, *m_player, m_subTab);
    // HandleCommand has already called ShowGameLog when this sub-tab was chosen; here the box is
    // only painted. DrawGameLogBox does nothing while Run has not created it.
    if (m_subTab == CARD_SUB_TAB_GAME_LOG)
        DrawGameLogBox();
    // HandleCommand stores the command less 20 as the sub-tab, so command 25 would lead here.
    if (m_subTab == 5)
        DrawCareerPitching(*m_player);
    AddSubTabButtons();
}
