// The CPU the game screen spends from the end being asked (a termination signal) in the middle
// of a play to the return of the game, and on to the end of its finish.
//
//   gamescreen_end [moments] [league folder|test]
//
// Plays a displayed exhibition game of two computer-managed teams on the headless window, the
// CONTINUE of every pass clicked at once. Its play-by-play is paced on the virtual clock until
// the request: the request comes in the middle of the announcer's pacing wait number 1, 2, 4,
// 8... (moments of them, 6 by default), spread over the first innings, and the program's own
// clock takes over from there, so that any pacing the game still did would pass in real time.
// Prints, for each moment, the CPU milliseconds and the wall milliseconds to the return of the
// game and to the end of its finish, and the waits the game made after the request.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchLeague.h"
#include "engine/Game.h"
#include "gamescreen/GameScreen.h"
#include "league/LeagueStep.h"
#include "league/Team.h"
#include "news/NewspaperStories.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/termination.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "stats/PlayerStatistics.h"
#include "ui/FontSources.h"
#include "ui/PanelLeagueUi.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
constexpr int DEFAULT_MOMENTS = 6;
// The play-by-play's middle speed: 600 ms a line.
constexpr int MIDDLE_PBP_SPEED = 3;

// The pacing wait at which the request comes; the waits counted so far; the CPU and wall clock
// at the request.
int g_requestAtWait = 0;
int g_waits = 0;
int g_waitsAfterRequest = 0;
double g_cpuAtRequest = 0;
std::chrono::steady_clock::time_point g_wallAtRequest;

// In place of the window's hook: the program's waits on the virtual clock come here once each.
// At the chosen one the end is asked and the real clock takes over; a wait after that returns
// as the window's hook does once the end is asked, without sleeping.
void CountWait(int) {
    if (IsTerminationRequested()) {
        ++g_waitsAfterRequest;
        return;
    }
    if (++g_waits != g_requestAtWait)
        return;
    RequestTermination();
    g_cpuAtRequest = ProcessCpuSeconds();
    g_wallAtRequest = std::chrono::steady_clock::now();
    clocktest::UseVirtualClock(false);
}

// The user of a game left to itself: the CONTINUE of each pass (and of the set-up screens) is
// clicked as soon as it is drawn, a key goes to a pause of the play-by-play, and otherwise a
// moment of virtual time passes.
class CContinuingUser {
public:
    CContinuingUser() {
        headless::WhenScriptRunsDry([this] {
            if (!Click({"CONTINUE", "CONTINUE GAME"}) && !PressAtPause())
                headless::Advance(100);
            // What was drawn has been looked at: the log stays small over a long game.
            headless::ClearDrawLog();
            m_seenUpTo = 0;
        });
    }
    ~CContinuingUser() { headless::WhenScriptRunsDry({}); }
    CContinuingUser(const CContinuingUser&) = delete;
    CContinuingUser& operator=(const CContinuingUser&) = delete;

private:
    bool Click(const std::vector<std::string>& captions) {
        const std::vector<CDrawRecord>& log = headless::DrawLog();
        for (std::size_t i = log.size(); i-- > m_seenUpTo;)
            for (const std::string& caption : captions)
                if (log[i].kind == EDrawKind::Text && log[i].text == caption) {
                    headless::Click(log[i].left, log[i].top + 6);
                    m_seenUpTo = log.size();
                    return true;
                }
        return false;
    }
    bool PressAtPause() {
        const std::vector<CDrawRecord>& log = headless::DrawLog();
        for (std::size_t i = log.size(); i-- > m_seenUpTo;)
            if (log[i].kind == EDrawKind::Text && log[i].text.rfind("Press a key or mouse button to continue", 0) == 0) {
                headless::Key(VK_SPACE);
                m_seenUpTo = log.size();
                return true;
            }
        m_seenUpTo = log.size();
        return false;
    }
    std::size_t m_seenUpTo = 0;
};

// The screen fonts of the program folder, linked to the installed ones; every team left to
// the computer.
bool FurnishBenchLeague(const CBenchFolder& work) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(work.Path() / "graphics", ec);
    for (const CFontSource& font : PROGRAM_FONTS)
        fs::create_symlink(font.installed, work.Path() / "graphics" / font.programName, ec);
    InvalidatePathCache();
    CLeagueStep step("The bench's change of the managers was interrupted and has been undone.");
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        if (!team.Load(number))
            return false;
        team.m_isHumanManaged = 0;
        if (!team.Save(number))
            return false;
    }
    return step.Commit();
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main(int argc, char** argv) {
    const int moments = argc > 1 ? std::max(1, std::atoi(argv[1])) : DEFAULT_MOMENTS;
    const std::string league = argc > 2 ? argv[2] : "test";

    CBenchFolder work("gamescreen_end");
    if (!PrepareGivenBenchLeague(work, league) || !FurnishBenchLeague(work)) {
        std::fprintf(stderr, "gamescreen_end: the league could not be prepared\n");
        return 1;
    }
    headless::COptions options;
    options.virtualClock = true;
    headless::Start(options);
    ReadGraphicsIni();
    if (InitApp() != 0) {
        std::fprintf(stderr, "gamescreen_end: no headless display\n");
        headless::Stop();
        return 1;
    }
    LoadAllBitmaps();
    CreateFontsAndPens();
    CLeagueUi* const previousUi = InstallPanelLeagueUi();
    CPlayerStatistics statistics;
    CNewspaperStories stories;
    CAnnouncer announcer{CommentaryPanel()};
    CDisplayedGameScreen gameScreen;
    g_league->m_pbpSpeed = MIDDLE_PBP_SPEED;

    std::printf("%-8s %-12s %-12s %-14s %-14s %s\n", "wait", "cpu_return", "wall_return", "cpu_finished",
                "wall_finished", "waits_after");
    std::fflush(stdout);
    int wait = 1;
    for (int moment = 0; moment < moments; ++moment, wait *= 2) {
        ClearTerminationRequest();
        clocktest::UseVirtualClock(true);
        g_requestAtWait = wait;
        g_waits = 0;
        g_waitsAfterRequest = 0;
        SetWaitHook(CountWait);
        double cpuReturn = 0;
        double wallReturn = 0;
        {
            CContinuingUser user;
            CGame game(2, 1, false, true, 0);
            if (game.m_ready)
                game.Play();
            if (IsTerminationRequested()) {
                cpuReturn = (ProcessCpuSeconds() - g_cpuAtRequest) * 1000;
                wallReturn = MillisecondsSince(g_wallAtRequest);
            }
        }
        if (!IsTerminationRequested()) {
            std::printf("%-8d the game ended before this wait\n", wait);
            break;
        }
        std::printf("%-8d %-12.3f %-12.3f %-14.3f %-14.3f %d\n", wait, cpuReturn, wallReturn,
                    (ProcessCpuSeconds() - g_cpuAtRequest) * 1000, MillisecondsSince(g_wallAtRequest),
                    g_waitsAfterRequest);
        std::fflush(stdout);
    }
    ClearTerminationRequest();
    g_leagueUi = previousUi;
    RemoveFonts();
    ReleaseGraphics();
    headless::Stop();
    return 0;
}
