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
} // namespace

std::string ReportFilePath() { return ResolvePath(LeaguePath("news/report.txt")); }

bool WriteReportFile(const CReportText& text) {
    const std::string path = ReportFilePath();
    if (WriteWholeFileAtomic(path, text.Text()))
        return true;
    ShowSaveFailure(path);
    return false;
}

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
