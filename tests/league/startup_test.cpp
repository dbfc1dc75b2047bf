// Start-up and shut-down against recording display services: folders and setup.dat, the
// display failure codes, what is loaded, the save order, and saves that cannot be made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>

#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/termination.h"
#include "season/CalendarScreen.h"
#include "support/EndedProcess.h"
#include "support/FolderEntries.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"

namespace {

// Runs the test in a folder as the current directory, which the start-up takes as the program
// folder.
class CCurrentFolder {
public:
    explicit CCurrentFolder(const std::string& path) {
        char buffer[PATH_MAX];
        m_saved = getcwd(buffer, sizeof(buffer)) ? buffer : "/";
        EXPECT_EQ(chdir(path.c_str()), 0);
        InvalidatePathCache();
    }
    ~CCurrentFolder() {
        EXPECT_EQ(chdir(m_saved.c_str()), 0);
        InvalidatePathCache();
    }

private:
    std::string m_saved;
};

class CRecordingServices : public CStartupServices {
public:
    void ReadGraphicsIni() override { m_calls.push_back("ReadGraphicsIni"); }
    int InitApp() override {
        m_calls.push_back("InitApp");
        return m_initResult;
    }
    void ReleaseGraphics() override { m_calls.push_back("ReleaseGraphics"); }
    void LoadAllBitmaps() override { m_calls.push_back("LoadAllBitmaps"); }
    void CreateFontsAndPens() override { m_calls.push_back("CreateFontsAndPens"); }
    void SetArrowCursor() override { m_calls.push_back("SetArrowCursor"); }
    void PrepareScreen() override { m_calls.push_back("PrepareScreen"); }
    void LoadParkBackground(int park) override {
        m_calls.push_back("LoadParkBackground");
        m_parks.push_back(park);
    }
    void RunMainScreen() override {
        m_calls.push_back("RunMainScreen");
        m_leagueFolderSeen = g_leagueFolder;
        m_teamsSeen = g_league ? g_league->GetTeamCount() : -1;
        m_playersSeen = static_cast<int>(g_allPlayers.size());
        if (m_duringMainScreen)
            m_duringMainScreen();
    }
    void RemoveFonts() override { m_calls.push_back("RemoveFonts"); }

    int m_initResult = 0;
    std::function<void()> m_duringMainScreen;
    std::vector<std::string> m_calls;
    std::vector<int> m_parks;
    std::string m_leagueFolderSeen;
    int m_teamsSeen = -1;
    int m_playersSeen = -1;
};

// A program folder with a league of two teams and three players in car2000.lg (or another).
void WriteLeague(const CTempFolder& folder, const char* leagueFolder = DEFAULT_LEAGUE_FOLDER) {
    const std::string savedProgramFolder = g_programFolder, savedLeagueFolder = g_leagueFolder;
    g_programFolder = folder.Path();
    g_leagueFolder = leagueFolder;
    CreateFolders(ProgramPath(g_leagueFolder));
    {
        CLayingOutLeague layingOut;
        CTestLeague league(2);
        league->m_dayNumber = 40;
        league->m_leagues[0].m_firstTeam = 1;
        league->m_leagues[0].m_lastTeam = 2;
        CTestPlayers players;
        players.Add(1, "Abbott");
        players.Add(3, "Castro");
        EXPECT_TRUE(CTeam().Save(1));
        EXPECT_TRUE(CTeam().Save(2));
        EXPECT_TRUE(league->Save());
        EXPECT_TRUE(SaveAllPlayers());
        EXPECT_TRUE(WriteCount(LeaguePath("players.dat"), 3));
        EXPECT_TRUE(CSpecialFeats().Save());
    }
    g_programFolder = savedProgramFolder;
    g_leagueFolder = savedLeagueFolder;
}

// What a failed exit says after the file and its reason: it undoes no command.
constexpr const char* EXIT_NOT_SAVED = "Nothing more of the league could be saved as the program ended; its "
                                       "folder keeps the league as its last command saved it.";

std::string SetupImage(const std::string& name) {
    std::string bytes(SETUP_FILE_SIZE, '\0');
    bytes.replace(0, std::min(name.size(), bytes.size()), name.substr(0, SETUP_FILE_SIZE));
    return bytes;
}

std::vector<std::string> FileNames(const std::vector<CFileWriteEvent>& journal) {
    std::vector<std::string> names;
    for (const CFileWriteEvent& event : journal)
        names.push_back(event.path.substr(event.path.find_last_of('/') + 1));
    return names;
}

class StartupTest : public ::testing::Test {
protected:
    void TearDown() override {
        g_league.reset();
        g_specialFeats.reset();
        DeleteAllObjects(g_allPlayers);
        DeleteAllObjects(g_injuryTypes);
        g_programFolder.clear();
        g_leagueFolder.clear();
    }

    int Run(CRecordingServices& services) {
        CCurrentFolder current(m_folder.Path());
        return RunProgram(services);
    }

    CTempFolder m_folder;
};

TEST_F(StartupTest, SetupFileNamesTheLeagueFolder) {
    const std::string longName = std::string(96, 'n') + ".lgx";
    struct CCase {
        const char* what;
        std::optional<std::string> setup; // nothing: no setup.dat
        std::vector<std::string> folders;
        std::string expected;
        std::string missing = {}; // the league named whose folder is not there
    } cases[] = {
        {"no setup.dat", std::nullopt, {"car2000.lg"}, "car2000.lg"},
        {"100 zero bytes", SetupImage(""), {"car2000.lg"}, "car2000.lg"},
        {"a name that exists", SetupImage("mine.lg"), {"mine.lg", "car2000.lg"}, "mine.lg"},
        {"a short file", std::string("short.lg"), {"short.lg"}, "short.lg"},
        {"a name of 100 characters", SetupImage(longName), {longName}, longName},
        {"a folder that is gone", SetupImage("gone.lg"), {"car2000.lg"}, "car2001.lg", "gone.lg"},
        {"nothing to fall back on", std::nullopt, {}, "car2001.lg", "car2000.lg"},
        {"a path instead of a name", SetupImage("../../etc"), {"car2000.lg"}, "car2000.lg"},
        {"a name with a slash", SetupImage("a/b.lg"), {"car2000.lg"}, "car2000.lg"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CTempFolder folder;
        if (c.setup)
            folder.WriteFile("setup.dat", *c.setup);
        for (const std::string& name : c.folders)
            CreateFolders(folder / name);
        CRecordingServices services;
        CRecordingLeagueUi ui;
        {
            CCurrentFolder current(folder.Path());
            EXPECT_EQ(RunProgram(services), 0);
        }
        EXPECT_EQ(services.m_leagueFolderSeen, c.expected);
        // The name is written back whole, without a terminator when it fills the field; a
        // missing league stays named.
        EXPECT_EQ(folder.ReadFile("setup.dat"), SetupImage(c.missing.empty() ? c.expected : c.missing));
        // A missing fallback folder is never made.
        EXPECT_FALSE(FolderExists(folder / "car2001.lg"));
        if (c.missing.empty())
            EXPECT_TRUE(ui.Messages().empty());
        else
            EXPECT_EQ(ui.Messages(),
                      std::vector<std::string>{"League not found: " + (folder / c.missing) +
                                               "|An empty league is open. Open yours with File > "
                                               "Open League."});
        g_programFolder.clear();
    }
}

// A league folder that has gone is named at every start while the fallback league stands in
// for it; put back, it opens again without a word. Opening another league forgets it.
TEST_F(StartupTest, AMissingLeagueIsNamedAtEachStartUntilItIsBackOrAnotherIsOpened) {
    WriteLeague(m_folder, FALLBACK_LEAGUE_FOLDER);
    m_folder.WriteFile("setup.dat", SetupImage("mine.lg"));
    const std::string notFound = "League not found: " + (m_folder / "mine.lg") +
                                 "|Now open: car2001.lg. Open yours with File > Open League.";
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        CRecordingServices services;
        CRecordingLeagueUi ui;
        EXPECT_EQ(Run(services), 0);
        EXPECT_EQ(services.m_leagueFolderSeen, "car2001.lg");
        EXPECT_EQ(services.m_teamsSeen, 2);
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{notFound});
        EXPECT_EQ(m_folder.ReadFile("setup.dat"), SetupImage("mine.lg"));
        TearDown();
    }
    // The folder is back: it opens, and nothing is said.
    WriteLeague(m_folder, "mine.lg");
    {
        CRecordingServices services;
        CRecordingLeagueUi ui;
        EXPECT_EQ(Run(services), 0);
        EXPECT_EQ(services.m_leagueFolderSeen, "mine.lg");
        EXPECT_TRUE(ui.Messages().empty());
        TearDown();
    }
    // Gone again, and the fallback league opened by hand (File > Open League): that one is
    // remembered.
    std::filesystem::remove_all(m_folder / "mine.lg");
    CRecordingServices services;
    services.m_duringMainScreen = [] { RememberLeagueFolder(); };
    CRecordingLeagueUi ui;
    EXPECT_EQ(Run(services), 0);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{notFound});
    EXPECT_EQ(m_folder.ReadFile("setup.dat"), SetupImage("car2001.lg"));
}

TEST_F(StartupTest, ASecondCopyOnTheSameFolderSaysSoAndTouchesNothing) {
    WriteLeague(m_folder);
    const std::string leagueBefore = m_folder.ReadFile("car2000.lg/league.dat");
    {
        CFileLock firstCopy;
        ASSERT_TRUE(firstCopy.Acquire(m_folder / ".korvane.lock"));
        CRecordingServices services;
        CRecordingLeagueUi ui;
        EXPECT_EQ(Run(services), ALREADY_RUNNING_RESULT);
        EXPECT_EQ(ui.Messages(),
                  (std::vector<std::string>{
                      "Could not open league!|The program is already running in this folder."}));
        EXPECT_EQ(
            services.m_calls,
            (std::vector<std::string>{"ReadGraphicsIni", "InitApp", "LoadAllBitmaps", "CreateFontsAndPens",
                                      "SetArrowCursor", "PrepareScreen", "RemoveFonts", "ReleaseGraphics"}));
        EXPECT_FALSE(g_league);
        EXPECT_FALSE(FileExists(m_folder / "setup.dat"));
        EXPECT_EQ(m_folder.ReadFile("car2000.lg/league.dat"), leagueBefore);
    }
    // Once the first copy has ended, the folder opens as usual.
    CRecordingServices services;
    CRecordingLeagueUi ui;
    EXPECT_EQ(Run(services), 0);
    EXPECT_EQ(services.m_leagueFolderSeen, DEFAULT_LEAGUE_FOLDER);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(StartupTest, TheProgramFolderIsTheCurrentFolderWithOneSlash) {
    CRecordingServices services;
    services.m_initResult = -1;
    {
        CCurrentFolder current("/");
        filetest::StartJournal();
        EXPECT_EQ(RunProgram(services), -1);
        EXPECT_TRUE(filetest::TakeJournal().empty());
        filetest::StopJournal();
    }
    EXPECT_EQ(g_programFolder, "/");
    Run(services);
    EXPECT_EQ(g_programFolder, m_folder.Path());
}

TEST_F(StartupTest, AFailedDisplayEndsWithItsCodeBeforeAnyLeagueFileIsTouched) {
    WriteLeague(m_folder);
    const std::string before = m_folder.ReadFile("car2000.lg/league.dat");
    for (const int code : {-1, -2}) {
        SCOPED_TRACE(code);
        CRecordingServices services;
        services.m_initResult = code;
        CRecordingLeagueUi ui;
        filetest::StartJournal();
        EXPECT_EQ(Run(services), code);
        EXPECT_TRUE(filetest::TakeJournal().empty());
        filetest::StopJournal();
        EXPECT_EQ(services.m_calls,
                  (std::vector<std::string>{"ReadGraphicsIni", "InitApp", "ReleaseGraphics"}));
        EXPECT_FALSE(g_league);
        EXPECT_TRUE(ui.Events().empty());
        EXPECT_FALSE(FileExists(m_folder / "setup.dat"));
    }
    EXPECT_EQ(m_folder.ReadFile("car2000.lg/league.dat"), before);
}

// The end of a run writes what the program holds and the folder does not, and nothing else:
// players.dat, whose players differ only in what a look at them rewrites, stays byte for byte.
TEST_F(StartupTest, ANormalRunLoadsTheLeagueAndWritesOnlyWhatDiffersAtItsEnd) {
    WriteLeague(m_folder);
    m_folder.WriteFile("injury.txt", "Injury,\nBruised hand,10,2,7,1,4,\n");
    const std::string players = m_folder.ReadFile("car2000.lg/players.dat");
    CRecordingServices services;
    services.m_duringMainScreen = [&] {
        EXPECT_TRUE(g_specialFeats);
        EXPECT_EQ(g_injuryTypes.size(), 1u);
        ASSERT_EQ(g_allPlayers.size(), 3u);
        EXPECT_EQ(g_allPlayers[0]->m_isEmptySlot, 0);
        EXPECT_EQ(g_league->m_dayNumber, 40);
        g_league->m_dayNumber = 41;
        g_allPlayers[1]->Record().m_battingDisplayGrades[0] ^= 1;
        filetest::StartJournal();
    };
    CRecordingLeagueUi ui;
    EXPECT_EQ(Run(services), 0);
    const std::vector<CFileWriteEvent> journal = filetest::TakeJournal();
    filetest::StopJournal();

    EXPECT_EQ(FileNames(journal), (std::vector<std::string>{"setup.dat", "league.dat"}));
    EXPECT_EQ(m_folder.ReadFile("car2000.lg/players.dat"), players);
    EXPECT_EQ(services.m_calls,
              (std::vector<std::string>{"ReadGraphicsIni", "InitApp", "LoadAllBitmaps", "CreateFontsAndPens",
                                        "SetArrowCursor", "PrepareScreen", "LoadParkBackground",
                                        "RunMainScreen", "RemoveFonts", "ReleaseGraphics"}));
    ASSERT_EQ(services.m_parks.size(), 1u);
    EXPECT_GE(services.m_parks[0], 1);
    EXPECT_LE(services.m_parks[0], 2);
    EXPECT_EQ(ui.ProgressOf("LOADING LEAGUE").back(), 100);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(m_folder.ReadFile("car2000.lg/league.dat")[26], 41);
    // Everything is taken down again.
    EXPECT_FALSE(g_league);
    EXPECT_FALSE(g_specialFeats);
    EXPECT_TRUE(g_allPlayers.empty());
    EXPECT_TRUE(g_injuryTypes.empty());
}

// A kill during the save at the end leaves temporary copies in the league folder and, for
// setup.dat, in the program folder; the next start removes both.
TEST_F(StartupTest, TemporaryFilesOfAKilledRunAreRemovedFromTheProgramAndLeagueFolders) {
    const pid_t child = EndedProcessId();
    ASSERT_GT(child, 0);
    const std::string killed = ".tmp" + std::to_string(child);
    WriteLeague(m_folder);
    m_folder.WriteFile("setup.dat" + killed, SetupImage("car2000.lg"));
    m_folder.WriteFile("car2000.lg/players.dat" + killed, "cut short");
    CRecordingServices services;
    services.m_duringMainScreen = [&] {
        EXPECT_FALSE(FileExists(m_folder / ("setup.dat" + killed)));
        EXPECT_FALSE(FileExists(m_folder / ("car2000.lg/players.dat" + killed)));
    };
    CRecordingLeagueUi ui;
    EXPECT_EQ(Run(services), 0);
    EXPECT_EQ(m_folder.ReadFile("setup.dat"), SetupImage("car2000.lg"));
    for (const std::string& folder : {m_folder.Path(), m_folder / "car2000.lg"})
        for (const std::string& name : ListFolder(folder))
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST_F(StartupTest, AFolderWithoutALeagueRunsEmptyAndMakesNoLeagueFile) {
    CreateFolders(m_folder / "car2000.lg");
    CRecordingServices services;
    CRecordingLeagueUi ui;
    EXPECT_EQ(Run(services), 0);
    EXPECT_EQ(services.m_teamsSeen, 0);
    EXPECT_EQ(services.m_playersSeen, 0);
    // No park is drawn at random from no teams: the default background stays.
    EXPECT_TRUE(services.m_parks.empty());
    EXPECT_TRUE(ListFolder(m_folder / "car2000.lg").empty());
    EXPECT_EQ(m_folder.ReadFile("setup.dat"), SetupImage("car2000.lg"));
}

TEST_F(StartupTest, ALeagueWhoseFolderIsGoneIsReportedAndNotMadeAgain) {
    WriteLeague(m_folder);
    CRecordingServices services;
    services.m_duringMainScreen = [&] { RemoveFolder(m_folder / "car2000.lg"); };
    CRecordingLeagueUi ui;
    EXPECT_EQ(Run(services), 0);
    EXPECT_FALSE(FolderExists(m_folder / "car2000.lg"));
    // Said once, naming the folder and what the user can do.
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{std::string(LEAGUE_FOLDER_GONE_TITLE) + "|" +
                                                      LeagueFolderGoneText("car2000.lg")});
    EXPECT_NE(LeagueFolderGoneText("car2000.lg").find("\"car2000.lg\""), std::string::npos);
    EXPECT_EQ(m_folder.ReadFile("setup.dat"), SetupImage("car2000.lg"));
}

// The empty league the program runs when the folder setup.dat names is missing has no folder
// that could be lost: a change asked of it says that no league is open and how to open one.
TEST_F(StartupTest, AChangeInTheEmptyLeagueSaysNoLeagueIsOpen) {
    m_folder.WriteFile("setup.dat", SetupImage("mine.lg"));
    CRecordingServices services;
    services.m_duringMainScreen = [] {
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        calendar.HandleCommand(CMD_SIM_DAY);
    };
    CRecordingLeagueUi ui;
    EXPECT_EQ(Run(services), 0);
    EXPECT_EQ(services.m_teamsSeen, 0);
    const std::vector<std::string> expected = {
        "League not found: " + (m_folder / "mine.lg") +
            "|An empty league is open. Open yours with File > Open League.",
        std::string(NO_LEAGUE_OPEN_TITLE) + "|" + NO_LEAGUE_OPEN_TEXT};
    EXPECT_EQ(ui.Messages(), expected);
    EXPECT_FALSE(FolderExists(m_folder / FALLBACK_LEAGUE_FOLDER));
}

TEST_F(StartupTest, FailedSavesAreReportedOnceAndLeaveTheOldFilesWhole) {
    WriteLeague(m_folder);
    m_folder.WriteFile("setup.dat", SetupImage("car2000.lg"));
    const std::vector<std::string> files = {"car2000.lg/league.dat", "car2000.lg/players.dat", "setup.dat",
                                            "car2000.lg/special.dat"};
    std::vector<std::string> before;
    for (const std::string& file : files)
        before.push_back(m_folder.ReadFile(file));
    CRecordingServices services;
    std::optional<CWriteFailure> failure;
    services.m_duringMainScreen = [&] {
        g_league->m_dayNumber = 99;
        g_specialFeats->m_cycles = 3;
        g_allPlayers[0]->Record().m_age = static_cast<int16_t>(g_allPlayers[0]->Record().m_age + 1);
        failure.emplace();
    };
    CRecordingLeagueUi ui;
    EXPECT_EQ(Run(services), 0);
    failure.reset();
    // setup.dat lies outside the league's folder: its failure is told at once. The league's
    // files are one step, undone whole at its end and told once, by its first failed file (the
    // players' records are held for the commit, the feats go to the disk at once).
    const std::vector<std::string> expected = {FailedSaveMessage(m_folder.Path() + "setup.dat"),
                                               "Could not save file :|special.dat (the file would be larger "
                                               "than the system allows). " +
                                                   std::string(EXIT_NOT_SAVED)};
    EXPECT_EQ(ui.Messages(), expected);
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(m_folder.ReadFile(files[i]), before[i]) << files[i];
    EXPECT_EQ(services.m_calls.back(), "ReleaseGraphics");
}

// The exit over a league folder that cannot be written (copied from a read-only medium), or
// whose files cannot, the program folder writable: setup.dat is written. With nothing to save
// nothing is said (nothing failed); with a player changed behind the commands' back, one message
// names the league's file that could not be written and why, claiming no undone save.
TEST_F(StartupTest, TheExitOverAReadOnlyLeagueFolderWritesSetupDatAndSaysWhyOnlyWhenItHadToSave) {
    for (const bool somethingToSave : {false, true})
        for (const bool filesOnly : {false, true}) {
            SCOPED_TRACE(std::string(filesOnly ? "the league's files read-only" : "the league's folder read-only") +
                         (somethingToSave ? ", a player to save" : ", nothing to save"));
            TearDown();
            WriteLeague(m_folder);
            std::filesystem::remove(m_folder / "setup.dat");
            const std::map<std::string, std::string> league = FolderEntries(m_folder / "car2000.lg");
            CRecordingServices services;
            std::optional<CReadOnlyFolder> readOnly;
            services.m_duringMainScreen = [&] {
                readOnly.emplace(m_folder / "car2000.lg");
                if (filesOnly)
                    std::filesystem::permissions(m_folder / "car2000.lg", std::filesystem::perms::owner_write,
                                                 std::filesystem::perm_options::add);
                if (somethingToSave)
                    g_allPlayers[0]->Record().m_age = static_cast<int16_t>(g_allPlayers[0]->Record().m_age + 1);
            };
            CRecordingLeagueUi ui;
            EXPECT_EQ(Run(services), 0);
            readOnly.reset();
            if (somethingToSave)
                EXPECT_EQ(ui.Messages(),
                          std::vector<std::string>{"Could not save file :|players.dat (writing it is not "
                                                   "permitted). " +
                                                   std::string(EXIT_NOT_SAVED)});
            else
                EXPECT_TRUE(ui.Messages().empty()) << ::testing::PrintToString(ui.Messages());
            EXPECT_EQ(m_folder.ReadFile("setup.dat"), SetupImage("car2000.lg"));
            EXPECT_EQ(FolderEntries(m_folder / "car2000.lg"), league);
        }
}

// The end the system asks for (a signal) leaves nobody to read the exit's panels: what could not
// be saved goes to stderr as well, the file and the reason, and the run's result is not 0. A
// league the exit could not save at all (its folder gone) is told there too, even when the user
// was told before. An exit that saved everything ends with 0 and says nothing; without a signal
// the panel alone tells a failure, as before.
TEST_F(StartupTest, AfterASignalWhatCouldNotBeSavedGoesToStderrAndTheResultSaysSo) {
    const std::string goneLine = std::string(LEAGUE_FOLDER_GONE_TITLE) + " " + LeagueFolderGoneText("car2000.lg") + "\n";
    enum class EFault { NONE, READ_ONLY_LEAGUE, FOLDER_GONE, FOLDER_GONE_TOLD, READ_ONLY_PROGRAM };
    struct CCase {
        const char* what;
        bool signal;
        EFault fault;
        int result;
        std::string stderrText;
    } cases[] = {
        {"a signal, everything saved", true, EFault::NONE, 0, ""},
        {"a signal, a player over a read-only folder", true, EFault::READ_ONLY_LEAGUE, NOT_SAVED_AT_END_RESULT,
         "Could not save file : players.dat (writing it is not permitted). " + std::string(EXIT_NOT_SAVED) + "\n"},
        {"a signal, the league's folder gone", true, EFault::FOLDER_GONE, NOT_SAVED_AT_END_RESULT, goneLine},
        {"a signal, the league's folder gone and told before", true, EFault::FOLDER_GONE_TOLD,
         NOT_SAVED_AT_END_RESULT, goneLine},
        {"a signal, the program folder read-only", true, EFault::READ_ONLY_PROGRAM, NOT_SAVED_AT_END_RESULT,
         "Could not save file : " + (m_folder / "setup.dat") + " (writing it is not permitted)\n"},
        {"a quit, a player over a read-only folder", false, EFault::READ_ONLY_LEAGUE, 0, ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        WriteLeague(m_folder);
        std::filesystem::remove(m_folder / "setup.dat");
        CRecordingServices services;
        std::optional<CReadOnlyFolder> readOnly;
        services.m_duringMainScreen = [&] {
            switch (c.fault) {
            case EFault::NONE:
                break;
            case EFault::READ_ONLY_LEAGUE:
                readOnly.emplace(m_folder / "car2000.lg");
                g_allPlayers[0]->Record().m_age = static_cast<int16_t>(g_allPlayers[0]->Record().m_age + 1);
                break;
            case EFault::FOLDER_GONE:
            case EFault::FOLDER_GONE_TOLD:
                RemoveFolder(m_folder / "car2000.lg");
                if (c.fault == EFault::FOLDER_GONE_TOLD)
                    TellLeagueFolderGone();
                break;
            case EFault::READ_ONLY_PROGRAM:
                readOnly.emplace(m_folder.Path());
                break;
            }
            if (c.signal)
                RequestTermination();
        };
        CRecordingLeagueUi ui;
        ::testing::internal::CaptureStderr();
        const int result = Run(services);
        const std::string told = ::testing::internal::GetCapturedStderr();
        readOnly.reset();
        ClearTerminationRequest();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(told, c.stderrText);
        // The panels told the same, as ever.
        if (c.fault != EFault::NONE) {
            EXPECT_FALSE(ui.Messages().empty());
        }
        EXPECT_EQ(services.m_calls.back(), "ReleaseGraphics");
    }
}

// A damaged league is named and left as it is; the fallback league opens in its place, or
// none when the fallback fails too.
TEST_F(StartupTest, ADamagedLeagueIsReportedAndLeftForTheFallback) {
    WriteLeague(m_folder);
    WriteLeague(m_folder, FALLBACK_LEAGUE_FOLDER);
    const int32_t count = MAX_PLAYER_SLOTS;
    ASSERT_TRUE(WriteRecord(m_folder / "car2000.lg/players.dat", 0, &count, sizeof count));
    const std::string damaged = m_folder.ReadFile("car2000.lg/players.dat");
    const std::string league = m_folder.ReadFile("car2000.lg/league.dat");
    for (const bool fallbackWhole : {true, false}) {
        SCOPED_TRACE(fallbackWhole);
        if (!fallbackWhole)
            m_folder.WriteFile("car2001.lg/Teams.dat", "cut");
        m_folder.WriteFile("setup.dat", SetupImage("car2000.lg"));
        CRecordingServices services;
        CRecordingLeagueUi ui;
        EXPECT_EQ(Run(services), 0);
        std::vector<std::string> messages = {
            "Could not open league!|car2000.lg: players.dat holds 3 players, not 32767."};
        if (!fallbackWhole)
            messages.push_back("Could not open league!|car2001.lg: Teams.dat holds 0 teams, not 2.");
        EXPECT_EQ(ui.Messages(), messages);
        EXPECT_EQ(services.m_leagueFolderSeen, "car2001.lg");
        EXPECT_EQ(services.m_teamsSeen, fallbackWhole ? 2 : 0);
        EXPECT_EQ(services.m_playersSeen, fallbackWhole ? 3 : 0);
        EXPECT_EQ(m_folder.ReadFile("car2000.lg/players.dat"), damaged);
        EXPECT_EQ(m_folder.ReadFile("car2000.lg/league.dat"), league);
        EXPECT_EQ(m_folder.ReadFile("car2001.lg/Teams.dat").size(),
                  fallbackWhole ? 3u * TEAM_RECORD_SIZE : 3u);
        EXPECT_EQ(m_folder.ReadFile("setup.dat"), SetupImage("car2001.lg"));
        TearDown();
    }

    // A user's league that fails gives way to the default league first.
    WriteLeague(m_folder);
    WriteLeague(m_folder, "mine.lg");
    m_folder.WriteFile("mine.lg/Teams2.dat", "");
    m_folder.WriteFile("setup.dat", SetupImage("mine.lg"));
    CRecordingServices services;
    CRecordingLeagueUi ui;
    EXPECT_EQ(Run(services), 0);
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"Could not open league!|mine.lg: Teams2.dat holds 0 teams, not 2."});
    EXPECT_EQ(services.m_leagueFolderSeen, "car2000.lg");
    EXPECT_EQ(services.m_playersSeen, 3);
    EXPECT_EQ(m_folder.ReadFile("mine.lg/Teams2.dat"), "");
}

TEST_F(StartupTest, DamagedFilesNeverStopTheStartOrTheQuit) {
    std::mt19937 random(7);
    const auto noise = [&](std::size_t size) {
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        return bytes;
    };
    struct CCase {
        const char* file;
        std::size_t size;
    } cases[] = {
        {"car2000.lg/league.dat", 1088},
        {"car2000.lg/league.dat", 300},
        {"car2000.lg/players.dat", 30000},
        {"car2000.lg/players.dat", 7},
        {"car2000.lg/special.dat", 50},
        {"Eras.dat", 133},
        {"injury.txt", 5000},
        {"names.dat", 3000},
        {"fnames.dat", 10},
        {"setup.dat", 100},
        {"setup.dat", 1000},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.size));
        CTempFolder folder;
        WriteLeague(folder);
        folder.WriteFile(c.file, noise(c.size));
        CRecordingServices services;
        CRecordingLeagueUi ui;
        CCurrentFolder current(folder.Path());
        EXPECT_EQ(RunProgram(services), 0);
        EXPECT_EQ(services.m_calls.back(), "ReleaseGraphics");
    }
}

} // namespace
