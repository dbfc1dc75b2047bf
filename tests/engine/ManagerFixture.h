// Small helpers of the computer-manager tests on the in-memory game of CPlayState.
#pragma once

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

class CEra;

// The game of CPlayState with both teams in the field, every draw scripted (strict: an
// unscripted draw fails the test).
class CManagerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    CGameState& Game() { return play.Game(); }
    CEra& Era();

    CPlayState play;
};

// Both teams without the designated hitter: the pitcher bats ninth and the designated
// hitter sits on the bench, available. Call after TakeTheField.
void DropDesignatedHitter(CPlayState& play);
// The team's pitcher on the mound has allowed this much in this game.
void SetPitcherGame(CPlayer& pitcher, int pitches, int limit, int runs, int hits, int innings);
// A reliever of the team takes over the mound as its second pitcher of the game.
CPlayer& PutRelieverOnMound(CPlayState& play, int team, int id);
