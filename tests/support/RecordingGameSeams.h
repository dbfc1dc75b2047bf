// Recording fakes of the game engine's seams for tests. Each installs itself for its
// lifetime (and puts the previous one back): the announcer records every event code with a
// snapshot of the game fields it describes, the statistics record every call (and still
// keep the engine's own game lines), the stories and the game screen record what they were
// asked.
#pragma once

#include <string>
#include <vector>

#include "engine/GameSeams.h"

class CPlayer;

// One announced event and the game as the announcer saw it.
struct CAnnouncedEvent {
    int code = 0;
    const CPlayer* runnerOnFirst = nullptr;
    const CPlayer* runnerOnSecond = nullptr;
    const CPlayer* runnerOnThird = nullptr;
    const CPlayer* movingRunner = nullptr;
    const CPlayer* batter = nullptr;
    const CPlayer* pitcher = nullptr;
    int balls = 0;
    int strikes = 0;
    int outs = 0;
    int inning = 0;
    int battingTeam = 0;
    int runs[2] = {};
    int runsThisPlay = 0;
    int scorers = 0; // runners in the scoring log
    int paOutcome = 0;
    int ballFielder = 0;
    int throwReceiver = 0;
    int ballDepth = 0;
    int groundBallDirection = 0;
    int airBallZone = 0;
    int battedBallKind = 0;
    int throwTarget = 0;
    int playDifficulty = 0;
    int homeRunDistance = 0;
    int strikeoutsThisInning = 0;
    bool gameOver = false;
};

class CRecordingAnnouncer : public CGameAnnouncer {
public:
    CRecordingAnnouncer();
    ~CRecordingAnnouncer() override;
    CRecordingAnnouncer(const CRecordingAnnouncer&) = delete;
    CRecordingAnnouncer& operator=(const CRecordingAnnouncer&) = delete;

    void Announce(CGameState& game, int code) override;
    void WriteHalfInningHeader(CGameState& game, int half) override;

    const std::vector<CAnnouncedEvent>& Events() const { return m_events; }
    std::vector<int> Codes() const;
    // The events of one kind (code / 10000), in order; the pause 99 is kind 0 never.
    std::vector<CAnnouncedEvent> OfKind(int kind) const;
    const std::vector<int>& HalfInningHeaders() const { return m_headers; }
    void Clear();

private:
    CGameAnnouncer* m_previous;
    std::vector<CAnnouncedEvent> m_events;
    std::vector<int> m_headers;
};

// One statistics call: which, its counters (in the call's order) and the player credited.
struct CStatisticsCall {
    enum Kind {
        BATTER,
        PITCHER,
        RUNNER,
        FIELDER,
        PLAYER_OF_THE_GAME,
        DECISIONS,
        STANDINGS,
        FEATS,
        BOX_SCORE,
        LEADER_RANKS
    };
    Kind kind;
    std::vector<int> values;
    const CPlayer* player = nullptr;
};

// Records every call and keeps the engine's default bookkeeping of the game lines.
class CRecordingStatistics : public CGameStatistics {
public:
    CRecordingStatistics();
    ~CRecordingStatistics() override;
    CRecordingStatistics(const CRecordingStatistics&) = delete;
    CRecordingStatistics& operator=(const CRecordingStatistics&) = delete;

    void CreditBatterEvent(CGameState& game, const CBatterCredit& credit) override;
    void CreditPitcherEvent(CGameState& game, const CPitcherCredit& credit, CPlayer& pitcher) override;
    void CreditRunnerEvent(CGameState& game, int runs, int stolenBases, int caughtStealing,
                           CPlayer& runner) override;
    void CreditFielderEvent(CGameState& game, int position, int assists, int putouts, int errors,
                            int doublePlays) override;
    void ChoosePlayerOfTheGame(CGameState& game) override;
    void CreditDecisionsAndStreaks(CGameState& game) override;
    void UpdateStandings(CGameState& game) override;
    void ReportPlayerFeats(CGameState& game) override;
    bool WriteBoxScore(CGameState& game, bool counting) override;
    void ComputeLeagueLeaderRanks(CGameState& game) override;

    const std::vector<CStatisticsCall>& Calls() const { return m_calls; }
    std::vector<CStatisticsCall> OfKind(CStatisticsCall::Kind kind) const;
    void Clear() { m_calls.clear(); }

private:
    CGameStatistics* m_previous;
    std::vector<CStatisticsCall> m_calls;
};

struct CStoryCall {
    std::string story; // "milestone", "injury", "game", "big game", "honour", "season award"
    int kind = 0;
    const CPlayer* player = nullptr;  // the honours: the winner of league 1
    const CPlayer* pitcher = nullptr; // the honours: the winner of league 2
    int firstTeam = 0;
    int secondTeam = 0;
};

class CRecordingStories : public CGameStories {
public:
    CRecordingStories();
    ~CRecordingStories() override;
    CRecordingStories(const CRecordingStories&) = delete;
    CRecordingStories& operator=(const CRecordingStories&) = delete;

    void WriteMilestoneStory(int kind, CGameState& game, CPlayer* player, CPlayer* pitcher) override;
    void WriteInjuryStory(int situation, CPlayer& player, CTeam& team, CGameState& game) override;
    void WriteGameStory(int kind, CGameState& game, CPlayer* player) override;
    void WriteBigGameStory(int kind, CGameState& game, CPlayer& player) override;
    void WriteWeeklyMonthlyAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam,
                                      int secondTeam) override;
    void WriteSeasonAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam,
                               int secondTeam) override;

    const std::vector<CStoryCall>& Calls() const { return m_calls; }

private:
    CGameStories* m_previous;
    std::vector<CStoryCall> m_calls;
};

// Records the name of every game-screen operation it was asked for; answers nothing.
class CRecordingGameScreen : public CGameScreen {
public:
    CRecordingGameScreen();
    ~CRecordingGameScreen() override;
    CRecordingGameScreen(const CRecordingGameScreen&) = delete;
    CRecordingGameScreen& operator=(const CRecordingGameScreen&) = delete;

    void DrawGameScreen(CGameState& game) override;
    void DrawLineScore(CGameState& game) override;
    void AskPitchingStrategy(CGameState& game) override;
    void AskDefensiveAlignment(CGameState& game) override;
    void AskOffensiveStrategy(CGameState& game) override;
    void AskContinue(CGameState& game) override;
    void RunGameOptions(CGameState& game) override;
    void RunLineupChange(CGameState& game, CTeam& team, int mode) override;
    int RunPregame(CGameState& game) override;
    void ShowBoxScore(CGameState& game, int gameNumber) override;

    const std::vector<std::string>& Calls() const { return m_calls; }
    // The game number of every box score shown, in order.
    const std::vector<int>& BoxScoreNumbers() const { return m_boxScoreNumbers; }

private:
    CGameScreen* m_previous;
    std::vector<std::string> m_calls;
    std::vector<int> m_boxScoreNumbers;
};
