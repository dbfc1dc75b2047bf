// Players and phases for the contract tests. A demand refreshes the overall value from the ratings,
// so a player with an exact value gets rating lines that give it, found by walking two
// counts through the real value computation.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "common/randomscript.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"

namespace contracttest {

enum : int { BATTER = 0, STARTER = 1, MIDDLE_RELIEVER = 2, CLOSER = 3 };

// Draws are recorded (and scripted where a test says so) while it lives.
struct CRecordedDraws {
    CRecordedDraws() { randomtest::RecordRanges(); }
    ~CRecordedDraws() { randomtest::Reset(); }
};

inline void SetPhase(CLeague& league, bool period, int round) {
    league.m_isFreeAgencyPeriod = period ? 1 : 0;
    league.m_freeAgencyRound = round;
}

inline int StoredValue(const CPlayer& player) { return static_cast<uint16_t>(player.m_overallValues[0]); }

inline void SetBatterLines(CPlayer& player, int homeRuns, int doubles, int speed) {
    player.m_speed = static_cast<uint8_t>(speed);
    for (int line : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT}) {
        CBattingLine& b = player.m_battingRatings[line];
        b = CBattingLine{};
        b.m_avg = 0.200; // low enough for no average bonus
        b.m_doubles = static_cast<uint8_t>(doubles);
        b.m_triples = 2;
        b.m_homeRuns = static_cast<uint8_t>(homeRuns);
        b.m_strikeouts = 100;
        b.m_walks = 40;
    }
}

inline void SetPitcherLines(CPlayer& player, int homeRuns, int walks) {
    for (int line : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT}) {
        CPitchingLine& p = player.m_pitchingRatings[line];
        p = CPitchingLine{};
        p.m_avgAgainst = 0.240;
        p.m_doubles = 20;
        p.m_triples = 3;
        p.m_homeRuns = static_cast<uint8_t>(homeRuns);
        p.m_strikeouts = 110;
        p.m_walks = static_cast<uint8_t>(walks);
        p.m_hitBatsmen = 3;
    }
}

// A player of the kind (BATTER or a pitcher's role) with overall value `value`, age 28
// and 7 years' experience (neither factor moves his salary). Fails the test when no
// rating lines give the value. A batter's doubles move his value by about 1.13, so his
// speed (2 a step) fills the gaps.
inline void MakePricedPlayer(CPlayer& player, int kind, int value) {
    player.Clear();
    player.m_id = 1;
    player.m_age = 28;
    player.m_experience = 7;
    player.m_birthYear = 1970;
    player.m_birthMonth = 4;
    player.m_birthDay = 9;
    player.m_throws = 'R';
    player.m_bats = 'R';
    player.m_isPitcher = kind != BATTER ? 1 : 0;
    player.m_pitcherRole = static_cast<uint8_t>(kind);
    player.m_position = static_cast<int16_t>(kind != BATTER ? 1 : 3);
    const bool pitcher = kind != BATTER;
    for (int a = 0; a <= 255; ++a) {
        for (int b = 0; b <= (pitcher ? 150 : 17); ++b) {
            if (pitcher)
                SetPitcherLines(player, a, b);
            else
                SetBatterLines(player, a, b % 9, b / 9);
            ComputeRatingGrades(player);
            ComputeOverallValues(player);
            if (StoredValue(player) == value)
                return;
        }
    }
    ADD_FAILURE() << "no rating lines give the value " << value << " to kind " << kind;
}

} // namespace contracttest
