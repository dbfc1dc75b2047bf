// The news and history logs: the file sink, the dated and undated writers, today's news
// and the league's appends.
#include "league/NewsLogs.h"

#include "league/League.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
std::string NewsPath(const std::string& logName) { return LeaguePath("news/" + logName); }
} // namespace

bool CLogSink::Append(const std::string& logName, const std::string& text) {
    // During a simulated run the log stays open between lines.
    return AppendToFile(NewsPath(logName), text);
}

// Inside a step the emptying waits for the commit with the log's appends (today.txt is emptied
// every simulated day), so the log is opened once a step rather than once a day.
bool CLogSink::Empty(const std::string& logName) { return CreateEmptyFile(NewsPath(logName)); }

CLogSink& FileLogSink() {
    static CLogSink sink;
    return sink;
}

CLogSink* g_logSink = &FileLogSink();

std::string FormatLeagueDate(const CLeague& league) {
    return WeekdayName(league.m_weekday) + " " + std::to_string(league.m_month) + "/" +
           std::to_string(league.m_day) + "/" + std::to_string(league.m_year);
}

ELogAppend AppendDatedLog(const std::string& logName, int32_t& headerDay, const CLeague& league,
                          const std::string& text) {
    const bool opensDay = headerDay != league.m_dayNumber;
    std::string block;
    if (opensDay)
        block = "~\n\n6 " + FormatLeagueDate(league) + " :\n";
    block += text;
    block += '\n';
    if (!g_logSink->Append(logName, block))
        return ELogAppend::FAILED;
    if (!opensDay)
        return ELogAppend::APPENDED;
    headerDay = league.m_dayNumber;
    return ELogAppend::OPENED_NEW_DAY;
}

void AppendUndatedLog(const std::string& logName, const std::string& text) {
    g_logSink->Append(logName, text + "\n");
}

void ClearTodayNews() { g_logSink->Empty("today.txt"); }

void AppendTodayNews(const std::string& text) {
    std::size_t start = text.empty() ? 0 : 1;
    while (start < text.size() && text[start] == ' ')
        ++start;
    g_logSink->Append("today.txt", text.substr(start) + "\n");
}

void CLeague::AppendLeagueNews(const std::string& text) {
    const ELogAppend result = AppendDatedLog("lnews.txt", m_lnewsHeaderDay, *this, text);
    if (result == ELogAppend::FAILED)
        return;
    if (result == ELogAppend::OPENED_NEW_DAY) {
        // today.txt follows the league news day, not the calendar's.
        ClearTodayNews();
        AppendTodayNews(" News from " + FormatLeagueDate(*this) + " :\n");
    }
    AppendTodayNews(text);
}

void CLeague::AppendInjuryNews(const std::string& text) {
    AppendDatedLog("linj.txt", m_linjHeaderDay, *this, text);
}

void CLeague::AppendTransactionNews(const std::string& text) {
    AppendDatedLog("ltrans.txt", m_ltransHeaderDay, *this, text);
}

void CLeague::AppendLeagueHistory(const std::string& text) { AppendUndatedLog("lhistory.txt", text); }

void AppendNoHitterHistory(const std::string& text) { AppendUndatedLog("lnohit.txt", text); }

void AppendThreeHomerGameHistory(const std::string& text) { AppendUndatedLog("l3hr.txt", text); }

void AppendSixHitGameHistory(const std::string& text) { AppendUndatedLog("l6h.txt", text); }

void AppendFifteenStrikeoutGameHistory(const std::string& text) { AppendUndatedLog("l15k.txt", text); }

void AppendFiftyHomerSeasonHistory(const std::string& text) { AppendUndatedLog("l50hr.txt", text); }

void AppendTwentyWinSeasonHistory(const std::string& text) { AppendUndatedLog("l20w.txt", text); }
