// The out-of-town games: the day's other games between computer teams, played one batter
// per batter of a displayed counting game so that its scoreboard can show them, and
// completed or reset when that game is deleted.
#include "engine/Game.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"

void CGameState::PlayPlateAppearance() {
    if (m_gameOver || m_batter == nullptr || m_pitcher == nullptr)
        return;
    PlayPass(true);
    if (m_gameOver) {
        ChoosePlayerOfTheGame();
        CreditDecisionsAndStreaks();
    }
}

void CGame::AdvanceOtherGames() {
    for (auto& other : m_otherGames)
        if (other)
            other->PlayPlateAppearance();
}

bool CGame::IsOtherGameOfTheDay(const CScheduledGame& slot) const {
    const int teamCount = g_league ? g_league->GetTeamCount() : 0;
    const int home = slot.m_homeTeam;
    const int visitors = slot.m_visitingTeam;
    if (slot.m_gameId == m_gameNumber || slot.m_isPlayed || home < 1 || home > teamCount || visitors < 1 ||
        visitors > teamCount)
        return false;
    // A team of this game is already playing here: a second live game would share its players.
    for (int number : m_teamNumbers)
        if (number == home || number == visitors)
            return false;
    return true;
}

void CGame::BuildOtherGames() {
    // Only a displayed counting game shows the scoreboard; internet leagues play every game
    // on its owner's computer.
    if (!g_league || m_quickSim || m_nonCounting || g_league->m_isInternetLeague || !m_outOfTownScoreboard)
        return;
    CScheduleDay day;
    day.Load(g_league->m_dayNumber);
    int count = 0;
    for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY; ++slot)
        if (IsOtherGameOfTheDay(*day.Game(slot)))
            ++count;
    int built = 0;
    for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY && slot < OTHER_GAME_SLOTS; ++slot) {
        const CScheduledGame& scheduled = *day.Game(slot);
        if (!IsOtherGameOfTheDay(scheduled) || IsTeamHumanControlled(scheduled.m_homeTeam) ||
            IsTeamHumanControlled(scheduled.m_visitingTeam))
            continue;
        g_leagueUi->ShowProgressWait("Initializing other games...", built * 100 / count);
        auto other = std::make_unique<CGame>(scheduled.m_homeTeam, scheduled.m_visitingTeam, true, false,
                                             scheduled.m_gameId);
        ++built;
        // A game that cannot be played is dropped at once: it has no batter to step.
        if (!other->m_ready)
            continue;
        other->m_backgroundGame = true;
        m_otherGames[slot] = std::move(other);
    }
    if (count > 0)
        g_leagueUi->ShowProgressWait("Initializing other games...", 100);
}

void CGame::FinishOtherGames() {
    if (!m_outOfTownScoreboard)
        return;
    g_leagueUi->ShowPleaseWait(m_gameOver ? "Completing games..." : "Resetting games...");
    for (auto& other : m_otherGames) {
        if (!other)
            continue;
        if (!m_gameOver)
            other->m_gameOver = false;
        else if (!other->m_gameOver)
            other->Play();
        // Its own finish records it, or gives its players back as they were.
        other.reset();
    }
}
