// Fixtures of the engine, commentary and game-screen tests: hand-built players with rating
// lines, a game in play held only in memory (CPlayState), and a small league of two teams in
// a temporary league folder that CGame sets up from its files (CEngineLeague).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "league/Player.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"

// Rating lines against left- and right-handed opponents (the same both ways).
void GiveBattingRatings(CPlayer& player, double average, int doubles, int triples, int homeRuns,
                        int strikeouts, int walks, int hitByPitch);
void GivePitchingRatings(CPlayer& player, double averageAgainst, int doubles, int triples, int homeRuns,
                         int strikeouts, int walks, int hitBatsmen);
// League totals of an ordinary season.
void SetLeagueTotals(CLeague& league);
// A raw draw (0..32767) for which RandomInt(n) gives a result in lo..hi.
int RawForResultIn(int n, int lo, int hi);

// A game in the top of the first inning, without files: each team has a pitcher and nine
// batters at positions 2..10 (the designated hitter bats for the pitcher), all in the
// field and on the lists. Team 0 bats first.
class CPlayState {
public:
    CPlayState();

    CPlayer& Pitcher(int team) { return *m_game.m_teams[team]->m_fielders[0]; }
    // Batting-order slot 0..8.
    CPlayer& Batter(int team, int slot);
    // The batting team's slot comes up.
    void PutUp(int slot);
    void SetBases(CPlayer* first, CPlayer* second, CPlayer* third);
    // The inning and who bats in it (0 top, 1 bottom); the count and outs start over.
    void SetHalfInning(int inning, int battingTeam);
    void SetScore(int visitors, int home);
    // Both lineups and pitchers in the game as the set-up leaves them: game status 1 and
    // their positions recorded.
    void TakeTheField();
    // A player on the team's list but not in the lineup: a position player rated 3 at his
    // position, or a pitcher of the role (1 starter .. 3 closer). Ids from 100 up are free.
    CPlayer& AddBench(int team, int id, int position, int overallValue, int pitcherRole = 0);

    CGameState& Game() { return m_game; }

private:
    CTestLeague m_league;
    CTestPlayers m_players;
    std::vector<std::unique_ptr<CPlayer>> m_bench;
    CGameState m_game;
};

// Two teams of 25 in a temporary league folder, with rotations, lineups and depth charts.
// Team 1 visits, team 2 is at home. Roster index of each team's players: 0..4 the starters,
// 5..8 middle relievers, 9 the closer, 10..17 the regulars at catcher .. right field,
// 18 the designated hitter, 19..24 the bench (catcher, first base, second base, third base,
// shortstop, outfield).
class CEngineLeague {
public:
    static constexpr int VISITING_TEAM = 1;
    static constexpr int HOME_TEAM = 2;
    static constexpr int ROSTER = 25;

    // More teams than two (numbers 3.. named "Team <n>") for the day's other games.
    explicit CEngineLeague(bool homeUsesDesignatedHitter = false, int teamCount = 2);

    // The in-memory team record the fixture writes (number 1..team count).
    CTeam& Team(int number) { return *m_teams[number - 1]; }
    // The player of a team's roster index.
    CPlayer& Player(int number, int index);
    int Id(int number, int index) const { return (number - 1) * ROSTER + index + 1; }
    // Writes both team records and players.dat as they are now.
    void Write();
    // A fresh quick-simulated counting game between the two teams.
    std::unique_ptr<CGame> NewGame(bool nonCounting = false, int gameNumber = 7);

    const std::string& LeagueFolderPath() const { return m_leagueFolderPath; }

private:
    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CTestPlayers m_players;
    std::vector<std::unique_ptr<CTeam>> m_teams;
    std::string m_leagueFolderPath;
};
