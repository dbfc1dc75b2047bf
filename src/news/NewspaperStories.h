// The program's newspaper stories: installed in the engine's stories seam while it lives
// (the one before it is put back), so every game played through the engine writes its
// stories into the league's news folder.
#pragma once

#include "engine/GameSeams.h"

class CNewspaperStories : public CGameStories {
public:
    CNewspaperStories();
    ~CNewspaperStories() override;
    CNewspaperStories(const CNewspaperStories&) = delete;
    CNewspaperStories& operator=(const CNewspaperStories&) = delete;

    // Kind 1 a career hit, 2 a career home run, 3 career wins.
    void WriteMilestoneStory(int kind, CGameState& game, CPlayer* player, CPlayer* pitcher) override;
    // Kind 0: the recap of a dominant complete game; kind 1: a three-homer game.
    void WriteGameStory(int kind, CGameState& game, CPlayer* player) override;
    // Kind 2: a big hitting game; kind 3: hitting for the cycle.
    void WriteBigGameStory(int kind, CGameState& game, CPlayer& player) override;
    void WriteInjuryStory(int situation, CPlayer& player, CTeam& team, CGameState& game) override;
    void WriteWeeklyMonthlyAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam,
                                      int secondTeam) override;
    void WriteSeasonAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam,
                               int secondTeam) override;

private:
    CGameStories* m_previous;
};
