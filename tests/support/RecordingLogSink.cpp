#include "support/RecordingLogSink.h"

CRecordingLogSink::CRecordingLogSink() : m_previous(g_logSink) { g_logSink = this; }

CRecordingLogSink::~CRecordingLogSink() { g_logSink = m_previous; }

bool CRecordingLogSink::Append(const std::string& logName, const std::string& text) {
    if (m_unavailable.count(logName) != 0)
        return false;
    m_writes.push_back(CWrite{logName, text, false});
    return true;
}

bool CRecordingLogSink::Empty(const std::string& logName) {
    if (m_unavailable.count(logName) != 0)
        return false;
    m_writes.push_back(CWrite{logName, {}, true});
    return true;
}

std::string CRecordingLogSink::Text(const std::string& logName) const {
    std::string text;
    for (const CWrite& write : m_writes) {
        if (write.logName != logName)
            continue;
        if (write.emptied)
            text.clear();
        else
            text += write.text;
    }
    return text;
}

std::vector<std::string> CRecordingLogSink::Lines(const std::string& logName) const {
    std::vector<std::string> lines;
    const std::string text = Text(logName);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void CRecordingLogSink::SetUnavailable(const std::string& logName, bool unavailable) {
    if (unavailable)
        m_unavailable.insert(logName);
    else
        m_unavailable.erase(logName);
}
