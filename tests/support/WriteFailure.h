// Makes file writes fail for the scope of a test, even when the tests run as root
// (permissions do not bind root): a file-size limit of a few bytes, as a full disk would.
// Writes past the limit fail with EFBIG instead of raising SIGXFSZ.
#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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

// A folder made read-only for the scope of a test, its files and subfolders with it, as a league
// copied from a read-only medium is: every open for writing fails (EACCES) before anything is
// written. Root, whom permissions do not bind, is bound meanwhile: the calling thread's override
// of file permissions (CAP_DAC_OVERRIDE) is dropped from its effective set and raised again after.
class CReadOnlyFolder {
public:
    explicit CReadOnlyFolder(const std::string& folder) {
        namespace fs = std::filesystem;
        m_modes.emplace_back(folder, fs::status(folder).permissions());
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            m_modes.emplace_back(entry.path().string(), entry.symlink_status().permissions());
        for (const auto& [path, mode] : m_modes)
            fs::permissions(path, mode & ~fs::perms::owner_write & ~fs::perms::group_write & ~fs::perms::others_write);
        m_overrideDropped = SetPermissionOverride(false);
    }
    ~CReadOnlyFolder() {
        if (m_overrideDropped)
            SetPermissionOverride(true);
        for (const auto& [path, mode] : m_modes)
            std::filesystem::permissions(path, mode);
    }
    CReadOnlyFolder(const CReadOnlyFolder&) = delete;
    CReadOnlyFolder& operator=(const CReadOnlyFolder&) = delete;

private:
    // Raises or drops CAP_DAC_OVERRIDE in the thread's effective set; true when it changed.
    static bool SetPermissionOverride(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        const __u32 bit = 1u << CAP_DAC_OVERRIDE;
        if (((data[0].effective & bit) != 0) == on || (on && (data[0].permitted & bit) == 0))
            return false;
        data[0].effective = on ? data[0].effective | bit : data[0].effective & ~bit;
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    std::vector<std::pair<std::string, std::filesystem::perms>> m_modes;
    bool m_overrideDropped = false;
};

// The message of a save that CWriteFailure makes fail where no step is open: the file and why.
inline std::string FailedSaveMessage(const std::string& path) {
    return "Could not save file :|" + path + " (the file would be larger than the system allows)";
}
