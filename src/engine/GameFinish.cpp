// The finish of a game, run when its creator deletes it: a finished counting game is booked
// (an out-of-town game's schedule slot, box score, standings, feats, money, rotations and the
// pitchers' work, the exported result of an internet league, saved teams and players, the
// minor-league games); a non-counting or unfinished game leaves its players exactly as they
// were before it. During a bulk simulation (g_bulkSimulation) players.dat is written once at
// its end.
#include <algorithm>

#include "engine/ExportResults.h"
#include "engine/Game.h"
#include "engine/MinorLeagueGame.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "league/startup.h"
#include "teamops/scouting.h"

namespace {
constexpr int ALL_STAR_GAME = 5000;
} // namespace

CGame::~CGame() {
    m_pbpLines.clear();
    m_scoringLog.clear();
    if (m_logFile != nullptr) {
        std::fclose(m_logFile);
        m_logFile = nullptr;
    }
    m_parkPicture.reset();

    // ---- The result of an out-of-town game, the box scores, the all-star day ----
    if (m_gameOver && m_backgroundGame)
        RecordOutOfTownResult();
    if (m_gameOver && m_gameNumber != 0 && (!m_nonCounting || m_gameNumber == ALL_STAR_GAME))
        WriteBoxScore(true);
    // An exhibition leaves box0.txt only when somebody watched it (or simulated ahead from
    // the screen); a quick one leaves nothing.
    else if (m_gameOver && m_nonCounting && m_gameNumber != ALL_STAR_GAME && (!m_quickSim || m_simulateUntil))
        WriteBoxScore(false);
    // Every game of the all-star day leaves the season as it was; its box score above
    // still reads as a counting one.
    if (IsAllStarDay())
        m_nonCounting = true;
    const bool counting = !m_nonCounting;

    ResetGameStatuses();

    const bool postseason = g_league && g_league->m_isPostseason != 0;
    if (!postseason && m_gameOver && counting)
        UpdateStandings();

    if (m_gameOver && counting) {
        ReportPlayerFeats();
        BookGameFinances();
        for (int team : {VISITORS, HOME}) {
            CTeam& side = *m_teams[team];
            const int next = side.GetNextStarter() + 1;
            side.m_nextStarter = static_cast<uint8_t>(next > side.GetRotationSize() ? 1 : next);
            // Today's pitches are one byte: a long outing counts as 255, never as its low byte.
            for (CPlayer* pitcher : m_pitchersUsed[team])
                pitcher->m_todaysPitches = static_cast<uint8_t>(std::min<int>(pitcher->m_gamePitches, 255));
        }
        // The league's other copies book the game from its exported result, written with the
        // game when the user asked for it before the game's step opened.
        if (m_exportResult)
            ExportGameResult(m_gameNumber, ExportedResult());
        ShowPlayersToTheirClubs();
        for (int team : {VISITORS, HOME}) {
            CTeam& side = *m_teams[team];
            side.ClearPlayersGameLines();
            if (!g_bulkSimulation)
                side.SavePlayers();
            // By the number it was loaded by: a damaged number byte never overwrites another team.
            side.Save(m_teamNumbers[team]);
        }
    } else {
        m_trueRatings.GiveBack();
        for (const auto& side : m_teams)
            if (side)
                side->ClearPlayersGameLines();
    }

    for (auto& team : m_slotPlayers)
        for (auto& slot : team)
            slot.clear();
    for (auto& pitchers : m_pitchersUsed)
        pitchers.clear();
    // The game's players once more, for what their end wrote after anything was kept of them.
    for (auto& side : m_teams) {
        if (side)
            for (const CPlayer* player : side->m_players)
                MarkPlayerPlayStateChanged(*player);
        side.reset();
    }
    m_park.reset();
    m_gameNotes.clear();
    m_currentNote.reset();

    // ---- The minor-league games of both organisations ----
    if (ShouldPlayMinorLeagueGames(m_gameOver, m_nonCounting)) {
        if (!m_quickSim)
            g_leagueUi->ShowPleaseWait("SIMULATING MINOR LEAGUE");
        // The AAA, AA and A games between the two organisations, with the same home team.
        PlayMinorLeagueGames(m_teamNumbers[HOME], m_teamNumbers[VISITORS], m_gameNumber);
    }

    // ---- Out-of-town games: completed with this game, or reset when it did not end.
    FinishOtherGames();
    // ----

    // Everything the game credited to its players goes; changes made before it stay. An
    // out-of-town game that its owner reset gives back its own players the same way.
    if ((m_nonCounting || !m_gameOver) && m_restoreOnFinish) {
        RestoreSnapshot();
        MarkAllPlayersChanged();
        if (m_recordBookBefore && m_recordBook == g_recordBook.get())
            *m_recordBook = *m_recordBookBefore;
    }
}

void CGame::ShowPlayersToTheirClubs() {
    // Those the game left as they were show again what they showed before it, unmarked: most
    // showed their own club's view, and keep it.
    m_trueRatings.GiveBack();
    // Without the coaches and scouts system they hold the truth, as any look leaves them.
    if (g_league && g_league->m_isCoachSystemOn != 0)
        for (const auto& side : m_teams) {
            ComputeScoutedRatingsOfStored(side->m_players, side->GetCoach(COACH_JOB_SCOUTING_DIRECTOR));
        }
}

void CGame::RecordOutOfTownResult() {
    if (!g_league)
        return;
    const int dayNumber = g_league->m_dayNumber;
    CScheduleDay day;
    day.Load(dayNumber);
    bool recorded = false;
    for (CScheduledGame& slot : day.m_games) {
        // A free slot never takes a result, whatever number a damaged schedule gave the game.
        if (slot.IsFree() || slot.m_gameId != m_gameNumber)
            continue;
        slot.RecordResult(m_teamNumbers[HOME], m_teamNumbers[VISITORS], m_runs[HOME], m_runs[VISITORS],
                          m_inningsPlayed, m_winningPitcher != nullptr ? m_winningPitcher->m_id : 0,
                          m_losingPitcher != nullptr ? m_losingPitcher->m_id : 0);
        recorded = true;
    }
    if (!recorded)
        return;
    if (g_league->m_isPostseason)
        g_league->RecordPostseasonWin(IsLeading(VISITORS) ? m_teamNumbers[VISITORS] : m_teamNumbers[HOME]);
    day.Save(dayNumber);
}
