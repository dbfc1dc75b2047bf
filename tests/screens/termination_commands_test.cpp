// A termination signal (SIGTERM, SIGHUP, SIGINT) at spread moments of each long command, in a
// whole run of the program on a league in use: the command returns, the main screen ends without
// asking, the program's exit path saves, no journal (undo.jnl) is left, and the league opens again
// whole with nothing to undo. A run of days keeps exactly the days it finished.
//
// The program sees a signal only where it looks for one (every poll of the window, every check
// between games, every pacing wait): a signal at any moment of a command is a request found by
// one of its looks. Each command is first run whole to count its looks; the request is then
// placed at looks spread evenly over that count. A displayed game is also cut as it shows a line
// of play-by-play, before the line's pace; from any request the program ends with less virtual
// time than one line's pace. A command asked for once the end is asked does not begin.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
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
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/termination.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryOutput.h"
#include "playbyplay/CommentaryPanel.h"
#include "screens/ExhibitionGame.h"
#include "screens/LeagueMainScreen.h"
#include "screens/StartupServices.h"
#include "season/CalendarScreen.h"
#include "setup/CareerLeague.h"
#include "setup/CreateLeagueScreen.h"
#include "gamescreen/GameScreenCodes.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/FolderEntries.h"
#include "support/LeagueInUseFixture.h"
#include "support/LeagueIntegrity.h"
#include "support/TempFolder.h"
#include "support/TemplateProgram.h"
#include "support/UnsteppedChanges.h"
#include "transactions/CoachHiringScreen.h"
#include "transactions/DraftScreen.h"
#include "transactions/FreeAgency.h"
#include "transactions/FreeAgentPoolScreen.h"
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
// The time the program may let pass from a request to its end, on the virtual clock (which only
// polls and waits move): less than one line of the slowest play-by-play, so no pacing wait (a
// line, a replayed line, the pause between games) goes on after the request.
constexpr uint32_t MS_TO_END = 1000;
// The moment of a request made before the command looks for one: found at its first look.
constexpr unsigned long long BEFORE_ITS_FIRST_LOOK = ~0ULL;

// Answers whatever a command asks as a user who goes ahead (Enter: a question's Yes, a prompt's
// value); a displayed game is set up (Enter on its CONTINUE) and left to itself, its pauses
// passing on the virtual clock.
enum class EAnswers { GO_AHEAD, LET_TIME_PASS };

// The lines of play-by-play still to be shown before the request comes (0: none to come); when
// it came.
unsigned long long g_linesToRequest = 0;
uint32_t g_ticksAtLineRequest = 0;

// The announcer's box, counting each line as it is shown.
class CLineCountingPanel : public CCommentaryOutput {
public:
    void DrawBox(bool fadeIn) override { m_panel.DrawBox(fadeIn); }
    void DrawLine(int row, const std::string& text, int color) override { m_panel.DrawLine(row, text, color); }
    void DrawPauseLine() override { m_panel.DrawPauseLine(); }
    void Present() override {
        m_panel.Present();
        if (g_linesToRequest != 0 && --g_linesToRequest == 0) {
            RequestTermination();
            g_ticksAtLineRequest = GetTickCount();
        }
    }
    void SetAlignmentLeft() override { m_panel.SetAlignmentLeft(); }
    int TextColor() const override { return m_panel.TextColor(); }
    void SetTextColor(int color) override { m_panel.SetTextColor(color); }

private:
    CCommentaryOutput& m_panel = CommentaryPanel();
};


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
    // A signal comes at any moment, not only at a look: the request comes also as a displayed
    // game shows its nth line of play-by-play, before it paces it, without a whole run first.
    std::vector<unsigned long long> linesInto{};
};

// Where a test's request comes: at a look for it, or as a line of play-by-play is shown.
enum class EMoment { LOOK, LINE };

// What a run of the program with one command saw.
struct COutcome {
    unsigned long long looks = 0; // the command's looks for a signal
    unsigned long long lookAtShown = 0; // the look at which the screen it shows waited
    bool requested = false;       // whether the request came while it ran
    int dayInMemory = 0;          // the league's day as the command left it
    std::size_t playersInMemory = 0; // the players the program held as the command left
    // The league's folder as the command found it (after its set-up).
    std::map<std::string, std::string> folderBefore{};
    // The virtual time from the request to the program's end.
    uint32_t msAfterRequest = 0;
};

// The program's start-up and exit around one command in place of the user's session: the main
// screen opens, the command runs, and the main screen goes on as it does after any command (it
// ends at once when the program is to end).
class CCommandServices : public CDisplayStartupServices {
public:
    CCommandServices(const CCommand& command, unsigned long long moment, EMoment kind, COutcome& outcome)
        : m_command(command), m_moment(moment), m_kind(kind), m_outcome(outcome) {}

    void RunMainScreen() override {
        {
            CLeagueMainScreen screen;
            if (m_command.before)
                m_command.before();
            m_outcome.folderBefore = FolderEntries(ProgramPath(g_leagueFolder));
            const unsigned long long before = TerminationLooks();
            if (m_moment == BEFORE_ITS_FIRST_LOOK) {
                RequestTermination();
                m_ticksAtRequest = GetTickCount();
                headless::LimitPolls(POLLS_TO_END);
            } else if (m_moment != 0 && m_kind == EMoment::LINE) {
                g_linesToRequest = m_moment;
                g_ticksAtLineRequest = 0;
                headless::LimitPolls(POLLS_TO_END * 10);
            } else if (m_moment != 0) {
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
            g_linesToRequest = 0;
            m_outcome.looks = TerminationLooks() - before;
            m_outcome.requested = IsTerminationRequested();
            m_outcome.dayInMemory = g_league->m_dayNumber;
            m_outcome.playersInMemory = g_allPlayers.size();
        }
        g_menuBar.reset();
        // Without a request to come the user would go on; the run ends here as a quit would. A
        // request to come that the command never looked for is found by the main screen.
        if (m_moment != 0)
            CDisplayStartupServices::RunMainScreen();
    }

    // When the request came (0: it never did).
    uint32_t TicksAtRequest() const {
        if (m_moment == BEFORE_ITS_FIRST_LOOK)
            return m_ticksAtRequest;
        return m_kind == EMoment::LINE ? g_ticksAtLineRequest : TicksAtRequestSetToCome();
    }

private:
    const CCommand& m_command;
    unsigned long long m_moment;
    EMoment m_kind;
    COutcome& m_outcome;
    uint32_t m_ticksAtRequest = 0;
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
    COutcome RunWith(const CCommand& command, unsigned long long moment, EMoment kind = EMoment::LOOK) {
        COutcome outcome;
        [&] { ASSERT_NO_FATAL_FAILURE(PutInPlace(command.state)); }();
        ClearTerminationRequest();
        headless::Start();
        {
            CPlayerStatistics statistics;
            CNewspaperStories stories;
            CLineCountingPanel panel;
            CAnnouncer announcer{panel};
            CDisplayedGameScreen gameScreen;
            CCommandServices services(command, moment, kind, outcome);
            try {
                EXPECT_EQ(RunProgram(services), 0);
                if (moment != 0 && services.TicksAtRequest() != 0)
                    outcome.msAfterRequest = GetTickCount() - services.TicksAtRequest();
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
        if (looks.empty() && command.linesInto.empty()) {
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
        std::vector<std::pair<EMoment, unsigned long long>> moments;
        for (const unsigned long long look : looks)
            moments.emplace_back(EMoment::LOOK, look);
        for (const unsigned long long line : command.linesInto)
            moments.emplace_back(EMoment::LINE, line);
        for (const auto& [kind, moment] : moments) {
            SCOPED_TRACE(kind == EMoment::LINE ? "the request at the line of play-by-play " + std::to_string(moment)
                                                  : "the request at look " + std::to_string(moment) + " of " +
                                                        std::to_string(whole.looks));
            const COutcome cut = RunWith(command, moment, kind);
            EXPECT_EQ(cut.requested, whole.looks != 0 || !command.looksInto.empty() || kind == EMoment::LINE);
            EXPECT_LT(cut.msAfterRequest, MS_TO_END);
            EXPECT_EQ(OpenedProblems(&cut, command), std::vector<std::string>());
            // A run of days stops where the request found it, never after the whole run's end.
            if (command.runOfDays) {
                EXPECT_LE(cut.dayInMemory, whole.dayInMemory);
            }
        }
    }

    // A command asked for as the program is to end does not begin: the end asked before its first
    // look (a question it asks first takes it), or at the question that comes last before it would
    // begin, leaves the league's folder byte for byte and the league the program holds as it was.
    // Each command is first run whole, to show that it changes the folder when nobody asks the end.
    void CheckNothingBegins(const CCommand& command) {
        SCOPED_TRACE(command.name);
        const COutcome whole = RunWith(command, 0);
        EXPECT_NE(FolderEntries(LeagueFolder()), whole.folderBefore) << "the whole run changed nothing";
        std::vector<unsigned long long> moments = {BEFORE_ITS_FIRST_LOOK};
        if (!command.shows.empty()) {
            EXPECT_NE(whole.lookAtShown, 0u) << "the run never showed " << command.shows;
            moments.push_back(whole.lookAtShown);
        }
        for (const unsigned long long moment : moments) {
            SCOPED_TRACE(moment == BEFORE_ITS_FIRST_LOOK ? std::string("the end asked before its first look")
                                                         : "the end asked at look " + std::to_string(moment));
            std::size_t playersBefore = 0;
            int dayBefore = 0;
            CCommand observed = command;
            observed.before = [&] {
                if (command.before)
                    command.before();
                playersBefore = g_allPlayers.size();
                dayBefore = g_league->m_dayNumber;
            };
            const COutcome cut = RunWith(observed, moment);
            EXPECT_TRUE(cut.requested);
            EXPECT_EQ(cut.dayInMemory, dayBefore);
            EXPECT_EQ(cut.playersInMemory, playersBefore);
            EXPECT_EQ(FolderEntries(LeagueFolder()), cut.folderBefore);
            EXPECT_LT(cut.msAfterRequest, MS_TO_END);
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

// Every team left to the computer, so that a displayed game plays itself; at the slowest
// play-by-play, whose pace of one line is longer than the program may take to end.
void NoTeamManagedByHand() {
    CLeagueStep step("The test's change of the managers was interrupted and has been undone.");
    g_league->m_pbpSpeed = 1;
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

// Two lines of play-by-play, of the first play and a few plays in, keep the test under a minute
// in the sanitizer build beside its looks (each moment is a whole run of the program).
TEST_F(TerminationCommandsTest, AGameOnTheGameScreen) {
    CheckCommand({"a game on the game screen", ELeagueInUse::SEASON, NoTeamManagedByHand,
                  [] {
                      CCalendarScreen calendar;
                      calendar.PlayGame(0, false);
                  },
                  false, EAnswers::LET_TIME_PASS, {}, false, {20, 200, 2000, 20000}, {}, true, {2, 9}});
}

TEST_F(TerminationCommandsTest, TheExportAndTheExhibition) {
    const CCommand commands[] = {
        {"Master HTML Export", ELeagueInUse::SEASON, {}, [] { g_mainScreenTargets.generateWebSite(); }, false,
         EAnswers::GO_AHEAD, {}, true},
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

TEST_F(TerminationCommandsTest, NoRunOfDaysBeginsOnceTheEndIsAsked) {
    const CCommand commands[] = {
        {"Simulate SEASON", ELeagueInUse::SEASON, {}, [] { RunCalendarCommand(CMD_SIM_SEASON); }, true},
        {"Simulate MONTH", ELeagueInUse::SEASON, {}, [] { RunCalendarCommand(CMD_SIM_MONTH); }, true},
        {"Simulate WEEK", ELeagueInUse::SEASON, {}, [] { RunCalendarCommand(CMD_SIM_WEEK); }, true},
        {"Simulate DAY", ELeagueInUse::SEASON, {}, [] { RunCalendarCommand(CMD_SIM_DAY); }, true},
        {"the postseason", ELeagueInUse::POSTSEASON, {}, [] { RunCalendarCommand(CMD_SIM_SEASON); }, true},
    };
    for (const CCommand& command : commands)
        CheckNothingBegins(command);
}

TEST_F(TerminationCommandsTest, NoGameNorPlayerIsMadeOnceTheEndIsAsked) {
    const auto internetLeague = [] {
        CLeagueStep step("The test's change to an internet league was interrupted and has been undone.");
        g_league->m_isInternetLeague = 1;
        ASSERT_TRUE(step.Commit());
    };
    const CCommand commands[] = {
        {"a game's Sim", ELeagueInUse::SEASON, {}, [] { RunCalendarCommand(CMD_SIM_GAME_BASE); }, true},
        {"an internet league's exporting day", ELeagueInUse::SEASON, internetLeague,
         [] { RunCalendarCommand(CMD_SIM_DAY); }, true, EAnswers::GO_AHEAD, {}, false, {},
         "Export the results to a file ?"},
        {"Create Player", ELeagueInUse::SEASON, {},
         [] {
             CFreeAgentPoolScreen screen(nullptr);
             screen.RunCommand(CMD_POOL_CREATE_PLAYER);
         },
         // A youngster, a pitcher (the popup's first button); then into the draft and its message.
         false, EAnswers::GO_AHEAD,
         [] {
             headless::Key(VK_RETURN);
             headless::Click(370, 375);
         },
         false, {}, "Make him available for rookie draft ?"},
    };
    for (const CCommand& command : commands)
        CheckNothingBegins(command);
}

} // namespace
