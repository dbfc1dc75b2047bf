#include "league/ReportFile.h"

#include "common/TextColumns.h"
#include "common/helpers.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
constexpr char LINK_MARK = '\xA7';
constexpr int LINK_TARGET_WIDTH = 10;
// Where WriteReportFile keeps reports while a CKeptReport lives.
std::string* g_keptReport = nullptr;

bool WriteReportText(const std::string& text, bool synced) {
    return WriteLeagueTextFile(ReportFilePath(), text, synced);
}
} // namespace

bool WriteLeagueTextFile(const std::string& path, const std::string& text, bool synced) {
    // A file of the league folder like any other: all of it or none, with the step's message.
    CLeagueStep step("The last report was interrupted and has been undone.", false);
    // A league that cannot be written takes no report: its step says why, once.
    if (step.Failed())
        return step.Commit();
    // A league folder without its news folder (emptied by hand, copied in part) gets it back
    // with the step: the report is written, not refused.
    if (const std::size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0) {
        const std::string folder = path.substr(0, slash);
        if (!FolderExists(folder) && !IsPlainFile(folder) && FileStepCovers(folder))
            CreateFolders(folder);
    }
    if (!(synced ? WriteWholeFileAtomic(path, text) : WriteWholeFileUnsynced(path, text)))
        ShowSaveFailure(path);
    return step.Commit();
}

std::string ReportFilePath() { return ResolvePath(LeaguePath("news/report.txt")); }

bool WriteReportFile(const CReportText& text) {
    if (g_keptReport) {
        *g_keptReport = text.Text();
        return true;
    }
    return WriteReportText(text.Text(), true);
}

CKeptReport::CKeptReport() : m_previous(g_keptReport) { g_keptReport = &m_text; }

CKeptReport::~CKeptReport() { g_keptReport = m_previous; }

bool CKeptReport::WriteFile() const { return WriteReportText(m_text, false); }

std::string PageLinkLine(const std::string& page, const std::string& visible) {
    std::string target = std::string(1, LINK_MARK) + page;
    PadWithBlanks(target, LINK_TARGET_WIDTH);
    return target + "$" + visible + LINK_MARK;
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
