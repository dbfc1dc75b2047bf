// The shared line format of reports, logs and news as the text box reads it: style digits,
// rules and links on screen, in print, in the text and HTML exports, and the HTML page made
// from a report file.
//
// A line is a leading style digit 1..9 (the screen font; 0 is no style code), then "~" for a
// rule or the mark 0xA7 for a link: mark, target, "$", visible text, closing mark.
#pragma once

#include <string>
#include <vector>

constexpr char LINK_MARK = '\xA7';

// The page colours of an HTML page made from a report (the league's web-site settings).
struct CHtmlColors {
    std::string background = "#353585";
    std::string text = "#FFFFFF";
    std::string link = "#00FFFF";
};

// How the text box shows one stored line (its last character is its line end).
struct CShownLine {
    int font = 3;
    bool rule = false;
    std::string text;
};
CShownLine ShownLine(const std::string& line);

// The visible text of a link line that starts with its mark: everything up to and including
// the first "$", and the first mark after it, removed. Without a "$" the text after the mark.
std::string LinkVisibleText(const std::string& line);

// One stored line as printed, as written by the text export and by the HTML export of the
// text box; each result ends with its line end (the fillers excepted, as stored).
std::string PrintedLine(const std::string& line);
std::string ExportedTextLine(const std::string& line);
std::string ExportedHtmlLine(const std::string& line);
// One line of a report file (without its line end) as the report conversion writes it.
std::string ConvertedReportLine(const std::string& line, const CHtmlColors& colors);

// & < > and " as character references; every other byte (Latin-1 included) as it is.
std::string EscapeHtml(const std::string& text);
// The page head up to and including "<pre>" and its line end, with the body colour given.
std::string HtmlPageHead(const std::string& bodyColor);
std::string HtmlPageTail();

// The body colour of a page exported from the text box.
constexpr const char* EXPORT_BODY_COLOR = "#EFEFDF";

// Writes the HTML page of a report file in the given colours (an empty HTML path does
// nothing). A missing report file gives a page with an empty preformatted block. False when
// the page could not be written. Unsynced, the page is put in place without waiting for the
// disk (a site rebuilt whole at every export).
bool ConvertTextReportToHtml(const std::string& textPath, const std::string& htmlPath,
                             const CHtmlColors& colors = CHtmlColors(), bool synced = true);
// The same page from the bytes a report file would hold.
bool ConvertReportTextToHtml(const std::string& text, const std::string& htmlPath,
                             const CHtmlColors& colors = CHtmlColors(), bool synced = true);

// Every line of a text file without its line end ("\n" or "\r\n"), of any length; a last line
// without a line end counts. False when the file cannot be read.
bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines);
// The lines of a text file's bytes, as ReadTextFileLines gives them.
std::vector<std::string> SplitTextLines(const std::string& text);
