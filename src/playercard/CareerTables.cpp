// The Career sub-tabs: one row per stored season, the season in progress and a Total row.
// History rows and the current season lines are first read into one row form, so one
// column table draws them and the Total sums them.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "playercard/PlayerViewer.h"
#include "playercard/StatsTable.h"
#include "ui/drawing.h"

namespace {

constexpr int FIRST_ROW_Y = 195;
constexpr int ROW_GAP = 15;
constexpr int TOTAL_GAP = 20;
// Rows that would start at or below this are left out; the Total then stands at
// LAST_TOTAL_Y at the latest, still summing every row.
constexpr int ROWS_END_Y = 550;
constexpr int LAST_TOTAL_Y = 555;

struct CCareerBattingRow {
    int games = 0, atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, rbi = 0, runs = 0,
        strikeouts = 0, walks = 0, stolenBases = 0, caughtStealing = 0, totalBases = 0;
    std::string avg, obp, slg; // empty in a Total without at-bats
    std::string teams;
};

struct CCareerPitchingRow {
    int games = 0, wins = 0, losses = 0, saves = 0, completeGames = 0, shutouts = 0, innings = 0, thirds = 0,
        hits = 0, earnedRuns = 0, walks = 0, strikeouts = 0;
    std::string era; // empty in a Total of outs without a whole inning
    std::string teams;
};

template <auto Member> std::string Text(const auto& row) { return row.*Member; }

using CB = CCareerBattingRow;
using CP = CCareerPitchingRow;

constexpr std::array<CStatColumn<CB>, 15> BATTING_COLUMNS = {{
    {"G", 280, Count<&CB::games>},
    {"AB", 320, Count<&CB::atBats>},
    {"H", 360, Count<&CB::hits>},
    {"2B", 395, Count<&CB::doubles>},
    {"3B", 430, Count<&CB::triples>},
    {"HR", 465, Count<&CB::homeRuns>},
    {"RBI", 505, Count<&CB::rbi>},
    {"R", 545, Count<&CB::runs>},
    {"K", 585, Count<&CB::strikeouts>},
    {"BB", 625, Count<&CB::walks>},
    {"SB", 660, Count<&CB::stolenBases>},
    {"CS", 695, Count<&CB::caughtStealing>},
    {"AVG", 745, Text<&CB::avg>},
    {"OBP", 785, Text<&CB::obp>},
    {"SLG", 825, Text<&CB::slg>},
}};

constexpr std::array<CStatColumn<CP>, 12> PITCHING_COLUMNS = {{
    {"G", 280, Count<&CP::games>},
    {"W", 320, Count<&CP::wins>},
    {"L", 360, Count<&CP::losses>},
    {"S", 400, Count<&CP::saves>},
    {"CG", 440, Count<&CP::completeGames>},
    {"SHO", 480, Count<&CP::shutouts>},
    {"IP", 530, InningsText<&CP::innings, &CP::thirds>},
    {"HA", 570, Count<&CP::hits>},
    {"ER", 610, Count<&CP::earnedRuns>},
    {"BB", 650, Count<&CP::walks>},
    {"K", 690, Count<&CP::strikeouts>},
    {"ERA", 730, Text<&CP::era>},
}};

struct CCareerLayout {
    const char* title;
    int teamsHeadingX;
    int teamsX;
};

// The stored seasons up to the first free row, at most all of them.
template <class Season> int StoredSeasons(std::span<const Season> rows) {
    int count = 0;
    while (count < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(count)].m_year != 0)
        ++count;
    return count;
}

// The current season's teams stand in the first free history row; none when all are used.
template <class Season> std::string CurrentTeams(std::span<const Season> rows, int stored) {
    return stored < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(stored)].Teams()
                                                  : std::string();
}

template <class Row>
void DrawCareerTable(const CCareerLayout& layout, std::span<const CStatColumn<Row>> columns,
                     const std::vector<std::pair<std::string, Row>>& rows, int historyRows,
                     const Row& total) {
    DrawStatPanel(150, 130, 780, 440);
    DrawStatTitle(170, 150, layout.title, false);
    SelectFontIndex(1);

    std::vector<CStatRow<Row>> shown;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = FIRST_ROW_Y + ROW_GAP * static_cast<int>(i);
        if (y >= ROWS_END_Y)
            break;
        shown.push_back({rows[i].first, y, &rows[i].second});
    }
    DrawStatTable<Row>(columns, 175, 180, shown);
    DrawStatHeading(layout.teamsHeadingX, 175, "Team(s)");
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SetTextColorIndex(100);
    for (const CStatRow<Row>& row : shown)
        DrawShadowedText(layout.teamsX, row.y, row.line->teams);

    // Without a current season the Total keeps its place below where that row would be.
    const int totalY = std::min(FIRST_ROW_Y + ROW_GAP * historyRows + TOTAL_GAP, LAST_TOTAL_Y);
    DrawStatLabel(180, totalY, "Total");
    for (const CStatColumn<Row>& column : columns)
        DrawStatValue(column.x, totalY, column.value(total));
}

} // namespace

namespace {

// The stored seasons, then the season in progress unless the player is retiring, each read
// into the row form by makeRow(season, teams).
template <class Row, class Season, class Line, class MakeRow>
std::vector<std::pair<std::string, Row>> CareerRows(const CPlayer& player, std::span<const Season> history,
                                                    int stored, const Line& current, MakeRow makeRow) {
    std::vector<std::pair<std::string, Row>> rows;
    for (int i = 0; i < stored; ++i) {
        const Season& s = history[static_cast<std::size_t>(i)];
        rows.push_back({IntToString(s.m_year), makeRow(s, CareerTeamsText(s.Teams()))});
    }
    if (player.m_isRetiring == 0)
        rows.push_back(
            {CurrentSeasonLabel(), makeRow(current, CareerTeamsText(CurrentTeams(history, stored)))});
    return rows;
}

// The counts a Total sums.
template <class Row, std::size_t N>
Row SumRows(const std::vector<std::pair<std::string, Row>>& rows, const std::array<int Row::*, N>& counts) {
    Row total;
    for (const auto& [year, r] : rows)
        for (int Row::*count : counts)
            total.*count += r.*count;
    return total;
}

constexpr std::array<int CB::*, 13> BATTING_COUNTS = {
    &CB::games, &CB::atBats,     &CB::hits,  &CB::doubles,     &CB::triples,        &CB::homeRuns,  &CB::rbi,
    &CB::runs,  &CB::strikeouts, &CB::walks, &CB::stolenBases, &CB::caughtStealing, &CB::totalBases};
// The thirds are carried into the innings row by row.
constexpr std::array<int CP::*, 10> PITCHING_COUNTS = {
    &CP::games,    &CP::wins, &CP::losses,     &CP::saves, &CP::completeGames,
    &CP::shutouts, &CP::hits, &CP::earnedRuns, &CP::walks, &CP::strikeouts};

// A stored season and the season in progress name the batting figures alike.
CB BattingRow(const auto& s, std::string teams) {
    return {s.m_games,
            s.m_atBats,
            s.m_hits,
            s.m_doubles,
            s.m_triples,
            s.m_homeRuns,
            s.m_rbi,
            s.m_runs,
            s.m_strikeouts,
            s.m_walks,
            s.m_stolenBases,
            s.m_caughtStealing,
            s.m_totalBases,
            FormatDecimal(s.m_avg, 3),
            FormatDecimal(s.m_obp, 3),
            FormatDecimal(s.m_slg, 3),
            std::move(teams)};
}

// The pitching figures differ in the thirds' and the hits' names.
CP PitchingRow(const auto& s, int thirds, int hits, std::string teams) {
    return {s.m_games,
            s.m_wins,
            s.m_losses,
            s.m_saves,
            s.m_completeGames,
            s.m_shutouts,
            s.m_innings,
            thirds,
            hits,
            s.m_earnedRuns,
            s.m_walks,
            s.m_strikeouts,
            FormatInningRate(s.m_era, s.m_innings, thirds),
            std::move(teams)};
}

} // namespace

void CPlayerViewer::DrawCareerBatting(const CPlayer& player) {
    const std::span<const CBattingSeason> history(player.m_battingHistory);
    const int stored = StoredSeasons(history);
    const auto rows =
        CareerRows<CB>(player, history, stored, player.m_seasonBatting,
                       [](const auto& s, std::string teams) { return BattingRow(s, std::move(teams)); });
    CB total = SumRows(rows, BATTING_COUNTS);
    if (total.atBats > 0) {
        total.avg = FormatDecimal(static_cast<double>(total.hits) / total.atBats, 3);
        total.obp =
            FormatDecimal(static_cast<double>(total.hits + total.walks) / (total.atBats + total.walks), 3);
        total.slg = FormatDecimal(static_cast<double>(total.totalBases) / total.atBats, 3);
    }
    DrawCareerTable<CB>({"Career Batting Stats:", 885, 840}, BATTING_COLUMNS, rows, stored, total);
}

void CPlayerViewer::DrawCareerPitching(const CPlayer& player) {
    const std::span<const CPitchingSeason> history(player.m_pitchingHistory);
    const int stored = StoredSeasons(history);
    const auto rows = CareerRows<CP>(
        player, history, stored, player.m_seasonPitching, [](const auto& s, std::string teams) {
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, CPitchingSeason>)
                return PitchingRow(s, s.m_inningThirds, s.m_hitsAllowed, std::move(teams));
            else
                return PitchingRow(s, s.m_thirds, s.m_hits, std::move(teams));
        });
    CP total = SumRows(rows, PITCHING_COUNTS);
    for (const auto& [year, r] : rows) {
        total.innings += r.innings;
        // Thirds carried row by row, also a stored row's thirds above 2.
        total.thirds += r.thirds;
        while (total.thirds > 2) {
            ++total.innings;
            total.thirds -= 3;
        }
    }
    // A total of outs alone, without a whole inning, shows no ERA; no outs at all, the dashes.
    if (total.innings > 0)
        total.era = FormatDecimal(total.earnedRuns * 9.0 / (total.innings + total.thirds * 0.3333), 2);
    else if (total.thirds == 0)
        total.era = FormatInningRate(0.0, 0, 0);
    DrawCareerTable<CP>({"Career Pitching Stats:", 790, 745}, PITCHING_COLUMNS, rows, stored, total);
}
