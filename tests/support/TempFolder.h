// A temporary folder for one test, removed with everything in it at the end.
// Optionally it becomes the program folder (g_programFolder) for the test's duration.
#pragma once

#include <string>

class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    // The folder, ending in "/".
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + name; }

    // Writes a file (creating folders on the way) with the given bytes.
    void WriteFile(const std::string& name, const std::string& bytes) const;
    // The bytes of a file, empty when missing.
    std::string ReadFile(const std::string& name) const;

private:
    std::string m_path;
};

// Makes a temporary folder the program folder, with an optional league folder in it;
// restores g_programFolder and g_leagueFolder afterwards.
class CTempProgramFolder : public CTempFolder {
public:
    explicit CTempProgramFolder(const std::string& leagueFolder = "test.lg");
    ~CTempProgramFolder();

private:
    std::string m_savedProgramFolder;
    std::string m_savedLeagueFolder;
};
