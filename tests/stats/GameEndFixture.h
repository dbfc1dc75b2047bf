// The statistics fixture at the end of a game: the final score, the pitchers' and batters'
// lines of the game set directly, relievers brought in, and the engine's two end-of-game
// calls.
#pragma once

#include "StatsFixture.h"
#include "league/Player.h"

// A pitcher's line in this game.
struct CPitched {
    int innings = 0;
    int thirds = 0;
    int hits = 0;
    int runs = 0;
    int earnedRuns = 0;
    int walks = 0;
    int strikeouts = 0;
    int hitBatsmen = 0;
    int battersFaced = 0;
};

// A batter's line in this game.
struct CBatted {
    int plateAppearances = 0;
    int atBats = 0;
    int hits = 0;
    int runs = 0;
    int rbi = 0;
    int homeRuns = 0;
    int doubles = 0;
    int triples = 0;
    int walks = 0;
    int strikeouts = 0;
};

class CGameEndFixture : public CStatsFixture {
public:
    // The visitors win 3-1 unless a test says otherwise; nobody has a decision yet.
    CGameEndFixture() { FinalScore(3, 1); }

    void FinalScore(int visitors, int home) {
        Game().m_runs[VISITORS] = visitors;
        Game().m_runs[HOME] = home;
    }

    // The side's next pitcher comes in and finishes unless another follows.
    void Relieve(int side, CPlayer& pitcher) {
        Game().m_pitchersUsed[side].push_back(&pitcher);
        PutOnMound(side, pitcher);
    }

    void Decide(CPlayer* winner, CPlayer* loser) {
        Game().m_winningPitcher = winner;
        Game().m_losingPitcher = loser;
    }

    static void Pitch(CPlayer& pitcher, const CPitched& p) {
        CPitchingLine& line = pitcher.m_gamePitching;
        line.m_innings = static_cast<uint16_t>(p.innings);
        line.m_thirds = static_cast<uint8_t>(p.thirds);
        line.m_hits = static_cast<uint16_t>(p.hits);
        line.m_runs = static_cast<uint8_t>(p.runs);
        line.m_earnedRuns = static_cast<uint8_t>(p.earnedRuns);
        line.m_walks = static_cast<uint8_t>(p.walks);
        line.m_strikeouts = static_cast<uint16_t>(p.strikeouts);
        line.m_hitBatsmen = static_cast<uint8_t>(p.hitBatsmen);
        line.m_battersFaced = static_cast<uint16_t>(p.battersFaced);
    }

    static void Bat(CPlayer& batter, const CBatted& b) {
        CBattingLine& line = batter.m_gameBatting;
        line.m_plateAppearances = static_cast<uint16_t>(b.plateAppearances);
        line.m_atBats = static_cast<uint16_t>(b.atBats);
        line.m_hits = static_cast<uint16_t>(b.hits);
        line.m_runs = static_cast<uint8_t>(b.runs);
        line.m_rbi = static_cast<uint8_t>(b.rbi);
        line.m_homeRuns = static_cast<uint8_t>(b.homeRuns);
        line.m_doubles = static_cast<uint8_t>(b.doubles);
        line.m_triples = static_cast<uint8_t>(b.triples);
        line.m_walks = static_cast<uint8_t>(b.walks);
        line.m_strikeouts = static_cast<uint16_t>(b.strikeouts);
    }

    // The engine's calls once the game is over.
    void EndGame() {
        Game().ChoosePlayerOfTheGame();
        Game().CreditDecisionsAndStreaks();
    }
    void CreditDecisions() { Game().CreditDecisionsAndStreaks(); }

    // The stories asked for, by name ("game", "milestone").
    int StoryCount(const std::string& story) {
        int count = 0;
        for (const CStoryCall& call : Stories().Calls())
            count += call.story == story ? 1 : 0;
        return count;
    }
};
