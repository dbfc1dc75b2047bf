// The program's statistics behind the engine's statistics seam (engine/GameSeams.h): every
// play is credited at once to the players' game, week, season and split lines, to the
// line score, to career highs, the record book and milestones. An object installs itself
// as the seam for its lifetime and puts the previous one back when it goes; the program
// holds one for the whole run, a test holds its own. The operations not built yet keep
// the engine's minimal bookkeeping of the game lines.
#pragma once

#include "engine/GameSeams.h"

class CPlayerStatistics : public CGameStatistics {
public:
    CPlayerStatistics();
    ~CPlayerStatistics() override;
    CPlayerStatistics(const CPlayerStatistics&) = delete;
    CPlayerStatistics& operator=(const CPlayerStatistics&) = delete;

    // One batting event of the current batter (BatterCrediting.cpp).
    void CreditBatterEvent(CGameState& game, const CBatterCredit& credit) override;

    // Pitching, running and fielding events (PitcherCrediting.cpp, RunnerCrediting.cpp,
    // FielderCrediting.cpp).
    void CreditPitcherEvent(CGameState& game, const CPitcherCredit& credit, CPlayer& pitcher) override;
    void CreditRunnerEvent(CGameState& game, int runs, int stolenBases, int caughtStealing,
                           CPlayer& runner) override;
    void CreditFielderEvent(CGameState& game, int position, int assists, int putouts, int errors,
                            int doublePlays) override;

    // ---- End of a game: player of the game, decisions, streaks, logs ----------------
    // Once per finished game, counting or not, in this order.
    void ChoosePlayerOfTheGame(CGameState& game) override;     // PlayerOfTheGame.cpp
    void CreditDecisionsAndStreaks(CGameState& game) override; // Decisions.cpp
    // Its parts, side 0 visitors and 1 home: the batters' streaks with the hitting-streak
    // records (Streaks.cpp), the game-log entries (GameLogs.cpp) and, last, the season
    // pitching records of the record book (SeasonPitchingRecords.cpp).
    static void CreditBattingStreaks(CGameState& game, int side);
    static void AddPitchingLogEntry(CGameState& game, int side, CPlayer& pitcher, bool started);
    static void AddBattingLogEntries(CGameState& game, int side);
    static void UpdateSeasonPitchingRecords(CGameState& game);

    // After the game and before it: the standings and team totals of a finished counting
    // regular-season game (TeamStandings.cpp), its players' feats and milestones in the news,
    // history logs and stories (PlayerFeats.cpp), and the league-leader ranks that a
    // displayed game's commentary quotes (LeaderRanks.cpp).
    void UpdateStandings(CGameState& game) override;
    void ReportPlayerFeats(CGameState& game) override;
    void ComputeLeagueLeaderRanks(CGameState& game) override;

    // Box score: writes box\box<n>.txt (counting) or box\box0.txt and, for a displayed
    // game, shows it; false when the file could not be written (BoxScore.cpp).
    bool WriteBoxScore(CGameState& game, bool counting) override;

private:
    CGameStatistics* m_previous;
};
