/*
 * Creates a uniquely named folder under the system's temporary directory, reads and writes its
 * files byte for byte, and can make it the program folder. Changes to the folder or to the folder
 * globals are followed by dropping the path cache, so later lookups start afresh.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/paths.h"

namespace fs = std::filesystem;

CTempFolder::CTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "korvane-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern + "/";
    InvalidatePathCache();
}

CTempFolder::~CTempFolder() {
    std::error_code ec;
    // With an error code, a failed removal doesn't throw out of the destructor.
    fs::remove_all(m_path, ec);
    InvalidatePathCache();
}

void CTempFolder::WriteFile(const std::string& name, const std::string& bytes) const {
    const fs::path path = fs::path(m_path) / name;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    InvalidatePathCache();
}

std::string CTempFolder::ReadFile(const std::string& name) const {
    std::ifstream in(fs::path(m_path) / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

CTempProgramFolder::CTempProgramFolder(const std::string& leagueFolder)
    : m_savedProgramFolder(g_programFolder), m_savedLeagueFolder(g_leagueFolder) {
    g_programFolder = Path();
    g_leagueFolder = leagueFolder;
    if (!leagueFolder.empty())
        fs::create_directories(fs::path(Path()) / leagueFolder);
    InvalidatePathCache();
}

CTempProgramFolder::~CTempProgramFolder() {
    // The base destructor runs afterwards and drops the path cache, so none is needed here.
    g_programFolder = m_savedProgramFolder;
    g_leagueFolder = m_savedLeagueFolder;
}
