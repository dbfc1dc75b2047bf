/*
 * Writes finished report texts over the league's one report file and builds the link rows that the
 * reports share. WriteReportFile picks the atomic or the unsynced writer from a flag shared by
 * this code, which a scoped object sets while it lives. The link helpers pad the target to a fixed
 * width, so the visible text starts in the same column.
 */
#include "reports/ReportFile.h"

#include "common/helpers.h"
#include "league/LeagueUi.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "reports/TextColumns.h"
#include "stats/BoxScore.h"

namespace {
constexpr char LINK_MARK = '\xA7';
constexpr int LINK_TARGET_WIDTH = 10;
bool g_unsyncedReports = false;
} // namespace

std::string ReportFilePath() { return ResolvePath(LeaguePath("news/report.txt")); }

bool WriteReportFile(const CReportText& text) {
    const std::string path = ReportFilePath();
    const bool written = g_unsyncedReports ? WriteWholeFileUnsynced(path, text.Text())
                                           : WriteWholeFileAtomic(path, text.Text());
    if (written)
        return true;
    ShowSaveFailure(path);
    return false;
}

// Keeps the earlier value, so nested objects unwind in order: an inner one puts back true.
CUnsyncedReportWrites::CUnsyncedReportWrites() : m_previous(g_unsyncedReports) { g_unsyncedReports = true; }

CUnsyncedReportWrites::~CUnsyncedReportWrites() { g_unsyncedReports = m_previous; }

bool WriteUnavailableReport(const std::string& title, const char* style) {
    CReportText text;
    text.Line(style + title);
    text.Blank();
    text.Line("1  This report is not available yet.");
    return WriteReportFile(text);
}

std::string PageLinkLine(const std::string& page, const std::string& visible) {
    std::string target = std::string(1, LINK_MARK) + page;
    PadWithBlanks(target, LINK_TARGET_WIDTH);
    return target + "$" + visible + LINK_MARK;
}

// Id 123 gives the mark and "123.htm", 8 characters, then two blanks and "$".
std::string PlayerLinkTarget(int id) {
    std::string target = std::string(1, LINK_MARK) + IntToString(id) + ".htm";
    PadWithBlanks(target, LINK_TARGET_WIDTH);
    return target + "$";
}

std::string PlayerLinkRow(int id, const std::string& visible, int nameWidth) {
    std::string row = PlayerLinkTarget(id) + visible + LINK_MARK;
    PadWithBlanks(row, nameWidth);
    return row;
}

void AddColumn(std::string& row, const std::string& text, int width) {
    row += PadLeftToWidth(text, width);
    row += ' ';
}

std::string InningsText(int whole, int thirds) { return IntToString(whole) + "." + IntToString(thirds); }
