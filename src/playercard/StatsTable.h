// The statistics tabs' tables as data: a column is its heading, the x its text ends at and
// the text of one line's value (the field read and its format). One painter draws every
// table of the batting, pitching and fielding tabs; the Streaks and Records sub-tabs are
// label/value lists with their own painter.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/InningRate.h"
#include "common/helpers.h"

// Row labels of the month splits and of the minor-league levels.
inline constexpr std::array<const char*, 6> MONTH_LABELS = {"Mar/Apr", "May",    "June",
                                                            "July",    "August", "Sep/Oct"};
inline constexpr std::array<const char*, 3> MINOR_LEVEL_LABELS = {"AAA", "AA", "A"};

template <class Line> struct CStatColumn {
    const char* heading;
    int x;
    std::string (*value)(const Line& line);
};

// Value formats. Counts in decimal; rates as stored, with their decimals; innings as the
// whole innings, a point and the thirds.
template <auto Member> std::string Count(const auto& line) {
    return IntToString(static_cast<int>(line.*Member));
}

template <auto Member, int Decimals> std::string Rate(const auto& line) {
    return FormatDecimal(static_cast<double>(line.*Member), Decimals);
}

// A rate over the line's innings (ERA, the per-nine figures): dashes over no innings.
template <auto Member, int Decimals> std::string InningRate(const auto& line) {
    return FormatInningRate(static_cast<double>(line.*Member), static_cast<int>(line.m_innings),
                            static_cast<int>(line.m_thirds), Decimals);
}

template <auto Innings, auto Thirds> std::string InningsText(const auto& line) {
    return IntToString(static_cast<int>(line.*Innings)) + "." + IntToString(static_cast<int>(line.*Thirds));
}

// One data row: its label (may be empty) and the line it shows.
template <class Line> struct CStatRow {
    std::string label;
    int y;
    const Line* line;
};

// Draws in the font already chosen: the headings at headingY in colour 6 and every row's
// label at labelX in colour 6 (left-aligned), the values in colour 100; headings and values
// end at their column's x. A column whose heading is `omitted` is left out altogether.
void DrawStatHeading(int x, int y, const std::string& heading);
void DrawStatLabel(int x, int y, const std::string& label);
void DrawStatValue(int x, int y, const std::string& value);

// The columns move right by shift (a table drawn again further left or right).
template <class Line>
void DrawStatTable(std::span<const CStatColumn<Line>> columns, int headingY, int labelX,
                   std::span<const CStatRow<Line>> rows, const char* omitted = nullptr, int shift = 0) {
    const auto shown = [omitted](const CStatColumn<Line>& column) {
        return omitted == nullptr || std::string_view(column.heading) != omitted;
    };
    for (const CStatColumn<Line>& column : columns)
        if (shown(column))
            DrawStatHeading(column.x + shift, headingY, column.heading);
    for (const CStatRow<Line>& row : rows) {
        if (!row.label.empty())
            DrawStatLabel(labelX, row.y, row.label);
        for (const CStatColumn<Line>& column : columns)
            if (shown(column))
                DrawStatValue(column.x + shift, row.y, column.value(*row.line));
    }
}

// The award years of the history rows in storage order, each followed by one blank;
// "NONE" when no row carries the award mark.
template <class Season> std::string AwardYears(std::span<const Season> rows) {
    std::string years;
    for (const Season& row : rows)
        if (row.m_awardMark != 0)
            years += IntToString(row.m_year) + " ";
    return years.empty() ? "NONE" : years;
}

// One line of the Streaks and Records sub-tabs.
struct CLabelValue {
    int y;
    std::string label;
    std::string value;
};

// Labels in colour 6 at labelX, values in colour 100 at valueX, both left-aligned, with the
// shadow, in the font already chosen.
void DrawLabelValues(std::span<const CLabelValue> lines, int labelX, int valueX);

// The panel of every statistics sub-tab: tile 14, alpha 200.
void DrawStatPanel(int x, int y, int w, int h);
// A sub-tab's title in font 5 and colour 7, left-aligned; shadowed only on Overall.
void DrawStatTitle(int x, int y, const std::string& title, bool shadowed);

// The labels of the current and the previous season's rows: the league year, then "Real"
// in a replay league or the year before.
std::string CurrentSeasonLabel();
std::string PreviousSeasonLabel();
