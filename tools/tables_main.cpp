// Writes the program folder's tables, fonts and leagues: names.dat, fnames.dat, injury.txt,
// cities.dat from data/, Eras.dat and Graphics.INI when the folder has none, the screen fonts with
// their licences, the template league (create/) from data/create/, and the default league
// (car2000.lg) when the folder has none.
//
// Usage: korvane_tables [--tables | --template | --default-league] <data folder> <program folder>
//
// Without an option it does all three; the build runs each part when its sources change
// (--default-league on every build, as it only fills a gap). Every source is read and checked
// before anything is written, so a faulty line stops the build with its file and line and
// leaves the program folder as it was. Tables, fonts, licences and the template are the
// program's own and are rewritten; what the user owns (league folders, setup.dat, score.dat, an
// existing Graphics.INI or Eras.dat, whose eras the era editor saves) is never touched.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "BuildError.h"
#include "LeagueTemplateBuilder.h"
#include "TemplateSources.h"
#include "TextSources.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/FontSources.h"

namespace {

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

// A text table in Latin-1, checked.
std::string ReadTextTable(const std::string& source, CCheck check) {
    std::string latin1;
    std::string error;
    if (!ConvertTextSource(ReadSource(source), latin1, error) || (check && !check(latin1, error)))
        throw CBuildError(source + ": " + error);
    return latin1;
}

std::string ReadCityList(const std::string& source) {
    std::string cities;
    std::string error;
    if (!MakeCityList(ReadTextTable(source, nullptr), cities, error))
        throw CBuildError(source + ": " + error);
    return cities;
}

// The eras of data/eras.txt: records 0..5, record 0 empty.
std::vector<CEra> ReadEras(const std::string& source) {
    const std::string latin1 = ReadTextTable(source, nullptr);
    std::vector<CEra> eras(ERA_NUMBER_MAX + 1);
    bool read[ERA_NUMBER_MAX + 1] = {true};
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
        if (got != 8 || number < 1 || number > ERA_NUMBER_MAX || read[number] ||
            !inStyleRange(era.m_pitcherEndurance) || !inStyleRange(era.m_hitAndRun) ||
            !inStyleRange(era.m_bunting) || !inStyleRange(era.m_useRelievers) ||
            !inStyleRange(era.m_pinchHitting) || era.m_typicalRotation < 3 || era.m_typicalRotation > 6)
            throw CBuildError(source + ": line " + std::to_string(lineNumber) +
                              ": expected number 1..5 (once), name, four styles -2..2, rotation 3..6, "
                              "pinch hitting -2..2");
        era.SetName(name);
        eras[static_cast<std::size_t>(number)] = era;
        read[number] = true;
    }
    for (int n = 1; n <= ERA_NUMBER_MAX; ++n)
        if (!read[n])
            throw CBuildError(source + ": era " + std::to_string(n) + " is missing");
    return eras;
}

// Eras.dat, written by the game's own era writer into a scratch program folder and then put in
// place whole.
void WriteEras(const std::vector<CEra>& eras, const std::string& programFolder) {
    const std::string scratch = programFolder + ".eras-scratch/";
    RemoveFolder(scratch);
    if (!CreateFolders(scratch))
        throw CBuildError(scratch + ": cannot be made");
    const std::string savedProgramFolder = g_programFolder;
    g_programFolder = scratch;
    bool written = true;
    for (std::size_t n = 0; n < eras.size(); ++n)
        written = eras[n].Save(static_cast<int>(n)) && written;
    g_programFolder = savedProgramFolder;
    const std::optional<std::string> bytes = ReadWholeFile(scratch + "Eras.dat");
    RemoveFolder(scratch);
    if (!written || !bytes || bytes->size() != (ERA_NUMBER_MAX + 1) * ERA_RECORD_SIZE)
        throw CBuildError("Eras.dat: the era records could not be written");
    WriteIfChanged(programFolder + "Eras.dat", *bytes);
}

void CopyIfChanged(const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = ReadWholeFile(from);
    if (!bytes)
        throw CBuildError(from + ": missing (scripts/setup installs the font packages)");
    WriteIfChanged(to, *bytes);
}

// Every source of the program folder, read and checked.
struct CSources {
    std::string m_lastNames;
    std::string m_firstNames;
    std::string m_injuries;
    std::string m_cities;
    std::string m_graphicsIni;
    std::vector<CEra> m_eras;
    CTemplateDescription m_template;
};

CSources ReadSources(const std::string& dataFolder) {
    CSources sources;
    sources.m_lastNames = ReadTextTable(dataFolder + "names.txt", CheckNameList);
    sources.m_firstNames = ReadTextTable(dataFolder + "fnames.txt", CheckNameList);
    sources.m_injuries = ReadTextTable(dataFolder + "injury.txt", CheckInjuryTable);
    sources.m_cities = ReadCityList(dataFolder + "cities.txt");
    sources.m_graphicsIni = ReadTextTable(dataFolder + "Graphics.INI", nullptr);
    sources.m_eras = ReadEras(dataFolder + "eras.txt");
    sources.m_template = ReadTemplateDescription(dataFolder + "create/");
    return sources;
}

void WriteTables(const CSources& sources, const std::string& programFolder) {
    if (!CreateFolders(programFolder + "graphics/licences"))
        throw CBuildError(programFolder + ": cannot be made");
    WriteIfChanged(programFolder + "names.dat", sources.m_lastNames);
    WriteIfChanged(programFolder + "fnames.dat", sources.m_firstNames);
    WriteIfChanged(programFolder + "injury.txt", sources.m_injuries);
    WriteIfChanged(programFolder + "cities.dat", sources.m_cities);
    // The eras belong to the user once they exist: the era editor saves into them.
    if (!FileExists(programFolder + "Eras.dat"))
        WriteEras(sources.m_eras, programFolder);
    // The display settings belong to the user once they exist.
    if (!FileExists(programFolder + "Graphics.INI"))
        WriteIfChanged(programFolder + "Graphics.INI", sources.m_graphicsIni);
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
}

enum class CPart { ALL, TABLES, TEMPLATE, DEFAULT_LEAGUE };

void Build(CPart part, const std::string& dataFolder, const std::string& programFolder) {
    if (part == CPart::DEFAULT_LEAGUE) {
        BuildDefaultLeague(programFolder);
        return;
    }
    const CSources sources = ReadSources(dataFolder);
    if (part == CPart::ALL || part == CPart::TABLES)
        WriteTables(sources, programFolder);
    if (part == CPart::ALL || part == CPart::TEMPLATE)
        BuildLeagueTemplate(sources.m_template, programFolder);
    if (part == CPart::ALL)
        BuildDefaultLeague(programFolder);
}

} // namespace

int main(int argc, char** argv) {
    CPart part = CPart::ALL;
    int first = 1;
    if (argc == 4) {
        const std::string option = argv[1];
        first = 2;
        if (option == "--tables")
            part = CPart::TABLES;
        else if (option == "--template")
            part = CPart::TEMPLATE;
        else if (option == "--default-league")
            part = CPart::DEFAULT_LEAGUE;
        else
            argc = 0;
    }
    if (argc - first != 2) {
        std::fprintf(stderr,
                     "usage: %s [--tables | --template | --default-league] <data folder> <program folder>\n",
                     argv[0]);
        return 2;
    }
    std::string dataFolder = argv[first];
    std::string programFolder = argv[first + 1];
    if (dataFolder.back() != '/')
        dataFolder += '/';
    if (programFolder.back() != '/')
        programFolder += '/';
    try {
        Build(part, dataFolder, programFolder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane_tables: %s\n", error.what());
        return 1;
    }
    return 0;
}
