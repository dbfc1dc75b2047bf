// The news and history logs of the league folder's news folder, and the one writer every
// log goes through.
//
// A dated log (the league's news, injury and transaction logs, a team's news, injury,
// transaction and development logs) opens each league day with a day header the first
// time something is written on that day: "~", an empty line, then the style-6 heading
// "6 Monday 4/2/2001 :". Its header day (a field of the league or team record) tells
// whether the current day number has its header yet; the header day changes in memory
// only, and saving it is the owner's business. An undated log (a team's history, the
// league's seven history logs) takes each line as it comes. Every entry is the caller's
// text (style code included) and a line end; each write opens, appends and closes its
// file, or during a simulated run appends through a handle kept open for the run.
//
// Logs are best effort: a log that cannot be opened gets nothing and nobody is told.
// A header day moves on only when its header reached the log, so a day whose first
// entries were lost still gets its header with the first one that arrives.
//
// The league's own appends (CLeague::AppendLeagueNews, AppendInjuryNews,
// AppendTransactionNews, AppendLeagueHistory) are declared with the league record.
#pragma once

#include <cstdint>
#include <string>

class CLeague;

// Where the logs are written: by default the files of the current league's news folder.
// Tests install a recording sink instead (and restore the previous one afterwards).
class CLogSink {
public:
    virtual ~CLogSink() = default;
    // Appends the text to the log file of that name ("lnews.txt", "tnews3.txt"...); false
    // when the log could not be opened, in which case nothing was written.
    virtual bool Append(const std::string& logName, const std::string& text);
    // Empties the log (creating it when missing); false when it could not be opened.
    virtual bool Empty(const std::string& logName);
};

// Never null: the file sink until someone installs another.
extern CLogSink* g_logSink;
CLogSink& FileLogSink();

// What a dated append did.
enum class ELogAppend {
    FAILED,        // the log could not be opened; nothing written, header day unchanged
    APPENDED,      // the entry, under the day's existing header
    OPENED_NEW_DAY // the day header, then the entry; the header day is now the day number
};

// "Monday 4/2/2001": the league's current weekday and date, numbers without leading zeros.
std::string FormatLeagueDate(const CLeague& league);

// The one dated-log writer: the day header first when the league's day number differs
// from headerDay, then the text and a line end, in one append.
ELogAppend AppendDatedLog(const std::string& logName, int32_t& headerDay, const CLeague& league,
                          const std::string& text);
// The text and a line end, no header.
void AppendUndatedLog(const std::string& logName, const std::string& text);

// news/today.txt, the plain copy of the day's league news for the news line.
// Empties it.
void ClearTodayNews();
// Appends the text without its first character (the style code) and the blanks after it,
// then a line end; an empty text writes an empty line.
void AppendTodayNews(const std::string& text);

// The league's history logs besides lhistory.txt (CLeague::AppendLeagueHistory): each
// appends one complete line.
void AppendNoHitterHistory(const std::string& text);             // lnohit.txt
void AppendThreeHomerGameHistory(const std::string& text);       // l3hr.txt
void AppendSixHitGameHistory(const std::string& text);           // l6h.txt
void AppendFifteenStrikeoutGameHistory(const std::string& text); // l15k.txt
void AppendFiftyHomerSeasonHistory(const std::string& text);     // l50hr.txt
void AppendTwentyWinSeasonHistory(const std::string& text);      // l20w.txt
