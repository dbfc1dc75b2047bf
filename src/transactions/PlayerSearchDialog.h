// CPlayerSearchDialog: the players who meet a set of criteria (age, positions, running and
// defensive ratings, salary, rating grades) among the free agents and the organisations of
// all teams; two views, the criteria and the results, whose rows open the player card.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "transactions/PlayerResultsDialog.h"

class CPlayer;

enum : int {
    CMD_SEARCH_FIND = 1,            // "Find Players" / "New Search"
    CMD_SEARCH_POSITION_FIRST = 12, // + the position key - 2
    CMD_SEARCH_POSITION_LAST = 23,
};

class CPlayerSearchDialog : public CPlayerResultsDialog {
public:
    // The initial criteria; draws the criteria view.
    CPlayerSearchDialog();
    void Draw() override;
    // Fills m_matches (free agents first, then teams 1..N) and the result list.
    void Search();
    // Whether the player meets every criterion; the minimum fielding only counts for an
    // organisation player.
    bool Passes(const CPlayer& player, bool organisation) const;

    int m_showResults = 0;
    std::array<uint8_t, 14> m_positionFlags{};
    int m_minAge = 18;
    int m_maxAge = 45;
    int m_minSpeed = 1;
    int m_minStealing = 1;
    int m_minFielding = 0;
    int m_minSalary = 0;
    int m_maxSalary = 10000000;
    int m_minCatcherArm = 0;
    int m_minPitchingHa = 0, m_maxPitchingHa = 10;
    int m_minPitchingBb = 0, m_maxPitchingBb = 10;
    int m_minPitchingEra = 0, m_maxPitchingEra = 10;
    int m_minPitchingK = 0, m_maxPitchingK = 10;
    int m_minBattingAvg = 0, m_maxBattingAvg = 10;
    int m_minBattingHr = 0, m_maxBattingHr = 20;
    int m_minBattingBb = 0, m_maxBattingBb = 20;
    std::vector<CPlayer*> m_matches;

protected:
    bool ShowsResults() const override { return m_showResults != 0; }
    void HandleCommand(int command) override;

private:
    void DrawCriteria();
};

// Creates the dialog, runs it and deletes it; g_command is cleared after.
void RunPlayerSearchDialog();
