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

    // Box score: writes box\box<n>.txt (counting) or box\box0.txt and, for a displayed
    // game, shows it; false when the file could not be written (BoxScore.cpp).
    bool WriteBoxScore(CGameState& game, bool counting) override;

private:
    CGameStatistics* m_previous;
};
