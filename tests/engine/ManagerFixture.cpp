/*
 * Prepares the computer-manager tests and changes an in-memory game by writing its records
 * directly. The random script is shared by the whole process, so SetUp turns strict mode on and
 * TearDown resets it for the next test. The free functions need a game whose teams have already
 * taken the field, and they keep the several records of one change, such as lineup, fielders and
 * health status, in step.
 */
#include "ManagerFixture.h"

#include "common/randomscript.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/Player.h"

void CManagerTest::SetUp() {
    play.TakeTheField();
    randomtest::SetStrict(true);
}

void CManagerTest::TearDown() { randomtest::Reset(); }

CEra& CManagerTest::Era() { return *g_league->m_era; }

void DropDesignatedHitter(CPlayState& play) {
    CGameState& game = play.Game();
    for (int team : {VISITORS, HOME}) {
        CTeam& side = *game.m_teams[team];
        CPlayer& designatedHitter = play.Batter(team, 8);
        CPlayer& pitcher = play.Pitcher(team);
        // Slots count from zero, so 8 is the ninth place; m_pitcherBattingSlot and m_slotPlayers
        // below must name the same slot.
        LineupSlot(side, 8) = CGameLineupEntry{pitcher.m_id, POSITION_PITCHER};
        side.m_fielders[POSITION_DESIGNATED_HITTER - 1] = nullptr;
        game.m_pitcherBattingSlot[team] = 8;
        game.m_slotPlayers[team][8] = {&pitcher};
        designatedHitter.m_healthStatus = GAME_STATUS_AVAILABLE;
        designatedHitter.m_gamePosition = 0;
    }
    game.m_useDH = false;
}

void SetPitcherGame(CPlayer& pitcher, int pitches, int limit, int runs, int hits, int innings) {
    pitcher.m_gamePitches = static_cast<uint16_t>(pitches);
    pitcher.m_pitchLimit = static_cast<uint16_t>(limit);
    pitcher.m_gamePitching.m_runs = static_cast<uint8_t>(runs);
    pitcher.m_gamePitching.m_hits = static_cast<uint16_t>(hits);
    pitcher.m_gamePitching.m_innings = static_cast<uint16_t>(innings);
}

CPlayer& PutRelieverOnMound(CPlayState& play, int team, int id) {
    CGameState& game = play.Game();
    CPlayer& reliever = play.AddBench(team, id, 1, 250, 2);
    reliever.m_healthStatus = GAME_STATUS_IN_GAME;
    play.Pitcher(team).m_healthStatus = GAME_STATUS_REMOVED;
    game.m_teams[team]->m_fielders[0] = &reliever;
    game.m_startingPitchers[team] = &reliever;
    game.m_pitchersUsed[team].push_back(&reliever);
    // m_pitcher belongs to the side now in the field, so a change for the batting side leaves it
    // alone.
    if (team == game.m_fieldingTeam)
        game.m_pitcher = &reliever;
    return reliever;
}
