// Puts a temporary folder of stand-in programs (a print command, say) first on the search
// path for a test's duration. Alone, the path holds nothing else: no system program is found.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "support/TempFolder.h"

class CStandInPath {
public:
    explicit CStandInPath(bool alone = false) {
        const char* saved = std::getenv("PATH");
        m_hadPath = saved != nullptr;
        m_saved = m_hadPath ? saved : "";
        const std::string path = alone || !m_hadPath ? m_folder.Path() : m_folder.Path() + ":" + m_saved;
        setenv("PATH", path.c_str(), 1);
    }
    ~CStandInPath() {
        if (m_hadPath)
            setenv("PATH", m_saved.c_str(), 1);
        else
            unsetenv("PATH");
    }
    CStandInPath(const CStandInPath&) = delete;
    CStandInPath& operator=(const CStandInPath&) = delete;

    // Writes an executable script.
    void AddProgram(const std::string& name, const std::string& script) const {
        m_folder.WriteFile(name, script);
        ::chmod((m_folder / name).c_str(), 0755);
    }
    const CTempFolder& Folder() const { return m_folder; }

private:
    CTempFolder m_folder;
    std::string m_saved;
    bool m_hadPath = false;
};
