// The parts of a game's set-up beyond the two teams' files: the all-star teams, the park
// pictures of a displayed game, the postseason series, the human sides' lineup screens and
// the pre-game screen, and what a simulation alert needs before the game is shown.
#include <algorithm>
#include <utility>

#include "common/helpers.h"
#include "engine/Game.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "platform/paths.h"
#include "platform/surface.h"

void CGame::ChooseAllStarTeams(int& homeTeam, int& visitingTeam) {
    const int teamCount = g_league ? g_league->GetTeamCount() : 0;
    if (CoinFlip()) {
        homeTeam = teamCount + 1;
        visitingTeam = teamCount + 2;
    } else {
        homeTeam = teamCount + 2;
        visitingTeam = teamCount + 1;
    }
}

void CGame::LoadParkPictures() {
    // Park.dat is the ballpark editor's: GetFieldPictureFile and GetPictureFile refuse a name
    // that could reach outside the Graphics folder, and a bad size is kept to the screen.
    int width = 0;
    int height = 0;
    m_park->GetFieldPictureSize(width, height);
    m_parkPicture = std::make_unique<CSurface>(width, height);
    const std::string field = m_park->GetFieldPictureFile();
    if (!field.empty())
        LoadBmpScaled(*m_parkPicture, ProgramPath("Graphics/" + field));
    const std::string background = m_park->GetPictureFile();
    if (!background.empty())
        m_screen->LoadParkBackground(*this, ProgramPath("Graphics/" + background));
}

void CGame::SetUpPostseasonSeries() {
    const CLeague& league = *g_league;
    const int round = league.m_postseasonRound;
    if (round < 1 || round > POSTSEASON_ROUND_MAX)
        return;
    const int length = league.m_postseasonBestOf[round - 1];
    const int visitors = m_teamNumbers[VISITORS];
    for (int series = 0; series < POSTSEASON_SERIES_MAX; ++series) {
        const int first = league.m_seriesTeams[series][0][round - 1];
        const int second = league.m_seriesTeams[series][1][round - 1];
        if (visitors != first && visitors != second)
            continue;
        const int side = visitors == first ? 0 : 1;
        m_postseasonRound = round;
        m_seriesWinsNeeded = length / 2 + 1;
        m_seriesWins[0] = league.m_seriesWins[series][side][round - 1];
        m_seriesWins[1] = league.m_seriesWins[series][1 - side][round - 1];
        m_seriesGameNumber = m_seriesWins[0] + m_seriesWins[1] + 1;
        m_seriesDecidingGame = m_seriesGameNumber == length;
        return;
    }
}

bool CGame::RunSetUpScreens() {
    for (int team : {VISITORS, HOME})
        if (m_humanControl[CONTROL_SUBSTITUTIONS * 2 + team] != 0)
            m_screen->RunLineupChange(*this, *m_teams[team], 0);
    // The user's lineups are checked once the user has made them.
    for (int team : {VISITORS, HOME}) {
        if (!CanFieldLineup(team)) {
            g_leagueUi->ShowMessage(m_teams[team]->GetName() + " cannot field a complete lineup.",
                                    "The game is not played.");
            m_ready = false;
            return true;
        }
    }
    ComputeRecentForm();
    if (m_quickSim)
        return true;
    // 1 is "Back to Lineups"; "Cancel Game" clears m_ready.
    return m_screen->RunPregame(*this) != 1;
}

void CGame::PrepareDisplayAfterAlert() {
    if (!m_parkPicture && m_park)
        LoadParkPictures();
    SaveAllPlayersAsSetUp();
}

void CGame::SaveAllPlayersAsSetUp() {
    // This game's players go to the file as they were before it: a quit now must not leave
    // a half-played game's statistics behind in players.dat.
    SwapWithSnapshot();
    m_trueRatings.Swap();
    SaveAllPlayers();
    m_trueRatings.Swap();
    SwapWithSnapshot();
}
