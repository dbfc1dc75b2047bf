// The batting and pitching tabs as data: each tab is one table of what its sub-tabs show
// (the Overall tables with their two season rows, the split blocks of the Situational,
// Postseason and Minors sub-tabs, the Streaks and Records painters), and one function
// walks it for the sub-tab chosen. The career tables and the game log belong to the card.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "league/Player.h"
#include "playercard/StatsTable.h"
#include "ui/drawing.h"

// An Overall table: the current and the previous season's lines of the player under one
// set of headings, with an optional title above.
template <class Line> struct CTwoSeasonTable {
    const char* title; // null: none
    int titleY;
    std::span<const CStatColumn<Line>> columns;
    int headingY;
    const Line CPlayer::*current;
    const Line CPlayer::*previous;
};

// The Overall sub-tab: the season-line tables, then the tables by the other side's hand.
// The current season's row stands 20 below the headings, the previous one rowGap lower.
template <class Season, class Split> struct COverallTab {
    const char* title;
    int rowGap;
    std::span<const CTwoSeasonTable<Season>> seasonTables;
    std::span<const CTwoSeasonTable<Split>> handTables;
};

// A block of split lines under one set of headings: a row a label, the first 20 below the
// headings and the next ones 15 apart. A null label is the current season's; an empty one
// draws no label. The block leaves out the column headed `omitted` and moves its columns
// right by shift.
template <class Line> struct CSplitBlock {
    std::span<const CStatColumn<Line>> columns;
    int headingY;
    int labelX;
    std::span<const char* const> labels;
    const Line& (*line)(const CPlayer& player, std::size_t row);
    const char* omitted = nullptr;
    int shift = 0;
};

// A sub-tab of split blocks: its panel's height and its title, then the blocks in font 1.
template <class Line> struct CSplitTab {
    int panelHeight;
    const char* title;
    std::span<const CSplitBlock<Line>> blocks;
};

template <class Season, class Split> struct CStatsTab {
    COverallTab<Season, Split> overall;
    CSplitTab<Split> situational;           // sub-tab 2
    CSplitTab<Split> postseason;            // sub-tab 4
    CSplitTab<Split> minors;                // sub-tab 8
    void (*streaks)(const CPlayer& player); // sub-tab 6
    void (*records)(const CPlayer& player); // sub-tab 7
};

// A label/value sub-tab: the panel and title, then its columns of lines in font 5.
struct CLabelColumn {
    std::span<const CLabelValue> lines;
    int labelX;
    int valueX;
};
void DrawLabelTab(int panelHeight, const std::string& title, std::span<const CLabelColumn> columns);

template <class Line>
void DrawTwoSeasonTable(const CTwoSeasonTable<Line>& table, int rowGap, const CPlayer& player) {
    if (table.title != nullptr)
        DrawStatTitle(40, table.titleY, table.title, true);
    const std::array<CStatRow<Line>, 2> rows = {{
        {CurrentSeasonLabel(), table.headingY + 20, &(player.*table.current)},
        {PreviousSeasonLabel(), table.headingY + 20 + rowGap, &(player.*table.previous)},
    }};
    DrawStatTable<Line>(table.columns, table.headingY, 40, rows);
}

template <class Line> void DrawSplitTab(const CSplitTab<Line>& tab, const CPlayer& player) {
    DrawStatPanel(150, 130, 720, tab.panelHeight);
    DrawStatTitle(170, 150, tab.title, false);
    SelectFontIndex(1);
    for (const CSplitBlock<Line>& block : tab.blocks) {
        std::vector<CStatRow<Line>> rows;
        for (std::size_t i = 0; i < block.labels.size(); ++i) {
            const char* label = block.labels[i];
            rows.push_back({label != nullptr ? std::string(label) : CurrentSeasonLabel(),
                            block.headingY + 20 + 15 * static_cast<int>(i), &block.line(player, i)});
        }
        DrawStatTable<Line>(block.columns, block.headingY, block.labelX, rows, block.omitted, block.shift);
    }
}

// Draws the sub-tab of the tab that the table holds; the career and game-log sub-tabs
// (3 and 5) are left to the card.
template <class Season, class Split>
void DrawStatsSubTab(const CStatsTab<Season, Split>& tab, const CPlayer& player, int subTab) {
    switch (subTab) {
    case 1:
        DrawStatPanel(20, 130, 977, 400);
        DrawStatTitle(40, 150, tab.overall.title, true);
        for (const CTwoSeasonTable<Season>& table : tab.overall.seasonTables)
            DrawTwoSeasonTable(table, tab.overall.rowGap, player);
        for (const CTwoSeasonTable<Split>& table : tab.overall.handTables)
            DrawTwoSeasonTable(table, tab.overall.rowGap, player);
        break;
    case 2:
        DrawSplitTab(tab.situational, player);
        break;
    case 4:
        DrawSplitTab(tab.postseason, player);
        break;
    case 8:
        DrawSplitTab(tab.minors, player);
        break;
    case 6:
        tab.streaks(player);
        break;
    case 7:
        tab.records(player);
        break;
    default:
        break;
    }
}
