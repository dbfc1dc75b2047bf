// What every text report shares: the report file news/report.txt of the league folder, the
// lines of a report built in memory and written whole, and the player link row.
#pragma once

#include <string>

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
// written. On failure the user is told the path and the previous report stays as it was;
// the news folder is never created here.
bool WriteReportFile(const CReportText& text);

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
