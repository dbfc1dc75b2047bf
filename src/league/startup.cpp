// Start-up and shut-down of the program, and setup.dat.
#include "league/startup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/LeagueCheck.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/termination.h"

bool g_bulkSimulation = false;

namespace {

const char* const SETUP_FILE = "setup.dat";
const char* const PROGRAM_LOCK_FILE = ".korvane.lock";

// The league folder setup.dat named that was missing at start-up. While the program runs on
// the fallback league, setup.dat keeps naming it, so that the folder, once put back, opens
// at the next start; opening or creating a league forgets it.
std::string g_missingLeagueFolder;

// setup.dat with the name, made durable with the program folder's names.
bool WriteSetupName(const std::string& name) {
    char field[SETUP_FILE_SIZE];
    CopyToFixedField(name, field, SETUP_FILE_SIZE);
    return WriteWholeFileAtomic(ProgramPath(SETUP_FILE), field, sizeof(field)) &&
           SyncFolder(g_programFolder.empty() ? std::string(".") : g_programFolder);
}

// Which league was not found, where, what is open instead and how to open another.
void ShowMissingLeagueFolder() {
    const std::string open = FileExists(LeaguePath("league.dat")) ? "Now open: " + g_leagueFolder + "."
                                                                  : "An empty league is open.";
    g_leagueUi->ShowMessage("League not found: " + ProgramPath(g_missingLeagueFolder),
                            open + " Open yours with File > Open League.");
}

// A league with no team and no player holds nothing worth a file: saving it would only
// leave an all-zero league.dat and an empty players.dat behind.
bool LeagueHoldsData() { return g_league->GetTeamCount() > 0 || !g_allPlayers.empty(); }

// The exit after the system asked the program to end: nobody reads the panels then, so each
// message of the exit (every one tells of something that could not be saved) goes to stderr as
// well as to the panel.
class CMessagesAlsoToStderr : public CLeagueUi {
public:
    CMessagesAlsoToStderr() : m_panels(g_leagueUi) { g_leagueUi = this; }
    ~CMessagesAlsoToStderr() override { g_leagueUi = m_panels; }
    CMessagesAlsoToStderr(const CMessagesAlsoToStderr&) = delete;
    CMessagesAlsoToStderr& operator=(const CMessagesAlsoToStderr&) = delete;

    void ShowProgressWait(const std::string& message, int percent) override {
        m_panels->ShowProgressWait(message, percent);
    }
    void ShowPleaseWait(const std::string& message) override { m_panels->ShowPleaseWait(message); }
    void ShowMessage(const std::string& line1, const std::string& line2) override {
        std::fprintf(stderr, "%s %s\n", line1.c_str(), line2.c_str());
        std::fflush(stderr);
        m_panels->ShowMessage(line1, line2);
    }

private:
    CLeagueUi* m_panels;
};

// Shut-down: the league's step, then setup.dat. Every command wrote what it changed as its step
// committed, so the step's commit finds nothing to write in a quiet league: the league's files
// stay byte for byte as they are (a look's rewritten view is no change). Whatever the program
// holds that the folder does not is written as any step writes it. A failed save has told the
// user; the answer is false then, and when the league the program holds could not be saved at
// all (its folder gone, or awaiting its rollback). At the end the system asked for, that is
// told again even when the user was told before: nobody may have been there to read it.
bool SaveLeagueAtExit(bool ended) {
    g_leagueUi->ShowPleaseWait("Saving League");
    // A league whose folder could not be put back after a failed step is not the folder's: it
    // is never saved over it (the next start rolls the folder back).
    if (!LeagueHoldsData() || IsLeagueAwaitingRollback()) {
        const bool unsaved = LeagueHoldsData();
        if (unsaved && ended)
            RefuseChangeOfLeague();
        return WriteSetupFile() && !unsaved;
    }
    // A league folder that has gone is never made again behind the user's back.
    if (!FolderExists(ProgramPath(g_leagueFolder))) {
        if (ended)
            RefuseChangeOfLeague();
        else
            TellLeagueFolderGone();
        WriteSetupFile();
        return false;
    }
    CLeagueStep step(
        "The last save of the league, as the program ended, was interrupted and has been undone.");
    // Every command saved what it changed as its step committed: a failed exit (a read-only
    // folder) loses nothing a command did, and undoes none.
    step.SayWhenUndone("Nothing more of the league could be saved as the program ended; its folder keeps the "
                       "league as its last command saved it.");
    // setup.dat lies in the program folder, outside the step's: it goes in place at once,
    // whatever becomes of the league's files.
    const bool setupWritten = WriteSetupFile();
    return step.Commit() && setupWritten;
}

// A damaged league is named and left untouched; the program goes on with the default league,
// then the fallback one, or with no league when none of them will do (nothing is saved then).
bool ChooseLeagueToOpen() {
    std::vector<std::string> refused;
    for (;;) {
        // A step a kill cut short is undone first; the check then sees the league as it was.
        std::string title;
        if (const std::string told = RecoverInterruptedStep(ProgramPath(g_leagueFolder), &title); !told.empty())
            g_leagueUi->ShowMessage(title, told);
        // A folder without league.dat holds no league yet: it runs empty, as a missing one.
        if (!FileExists(LeaguePath("league.dat")))
            return true;
        const std::string problem = CheckLeagueFolder(ProgramPath(g_leagueFolder));
        if (problem.empty())
            return true;
        g_leagueUi->ShowMessage("Could not open league!", g_leagueFolder + ": " + problem);
        refused.push_back(g_leagueFolder);
        const char* next = nullptr;
        for (const char* folder : {DEFAULT_LEAGUE_FOLDER, FALLBACK_LEAGUE_FOLDER})
            if (next == nullptr && std::find(refused.begin(), refused.end(), folder) == refused.end() &&
                FolderExists(ProgramPath(folder)))
                next = folder;
        if (next == nullptr)
            return false;
        g_leagueFolder = next;
    }
}

} // namespace

void ReadSetupFile() {
    char buffer[SETUP_FILE_SIZE] = {};
    std::size_t got = 0;
    if (std::FILE* file = OpenFile(ProgramPath(SETUP_FILE), "rb")) {
        got = std::fread(buffer, 1, sizeof(buffer), file);
        std::fclose(file);
    }
    const std::string name = ReadFixedField(buffer, got);
    // The name becomes a path: only a plain folder name of the program folder will do.
    g_leagueFolder = IsSafeFileName(name) ? name : DEFAULT_LEAGUE_FOLDER;
}

bool RememberLeagueFolder() {
    g_missingLeagueFolder.clear();
    return WriteSetupName(g_leagueFolder);
}

bool WriteSetupFile() {
    const bool onFallback = !g_missingLeagueFolder.empty() && g_leagueFolder == FALLBACK_LEAGUE_FOLDER;
    const bool ok = WriteSetupName(onFallback ? g_missingLeagueFolder : g_leagueFolder);
    if (!ok)
        ShowSaveFailure(ProgramPath(SETUP_FILE));
    return ok;
}

int RunProgram(CStartupServices& services) {
    SeedRandomFromClock();
    g_programFolder = GetCurrentFolder();
    if (g_programFolder.empty() || g_programFolder.back() != '/')
        g_programFolder += '/';
    ReadSetupFile();
    g_missingLeagueFolder.clear();
    if (!FolderExists(ProgramPath(g_leagueFolder))) {
        g_missingLeagueFolder = g_leagueFolder;
        g_leagueFolder = FALLBACK_LEAGUE_FOLDER;
    }
    g_bulkSimulation = false;

    services.ReadGraphicsIni();
    const int initResult = services.InitApp();
    if (initResult != 0) {
        services.ReleaseGraphics();
        return initResult;
    }
    services.LoadAllBitmaps();
    services.CreateFontsAndPens();
    services.SetArrowCursor();
    services.PrepareScreen();

    // A second copy of the program on the same folder would save its leagues over the first
    // one's work: it says so and ends before opening anything.
    CFileLock programLock;
    if (!programLock.Acquire(ProgramPath(PROGRAM_LOCK_FILE))) {
        g_leagueUi->ShowMessage("Could not open league!", "The program is already running in this folder.");
        services.RemoveFonts();
        services.ReleaseGraphics();
        return ALREADY_RUNNING_RESULT;
    }
    // A run killed while it saved leaves setup.dat's temporary copy here, outside any league's
    // journal; no other copy of the program writes in this folder.
    RemoveLeftoverTempFiles(g_programFolder);

    if (!g_missingLeagueFolder.empty())
        ShowMissingLeagueFolder();
    g_specialFeats = std::make_unique<CSpecialFeats>();
    g_league = std::make_unique<CLeague>();
    if (ChooseLeagueToOpen()) {
        RemoveLeftoverTempFiles(ProgramPath(g_leagueFolder));
        g_league->Load();
        LoadAllPlayers();
    }
    // Nothing said of a league before this start holds for the one it opened.
    ForgetLeagueAwaitingRollback();
    ReadInjuryTypes();
    // Parks are numbered like the teams; with no team there is no park to show and the
    // default background stays.
    if (const int teams = g_league->GetTeamCount(); teams > 0)
        services.LoadParkBackground(RandomInt(teams));

    services.RunMainScreen();

    const bool ended = IsTerminationRequested();
    bool saved = true;
    {
        std::optional<CMessagesAlsoToStderr> toStderr;
        if (ended)
            toStderr.emplace();
        saved = SaveLeagueAtExit(ended);
    }
    g_league.reset();
    g_specialFeats.reset();
    DeleteAllObjects(g_allPlayers);
    DeleteAllObjects(g_injuryTypes);
    services.RemoveFonts();
    services.ReleaseGraphics();
    return ended && !saved ? NOT_SAVED_AT_END_RESULT : 0;
}
