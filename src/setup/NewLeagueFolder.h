// The one way a new league folder comes to be, whatever kind of league it holds: the folder
// filled and checked beside the program's leagues under a hidden name, the current league put
// away, the kind's own steps run with the new folder current under that hidden name, and only
// then the folder given its name. A failure removes the hidden folder and leaves the previous
// league current, as it was.
#pragma once

#include <functional>
#include <span>
#include <string>

// What a kind of league brings to the flow.
struct CNewLeagueKind {
    // The folder is this name + ".lg" in the program folder.
    std::string m_name;
    // Asked before anything is made; false refuses (the source is missing or damaged).
    std::function<bool()> m_checkSource;
    // Fills the new folder (its path is given); returns the path that could not be written,
    // empty when everything is in place.
    std::function<std::string(const std::string& folder)> m_fillFolder;
    // Whether the filled folder (its path is given) holds a league the steps can work on.
    std::function<bool(const std::string& folder)> m_checkFolder;
    // Runs once the current league is put away, g_league, g_allPlayers and g_specialFeats
    // free for the new league and g_leagueFolder naming the hidden folder. Loads the new
    // league and writes what the kind writes; false when a write failed (its message shown).
    std::function<bool()> m_steps;
};

enum class ENewLeagueOutcome {
    CREATED,
    INVALID_NAME,   // no plain folder name, or one starting with "."
    SOURCE_REFUSED, // m_checkSource said no
    FOLDER_EXISTS,  // a file or folder has the name, or no folder can be made there
    COPY_FAILED,    // m_failedPath could not be written
    DAMAGED,        // the filled folder failed m_checkFolder
    NOT_PUT_AWAY,   // the current league could not be saved (the message was shown)
    STEPS_FAILED,   // a write of the steps failed (the message was shown)
};

struct CNewLeagueFolderResult {
    ENewLeagueOutcome m_outcome = ENewLeagueOutcome::CREATED;
    // Program folder + name + ".lg".
    std::string m_folderPath;
    std::string m_failedPath;

    bool Created() const { return m_outcome == ENewLeagueOutcome::CREATED; }
};

// Until the steps run nothing of the current league changes. From then on a failure puts the
// previous league back as it was saved: its folder, league record, era, players and feats.
// On success g_leagueFolder names the new folder and the league the steps loaded is current.
CNewLeagueFolderResult NewLeagueFolder(const CNewLeagueKind& kind);

// A file of a folder path: "folder/name" (a path that already ends in "/" or "\" gets no
// second separator).
std::string PathInFolder(const std::string& folder, const std::string& name);

// Fills a new league folder from a template folder: the given record files (each must come
// over whole), the folders NEWS, BOX, EXPIMP and LOGOS, logo1.bmp .. logo<logos>.bmp where the
// template has them, and the "INFO" file of NEWS, BOX and EXPIMP. False at the first failure.
bool CopyTemplateFiles(const std::string& from, const std::string& to, std::span<const char* const> files,
                       int logos);
