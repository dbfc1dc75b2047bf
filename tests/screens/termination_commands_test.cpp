// A termination signal (SIGTERM, SIGHUP, SIGINT) at spread moments of each long command, in a
// whole run of the program on a league in use: the command returns, the main screen ends without
// asking, the program's exit path saves, no journal (undo.jnl) is left, and the league opens again
// whole with nothing to undo. A run of days keeps exactly the days it finished.
//
// The program sees a signal only where it looks for one (every poll of the window, every check
// between games): a signal at any moment of a command is a request found by one of its looks.
// Each command is first run whole to count its looks; the request is then placed at looks spread
// evenly over that count.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenTestSupport.h"
#include "WalkLeague.h"
#include "gamescreen/GameScreen.h"
#include "league/League.h"
#include "league/LeagueCheck.h"
#include "league/LeagueStep.h"
#include "league/Team.h"
#include "league/startup.h"
#include "news/NewspaperStories.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/termination.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "screens/ExhibitionGame.h"
#include "screens/LeagueMainScreen.h"
#include "screens/StartupServices.h"
#include "season/CalendarScreen.h"
#include "setup/CareerLeague.h"
#include "setup/CreateLeagueScreen.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/LeagueInUseFixture.h"
#include "support/LeagueIntegrity.h"
#include "support/TempFolder.h"
#include "support/TemplateProgram.h"
#include "support/UnsteppedChanges.h"
#include "transactions/CoachHiringScreen.h"
#include "transactions/DraftScreen.h"
#include "transactions/FreeAgency.h"
#include "transactions/FreeAgencyScreen.h"
#include "ui/MainScreenTargets.h"
#include "ui/PanelLeagueUi.h"
#include "ui/commands.h"
#include "ui/display.h"

namespace fs = std::filesystem;

namespace {

// The moments of each command, spread evenly over its looks: enough to reach its beginning, its
// middle and its end while the whole test stays well under a minute in the sanitizer build.
constexpr int MOMENTS = 3;
// Answers a command gets in its whole run (a question's Yes, a prompt's Enter); the pauses of
// a displayed game it may wait through.
constexpr int MAX_ANSWERS_GIVEN = 200;
constexpr int MAX_PAUSES_PASSED = 100000;
// More than the program polls from a request to its end.
constexpr unsigned long long POLLS_TO_END = 10000;

// Answers whatever a command asks as a user who goes ahead (Enter: a question's Yes, a prompt's
// value); a displayed game is set up (Enter on its CONTINUE) and left to itself, its pauses
// passing on the virtual clock.
enum class EAnswers { GO_AHEAD, LET_TIME_PASS };

class CAnsweringUser {
public:
    explicit CAnsweringUser(EAnswers answers) {
        headless::SetWaitsPassTime(true);
        headless::WhenScriptRunsDry([this, answers] {
            const bool goAhead = answers == EAnswers::GO_AHEAD;
            if (m_answers++ >= (goAhead ? MAX_ANSWERS_GIVEN : MAX_PAUSES_PASSED))
                return;
            NoteShown();
            if (goAhead)
                headless::Key(VK_RETURN);
            else if (!ClickNewContinue() && !GoOnFromNewPause())
                headless::Advance(100);
        });
    }
    ~CAnsweringUser() {
        headless::WhenScriptRunsDry({});
        headless::SetWaitsPassTime(false);
    }
    CAnsweringUser(const CAnsweringUser&) = delete;
    CAnsweringUser& operator=(const CAnsweringUser&) = delete;

    // The look at which a screen whose text begins with this waited for its answer first (0:
    // none came).
    void Watch(const std::string& text) { m_watched = text; }
    unsigned long long LookAtWatched() const { return m_lookAtWatched; }

private:
    void NoteShown() {
        const std::vector<CDrawRecord>& log = headless::DrawLog();
        for (std::size_t i = m_watchedUpTo; !m_watched.empty() && m_lookAtWatched == 0 && i < log.size(); ++i)
            if (log[i].kind == EDrawKind::Text && log[i].text.rfind(m_watched, 0) == 0)
                m_lookAtWatched = TerminationLooks();
        m_watchedUpTo = log.size();
    }


    // A click on a CONTINUE (or CONTINUE GAME, a centred caption) drawn since the last one
    // clicked: the game's set-up screens go on. False when none was drawn.
    bool ClickNewContinue() {
        const std::vector<CDrawRecord>& log = headless::DrawLog();
        for (std::size_t i = log.size(); i-- > m_clickedUpTo;) {
            if (log[i].kind == EDrawKind::Text && (log[i].text == "CONTINUE" || log[i].text == "CONTINUE GAME")) {
                headless::Click(log[i].left, log[i].top + 6);
                m_clickedUpTo = log.size();
                return true;
            }
        }
        return false;
    }

    // A key at a pause of the play-by-play drawn since the last answer.
    bool GoOnFromNewPause() {
        const std::vector<CDrawRecord>& log = headless::DrawLog();
        for (std::size_t i = log.size(); i-- > m_pausedUpTo;) {
            if (log[i].kind == EDrawKind::Text && log[i].text.rfind("Press a key or mouse button to continue", 0) == 0) {
                headless::Key(VK_SPACE);
                m_pausedUpTo = log.size();
                return true;
            }
        }
        m_pausedUpTo = log.size();
        return false;
    }

    int m_answers = 0;
    std::string m_watched;
    unsigned long long m_lookAtWatched = 0;
    std::size_t m_watchedUpTo = 0;
    std::size_t m_clickedUpTo = 0;
    std::size_t m_pausedUpTo = 0;
};

struct CCommand {
    std::string name{};
    ELeagueInUse state = ELeagueInUse::SEASON;
    // Sets the league up in memory before the command (may be empty).
    std::function<void()> before{};
    std::function<void()> run{};
    bool runOfDays = false;
    EAnswers answers = EAnswers::GO_AHEAD;
    // Input the command is given first (a team picked); the answers follow.
    std::function<void()> script{};
    // What the command leaves outside the league's folder changes what its next run asks (the
    // export's site folder, created once): the whole run is made twice, the second counted.
    bool settlesOnItsFirstRun = false;
    // A displayed game's looks are counted in thousands a minute of its play, and a whole game
    // takes too long for a test: the request comes at these looks, spread over its first
    // innings, without a whole run first.
    std::vector<unsigned long long> looksInto{};
    // A screen the whole run shows (the beginning of one of its texts): the request comes also
    // while it waits for its answer.
    std::string shows{};
    // Whether the league it leaves is to be ready to play (checked whole); a historic league is
    // made without its active rosters, which its League Setup makes with the schedule.
    bool readyToPlay = true;
};

// What a run of the program with one command saw.
struct COutcome {
    unsigned long long looks = 0; // the command's looks for a signal
    unsigned long long lookAtShown = 0; // the look at which the screen it shows waited
    bool requested = false;       // whether the request came while it ran
    int dayInMemory = 0;          // the league's day as the command left it
};

// The program's start-up and exit around one command in place of the user's session: the main
// screen opens, the command runs, and the main screen goes on as it does after any command (it
// ends at once when the program is to end).
class CCommandServices : public CDisplayStartupServices {
public:
    CCommandServices(const CCommand& command, unsigned long long moment, COutcome& outcome)
        : m_command(command), m_moment(moment), m_outcome(outcome) {}

    void RunMainScreen() override {
        {
            CLeagueMainScreen screen;
            if (m_command.before)
                m_command.before();
            const unsigned long long before = TerminationLooks();
            if (m_moment != 0) {
                RequestTerminationAfterLooks(m_moment);
                // A run that went on polling after the request (a loop that never ends) fails
                // the test instead of hanging it: the polls up to the request and as many again
                // as any screen needs to end.
                headless::LimitPolls(4 * m_moment + POLLS_TO_END);
            }
            {
                if (m_command.script)
                    m_command.script();
                CAnsweringUser user(m_command.answers);
                user.Watch(m_command.shows);
                m_command.run();
                if (user.LookAtWatched() != 0)
                    m_outcome.lookAtShown = user.LookAtWatched() - before;
            }
            m_outcome.looks = TerminationLooks() - before;
            m_outcome.requested = IsTerminationRequested();
            m_outcome.dayInMemory = g_league->m_dayNumber;
        }
        g_menuBar.reset();
        // Without a request to come the user would go on; the run ends here as a quit would. A
        // request to come that the command never looked for is found by the main screen.
        if (m_moment != 0)
            CDisplayStartupServices::RunMainScreen();
    }

private:
    const CCommand& m_command;
    unsigned long long m_moment;
    COutcome& m_outcome;
};

void RunCalendarCommand(int command) {
    CCalendarScreen calendar;
    calendar.HandleCommand(command);
}

class TerminationCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_kept = KeptWalkLeague();
        ASSERT_FALSE(m_kept.empty()) << "no league in use";
        // Every run of a command plays the same games, so that its looks come as they came in
        // the whole run.
        if (const char* seed = std::getenv("KORVANE_SEED"))
            m_savedSeed = seed;
        setenv("KORVANE_SEED", "66", 1);
        ResetDisplayGlobals();
        InstallTestFonts(m_folder.Path());
        m_folder.WriteFile("Graphics.INI", "/ test\nfullscreen mode,no\n");
        char buffer[PATH_MAX];
        m_savedFolder = getcwd(buffer, sizeof(buffer)) ? buffer : "/";
        ASSERT_EQ(chdir(m_folder.Path().c_str()), 0);
        InvalidatePathCache();
        g_programFolder = m_folder.Path() + "/";
        // The program folder's own files, as the walks' league was built with.
        ASSERT_TRUE(BuildTestLeague(WalkLeagueSpec(), "car2000.lg"));
        ASSERT_NO_FATAL_FAILURE(AddLeagueTemplate());
        m_targets = g_mainScreenTargets;
        InstallScreensOfTheLeague(g_mainScreenTargets);
        m_previousUi = InstallPanelLeagueUi();
    }
    void TearDown() override {
        if (m_savedSeed.empty())
            unsetenv("KORVANE_SEED");
        else
            setenv("KORVANE_SEED", m_savedSeed.c_str(), 1);
        ClearTerminationRequest();
        if (m_previousUi != nullptr)
            g_leagueUi = m_previousUi;
        g_mainScreenTargets = m_targets;
        g_command = CMD_NONE;
        EXPECT_EQ(chdir(m_savedFolder.c_str()), 0);
        InvalidatePathCache();
        ResetDisplayGlobals();
        g_programFolder.clear();
        g_leagueFolder.clear();
    }

    // The league template new leagues are made from (create/), as the program folder has it: a
    // small league, its parks up to the new teams' one, its logos.
    void AddLeagueTemplate() {
        BuildLeagueTemplate();
        g_league.reset();
        g_allPlayers.clear();
    }

    // The league folder the next start opens (setup.dat's).
    std::string LeagueFolder() const {
        ReadSetupFile();
        return m_folder.Path() + "/" + g_leagueFolder;
    }

    // The kept state as the program folder's league, and the only one: a league a run made
    // (and the folder it was being made in) is gone.
    void PutInPlace(ELeagueInUse state) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory() && name != LEAGUE_TEMPLATE_FOLDER && name != "graphics" &&
                (name.front() == '.' || entry.path().extension() == ".lg"))
                fs::remove_all(entry.path(), error);
        }
        fs::remove(m_folder / "setup.dat", error);
        fs::copy(fs::path(m_kept) / LeagueInUseStateFolder(state), m_folder / "car2000.lg", fs::copy_options::recursive,
                 error);
        ASSERT_FALSE(error) << error.message();
    }

    // One whole run of the program with the command, the request at the moment (0: none).
    COutcome RunWith(const CCommand& command, unsigned long long moment) {
        COutcome outcome;
        [&] { ASSERT_NO_FATAL_FAILURE(PutInPlace(command.state)); }();
        ClearTerminationRequest();
        headless::Start();
        {
            CPlayerStatistics statistics;
            CNewspaperStories stories;
            CAnnouncer announcer{CommentaryPanel()};
            CDisplayedGameScreen gameScreen;
            CCommandServices services(command, moment, outcome);
            try {
                EXPECT_EQ(RunProgram(services), 0);
            } catch (const headless::CPollLimitReached&) {
                ADD_FAILURE() << "the run went on polling after the request";
            } catch (const headless::CScriptExhausted&) {
                const std::vector<std::string> texts = headless::TextsDrawn();
                std::string last;
                for (std::size_t i = texts.size() > 30 ? texts.size() - 30 : 0; i < texts.size(); ++i)
                    last += texts[i] + " | ";
                ADD_FAILURE() << "the run waited for input: " << last;
            }
        }
        headless::LimitPolls(0);
        headless::Stop();
        ClearTerminationRequest();
        return outcome;
    }

    // The league's problems as the program holds it after opening the folder (none for a sound
    // league); the folder itself as the next start finds it: no journal, nothing to undo.
    std::vector<std::string> OpenedProblems(const COutcome* outcome, const CCommand& command) {
        const std::string folder = LeagueFolder();
        EXPECT_FALSE(FileExists(folder + "/" + FILE_STEP_JOURNAL));
        EXPECT_EQ(RecoverInterruptedStep(folder), "");
        EXPECT_EQ(CheckLeagueFolder(folder), "");
        InvalidatePathCache();
        g_league = std::make_unique<CLeague>();
        g_specialFeats = std::make_unique<CSpecialFeats>();
        ReloadLeagueFromFolder();
        std::vector<std::string> problems;
        // A league made with a draft has its rosters to fill first.
        const bool playable = command.readyToPlay && g_league->m_isInitialDraftPending == 0;
        for (const std::string& problem : playable ? CheckLeagueIntegrity() : std::vector<std::string>()) {
            // The jobs the coach hiring is there to fill.
            if (g_league->m_isCoachHiringPeriod == 0 || problem.find("has no fitting coach") == std::string::npos)
                problems.push_back(problem);
        }
        // Every day the run finished is in the folder, and no day it did not.
        if (outcome != nullptr && command.runOfDays) {
            EXPECT_EQ(g_league->m_dayNumber, outcome->dayInMemory);
        }
        g_league.reset();
        g_specialFeats.reset();
        g_allPlayers.clear();
        return problems;
    }

    // The command run whole, then with the request at evenly spread moments of it; the league
    // sound before, after the whole run and after each cut one.
    void CheckCommand(const CCommand& command) {
        SCOPED_TRACE(command.name);
        PutInPlace(command.state);
        EXPECT_EQ(OpenedProblems(nullptr, command), std::vector<std::string>());
        std::vector<unsigned long long> looks = command.looksInto;
        COutcome whole;
        if (looks.empty()) {
            whole = RunWith(command, 0);
            if (command.settlesOnItsFirstRun)
                whole = RunWith(command, 0);
            ASSERT_FALSE(whole.requested);
            EXPECT_EQ(OpenedProblems(&whole, command), std::vector<std::string>());
            // A command that never looks for a signal finishes its step whole: the request comes
            // at the first look after it (one moment is enough).
            const unsigned long long moments = whole.looks == 0 ? 1 : MOMENTS;
            for (unsigned long long moment = 1; moment <= moments; ++moment)
                looks.push_back(std::max<unsigned long long>(whole.looks * moment / (moments + 1), 1));
            if (!command.shows.empty()) {
                EXPECT_NE(whole.lookAtShown, 0u) << "the run never showed " << command.shows;
                if (whole.lookAtShown != 0)
                    looks.push_back(whole.lookAtShown);
            }
        }
        for (const unsigned long long look : looks) {
            SCOPED_TRACE("the request at look " + std::to_string(look) + " of " + std::to_string(whole.looks));
            const COutcome cut = RunWith(command, look);
            EXPECT_EQ(cut.requested, whole.looks != 0 || !command.looksInto.empty());
            EXPECT_EQ(OpenedProblems(&cut, command), std::vector<std::string>());
            // A run of days stops where the request found it, never after the whole run's end.
            if (command.runOfDays) {
                EXPECT_LE(cut.dayInMemory, whole.dayInMemory);
            }
        }
    }

    CTempFolder m_folder;
    std::string m_savedFolder;
    std::string m_kept;
    std::string m_savedSeed;
    CMainScreenTargets m_targets;
    CLeagueUi* m_previousUi = nullptr;
};

TEST_F(TerminationCommandsTest, TheRegularSeasonsRunsOfDays) {
    const CCommand commands[] = {
        {"Simulate DAY", ELeagueInUse::SEASON, {}, [] { RunCalendarCommand(CMD_SIM_DAY); }, true},
        {"Simulate WEEK", ELeagueInUse::SEASON, {}, [] { RunCalendarCommand(CMD_SIM_WEEK); }, true},
        {"Simulate MONTH", ELeagueInUse::SEASON, {}, [] { RunCalendarCommand(CMD_SIM_MONTH); }, true},
        {"Simulate SEASON", ELeagueInUse::SEASON, {}, [] { RunCalendarCommand(CMD_SIM_SEASON); }, true},
    };
    for (const CCommand& command : commands)
        CheckCommand(command);
}

TEST_F(TerminationCommandsTest, ThePostseasonAndTheChallengesEnd) {
    const CCommand commands[] = {
        {"the postseason", ELeagueInUse::POSTSEASON, {}, [] { RunCalendarCommand(CMD_SIM_SEASON); }, true},
        // The challenge's score screen at the postseason's end.
        {"the challenge season's end", ELeagueInUse::POSTSEASON,
         [] {
             g_league->m_isChallengeMode = 1;
             if (g_league->m_humanTeam == 0)
                 g_league->m_humanTeam = 1;
         },
         [] { RunCalendarCommand(CMD_SIM_SEASON); }, true, EAnswers::GO_AHEAD, {}, false, {}, "YOUR SCORE: "},
    };
    for (const CCommand& command : commands)
        CheckCommand(command);
}

TEST_F(TerminationCommandsTest, TheChangeOfYearAndTheOffseason) {
    const CCommand commands[] = {
        {"the change of year", ELeagueInUse::SEASON_OVER, {}, [] { g_mainScreenTargets.proceedToNextYear(); }},
        {"the draft's rounds", ELeagueInUse::OFFSEASON, {},
         [] {
             CDraftScreen draft;
             draft.RunCommand(CMD_DRAFT_COMPUTER_FINISH);
         }},
        {"free agency's Finish All Rounds", ELeagueInUse::OFFSEASON, {},
         [] {
             FillFreeAgentPool(false);
             CFreeAgencyScreen agency;
             agency.RunCommand(CMD_FA_FINISH_ALL_ROUNDS);
             g_freeAgentPool.clear();
         }},
        {"coach hiring's Finish All Rounds", ELeagueInUse::OFFSEASON, {},
         [] {
             CCoachHiringScreen hiring;
             hiring.HandleCommand(CMD_HIRING_FINISH_ALL_ROUNDS);
         }},
    };
    for (const CCommand& command : commands)
        CheckCommand(command);
}

// Every team left to the computer, so that a displayed game plays itself.
void NoTeamManagedByHand() {
    CLeagueStep step("The test's change of the managers was interrupted and has been undone.");
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        ASSERT_TRUE(team.Load(number));
        team.m_isHumanManaged = 0;
        ASSERT_TRUE(team.Save(number));
    }
    ASSERT_TRUE(step.Commit());
}

TEST_F(TerminationCommandsTest, CreateNewLeagueAndTheHistoricImport) {
    const CCommand commands[] = {
        {"Create New League", ELeagueInUse::SEASON, {},
         [] {
             CCreateLeagueScreen screen;
             screen.m_leagueName = "Made";
             screen.HandleCommand(CREATE_GENERATE);
         }},
        // A historic league made from the example database of the historical statistics.
        {"the historic import", ELeagueInUse::SEASON, {},
         [] {
             CCreateLeagueScreen screen;
             screen.HandleCommand(CREATE_TYPE_HISTORIC);
             screen.m_leagueName = "Real";
             g_league->m_databasePath =
                 (fs::path(KORVANE_TEST_SOURCE_DIR) / ".." / "setup" / "data" / "stats4x").lexically_normal().string();
             screen.HandleCommand(CREATE_GENERATE);
         },
         false, EAnswers::GO_AHEAD, {}, false, {}, "Import complete!", false},
    };
    for (const CCommand& command : commands)
        CheckCommand(command);
}

TEST_F(TerminationCommandsTest, TheExportAndTheDisplayedGames) {
    const CCommand commands[] = {
        {"Master HTML Export", ELeagueInUse::SEASON, {}, [] { g_mainScreenTargets.generateWebSite(); }, false,
         EAnswers::GO_AHEAD, {}, true},
        {"a game on the game screen", ELeagueInUse::SEASON, NoTeamManagedByHand,
         [] {
             CCalendarScreen calendar;
             calendar.PlayGame(0, false);
         },
         false, EAnswers::LET_TIME_PASS, {}, false, {20, 200, 2000, 20000}},
        {"the exhibition", ELeagueInUse::SEASON, NoTeamManagedByHand, [] { PlayExhibitionGame(); }, false,
         EAnswers::LET_TIME_PASS,
         [] {
             ScriptTeamPick(1);
             ScriptTeamPick(2);
         },
         false, {20, 200, 2000, 20000}},
    };
    for (const CCommand& command : commands)
        CheckCommand(command);
}

} // namespace
