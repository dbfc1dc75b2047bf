// A log sink for tests: installed for its lifetime in place of the news folder's files, it
// keeps every write of the news and history logs (log name and text, in order). A log can
// be made unavailable, as a file that cannot be opened: its writes fail and leave nothing.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "league/NewsLogs.h"

class CRecordingLogSink : public CLogSink {
public:
    struct CWrite {
        std::string logName;
        std::string text; // what was appended; empty for an emptying
        bool emptied = false;
    };

    CRecordingLogSink();
    ~CRecordingLogSink() override;
    CRecordingLogSink(const CRecordingLogSink&) = delete;
    CRecordingLogSink& operator=(const CRecordingLogSink&) = delete;

    bool Append(const std::string& logName, const std::string& text) override;
    bool Empty(const std::string& logName) override;

    const std::vector<CWrite>& Writes() const { return m_writes; }
    // What the log would hold as a file: everything appended since it was last emptied.
    std::string Text(const std::string& logName) const;
    // The lines appended to a log, each without its line end.
    std::vector<std::string> Lines(const std::string& logName) const;
    void SetUnavailable(const std::string& logName, bool unavailable = true);
    void Clear() { m_writes.clear(); }

private:
    CLogSink* m_previous;
    std::vector<CWrite> m_writes;
    std::set<std::string> m_unavailable;
};
