// The statistics tests' game: the state of a game in play, held in memory only (no set-up,
// no play loop, no files). Two teams of ten, each with a right-handed starter on the mound,
// a left-handed reliever and eight position players in the field and the batting order
// (the pitcher bats ninth); a regular-season league date; an empty record book; the
// program's statistics installed; the news and history logs and the stories recorded.
// The visitors (team 7) play in league 1, the home team (team 2) in league 0, so that a
// check that mixes up index, number or league shows.
#pragma once

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/RecordBook.h"
#include "stats/PlayerStatistics.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLogSink.h"

// The engine's batting calls.
inline constexpr CBatterCredit CREDIT_SINGLE{.plateAppearances = 1, .atBats = 1, .hits = 1, .singles = 1};
inline constexpr CBatterCredit CREDIT_DOUBLE{.plateAppearances = 1, .atBats = 1, .hits = 1, .doubles = 1};
inline constexpr CBatterCredit CREDIT_TRIPLE{.plateAppearances = 1, .atBats = 1, .hits = 1, .triples = 1};
inline constexpr CBatterCredit CREDIT_HOME_RUN{.plateAppearances = 1, .atBats = 1, .hits = 1, .homeRuns = 1};
inline constexpr CBatterCredit CREDIT_WALK{.plateAppearances = 1, .walks = 1};
inline constexpr CBatterCredit CREDIT_HIT_BY_PITCH{.plateAppearances = 1, .hitByPitch = 1};
inline constexpr CBatterCredit CREDIT_CATCHER_INTERFERENCE{.plateAppearances = 1};
inline constexpr CBatterCredit CREDIT_STRIKEOUT{.plateAppearances = 1, .atBats = 1, .strikeouts = 1};
inline constexpr CBatterCredit CREDIT_OUT{.plateAppearances = 1, .atBats = 1};
inline constexpr CBatterCredit CREDIT_SACRIFICE_BUNT{.plateAppearances = 1, .sacrificeHits = 1};
inline constexpr CBatterCredit CREDIT_RUN_BATTED_IN{.rbi = 1};
inline constexpr CBatterCredit CREDIT_RBI_TAKEN_BACK{.rbi = -1};
inline constexpr CBatterCredit CREDIT_SACRIFICE_FLY{.atBats = -1, .sacrificeFlies = 1};

class CStatsFixture {
public:
    static constexpr int TEAM_NUMBER[2] = {7, 2};
    static constexpr int PLAYERS_PER_TEAM = 10;

    CStatsFixture();
    CStatsFixture(const CStatsFixture&) = delete;
    CStatsFixture& operator=(const CStatsFixture&) = delete;

    CGameState& Game() { return m_game; }
    CLeague& League() { return *m_league; }
    CTeam& Team(int side) { return *m_game.m_teams[side]; }
    CRecordBook& Book() { return m_book; }
    CRecordingLogSink& Logs() { return m_logs; }
    CRecordingStories& Stories() { return m_stories; }

    CPlayer& Starter(int side);
    CPlayer& Reliever(int side);
    // The side's position player at position 2..9.
    CPlayer& Fielder(int side, int position);
    // Player ids: the visitors 1..10, the home team 11..20 (starter, reliever, positions 2..9).
    static int Id(int side, int index) { return side * PLAYERS_PER_TEAM + index + 1; }

    // The player comes up for his side: his side bats, the other side fields, and its
    // pitcher on the mound pitches to him.
    void PutUp(CPlayer& batter);
    // The pitcher takes the mound for his side (and pitches when that side is in the field).
    void PutOnMound(int side, CPlayer& pitcher);
    void SetInning(int inning) { m_game.m_inning = inning; }
    void SetPostseason(bool postseason) { m_league->m_isPostseason = postseason ? 1 : 0; }

    // One batting call of the engine for the current batter.
    void Bat(const CBatterCredit& credit);
    void Bat(const CBatterCredit& credit, int times);

    // What the logs received, line by line: the league news, a side's team news, any log.
    std::vector<std::string> LeagueNews() const { return m_logs.Lines("lnews.txt"); }
    std::vector<std::string> TeamNews(int side) const;
    // The game notes as written: every note's words, each followed by one blank.
    std::string Notes() const;

private:
    int SideOf(const CPlayer& player) const;

    CTestLeague m_league;
    CTestPlayers m_players;
    CRecordingLogSink m_logs;
    CRecordingStories m_stories;
    CPlayerStatistics m_statistics;
    CRecordBook m_book;
    CGameState m_game;
};
