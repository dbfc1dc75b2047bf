// The finish of a game, run when its creator deletes it: a finished counting game is booked
// (box score, standings, feats, rotations and the pitchers' work, saved teams and players);
// a non-counting or unfinished game leaves its players exactly as they were before it.
// During a bulk simulation (g_bulkSimulation) players.dat is written once at its end.
#include <algorithm>

#include "engine/Game.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/startup.h"

namespace {
constexpr int ALL_STAR_GAME = 5000;
} // namespace

CGame::~CGame() {
    m_buttons.clear();
    m_pbpLines.clear();
    m_scoringLog.clear();
    if (m_logFile != nullptr) {
        std::fclose(m_logFile);
        m_logFile = nullptr;
    }
    m_parkPicture.reset();

    const bool counting = !m_nonCounting;
    if (m_gameOver && m_gameNumber != 0 && (counting || m_gameNumber == ALL_STAR_GAME))
        WriteBoxScore(true);

    // Game statuses of the day: in the game or removed becomes available again; a player who
    // plays hurt is day-to-day; tired and injured players stay so.
    for (const auto& side : m_teams) {
        if (!side)
            continue;
        for (CPlayer* player : side->m_players) {
            if (player->m_healthStatus < GAME_STATUS_TIRED)
                player->m_healthStatus = GAME_STATUS_AVAILABLE;
            if (player->m_playingHurt)
                player->m_healthStatus = GAME_STATUS_DAY_TO_DAY;
        }
    }

    const bool postseason = g_league && g_league->m_isPostseason != 0;
    if (!postseason && m_gameOver && counting)
        UpdateStandings();

    if (m_gameOver && counting) {
        ReportPlayerFeats();
        for (int team : {VISITORS, HOME}) {
            CTeam& side = *m_teams[team];
            const int next = side.GetNextStarter() + 1;
            side.m_nextStarter = static_cast<uint8_t>(next > side.GetRotationSize() ? 1 : next);
            // Today's pitches are one byte: a long outing counts as 255, never as its low byte.
            for (CPlayer* pitcher : m_pitchersUsed[team])
                pitcher->m_todaysPitches = static_cast<uint8_t>(std::min<int>(pitcher->m_gamePitches, 255));
        }
        for (int team : {VISITORS, HOME}) {
            CTeam& side = *m_teams[team];
            side.ClearPlayersGameLines();
            if (!g_bulkSimulation)
                side.SavePlayers();
            // By the number it was loaded by: a damaged number byte never overwrites another team.
            side.Save(m_teamNumbers[team]);
        }
    } else {
        for (const auto& side : m_teams)
            if (side)
                side->ClearPlayersGameLines();
    }

    for (auto& team : m_slotPlayers)
        for (auto& slot : team)
            slot.clear();
    for (auto& pitchers : m_pitchersUsed)
        pitchers.clear();
    for (auto& side : m_teams)
        side.reset();
    m_park.reset();
    m_gameNotes.clear();
    m_boxLines.clear();
    m_currentNote.reset();
    m_currentBoxLine.reset();

    // ---- Out-of-town games: completed with this game, or reset when it did not end.
    FinishOtherGames();
    // ----

    // Everything the game credited to its players goes; changes made before it stay. An
    // out-of-town game that its owner reset gives back its own players the same way.
    if ((m_nonCounting || !m_gameOver) && m_restoreOnFinish)
        RestoreSnapshot();
}

void CGame::RestoreSnapshot() {
    for (CPlayerSnapshot& snapshot : m_snapshot) {
        snapshot.player->Record() = snapshot.record;
        snapshot.player->ClearTransient();
    }
    m_snapshot.clear();
}
