// Hand-built players for the development tests: every component in the middle of its
// grade-3 band, so a routine moves only what a test puts outside it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/randomscript.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "teamops/TalentBands.h"

// One component's count in a rating line (component 1: the hits, with the average).
inline int CountOf(const CPlayer& player, int component, int line) {
    if (player.m_isPitcher != 0) {
        const CPitchingLine& p = player.m_pitchingRatings[line];
        const int counts[] = {p.m_hits, p.m_doubles, p.m_triples, p.m_homeRuns, p.m_walks, p.m_strikeouts};
        return counts[component - 1];
    }
    const CBattingLine& b = player.m_battingRatings[line];
    const int counts[] = {b.m_hits, b.m_doubles, b.m_triples, b.m_homeRuns, b.m_walks, b.m_strikeouts};
    return counts[component - 1];
}

// Sets a component in the overall line and both split lines.
inline void SetComponent(CPlayer& player, int component, int overall, int vsLeft, int vsRight) {
    const int values[] = {overall, vsLeft, vsRight};
    for (int line = 0; line < 3; ++line) {
        const int v = values[line];
        CBattingLine& b = player.m_battingRatings[line];
        CPitchingLine& p = player.m_pitchingRatings[line];
        switch (component) {
        case DEV_COMP_AVG:
            b.m_hits = p.m_hits = static_cast<uint16_t>(v);
            b.m_avg = p.m_avgAgainst = static_cast<double>(v) / RATING_AT_BATS;
            break;
        case DEV_COMP_DOUBLES:
            b.m_doubles = p.m_doubles = static_cast<uint8_t>(v);
            break;
        case DEV_COMP_TRIPLES:
            b.m_triples = p.m_triples = static_cast<uint8_t>(v);
            break;
        case DEV_COMP_HOMERS:
            b.m_homeRuns = p.m_homeRuns = static_cast<uint8_t>(v);
            break;
        case DEV_COMP_WALKS:
            b.m_walks = p.m_walks = static_cast<uint8_t>(v);
            break;
        case DEV_COMP_STRIKEOUTS:
            b.m_strikeouts = p.m_strikeouts = static_cast<uint16_t>(v);
            break;
        }
    }
}
inline void SetComponent(CPlayer& player, int component, int value) {
    SetComponent(player, component, value, value, value);
}

// Born 1 January 1975: peak age 25, ageing class 3 (decline from 35).
inline void MakeQuietPlayer(CPlayer& player, bool pitcher, int age, int grade = 3) {
    player.Clear();
    player.m_id = 1;
    player.SetFirstName("John");
    player.SetLastName("Doe");
    player.m_isPitcher = pitcher ? 1 : 0;
    player.m_pitcherRole = pitcher ? 1 : 0;
    player.m_position = static_cast<int16_t>(pitcher ? 1 : 6);
    player.m_bats = player.m_throws = 'R';
    player.m_age = static_cast<int16_t>(age);
    player.m_birthYear = 1975;
    player.m_birthMonth = 1;
    player.m_birthDay = 1;
    std::fill(std::begin(player.m_battingGrades), std::end(player.m_battingGrades), grade);
    std::fill(std::begin(player.m_pitchingGrades), std::end(player.m_pitchingGrades), grade);
    // The middle of the grade-3 bands of both kinds.
    SetComponent(player, DEV_COMP_AVG, 151); // .275
    SetComponent(player, DEV_COMP_DOUBLES, 27);
    SetComponent(player, DEV_COMP_TRIPLES, pitcher ? 5 : 4);
    SetComponent(player, DEV_COMP_HOMERS, 20);
    SetComponent(player, DEV_COMP_WALKS, 60);
    SetComponent(player, DEV_COMP_STRIKEOUTS, 100);
}

class DevelopmentTest : public ::testing::Test {
protected:
    static constexpr int TEAM_NUMBER = 3;

    DevelopmentTest() { team.m_number = TEAM_NUMBER; }
    void TearDown() override { randomtest::Reset(); }

    // The entries written to the team's development log (day headers left out).
    std::vector<std::string> News() const {
        std::vector<std::string> entries;
        for (const std::string& line : logs.Lines("tdev" + std::to_string(TEAM_NUMBER) + ".txt"))
            if (line.rfind("1   ", 0) == 0)
                entries.push_back(line);
        return entries;
    }

    // Runs a routine on exactly these draws: a draw beyond them fails the test.
    template <class F> std::vector<int> Scripted(const std::vector<int>& results, F routine) {
        randomtest::SetStrict(true);
        randomtest::ScriptResults(results);
        try {
            routine();
        } catch (const CRandomScriptExhausted&) {
            ADD_FAILURE() << "the routine drew more than the " << results.size() << " scripted draws";
        }
        std::vector<int> ranges = randomtest::TakeRequestedRanges();
        EXPECT_EQ(ranges.size(), results.size()) << "scripted draws left over";
        randomtest::Reset();
        return ranges;
    }

    CTestLeague league;
    CRecordingLogSink logs;
    CTeam team;
    CPlayer player;
};
