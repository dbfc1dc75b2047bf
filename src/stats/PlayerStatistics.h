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

    // After the game and before it: the standings and team totals of a finished counting
    // regular-season game (TeamStandings.cpp), its players' feats and milestones in the news,
    // history logs and stories (PlayerFeats.cpp), and the league-leader ranks that a
    // displayed game's commentary quotes (LeaderRanks.cpp).
    void UpdateStandings(CGameState& game) override;
    void ReportPlayerFeats(CGameState& game) override;
    void ComputeLeagueLeaderRanks(CGameState& game) override;

private:
    CGameStatistics* m_previous;
};
