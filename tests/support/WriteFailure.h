// Makes file writes fail for the scope of a test, even when the tests run as root
// (permissions do not bind root): a file-size limit of a few bytes, as a full disk would.
// Writes past the limit fail with EFBIG instead of raising SIGXFSZ.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <string>

#include "platform/filecache.h"

class CWriteFailure {
public:
    explicit CWriteFailure(rlim_t maxBytes = 16) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_saved;
        limit.rlim_cur = maxBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        // A run's writes into mapped files check the limit only when they start.
        NoteFileSizeLimitChanged();
    }
    ~CWriteFailure() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    CWriteFailure(const CWriteFailure&) = delete;
    CWriteFailure& operator=(const CWriteFailure&) = delete;

private:
    struct rlimit m_saved {};
    void (*m_savedHandler)(int) = nullptr;
};

// The message of a save that CWriteFailure makes fail where no step is open: the file and why.
inline std::string FailedSaveMessage(const std::string& path) {
    return "Could not save file :|" + path + " (the file would be larger than the system allows)";
}
