/*
 * Builds players, teams and games with fixed, known values for tests of the game engine.
 * CPlayState fills a game state directly in memory, and its setters then move it to the situation
 * a test needs: the half inning first, then the bases, since runners are charged to the pitcher of
 * the moment. CEngineLeague instead composes team and player records, saves them in a temporary
 * league folder and lets NewGame construct a game over them. Both share the same league totals and
 * rating helpers.
 */
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include "common/helpers.h"
#include "league/League.h"
#include "platform/files.h"

namespace {
// The counts are cut to 8 bits, except strikeouts with 16; a larger value wraps, so 300 walks
// would be kept as 44.
void FillBattingLine(CBattingLine& line, double average, int doubles, int triples, int homeRuns,
                     int strikeouts, int walks, int hitByPitch) {
    line.m_avg = average;
    line.m_doubles = static_cast<uint8_t>(doubles);
    line.m_triples = static_cast<uint8_t>(triples);
    line.m_homeRuns = static_cast<uint8_t>(homeRuns);
    line.m_strikeouts = static_cast<uint16_t>(strikeouts);
    line.m_walks = static_cast<uint8_t>(walks);
    line.m_hitByPitch = static_cast<uint8_t>(hitByPitch);
}

void FillPitchingLine(CPitchingLine& line, double averageAgainst, int doubles, int triples, int homeRuns,
                      int strikeouts, int walks, int hitBatsmen) {
    line.m_avgAgainst = averageAgainst;
    line.m_doubles = static_cast<uint8_t>(doubles);
    line.m_triples = static_cast<uint8_t>(triples);
    line.m_homeRuns = static_cast<uint8_t>(homeRuns);
    line.m_strikeouts = static_cast<uint16_t>(strikeouts);
    line.m_walks = static_cast<uint8_t>(walks);
    line.m_hitBatsmen = static_cast<uint8_t>(hitBatsmen);
}

// Regulars by batting order (roster index, position) and the pitcher's slot last.
struct CBattingOrderEntry {
    int index;
    int position;
};
// For the regulars the position is the index less 8, matching the constructor's roster: index 16
// plays position 8. Index -1 stands for the ninth slot, which gets the designated hitter or stays
// empty.
constexpr CBattingOrderEntry BATTING_ORDER[9] = {{16, 8}, {12, 4}, {15, 7}, {11, 3}, {13, 5},
                                                 {17, 9}, {10, 2}, {14, 6}, {-1, 0}};
constexpr int DESIGNATED_HITTER_INDEX = 18;
// Bench backups of the positions 2..9.
constexpr int BACKUP_INDEX[10] = {0, 0, 19, 20, 21, 22, 23, 24, 24, 24};
} // namespace

void GiveBattingRatings(CPlayer& player, double average, int doubles, int triples, int homeRuns,
                        int strikeouts, int walks, int hitByPitch) {
    for (int line = 1; line <= 2; ++line)
        FillBattingLine(player.m_battingRatings[line], average, doubles, triples, homeRuns, strikeouts, walks,
                        hitByPitch);
    player.m_battingRatings[0].m_avg = average;
}

void GivePitchingRatings(CPlayer& player, double averageAgainst, int doubles, int triples, int homeRuns,
                         int strikeouts, int walks, int hitBatsmen) {
    for (int line = 1; line <= 2; ++line)
        FillPitchingLine(player.m_pitchingRatings[line], averageAgainst, doubles, triples, homeRuns,
                         strikeouts, walks, hitBatsmen);
}

// The totals agree with one another: 26500 hits in 100000 at-bats make the .265 average, and plate
// appearances come to 100000 + 9000 + 900 = 109900. Whoever changes hits or at-bats has to change
// the average too.
void SetLeagueTotals(CLeague& league) {
    league.m_totalAvg = 0.265;
    league.m_totalAtBats = 100000;
    league.m_totalHits = 26500;
    league.m_totalDoubles = 5200;
    league.m_totalTriples = 550;
    league.m_totalHomeRuns = 3000;
    league.m_totalWalks = 9000;
    league.m_totalStrikeouts = 17000;
    league.m_totalHitByPitch = 900;
    league.m_totalPlateAppearances = league.m_totalAtBats + league.m_totalWalks + league.m_totalHitByPitch;
}

// Tries the raw draws upward and returns the lowest that fits. For n = 100 and 51..60, raw 16383
// scales to 49.4985 and gives 50, while 16384 scales to 49.5015 and gives 51, so 16384 is
// returned. The formula has to match RandomInt's, or scripted draws lead to other results than the
// test asked for.
int RawForResultIn(int n, int lo, int hi) {
    for (int raw = 0; raw <= 32767; ++raw) {
        const int result = RoundToInt(raw / 32767.0 * (n - 1.0)) + 1;
        if (result >= lo && result <= hi)
            return raw;
    }
    ADD_FAILURE() << "no draw of RandomInt(" << n << ") gives " << lo << ".." << hi;
    return 0;
}

// ---- CPlayState --------------------------------------------------------------------------

CPlayState::CPlayState() {
    SetLeagueTotals(*m_league);
    m_league->m_month = 5;
    m_league->m_seasonGames = 162;
    for (int team = 0; team < 2; ++team) {
        auto side = std::make_unique<CTeam>();
        side->m_number = static_cast<uint8_t>(team + 1);
        // Team 0 gets ids 1..10 and team 1 gets 21..30, clear of the ids from 100 up that are left
        // for AddBench.
        const int base = team * 20;
        CPlayer& pitcher = m_players.Add(base + 1, "Pitcher" + std::to_string(team), 300, 1, 1);
        pitcher.m_throws = 'R';
        pitcher.m_bats = 'R';
        GivePitchingRatings(pitcher, 0.260, 27, 3, 18, 110, 50, 5);
        side->m_players.push_back(&pitcher);
        side->m_fielders[0] = &pitcher;
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
            CPlayer& batter = m_players.Add(
                base + 2 + slot, "Batter" + std::to_string(team) + std::to_string(slot), 250, slot + 2);
            batter.m_bats = slot % 3 == 0 ? 'L' : 'R';
            batter.m_throws = 'R';
            GiveBattingRatings(batter, 0.270, 28, 3, 18, 100, 50, 5);
            side->m_players.push_back(&batter);
            // The lineup stores the id, the fielders array a pointer at the position less 1: slot
            // 0 plays position 2 and sits at index 1, behind the pitcher at 0.
            LineupSlot(*side, slot) = CGameLineupEntry{batter.m_id, static_cast<uint8_t>(slot + 2)};
            side->m_fielders[slot + 1] = &batter;
            m_game.m_slotPlayers[team][slot].push_back(&batter);
        }
        m_game.m_pitchersUsed[team].push_back(&pitcher);
        m_game.m_startingPitchers[team] = &pitcher;
        m_game.m_pitcherBattingSlot[team] = PITCHER_SLOT_DESIGNATED_HITTER;
        m_game.m_teams[team] = std::move(side);
    }
    m_game.m_quickSim = true;
    m_game.m_ready = true;
    m_game.m_useDH = true;
    m_game.m_leader = 2;
    SetHalfInning(1, VISITORS);
    PutUp(0);
}

CPlayer& CPlayState::Batter(int team, int slot) { return *FindLineupPlayer(*m_game.m_teams[team], slot); }

void CPlayState::PutUp(int slot) {
    m_game.m_battingOrderSlot[m_game.m_battingTeam] = slot;
    m_game.m_batter = &Batter(m_game.m_battingTeam, slot);
}

// A null pointer leaves that base empty. Runners are charged to the pitcher on the mound now, so
// call this after SetHalfInning.
void CPlayState::SetBases(CPlayer* first, CPlayer* second, CPlayer* third) {
    m_game.m_runnerOnFirst = first;
    m_game.m_runnerOnSecond = second;
    m_game.m_runnerOnThird = third;
    for (CPlayer* runner : {first, second, third})
        if (runner != nullptr)
            runner->m_responsiblePitcher = m_game.m_pitcher;
}

// Changes sides as well as the inning: the pitcher of the team not batting takes the mound. The
// bases and the score are not touched.
void CPlayState::SetHalfInning(int inning, int battingTeam) {
    m_game.m_inning = inning;
    m_game.m_inningsPlayed = inning;
    m_game.m_battingTeam = battingTeam;
    m_game.m_fieldingTeam = 1 - battingTeam;
    m_game.m_pitcher = &Pitcher(1 - battingTeam);
    m_game.m_currentTeam = m_game.m_teams[battingTeam].get();
    m_game.m_outs = 0;
    m_game.m_balls = 0;
    m_game.m_strikes = 0;
    // Each team keeps its own place in the order, so a team that stopped at slot 4 comes up again
    // with slot 4.
    PutUp(m_game.m_battingOrderSlot[battingTeam]);
}

void CPlayState::SetScore(int visitors, int home) {
    m_game.m_runs[VISITORS] = visitors;
    m_game.m_runs[HOME] = home;
}

void CPlayState::TakeTheField() {
    for (int team = 0; team < 2; ++team) {
        CTeam& side = *m_game.m_teams[team];
        m_game.MarkLineupInGame(side);
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
            CPlayer& batter = Batter(team, slot);
            batter.m_gamePosition = LineupSlot(side, slot).m_position;
            batter.m_gamePositions[1] = batter.m_gamePosition;
        }
        // The pitcher is in none of the lineup slots, so the loop above passes him by and he is
        // set here.
        Pitcher(team).m_healthStatus = GAME_STATUS_IN_GAME;
        Pitcher(team).m_gamePosition = POSITION_PITCHER;
        Pitcher(team).m_gamePositions[1] = POSITION_PITCHER;
    }
}

// A nonzero role makes the player a pitcher at position 1, whatever position was passed in. The
// defense rating goes only to others at 1..9, so a designated hitter at 10 gets none.
CPlayer& CPlayState::AddBench(int team, int id, int position, int overallValue, int pitcherRole) {
    auto player = std::make_unique<CPlayer>();
    player->m_id = static_cast<int16_t>(id);
    player->SetLastName("Bench" + std::to_string(id));
    player->m_overallValues[0] = static_cast<int16_t>(overallValue);
    player->m_isPitcher = pitcherRole != 0 ? 1 : 0;
    player->m_pitcherRole = static_cast<uint8_t>(pitcherRole);
    player->m_position = static_cast<int16_t>(pitcherRole != 0 ? 1 : position);
    if (pitcherRole == 0 && position >= 1 && position <= 9)
        player->m_defense[position] = 3;
    player->m_throws = 'R';
    player->m_bats = 'R';
    // The team holds a plain pointer while m_bench owns the player; moving the unique_ptr leaves
    // the object where it is.
    m_game.m_teams[team]->m_players.push_back(player.get());
    m_bench.push_back(std::move(player));
    return *m_bench.back();
}

// ---- CEngineLeague -----------------------------------------------------------------------

CEngineLeague::CEngineLeague(bool homeUsesDesignatedHitter, int teamCount) : m_league(teamCount) {
    m_leagueFolderPath = m_folder.Path() + "test.lg";
    CreateFolders(m_leagueFolderPath);
    SetLeagueTotals(*m_league);
    m_league->m_month = 5;
    m_league->m_seasonGames = 162;
    m_league->m_rosterLimit = 25;
    m_teams.resize(static_cast<std::size_t>(teamCount));
    for (int number = 1; number <= teamCount; ++number) {
        auto team = std::make_unique<CTeam>();
        team->m_number = static_cast<uint8_t>(number);
        team->SetName(number == VISITING_TEAM ? "Visitors"
                      : number == HOME_TEAM   ? "Homers"
                                              : "Team " + std::to_string(number));
        team->m_usesDesignatedHitter = number == HOME_TEAM && homeUsesDesignatedHitter ? 1 : 0;
        team->m_rotationSize = 5;
        team->m_nextStarter = 1;
        team->m_spotStartPct = 10;
        for (int index = 0; index < ROSTER; ++index) {
            const int id = Id(number, index);
            const bool pitcher = index < 10;
            const int role = index < 5 ? 1 : index < 9 ? 2 : index == 9 ? 3 : 0;
            // Indexes 10..17 map to positions 2..9 and 18 to position 3; the bench maps 19..24 to
            // 2..7, so index 22 plays position 5. Pitchers fall through to 1.
            const int position = index >= 10 && index <= 17 ? index - 8
                                 : index == 18              ? 3
                                 : index > 18               ? 2 + (index - 19)
                                                            : 1;
            CPlayer& player =
                m_players.Add(id, "P" + std::to_string(id), 400 - index * 7, pitcher ? 1 : position, role);
            player.SetFirstName("First" + std::to_string(id));
            player.m_throws = index % 2 == 0 ? 'R' : 'L';
            player.m_bats = index % 3 == 0 ? 'L' : index % 3 == 1 ? 'R' : 'S';
            player.m_overallValues[3] = static_cast<int16_t>(320 - index * 4);
            if (pitcher) {
                GiveBattingRatings(player, 0.150, 5, 0, 1, 150, 10, 1);
                GivePitchingRatings(player, 0.250 + (index % 3) * 0.01, 27, 3, 17, 120, 50, 5);
            } else {
                // The remainders vary the hitters in a repeatable way: index 14 gets .240 + 4 *
                // .012 = .288 and 10 + 2 * 6 = 22 home runs.
                GiveBattingRatings(player, 0.240 + (index % 5) * 0.012, 26, 3, 10 + (index % 4) * 6, 95, 52,
                                   5);
                player.m_defense[position] = 3;
            }
            team->m_playerSlots[ORGANIZATION_SLOTS.first + index] = static_cast<uint16_t>(id);
            team->m_playerSlots[ACTIVE_ROSTER_SLOTS.first + index] = static_cast<uint16_t>(id);
        }
        for (int k = 0; k < 5; ++k)
            team->m_rotation[k] = static_cast<int16_t>(Id(number, k));
        team->m_spotStarter = static_cast<int16_t>(Id(number, 5));
        team->m_closers[0] = static_cast<int16_t>(Id(number, 9));
        for (int order = 0; order < TEAM_ORDER_COUNT; ++order) {
            // Odd orders use the designated hitter: their ninth slot holds roster index 18 at
            // position 10. In even orders that slot stays all zero, as the pitcher's place.
            const bool designatedHitter = order % 2 == 1;
            for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
                CLineupEntry& entry = *team->LineupEntry(order, slot);
                const CBattingOrderEntry& batter = BATTING_ORDER[slot];
                if (batter.index < 0 && designatedHitter)
                    entry = {static_cast<uint16_t>(Id(number, DESIGNATED_HITTER_INDEX)), 10, 0};
                else if (batter.index < 0)
                    entry = {0, 0, 0};
                else
                    entry = {static_cast<uint16_t>(Id(number, batter.index)),
                             static_cast<uint8_t>(batter.position), 0};
            }
            // Rank 0 is the regular and rank 1 his backup: position 6 gets index 14, then 23.
            // Index 24 backs up 7, 8 and 9 alike.
            for (int position = 2; position <= 9; ++position) {
                team->DepthChartEntry(order, position, 0)->m_playerId =
                    static_cast<uint16_t>(Id(number, position + 8));
                team->DepthChartEntry(order, position, 1)->m_playerId =
                    static_cast<uint16_t>(Id(number, BACKUP_INDEX[position]));
            }
            team->DepthChartEntry(order, 10, 0)->m_playerId =
                static_cast<uint16_t>(Id(number, DESIGNATED_HITTER_INDEX));
        }
        m_teams[number - 1] = std::move(team);
    }
    Write();
}

// Relies on the players standing in id order without gaps: index 9 of team 2 has id 25 + 9 + 1 =
// 35 and is found at entry 34.
CPlayer& CEngineLeague::Player(int number, int index) { return *g_allPlayers[Id(number, index) - 1]; }

// Changes made through Team() or Player() have to be written here before NewGame can find them in
// the files. A failed ASSERT_TRUE leaves this function alone: the remaining files are not written,
// but the caller, even the constructor, carries on.
void CEngineLeague::Write() {
    for (int number = 1; number <= static_cast<int>(m_teams.size()); ++number)
        ASSERT_TRUE(Team(number).Save(number));
    ASSERT_TRUE(SaveAllPlayers());
    ASSERT_TRUE(WritePlayerCount(static_cast<int>(g_allPlayers.size())));
}

std::unique_ptr<CGame> CEngineLeague::NewGame(bool nonCounting, int gameNumber) {
    return std::make_unique<CGame>(HOME_TEAM, VISITING_TEAM, true, nonCounting, gameNumber);
}
