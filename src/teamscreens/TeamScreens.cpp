// The team screens' shared pieces and their installation in the main league screen.
#include "teamscreens/TeamScreens.h"

#include "league/League.h"
#include "league/Team.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "teamscreens/DepthChartScreen.h"
#include "teamscreens/FrontOfficeScreen.h"
#include "teamscreens/LineupScreen.h"
#include "teamscreens/PitchingStaffScreen.h"
#include "teamscreens/RosterMovesScreen.h"
#include "teamscreens/TeamCoachesScreen.h"
#include "teamscreens/TeamNewsScreen.h"
#include "teamscreens/TeamOverviewScreen.h"
#include "teamscreens/TeamScheduleScreen.h"
#include "teamscreens/TeamSetupScreen.h"
#include "teamscreens/TradeScreen.h"
#include "ui/MainScreenTargets.h"
#include "ui/ScreenButtons.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

// Carries the drawing order, the input loop and the leaving rules common to the team screens, and
// the table of functions that open them. The global g_command links the parts: RunTeamButtonScreen
// takes a code from it, returns with it still set when IsTeamScreenExitCode accepts it, and
// otherwise gives it to the screen's handler. DrawTeamScreen rebuilds the button table that this
// loop then tests for clicks.
int g_lastListSortCode = 20;

bool IsTeamScreenExitCode(int command) {
    if (command == CMD_QUIT || command == CMD_CLOSE)
        return true;
    // A screen's own codes have to stay outside 2000..2999, or the loop would leave before its
    // handler saw them.
    return command >= 2000 && command <= 2999 && command != CMD_TEAM_NEWS_REPORTS;
}

bool IsOtherTeamInChallenge(const CTeam& team) {
    return IsChallengeLeague() && team.m_number != g_league->m_humanTeam;
}

// Wider than the test above: in challenge mode any human-managed team passes, not just the
// league's m_humanTeam.
bool MayChangeTeamSettings(const CTeam& team) { return team.m_isHumanManaged || !IsChallengeLeague(); }

// With a null frame, teamNumber and title go unused; the screen draws its own logo and heading in
// drawContents.
void DrawTeamScreen(CScreenButtons& buttons, const CTeamScreenFrame* frame, int teamNumber,
                    const std::string& title, const std::function<void()>& drawContents) {
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    if (frame != nullptr) {
        SelectPanelTile(1);
        DrawFramedPanel(frame->left, frame->top, frame->width, frame->height, 200);
    }
    buttons.Clear();
    if (frame != nullptr) {
        if (frame->titlePanelWidth != 0) {
            SelectPanelTile(14);
            DrawPanel(frame->titlePanelLeft, frame->titlePanelTop, frame->titlePanelWidth, 80, 180);
        }
        DrawTeamLogo(teamNumber, frame->logoX, frame->logoY, 70, 70);
        SelectFontIndex(2);
        SetTextColorIndex(frame->titleColor);
        SetTextAlignment(frame->titleAlignment);
        DrawShadowedText(frame->titleX, frame->titleY, title);
    }
    drawContents();
    if (g_menuBar)
        g_menuBar->Draw();
    // Buttons are painted after the contents that added them, so panels drawn there cannot cover
    // them.
    buttons.DrawAll();
    if (CScreenButton* first = buttons.At(0))
        first->Focus();
    // Keeps the table's index in step with the button just focused; a screen without buttons gets
    // 0 too.
    buttons.m_focusedButton = 0;
    EndScreenBatch();
}

// The inner block destroys the news screen before the code that closed it is cleared, so that code
// cannot end the calling screen as well.
void ShowTeamNewsScreen(int teamNumber) {
    {
        CTeamNewsScreen screen(teamNumber);
        screen.Run();
    }
    g_command = CMD_NONE;
}

// Each target builds its screen on the stack for one visit and destroys it when Run returns, so no
// screen state outlives the visit.
void InstallTeamScreens(CMainScreenTargets& targets) {
    targets.teamOverview = [](CTeam& team) {
        CTeamOverviewScreen screen(team);
        screen.Run();
    };
    targets.pitchingStaff = [](CTeam& team) {
        CPitchingStaffScreen screen(team);
        screen.Run();
    };
    targets.lineups = [](CTeam& team) {
        CLineupScreen screen(team);
        screen.Run();
    };
    targets.depthCharts = [](CTeam& team) {
        CDepthChartScreen screen(team);
        screen.Run();
    };
    targets.frontOffice = [](CTeam& team) {
        CFrontOfficeScreen screen(team);
        screen.Run();
    };
    targets.teamSetup = [](CTeam& team) {
        CTeamSetupScreen screen(team);
        screen.Run();
    };
    targets.teamCoaches = [](CTeam& team) {
        CTeamCoachesScreen screen(team);
        screen.Run();
    };
    targets.teamSchedule = [](CTeam& team) {
        CTeamScheduleScreen screen(team);
        screen.Run();
    };
    targets.rosterMoves = [](CTeam& team) {
        CRosterMovesScreen screen(team);
        screen.Run();
    };
    targets.playerTrade = RunTradeScreen;
}

void RunTeamButtonScreen(CScreenButtons& buttons, bool focusKeys,
                         const std::function<bool(int)>& handleCommand) {
    CScreenTurn turn;
    turn.bars = {&g_menuBar};
    turn.clickTargets = {MenuBarTarget(g_menuBar), buttons.ClickTarget()};
    turn.buttonKeys = focusKeys;
    // Drops the code that opened this screen; one in 2000..2999 would otherwise end the loop
    // before any input.
    g_command = CMD_NONE;
    for (;;) {
        // A code the handler left is acted on before any new input.
        if (g_command == CMD_NONE)
            buttons.TakeTurn(turn);
        if (IsTeamScreenExitCode(g_command))
            return;
        // An unhandled code must be cleared, or the loop would offer it forever without taking a
        // turn. A turn that brought no command passes through here as well.
        if (!handleCommand(g_command))
            g_command = CMD_NONE;
        // Tested after the handler, so a stop requested during a command or prompt ends the screen
        // without another turn.
        if (IsTerminationRequested()) {
            g_command = CMD_QUIT;
            return;
        }
    }
}
