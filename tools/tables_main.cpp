// Writes the program folder's tables and fonts: names.dat, fnames.dat, injury.txt and Eras.dat
// from data/, Graphics.INI when the folder has none, the screen fonts with their licences, and
// the default league when the folder has none.
//
// Usage: korvane_tables <data folder> <program folder>
//
// Tables, fonts and licences are the program's own and are rewritten; what the user owns
// (league folders, setup.dat, score.dat, an existing Graphics.INI) is never touched.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "FontSources.h"
#include "TextSources.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/TestLeagueBuilder.h"

namespace {

class CBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ReadSource(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text)
        throw CBuildError(path + ": cannot be read");
    return *text;
}

// Rewrites a file only when its bytes change, so an unchanged table keeps its time stamp.
void WriteIfChanged(const std::string& path, const std::string& bytes) {
    const std::optional<std::string> old = ReadWholeFile(path);
    if (old && *old == bytes)
        return;
    if (!WriteWholeFileAtomic(path, bytes))
        throw CBuildError(path + ": cannot be written");
}

using CCheck = bool (*)(const std::string&, std::string&);

void WriteTextTable(const std::string& source, const std::string& target, CCheck check) {
    std::string latin1;
    std::string error;
    if (!ConvertTextSource(ReadSource(source), latin1, error) || (check && !check(latin1, error)))
        throw CBuildError(source + ": " + error);
    WriteIfChanged(target, latin1);
}

// Eras.dat: record 0 empty, records 1..5 from data/eras.txt, written by the game's own era
// writer into a scratch program folder and then put in place whole.
void WriteEras(const std::string& source, const std::string& programFolder) {
    std::string latin1;
    std::string error;
    if (!ConvertTextSource(ReadSource(source), latin1, error))
        throw CBuildError(source + ": " + error);

    const std::string scratch = programFolder + ".eras-scratch/";
    RemoveFolder(scratch);
    if (!CreateFolders(scratch))
        throw CBuildError(scratch + ": cannot be made");
    const std::string savedProgramFolder = g_programFolder;
    g_programFolder = scratch;
    bool written[ERA_NUMBER_MAX + 1] = {};
    written[0] = CEra().Save(0);

    std::size_t start = 0;
    int lineNumber = 0;
    while (start < latin1.size()) {
        const std::size_t end = latin1.find('\n', start);
        const std::string line = latin1.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        CEra era;
        char name[64] = {};
        int number = 0;
        const int got = std::sscanf(line.c_str(), "%d,%63[^,],%d,%d,%d,%d,%d,%d", &number, name,
                                    &era.m_pitcherEndurance, &era.m_hitAndRun, &era.m_bunting,
                                    &era.m_useRelievers, &era.m_typicalRotation, &era.m_pinchHitting);
        const auto inStyleRange = [](int v) { return v >= -2 && v <= 2; };
        if (got != 8 || number < 1 || number > ERA_NUMBER_MAX || written[number] ||
            !inStyleRange(era.m_pitcherEndurance) || !inStyleRange(era.m_hitAndRun) ||
            !inStyleRange(era.m_bunting) || !inStyleRange(era.m_useRelievers) ||
            !inStyleRange(era.m_pinchHitting) || era.m_typicalRotation < 3 || era.m_typicalRotation > 6) {
            g_programFolder = savedProgramFolder;
            throw CBuildError(source + ": line " + std::to_string(lineNumber) +
                              ": expected number 1..5 (once), name, four styles -2..2, rotation 3..6, "
                              "pinch hitting -2..2");
        }
        era.SetName(name);
        written[number] = era.Save(number);
    }
    g_programFolder = savedProgramFolder;
    for (int n = 0; n <= ERA_NUMBER_MAX; ++n)
        if (!written[n])
            throw CBuildError(source + ": era " + std::to_string(n) + " is missing");
    const std::optional<std::string> eras = ReadWholeFile(scratch + "Eras.dat");
    RemoveFolder(scratch);
    if (!eras || eras->size() != (ERA_NUMBER_MAX + 1) * ERA_RECORD_SIZE)
        throw CBuildError("Eras.dat: the era records could not be written");
    WriteIfChanged(programFolder + "Eras.dat", *eras);
}

void CopyIfChanged(const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = ReadWholeFile(from);
    if (!bytes)
        throw CBuildError(from + ": missing (scripts/setup installs the font packages)");
    WriteIfChanged(to, *bytes);
}

// The default league (car2000.lg): 20 generated teams in 2 leagues of 2 divisions, playing
// April to September. Built once; a league folder that exists belongs to the user. It is
// built under another name first, so a failed build leaves no half league behind.
void BuildDefaultLeague(const std::string& programFolder) {
    const std::string target = programFolder + DEFAULT_LEAGUE_FOLDER;
    if (FolderExists(target))
        return;
    const std::string building = std::string(DEFAULT_LEAGUE_FOLDER) + ".building";
    g_programFolder = programFolder;
    RemoveFolder(programFolder + building); // what an interrupted build left
    CTestLeagueSpec spec;
    spec.m_teamCount = 20;
    spec.m_divisionsPerLeague = 2;
    spec.m_scheduleDays = 183;
    spec.m_writeProgramFiles = false;
    const bool built = BuildTestLeague(spec, building);
    g_league.reset();
    g_allPlayers.clear();
    if (!built || !RenamePath(programFolder + building, target)) {
        RemoveFolder(programFolder + building);
        throw CBuildError(target + ": the default league could not be built");
    }
}

void Build(const std::string& dataFolder, const std::string& programFolder) {
    if (!CreateFolders(programFolder + "graphics/licences"))
        throw CBuildError(programFolder + ": cannot be made");
    WriteTextTable(dataFolder + "names.txt", programFolder + "names.dat", CheckNameList);
    WriteTextTable(dataFolder + "fnames.txt", programFolder + "fnames.dat", CheckNameList);
    WriteTextTable(dataFolder + "injury.txt", programFolder + "injury.txt", CheckInjuryTable);
    WriteEras(dataFolder + "eras.txt", programFolder);
    // The display settings belong to the user once they exist.
    if (!FileExists(programFolder + "Graphics.INI"))
        WriteTextTable(dataFolder + "Graphics.INI", programFolder + "Graphics.INI", nullptr);
    for (const CFontSource& font : PROGRAM_FONTS)
        CopyIfChanged(font.installed, programFolder + "graphics/" + font.programName);
    for (const CLicenceSource& licence : FONT_LICENCES) {
        const std::string target = programFolder + "graphics/licences/" + licence.programName;
        if (FileExists(licence.installed)) {
            CopyIfChanged(licence.installed, target);
            continue;
        }
        // Systems installed without documentation have no copyright files; name the
        // package so the licence can still be found.
        std::fprintf(stderr, "warning: %s is missing; writing a pointer to the package instead\n",
                     licence.installed);
        WriteIfChanged(target,
                       std::string("The licence of these fonts is the one of the Debian package named in "
                                   "this file's name; see its copyright file.\n"));
    }
    BuildDefaultLeague(programFolder);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data folder> <program folder>\n", argv[0]);
        return 2;
    }
    std::string dataFolder = argv[1];
    std::string programFolder = argv[2];
    if (dataFolder.back() != '/')
        dataFolder += '/';
    if (programFolder.back() != '/')
        programFolder += '/';
    try {
        Build(dataFolder, programFolder);
    } catch (const CBuildError& error) {
        std::fprintf(stderr, "korvane_tables: %s\n", error.what());
        return 1;
    }
    return 0;
}
