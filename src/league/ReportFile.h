// What every text report shares: the report file news/report.txt of the league folder, the
// lines of a report built in memory and written whole, and the player link row.
#pragma once

#include <array>
#include <span>
#include <string>

#include "common/InningRate.h"
#include "common/helpers.h"

// news/report.txt of the current league, spelled as it exists on disk (NEWS and news are
// one folder).
std::string ReportFilePath();

// The lines of one report, each ending in a line feed.
class CReportText {
public:
    void Line(const std::string& text) { m_text += text + "\n"; }
    void Blank() { m_text += "\n"; }
    void Rule() { m_text += "~\n"; }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// Replaces the report file whole (temporary file, then rename) and tells whether it was
// written. On failure the user is told (WriteLeagueTextFile) and the previous report stays as
// it was; the news folder is never created here.
bool WriteReportFile(const CReportText& text);

// Replaces a text file of the league folder whole (a report, the leader boards) in a step of
// its own, or of the caller's: a failure fails the step, and the user is told once in its
// message. Unsynced: put in place without waiting for the disk. False when it failed.
bool WriteLeagueTextFile(const std::string& path, const std::string& text, bool synced = true);

// While one lives, WriteReportFile keeps each report in memory in place of the file: the web
// site turns every report straight into its page instead of writing and reading the file
// thousands of times. Writing the report last kept leaves the file as the writers would.
class CKeptReport {
public:
    CKeptReport();
    ~CKeptReport();
    CKeptReport(const CKeptReport&) = delete;
    CKeptReport& operator=(const CKeptReport&) = delete;

    // The report last written since this began.
    const std::string& Text() const { return m_text; }
    // Replaces the report file with it, without waiting for the disk; on failure as
    // WriteReportFile.
    bool WriteFile() const;

private:
    std::string m_text;
    std::string* m_previous;
};

// A link line of the site's pages: "§" + page padded right to 10 characters, "$", the
// visible text and the closing "§".
std::string PageLinkLine(const std::string& page, const std::string& visible);

// "§" + id + ".htm" padded right to 10 characters, then "$": the link part of a player row.
std::string PlayerLinkTarget(int id);

// The link part, the visible text, the closing "§", all padded right to nameWidth
// characters (a longer row is left whole). The visible text must hold sanitized names.
std::string PlayerLinkRow(int id, const std::string& visible, int nameWidth);

// Appends the text right-aligned in width characters (never cut) and one blank.
void AddColumn(std::string& row, const std::string& text, int width);

// Innings as whole innings, a point and the outs beyond them: "45.2", "7.0".
std::string InningsText(int whole, int thirds);

// A table's columns as data: the text of one line's value and the width it stands in.
template <class Line> struct CReportColumn {
    std::string (*text)(const Line& line);
    int width;
};

template <class Line>
void AddColumns(std::string& row, const Line& line, std::span<const CReportColumn<Line>> columns) {
    for (const CReportColumn<Line>& column : columns)
        AddColumn(row, column.text(line), column.width);
}

// Value texts: a count, a figure with its decimals, a fraction as a percentage with one
// decimal, and innings with their thirds.
template <auto Member> std::string CountText(const auto& line) { return IntToString(line.*Member); }
template <auto Member, int Decimals> std::string FigureText(const auto& line) {
    return FormatDecimal(line.*Member, Decimals);
}
template <auto Member> std::string PercentText(const auto& line) {
    return FormatDecimal(line.*Member * 100.0, 1);
}
// An earned run average over the line's innings ("-.--" over none).
template <auto Era, auto Innings, auto Thirds> std::string EraText(const auto& line) {
    return FormatInningRate(line.*Era, line.*Innings, line.*Thirds);
}
template <auto Innings, auto Thirds> std::string InningsColumn(const auto& line) {
    return InningsText(line.*Innings, line.*Thirds);
}

// The pitching line's table of the team report and the player page (the season line and the
// split lines name these figures alike); the page gives the games started one place less.
template <class L, int GamesStartedWidth = 3>
constexpr std::array<CReportColumn<L>, 12> PITCHING_LINE_COLUMNS = {
    {{EraText<&L::m_era, &L::m_innings, &L::m_thirds>, 5},
     {CountText<&L::m_wins>, 2},
     {CountText<&L::m_losses>, 2},
     {CountText<&L::m_saves>, 2},
     {CountText<&L::m_games>, 3},
     {CountText<&L::m_gamesStarted>, GamesStartedWidth},
     {InningsColumn<&L::m_innings, &L::m_thirds>, 5},
     {CountText<&L::m_hits>, 3},
     {CountText<&L::m_runs>, 3},
     {CountText<&L::m_earnedRuns>, 3},
     {CountText<&L::m_walks>, 3},
     {CountText<&L::m_strikeouts>, 3}}};
